// The application and its loop: accelerators along the focus window's parent chain, routing of commands
// and enablers, idle enabling of tool bars, the two ways a main window ends, frames that delete
// themselves, and the nested loop of a message box.
#include "platform/owl/applicat.h"
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/win/clipboard.h"
#include "platform/win/loop.h"
#include "platform/win/msgbox.h"
#include "platform/win/window.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> log;

void AddResources() {
    TModule& m = TModule::Program();
    m.AddMenu(1002, {{"&Bewerken",
                      0,
                      MF_POPUP,
                      {{"&Knippen\tCtrl+X", CM_EDITCUT, MF_GRAYED, {}},
                       {"&Kopi\xEBren\tCtrl+C", 2006, MF_GRAYED, {}},
                       {"&Plakken\tCtrl+V", CM_EDITPASTE, MF_GRAYED, {}},
                       {"", 0, MF_SEPARATOR, {}},
                       {"&Importeren...", 2008, 0, {}},
                       {"Nergens", 9999, 0, {}}}}});
    m.AddAccelerators(1002, {{FVIRTKEY | FCONTROL, 'X', CM_EDITCUT},
                             {FVIRTKEY | FCONTROL, 'C', 2006},
                             {FVIRTKEY | FCONTROL, 'V', CM_EDITPASTE},
                             {FVIRTKEY, VK_RETURN, 820}});
    m.AddAccelerators(
        801, {{FVIRTKEY, VK_RETURN, 810}, {FVIRTKEY, VK_TAB, 811}, {FVIRTKEY | FSHIFT, VK_TAB, 812}});
    m.AddBitmap(CM_EDITCUT, SolidBitmap(16, 15, 0xFF0000FF));
}

// The input pane: an edit with the pane's accelerator table 801.
class InputPane : public TWindow {
public:
    explicit InputPane(TWindow* parent) : TWindow(parent) {
        Attr.W = 300;
        Attr.H = 40;
        Attr.AccelTable = 801;
        edit = new TEdit(this, 600, "", 0, 0, 200, 24, 78);
    }
    void Cm810() { log.push_back("pane 810"); }
    void Cm811() { log.push_back("pane 811"); }
    void Cm812() { log.push_back("pane 812"); }
    void CmCopy() { log.push_back("pane 2006"); }
    void CeCopy(TCommandEnabler& ce) { ce.Enable(copyEnabled); }
    TEdit* edit;
    bool copyEnabled = true;
    DECLARE_RESPONSE_TABLE(InputPane);
};
DEFINE_RESPONSE_TABLE1(InputPane, TWindow)
EV_COMMAND(810, Cm810), EV_COMMAND(811, Cm811), EV_COMMAND(812, Cm812), EV_COMMAND(2006, CmCopy),
    EV_COMMAND_ENABLE(2006, CeCopy), END_RESPONSE_TABLE;

// A plain pane that can take the focus and handles nothing.
class OtherPane : public TWindow {
public:
    explicit OtherPane(TWindow* parent) : TWindow(parent) {
        Attr.Y = 50;
        Attr.W = 100;
        Attr.H = 40;
    }
};

class Frame : public TDecoratedFrame {
public:
    Frame() : TDecoratedFrame(nullptr, "Quilvera Demo", nullptr, true) {
        Attr.W = 500;
        Attr.H = 300;
        Attr.Style |= WS_VISIBLE;
        Attr.AccelTable = 1002;
        AssignMenu(1002);
        input = new InputPane(this);
        other = new OtherPane(this);
        bar = new TControlBar(this);
        cut = new TButtonGadget(CM_EDITCUT, CM_EDITCUT);
        bar->Insert(*cut);
        Insert(*bar, Top);
    }
    ~Frame() override { log.push_back("frame deleted"); }
    void CmCopy() { log.push_back("frame 2006"); }
    void Cm820() { log.push_back("frame 820"); }
    void CmImport() { log.push_back("frame 2008"); }
    void EvActivate(UINT active, bool minimized, HWND other) {
        TDecoratedFrame::EvActivate(active, minimized, other);
        activations.push_back(active);
    }
    InputPane* input;
    OtherPane* other;
    TControlBar* bar;
    TButtonGadget* cut;
    std::vector<UINT> activations;
    DECLARE_RESPONSE_TABLE(Frame);
};
DEFINE_RESPONSE_TABLE1(Frame, TDecoratedFrame)
EV_COMMAND(2006, CmCopy), EV_COMMAND(820, Cm820),
    EV_COMMAND(2008, CmImport), EV_WM_ACTIVATE, END_RESPONSE_TABLE;

class AppTest : public OwlTest {
protected:
    void SetUp() override {
        OwlTest::SetUp();
        AddResources();
        log.clear();
    }
};

