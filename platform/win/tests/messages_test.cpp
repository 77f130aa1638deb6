// Handles, sent and posted messages, activation, and the modal calls of the window-system layer.
#include "platform/win/clipboard.h"
#include "platform/win/constants.h"
#include "platform/win/loop.h"
#include "platform/win/messages.h"
#include "platform/win/msgbox.h"
#include "platform/win/qt_support.h"
#include "platform/win/system.h"
#include "platform/win/testhook.h"
#include "platform/win/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Msg {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// A window that records what it receives.
class RecordingWindow : public WindowProcedure {
public:
    // A window without a parent gets a shown widget. A child has just a handle, and its
    // NativeWidget is null. The QApplication must exist before the first QWidget is made.
    explicit RecordingWindow(HWND parent = nullptr) : parent_(parent) {
        qvplatform::EnsureQtApplication();
        if (parent == nullptr) {
            widget_ = std::make_unique<QWidget>();
            widget_->resize(100, 80);
            widget_->show();
        }
        handle = RegisterWindowProcedure(this);
    }
    // Runs while the members still exist, so the handle is withdrawn before the widget and the
    // list of messages are destroyed.
    ~RecordingWindow() override { UnregisterWindowProcedure(handle); }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // Stored before the callback runs, so a callback already finds the current message at the
        // end of received.
        received.push_back({msg, wParam, lParam});
        if (onMessage) onMessage(msg, wParam, lParam);
        // An answer derived from the message lets a test see that the result came from this window
        // procedure: WM_USER gives WM_USER + 1000, while a message that reached no window gives 0.
        return static_cast<LRESULT>(msg) + 1000;
    }
    QWidget* NativeWidget() const override { return widget_.get(); }
    HWND ParentHandle() const override { return parent_; }

    int Count(UINT msg) const {
        int n = 0;
        for (auto& m : received) n += m.msg == msg;
        return n;
    }

    HWND handle = nullptr;
    std::vector<Msg> received;
    // Runs inside WindowProc, before the sender gets its result. Empty unless a test sets it.
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;

private:
    HWND parent_;
    std::unique_ptr<QWidget> widget_;
};

// The layer's state is shared by the whole process, so the fixture gives each test a running,
// empty record and no pending quit. Afterwards it removes what a test may leave behind: responder,
// posted messages, quit and active window. It does not reset the tick source or the desktop size;
// a test that sets those restores them itself.
class WinLayer : public ::testing::Test {
protected:
    void SetUp() override {
        qvtest::ClearRecord();
        ClearQuit();
    }
    void TearDown() override {
        // Responders often capture locals of the test body by reference. Those are gone by now, so
        // the responder is removed before messages are pumped.
        qvtest::SetModalResponder({});
        // Works off messages the test left in the queue, so that they don't count in the next
        // test.
        PumpWaitingMessages();
        ClearQuit();
        NoteActivation(nullptr);
    }
};

TEST_F(WinLayer, HandlesAreSmallValidAndNotReused) {
    auto a = std::make_unique<RecordingWindow>();
    auto b = std::make_unique<RecordingWindow>(a->handle);
    EXPECT_NE(a->handle, b->handle);
    EXPECT_TRUE(IsWindow(a->handle));
    // The range keeps handles positive in 16 bits and clear of the desktop's pseudo handle, 0x10.
    EXPECT_LE(HandleValue(a->handle), 0x7FFFu);
    EXPECT_GE(HandleValue(a->handle), 0x100u);
    EXPECT_EQ(GetTopLevel(b->handle), a->handle);
    HWND old = b->handle;
    b.reset();
    EXPECT_FALSE(IsWindow(old));
    EXPECT_FALSE(IsWindow(nullptr));
    // Created after b's handle was given up, so a layer that reused handles would be likely to
    // hand out the same one here.
    auto c = std::make_unique<RecordingWindow>();
    EXPECT_NE(c->handle, old);
}

