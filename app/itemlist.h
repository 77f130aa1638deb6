// TQvItemList: one row of a result list, its cells' texts, fonts, source indices and rectangles.
//
// Texts are borrowed (code page 437, owned by a concept part, by the morphology window, or constant
// separator texts) and never freed by the row. A font is an index 0 .. 4 into the main frame's five
// fonts. A source index of 0 or more names a member of a concept part (or, in the form-label pane, a form
// group); -2 marks a separator or heading (never selected); -1 a form line. Rectangles are in content
// pixels before scrolling; all four edges are -1 until the cell is laid out.
//
// A new row is empty; Init(n) makes n cells. Every getter gives 0 (null, an all-zero rectangle) for a
// cell outside 0 .. count - 1, and every setter ignores such a cell.
#pragma once

#include "platform/owl/geometry.h"

#include <cstdint>
#include <vector>

namespace quilvera {

class TQvItemList {
public:
    static constexpr int16_t kSeparator = -2;
    static constexpr int16_t kFormLine = -1;

    TQvItemList() = default;

    // n cells (none for n <= 0): no texts, font 0, source 0, rectangles of -1.
    void Init(int n);
    int16_t GetCount() const { return static_cast<int16_t>(texts_.size()); }
    bool IsCell(int cell) const { return cell >= 0 && cell < GetCount(); }

    void SetText(int cell, const char* text);
    void SetFont(int cell, int16_t font);
    void SetSource(int cell, int16_t source);
    void SetRect(int cell, int left, int right, int top, int bottom);
    void SetRect(int cell, const TRect& rect);

    const char* GetText(int cell) const;
    int16_t GetFont(int cell) const;
    int16_t GetSource(int cell) const;
    TRect GetRect(int cell) const;

private:
    std::vector<const char*> texts_;
    std::vector<int16_t> fonts_;
    std::vector<int16_t> sources_;
    std::vector<TRect> rects_;
};

} // namespace quilvera
