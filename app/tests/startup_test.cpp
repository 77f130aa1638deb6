// Start-up and shutdown of the dictionary program: where the settings live, the program directory, the
// placement and language keys read at start-up and written at the end, the order in which the windows
// close, and the program-wide texts.
#include "app/tests/support/fixture.h"

#include "app/celllabel.h"
#include "app/logo.h"
#include "app/messages.h"
#include "app/settings.h"
#include "platform/dos/dos.h"
#include "platform/win/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>

using namespace quilvera;

namespace {

// Where the settings live -----------------------------------------------------------------------------

TEST(SettingsPath, FollowsQvdirOrTheCurrentDirectory) {
    struct Case {
        const char* qvdir; // null: unset
        const char* expected;
    } cases[] = {
        {"/data", "/data/quilvera.ini"},
        {"/data/", "/data//quilvera.ini"}, // the value is used unchanged
        {nullptr, "quilvera.ini"},
    };
    for (const Case& c : cases) {
        if (c.qvdir != nullptr)
            setenv("QVDIR", c.qvdir, 1);
        else
            unsetenv("QVDIR");
        char path[kIniPathSize];
        EXPECT_TRUE(GetIniPath(path, sizeof path));
        EXPECT_STREQ(path, c.expected) << (c.qvdir ? c.qvdir : "(unset)");
    }
    unsetenv("QVDIR");
}

TEST(SettingsPath, RefusesAQvdirThatDoesNotFit) {
    std::string longDir = "/" + std::string(kIniPathSize, 'd');
    setenv("QVDIR", longDir.c_str(), 1);
    char path[kIniPathSize];
    std::memset(path, 'x', sizeof path);
    EXPECT_FALSE(GetIniPath(path, sizeof path));
    EXPECT_STREQ(path, "");
    // A small buffer is never overrun either.
    setenv("QVDIR", "/data", 1);
    char small[8];
    EXPECT_FALSE(GetIniPath(small, sizeof small));
    EXPECT_STREQ(small, "");
    unsetenv("QVDIR");
}

TEST(ProgramDirectory, IsArgv0UpToItsLastSlash) {
    struct Case {
        const char* argv0;
        const char* expected;
    } cases[] = {
        {"/opt/qvdemo/quilvera", "/opt/qvdemo/"},
        {"./quilvera", "./"},
        {"quilvera", ""}, // found on the PATH: the current directory
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SetProgramDirFromArgv0(c.argv0));
        EXPECT_STREQ(ProgramDir, c.expected);
    }
    std::string tooLong = "/" + std::string(kProgramDirSize, 'p') + "/quilvera";
    EXPECT_FALSE(SetProgramDirFromArgv0(tooLong.c_str()));
    EXPECT_STREQ(ProgramDir, "");
}

// The program started as a user starts it, from a directory that holds none of its data: by its path,
// through a symbolic link to it, and by its name on the PATH. Each time it finds the word databases
// beside its executable.
using StartedProgramTest = QuilveraTest;

TEST_F(StartedProgramTest, FindsItsDataBesideItsExecutableWhenStartedThroughALinkOrThePath) {
    const std::string program = Dir() + "prog/", links = Dir() + "links/", work = Dir() + "work/";
    for (const std::string& d : {program, links, work}) std::filesystem::create_directories(d);
    std::strcpy(ProgramDir, program.c_str());
    WriteTestDatabases();
    std::filesystem::copy_file(QV_START_PROBE, program + "quilvera");
    std::filesystem::create_symlink(program + "quilvera", links + "quilvera");
    struct Case {
        const char* how;
        std::string path; // the PATH it is started with ("" keeps the test's)
        std::string name; // what it is started as, in the work directory
    } cases[] = {
        {"by its path", "", program + "quilvera"},
        {"through a symbolic link", "", links + "quilvera"},
        {"by its name on the PATH", program + ":/usr/bin:/bin", "quilvera"},
    };
    const std::string expectedDir = dos::real_path(program.c_str()) + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string out = work + "out.txt";
        std::remove(out.c_str());
        const std::string line = "cd '" + work + "' && " + (c.path.empty() ? "" : "PATH='" + c.path + "' ") +
                                 "timeout 120 " + c.name + " > '" + out + "'";
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        std::ifstream in(out);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "ProgramDir=" + expectedDir + "\nLanguages=Nederlands,Engels,Duits\n");
    }
}

