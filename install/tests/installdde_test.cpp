// Registration with Program Manager: the request, the acknowledgement that ends the installer, no
// server, the command block freed once, quoting, and the desktop entry the service writes.
#include "install/tests/installer_fixture.h"
#include "platform/dde/progman.h"

#include <gtest/gtest.h>

using namespace installer;

namespace {

// The request for a program, with its icon (the program itself when no icon was installed).
std::string Request(const std::string& program, const std::string& icon = "") {
    return "[CreateGroup(Quilvera)][AddItem(" + program + ",Quilvera\nDEMO V2.0," +
           (icon.empty() ? program : icon) + ")]";
}

// Puts a one-byte "quilvera" in the target, so the finishing step goes on to Program Manager
// without a copy run. Its presence is what counts, not its content.
class RegistrationTest : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        fs::create_directories(target);
        WriteBytes(target / "quilvera", {'p'});
    }
};

TEST_F(RegistrationTest, RequestCreatesTheMenuEntryAndTheAcknowledgementEndsTheInstaller) {
    ProgmanServer progman(root / "applications");
    Start();
    SetTarget(target.string());
    // Clicks without pumping messages, unlike ClickFinish, so that the state between posting the
    // request and its answer can be examined.
    qvtest::ClickControl(*layout->FinishButton);
    // The request is posted; the installer waits for the answer.
    std::string program = target.string() + "/quilvera";
    ASSERT_EQ(progman.Received(), std::vector<std::string>{});
    EXPECT_NE(layout->PendingCommand, nullptr);
    // The partner is already known because the answer to the initiate arrives while the initiate
    // is still being sent; just the command itself waits in the queue.
    EXPECT_NE(layout->Partner, 0);
    qvtest::PumpMessages();

    ASSERT_EQ(progman.Received(), std::vector<std::string>{Request(program)});
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(Messages().empty());
    // The group name gives the directory and the item name the file: in "Quilvera<line break>DEMO
    // V2.0" the letters become lower case, and the line break and the space become hyphens.
    fs::path entry = root / "applications" / "quilvera" / "quilvera-demo-v2.0.desktop";
    EXPECT_EQ(progman.Written(), std::vector<fs::path>{entry});
    std::string text = ReadText(entry);
    // In the visible name the line break of the item becomes a space.
    EXPECT_NE(text.find("\nName=Quilvera DEMO V2.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=\"" + program + "\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPath=" + target.string() + "\n"), std::string::npos) << text;
}

TEST_F(RegistrationTest, CopyingThenRegisteringWithTheIcon) {
    fs::remove(target / "quilvera");
    Bytes program = ProgramBytes();
    WriteBytes(dist / "quilvera._", Compressed(program));
    WriteBytes(dist / "quilvera.png", {0x89, 'P', 'N', 'G'});
    ProgmanServer progman(root / "applications");
    Start();
    SetTarget(target.string());
    ClickStart();
    EXPECT_EQ(ReadBytes(target / "quilvera"), program);
    EXPECT_EQ(ReadBytes(target / "quilvera.png"), (Bytes{0x89, 'P', 'N', 'G'}));
    std::string t = target.string();
    EXPECT_EQ(progman.Received(), std::vector<std::string>{Request(t + "/quilvera", t + "/quilvera.png")});
    ASSERT_EQ(progman.Written().size(), 1u);
    EXPECT_NE(ReadText(progman.Written()[0]).find("\nIcon=" + t + "/quilvera.png\n"), std::string::npos);
    EXPECT_TRUE(Ended());
}

// However the target is spelled, the request names the program by one plain absolute path (a trailing
// '/' doubled the slash in the menu entry's command).
TEST_F(RegistrationTest, TheRequestNamesTheProgramByItsPlainPath) {
    fs::current_path(root);
    std::string t = target.string();
    for (const std::string& spelling :
         {t + "/", t + "//", (root / "x" / ".." / "qvdemo").string() + "/.", std::string("./qvdemo/")}) {
        FakeProgman progman;
        Start();
        SetTarget(spelling);
        ClickFinish();
        EXPECT_EQ(progman.executed, std::vector<std::string>{Request(t + "/quilvera")}) << spelling;
        EXPECT_TRUE(Ended()) << spelling;
        Stop();
    }
}

