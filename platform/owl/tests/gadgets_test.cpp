// Tool bars and status bars: gadget layout, button commands, hints on entering a button and on
// highlighting a menu item, and the status bar's text gadgets.
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/gdi.h"
#include "platform/owl/tests/support/fixture.h"

#include <string>
#include <vector>

namespace {

// Drives live decorated frames with simulated mouse, menu and keyboard input and checks what their
// gadget bars report. Frame puts a tool bar at the top and a status bar at the bottom, and its
// response table notes in commands the id of each button command that arrives. The fixture
// registers bitmaps, hint strings and a menu under those same ids before a test builds its frame,
// so one number ties a button to its picture, its hint and its menu item. Most tests create the
// frame, pump messages, act, then compare.
class Frame : public TDecoratedFrame {
public:
    explicit Frame(bool track = true) : TDecoratedFrame(nullptr, "bars", nullptr, track) {
        Attr.W = 500;
        Attr.H = 300;
        Attr.Style |= WS_VISIBLE;
        AssignMenu(1002);
        toolBar = new TControlBar(this, TGadgetWindow::Horizontal, new TGadgetWindowFont(10));
        open = new TButtonGadget(24331, 24331, TButtonGadget::Command, true);
        separator = new TSeparatorGadget(6);
        // Built with the default type and state. The click test counts on this button starting
        // disabled, unlike open, which is passed true.
        copy = new TButtonGadget(2006, 2006);
        toolBar->Insert(*open);
        toolBar->Insert(*separator);
        toolBar->Insert(*copy);
        // With this mode a hint appears as soon as the pointer enters a button, without a press.
        // The hover test depends on it.
        toolBar->SetHintMode(TGadgetWindow::EnterHints);
        Insert(*toolBar, Top);
        statusBar = new TStatusBar(this, TGadget::Recessed, 0, new TGadgetWindowFont(10));
        Insert(*statusBar, Bottom);
    }
    void CmOpen() { commands.push_back(24331); }
    void CmCopy() { commands.push_back(2006); }
    TControlBar* toolBar;
    TStatusBar* statusBar;
    TButtonGadget *open, *copy;
    TSeparatorGadget* separator;
    // Ids in order of arrival. Tests compare the whole list, so an extra, missing or misplaced
    // command fails.
    std::vector<int> commands;
    DECLARE_RESPONSE_TABLE(Frame);
};
DEFINE_RESPONSE_TABLE1(Frame, TDecoratedFrame)
EV_COMMAND(24331, CmOpen), EV_COMMAND(2006, CmCopy), END_RESPONSE_TABLE;

class GadgetsTest : public OwlTest {
protected:
    void SetUp() override {
        OwlTest::SetUp();
        TModule& m = TModule::Program();
        m.AddBitmap(24331, SolidBitmap(16, 15, 0xFF008000));
        m.AddBitmap(2006, SolidBitmap(16, 15, 0xFF000080));
        // A hex escape takes in every hex digit that follows it. The hyphen ends \xE9 here and the
        // r ends \xEB in the menu text; a letter from a to f in that place would have to start a
        // new literal.
        m.AddString(24331, "Opent of maakt een priv\xE9-woordenboek");
        m.AddString(2006, "Zet het geselekteerde woord in het klembord");
        // The pop-up itself has id 0 and the separator too, so 2006 is the one item here that
        // leads to a hint string.
        m.AddMenu(
            1002,
            {{"&Bewerken", 0, MF_POPUP, {{"&Kopi\xEBren\tCtrl+C", 2006, 0, {}}, {"", 0, MF_SEPARATOR, {}}}}});
    }
};

TEST_F(GadgetsTest, ToolBarLaysOutButtonsAndSeparatorsInARow) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    TRect o = frame.open->GetBounds(), s = frame.separator->GetBounds(), c = frame.copy->GetBounds();
    EXPECT_EQ(s.Width(), 6);
    // A right edge is exclusive, so equal edges mean no gap and no overlap. If open ends at 30,
    // the separator covers 30 to 36 and copy starts at 36.
    EXPECT_EQ(s.left, o.right);
    EXPECT_EQ(c.left, s.right);
    EXPECT_GE(o.Width(), 16);
    // Both glyphs are 16 pixels wide, so the two buttons must come out equally wide although one
    // is disabled.
    EXPECT_EQ(o.Width(), c.Width());
    // The bar sits at the top of the frame's client area, the status bar at its bottom.
    TRect bar = frame.toolBar->GetWindowRect(), status = frame.statusBar->GetWindowRect();
    // The bars' window rectangles are in screen coordinates, so the client origin is converted
    // before the two are compared.
    TPoint origin = frame.ClientToScreen(TPoint(0, 0));
    EXPECT_EQ(bar.top, origin.y);
    EXPECT_EQ(status.bottom, origin.y + frame.GetClientRect().Height());
    EXPECT_GE(bar.Height(), o.Height());
}