TEST_F(WinLayer, SendIsDirectPostIsQueuedInOrder) {
    RecordingWindow w;
    EXPECT_EQ(SendMessage(w.handle, WM_USER, 1, 2), static_cast<LRESULT>(WM_USER) + 1000);
    ASSERT_EQ(w.received.size(), 1u);
    EXPECT_EQ(w.received[0].wParam, 1u);

    EXPECT_TRUE(PostMessage(w.handle, WM_USER + 1, 0, 0));
    EXPECT_TRUE(PostMessage(w.handle, WM_USER + 2, 0, 0));
    // Still one: posting queues the message and returns without running the window procedure.
    EXPECT_EQ(w.received.size(), 1u);
    EXPECT_EQ(PostedMessageCount(), 2);
    PumpWaitingMessages();
    ASSERT_EQ(w.received.size(), 3u);
    EXPECT_EQ(w.received[1].msg, WM_USER + 1);
    EXPECT_EQ(w.received[2].msg, WM_USER + 2);

    // Invalid targets: nothing is queued or delivered.
    EXPECT_FALSE(PostMessage(nullptr, WM_USER, 0, 0));
    // RecordingWindow answers at least 1000, so 0 shows that no window procedure ran.
    EXPECT_EQ(SendMessage(HandleFromValue(0x7FFE), WM_USER, 0, 0), 0);
}

TEST_F(WinLayer, MessageForAWindowThatWentIsDropped) {
    auto w = std::make_unique<RecordingWindow>();
    auto other = std::make_unique<RecordingWindow>();
    PostMessage(w->handle, WM_USER, 0, 0);
    PostMessage(other->handle, WM_USER, 0, 0);
    w.reset();
    // Two messages were posted, but one target is gone. The count covers delivered messages, so it
    // is 1.
    EXPECT_EQ(DeliverPostedMessages(), 1);
    EXPECT_EQ(other->Count(WM_USER), 1);
}

TEST_F(WinLayer, BroadcastReachesTopLevelWindowsOnly) {
    RecordingWindow top1, top2;
    RecordingWindow child(top1.handle);
    // The window named as sender in wParam is itself top level and gets the broadcast as well.
    SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(top1.handle), 7);
    EXPECT_EQ(top1.Count(WM_DDE_INITIATE), 1);
    EXPECT_EQ(top2.Count(WM_DDE_INITIATE), 1);
    EXPECT_EQ(child.Count(WM_DDE_INITIATE), 0);
    // A posted broadcast follows the same rule as a sent one, once the queue is pumped.
    PostMessage(HWND_BROADCAST, WM_USER, 0, 0);
    PumpWaitingMessages();
    EXPECT_EQ(top2.Count(WM_USER), 1);
    EXPECT_EQ(child.Count(WM_USER), 0);
}

TEST_F(WinLayer, ActivationChangesSendDeactivateThenActivate) {
    RecordingWindow a, b;
    NoteActivation(a.handle);
    // Activating the window that is already active changes nothing, so the count below stays 1.
    NoteActivation(a.handle);
    ASSERT_EQ(a.Count(WM_ACTIVATE), 1);
    EXPECT_EQ(LOWORD(a.received.back().wParam), WA_ACTIVE);
    // Each window's own list can't show which of the two was told first, so both callbacks write
    // into one shared list.
    std::vector<HWND> order;
    a.onMessage = [&](UINT m, WPARAM, LPARAM) {
        if (m == WM_ACTIVATE) order.push_back(a.handle);
    };
    b.onMessage = [&](UINT m, WPARAM, LPARAM) {
        if (m == WM_ACTIVATE) order.push_back(b.handle);
    };
    NoteActivation(b.handle);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], a.handle);
    EXPECT_EQ(LOWORD(a.received.back().wParam), WA_INACTIVE);
    // The deactivated window learns from lParam which window takes over.
    EXPECT_EQ(reinterpret_cast<HWND>(a.received.back().lParam), b.handle);
    EXPECT_EQ(LOWORD(b.received.back().wParam), WA_ACTIVE);
    EXPECT_EQ(GetActiveWindow(), b.handle);
}

TEST_F(WinLayer, MessageBoxDisablesOwnerServesOthersAndReactivatesOwner) {
    RecordingWindow owner, other;
    NoteActivation(owner.handle);
    // Drops the WM_ACTIVATE from the call above, so that the count of 2 below comes from the
    // message box alone.
    owner.received.clear();
    // Both start with values the checks below reject, so a responder that never ran fails the
    // test.
    bool ownerEnabledInside = true;
    int otherSeenInside = -1;
    qvtest::SetModalResponder([&](qvtest::ModalRequest& r) {
        EXPECT_EQ(r.kind, qvtest::ModalKind::MessageBox);
        EXPECT_EQ(r.text, "Gewenste taal niet aanwezig.");
        EXPECT_EQ(r.caption, "Quilvera melding");
        EXPECT_EQ(r.owner, owner.handle);
        ownerEnabledInside = IsWindowEnabled(owner.handle) != FALSE;
        // The post is made while the box counts as open, and the pump stands in for the nested
        // loop: the other window must get its message before the responder returns.
        PostMessage(other.handle, WM_USER + 5, 0, 0);
        PumpWaitingMessages();
        otherSeenInside = other.Count(WM_USER + 5);
        return IDOK;
    });
    EXPECT_EQ(MessageBox(owner.handle, "Gewenste taal niet aanwezig.", "Quilvera melding", MB_OK), IDOK);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_EQ(otherSeenInside, 1);
    EXPECT_TRUE(IsWindowEnabled(owner.handle));
    // Deactivated when the box opened, activated again when it closed.
    ASSERT_EQ(owner.Count(WM_ACTIVATE), 2);
    std::vector<UINT> states;
    for (auto& m : owner.received)
        if (m.msg == WM_ACTIVATE) states.push_back(LOWORD(m.wParam));
    EXPECT_EQ(states, (std::vector<UINT>{WA_INACTIVE, WA_ACTIVE}));
    EXPECT_EQ(GetActiveWindow(), owner.handle);
}

