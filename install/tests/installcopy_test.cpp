// Copying: the files the distribution has, each one's path shown while it is copied, the refusals,
// failed copies, and the finishing step that follows.
#include "install/filetable.h"
#include "install/tests/installer_fixture.h"
#include "platform/dde/progman.h"

#include <gtest/gtest.h>

namespace {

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
    WriteBytes(dist / "dutch.wdb", {'w'});
    // Three ways to fail: the parent is a plain file, the parent is missing (so parents are not
    // created along the way), and the target itself is a plain file.
    for (const std::string& bad : {(root / "file" / "qvdemo").string(),
                                   (root / "missing" / "qvdemo").string(), (root / "file").string()}) {
        qvtest::ClearRecord();
        Start();
        SetTarget(bad);
        // CopyFiles is called directly rather than through the button, so the finishing step does
        // not run and cannot add a message or end the installer.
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
    // Half a stream still starts like a valid one, so the failure shows up during unpacking and
    // not at opening.
    packed.resize(packed.size() / 2);
    WriteBytes(dist / "quilvera._", packed);
    WriteBytes(dist / "quilvera.rsc", {'r'});
    WriteBytes(dist / "dutch.wdb", {'w'});
    // A file cannot be written over a directory, which makes this copy fail although its source is
    // good.
    fs::create_directories(target / "quilvera.rsc");
    // A server is running, so an empty request list below is due to the missing program and not to
    // a missing partner.
    ProgmanServer progman(root / "applications");
    Start();
    SetTarget(target.string());
    ClickStart();

    // Two files fail, but they share one message, with their target paths separated by a line
    // break.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].caption, "Kan bestand niet kopi\xEBren...");
    std::string t = target.string();
    EXPECT_EQ(Messages()[0].text, t + "/quilvera\n" + t + "/quilvera.rsc");
    // The part already unpacked has to be removed, or the finishing step would find it and
    // register a broken program.
    EXPECT_FALSE(fs::exists(target / "quilvera"));
    // This file comes after the program in the copying order, so a failure does not stop the run.
    EXPECT_TRUE(fs::exists(target / "dutch.wdb"));
    // Without the program the finishing step ends the installer and registers nothing.
    EXPECT_TRUE(progman.Received().empty());
    EXPECT_FALSE(fs::exists(root / "applications"));
    EXPECT_TRUE(Ended());
}

TEST_F(InstallerTest, SourceTypedWithoutTrailingSlashIsStillADirectory) {
    WriteBytes(dist / "dutch.wdb", {'w'});
    Start();
    // Replaces the fixture's text, which ends in '/'. If the name were simply appended, the copy
    // would look for "distdutch.wdb" and skip it as absent.
    layout->SourceEdit->SetText(dist.string().c_str());
    SetTarget(target.string());
    EXPECT_EQ(layout->CopyFiles(), 1);
    EXPECT_TRUE(fs::exists(target / "dutch.wdb"));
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
