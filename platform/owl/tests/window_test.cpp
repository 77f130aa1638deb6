// Windows: creation order and set-up, placement, dispatch through response tables, default processing,
// painting and deletion.
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/qt_window.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/owl/window.h"
#include "platform/win/clipboard.h"
#include "platform/win/loop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises windows through small subclasses that record what reaches them, then compares the
// records, geometry or pixels. The logging classes append to this shared list, which the test
// using it empties before each stretch it measures. The pane, edit and cell classes keep their own
// logs or counters, filled by handlers that their response tables select. Children are made with
// new and given a parent, and deleting the parent deletes them.
std::vector<std::string> events;

class LoggingChild : public TWindow {
public:
    LoggingChild(TWindow* parent, std::string name) : TWindow(parent), Name(std::move(name)) {
        Attr.W = 20;
        Attr.H = 10;
    }
    ~LoggingChild() override { events.push_back("~" + Name); }
    void SetupWindow() override {
        // The base set-up runs first, so an entry means that this window's own set-up is complete.
        TWindow::SetupWindow();
        events.push_back("setup " + Name);
    }
    std::string Name;
};

class LoggingParent : public TFrameWindow {
public:
    LoggingParent() : TFrameWindow(nullptr, "parent") {
        a = new LoggingChild(this, "a");
        b = new LoggingChild(this, "b");
        c = new LoggingChild(this, "c");
        hidden = new LoggingChild(this, "manual");
        // Still a child that the parent deletes, but left out when the parent creates its
        // children.
        hidden->DisableAutoCreate();
        Attr.W = 200;
        Attr.H = 100;
    }
    void SetupWindow() override {
        TFrameWindow::SetupWindow();
        // Read straight after the base set-up, the step that creates the children. Read before it,
        // the handles would still be null.
        childrenExistedAfterBase = a->HWindow != nullptr && b->HWindow != nullptr && c->HWindow != nullptr;
        events.push_back("setup parent");
    }
    LoggingChild *a, *b, *c, *hidden;
    bool childrenExistedAfterBase = false;
};

using WindowTest = OwlTest;

TEST_F(WindowTest, ChildrenAreCreatedInConstructionOrderBeforeTheOwnSetUp) {
    events.clear();
    // On the heap, so that the test can delete it at a chosen moment and watch the order of
    // destruction.
    auto* frame = new LoggingParent;
    ASSERT_TRUE(frame->Create());
    EXPECT_EQ(events, (std::vector<std::string>{"setup a", "setup b", "setup c", "setup parent"}));
    EXPECT_TRUE(frame->childrenExistedAfterBase);
    EXPECT_EQ(frame->hidden->HWindow, nullptr);
    // A child created on its own before its parent has a screen window waits for the parent.
    TFrameWindow orphanParent(nullptr, "x");
    // Declared after its parent and so destroyed before it. Its own entry is logged at the end of
    // the test, after the last comparison.
    LoggingChild early(&orphanParent, "early");
    EXPECT_FALSE(early.Create());
    // Drops the set-up entries, so that the next comparison sees destruction alone.
    events.clear();
    delete frame;
    // Children go in construction order, and the one that never had a screen window is deleted
    // too.
    EXPECT_EQ(events, (std::vector<std::string>{"~a", "~b", "~c", "~manual"}));
}

TEST_F(WindowTest, PlacementKeepsTheLastNormalPosition) {
    TFrameWindow frame(nullptr, "placed");
    frame.Attr.X = 30;
    frame.Attr.Y = 40;
    frame.Attr.W = 300;
    frame.Attr.H = 200;
    frame.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    frame.MoveWindow(50, 60, 320, 210);
    qvtest::PumpMessages();
    EXPECT_EQ(frame.Attr.X, 50);
    EXPECT_EQ(frame.Attr.Y, 60);
    EXPECT_EQ(frame.Attr.W, 320);
    EXPECT_EQ(frame.Attr.H, 210);
    // Neither state may overwrite Attr, which has to keep 320 x 210 at 50, 60 as the placement to
    // return to.
    for (int mode : {SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED}) {
        frame.ShowWindow(mode);
        qvtest::PumpMessages();
        EXPECT_EQ(frame.Attr.W, 320) << mode;
        EXPECT_EQ(frame.Attr.H, 210) << mode;
        EXPECT_EQ(frame.Attr.X, 50) << mode;
        frame.ShowWindow(SW_SHOWNORMAL);
        qvtest::PumpMessages();
    }
    EXPECT_FALSE(frame.IsZoomed());
    // Back in the normal state, a move must be recorded in Attr again.
    frame.MoveWindow(10, 20, 330, 220);
    qvtest::PumpMessages();
    EXPECT_EQ(frame.Attr.W, 330);
    EXPECT_EQ(frame.GetWindowRect().Width(), 330);
}

