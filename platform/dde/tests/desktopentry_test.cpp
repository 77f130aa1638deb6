// Desktop entries: escaping of the values (no key, no value end and no other command can be smuggled
// in), file names that stay in their directory, and the user's applications directory.
#include "platform/dde/desktopentry.h"

#include "platform/dos/dos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, so the comparisons are exact. A file that
// cannot be opened gives an empty string, which shows up as a mismatch with the expected text.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A line feed turns into a backslash and an n, so the value stays on its one line and the text
// after it cannot start a key. A space is escaped only at the start, where a reader of the file
// would drop it: " leading" becomes \sleading, while "mid dle" stays as it is. Valid UTF-8 passes
// unchanged.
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
    // Control characters without an escape and broken UTF-8 are refused: a lone Latin-1 byte, a
    // sequence cut after its lead byte, and an overlong form. The output is preset to "keep" to
    // show that a refusal leaves the caller's string untouched.
    for (const char* bad : {"bell\a", "del\x7F", "latin1 \xE9", "cut \xC3", "overlong \xC0\xAF"}) {
        std::string out = "keep";
        EXPECT_FALSE(EscapeDesktopValue(bad, out)) << bad;
        EXPECT_EQ(out, "keep");
    }
}

// The double quotes around the whole path already cover spaces, semicolons and tildes. Inside them
// the dollar sign, backquote, double quote and backslash still need a backslash. A percent sign is
// doubled because a single one starts a field code: /tmp/100%u becomes "/tmp/100%%u".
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
    // The exact comparison fixes the order of the keys as well as their values. Icon is not set at
    // this point, and so the text has no Icon line.
    EXPECT_EQ(text, "[Desktop Entry]\n"
                    "Type=Application\n"
                    "Version=1.4\n"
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
    // TryExec holds the bare path, so it goes through the value escaping alone: one backslash
    // becomes two, against four in the quoted Exec line. The literals here show twice as many
    // because C++ escapes them once more.
    EXPECT_NE(text.find("TryExec=/tmp/a\\\\b\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=/tmp/i.png\n"), std::string::npos) << text;

    // Only absolute programs; nothing that cannot be a value; no '%', which GLib's launchers refuse in
    // any spelling.
    for (const char* program : {"quilvera", "", "/tmp/\x01q", "/tmp/100%/quilvera", "/tmp/%u"}) {
        // The other fields keep their accepted values, so a refusal can come only from the
        // program. QuoteExecArgument would double the percent sign, but FormatDesktopEntry turns
        // such a path down altogether.
        e.Program = program;
        EXPECT_FALSE(FormatDesktopEntry(e, text)) << program;
    }
}

// Letters become lower case, and spaces and both kinds of slash become dashes. Leading dots and
// dashes disappear, so "../../.bashrc" ends as "bashrc" and can neither climb out of the directory
// nor name a hidden file. Bytes outside ASCII are dropped, and a name with nothing left becomes
// "item".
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
    // The stem is cut to 64 characters, here from a name of 103.
    EXPECT_EQ(DesktopFileStem(std::string(100, 'x') + "-.y").size(), 64u);
}

// An absolute data directory wins over the home directory. A relative or null one is passed over
// in favour of .local/share under the home directory, and with neither usable the result is an
// empty path.
TEST(DesktopEntries, UserApplicationsDirectory) {
    EXPECT_EQ(UserApplicationsDirectory("/x/data", "/home/anna"), fs::path("/x/data/applications"));
    EXPECT_EQ(UserApplicationsDirectory("relative", "/home/anna"),
              fs::path("/home/anna/.local/share/applications"));
    EXPECT_EQ(UserApplicationsDirectory(nullptr, "/home/anna"),
              fs::path("/home/anna/.local/share/applications"));
    EXPECT_EQ(UserApplicationsDirectory("", ""), fs::path());
    EXPECT_EQ(UserApplicationsDirectory(nullptr, nullptr), fs::path());
}

