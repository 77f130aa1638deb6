// The program's windows on a real X server, for what the offscreen platform cannot show: the splash
// window's picture on the screen during its wait, a dialog that stays above its owner when the owner is
// clicked, Enter on a focused push button, and the size hints of a frame that cannot be resized; and
// screenshots of the main window after a look-up, of the morphology window of a German noun and of the
// About dialog, written to the build tree (QV_SHOT_DIR).
//
// The suite starts an X server of its own (Xvfb on a free display, 1024 x 768) before its first test and
// ends it after its last, so it needs no display and no window manager: without one nothing raises a
// window that is clicked, so the tests raise the owner themselves where a window manager would. The
// keyboard and the mouse are the server's, driven by xdotool; window properties are read with xprop.
#include "app/about.h"
#include "app/logopicture.h"
#include "app/morphwin.h"
#include "app/resources.h"
#include "app/tests/support/fixture.h"
#include "app/userbuttons.h"
#include "app/userlkup.h"
#include "app/userwin.h"
#include "platform/owl/framewin.h"
#include "platform/owl/testing.h"
#include "platform/win/loop.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace quilvera;

namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

std::string FileText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shell command's standard output.
std::string Output(const std::string& command, const fs::path& scratch) {
    const fs::path out = scratch / "command.out";
    std::system((command + " > '" + out.string() + "' 2>&1").c_str());
    return FileText(out);
}

// The X server of the suite: Xvfb on the first free display number, which it reports itself.
class DisplayServer : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/qv-display-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const std::string start =
            "Xvfb -displayfd 3 -nolisten tcp -screen 0 " + std::to_string(kScreenWidth) + "x" +
            std::to_string(kScreenHeight) + "x24 3>'" + (dir_ / "display").string() + "' >'" +
            (dir_ / "xvfb.log").string() + "' 2>&1 & echo $! > '" + (dir_ / "pid").string() + "'";
        ASSERT_EQ(std::system(start.c_str()), 0);
        pid_ = std::atoi(FileText(dir_ / "pid").c_str());
        ASSERT_GT(pid_, 0);
        std::string number;
        for (int i = 0; i < 500 && number.find('\n') == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            number = FileText(dir_ / "display");
        }
        ASSERT_NE(number.find('\n'), std::string::npos)
            << "Xvfb did not start: " << FileText(dir_ / "xvfb.log");
        number.pop_back();
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    void TearDown() override {
        if (pid_ > 0) std::system(("kill " + std::to_string(pid_)).c_str());
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
    int pid_ = 0;
};

const auto* const kServer = ::testing::AddGlobalTestEnvironment(new DisplayServer);

// Serves the windows for the given time.
void PumpFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        qvtest::PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Serves the windows until done() is true, at most timeout milliseconds; whether it became true.
bool PumpUntil(const std::function<bool()>& done, int timeout = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        qvtest::PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string Hex(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

// Whether the screen shows the window's own drawing at a point of its client area (so that no other
// window lies over it there).
bool ScreenShows(TWindow& window, const TPoint& client) {
    const TPoint screen = window.ClientToScreen(client);
    const std::vector<uint32_t> pixel =
        qvtest::ScreenPixels(TRect(screen.x, screen.y, screen.x + 1, screen.y + 1));
    const TColor own = qvtest::PixelAt(window, client);
    return pixel.size() == 1 && pixel[0] == ((static_cast<uint32_t>(own.Red()) << 16) |
                                             (static_cast<uint32_t>(own.Green()) << 8) | own.Blue());
}

// Runs work inside the next modal loop, once the top-level window that find gives is on the screen.
void WhenShown(const std::function<TWindow*()>& find, const std::function<void(TWindow&)>& work) {
    RunAfterCurrentMessage([find, work] {
        TWindow* w = find();
        if (w == nullptr || !w->IsWindowVisible()) {
            WhenShown(find, work);
            return;
        }
        PumpFor(300); // mapped, exposed and painted
        work(*w);
    });
}

class DisplayTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        qvtest::SetModalResponder({}); // the windows are shown, on the server
        shots_ = QV_SHOT_DIR;
        fs::create_directories(shots_);
    }
    // The program's main window on the demo data, on the screen.
    void StartOnDemoData(const std::string& settings = "") {
        ASSERT_TRUE(HaveDemoData());
        if (!settings.empty()) WriteSettings(settings);
        UseDemoData();
        Start();
        ASSERT_TRUE(PumpUntil([this] { return Frame()->IsWindowVisible(); }));
        PumpFor(300);
    }
    // Writes what the screen shows of the window's top-level window to shots/name.
    void Shot(TWindow& window, const char* name) {
        const std::string path = (shots_ / name).string();
        ASSERT_TRUE(qvtest::WriteScreenPng(window.GetTopLevelWindow()->GetWindowRect(), path.c_str()));
        EXPECT_GT(fs::file_size(path), 2000u);
    }

    fs::path shots_;
};