TEST_F(GadgetsTest, ButtonClickSendsItsCommandWhenEnabled) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    qvtest::ClickGadget(*frame.toolBar, *frame.open);
    qvtest::ClickGadget(*frame.toolBar, *frame.copy); // created disabled
    qvtest::PumpMessages();
    // Had the disabled button sent its command, the list would already read 24331, 2006 here.
    // Reading after the pump also catches a command that was queued.
    EXPECT_EQ(frame.commands, (std::vector<int>{24331}));
    frame.copy->SetEnabled(true);
    qvtest::ClickGadget(*frame.toolBar, *frame.copy);
    qvtest::PumpMessages();
    EXPECT_EQ(frame.commands, (std::vector<int>{24331, 2006}));
}

TEST_F(GadgetsTest, HintShowsWhenThePointerEntersAButtonAndClearsWhenItLeaves) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    qvtest::HoverGadget(*frame.toolBar, *frame.copy); // disabled buttons show their hint too
    EXPECT_STREQ(frame.statusBar->GetHintText(), "Zet het geselekteerde woord in het klembord");
    qvtest::HoverGadget(*frame.toolBar, *frame.open);
    EXPECT_STREQ(frame.statusBar->GetHintText(), "Opent of maakt een priv\xE9-woordenboek");
    TRect last = frame.copy->GetBounds();
    // 40 pixels past the last button and 2 below its top, the pointer is still level with the
    // buttons but over none of them, so the hint must go.
    qvtest::MoveMouse(*frame.toolBar, TPoint(last.right + 40, last.top + 2));
    EXPECT_STREQ(frame.statusBar->GetHintText(), "");
}

TEST_F(GadgetsTest, MenuHintsFollowTheHighlightedItemWhileTracking) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    // Asserted because the hint check below means nothing unless the item was really highlighted.
    ASSERT_TRUE(qvtest::HighlightMenuItem(frame, 2006));
    EXPECT_STREQ(frame.statusBar->GetHintText(), "Zet het geselekteerde woord in het klembord");
    qvtest::CloseMenu(frame);
    EXPECT_STREQ(frame.statusBar->GetHintText(), "");

    // The same frame with menu tracking off: highlighting the item must leave the status bar's
    // hint alone.
    Frame quiet(false);
    ASSERT_TRUE(quiet.Create());
    qvtest::HighlightMenuItem(quiet, 2006);
    EXPECT_STREQ(quiet.statusBar->GetHintText(), "");
}

TEST_F(GadgetsTest, StatusBarTextGadgetsGoLeftOfTheMessageAreaInOrder) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    auto* noun = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 9, "zelfstnw.");
    auto* plural = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 8, "meervoud");
    frame.statusBar->Insert(*noun);
    frame.statusBar->Insert(*plural);
    // The gadgets went in after the bar was created, so the layout is run again before any bounds
    // are read.
    frame.statusBar->LayoutSession();
    const auto& gadgets = frame.statusBar->GetGadgets();
    // The bar's own message area plus the two inserted. Inserted gadgets go before it, so it moves
    // from index 0 to index 2.
    ASSERT_EQ(gadgets.size(), 3u);
    EXPECT_EQ(gadgets[0], noun);
    EXPECT_EQ(gadgets[1], plural);
    EXPECT_EQ(noun->GetBounds().right, plural->GetBounds().left);
    // A text gadget is as wide as its characters in the bar's font, plus its border.
    TScreenDC dc;
    dc.SelectObject(frame.statusBar->GetFont());
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    EXPECT_GE(noun->GetBounds().Width(), 9 * tm.tmAveCharWidth);
    // The allowance for border and margins is under 16 pixels. With an average character width of
    // 7, a width from 63 to 78 passes.
    EXPECT_LT(noun->GetBounds().Width(), 9 * tm.tmAveCharWidth + 16);
    // A text of wide letters widens its gadget so that none of it is cut.
    const char* wide = "WWWWMMMM";
    // Eight letters in a gadget sized for eight characters, so only the width of the letters can
    // force it to grow.
    auto* wideGadget = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 8, wide);
    frame.statusBar->Insert(*wideGadget);
    frame.statusBar->LayoutSession();
    // Checks the premise first: if this text were no wider than eight average characters, the next
    // expectation would hold without any widening.
    ASSERT_GT(dc.GetTextExtent(wide).cx, 8 * tm.tmAveCharWidth);
    EXPECT_GE(wideGadget->GetBounds().Width(), dc.GetTextExtent(wide).cx);
    // Remove hands the gadget back and the caller then deletes it. The layout is run again so that
    // the message area closes up to plural.
    EXPECT_EQ(frame.statusBar->Remove(*wideGadget), wideGadget);
    delete wideGadget;
    frame.statusBar->LayoutSession();
    // The message area takes the rest.
    EXPECT_EQ(gadgets[2]->GetBounds().left, plural->GetBounds().right);
    EXPECT_GT(gadgets[2]->GetBounds().Width(), 100);

    EXPECT_EQ(frame.statusBar->Remove(*noun), noun);
    delete noun;
    EXPECT_EQ(frame.statusBar->Remove(*noun), nullptr);
    frame.statusBar->LayoutSession();
    EXPECT_EQ(frame.statusBar->GetGadgets().front(), plural);
    // With noun gone, plural is the first gadget and moves to the bar's left margin of 2 pixels.
    EXPECT_EQ(plural->GetBounds().left, 2);
}