TEST_F(WindowTest, AFrameWithoutASizingBorderKeepsTheSizeItIsGiven) {
    // As the installer's frame: no sizing border, no maximise box. The size it is given is also its least
    // and its greatest (what a window manager reads as its size hints); the program may still move and
    // size it.
    struct Case {
        // WS_THICKFRAME decides the outcome: the first style lacks it, the second has it within
        // WS_OVERLAPPEDWINDOW, and the third masks it out again.
        uint32_t style;
        bool fixed;
    } cases[] = {{WS_POPUP | WS_CAPTION | WS_VISIBLE, true},
                 {WS_OVERLAPPEDWINDOW | WS_VISIBLE, false},
                 {(WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)) | WS_VISIBLE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TFrameWindow frame(nullptr, "fixed");
        frame.Attr.Style = c.style;
        frame.Attr.W = 300;
        frame.Attr.H = 200;
        ASSERT_TRUE(frame.Create());
        qvtest::PumpMessages();
        QWidget* w = frame.Bridge()->Outer();
        // Comparing with the flag tests both directions: a sizable frame must not have its given
        // size as its limit.
        EXPECT_EQ(w->minimumSize() == QSize(300, 200), c.fixed);
        EXPECT_EQ(w->maximumSize() == QSize(300, 200), c.fixed);
        // Qt holds a resize within the widget's minimum and maximum, so a fixed frame reaches 320
        // x 240 only if its limits move along with the new size.
        frame.MoveWindow(10, 10, 320, 240);
        qvtest::PumpMessages();
        EXPECT_EQ(w->size(), QSize(320, 240));
        EXPECT_EQ(w->maximumSize() == QSize(320, 240), c.fixed);
    }
}