TEST_F(AppTest, AcceleratorsAreTriedAlongTheFocusWindowsParentChain) {
    auto* frame = new Frame;
    ASSERT_TRUE(frame->Create());
    frame->input->edit->SetFocus();
    qvtest::PumpMessages();
    ASSERT_EQ(qvtest::FocusWindow(), frame->input->edit);

    // The pane's own table answers first (its Enter wins over the frame's), with the Shift state.
    qvtest::PressKey(VK_TAB);
    qvtest::PressKey(VK_TAB, false, true);
    qvtest::PressKey(VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"pane 811", "pane 812", "pane 810"}));

    // The frame's table: Ctrl+C goes to the frame, which routes it from the focus window: the pane
    // answers before the frame.
    log.clear();
    qvtest::PressKey('C', true);
    EXPECT_EQ(log, (std::vector<std::string>{"pane 2006"}));
    // Ctrl+X reaches the edit's own cut.
    frame->input->edit->SetText("knip");
    frame->input->edit->SetSelection(0, 2);
    SetClipboardText("");
    qvtest::PressKey('X', true);
    EXPECT_EQ(GetClipboardText(), "kn");
    EXPECT_EQ(frame->input->edit->GetWindowTextString(), "ip");
    // Keys that no table translates reach the edit.
    qvtest::PressKey('Q');
    EXPECT_EQ(frame->input->edit->GetWindowTextString(), "qip"); // typed at the caret
    // A command of the menu that its enabler disables is not sent: the key goes on to the edit, which
    // copies its selection itself.
    log.clear();
    frame->input->copyEnabled = false;
    frame->input->edit->SetSelection(0, 2);
    SetClipboardText("");
    qvtest::PressKey('C', true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(GetClipboardText(), "qi");
    frame->input->copyEnabled = true;

    // With the focus outside the pane, the frame's Enter and the frame's 2006 answer.
    log.clear();
    frame->other->SetFocus();
    qvtest::PressKeyIn(*frame->other, VK_RETURN);
    qvtest::PressKeyIn(*frame->other, 'C', true);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 820", "frame 2006"}));

    // Alt+F4 closes the frame; the object goes after the message.
    qvtest::PressKeyIn(*frame->other, VK_F4, false, false, true);
    EXPECT_EQ(frame->HWindow, nullptr);
    qvtest::PumpMessages();
    EXPECT_EQ(log.back(), "frame deleted");
}

TEST_F(AppTest, MenuCommandsAndEnablersAreRoutedFromTheFocusWindow) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    frame.input->edit->SetFocus();
    frame.input->edit->SetText("abc");
    frame.input->edit->SetSelection(0, 3);
    EmptyClipboard();
    ASSERT_TRUE(qvtest::OpenMenuPopup(frame, 0));
    EXPECT_TRUE(frame.IsMenuItemEnabled(CM_EDITCUT));    // the edit's enabler: a selection
    EXPECT_FALSE(frame.IsMenuItemEnabled(CM_EDITPASTE)); // the edit's enabler: no clipboard text
    EXPECT_TRUE(frame.IsMenuItemEnabled(2006));          // the pane's enabler
    EXPECT_TRUE(frame.IsMenuItemEnabled(2008));          // no enabler, but a handler
    EXPECT_FALSE(frame.IsMenuItemEnabled(9999));         // no enabler and no handler

    frame.input->copyEnabled = false;
    SetClipboardText("t");
    qvtest::OpenMenuPopup(frame, 0);
    EXPECT_FALSE(frame.IsMenuItemEnabled(2006));
    EXPECT_TRUE(frame.IsMenuItemEnabled(CM_EDITPASTE));

    // Focus outside the edit: nothing on the route answers the edit's commands.
    frame.other->SetFocus();
    qvtest::OpenMenuPopup(frame, 0);
    EXPECT_FALSE(frame.IsMenuItemEnabled(CM_EDITCUT));
    EXPECT_TRUE(frame.IsMenuItemEnabled(2006)); // the frame's own handler, no enabler

    EXPECT_TRUE(qvtest::ChooseMenuItem(frame, 2006));
    EXPECT_TRUE(log.empty()); // menu commands arrive through the loop
    qvtest::PumpMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2006"}));
    EXPECT_FALSE(qvtest::ChooseMenuItem(frame, CM_EDITCUT)); // grayed
}

TEST_F(AppTest, ToolBarButtonsFollowTheirEnablersAtIdle) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    EXPECT_FALSE(frame.cut->GetEnabled()); // created disabled
    frame.input->edit->SetFocus();
    frame.input->edit->SetText("abc");
    frame.input->edit->SetSelection(0, 1);
    qvtest::RunIdle();
    EXPECT_TRUE(frame.cut->GetEnabled());
    frame.input->edit->SetSelection(0, 0);
    qvtest::RunIdle();
    EXPECT_FALSE(frame.cut->GetEnabled());
    // A direct setting holds until the next idle pass.
    frame.cut->SetEnabled(true);
    EXPECT_TRUE(frame.cut->GetEnabled());
    qvtest::RunIdle();
    EXPECT_FALSE(frame.cut->GetEnabled());
}