// The splash window --------------------------------------------------------------------------------------

TEST_F(DisplayTest, TheSplashShowsTheLogoDuringItsWait) {
    // The program itself, started as a user starts it; this test only looks at the screen. The splash
    // lies in the middle of the screen with a border of one pixel around the picture's left 200 columns.
    const fs::path work = Dir();
    const std::string start = "cd '" + work.string() + "' && QVDIR='" + work.string() + "' '" +
                              QV_PROGRAM_FILE + "' > program.log 2>&1 & echo $! > program.pid";
    ASSERT_EQ(std::system(start.c_str()), 0);
    const int pid = std::atoi(FileText(work / "program.pid").c_str());
    ASSERT_GT(pid, 0);

    const TBitmapData logo = LogoPicture();
    std::vector<uint32_t> expected;
    for (int y = 0; y < logo.Height; ++y)
        for (int x = 0; x < 200; ++x)
            expected.push_back(logo.Pixels[static_cast<size_t>(y * logo.Width + x)] & 0xFFFFFFu);
    const int left = (kScreenWidth - 200) / 2 + 1, top = (kScreenHeight - logo.Height) / 2 + 1;
    const TRect picture(left, top, left + 200, top + logo.Height);
    bool seen = false;
    for (int i = 0; i < 400 && !seen; ++i) { // until the main window has long been there
        seen = qvtest::ScreenPixels(picture) == expected;
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::system(("kill " + std::to_string(pid)).c_str());
    EXPECT_TRUE(seen) << "the screen never showed the logo where the splash window lies";
}

// Dialogs and their owners -------------------------------------------------------------------------------

TEST_F(DisplayTest, ADialogStaysAboveItsOwnerWhenTheOwnerIsClicked) {
    StartOnDemoData();
    const std::string owner = Hex(qvtest::NativeWindowId(*Frame()));
    bool aboveBefore = false, aboveAfter = false;
    std::string transientFor;
    auto about = [this]() -> TWindow* {
        for (TWindow* c : Frame()->GetChildren())
            if (auto* d = dynamic_cast<AboutDlg*>(c); d != nullptr && d->HWindow != nullptr) return d;
        return nullptr;
    };
    WhenShown(about, [&](TWindow& dialog) {
        // The logo picture's blue, over the main window's grey and white.
        TWindow& picture = *static_cast<AboutDlg&>(dialog).GetPicture();
        const TPoint inside(20, 20);
        aboveBefore = ScreenShows(picture, inside);
        transientFor =
            Output("xprop -id " + Hex(qvtest::NativeWindowId(dialog)) + " WM_TRANSIENT_FOR", Dir());
        // A click on the main window, right of the dialog; a window manager would raise it first.
        const TRect d = dialog.GetWindowRect();
        std::system(("xdotool windowraise " + owner).c_str());
        PumpFor(200);
        std::system(("xdotool mousemove " + std::to_string(d.right + 150) + " " +
                     std::to_string(d.top + 200) + " click 1")
                        .c_str());
        PumpFor(100);
        aboveAfter = PumpUntil([&] { return ScreenShows(picture, inside); }, 3000);
        Shot(dialog, "about_dialog.png");
        dialog.CloseWindow(IDOK);
    });
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_ABOUT));
    qvtest::PumpMessages();
    EXPECT_TRUE(aboveBefore);
    EXPECT_NE(transientFor.find("window id # " + owner), std::string::npos) << transientFor;
    EXPECT_TRUE(aboveAfter) << "the dialog stayed behind its owner";
}

