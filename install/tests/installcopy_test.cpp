// Copying: the files the distribution has, each one's path shown while it is copied, the refusals,
// failed copies that leave what was there, destinations that are the source itself, paths outside
// ASCII, and the finishing step that follows or the installer that stays open.
#include "install/filetable.h"
#include "install/tests/installer_fixture.h"
#include "platform/dde/progman.h"
#include "platform/win/clipboard.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace installer;

namespace {

// The installer's client, recording what the two fields show while they change.
// The names in the target directory, sorted.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The installer's client, recording what the two fields show while they change.
class RecordingLayout : public InstallLayout {
public:
    RecordingLayout() : InstallLayout(nullptr, "") {}
    void SourceChanged() { Note(*SourceEdit, sources); }
    void TargetChanged() { Note(*TargetEdit, targets); }
    std::vector<std::string> sources, targets;

private:
    // Empty texts are dropped, so a change that leaves a field blank adds no entry to the record.
    static void Note(TEdit& edit, std::vector<std::string>& into) {
        std::string text = edit.GetWindowTextString();
        if (!text.empty()) into.push_back(text);
    }
    DECLARE_RESPONSE_TABLE(RecordingLayout);
};

// The edits' change notifications reach the recorder by their control ids, so these numbers must
// match the ids InstallLayout gives its two fields.
DEFINE_RESPONSE_TABLE1(RecordingLayout, InstallLayout)
EV_EN_CHANGE(400, SourceChanged), EV_EN_CHANGE(401, TargetChanged), END_RESPONSE_TABLE;

TEST_F(InstallerTest, CopiesWhatTheDistributionHoldsAndShowsEachPath) {
    Bytes program = ProgramBytes();
    WriteBytes(dist / "quilvera._", Compressed(program));
    WriteBytes(dist / "dutch.wdb", {'N', 'L', 0, 1, 2});
    auto* client = new RecordingLayout;
    Start(client);
    SetTarget(target.string());
    // Building the window and SetTarget may already have recorded changes; clearing here leaves
    // just those of the copy run.
    client->sources.clear();
    client->targets.clear();
    ClickStart();

    EXPECT_EQ(ReadBytes(target / "quilvera"), program);
    EXPECT_EQ(ReadBytes(target / "dutch.wdb"), (Bytes{'N', 'L', 0, 1, 2}));
    // Two of the files were in the distribution, so two entries prove that absent ones leave
    // nothing behind in the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 2);
    // The program must be made executable by the copy, because WriteBytes gives the packed file no
    // such permission.
    EXPECT_NE(fs::status(target / "quilvera").permissions() & fs::perms::owner_exec, fs::perms::none);

    // Each file's paths while it was copied, then the two directory texts back.
    std::string d = dist.string() + "/";
    EXPECT_EQ(client->sources, (std::vector<std::string>{d + "quilvera._", d + "dutch.wdb", d}));
    std::string t = target.string();
    EXPECT_EQ(client->targets, (std::vector<std::string>{t + "/quilvera", t + "/dutch.wdb", t}));
    EXPECT_STREQ(InstallMessage, kCopyingText);
    EXPECT_TRUE(layout->StartButton->IsWindowEnabled());
    EXPECT_TRUE(layout->FinishButton->IsWindowEnabled());
    EXPECT_EQ(qvtest::Recorded().cursors, (std::vector<int>{IDC_WAIT, IDC_ARROW}));

    // The registration followed; no Program Manager runs here.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "No server initiated");
    EXPECT_EQ(Messages()[0].caption, "Message dispatched");
    EXPECT_FALSE(Ended());
}

TEST_F(InstallerTest, SameSourceAndTargetIsRefusedInEverySpelling) {
    // The directory must exist for the "sub/.." spellings, and it is also one of the two entries
    // counted below.
    fs::create_directories(dist / "sub");
    fs::create_directory_symlink(dist, root / "link");
    WriteBytes(dist / "dutch.wdb", {'w'});
    // The last three spellings are relative and resolve from here.
    fs::current_path(root);
    std::string d = dist.string();
    // Cuts the four letters of "dist" and adds "DIST", so ".../dist" becomes ".../DIST". On a
    // case-sensitive file system that directory does not exist, and the match comes from the
    // comparison that ignores ASCII case.
    std::string upper = d.substr(0, d.size() - 4) + "DIST";
    for (const std::string& spelling :
         {d, d + "/", d + "//", d + "/.", d + "/sub/..", (root / "link").string(), (root / "link/").string(),
          upper, std::string("dist"), std::string("./dist/"), std::string("link/sub/..")}) {
        // Each pass counts its own messages, so the record of the pass before must go first.
        qvtest::ClearRecord();
        Start();
        SetTarget(spelling);
        ClickStart();
        ASSERT_EQ(Messages().size(), 1u) << spelling;
        EXPECT_EQ(Messages()[0].text, "Bron- en doelbestanden mogen niet gelijk zijn...") << spelling;
        EXPECT_EQ(Messages()[0].caption, "Quilvera foutmelding");
        // Nothing copied; the finishing step found no program there and ended the installer.
        EXPECT_FALSE(fs::exists(dist / "quilvera"));
        // The two entries are "sub" and "dutch.wdb", as before the click.
        EXPECT_EQ(std::distance(fs::directory_iterator(dist), fs::directory_iterator()), 2);
        EXPECT_TRUE(Ended()) << spelling;
        // Also clears the posted quit; otherwise Ended could not tell this pass from the next.
        Stop();
    }
}

TEST_F(InstallerTest, TargetThatCanBeNeitherMadeNorEnteredIsRefused) {
    WriteBytes(root / "file", {'x'});
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    WriteBytes(dist / "dutch.wdb", {'w'});
    for (const std::string& bad : {(root / "file" / "qvdemo").string(),
                                   (root / "missing" / "qvdemo").string(), (root / "file").string()}) {
        qvtest::ClearRecord();
        Start();
        SetTarget(bad);
        EXPECT_EQ(layout->CopyFiles(), 0) << bad;
        ASSERT_EQ(Messages().size(), 1u) << bad;
        EXPECT_EQ(Messages()[0].text, bad);
        EXPECT_EQ(Messages()[0].caption, "Kan directory niet aanmaken...");
        // The hourglass stays until the cursor is next set.
        EXPECT_EQ(qvtest::Recorded().cursors, std::vector<int>{IDC_WAIT});
        Stop();
    }
    // An existing directory is entered and used.
    fs::create_directories(target);
    qvtest::ClearRecord();
    Start();
    SetTarget(target.string());
    EXPECT_EQ(layout->CopyFiles(), 1);
    EXPECT_TRUE(fs::exists(target / "dutch.wdb"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(InstallerTest, FailedCopyIsReportedAndAPartProgramIsNotRegistered) {
    // The program's compressed stream is cut short, and a directory stands where quilvera.rsc goes.
    Bytes packed = Compressed(ProgramBytes());
    packed.resize(packed.size() / 2);
    WriteBytes(dist / "quilvera._", packed);
    WriteBytes(dist / "quilvera.rsc", {'r'});
    WriteBytes(dist / "dutch.wdb", {'w'});
    fs::create_directories(target / "quilvera.rsc");
    ProgmanServer progman(root / "applications");
    Start();
    SetTarget(target.string());
    ClickStart();

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].caption, "Kan bestand niet kopi\xC3\xABren...");
    EXPECT_TRUE(Messages()[0].utf8);
    std::string t = target.string();
    EXPECT_EQ(Messages()[0].text,
              "Deze bestanden konden niet worden gekopieerd; wat er stond, is gebleven:\n" + t +
                  "/quilvera\n" + t + "/quilvera.rsc\n\nHet programma is niet in het menu opgenomen.");
    EXPECT_FALSE(fs::exists(target / "quilvera"));
    EXPECT_TRUE(fs::is_directory(target / "quilvera.rsc"));
    EXPECT_TRUE(fs::exists(target / "dutch.wdb"));
    EXPECT_EQ(Names(target), (std::vector<std::string>{"dutch.wdb", "quilvera.rsc"})); // no temporary left
    // Nothing to register: the installer stays open, and "Installatie beeindigen" then ends it.
    EXPECT_TRUE(progman.Received().empty());
    EXPECT_FALSE(fs::exists(root / "applications"));
    EXPECT_FALSE(Ended());
    ClickFinish();
    EXPECT_TRUE(Ended());
}

// A failed copy over an earlier installation leaves each old file as it was, whatever fails: the
// temporary file's creation, a read of the source, a write, or the rename.
TEST_F(InstallerTest, FailedReinstallLeavesTheOldFilesAsTheyWere) {
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    WriteBytes(dist / "dutch.wdb", Bytes(5000, 'n'));
    struct Case {
        const char* what;
        dos::Fault fault;
    } cases[] = {{"temporary file", dos::Fault::open},
                 {"read", dos::Fault::read},
                 {"write or rename", dos::Fault::write}};
    for (const Case& c : cases) {
        fs::remove_all(target);
        fs::create_directories(target);
        WriteBytes(target / "quilvera", {'o', 'l', 'd'});
        WriteBytes(target / "dutch.wdb", {'o', 'l', 'd', 'w'});
        qvtest::ClearRecord();
        Start();
        SetTarget(target.string());
        dos::fail_from(c.fault, 1);
        ClickStart();
        dos::clear_faults();
        EXPECT_EQ(ReadBytes(target / "quilvera"), (Bytes{'o', 'l', 'd'})) << c.what;
        EXPECT_EQ(ReadBytes(target / "dutch.wdb"), (Bytes{'o', 'l', 'd', 'w'})) << c.what;
        EXPECT_EQ(Names(target), (std::vector<std::string>{"dutch.wdb", "quilvera"})) << c.what;
        ASSERT_EQ(Messages().size(), 1u) << c.what;
        EXPECT_EQ(Messages()[0].caption, "Kan bestand niet kopi\xC3\xABren...");
        EXPECT_FALSE(Ended()) << c.what; // the old program is not registered as the new one
        Stop();
    }
    // The same run without a fault replaces both whole, and the program stays executable.
    qvtest::ClearRecord();
    Start();
    SetTarget(target.string());
    ClickStart();
    EXPECT_EQ(ReadBytes(target / "quilvera"), ProgramBytes());
    EXPECT_EQ(ReadBytes(target / "dutch.wdb"), Bytes(5000, 'n'));
    EXPECT_NE(fs::status(target / "quilvera").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::status(target / "dutch.wdb").permissions() & fs::perms::owner_exec, fs::perms::none);
}

// A destination that is a symbolic or a hard link to the distribution's file is that file: it is
// never opened for writing (which emptied both), and the run says so.
TEST_F(InstallerTest, DestinationsThatAreTheSourceFilesAreNeverWritten) {
    Bytes program = ProgramBytes();
    WriteBytes(dist / "quilvera._", Compressed(program));
    WriteBytes(dist / "dutch.wdb", Bytes(3000, 'd'));
    WriteBytes(dist / "german.mrf", Bytes(2000, 'g'));
    WriteBytes(dist / "english.wdb", Bytes(1000, 'e'));
    fs::create_directories(target);
    fs::create_symlink(dist / "dutch.wdb", target / "dutch.wdb");
    fs::create_hard_link(dist / "german.mrf", target / "german.mrf");
    ProgmanServer progman(root / "applications");
    Start();
    SetTarget(target.string());
    ClickStart();

    EXPECT_EQ(ReadBytes(dist / "dutch.wdb"), Bytes(3000, 'd'));
    EXPECT_EQ(ReadBytes(dist / "german.mrf"), Bytes(2000, 'g'));
    EXPECT_TRUE(fs::is_symlink(target / "dutch.wdb"));
    EXPECT_EQ(fs::hard_link_count(target / "german.mrf"), 2u);
    EXPECT_EQ(ReadBytes(target / "english.wdb"), Bytes(1000, 'e'));
    EXPECT_EQ(ReadBytes(target / "quilvera"), program);
    ASSERT_EQ(Messages().size(), 1u);
    std::string t = target.string();
    EXPECT_EQ(Messages()[0].text,
              "Deze doelbestanden zijn de bronbestanden zelf (een koppeling ernaar) en zijn "
              "niet overschreven:\n" +
                  t + "/german.mrf\n" + t + "/dutch.wdb");
    // The program itself was copied: the registration followed.
    EXPECT_EQ(progman.Written().size(), 1u);
    EXPECT_TRUE(Ended());
}

TEST_F(InstallerTest, SourceTypedWithoutTrailingSlashIsStillADirectory) {
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    WriteBytes(dist / "dutch.wdb", {'w'});
    Start();
    layout->SourceEdit->SetText(dist.string().c_str());
    SetTarget(target.string());
    EXPECT_EQ(layout->CopyFiles(), 1);
    EXPECT_TRUE(fs::exists(target / "dutch.wdb"));
}

// A run that finds no program in the source says so, naming the source, makes nothing, and stays open:
// an empty distribution, one without the program, and a source path cut by the field's own limit.
TEST_F(InstallerTest, SourceWithoutTheProgramIsReportedAndNothingIsMade) {
    fs::path deep = root / "a-distribution-far-below" / "the-root";
    fs::create_directories(deep);
    WriteBytes(deep / "quilvera._", Compressed(ProgramBytes()));
    WriteBytes(dist / "dutch.wdb", {'w'});
    struct Case {
        const char* what;
        std::string source; // put into the field
        std::string typed;  // typed into the emptied field instead, when not empty
    } cases[] = {
        {"only data files", dist.string() + "/", ""},
        {"an empty directory", (root / "empty").string() + "/", ""},
        {"a path cut at the field's 27 characters", "", deep.string() + "/"},
    };
    fs::create_directories(root / "empty");
    for (const Case& c : cases) {
        qvtest::ClearRecord();
        Start();
        SetTarget(target.string());
        layout->SourceEdit->SetText(c.source.c_str());
        if (!c.typed.empty()) {
            layout->SourceEdit->Clear();
            qvtest::TypeText(*layout->SourceEdit, c.typed.c_str());
        }
        std::string shown = layout->SourceEdit->GetWindowTextString();
        ClickStart();
        ASSERT_EQ(Messages().size(), 1u) << c.what;
        EXPECT_EQ(Messages()[0].text, "In de bronmap staat het programma (quilvera._) niet:\n" + shown)
            << c.what;
        EXPECT_EQ(Messages()[0].caption, "Quilvera foutmelding");
        EXPECT_FALSE(fs::exists(target)) << c.what;
        EXPECT_FALSE(Ended()) << c.what;
        // The installer waits for the user again, with the arrow.
        EXPECT_EQ(qvtest::Recorded().cursors, (std::vector<int>{IDC_WAIT, IDC_ARROW})) << c.what;
        Stop();
    }
}

// A source directory longer than the 119 bytes the copying reads is refused with a message that names
// it whole, not cut, and not as a directory that could not be made.
TEST_F(InstallerTest, SourceLongerThanItsFieldIsRefusedNamingIt) {
    fs::path deep = root / std::string(60, 's') / std::string(60, 't');
    fs::create_directories(deep);
    WriteBytes(deep / "quilvera._", Compressed(ProgramBytes()));
    std::string source = deep.string() + "/";
    std::memcpy(SourceDir, source.c_str(), source.size() + 1);
    Start();
    SetTarget(target.string());
    ClickStart();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "De naam van de bronmap is te lang (meer dan 119 bytes):\n" + source);
    EXPECT_EQ(Messages()[0].caption, "Quilvera foutmelding");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(Ended());
}

// Paths outside ASCII reach the disk and the menu entry as they were typed or pasted, in UTF-8 (they
// were converted to the Windows character set: a directory named with byte E9, or '?' for what that
// set lacks, and no menu entry).
TEST_F(InstallerTest, PathsOutsideAsciiAreInstalledAndRegisteredAsTyped) {
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    struct Case {
        const char* what;
        const char* typed;  // typed at the end of the target (in the Windows character set of the helper)
        const char* pasted; // or pasted (UTF-8)
        const char* name;   // the directory's name on disk, UTF-8
    } cases[] = {
        {"typed e acute", "caf\xE9", nullptr, "caf\xC3\xA9"},
        {"pasted letters the Windows character set lacks", nullptr,
         "\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB8 \xCE\xB1\xCE\xB2",
         "\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB8 \xCE\xB1\xCE\xB2"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "applications");
        qvtest::ClearRecord();
        ProgmanServer progman(root / "applications");
        Start();
        std::string parent = root.string() + "/";
        SetTarget(parent);
        int end = static_cast<int>(parent.size());
        layout->TargetEdit->SetSelection(end, end);
        if (c.typed != nullptr) qvtest::TypeText(*layout->TargetEdit, c.typed);
        if (c.pasted != nullptr) {
            SetClipboardUtf8(c.pasted);
            layout->TargetEdit->Paste();
        }
        ClickStart();
        fs::path dir = root / c.name;
        EXPECT_EQ(ReadBytes(dir / "quilvera"), ProgramBytes()) << c.what;
        ASSERT_EQ(progman.Written().size(), 1u) << c.what;
        EXPECT_NE(ReadText(progman.Written()[0]).find("\nExec=\"" + dir.string() + "/quilvera\"\n"),
                  std::string::npos)
            << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what;
        EXPECT_TRUE(Ended()) << c.what;
        Stop();
    }
}

// The default target in a home directory with letters outside ASCII shows as it is named (it showed
// each UTF-8 byte as a letter of the Windows character set), and the installation goes there; a home
// whose name is not UTF-8 cannot be shown in the field, and is refused instead of being mangled.
TEST_F(InstallerTest, HomeOutsideAsciiShowsAsItIsAndOneNotInUtf8IsRefused) {
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    const char* saved = dos::get_env("HOME");
    std::string savedHome = saved != nullptr ? saved : "";
    fs::path home = root / "Ren\xC3\xA9 \xC5\x81ukasz";
    fs::create_directories(home);
    dos::set_env("HOME", home.c_str());
    ProgmanServer progman(root / "applications");
    Start();
    // What the field shows is what the clipboard gets from it.
    layout->TargetEdit->SetSelection(0, -1);
    layout->TargetEdit->Copy();
    EXPECT_EQ(GetClipboardUtf8(), (home / "qvdemo").string());
    ClickStart();
    EXPECT_EQ(ReadBytes(home / "qvdemo" / "quilvera"), ProgramBytes());
    EXPECT_TRUE(Ended());
    Stop();

    fs::path latin1 = root / "caf\xE9";
    dos::set_env("HOME", latin1.c_str());
    qvtest::ClearRecord();
    Start();
    ClickStart();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text.find("Dit pad bevat tekens die niet kunnen worden weergegeven"), 0u);
    EXPECT_NE(Messages()[0].text.find(root.string() + "/caf\xEF\xBF\xBD/qvdemo"), std::string::npos);
    EXPECT_FALSE(fs::exists(latin1));
    EXPECT_FALSE(fs::exists(root / "caf\xEF\xBF\xBD"));
    EXPECT_FALSE(Ended());
    dos::set_env("HOME", saved != nullptr ? savedHome.c_str() : nullptr);
}