TEST_F(RegistrationTest, ARelativeTargetThatExistsAlreadyIsRegisteredWhereItWasCopied) {
    // The target exists, so it is entered rather than made: the relative texts must still name the same
    // directories for the copy, the finishing step and a second run.
    WriteBytes(dist / "quilvera._", Compressed(ProgramBytes()));
    WriteBytes(dist / "dutch.wdb", {'w'});
    fs::current_path(root);
    ProgmanServer progman(root / "applications");
    Start();
    layout->SourceEdit->SetText("dist");
    SetTarget("qvdemo");
    EXPECT_EQ(layout->CopyFiles(), 1);
    EXPECT_EQ(fs::current_path(), root);
    EXPECT_TRUE(fs::exists(target / "dutch.wdb"));
    EXPECT_EQ(layout->CopyFiles(), 1);
    EXPECT_FALSE(fs::exists(target / "qvdemo"));
    layout->CmFinish();
    qvtest::PumpMessages();
    EXPECT_EQ(progman.Received(), std::vector<std::string>{Request(target.string() + "/quilvera")});
    EXPECT_TRUE(Ended());
}

TEST_F(RegistrationTest, NoServerInitiatedAndTheInstallerStays) {
    Start();
    SetTarget(target.string());
    ClickFinish();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "No server initiated");
    EXPECT_EQ(Messages()[0].caption, "Message dispatched");
    EXPECT_EQ(Messages()[0].owner, layout->HWindow);
    EXPECT_FALSE(Ended());
    // No block may be left waiting, since a waiting block makes further finish clicks do nothing.
    EXPECT_EQ(layout->PendingCommand, nullptr);
    EXPECT_TRUE(layout->StartButton->IsWindowEnabled());
    EXPECT_TRUE(layout->FinishButton->IsWindowEnabled());

    // A server that starts later is found by the next click.
    FakeProgman progman;
    ClickFinish();
    EXPECT_EQ(progman.executed.size(), 1u);
    EXPECT_TRUE(Ended());
}

TEST_F(RegistrationTest, AcknowledgementsEndTheInstallerAndFreeTheBlockOnce) {
    struct Case {
        const char* what;
        WORD status;
        int acks;
    } cases[] = {
        {"positive", DDE_FACK, 1},
        {"positive with the server's own code", DDE_FACK | 0x12, 1},
        {"acknowledged twice", DDE_FACK, 2},
    };
    for (const Case& c : cases) {
        FakeProgman progman;
        progman.status = c.status;
        progman.acks = c.acks;
        Start();
        SetTarget(target.string());
        ClickFinish();
        EXPECT_EQ(progman.executed.size(), 1u) << c.what;
        EXPECT_TRUE(Ended()) << c.what;
        EXPECT_EQ(progman.terminates, 1) << c.what;
        EXPECT_EQ(qvtest::GlobalInvalidFreeCount(), invalidFrees) << c.what;
        EXPECT_EQ(qvtest::GlobalBlockCount(), blocks) << c.what;
        Stop();
    }
}

