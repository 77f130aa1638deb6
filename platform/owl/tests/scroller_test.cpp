// The scroller: pages, ranges, positions, the scroll codes, the scroll-bar flags and the shifted view
// when painting.
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/scroller.h"
#include "platform/owl/tests/support/fixture.h"

#include <vector>

namespace {

// A scrolling pane that paints a red 4 x 4 square at content point (100, 60) and records what Paint got.
class ScrollPane : public TWindow {
public:
    explicit ScrollPane(TWindow* parent) : TWindow(parent) {
        Attr.Style |= WS_VSCROLL | WS_HSCROLL | WS_BORDER;
        Attr.W = 200;
        Attr.H = 150;
        // One scroll unit is 7 pixels across and 16 down. Both ranges start at 0, so a test must
        // set a range before the view can move.
        Scroller = new TScroller(this, 7, 16, 0, 0);
    }
    void Paint(TDC& dc, bool, TRect& rect) override {
        lastRect = rect;
        // Drawn at fixed content coordinates. The context arrives already shifted by the scroll
        // positions, so no offset is subtracted here.
        dc.FillRect(TRect(100, 60, 104, 64), TBrush(TColor(255, 0, 0)));
    }
    void EvVScroll(UINT code, UINT thumb, HWND ctl) {
        codes.push_back(code);
        // Passing the message on is what moves the scroller. Recording alone would leave the
        // position where it was.
        TWindow::EvVScroll(code, thumb, ctl);
    }
    TRect lastRect;
    std::vector<UINT> codes;
    DECLARE_RESPONSE_TABLE(ScrollPane);
};
DEFINE_RESPONSE_TABLE1(ScrollPane, TWindow)
EV_WM_VSCROLL, END_RESPONSE_TABLE;

class ScrollerTest : public OwlTest {
protected:
    void SetUp() override {
        OwlTest::SetUp();
        frame = new TFrameWindow(nullptr, "scroll");
        frame->Attr.W = 300;
        frame->Attr.H = 250;
        frame->Attr.Style |= WS_VISIBLE;
        pane = new ScrollPane(frame);
        ASSERT_TRUE(frame->Create());
        qvtest::PumpMessages();
    }
    void TearDown() override {
        // The pane is a child of the frame and is deleted with it, so it needs no delete of its
        // own.
        delete frame;
        OwlTest::TearDown();
    }
    TFrameWindow* frame = nullptr;
    ScrollPane* pane = nullptr;
};

TEST_F(ScrollerTest, PagesFollowTheClientSize) {
    TScroller& s = *pane->Scroller;
    TRect r = pane->GetClientRect();
    // A page is one unit less than fits, and at least 1. A client width of 182 gives 183 / 7 = 26,
    // less 1 is 25.
    EXPECT_EQ(s.XPage, std::max(1, (r.Width() + 1) / 7 - 1));
    EXPECT_EQ(s.YPage, std::max(1, (r.Height() + 1) / 16 - 1));
    pane->MoveWindow(0, 0, 60, 40);
    qvtest::PumpMessages();
    r = pane->GetClientRect();
    EXPECT_EQ(s.YPage, std::max(1, (r.Height() + 1) / 16 - 1));
    pane->MoveWindow(0, 0, 20, 20);
    qvtest::PumpMessages();
    // A client height of 20 or less gives at most 21 / 16 - 1 = 0, so the lower limit of 1
    // applies.
    EXPECT_EQ(s.YPage, 1);
}

TEST_F(ScrollerTest, ScrollCodesMoveWithinTheRange) {
    TScroller& s = *pane->Scroller;
    s.SetRange(30, 40);
    // The pane is at most 150 pixels high, so a page is at most 151 / 16 - 1 = 8 and the page step
    // below stays inside the range of 40.
    int page = s.YPage;
    struct Step {
        UINT code;
        int thumb;
        long expected;
    } steps[] = {{SB_LINEDOWN, 0, 1},
                 {SB_LINEDOWN, 0, 2},
                 {SB_LINEUP, 0, 1},
                 {SB_PAGEDOWN, 0, 1 + page},
                 {SB_PAGEUP, 0, 1},
                 {SB_PAGEUP, 0, 0},
                 {SB_LINEUP, 0, 0},
                 {SB_THUMBTRACK, 17, 17},
                 {SB_THUMBPOSITION, 25, 25},
                 {SB_BOTTOM, 0, 40},
                 {SB_LINEDOWN, 0, 40},
                 {SB_THUMBPOSITION, 99, 40},
                 {SB_TOP, 0, 0},
                 {SB_ENDSCROLL, 0, 0}};
    // The steps build on each other: each expected value starts from the position the step before
    // left. Moves past either end stop there, so thumb 99 gives 40. The scroll bar must agree
    // every time.
    for (const Step& st : steps) {
        s.VScroll(st.code, st.thumb);
        EXPECT_EQ(s.YPos, st.expected) << st.code;
        EXPECT_EQ(pane->GetScrollPos(SB_VERT), st.expected) << st.code;
    }
    s.HScroll(SB_BOTTOM, 0);
    EXPECT_EQ(s.XPos, 30);
    // Without tracking, a thumb still being dragged is ignored, so the position stays at the 0
    // that SB_TOP left.
    s.TrackMode = false;
    s.VScroll(SB_THUMBTRACK, 5);
    EXPECT_EQ(s.YPos, 0);
    // A smaller range pulls the positions in.
    s.SetRange(10, 3);
    // The horizontal position stood at 30 after SB_BOTTOM and is cut to the new end. The vertical
    // bar has taken over its new range too.
    EXPECT_EQ(s.XPos, 10);
    int minPos, maxPos;
    pane->GetScrollRange(SB_VERT, minPos, maxPos);
    EXPECT_EQ(maxPos, 3);
}

TEST_F(ScrollerTest, TheScrollBarsAreTouchedOnlyWhileAllowed) {
    TScroller& s = *pane->Scroller;
    // Sets values the scroller would not choose itself, so any write to the bar while the flag is
    // off would show.
    pane->SetScrollRange(SB_VERT, 0, 9);
    pane->SetScrollPos(SB_VERT, 4);
    s.HasVScrollBar = false;
    s.SetRange(0, 50);
    s.ScrollTo(0, 20);
    int minPos, maxPos;
    pane->GetScrollRange(SB_VERT, minPos, maxPos);
    EXPECT_EQ(maxPos, 9);
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), 4);
    // The flag holds back only the bar; the scroller's own position moves on.
    EXPECT_EQ(s.YPos, 20);
    s.HasVScrollBar = true;
    // Hands the bar the range and position that changed while it was left alone: it jumps from 4
    // to 20.
    s.SetSBarRange();
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), 20);
    s.ScrollTo(0, 21);
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), 21);
    // An empty range hides a bar; ShowScrollBar shows it again.
    pane->SetScrollRange(SB_HORZ, 0, 0);
    EXPECT_FALSE(pane->IsScrollBarShown(SB_HORZ));
    pane->ShowScrollBar(SB_BOTH, true);
    EXPECT_TRUE(pane->IsScrollBarShown(SB_HORZ));
}

