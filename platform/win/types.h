// Basic types of the window-system calls: handles, message parameters and the packing of two 16-bit
// values into one 32-bit value. Handles are small non-zero numbers (they fit a signed 16-bit field);
// 0 means "no window".
#pragma once

#include <cstdint>

using UINT = unsigned int;
using BOOL = int;
using SHORT = int16_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

struct HWND__;
using HWND = HWND__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HMENU__;
using HMENU = HMENU__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// A handle as a number and back (for 16-bit handle fields such as a conversation partner).
inline uintptr_t HandleValue(HWND h) {
    return reinterpret_cast<uintptr_t>(h);
}
inline HWND HandleFromValue(uintptr_t v) {
    return reinterpret_cast<HWND>(v);
}

inline constexpr WORD LOWORD(uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
inline constexpr WORD HIWORD(uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
inline constexpr int32_t MAKELONG(WORD lo, WORD hi) {
    return static_cast<int32_t>(static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16));
}
inline constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return static_cast<WPARAM>(static_cast<uint32_t>(MAKELONG(lo, hi)));
}
inline constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return static_cast<LPARAM>(MAKELONG(lo, hi));
}

// A rectangle in pixels; right and bottom lie just outside it.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct POINT {
    int x = 0;
    int y = 0;
};