class ExitApp : public TApplication {
public:
    explicit ExitApp(UINT how) : TApplication("Quilvera Demo"), How(how) {}
    void InitMainWindow() override {
        frame = new Frame;
        SetMainWindow(frame);
        UINT how = How;
        Frame* f = frame;
        RunAfterCurrentMessage([how, f, this] {
            iconicAtStart = f->IsIconic();
            if (how == WM_CLOSE)
                f->PostMessage(WM_CLOSE);
            else
                f->PostMessage(WM_COMMAND, MAKEWPARAM(CM_EXIT, 0), 0);
        });
    }
    UINT How;
    Frame* frame = nullptr;
    bool iconicAtStart = false;
};

TEST_F(AppTest, CloseDeletesTheMainWindowWhileTheLoopRuns) {
    ExitApp app(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    log.push_back("run returned");
    EXPECT_EQ(log, (std::vector<std::string>{"frame deleted", "run returned"}));
    EXPECT_EQ(app.GetMainWindow(), nullptr);
    EXPECT_FALSE(app.iconicAtStart);
}

TEST_F(AppTest, ExitCommandKeepsTheMainWindowForTheApplicationsDestructor) {
    {
        ExitApp app(WM_COMMAND);
        app.nCmdShow = SW_SHOWMINIMIZED;
        EXPECT_EQ(app.Run(), 0);
        log.push_back("run returned");
        ASSERT_NE(app.GetMainWindow(), nullptr);
        EXPECT_EQ(app.GetMainWindow()->HWindow, nullptr);
        EXPECT_TRUE(app.iconicAtStart);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"run returned", "frame deleted"}));
}

// A secondary frame that deletes itself from inside its own command handler.
class SecondaryFrame : public TDecoratedFrame {
public:
    SecondaryFrame() : TDecoratedFrame(nullptr, "C:\\WORK\\MIJN", nullptr, true) {
        Attr.Style |= WS_VISIBLE;
        Attr.W = 300;
        Attr.H = 200;
        AssignMenu(1003);
    }
    ~SecondaryFrame() override { log.push_back("secondary deleted " + std::to_string(Attr.W)); }
    void CmClose() {
        log.push_back("close command");
        delete this;
    }
    bool CanClose() override { return agree; }
    bool agree = true;
    DECLARE_RESPONSE_TABLE(SecondaryFrame);
};
DEFINE_RESPONSE_TABLE1(SecondaryFrame, TDecoratedFrame)
EV_COMMAND(24313, CmClose), END_RESPONSE_TABLE;

TEST_F(AppTest, FrameDeletesItselfInsideItsCommandHandler) {
    TModule::Program().AddMenu(1003, {{"&Bestand", 0, MF_POPUP, {{"&Afsluiten\tAlt+F4", 24313, 0, {}}}}});
    auto* frame = new SecondaryFrame;
    ASSERT_TRUE(frame->Create());
    ASSERT_TRUE(qvtest::ChooseMenuItem(*frame, 24313));
    qvtest::PumpMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"close command", "secondary deleted 300"}));

    // The close box ends in the object's deletion too, unless CanClose refuses.
    log.clear();
    auto* second = new SecondaryFrame;
    ASSERT_TRUE(second->Create());
    second->agree = false;
    qvtest::CloseBox(*second);
    qvtest::PumpMessages();
    EXPECT_TRUE(log.empty());
    EXPECT_NE(second->HWindow, nullptr);
    second->agree = true;
    second->MoveWindow(10, 10, 333, 222);
    qvtest::PumpMessages();
    qvtest::CloseBox(*second);
    qvtest::PumpMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"secondary deleted 333"}));
}

// A window that counts its paints.
class Painted : public TFrameWindow {
public:
    Painted() : TFrameWindow(nullptr, "other") {
        Attr.X = 400;
        Attr.W = 200;
        Attr.H = 100;
        Attr.Style |= WS_VISIBLE;
    }
    void Paint(TDC&, bool, TRect&) override { ++paints; }
    int paints = 0;
};

TEST_F(AppTest, MessageBoxLoopPaintsOtherWindowsAndReactivatesItsOwner) {
    Frame owner;
    Painted other;
    ASSERT_TRUE(owner.Create());
    ASSERT_TRUE(other.Create());
    qvtest::PumpMessages();
    SetActiveWindow(owner.HWindow);
    owner.activations.clear();
    int paintsInside = -1;
    bool ownerEnabled = true, otherEnabled = false;
    qvtest::SetModalResponder([&](qvtest::ModalRequest& r) {
        EXPECT_EQ(r.text, "Gewenste taal niet aanwezig.");
        int before = other.paints;
        other.Invalidate();
        qvtest::PumpMessages();
        paintsInside = other.paints - before;
        ownerEnabled = owner.IsWindowEnabled();
        otherEnabled = other.IsWindowEnabled();
        return IDOK;
    });
    EXPECT_EQ(MessageBox(owner.HWindow, "Gewenste taal niet aanwezig.", "Quilvera melding", MB_OK), IDOK);
    EXPECT_GE(paintsInside, 1);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(otherEnabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(owner.activations, (std::vector<UINT>{WA_INACTIVE, WA_ACTIVE}));
}

} // namespace
