// Desktop entries: escaping of the values (no key, no value end and no other command can be smuggled
// in), file names that stay in their directory, and the user's applications directory.
#include "platform/dde/desktopentry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Pins the text and path rules of desktop entries by comparing exact results. Value escaping and
// Exec quoting are first tried on their own; the whole-entry test then checks how
// FormatDesktopEntry combines them. The later tests turn display names into file stems and
// environment values into a directory. The last one works on real files below the temporary
// directory and removes them again.
TEST(DesktopEntries, ValuesAreEscaped) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"/home/anna/qvdemo", "/home/anna/qvdemo"},
        {"a\\b", "a\\\\b"},
        {"x\nExec=/bin/evil", "x\\nExec=/bin/evil"},
        {"tab\there\r", "tab\\there\\r"},
        {" leading", "\\sleading"},
        {"mid dle", "mid dle"},
        {"Quilvera \xC3\xA9", "Quilvera \xC3\xA9"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(EscapeDesktopValue(c.text, out)) << c.text;
        EXPECT_EQ(out, c.escaped);
    }
    // Control characters and malformed UTF-8 are refused: \xE9 opens a three-byte sequence that
    // never comes, \xC3 lacks its second byte, and \xC0\xAF is a two-byte spelling of '/' (0x2F).
    // The preset "keep" shows that a refusal leaves the output as it was.
    for (const char* bad : {"bell\a", "del\x7F", "latin1 \xE9", "cut \xC3", "overlong \xC0\xAF"}) {
        std::string out = "keep";
        EXPECT_FALSE(EscapeDesktopValue(bad, out)) << bad;
        EXPECT_EQ(out, "keep");
    }
}

// The whole path sits in one pair of quotes, so blanks and semicolons stay as they are, while $,
// `, " and the backslash each get a backslash. A percent sign is doubled because it starts a field
// code in Exec: 100%u must not end in the code %u.
TEST(DesktopEntries, ExecIsOneQuotedArgument) {
    struct Case {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/home/anna/qvdemo/quilvera", "\"/home/anna/qvdemo/quilvera\""},
        {"/tmp/a b;rm -rf ~/x/quilvera", "\"/tmp/a b;rm -rf ~/x/quilvera\""},
        {"/tmp/$(id)`id`/q", "\"/tmp/\\$(id)\\`id\\`/q\""},
        {"/tmp/\"q", "\"/tmp/\\\"q\""},
        {"/tmp/back\\slash", "\"/tmp/back\\\\slash\""},
        {"/tmp/100%u", "\"/tmp/100%%u\""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteExecArgument(c.program), c.exec) << c.program;
}

TEST(DesktopEntries, WholeEntry) {
    DesktopEntry e;
    e.Name = "Quilvera DEMO V2.0";
    e.Program = "/home/anna/q v/quilvera";
    e.WorkingDirectory = "/home/anna/q v";
    std::string text;
    ASSERT_TRUE(FormatDesktopEntry(e, text));
    EXPECT_EQ(text, "[Desktop Entry]\n"
                    "Type=Application\n"
                    "Version=1.5\n"
                    "Name=Quilvera DEMO V2.0\n"
                    "Exec=\"/home/anna/q v/quilvera\"\n"
                    "TryExec=/home/anna/q v/quilvera\n"
                    "Path=/home/anna/q v\n"
                    "Terminal=false\n"
                    "Categories=Office;Dictionary;\n");

    // A backslash in the program: quoted for Exec (\\), then escaped as a value (\\\\).
    e.Program = "/tmp/a\\b";
    e.Icon = "/tmp/i.png";
    ASSERT_TRUE(FormatDesktopEntry(e, text));
    EXPECT_NE(text.find("Exec=\"/tmp/a\\\\\\\\b\"\n"), std::string::npos) << text;
    // TryExec holds a plain path, not a command line, so it goes through value escaping alone: one
    // backslash becomes two here, against four in Exec.
    EXPECT_NE(text.find("TryExec=/tmp/a\\\\b\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=/tmp/i.png\n"), std::string::npos) << text;

    // Only absolute programs; nothing that cannot be a value.
    for (const char* program : {"quilvera", "", "/tmp/\x01q"}) {
        // Name, working directory and icon are still valid from above, so the program alone causes
        // the refusal.
        e.Program = program;
        EXPECT_FALSE(FormatDesktopEntry(e, text)) << program;
    }
}

TEST(DesktopEntries, FileStemsStayInTheirDirectory) {
    struct Case {
        const char* name;
        const char* stem;
    } cases[] = {
        {"Quilvera DEMO V2.0", "quilvera-demo-v2.0"},
        {"../../.bashrc", "bashrc"},
        {"a/b\\c", "a-b-c"},
        {"..", "item"},
        {"", "item"},
        {"\xC3\xA9t\xC3\xA9", "t"},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopFileStem(c.name), c.stem) << c.name;
    // The text is 103 characters long and the stem is cut to 64.
    EXPECT_EQ(DesktopFileStem(std::string(100, 'x') + "-.y").size(), 64u);
}

TEST(DesktopEntries, UserApplicationsDirectory) {
    EXPECT_EQ(UserApplicationsDirectory("/x/data", "/home/anna"), fs::path("/x/data/applications"));
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as if it were not set.
    EXPECT_EQ(UserApplicationsDirectory("relative", "/home/anna"),
              fs::path("/home/anna/.local/share/applications"));
    EXPECT_EQ(UserApplicationsDirectory(nullptr, "/home/anna"),
              fs::path("/home/anna/.local/share/applications"));
    EXPECT_EQ(UserApplicationsDirectory("", ""), fs::path());
    EXPECT_EQ(UserApplicationsDirectory(nullptr, nullptr), fs::path());
}

TEST(DesktopEntries, FileIsWrittenWhole) {
    fs::path dir = fs::temp_directory_path() / "qv-desktop-write";
    // Leftovers of an aborted run would upset the exact count of files below.
    fs::remove_all(dir);
    fs::path file = dir / "quilvera" / "quilvera-demo-v2.0.desktop";
    ASSERT_TRUE(WriteDesktopFile(file, "[Desktop Entry]\nName=A\n"));
    ASSERT_TRUE(WriteDesktopFile(file, "[Desktop Entry]\nName=B\n"));
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "[Desktop Entry]\nName=B\n");
    // The second write replaced the first, and a count of 1 shows that no temporary file stayed
    // beside the entry. The count has to come before taken.desktop is made in the same directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "quilvera"), fs::directory_iterator()), 1);
    // A directory in the file's place: nothing written, nothing left behind.
    fs::create_directories(dir / "quilvera" / "taken.desktop" / "x");
    EXPECT_FALSE(WriteDesktopFile(dir / "quilvera" / "taken.desktop", "x"));
    EXPECT_FALSE(fs::exists(dir / "quilvera" / "taken.desktop.new"));
    fs::remove_all(dir);
}

} // namespace