// The answer is fitted to the buttons of the box: IDCANCEL for an MB_OK box comes back as IDOK,
// and IDOK for an MB_YESNO box comes back as IDNO.
TEST_F(WinLayer, MessageBoxResultsByButtons) {
    struct Case {
        UINT type;
        int answer;
        int expected;
    } cases[] = {{MB_OK, IDOK, IDOK},    {MB_OK, IDCANCEL, IDOK}, {MB_YESNO, IDYES, IDYES},
                 {MB_YESNO, IDNO, IDNO}, {MB_YESNO, IDOK, IDNO},  {MB_OKCANCEL, IDCANCEL, IDCANCEL}};
    for (auto c : cases) {
        qvtest::SetModalResponder([&](qvtest::ModalRequest&) { return c.answer; });
        EXPECT_EQ(MessageBox(nullptr, "t", "c", c.type), c.expected) << c.type << " " << c.answer;
    }
}

TEST_F(WinLayer, ResponderMayClearTheRecordAndReplaceItself) {
    int calls = 0;
    // The responder replaces itself while it runs. AskModalResponder calls a copy, so this
    // function object outlives the replacement and its IDYES still counts.
    qvtest::SetModalResponder([&](qvtest::ModalRequest&) {
        ++calls;
        qvtest::ClearRecord();
        qvtest::SetModalResponder([&](qvtest::ModalRequest&) { return IDNO; });
        return IDYES;
    });
    EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_YESNO), IDYES);
    // The first request was recorded before the responder ran, and its ClearRecord removed it.
    EXPECT_TRUE(qvtest::Recorded().modals.empty());
    EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_YESNO), IDNO);
    EXPECT_EQ(calls, 1);
    // Just the second request: recording went on after the clear.
    EXPECT_EQ(qvtest::Recorded().modals.size(), 1u);
}

TEST_F(WinLayer, AShownMessageBoxIsWideEnoughForItsCaption) {
    // A one-word text under a long caption: the caption is not to be cut.
    int width = 0, captionWidth = 0;
    // MessageBox blocks until the box closes, so this work is scheduled beforehand and runs in the
    // nested loop. It finds the box among the top-level widgets, as the call gives out no pointer
    // to it. Without the click the test would wait for ever.
    RunAfterCurrentMessage([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            width = box->width();
            captionWidth = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
            box->buttons().front()->click(); // its one button, OK
        }
    });
    EXPECT_EQ(MessageBox(nullptr, "Ja.", "Quilvera foutmelding bij het openen van het woordenboek", MB_OK),
              IDOK);
    // Still 0 when no visible box was found.
    ASSERT_GT(captionWidth, 0);
    // The box must exceed its caption by 100 pixels: a caption 300 wide needs a box of at least
    // 400.
    EXPECT_GE(width, captionWidth + 100);
}

