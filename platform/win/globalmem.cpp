/*
 * Hands out zero-filled memory blocks under 16-bit numbers kept in one process-wide table. The
 * table owns the bytes, and each call that takes a handle looks it up there first, so an unknown
 * handle gets a failure value and is not followed as a pointer. Locks are only counted; they do
 * not hold back GlobalFree.
 */
#include "platform/win/globalmem.h"

#include <map>
#include <memory>
#include <new>

namespace {

struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    UINT flags = 0;
    int locks = 0;
};

struct BlockTable {
    std::map<WORD, Block> blocks;
    WORD next = 1;
    int invalidFrees = 0;
    int failAt = 0;
};

BlockTable& Table() {
    static BlockTable table;
    return table;
}

Block* Find(HGLOBAL h) {
    auto& blocks = Table().blocks;
    uintptr_t v = reinterpret_cast<uintptr_t>(h);
    // Larger values are refused before the cast, which would cut 0x10005 down to 5 and find
    // another block.
    if (v == 0 || v > 0xFFFF) return nullptr;
    auto it = blocks.find(static_cast<WORD>(v));
    return it == blocks.end() ? nullptr : &it->second;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
    BlockTable& t = Table();
    // A countdown: at 3, two calls go on and the third fails, leaving 0, which switches it off
    // again.
    if (t.failAt > 0 && --t.failAt == 0) return nullptr;
    // Fewer than 0xFFFF blocks means that one of the numbers 1 .. 0xFFFF is free, so the loop
    // below ends.
    if (bytes > kMaxGlobalBlock || t.blocks.size() >= 0xFFFF) return nullptr;
    size_t size = bytes == 0 ? 1 : bytes;
    std::unique_ptr<unsigned char[]> memory(new (std::nothrow) unsigned char[size]());
    if (!memory) return nullptr;
    for (;;) {
        WORD w = t.next;
        t.next = t.next == 0xFFFF ? 1 : static_cast<WORD>(t.next + 1);
        if (t.blocks.count(w) != 0) continue;
        t.blocks[w] = Block{std::move(memory), size, flags, 0};
        return GlobalHandleFromWord(w);
    }
}

HGLOBAL GlobalFree(HGLOBAL h) {
    if (Find(h) == nullptr) {
        ++Table().invalidFrees;
        return h;
    }
    Table().blocks.erase(GlobalHandleWord(h));
    return nullptr;
}

void* GlobalLock(HGLOBAL h) {
    Block* b = Find(h);
    if (b == nullptr) return nullptr;
    ++b->locks;
    return b->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL h) {
    Block* b = Find(h);
    if (b == nullptr || b->locks == 0) return FALSE;
    return --b->locks > 0 ? TRUE : FALSE;
}

size_t GlobalSize(HGLOBAL h) {
    Block* b = Find(h);
    return b == nullptr ? 0 : b->size;
}

UINT GlobalFlags(HGLOBAL h) {
    Block* b = Find(h);
    if (b == nullptr) return GMEM_INVALID_HANDLE;
    // The lock count replaces the low byte of the flags: 0x2042 with two locks gives 0x2002.
    return (b->flags & ~0xFFu) | static_cast<UINT>(b->locks & 0xFF);
}

namespace qvtest {
int GlobalBlockCount() {
    return static_cast<int>(Table().blocks.size());
}
int GlobalInvalidFreeCount() {
    return Table().invalidFrees;
}
void FailGlobalAllocAt(int n) {
    Table().failAt = n > 0 ? n : 0;
}
} // namespace qvtest