// The program-wide texts ------------------------------------------------------------------------------

// The expected texts, from the data file (tests/data/messages.txt) of numbers and bytes.
std::map<int, std::string> ExpectedMessages() {
    std::map<int, std::string> texts;
    std::ifstream in(QV_MESSAGES_FILE);
    EXPECT_TRUE(in.is_open()) << QV_MESSAGES_FILE;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        std::istringstream fields(line);
        int number = 0;
        char colon = 0;
        fields >> number >> colon;
        EXPECT_EQ(colon, ':') << line;
        std::string text;
        for (unsigned byte = 0; fields >> std::hex >> byte;) text += static_cast<char>(byte);
        EXPECT_TRUE(texts.emplace(number, text).second) << "entry " << number << " given twice";
    }
    return texts;
}

TEST(MessageTable, HoldsTheNumberedTextsAndNothingElse) {
    const std::map<int, std::string> expected = ExpectedMessages();
    ASSERT_FALSE(expected.empty());
    // Every number up to beyond the last entry, byte for byte; the numbers between them are unused.
    for (int n = -1; n <= expected.rbegin()->first + 5; ++n) {
        auto it = expected.find(n);
        EXPECT_EQ(std::string(MessageTable(n)), it != expected.end() ? it->second : "") << n;
    }
    // The language names are entries 21 to 26.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(LanguageName(i)), expected.at(21 + i)) << i;
    EXPECT_STREQ(LanguageName(-1), "");
    EXPECT_STREQ(LanguageName(6), "");
}

TEST(SplitCellLabel, SeparatesALeadingLabelInBrackets) {
    struct Case {
        const char* text;
        const char* label;
        const char* rest;
    } cases[] = {
        {"[Ind. pres.] loop", "Ind. pres.", "loop"},
        {"[wij] lopen", "wij", "lopen"},
        {"[x]", "x", " -"},
        {"[x]] ] y", "x", "y"},
        {"[open", "open", " -"},
        {"loop", "", "loop"}, // no "[": the label is emptied, never left from an earlier text
        {"loop ", "", "loop"},
        {"", "", " -"},
        {nullptr, "", " -"},
    };
    for (const Case& c : cases) {
        char label[32] = "stale", rest[32];
        SplitCellLabel(c.text, label, sizeof label, rest, sizeof rest);
        EXPECT_STREQ(label, c.label) << (c.text ? c.text : "(null)");
        EXPECT_STREQ(rest, c.rest) << (c.text ? c.text : "(null)");
    }
    // Parts longer than their buffers are cut, NUL-ended.
    char label[4], rest[4];
    SplitCellLabel("[abcdefg] hijklmn", label, sizeof label, rest, sizeof rest);
    EXPECT_STREQ(label, "abc");
    EXPECT_STREQ(rest, "hij");
}

// Start-up and shutdown -------------------------------------------------------------------------------

using StartupTest = QuilveraTest;

TEST_F(StartupTest, WithoutSettingsTheMainWindowTakesItsDefaultsAndTheFirstLanguages) {
    qvtest::SetDesktopSize(640, 480);
    WriteTestDatabases();
    Start();
    EXPECT_EQ(Frame()->Attr.X, 0);
    EXPECT_EQ(Frame()->Attr.Y, 0);
    EXPECT_EQ(Frame()->Attr.W, 576);
    EXPECT_EQ(Frame()->Attr.H, 384);
    EXPECT_STREQ(Frame()->GetCaption(), "Quilvera Demo");
    EXPECT_EQ(ComboEntries(*Lans()->GetSourceList()),
              (std::vector<std::string>{"Nederlands", "Engels", "Duits"}));
    EXPECT_EQ(ComboEntries(*Lans()->GetTargetList()),
              (std::vector<std::string>{"Nederlands", "Engels", "Duits"}));
    EXPECT_EQ(Lans()->GetSourceLanguage(), 0);
    EXPECT_EQ(Lans()->GetTargetLanguage(), 1);
    EXPECT_EQ(TheConceptLib.GetSourceLanguage(), 0);
    EXPECT_EQ(TheConceptLib.GetTargetLanguage(), 1);
    // The panes' set-ups: "Overzicht" checked, the input line active, the buttons disabled; the fonts
    // and the credits lists exist.
    EXPECT_TRUE(Radio()->IsOverviewChecked());
    EXPECT_TRUE(Edit()->IsInputActive());
    EXPECT_FALSE(Buttons()->GetLookUpButton()->IsWindowEnabled());
    EXPECT_FALSE(Buttons()->GetNextButton()->IsWindowEnabled());
    for (TFont* font : Frame()->Fonts) EXPECT_NE(font, nullptr);
    EXPECT_FALSE(CreditsBuffer.ProgramCredits.Strings.empty());
    EXPECT_TRUE(Messages().empty());

    Stop();
    EXPECT_EQ(SettingsValue("QvX"), "0");
    EXPECT_EQ(SettingsValue("QvY"), "0");
    EXPECT_EQ(SettingsValue("QvW"), "576");
    EXPECT_EQ(SettingsValue("QvH"), "384");
    EXPECT_EQ(SettingsValue("Source"), "0");
    EXPECT_EQ(SettingsValue("Target"), "1");
    EXPECT_FALSE(SettingsHas("User"));
}

