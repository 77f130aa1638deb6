/*
 * Stores a row as four parallel vectors that Init resizes together, so the one range check on the
 * text vector covers the others too.
 */
#include "app/itemlist.h"

namespace quilvera {

void TQvItemList::Init(int n) {
    if (n < 0) n = 0;
    // assign replaces whatever was there, so a second Init empties the row and does not enlarge
    // it.
    texts_.assign(static_cast<size_t>(n), nullptr);
    fonts_.assign(static_cast<size_t>(n), 0);
    sources_.assign(static_cast<size_t>(n), 0);
    rects_.assign(static_cast<size_t>(n), TRect(-1, -1, -1, -1));
}

void TQvItemList::SetText(int cell, const char* text) {
    if (IsCell(cell)) texts_[cell] = text;
}

void TQvItemList::SetFont(int cell, int16_t font) {
    if (IsCell(cell)) fonts_[cell] = font;
}

void TQvItemList::SetSource(int cell, int16_t source) {
    if (IsCell(cell)) sources_[cell] = source;
}

// The arguments arrive as left, right, top, bottom, but TRect takes left, top, right, bottom.
void TQvItemList::SetRect(int cell, int left, int right, int top, int bottom) {
    if (IsCell(cell)) rects_[cell] = TRect(left, top, right, bottom);
}

void TQvItemList::SetRect(int cell, const TRect& rect) {
    if (IsCell(cell)) rects_[cell] = rect;
}

const char* TQvItemList::GetText(int cell) const {
    return IsCell(cell) ? texts_[cell] : nullptr;
}

int16_t TQvItemList::GetFont(int cell) const {
    return IsCell(cell) ? fonts_[cell] : 0;
}

int16_t TQvItemList::GetSource(int cell) const {
    return IsCell(cell) ? sources_[cell] : 0;
}

TRect TQvItemList::GetRect(int cell) const {
    return IsCell(cell) ? rects_[cell] : TRect();
}

} // namespace quilvera
