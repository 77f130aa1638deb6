// Global memory blocks: numbered blocks of bytes that one window hands to another, as dynamic data
// exchange passes its command texts (GMEM_DDESHARE blocks).
//
// A handle is a number 1 .. 0xFFFF, so that it fits the 16-bit half of a message parameter
// (GlobalHandleWord, GlobalHandleFromWord); 0 is no block. A freed handle is not given out again while
// other numbers are free, so a handle that was freed stays invalid for a long time and a second
// GlobalFree of it fails instead of freeing another block. Blocks are always zero-filled; the flags
// are accepted and kept (GlobalFlags) but change nothing else.
#pragma once

#include "platform/win/types.h"

#include <cstddef>

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GMEM_SHARE = GMEM_DDESHARE;

// The largest block GlobalAlloc gives (16 MB).
inline constexpr size_t kMaxGlobalBlock = size_t{16} << 20;

inline WORD GlobalHandleWord(HGLOBAL h) {
    return static_cast<WORD>(reinterpret_cast<uintptr_t>(h));
}
inline HGLOBAL GlobalHandleFromWord(WORD w) {
    return reinterpret_cast<HGLOBAL>(static_cast<uintptr_t>(w));
}

// A new block of bytes bytes (at least 1); 0 when bytes exceeds kMaxGlobalBlock, no memory or no handle
// is left.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
// Frees the block (also while locked); 0 on success, the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL h);
// The block's bytes, counting one lock; null for a handle that names no block. The bytes stay where
// they are until the block is freed.
void* GlobalLock(HGLOBAL h);
// Takes one lock away; TRUE while locks remain, FALSE when none is left or the handle names no block.
BOOL GlobalUnlock(HGLOBAL h);
// The block's size in bytes; 0 for a handle that names no block.
size_t GlobalSize(HGLOBAL h);
// The flags the block was allocated with, ORed with its lock count in the low byte; 0x8000
// (GMEM_INVALID_HANDLE) for a handle that names no block.
inline constexpr UINT GMEM_INVALID_HANDLE = 0x8000;
UINT GlobalFlags(HGLOBAL h);

namespace qvtest {
// What tests look at: the blocks that exist, and GlobalFree calls with handles that named no block
// (a second free of one block counts here).
int GlobalBlockCount();
int GlobalInvalidFreeCount();
// Makes the n-th GlobalAlloc from now (counted from 1) fail; 0 turns this off.
void FailGlobalAllocAt(int n);
} // namespace qvtest