TEST_F(WinLayer, QuitEndsAShownMessageBox) {
    // A quit posted before the call, and one posted while the box is shown (no responder): the box
    // ends unanswered, the owner is usable again and the quit stays for the application's loop.
    for (bool whileShown : {false, true}) {
        RecordingWindow owner;
        bool shown = false;
        if (whileShown)
            RunAfterCurrentMessage([&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    if (box == nullptr || !box->isVisible()) continue;
                    // The box is the timer's context object, so the click is dropped when the box
                    // is destroyed within the 2000 ms.
                    shown = true;
                    // Were the box left open by the quit, it would be answered Yes after a while.
                    QTimer::singleShot(2000, box, [box] { box->buttons().front()->click(); });
                }
                PostQuitMessage(3);
            });
        else
            PostQuitMessage(3);
        // IDNO tells the quit from the timer's late click, which would give IDYES.
        EXPECT_EQ(MessageBox(owner.handle, "x", "y", MB_YESNO), IDNO) << whileShown;
        EXPECT_EQ(shown, whileShown);
        // The box leaves the quit and its exit code 3 in place for the outer loop.
        EXPECT_TRUE(QuitPosted());
        EXPECT_EQ(QuitExitCode(), 3);
        EXPECT_TRUE(IsWindowEnabled(owner.handle));
        // Without this the second pass would start with a quit pending, and its box would end
        // before it was shown.
        ClearQuit();
    }
}

TEST_F(WinLayer, BeepsCursorsAndHelpAreRecorded) {
    MessageBeep(static_cast<UINT>(-1));
    MessageBeep(0);
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // Handles are made from the id alone, so the previous handle equals a freshly loaded one for
    // IDC_WAIT.
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(previous, LoadCursor(nullptr, IDC_WAIT));
    EXPECT_EQ(LoadCursor(nullptr, 4711), nullptr);
    // The result is left unchecked: the request is recorded before the file is looked for.
    WinHelp(nullptr, "QUILVERA.HLP", HELP_INDEX, 0);
    auto& r = qvtest::Recorded();
    EXPECT_EQ(r.beeps, (std::vector<UINT>{0xFFFFFFFFu, 0u}));
    EXPECT_EQ(r.cursors, (std::vector<int>{IDC_WAIT, IDC_ARROW}));
    ASSERT_EQ(r.help.size(), 1u);
    EXPECT_EQ(r.help[0].file, "QUILVERA.HLP");
    EXPECT_EQ(r.help[0].command, HELP_INDEX);
}

TEST_F(WinLayer, NothingIsRecordedUntilATestStartsTheRecord) {
    // As in the program, which never starts it: beeps, cursors and help requests leave no trace.
    qvtest::StopRecording();
    for (int i = 0; i < 3; ++i) {
        MessageBeep(0);
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        WinHelp(nullptr, "QUILVERA.HLP", HELP_INDEX, 0);
    }
    // Takes the hourglass off again, since the override cursor belongs to the whole application.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_TRUE(qvtest::Recorded().beeps.empty());
    EXPECT_TRUE(qvtest::Recorded().cursors.empty());
    EXPECT_TRUE(qvtest::Recorded().help.empty());
    qvtest::ClearRecord();
    MessageBeep(0);
    EXPECT_EQ(qvtest::Recorded().beeps, std::vector<UINT>{0u});
}

TEST_F(WinLayer, HelpForAFileThatIsNotThereIsRefused) {
    const std::string dir = ::testing::TempDir() + "qv-help/";
    // A file left by an earlier run would make the first request succeed.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Nothing is handed to a viewer while a responder is set.
    qvtest::SetModalResponder([](qvtest::ModalRequest&) { return IDOK; });
    EXPECT_FALSE(WinHelp(nullptr, (dir + "QUILVERA.HLP").c_str(), HELP_INDEX, 0));
    // The temporary stream is closed at the end of this statement, so the file exists for the next
    // call. On a file system that tells case apart, the upper-case request then succeeds through
    // the lower-case retry.
    std::ofstream(dir + "quilvera.hlp") << "help";
    EXPECT_TRUE(WinHelp(nullptr, (dir + "QUILVERA.HLP").c_str(), HELP_INDEX, 0));
    EXPECT_TRUE(WinHelp(nullptr, (dir + "quilvera.hlp").c_str(), HELP_INDEX, 0));
    // HELP_QUIT is accepted before any file is looked for.
    EXPECT_TRUE(WinHelp(nullptr, (dir + "QUILVERA.HLP").c_str(), HELP_QUIT, 0));
    std::filesystem::remove_all(dir);
}