TEST_F(StartupTest, StoredPlacementAndLanguagesAreRestoredEachValueOnItsOwn) {
    WriteTestDatabases();
    // "QvW" negative and "QvH" no integer: their defaults; the others are taken; "User" names no open
    // dictionary at the end and is removed.
    WriteSettings(
        "; a comment\r\nQvX = 12\r\nQvY = 34\r\nQvW = -5\r\nQvH = abc\r\nSource = 3\r\nTarget = 0\r\n"
        "MrfX = 7\r\n");
    Start();
    EXPECT_EQ(Frame()->Attr.X, 12);
    EXPECT_EQ(Frame()->Attr.Y, 34);
    EXPECT_EQ(Frame()->Attr.W, 921); // 0.9 x 1024, cut
    EXPECT_EQ(Frame()->Attr.H, 614); // 0.8 x 768, cut
    EXPECT_EQ(Lans()->GetSourceLanguage(), 3);
    EXPECT_EQ(Lans()->GetTargetLanguage(), 0);
    EXPECT_EQ(Lans()->GetSourceList()->GetSelIndex(), 2);
    EXPECT_EQ(Lans()->GetTargetList()->GetSelIndex(), 0);
    Frame()->MoveWindow(50, 60, 700, 500);
    qvtest::PumpMessages();
    Stop();
    EXPECT_EQ(SettingsValue("QvX"), "50");
    EXPECT_EQ(SettingsValue("QvY"), "60");
    EXPECT_EQ(SettingsValue("QvW"), "700");
    EXPECT_EQ(SettingsValue("QvH"), "500");
    EXPECT_EQ(SettingsValue("Source"), "3");
    EXPECT_EQ(SettingsValue("Target"), "0");
    EXPECT_EQ(SettingsValue("MrfX"), "7"); // other keys are kept
    EXPECT_EQ(ReadSettings().find("comment"), std::string::npos);
}

TEST_F(StartupTest, LanguagesThatAreMissingOrUnlistedFallBackToListedOnes) {
    struct Case {
        const char* settings;
        int source, target;
    } cases[] = {
        {"Source = 3\r\nTarget = 3\r\n", 3, 3},
        {"Source = 1\r\nTarget = 7\r\n", 1, 0}, // target out of range: first present other than the source
        {"Source = 2\r\nTarget = 2\r\n", 0, 1}, // French has no database: the source default, Dutch
        {"Source = -3\r\nTarget = 5\r\n", 0, 1},
    };
    WriteTestDatabases();
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        Start();
        EXPECT_EQ(Lans()->GetSourceLanguage(), c.source) << c.settings;
        EXPECT_EQ(Lans()->GetTargetLanguage(), c.target) << c.settings;
        Stop();
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StartupTest, DefaultSourceLanguageIsCheckedForPresence) {
    // No Dutch database: the default source (Dutch) is not listed, so the first listed language is taken
    // and every position stays within the lists.
    WriteDatabases(kTestLexicon, {1, 3});
    Start();
    EXPECT_EQ(ComboEntries(*Lans()->GetSourceList()), (std::vector<std::string>{"Engels", "Duits"}));
    EXPECT_EQ(Lans()->GetSourceLanguage(), 1);
    EXPECT_EQ(Lans()->GetTargetLanguage(), 3);
    EXPECT_EQ(Lans()->GetSourceList()->GetSelIndex(), 0);
    EXPECT_EQ(Lans()->GetTargetList()->GetSelIndex(), 1);
    EXPECT_TRUE(Messages().empty());
    LookUp("bench");
    EXPECT_EQ(QvGlobals.HitCount, 1);
    EXPECT_EQ(RowTexts(*Right(), 0), (std::vector<std::string>{"Bank"}));
}

