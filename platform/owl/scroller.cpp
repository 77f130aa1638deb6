/*
 * Keeps a window's scroll position in units and turns it into pixels when scrolling and painting.
 * Scroll codes pass through VScroll or HScroll to ScrollStep, which proposes a position, and then
 * to ScrollTo, which limits it, updates the bars and moves the window's contents. BeginView then
 * shifts the drawing origin to match.
 */
#include "platform/owl/scroller.h"

#include "platform/owl/gdi.h"
#include "platform/owl/window.h"

#include <algorithm>

// Units are kept at 1 or more because SetPageSize divides by them. Without a window handle that
// call does nothing, so the page size has to be set again once the window exists.
TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XRange(std::max(0L, xRange)), YRange(std::max(0L, yRange)), XUnit(std::max(1, xUnit)),
      YUnit(std::max(1, yUnit)) {
    SetPageSize();
}

void TScroller::SetUnits(int xUnit, int yUnit) {
    XUnit = std::max(1, xUnit);
    YUnit = std::max(1, yUnit);
    SetPageSize();
}

void TScroller::SetPageSize() {
    if (Window == nullptr || Window->HWindow == nullptr) return;
    TRect r = Window->GetClientRect();
    // A page is one unit less than what fits, so a page step keeps one unit in view: width 320
    // with unit 8 gives 321 / 8 - 1 = 39.
    XPage = std::max(1, (r.Width() + 1) / XUnit - 1);
    YPage = std::max(1, (r.Height() + 1) / YUnit - 1);
}

void TScroller::SetSBarRange() {
    if (Window == nullptr || Window->HWindow == nullptr) return;
    if (HasHScrollBar) {
        Window->SetScrollRange(SB_HORZ, 0, static_cast<int>(std::max(0L, XRange)), false);
        Window->SetScrollPos(SB_HORZ, static_cast<int>(XPos), true);
    }
    if (HasVScrollBar) {
        Window->SetScrollRange(SB_VERT, 0, static_cast<int>(std::max(0L, YRange)), false);
        Window->SetScrollPos(SB_VERT, static_cast<int>(YPos), true);
    }
}

void TScroller::SetRange(long xRange, long yRange) {
    XRange = std::max(0L, xRange);
    YRange = std::max(0L, yRange);
    SetSBarRange();
    // Brings the position into a smaller range: at 50 with a new range of 30, it moves to 30.
    ScrollTo(XPos, YPos);
}

void TScroller::ScrollTo(long x, long y) {
    long nx = std::clamp(x, 0L, std::max(0L, XRange));
    long ny = std::clamp(y, 0L, std::max(0L, YRange));
    if (nx == XPos && ny == YPos) return;
    // Computed before the position is overwritten. Moving from 2 to 5 with unit 16 gives -48, so
    // the contents move up.
    long dx = (XPos - nx) * XUnit, dy = (YPos - ny) * YUnit;
    XPos = nx;
    YPos = ny;
    // The new position is kept even without a window to show it.
    if (Window == nullptr || Window->HWindow == nullptr) return;
    if (HasHScrollBar) Window->SetScrollPos(SB_HORZ, static_cast<int>(XPos), true);
    if (HasVScrollBar) Window->SetScrollPos(SB_VERT, static_cast<int>(YPos), true);
    Window->ScrollWindow(static_cast<int>(dx), static_cast<int>(dy));
}

// The result may lie outside the range, as with a line up from 0; ScrollTo limits it.
long TScroller::ScrollStep(UINT code, int thumbPos, long pos, long range, int page) const {
    switch (code) {
    case SB_LINEDOWN:
        return pos + 1;
    case SB_LINEUP:
        return pos - 1;
    case SB_PAGEDOWN:
        return pos + page;
    case SB_PAGEUP:
        return pos - page;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return range;
    case SB_THUMBPOSITION:
        return thumbPos;
    case SB_THUMBTRACK:
        // Without TrackMode the view stays put during a drag and moves on SB_THUMBPOSITION.
        return TrackMode ? thumbPos : pos;
    default:
        return pos;
    }
}

void TScroller::VScroll(UINT scrollCode, int thumbPos) {
    ScrollTo(XPos, ScrollStep(scrollCode, thumbPos, YPos, YRange, YPage));
}

void TScroller::HScroll(UINT scrollCode, int thumbPos) {
    ScrollTo(ScrollStep(scrollCode, thumbPos, XPos, XRange, XPage), YPos);
}

void TScroller::BeginView(TDC& dc, TRect& rect) {
    long ox = XPos * XUnit, oy = YPos * YUnit;
    TPoint org = dc.GetViewportOrg();
    // At position 3 with unit 16 the origin moves up 48 pixels, and a rect from 0 to 100 becomes
    // 48 to 148 in view coordinates.
    dc.SetViewportOrg(TPoint(org.x - static_cast<int>(ox), org.y - static_cast<int>(oy)));
    rect = rect.OffsetBy(static_cast<int>(ox), static_cast<int>(oy));
}

void TScroller::EndView() {}

bool TScroller::IsVisibleRect(long x, long y, int xExt, int yExt) const {
    // All values are in units. The + 1 counts the unit that XPage leaves out: with XPos 10 and
    // XPage 39, x 49 is visible and 50 is not.
    return x + xExt > XPos && x < XPos + XPage + 1 && y + yExt > YPos && y < YPos + YPage + 1;
}