TEST_F(DisplayTest, EnterOnAFocusedPushButtonPressesThatButton) {
    // The private dictionary's look-up dialog: OK is its default button. The user types "app" (the list
    // selects appel), moves to Cancel and presses Enter: the dialog is cancelled and "boom" stays.
    StartOnDemoData();
    std::strcpy(Frame()->GetFileName(), (Dir() + "mijn.st").c_str());
    Frame()->OpenUserDict();
    ASSERT_NE(OpenUserFrame, nullptr);
    for (const char* key : {"appel", "boom"}) {
        UserCard card;
        card.Parse(key);
        ASSERT_EQ(CurrentUserDict->Insert(card), 0);
    }
    QvGlobals.CardButtons->UpdateButtons();
    qvtest::ClickControl(*QvGlobals.CardButtons->GetButton(IDC_CARDLAST));
    qvtest::PumpMessages();
    ASSERT_EQ(std::string(CurrentCard->Field(0)), "boom");
    bool stayedOpen = false;
    WhenShown([] { return OpenUserFrame->GetLookUpDialog(); },
              [&](TWindow& window) {
                  auto& dialog = static_cast<UsrLkupDlg&>(window);
                  qvtest::TypeText(*dialog.GetEdit(), "app");
                  dialog.ChildWithId(IDCANCEL)->SetFocus();
                  PumpFor(100);
                  std::system("xdotool key Return");
                  PumpFor(300);
                  // Once the key has ended the dialog its loop ends with this; if it has not, the dialog
                  // is still there at the loop's next pass, and is ended with OK.
                  RunAfterCurrentMessage([&stayedOpen] {
                      if (OpenUserFrame == nullptr || OpenUserFrame->GetLookUpDialog() == nullptr) return;
                      stayedOpen = true;
                      OpenUserFrame->GetLookUpDialog()->CloseWindow(IDOK);
                  });
              });
    qvtest::ClickControl(*QvGlobals.CardButtons->GetButton(IDC_CARDLOOKUP));
    PumpFor(100);
    EXPECT_FALSE(stayedOpen) << "Enter did not end the dialog";
    EXPECT_EQ(std::string(CurrentCard->Field(0)), "boom") << "Enter pressed OK, not the focused Cancel";
}

// Frames that cannot be resized ---------------------------------------------------------------------------

TEST_F(DisplayTest, AFrameWithoutASizingBorderTellsTheServerItsOnlySize) {
    // As the installer's frame: caption, no sizing border, no maximise box. Without a window manager the
    // hints are read from the window itself.
    TFrameWindow fixed(nullptr, "vast");
    fixed.Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    fixed.Attr.X = 40;
    fixed.Attr.Y = 60;
    fixed.Attr.W = 560;
    fixed.Attr.H = 360;
    ASSERT_TRUE(fixed.Create());
    ASSERT_TRUE(PumpUntil([&] { return fixed.IsWindowVisible(); }));
    PumpFor(200);
    const std::string hints =
        Output("xprop -id " + Hex(qvtest::NativeWindowId(fixed)) + " WM_NORMAL_HINTS", Dir());
    EXPECT_NE(hints.find("program specified minimum size: 560 by 360"), std::string::npos) << hints;
    EXPECT_NE(hints.find("program specified maximum size: 560 by 360"), std::string::npos) << hints;

    // The main window has a sizing border: no greatest size.
    StartOnDemoData();
    const std::string main =
        Output("xprop -id " + Hex(qvtest::NativeWindowId(*Frame())) + " WM_NORMAL_HINTS", Dir());
    EXPECT_EQ(main.find("maximum size"), std::string::npos) << main;
}

// Screenshots ---------------------------------------------------------------------------------------------

TEST_F(DisplayTest, ScreenshotOfTheMainWindowAfterALookUp) {
    StartOnDemoData();
    LookUp("huis");
    ASSERT_GE(QvGlobals.HitCount, 1);
    qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
    PumpFor(300);
    // The selected word, in the highlight colour, is on the screen as the list draws it.
    EXPECT_TRUE(ScreenShows(*Left(), CellCentre(*Left(), 0, 0)));
    EXPECT_TRUE(ScreenShows(*Right(), CellCentre(*Right(), 0, 0)));
    Shot(*Frame(), "main_window_huis.png");
}

TEST_F(DisplayTest, ScreenshotOfTheMorphologyWindowOfAGermanNoun) {
    StartOnDemoData("Source = 3\r\nTarget = 0\r\n");
    ASSERT_EQ(Lans()->GetSourceLanguage(), 3);
    LookUp("Haus");
    ASSERT_GE(QvGlobals.HitCount, 1);
    Left()->ActivateCurrentCell();
    Frame()->OpenMorphologyWindow();
    ASSERT_NE(OpenMorphFrame, nullptr);
    ASSERT_TRUE(PumpUntil([] { return OpenMorphFrame->IsWindowVisible(); }));
    PumpFor(300);
    TQvListBox* forms = OpenMorphFrame->GetLayout()->GetFormPane();
    // The first case form of the singular, its label whole: right of the pane's margin, on the screen.
    ASSERT_NE(forms->GetRow(0), nullptr);
    ASSERT_GE(forms->GetRow(0)->GetCount(), 2);
    EXPECT_EQ(std::string(forms->GetRow(0)->GetText(1)).rfind("[nom.] ", 0), 0u);
    EXPECT_GE(forms->GetLabelColumn(), TQvListBox::kMargin);
    EXPECT_TRUE(ScreenShows(*forms, CellCentre(*forms, 0, 1)));
    Shot(*OpenMorphFrame, "morphology_window_Haus.png");
}

} // namespace