TEST_F(WinLayer, TickCountAndDesktop) {
    DWORD t0 = GetTickCount();
    DWORD t1 = GetTickCount();
    // Unsigned subtraction, so the check holds even if the count wraps between the two calls.
    EXPECT_LE(t1 - t0, 1000u);
    DWORD fake = 0xFFFFFF00u;
    // Adds 200 (0xC8) before it returns: 0xFFFFFF00 becomes 0xFFFFFFC8, and the next step,
    // 0x100000090, keeps its low 32 bits, 0x90.
    qvtest::SetTickSource([&] { return fake += 200; });
    EXPECT_EQ(GetTickCount(), 0xFFFFFFC8u);
    EXPECT_EQ(GetTickCount(), 0x00000090u); // wraps
    // The source refers to the local variable fake and TearDown leaves it set, so it has to go
    // before the test ends.
    qvtest::SetTickSource({});

    RECT r;
    ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &r));
    EXPECT_GT(r.right, 0);
    EXPECT_GT(r.bottom, 0);
    qvtest::SetDesktopSize(640, 480);
    GetWindowRect(GetDesktopWindow(), &r);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    // Back to the real screen's size, which TearDown does not restore.
    qvtest::SetDesktopSize(0, 0);
    EXPECT_FALSE(GetWindowRect(HandleFromValue(0x7FFD), &r));
}

TEST_F(WinLayer, ClipboardHoldsAnsiText) {
    EmptyClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardText(), "");
    // One byte of each kind: 0xEB has the same number in Unicode, while 0x80 is the euro sign,
    // U+20AC, and goes through the code page table.
    SetClipboardText("Kopi\xEBren \x80");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(2));
    EXPECT_EQ(GetClipboardText(), "Kopi\xEBren \x80");
    // 0x81 is undefined in code page 1252 and becomes the control character U+0081.
    EXPECT_EQ(qvplatform::AnsiToQString("\x80\x81\xE9"), QString::fromUtf8("\u20AC\u0081\u00E9"));
    // U+4E2D has no place in the code page and becomes '?'. U+0153 is entry 28 of the table, so it
    // becomes 0x80 + 28 = 0x9C.
    EXPECT_EQ(qvplatform::QStringToAnsi(QString::fromUtf8("\u4E2D\u0153")), "?\x9C");
}

} // namespace

namespace {

// The shown message box (no responder): a nested loop until its button is pressed.
TEST_F(WinLayer, ShownMessageBoxRunsUntilItsButtonIsPressed) {
    RecordingWindow owner;
    bool ownerEnabledInside = true;
    bool found = false;
    RunAfterCurrentMessage([&] {
        // Read inside the nested loop, while the box is open. The check after the call shows that
        // the owner is enabled again.
        ownerEnabledInside = IsWindowEnabled(owner.handle) != FALSE;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            EXPECT_EQ(box->text(),
                      QString::fromUtf8("U heeft nog een opzoek-dialoog open. Selecteer priv\u00e9"));
            // Chosen by its label rather than its position, which checks the Dutch text as well.
            // The '&' marks the shortcut key and is part of text().
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String("&Nee")) { // the buttons of a Dutch system
                    found = true;
                    b->click();
                }
        }
    });
    EXPECT_EQ(MessageBox(owner.handle, "U heeft nog een opzoek-dialoog open. Selecteer priv\xE9",
                         "Quilvera melding", MB_YESNO),
              IDNO);
    EXPECT_TRUE(found);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner.handle));
}

// The texts of Qt's own dialogs (the file dialogs) are Dutch where the system has Qt's Dutch translation.
TEST_F(WinLayer, QtsOwnDialogTextsAreDutch) {
    // Creating the application also loads Qt's Dutch texts, so this must come before the lookups.
    qvplatform::EnsureQtApplication();
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_nl.qm");
    // EnsureQtApplication goes without the translation when the file is absent, so the test is
    // skipped rather than failed.
    if (!QFile::exists(file)) GTEST_SKIP() << "Qt's Dutch translation is not installed";
    // Both the context and the source text have to match Qt's own for a translation to be found.
    // Otherwise translate returns the English text.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Zoeken in:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuleren"));
}

// A text with what looks like markup (a path the user typed) is shown as it stands.
TEST_F(WinLayer, ShownMessageBoxShowsItsTextAsItStands) {
    const char* text = "/home/<b>x</b>";
    // Starting at -1 and 0, the comparisons below fail when no box or label was found.
    int shownWidth = -1, textWidth = 0;
    RunAfterCurrentMessage([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            // The name Qt gives the text label inside a QMessageBox.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shownWidth = label->sizeHint().width();
                textWidth = label->fontMetrics().horizontalAdvance(QString::fromLatin1(text));
            }
            box->buttons().front()->click();
        }
    });
    EXPECT_EQ(MessageBox(nullptr, text, "Map bestaat niet", MB_OK), IDOK);
    // Read as markup, the text would shrink to /home/x, narrower than the literal text with its
    // tags.
    EXPECT_GE(shownWidth, textWidth);
    EXPECT_GT(textWidth, 0);
}

} // namespace
