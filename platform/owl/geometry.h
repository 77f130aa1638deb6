// Points, sizes, rectangles and colours of the class library.
#pragma once

#include "platform/win/types.h"

#include <algorithm>
#include <cstdint>

// A plain pair with no range check; coordinates may be negative, as when a point lies left of or
// above its origin.
struct TPoint {
    int x = 0;
    int y = 0;
    TPoint() = default;
    TPoint(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    TSize() = default;
    TSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
    bool operator==(const TSize&) const = default;
};

// A rectangle; right and bottom lie just outside it (a rectangle (0, 0, 10, 5) is 10 x 5 pixels).
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    TRect() = default;
    TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // Origin (10, 20) with size (30, 5) gives right 40 and bottom 25, so Width and Height return
    // 30 and 5 again.
    TRect(const TPoint& origin, const TSize& size)
        : left(origin.x), top(origin.y), right(origin.x + size.cx), bottom(origin.y + size.cy) {}
    // Not clamped: a rectangle whose edges are swapped has a negative width, so test IsEmpty
    // before using it as a length.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    TSize Size() const { return {Width(), Height()}; }
    TPoint TopLeft() const { return {left, top}; }
    TPoint BottomRight() const { return {right, bottom}; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Right and bottom edges excluded.
    bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Strict comparisons, so rectangles that only share an edge do not touch: (0, 0, 10, 10) and
    // (10, 0, 20, 10) fail at 10 < 10. An empty rectangle strictly inside another still passes;
    // check IsEmpty where that matters.
    bool Touches(const TRect& r) const {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    }
    TRect OffsetBy(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Each side moves, so the width grows by twice dx. Negative amounts shrink, and too large a
    // shrink leaves the edges swapped.
    TRect InflatedBy(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    bool operator==(const TRect&) const = default;
};

// A colour; as a Windows colour value 0x00BBGGRR.
class TColor {
public:
    TColor() = default;
    // Components are masked, not clamped: 256 becomes 0 and 300 becomes 44.
    TColor(int r, int g, int b)
        : value_(static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
                 (static_cast<uint32_t>(b & 0xFF) << 16)) {}
    explicit TColor(uint32_t colorRef) : value_(colorRef & 0x00FFFFFF) {}
    int Red() const { return value_ & 0xFF; }
    int Green() const { return (value_ >> 8) & 0xFF; }
    int Blue() const { return (value_ >> 16) & 0xFF; }
    uint32_t GetValue() const { return value_; }
    bool operator==(const TColor&) const = default;

    static const TColor Black;
    static const TColor White;
    static const TColor LtGray; // 192, 192, 192
    static const TColor Gray;   // 128, 128, 128
    static const TColor LtBlue; // 0, 0, 255
    static const TColor SysWindow;
    static const TColor SysWindowText;
    static const TColor SysHighlight;
    static const TColor SysHighlightText;

private:
    // Both value constructors keep the top byte zero, so the defaulted comparison depends on the
    // three components alone.
    uint32_t value_ = 0;
};