TEST_F(WindowTest, AWindowMadeWithAParentBelongsToItsParentsWindow) {
    TFrameWindow owner(nullptr, "owner");
    owner.Attr.Style |= WS_VISIBLE;
    owner.Attr.W = 300;
    owner.Attr.H = 200;
    auto* child = new TWindow(&owner, "in the frame");
    ASSERT_TRUE(owner.Create());
    // The parent is a child window inside the frame, so ownership has to be traced up to the
    // frame's top-level window.
    auto* popup = new TWindow(child, "owned");
    popup->Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    ASSERT_TRUE(popup->Create());
    TFrameWindow loose(nullptr, "on its own");
    loose.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(loose.Create());
    qvtest::PumpMessages();
    // A widget has a window handle only once its native window exists, so this is read after
    // creation and a pump.
    QWindow* ownerWindow = owner.Bridge()->Outer()->windowHandle();
    ASSERT_NE(popup->Bridge()->Outer()->windowHandle(), nullptr);
    EXPECT_EQ(popup->Bridge()->Outer()->windowHandle()->transientParent(), ownerWindow);
    EXPECT_EQ(popup->Bridge()->Outer()->windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(loose.Bridge()->Outer()->windowHandle()->transientParent(), nullptr);

    // While the owner is disabled under it, the owner's activation goes on to it.
    owner.EnableWindow(false);
    EXPECT_EQ(qvplatform::EnabledOwnedWindow(owner.Bridge()->Outer()),
              popup->Bridge()->Outer()->windowHandle());
    // A hidden window cannot take the activation, so the disabled owner no longer has one to pass
    // it to.
    popup->ShowWindow(SW_HIDE);
    EXPECT_EQ(qvplatform::EnabledOwnedWindow(owner.Bridge()->Outer()), nullptr);
    owner.EnableWindow(true);
    delete popup;
}

// A pane that records its mouse messages and paints.
class Pane : public TWindow {
public:
    explicit Pane(TWindow* parent) : TWindow(parent) {
        Attr.W = 120;
        Attr.H = 60;
    }
    void EvLButtonDown(UINT, const TPoint&) { log.push_back("down"); }
    void EvLButtonUp(UINT, const TPoint&) { log.push_back("up"); }
    void EvLButtonDblClk(UINT, const TPoint& p) {
        log.push_back("dblclk");
        last = p;
    }
    void Paint(TDC&, bool, TRect&) override { ++paints; }
    std::vector<std::string> log;
    TPoint last;
    int paints = 0;
    DECLARE_RESPONSE_TABLE(Pane);
};
// Each entry ties one message to the handler of the matching name, such as EV_WM_LBUTTONDOWN to
// EvLButtonDown.
DEFINE_RESPONSE_TABLE1(Pane, TWindow)
EV_WM_LBUTTONDOWN, EV_WM_LBUTTONUP, EV_WM_LBUTTONDBLCLK, END_RESPONSE_TABLE;

// A pane whose table answers only a command: mouse messages reach the base table.
class PaneWithCommand : public Pane {
public:
    using Pane::Pane;
    void CmSeven() { log.push_back("seven"); }
    DECLARE_RESPONSE_TABLE(PaneWithCommand);
};
DEFINE_RESPONSE_TABLE1(PaneWithCommand, Pane)
EV_COMMAND(7, CmSeven), END_RESPONSE_TABLE;

class PaneOverridingDown : public Pane {
public:
    using Pane::Pane;
    // The tables settle which handler runs: this class's own entry is found before Pane's.
    // Button-up has no entry here and still goes to Pane.
    void EvLButtonDown(UINT, const TPoint&) { log.push_back("own down"); }
    DECLARE_RESPONSE_TABLE(PaneOverridingDown);
};
DEFINE_RESPONSE_TABLE1(PaneOverridingDown, Pane)
EV_WM_LBUTTONDOWN, END_RESPONSE_TABLE;

TEST_F(WindowTest, MessagesGoToTheOwnTableThenToTheBase) {
    TFrameWindow frame(nullptr, "f");
    auto* inherits = new PaneWithCommand(&frame);
    auto* overrides = new PaneOverridingDown(&frame);
    // A pane is 60 high, so at 70 this one stays clear of a pane at the top of the frame.
    overrides->Attr.Y = 70;
    frame.Attr.W = 300;
    frame.Attr.H = 200;
    frame.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    qvtest::Click(*inherits, TPoint(5, 5));
    // The low word carries the command id 7; the zero high word and zero last argument make it
    // look like a menu command.
    inherits->SendMessage(WM_COMMAND, MAKEWPARAM(7, 0), 0);
    EXPECT_EQ(inherits->log, (std::vector<std::string>{"down", "up", "seven"}));
    qvtest::Click(*overrides, TPoint(5, 5));
    EXPECT_EQ(overrides->log, (std::vector<std::string>{"own down", "up"}));
}

TEST_F(WindowTest, DoubleClickArrivesAsDownUpDoubleClickUp) {
    TFrameWindow frame(nullptr, "f");
    auto* pane = new Pane(&frame);
    frame.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    qvtest::DoubleClick(*pane, TPoint(17, 9));
    // The second press arrives as a double click in place of a down, so a handler that counts
    // downs sees just one.
    EXPECT_EQ(pane->log, (std::vector<std::string>{"down", "up", "dblclk", "up"}));
    EXPECT_EQ(pane->last, TPoint(17, 9));
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceOnlyWhenSomethingWaits) {
    TFrameWindow frame(nullptr, "f");
    auto* pane = new Pane(&frame);
    frame.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    // Creating and showing the frame may already have painted the pane, so later counts are
    // relative to this one.
    int before = pane->paints;
    // Only marks the pane as needing paint; the count must not change until UpdateWindow.
    pane->Invalidate();
    EXPECT_EQ(pane->paints, before);
    pane->UpdateWindow();
    EXPECT_EQ(pane->paints, before + 1);
    pane->UpdateWindow();
    EXPECT_EQ(pane->paints, before + 1);
    // A small invalid part is enough for UpdateWindow to paint again.
    pane->InvalidateRect(TRect(0, 0, 5, 5));
    pane->UpdateWindow();
    EXPECT_EQ(pane->paints, before + 2);
}

// A pop-up painted at once right after it was made, as the splash window is before its wait: it is
// painted on the screen, and nothing else runs meanwhile.
class PaintedPopup : public TWindow {
public:
    PaintedPopup() : TWindow(nullptr, "popup") {
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_BORDER;
        Attr.W = 120;
        Attr.H = 80;
    }
    void Paint(TDC& dc, bool, TRect&) override {
        ++paints;
        dc.FillRect(GetClientRect(), TBrush(TColor(10, 200, 30)));
    }
    int paints = 0;
};

TEST_F(WindowTest, UpdateWindowOfAWindowJustShownPaintsItOnTheScreenAndServesNothingElse) {
    bool ranLater = false;
    // Queued before the pop-up exists, so an UpdateWindow that ran the message loop would set the
    // flag too early. The lambda holds a reference to a local, and the pump at the end runs it
    // while that local is still alive.
    RunAfterCurrentMessage([&ranLater] { ranLater = true; });
    PaintedPopup popup;
    ASSERT_TRUE(popup.Create());
    popup.Invalidate();
    popup.UpdateWindow();
    // At least one, because showing the window may have painted it before UpdateWindow did.
    EXPECT_GE(popup.paints, 1) << "painted before UpdateWindow returns";
    // Well inside the 120 x 80 window, so the border cannot be the pixel that is read.
    EXPECT_EQ(qvtest::PixelAt(popup, TPoint(20, 20)), TColor(10, 200, 30));
    EXPECT_FALSE(ranLater) << "work due after the current message waits for the loop";
    qvtest::PumpMessages();
    EXPECT_TRUE(ranLater);
}

TEST_F(WindowTest, OnlyTheLeftAndRightButtonsReachAWindow) {
    TFrameWindow frame(nullptr, "f");
    auto* pane = new Pane(&frame);
    auto* edit = new TEdit(&frame, 600, "abcdef", 0, 70, 200, 24, 10);
    frame.Attr.W = 300;
    frame.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    // A selection that any click handling by the edit would disturb, so finding it unchanged shows
    // that the middle button did nothing.
    edit->SetSelection(0, 3);
    // A middle click, single and double: no message for the pane, no handling of the edit's own.
    for (TWindow* target : {static_cast<TWindow*>(pane), static_cast<TWindow*>(edit)}) {
        QWidget* w = target->Bridge()->Client();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QPointF p(150, 10);
            // Qt's set of held buttons describes the state after the event, so a released button
            // is no longer in it.
            Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MiddleButton;
            QMouseEvent e(type, p, w->mapToGlobal(p), Qt::MiddleButton, held, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack.
            QApplication::sendEvent(w, &e);
        }
    }
    EXPECT_TRUE(pane->log.empty());
    int s, e;
    edit->GetSelection(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 3);
    // A left click still gets through, so the empty log above was not due to a pane that receives
    // nothing.
    qvtest::Click(*pane, TPoint(5, 5));
    EXPECT_EQ(pane->log, (std::vector<std::string>{"down", "up"}));
}

// An edit whose left-button handler may run the edit's own handling first.
class CaretEdit : public TEdit {
public:
    CaretEdit(TWindow* parent) : TEdit(parent, 600, "abcdefghijklmnop", 0, 0, 200, 24, 40) {}
    void EvLButtonDown(UINT, const TPoint&) {
        // Runs the edit's own press handling inside this handler, so the selection read next
        // already reflects the click. Without the call the caret is still where it was.
        if (callDefault) DefaultProcessing();
        int s, e;
        GetSelection(s, e);
        caretAfterDefault = e;
    }
    bool callDefault = false;
    // No caret position is -1, so a handler that never ran cannot pass for a caret at 0.
    int caretAfterDefault = -1;
    DECLARE_RESPONSE_TABLE(CaretEdit);
};
DEFINE_RESPONSE_TABLE1(CaretEdit, TEdit)
EV_WM_LBUTTONDOWN, END_RESPONSE_TABLE;

TEST_F(WindowTest, DefaultProcessingRunsTheControlsOwnHandling) {
    TFrameWindow frame(nullptr, "f");
    auto* edit = new CaretEdit(&frame);
    frame.Attr.W = 300;
    frame.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    for (bool callDefault : {false, true}) {
        // Both passes start with the caret at 0. Without default processing the handler still
        // reads 0; with it, the click to the right of the 16 letters gives 16.
        edit->SetSelection(0, 0);
        edit->callDefault = callDefault;
        qvtest::Click(*edit, TPoint(190, 12));
        if (callDefault)
            EXPECT_EQ(edit->caretAfterDefault, 16); // the edit placed its caret at the end
        else
            EXPECT_EQ(edit->caretAfterDefault, 0);
    }
}

// A cell holding an edit with the same id as the other cell's.
class Cell : public TWindow {
public:
    explicit Cell(TWindow* parent, int y) : TWindow(parent) {
        Attr.Y = y;
        Attr.W = 150;
        Attr.H = 30;
        // Both cells use id 600 for their edit, so the id alone cannot tell which cell a
        // notification belongs to.
        edit = new TEdit(this, 600, "", 0, 0, 140, 24, 10);
    }
    void EnChange() { ++changes; }
    TEdit* edit;
    int changes = 0;
    DECLARE_RESPONSE_TABLE(Cell);
};
DEFINE_RESPONSE_TABLE1(Cell, TWindow)
EV_EN_CHANGE(600, EnChange), END_RESPONSE_TABLE;

class CellHolder : public TFrameWindow {
public:
    CellHolder() : TFrameWindow(nullptr, "cells") {
        first = new Cell(this, 0);
        second = new Cell(this, 40);
    }
    // Listens for the same id one level up, so a notification that travelled past its cell would
    // be counted here.
    void EnChange() { ++changes; }
    Cell *first, *second;
    int changes = 0;
    DECLARE_RESPONSE_TABLE(CellHolder);
};
DEFINE_RESPONSE_TABLE1(CellHolder, TFrameWindow)
EV_EN_CHANGE(600, EnChange), END_RESPONSE_TABLE;

TEST_F(WindowTest, NotificationsGoToTheDirectParentOnly) {
    CellHolder holder;
    ASSERT_TRUE(holder.Create());
    // A change made by the program notifies just as typing would: the second cell counts 1, while
    // its sibling and the holder stay at 0.
    holder.second->edit->SetText("x");
    EXPECT_EQ(holder.first->changes, 0);
    EXPECT_EQ(holder.second->changes, 1);
    EXPECT_EQ(holder.changes, 0);
}

TEST_F(WindowTest, HiddenEditGivenTheFocusTakesTextSelectionAndCopy) {
    CellHolder holder;
    // Must be cleared before Create, which reads the style when it makes the edit's window.
    holder.first->edit->Attr.Style &= ~WS_VISIBLE;
    holder.Attr.Style |= WS_VISIBLE;
    ASSERT_TRUE(holder.Create());
    TEdit* edit = holder.first->edit;
    ASSERT_FALSE(edit->IsWindowVisible());
    edit->SetFocus();
    // The edit is already empty, yet Clear still sends a change notification; with Insert that
    // makes the count of 2 below.
    edit->Clear();
    edit->Insert("kopie");
    // The end may lie beyond the text: 80 is cut to the 5 characters present, and the copy yields
    // just those.
    edit->SetSelection(0, 80);
    edit->Copy();
    EXPECT_EQ(GetClipboardText(), "kopie");
    EXPECT_EQ(holder.first->changes, 2); // Clear and Insert
    // Hiding and showing keeps the text.
    edit->ShowWindow(SW_SHOW);
    edit->ShowWindow(SW_HIDE);
    EXPECT_EQ(edit->GetWindowTextString(), "kopie");
}

} // namespace
