// TScroller: scrolls a window's contents in units.
//
// Positions XPos, YPos run from 0 to the ranges XRange, YRange; a unit is XUnit / YUnit pixels; the page
// sizes are XPage = max(1, (client width + 1) / XUnit - 1) and likewise YPage, recomputed on every size
// change of the window. SetRange keeps the positions within 0 .. range. ScrollTo moves the view (the
// window's contents move by the difference in pixels). The scroller touches the window's scroll bars
// (ranges and positions) only while HasHScrollBar / HasVScrollBar are true.
// VScroll and HScroll(code, thumb): SB_LINEUP/DOWN one unit, SB_PAGEUP/DOWN one page, SB_THUMBTRACK
// scrolls while the thumb is dragged (unless TrackMode is off), SB_THUMBPOSITION goes to thumb, SB_TOP
// and SB_BOTTOM go to 0 and to the range.
// While the window paints, Paint receives a context whose origin is shifted by (−XPos × XUnit,
// −YPos × YUnit) and the update rectangle in content coordinates (BeginView).
#pragma once

#include "platform/owl/geometry.h"
#include "platform/win/types.h"

class TWindow;
class TDC;

class TScroller {
public:
    TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
    virtual ~TScroller() = default;

    void SetWindow(TWindow* window) { Window = window; }
    void SetUnits(int xUnit, int yUnit);
    void SetRange(long xRange, long yRange);
    void SetPageSize();
    void SetSBarRange();
    virtual void ScrollTo(long x, long y);
    void ScrollBy(long dx, long dy) { ScrollTo(XPos + dx, YPos + dy); }
    virtual void VScroll(UINT scrollCode, int thumbPos);
    virtual void HScroll(UINT scrollCode, int thumbPos);
    void BeginView(TDC& dc, TRect& rect);
    void EndView();
    bool IsVisibleRect(long x, long y, int xExt, int yExt) const;

    TWindow* Window;
    long XPos = 0, YPos = 0;
    long XRange, YRange;
    int XUnit, YUnit;
    int XPage = 1, YPage = 1;
    bool AutoMode = true;
    bool TrackMode = true;
    bool AutoOrg = true;
    bool HasHScrollBar = true;
    bool HasVScrollBar = true;

private:
    long ScrollStep(UINT code, int thumbPos, long pos, long range, int page) const;
};