// A negative acknowledgement (the service could not write the menu entry: here a file stands where
// its directory goes) is reported, and the installer stays, its conversation ended and the block freed;
// once the entry can be written, "Installatie beeindigen" registers and ends.
TEST_F(RegistrationTest, RefusedRegistrationIsReportedAndTheInstallerStays) {
    WriteBytes(root / "applications", {'x'});
    ProgmanServer progman(root / "applications");
    Start();
    SetTarget(target.string());
    ClickFinish();
    ASSERT_EQ(progman.Received().size(), 1u);
    EXPECT_TRUE(progman.Written().empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "Het menu-item voor Quilvera kon niet worden aangemaakt; het programma is wel "
              "ge\xC3\xAFnstalleerd in:\n" +
                  target.string());
    EXPECT_EQ(Messages()[0].caption, "Quilvera foutmelding");
    EXPECT_EQ(Messages()[0].owner, layout->HWindow);
    EXPECT_EQ(Messages()[0].style, static_cast<UINT>(MB_OK));
    EXPECT_FALSE(Ended());
    EXPECT_EQ(layout->PendingCommand, nullptr);
    EXPECT_EQ(layout->Partner, 0);
    EXPECT_EQ(qvtest::GlobalBlockCount(), blocks);
    EXPECT_TRUE(layout->FinishButton->IsWindowEnabled());

    fs::remove(root / "applications");
    ClickFinish();
    EXPECT_EQ(progman.Written().size(), 1u);
    EXPECT_TRUE(Ended());
}

// Every acknowledgement without its positive bit is a refusal, busy included.
TEST_F(RegistrationTest, NegativeAndBusyAcknowledgementsKeepTheInstallerOpen) {
    for (WORD status : {WORD{0}, DDE_FBUSY, WORD{0x00FF}}) {
        FakeProgman progman;
        progman.status = status;
        qvtest::ClearRecord();
        Start();
        SetTarget(target.string());
        ClickFinish();
        EXPECT_EQ(progman.executed.size(), 1u) << status;
        EXPECT_EQ(Messages().size(), 1u) << status;
        EXPECT_FALSE(Ended()) << status;
        EXPECT_EQ(progman.terminates, 1) << status;
        EXPECT_EQ(qvtest::GlobalBlockCount(), blocks) << status;
        Stop();
    }
}

TEST_F(RegistrationTest, SecondClickWhileWaitingSendsNothingAndFreesNothing) {
    FakeProgman progman;
    progman.acks = 0; // the answer waits
    Start();
    SetTarget(target.string());
    ClickFinish();
    ClickFinish();
    qvtest::ClickControl(*layout->FinishButton);
    qvtest::PumpMessages();
    // Three clicks give one initiate and one command, so the later two stopped before opening a
    // conversation.
    EXPECT_EQ(progman.initiates, 1);
    EXPECT_EQ(progman.executed.size(), 1u);
    EXPECT_FALSE(Ended());
    // The one extra block is the command still waiting for its answer.
    EXPECT_EQ(qvtest::GlobalBlockCount(), blocks + 1);

    // An acknowledgement of another block, and one from another window, free nothing.
    layout->SendMessage(WM_DDE_ACK, reinterpret_cast<WPARAM>(progman.handle), MAKELPARAM(DDE_FACK, 0x7777));
    // Here the block is right, but the sender is the installer's own window and not the partner.
    layout->SendMessage(WM_DDE_ACK, reinterpret_cast<WPARAM>(layout->HWindow),
                        MAKELPARAM(DDE_FACK, GlobalHandleWord(layout->PendingCommand)));
    EXPECT_FALSE(Ended());
    EXPECT_NE(layout->PendingCommand, nullptr);

    // Release now posts two acknowledgements for the one block held back. The second must free
    // nothing, which TearDown checks through the count of invalid frees.
    progman.acks = 2;
    progman.Release();
    qvtest::PumpMessages();
    EXPECT_TRUE(Ended());
}

