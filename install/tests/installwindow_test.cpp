// The installer's windows: the frame, the client's children and their layout, the start-up values,
// the keyboard, the message window, and a picture of the main window.
#include "install/logowindow.h"
#include "install/messagewindow.h"
#include "install/tests/installer_fixture.h"
#include "platform/owl/gadgets.h"

#include <gtest/gtest.h>

using namespace installer;

namespace {

// A child's rectangle in the client's coordinates.
TRect InClient(TWindow& child, TWindow& client) {
    // Both positions are taken in screen coordinates and subtracted: a child at screen x 250 in a
    // client area that begins at x 50 comes out at 200.
    TRect r = child.GetWindowRect();
    TPoint origin = client.ClientToScreen(TPoint(0, 0));
    return r.OffsetBy(-origin.x, -origin.y);
}

TEST_F(InstallerTest, MainWindowAtStart) {
    // The directory has to be longer than the 27 characters the source field accepts, and it is
    // set before Start so that the windows come up with it.
    std::string longSource = (dist / "a-distribution-directory-longer-than-the-field").string() + "/";
    std::memcpy(SourceDir, longSource.c_str(), longSource.size() + 1);
    Start();

    EXPECT_STREQ(frame->GetCaption(), "Quilvera installatie");
    EXPECT_EQ(frame->Attr.X, 40);
    EXPECT_EQ(frame->Attr.Y, 60);
    EXPECT_EQ(frame->Attr.W, 560);
    EXPECT_EQ(frame->Attr.H, 360);
    // Comparing the masked style with 0 demands that each of the four bits is off; the other style
    // bits are not looked at.
    EXPECT_EQ(frame->Attr.Style & (WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_TRUE(frame->IsKBHandlerOn());

    // The source field shows the whole directory, though its own limit is 27 characters for typing.
    char buf[kDirTextSize];
    EXPECT_EQ(layout->GetSourceText(buf), static_cast<int>(longSource.size()));
    EXPECT_EQ(std::string(buf), longSource);
    EXPECT_EQ(layout->SourceEdit->GetLimit(), 27u);
    layout->GetTargetText(buf);
    EXPECT_EQ(std::string(buf), DefaultTargetDir());
    EXPECT_EQ(qvtest::FocusWindow(), layout->StartButton);
    EXPECT_TRUE(layout->StartButton->IsDefault());
    EXPECT_FALSE(layout->FinishButton->IsDefault());
    // \xEB is an e with diaeresis in the Windows Latin code page. A hex escape takes in all hex
    // digits that follow, so it ends here only because r is not one; before a letter a to f the
    // literal would have to be split.
    EXPECT_STREQ(layout->StartButton->GetCaption(), "Start kopi\xEBren");
    EXPECT_STREQ(layout->FinishButton->GetCaption(), "Installatie be\xEBindigen");
    EXPECT_EQ(layout->Partner, 0);
    EXPECT_STREQ(InstallMessage, kWelcomeText);

    // The children in creation order, each a child that clips its siblings and children.
    const std::vector<TWindow*>& c = layout->GetChildren();
    // An ASSERT, because the lines below index up to c[7] and a shorter list would be read past
    // its end.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0], layout->Logo);
    // The cast to a reference throws std::bad_cast when the child is of another type, so a changed
    // creation order fails here too.
    EXPECT_STREQ(dynamic_cast<StaticWindow&>(*c[1]).text, "Bron:");
    EXPECT_EQ(c[2], layout->SourceEdit);
    EXPECT_STREQ(dynamic_cast<StaticWindow&>(*c[3]).text, "Doel:");
    EXPECT_EQ(c[4], layout->TargetEdit);
    EXPECT_EQ(c[5], layout->Message);
    EXPECT_EQ(c[6], layout->StartButton);
    EXPECT_EQ(c[7], layout->FinishButton);
    EXPECT_EQ(layout->SourceEdit->Attr.Id, 400);
    EXPECT_EQ(layout->TargetEdit->Attr.Id, 401);
    EXPECT_EQ(layout->StartButton->Attr.Id, 402);
    EXPECT_EQ(layout->FinishButton->Attr.Id, 403);
    for (TWindow* w : c)
        EXPECT_EQ(w->Attr.Style & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
                  WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);

    // The status bar: the mode indicators.
    TStatusBar* status = nullptr;
    for (TWindow* w : frame->GetChildren())
        if (auto* s = dynamic_cast<TStatusBar*>(w)) status = s;
    ASSERT_NE(status, nullptr);
    EXPECT_GE(status->GetGadgets().size(), 5u); // the message area and four indicators
}

TEST_F(InstallerTest, LayoutFollowsTheTable) {
    Start();
    InstallLayout& l = *layout;
    // Expected distances go through the window's own conversion, so the test holds whatever number
    // of pixels a unit has. The logo alone is checked against plain pixel numbers.
    auto u = [&](int units) { return l.LayoutUnitsToPixels(units); };
    const std::vector<TWindow*>& c = l.GetChildren();
    TRect client = l.GetClientRect();
    TRect logo = InClient(*l.Logo, l);
    EXPECT_EQ(logo, TRect(0, 0, 200, 211));
    EXPECT_EQ(l.Logo->Height, 211);

    TRect bron = InClient(*c[1], l), source = InClient(*l.SourceEdit, l), doel = InClient(*c[3], l),
          target = InClient(*l.TargetEdit, l), message = InClient(*l.Message, l);
    for (const TRect& r : {bron, source, doel, target, message}) {
        EXPECT_EQ(r.left, logo.right + u(10));
        EXPECT_EQ(r.right, client.right - u(10));
    }
    // From here each top is checked against the bottom of the child above it, so one wrong height
    // shows up once and does not shift the later expectations.
    EXPECT_EQ(bron.top, u(4));
    EXPECT_EQ(bron.Height(), u(8));
    EXPECT_EQ(source.top, bron.bottom);
    EXPECT_EQ(source.Height(), u(13));
    EXPECT_EQ(doel.top, source.bottom + u(4));
    EXPECT_EQ(target.top, doel.bottom);
    EXPECT_EQ(target.Height(), u(13));
    EXPECT_EQ(message.top, target.bottom + u(6));
    // The message window takes the height that is left: its top hangs on the target field, its
    // bottom on the client's lower edge.
    EXPECT_EQ(message.bottom, client.bottom - u(10));

    TRect start = InClient(*l.StartButton, l), finish = InClient(*l.FinishButton, l);
    for (const TRect& r : {start, finish}) {
        // Two percent of the width in whole pixels, rounded down: a client 550 wide gives 1100 /
        // 100 = 11.
        EXPECT_EQ(r.left, client.Width() * 2 / 100);
        EXPECT_EQ(r.right, logo.right - u(2));
        EXPECT_EQ(r.Height(), u(15));
    }
    EXPECT_EQ(start.top, logo.bottom + u(6));
    EXPECT_EQ(finish.top, start.bottom + u(6));
}

TEST_F(InstallerTest, EnterPressesStartAndRepaintsBringTheFocusBack) {
    Start();
    layout->TargetEdit->SetFocus();
    layout->Message->Invalidate();
    layout->Message->UpdateWindow();
    EXPECT_EQ(qvtest::FocusWindow(), layout->StartButton);

    // Enter in a field: the default button, which copies and registers.
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    FakeProgman progman;
    SetTarget(target.string());
    layout->TargetEdit->SetFocus();
    qvtest::PressKey(VK_RETURN);
    qvtest::PumpMessages();
    EXPECT_EQ(ReadBytes(target / "quilvera"), ProgramBytes());
    EXPECT_EQ(progman.executed.size(), 1u);
    EXPECT_TRUE(Ended());
}

// Enter on the focused "Installatie beeindigen" presses that button, as on the platform the installer
// was made for: the finishing step alone, which without a program in the target ends the installer
// and copies nothing (it ran a whole installation).
TEST_F(InstallerTest, EnterOnTheFocusedFinishButtonEndsWithoutCopying) {
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    Start();
    SetTarget(target.string());
    layout->FinishButton->SetFocus();
    ASSERT_EQ(qvtest::FocusWindow(), layout->FinishButton);
    qvtest::PressKey(VK_RETURN);
    qvtest::PumpMessages();
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(Ended());
}

TEST_F(InstallerTest, TargetTextBeyond119CharactersIsRefused) {
    Start();
    std::string longTarget = (root / std::string(140, 'd')).string();
    layout->TargetEdit->Clear();
    layout->TargetEdit->SetFocus();
    qvtest::TypeText(*layout->TargetEdit, longTarget.c_str());
    char buf[kDirTextSize];
    EXPECT_EQ(layout->GetTargetText(buf), 127); // typing stops at the field's limit
    EXPECT_EQ(std::strlen(buf), 119u);

    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    EXPECT_EQ(layout->CopyFiles(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].caption, "Quilvera foutmelding");
    EXPECT_EQ(Messages()[0].text,
              "De naam van de doelmap is te lang (meer dan 119 bytes):\n" + longTarget.substr(0, 127));
    // The directory that the first 119 characters name was not made.
    EXPECT_FALSE(fs::exists(longTarget.substr(0, 119)));
}

TEST_F(InstallerTest, MessageWindowIsGreyAndShowsTheCopyingTextCentred) {
    Start();
    TRect r = layout->Message->GetClientRect();
    EXPECT_EQ(qvtest::PixelAt(*layout->Message, TPoint(r.right - 3, r.bottom - 3)), TColor(192, 192, 192));
    // The welcome text starts at the top left; the copying text stands in the middle.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        // Looks for one dark pixel in a half-open rectangle. All three components must be below
        // 100, so the grey background of 192 does not count as ink.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                TColor p = qvtest::PixelAt(*layout->Message, TPoint(x, y));
                if (p.Red() < 100 && p.Green() < 100 && p.Blue() < 100) return true;
            }
        return false;
    };
    int h = r.Height();
    EXPECT_TRUE(inked(0, 0, 40, h / 4));
    // Changing the pointer repaints nothing by itself; the window has to be invalidated and
    // updated before its pixels are read again.
    InstallMessage = kCopyingText;
    layout->Message->Invalidate();
    layout->Message->UpdateWindow();
    EXPECT_FALSE(inked(0, 0, 40, h / 4));
    EXPECT_TRUE(inked(r.Width() / 4, h / 3, 3 * r.Width() / 4, 2 * h / 3));
}

TEST_F(InstallerTest, PictureOfTheMainWindow) {
    Start();
    qvtest::PumpMessages();
    fs::path png = fs::current_path() / "installer_main.png";
    // A picture left by an earlier run would satisfy the size check below, so it is removed first;
    // remove accepts a missing file.
    fs::remove(png);
    ASSERT_TRUE(qvtest::WriteWindowPng(*frame, png.string().c_str()));
    EXPECT_GT(fs::file_size(png), 2000u);
    // The logo shows its picture, not an empty bitmap: the title's blue field at the top left.
    TColor corner = qvtest::PixelAt(*layout->Logo, TPoint(5, 5));
    EXPECT_GT(corner.Blue(), corner.Red());
}

TEST(InstallerPaths, SourceDirFromTheProgramsPath) {
    std::string cwd = fs::current_path().string();
    struct Case {
        const char* argv0;
        std::string expected;
    } cases[] = {
        {"/media/cdrom/install", "/media/cdrom/"},
        {"/install", "/"},
        {"install", cwd + "/"},
        {"./install", cwd + "/"},
        {"dist/./setup", cwd + "/dist/"},
        {"/a/b/../c/install", "/a/c/"},
    };
    for (const Case& c : cases) {
        SetSourceDir(c.argv0);
        EXPECT_EQ(std::string(SourceDir), c.expected) << c.argv0;
    }
    // The directory part is 302 characters long, a slash, 300 letters and a slash, and must be cut
    // to 255.
    std::string deep = "/" + std::string(300, 'x') + "/install";
    SetSourceDir(deep.c_str());
    EXPECT_EQ(std::strlen(SourceDir), 255u);
}

// The distribution is where the installer's own file is, also when it was started through PATH (its
// argv[0] then has no directory, which named the current directory) or through a link.
TEST(InstallerPaths, SourceDirIsTheRunningProgramsDirectory) {
    std::string self = dos::executable_path();
    ASSERT_FALSE(self.empty());
    std::string expected = self.substr(0, self.rfind('/') + 1);
    std::string cwd = fs::current_path().string();
    fs::path elsewhere = fs::temp_directory_path() / "qv-install-elsewhere";
    fs::create_directories(elsewhere);
    fs::current_path(elsewhere);
    for (const char* argv0 : {"install", "./install", "/usr/bin/install"}) {
        SetSourceDirFromProgram(argv0);
        EXPECT_EQ(std::string(SourceDir), expected) << argv0;
    }
    fs::current_path(cwd);
    fs::remove_all(elsewhere);
}

TEST(InstallerPaths, DefaultTargetInTheHomeDirectory) {
    const char* home = dos::get_env("HOME");
    // The value is copied because the pointer may no longer be valid once the variable is changed.
    std::string saved = home != nullptr ? home : "";
    dos::set_env("HOME", "/home/anna");
    EXPECT_EQ(DefaultTargetDir(), "/home/anna/qvdemo");
    dos::set_env("HOME", nullptr);
    EXPECT_EQ(DefaultTargetDir(), dos::current_directory() + "/qvdemo");
    // Null unsets the variable again if it was unset before. The checks above are EXPECTs, so this
    // line is reached even after a mismatch.
    dos::set_env("HOME", home != nullptr ? saved.c_str() : nullptr);
}

} // namespace