TEST_F(GadgetsTest, AStatusBarsFieldsReachItsBottomEdgeBelowAHighlightLine) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    TStatusBar& bar = *frame.statusBar;
    const TRect client = bar.GetClientRect();
    const TRect area = bar.GetGadgets().back()->GetBounds();
    EXPECT_EQ(area.bottom, client.bottom) << "no strip below the message area";
    // The fields start below row 0, which leaves that row free for the highlight line read next.
    EXPECT_GT(area.top, 0);
    EXPECT_EQ(qvtest::PixelAt(bar, TPoint(client.Width() / 2, 0)), TColor::White) << "the highlight line";
    // The bottom edge is exclusive, so the last visible row is one less: row 19 in a bar 20 high.
    EXPECT_EQ(qvtest::PixelAt(bar, TPoint(client.Width() / 2, client.bottom - 1)), TColor::White)
        << "the message area's recessed edge";
}

TEST_F(GadgetsTest, ModeIndicatorsFollowTheKeyboard) {
    TDecoratedFrame frame(nullptr, "modes");
    frame.Attr.Style |= WS_VISIBLE;
    frame.Attr.W = 400;
    frame.Attr.H = 200;
    // Gives the simulated key presses a window to go to.
    auto* edit = new TEdit(&frame, 600, "", 5, 5, 200, 24, 20);
    auto* bar = new TStatusBar(&frame, TGadget::Recessed,
                               TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock |
                                   TStatusBar::Overtype);
    frame.Insert(*bar, TDecoratedFrame::Bottom);
    ASSERT_TRUE(frame.Create());
    qvtest::PumpMessages();
    struct Case {
        UINT key;
        TStatusBar::TModeIndicator indicator;
    } cases[] = {{VK_INSERT, TStatusBar::Overtype},
                 {VK_CAPITAL, TStatusBar::CapsLock},
                 {VK_NUMLOCK, TStatusBar::NumLock},
                 {VK_SCROLL, TStatusBar::ScrollLock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        qvtest::RunIdle();
        // The starting state is read, not assumed, since a lock key may already be on when the
        // test begins.
        const bool before = bar->GetModeIndicator(c.indicator);
        // Two presses per key: an indicator that starts off must read on, then off. The second
        // press also puts the key back for the next case.
        for (bool expected : {!before, before}) {
            qvtest::PressKeyIn(*edit, c.key);
            // The indicators are compared after an idle pass, so that the bar has had its chance
            // to take over the new key state.
            qvtest::RunIdle();
            EXPECT_EQ(bar->GetModeIndicator(c.indicator), expected);
        }
    }
}

TEST_F(GadgetsTest, ModeIndicatorsStandAtTheRightEnd) {
    TFrameWindow owner(nullptr, "x");
    // Neither window is created here; the gadget list and indicator states work without a screen
    // window. The bar is declared after its owner, so it is destroyed first.
    TStatusBar bar(&owner, TGadget::Recessed,
                   TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock |
                       TStatusBar::Overtype);
    const auto& g = bar.GetGadgets();
    // The message area plus one gadget for each of the four indicator flags.
    ASSERT_EQ(g.size(), 5u);
    EXPECT_TRUE(g[0]->WideAsPossible);
    auto* extra = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 3, "abc");
    bar.Insert(*extra);
    EXPECT_EQ(bar.GetGadgets()[0], extra);
    EXPECT_FALSE(bar.GetModeIndicator(TStatusBar::CapsLock));
    bar.SetModeIndicator(TStatusBar::CapsLock, true);
    EXPECT_TRUE(bar.GetModeIndicator(TStatusBar::CapsLock));
    // The inserted text took index 0 and pushed the message area to 1, so the Caps Lock indicator
    // now stands at 2.
    EXPECT_TRUE(bar.GetGadgets()[2]->GetEnabled());
}

} // namespace