TEST(DesktopEntries, FileIsWrittenWhole) {
    fs::path dir = fs::temp_directory_path() / "qv-desktop-write";
    // Clears what an interrupted earlier run may have left. The first write below therefore also
    // has to make both missing directory levels.
    fs::remove_all(dir);
    fs::path file = dir / "quilvera" / "quilvera-demo-v2.0.desktop";
    ASSERT_TRUE(WriteDesktopFile(file, "[Desktop Entry]\nName=A\n"));
    ASSERT_TRUE(WriteDesktopFile(file, "[Desktop Entry]\nName=B\n"));
    EXPECT_EQ(ReadText(file), "[Desktop Entry]\nName=B\n");
    // A failed write, or a failed rename, leaves the entry as it was.
    for (dos::Fault fault : {dos::Fault::open, dos::Fault::write}) {
        // Arming restarts the count of that kind, so the very next open or write fails. The faults
        // are cleared before the checks so that they cannot leak into later steps.
        dos::fail_at(fault, 1);
        EXPECT_FALSE(WriteDesktopFile(file, "[Desktop Entry]\nName=C\n"));
        dos::clear_faults();
        EXPECT_EQ(ReadText(file), "[Desktop Entry]\nName=B\n");
    }
    // The rename counts as a write in the fault seam, so the first write is the content and the
    // second is the rename over the old entry.
    dos::fail_at(dos::Fault::write, 2);
    EXPECT_FALSE(WriteDesktopFile(file, "[Desktop Entry]\nName=D\n"));
    dos::clear_faults();
    EXPECT_EQ(ReadText(file), "[Desktop Entry]\nName=B\n");
    // A directory in the file's place: nothing written, nothing left behind.
    fs::create_directories(dir / "quilvera" / "taken.desktop" / "x");
    // A file cannot be renamed over a directory, so this fails at the last step, when the
    // temporary file already exists. The listing below includes dot files and would show one left
    // behind.
    EXPECT_FALSE(WriteDesktopFile(dir / "quilvera" / "taken.desktop", "x"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "quilvera"))
        names.push_back(e.path().filename().string());
    // The directory iterator gives no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"quilvera-demo-v2.0.desktop", "taken.desktop"}));
    fs::remove_all(dir);
}

// What the service writes passes the validator of the desktop (desktop-file-validate, of Debian's
// desktop-file-utils) for programs whose paths hold the characters that need escaping.
TEST(DesktopEntries, EntriesPassTheDesktopValidator) {
    if (std::system("desktop-file-validate --help >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    fs::path dir = fs::temp_directory_path() / "qv-desktop-validate";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // No path here holds a percent sign, since FormatDesktopEntry would refuse it.
    const char* programs[] = {
        "/home/anna/qvdemo/quilvera", "/home/anna/q v/quilvera",   "/tmp/$(id)`id`/quilvera",
        "/tmp/say\"hi\"/quilvera",    "/tmp/back\\slash/quilvera", "/home/ren\xC3\xA9/caf\xC3\xA9/quilvera",
        "/tmp/a,b(c)[d];e/quilvera",
    };
    int n = 0;
    for (const char* program : programs) {
        DesktopEntry e;
        e.Name = "Quilvera DEMO V2.0";
        e.Program = program;
        e.WorkingDirectory = fs::path(program).parent_path().string();
        e.Icon = e.WorkingDirectory + "/quilvera.png";
        std::string text;
        ASSERT_TRUE(FormatDesktopEntry(e, text)) << program;
        fs::path file = dir / ("entry" + std::to_string(++n) + ".desktop");
        ASSERT_TRUE(WriteDesktopFile(file, text));
        // The file name comes from a counter and not from the program, so the special characters
        // under test do not reach this shell command. The validator's output goes to a file beside
        // the entry, to be shown when the check fails.
        std::string command =
            "desktop-file-validate '" + file.string() + "' >'" + file.string() + ".out' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << program << "\n"
                                                   << text << ReadText(file.string() + ".out");
    }
    fs::remove_all(dir);
}

} // namespace