TEST_F(StartupTest, UnusableAndAbsentDatabasesAreReportedOrLeftOut) {
    // German has a format level above 2: reported once and not listed.
    WriteDatabases(kTestLexicon, {0, 1, 3}, {}, {-1, -1, 3});
    Start();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Quilvera melding: Duits niet compatibel!"}));
    EXPECT_EQ(ComboEntries(*Lans()->GetSourceList()), (std::vector<std::string>{"Nederlands", "Engels"}));
    Stop();

    // No database at all: empty lists, look-ups find nothing, no messages, and the stored pair stays.
    for (const char* stem : {"dutch", "english", "german"}) std::remove((Dir() + stem + ".wdb").c_str());
    qvtest::ClearRecord();
    WriteSettings("Source = 1\r\nTarget = 0\r\n");
    Start();
    EXPECT_EQ(Lans()->GetSourceList()->GetCount(), 0);
    LookUp("bank");
    EXPECT_EQ(QvGlobals.HitCount, 0);
    EXPECT_FALSE(Left()->HasRows());
    EXPECT_TRUE(Messages().empty());
    Stop();
    EXPECT_EQ(SettingsValue("Source"), "1");
}

TEST_F(StartupTest, StartedMinimisedItStaysSoEveryOtherShowModeIsNormal) {
    WriteTestDatabases();
    struct Case {
        int start, shown;
    } cases[] = {{SW_SHOWMINIMIZED, SW_SHOWMINIMIZED},
                 {SW_SHOWMAXIMIZED, SW_SHOWNORMAL},
                 {SW_SHOWMINNOACTIVE, SW_SHOWNORMAL},
                 {SW_SHOWNORMAL, SW_SHOWNORMAL}};
    for (const Case& c : cases) {
        quilveraApp app;
        app.nCmdShow = c.start;
        app.InitMainWindow();
        EXPECT_EQ(app.nCmdShow, c.shown) << c.start;
    }
}

TEST_F(StartupTest, SplashWaitComparesUnsignedTicks) {
    // From 500 the wait ends at 1500; near the wrap-around start + 1000 wraps and it ends at once.
    for (DWORD start : {500u, 0xFFFFFF00u}) {
        DWORD now = start;
        int readings = 0;
        qvtest::SetTickSource([&] {
            ++readings;
            DWORD t = now;
            now += 100;
            return t;
        });
        WaitTicks(1000);
        if (start == 500u)
            EXPECT_EQ(readings, 11) << "the start, nine readings below 1500 and one at it";
        else
            EXPECT_EQ(readings, 2);
    }
}

TEST_F(StartupTest, ClosingWithTheSystemMenuStoresEveryKeyAndEndsTheProgram) {
    WriteTestDatabases();
    WriteSettings("Source = 0\r\nTarget = 3\r\nUser = /nowhere/gone\r\n");
    // "User" names a dictionary that no longer exists: a new, empty one is made at that path; here the
    // directory is missing, so it cannot be made and the message says so.
    int code = RunWithScript([this] {
        EXPECT_NE(Frame(), nullptr);
        EXPECT_EQ(OpenUserFrame, nullptr);
        LookUp("huis");
        EXPECT_EQ(QvGlobals.HitCount, 1);
        // Alt+F4 on the main window: it is deleted after the message, while the loop still runs.
        qvtest::PressKeyIn(*Edit(), VK_F4, false, false, true);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Quilvera Foutmelding: Kan file niet creeeren"}));
    EXPECT_EQ(QvGlobals.MainFrame, nullptr);
    EXPECT_EQ(CurrentUserDict, nullptr) << "the unopened dictionary is freed at shutdown";
    // Written while the loop still ran, when the frame and its panes went.
    const std::pair<const char*, const char*> keys[] = {{"QvX", "0"},   {"QvY", "0"},    {"QvW", "921"},
                                                        {"QvH", "614"}, {"Source", "0"}, {"Target", "3"}};
    for (const auto& [key, value] : keys) EXPECT_EQ(SettingsValue(key), value) << key;
    EXPECT_FALSE(SettingsHas("User"));
}

} // namespace