// A target that the menu entry cannot name is refused before anything is copied, and the installer
// stays open for another target; "Installatie beeindigen" then ends it, also when a program stands in
// such a directory already (the refusal repeated at every click and the installer never ended).
TEST_F(InstallerTest, TargetTheRegistrationCannotNameIsRefusedBeforeCopying) {
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    for (const char* name : {"say\"hi", "100%"}) {
        fs::path dir = root / name;
        FakeProgman progman;
        qvtest::ClearRecord();
        Start();
        SetTarget(dir.string());
        ClickStart();
        ASSERT_EQ(Messages().size(), 1u) << name;
        EXPECT_EQ(Messages()[0].caption, "Quilvera foutmelding");
        EXPECT_NE(Messages()[0].text.find(dir.string()), std::string::npos) << name;
        EXPECT_FALSE(fs::exists(dir)) << name;
        EXPECT_FALSE(Ended()) << name;
        ClickFinish();
        EXPECT_TRUE(Ended()) << name;
        Stop();

        fs::create_directories(dir);
        WriteBytes(dir / "quilvera", {'p'});
        qvtest::ClearRecord();
        Start();
        SetTarget(dir.string());
        ClickFinish();
        EXPECT_EQ(Messages().size(), 1u) << name;
        EXPECT_EQ(progman.initiates, 0) << name;
        EXPECT_TRUE(Ended()) << name;
        Stop();
    }
}

TEST_F(InstallerTest, FinishWithoutTheProgramEndsAtOnce) {
    // This server would answer, so zero initiates shows that the check for the program comes
    // before any conversation is opened.
    FakeProgman progman;
    Start();
    SetTarget(target.string());
    ClickFinish();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(progman.initiates, 0);
    EXPECT_TRUE(Messages().empty());
    // Finishing alone must not create the target directory.
    EXPECT_FALSE(fs::exists(target));
}

} // namespace