TEST_F(ScrollerTest, UserActionsOnTheBarArriveAsScrollCodes) {
    pane->Scroller->SetRange(0, 20);
    qvtest::ScrollBarAction(*pane, SB_VERT, SB_LINEDOWN);
    qvtest::ScrollBarAction(*pane, SB_VERT, SB_PAGEDOWN);
    qvtest::ScrollBarAction(*pane, SB_VERT, SB_TOP);
    qvtest::DragThumb(*pane, SB_VERT, 12);
    // Dragging the thumb yields three codes: tracking, the final position and the end of
    // scrolling. The position 12 comes from the drag, since SB_TOP had gone back to 0.
    EXPECT_EQ(pane->codes, (std::vector<UINT>{SB_LINEDOWN, SB_PAGEDOWN, SB_TOP, SB_THUMBTRACK,
                                              SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(pane->Scroller->YPos, 12);
}

TEST_F(ScrollerTest, PaintGetsTheViewShiftedByThePositions) {
    TScroller& s = *pane->Scroller;
    s.SetRange(20, 20);
    // At position 0 content and client coordinates agree, and (101, 61) lies just inside the
    // square.
    EXPECT_EQ(qvtest::PixelAt(*pane, TPoint(101, 61)), TColor(255, 0, 0));
    s.ScrollTo(2, 1); // 14 pixels left, 16 up
    qvtest::PumpMessages();
    // The square's pixel moves to (87, 45): 2 units of 7 across and 1 unit of 16 down.
    EXPECT_EQ(qvtest::PixelAt(*pane, TPoint(101 - 14, 61 - 16)), TColor(255, 0, 0));
    EXPECT_NE(qvtest::PixelAt(*pane, TPoint(101, 61)), TColor(255, 0, 0));
    // The update rectangle arrives in content coordinates.
    pane->InvalidateRect(TRect(0, 0, 10, 10));
    pane->UpdateWindow();
    // The invalid client rectangle 0, 0, 10, 10 moves by (14, 16) on its way to Paint.
    EXPECT_EQ(pane->lastRect, TRect(14, 16, 24, 26));
}

} // namespace