TEST_F(RegistrationTest, TargetPathsAreQuoted) {
    for (const char* name : {"a,b", "x(1)", "[sq]", "tab)]\n[DeleteGroup(Main"}) {
        fs::path dir = root / name;
        fs::create_directories(dir);
        WriteBytes(dir / "quilvera", {'p'});
        ProgmanServer progman(root / "applications");
        Start();
        SetTarget(dir.string());
        ClickFinish();
        std::string program = dir.string() + "/quilvera";
        ASSERT_EQ(progman.Received(), std::vector<std::string>{Request("\"" + program + "\"")}) << name;
        ASSERT_EQ(progman.Written().size(), 1u) << name;
        std::string escaped; // a line break in the path is written \n in the entry
        for (char ch : program) escaped += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        EXPECT_NE(ReadText(progman.Written()[0]).find("\nTryExec=" + escaped + "\n"), std::string::npos)
            << name;
        // Only the one group and the one item: nothing of the path was read as a command.
        EXPECT_EQ(std::distance(fs::directory_iterator(root / "applications"), fs::directory_iterator()), 1);
        EXPECT_TRUE(Ended()) << name;
        Stop();
        fs::remove_all(root / "applications");
    }
}

TEST_F(RegistrationTest, NotEnoughMemoryForTheCommandBlock) {
    FakeProgman progman;
    Start();
    SetTarget(target.string());
    // Makes the allocation of the command block fail; TearDown resets this with 0.
    qvtest::FailGlobalAllocAt(1);
    ClickFinish();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Not enough memory");
    EXPECT_EQ(Messages()[0].caption, "Message dispatched");
    EXPECT_TRUE(progman.executed.empty());
    // The partner had already answered, so giving up must still end the conversation with it.
    EXPECT_EQ(progman.terminates, 1);
    EXPECT_FALSE(Ended());
}

TEST_F(RegistrationTest, SecondServerAnsweringTheInitiateIsSentAway) {
    FakeProgman first, second;
    // Holding back the answer keeps the installer open, so that Partner can be read after the
    // click.
    first.acks = 0;
    Start();
    SetTarget(target.string());
    ClickFinish();
    EXPECT_EQ(first.executed.size(), 1u);
    EXPECT_TRUE(second.executed.empty());
    EXPECT_EQ(second.terminates, 1);
    // Partner keeps the handle in 16 bits, so it is turned back into a full handle before
    // comparing.
    EXPECT_EQ(HandleFromValue(static_cast<uintptr_t>(layout->Partner)), first.handle);
    // With acks at 0 Release still posts one acknowledgement, which is enough to end the
    // installer.
    first.Release();
    qvtest::PumpMessages();
    EXPECT_TRUE(Ended());
}

TEST_F(RegistrationTest, SettingsAndLanguageQuestions) {
    Start();
    SetTarget(target.string());
    WriteBytes(target / "english.wdb", {'e'});
    WriteBytes(target / "french.wdb", {'f'});
    // Source repeats the argument 1, while Target becomes 2, another language whose word database
    // is present.
    layout->WriteSettings(1);
    // Colour 2: the display has more than 16 colours (it reports -1, more than 256).
    EXPECT_EQ(ReadText(target / "quilvera.set"),
              "Colour = 2\r\nHLitem = 1\r\nEdit = 0\r\nSource = 1\r\nTarget = 2\r\nWordlist = 0\r\n");

    int answer = IDNO;
    // Captures answer by reference, so assigning to it later changes the reply to the following
    // questions.
    qvtest::SetModalResponder([&](qvtest::ModalRequest&) { return answer; });
    qvtest::ClearRecord();
    EXPECT_EQ(layout->AskLanguage("french.wdb"), 0);
    answer = IDYES;
    EXPECT_EQ(layout->AskLanguage("dutch.wdb"), 1);
    EXPECT_EQ(layout->AskLanguage("german.wdb"), 1);
    EXPECT_EQ(layout->AskLanguage("readme.txt"), 1);
    // Four calls but two questions: "german.wdb" and the unknown name return 1 without asking. The
    // count proves this, as the reply was already IDYES by then.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].text, "Wollen Sie die franz\xF6sische Sprache installieren?");
    EXPECT_EQ(Messages()[0].caption, "Quilvera Installation");
    EXPECT_EQ(Messages()[0].style, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(Messages()[1].text, "Wollen Sie die niederl\xE4ndische Sprache installieren?");
}

} // namespace
