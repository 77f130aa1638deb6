// The Program Manager service: the conversation as a client window sees it, and the desktop entries
// that its commands write.
#include "platform/dde/dde.h"
#include "platform/dde/progman.h"
#include "platform/win/atom.h"
#include "platform/win/constants.h"
#include "platform/win/globalmem.h"
#include "platform/win/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// For the DDE messages used here, wParam carries the window of the sender and lParam two 16-bit
// halves whose meaning depends on the message.
struct Msg {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// A client window that records what it receives and deletes the atoms of an initiate's answer.
class Client : public WindowProcedure {
public:
    Client() { handle = RegisterWindowProcedure(this); }
    ~Client() override { UnregisterWindowProcedure(handle); }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        received.push_back({msg, wParam, lParam});
        // WM_DDE_ACK has two layouts. In answer to an initiate, lParam holds the application and
        // topic atoms; in answer to an execute, it holds a status and the handle of the command
        // block. The flag tells them apart: without it a status and a block handle would be
        // deleted as if they were atoms.
        if (msg == WM_DDE_ACK && initiating) {
            char app[64], topic[64];
            GlobalGetAtomName(LOWORD(lParam), app, sizeof app);
            GlobalGetAtomName(HIWORD(lParam), topic, sizeof topic);
            answers.push_back(std::string(app) + "|" + topic);
            // The atoms of the answer belong to the receiver. If they were kept, the atom count
            // compared in TearDown would not match.
            GlobalDeleteAtom(LOWORD(lParam));
            GlobalDeleteAtom(HIWORD(lParam));
        }
        return 0;
    }
    QWidget* NativeWidget() const override { return nullptr; }
    HWND ParentHandle() const override { return nullptr; }

    // A null name is sent as atom 0, which stands for any service or any topic. SendMessage
    // returns after the receivers have run, so the answers arrive while the flag is set, and the
    // client's own atoms can be deleted straight afterwards.
    void Initiate(const char* app, const char* topic) {
        ATOM a = app ? GlobalAddAtom(app) : 0, t = topic ? GlobalAddAtom(topic) : 0;
        initiating = true;
        SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(handle), MAKELPARAM(a, t));
        initiating = false;
        if (a) GlobalDeleteAtom(a);
        if (t) GlobalDeleteAtom(t);
    }
    // Posts the command text to the server; returns the block.
    HGLOBAL Execute(HWND server, const std::string& text) {
        // The extra byte holds the terminating null. The message is posted, not sent, so the
        // server reads the block only when the queue is delivered: the block must stay allocated
        // until then, and the caller frees it after the acknowledgement.
        HGLOBAL h = GlobalAlloc(GMEM_DDESHARE, text.size() + 1);
        std::memcpy(GlobalLock(h), text.c_str(), text.size() + 1);
        GlobalUnlock(h);
        PostMessage(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(handle),
                    MAKELPARAM(0, GlobalHandleWord(h)));
        return h;
    }
    // Searches from the newest message back, so a second acknowledgement hides the first. The
    // pointer leads into the vector and may dangle once another message is recorded; use it before
    // delivering more.
    const Msg* Last(UINT msg) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->msg == msg) return &*it;
        return nullptr;
    }

    HWND handle;
    bool initiating = false;
    std::vector<Msg> received;
    std::vector<std::string> answers;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProgmanTest : public ::testing::Test {
protected:
    // The directory carries the name of the test, so two tests do not share files. The atom and
    // block counts are taken before the test body creates anything and are the baseline for
    // TearDown.
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("qv-progman-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        apps = root / "share" / "applications";
        atoms = qvtest::GlobalAtomCount();
        blocks = qvtest::GlobalBlockCount();
    }
    void TearDown() override {
        // Messages still waiting are handled first, so that the counts are compared after the
        // queue has been worked off. By now the servers and clients local to the test body are
        // destroyed, and what they held should be released.
        DeliverPostedMessages();
        EXPECT_EQ(qvtest::GlobalAtomCount(), atoms);
        EXPECT_EQ(qvtest::GlobalBlockCount(), blocks);
        fs::remove_all(root);
    }
    fs::path root;
    fs::path apps;
    int atoms = 0;
    int blocks = 0;
};

TEST_F(ProgmanTest, ConversationCreatesTheEntryAndAcknowledges) {
    ProgmanServer server(apps);
    Client client;
    client.Initiate("PROGMAN", "PROGMAN");
    ASSERT_EQ(client.answers, (std::vector<std::string>{"PROGMAN|PROGMAN"}));
    // The sender of the first acknowledgement is the window that the client has to address for the
    // rest of the conversation.
    EXPECT_EQ(reinterpret_cast<HWND>(client.received[0].wParam), server.Handle());

    // The item name contains a line feed, which is expected back as a space in Name and as a dash
    // in the file name. The third argument names the program itself as the icon, and the entry
    // below has no Icon line for it.
    const std::string text = "[CreateGroup(Quilvera)][AddItem(/home/anna/qvdemo/quilvera,Quilvera\nDEMO V2.0,"
                             "/home/anna/qvdemo/quilvera)]";
    HGLOBAL block = client.Execute(server.Handle(), text);
    DeliverPostedMessages();
    const Msg* ack = client.Last(WM_DDE_ACK);
    ASSERT_NE(ack, nullptr);
    EXPECT_EQ(reinterpret_cast<HWND>(ack->wParam), server.Handle());
    EXPECT_EQ(LOWORD(ack->lParam), DDE_FACK);
    // The high word hands the block back, which lets the client tell which command was answered
    // and free its memory.
    EXPECT_EQ(HIWORD(ack->lParam), GlobalHandleWord(block));
    EXPECT_EQ(server.Received(), (std::vector<std::string>{text}));
    EXPECT_EQ(GlobalFree(block), nullptr); // the block was left to the client

    fs::path entry = apps / "quilvera" / "quilvera-demo-v2.0.desktop";
    ASSERT_EQ(server.Written(), (std::vector<fs::path>{entry}));
    EXPECT_EQ(ReadFile(entry), "[Desktop Entry]\nType=Application\nVersion=1.4\nName=Quilvera DEMO V2.0\n"
                               "Exec=\"/home/anna/qvdemo/quilvera\"\nTryExec=/home/anna/qvdemo/quilvera\n"
                               "Path=/home/anna/qvdemo\nTerminal=false\nCategories=Office;Dictionary;\n");

    // Terminate is answered with a terminate; an execute after it is refused.
    PostMessage(server.Handle(), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client.handle), 0);
    DeliverPostedMessages();
    ASSERT_NE(client.Last(WM_DDE_TERMINATE), nullptr);
    block = client.Execute(server.Handle(), "[CreateGroup(Other)]");
    DeliverPostedMessages();
    // A low word of 0 is the negative answer. Even a refused command is acknowledged, so the
    // client learns that it may free the block.
    EXPECT_EQ(LOWORD(client.Last(WM_DDE_ACK)->lParam), 0);
    EXPECT_FALSE(fs::exists(apps / "other"));
    GlobalFree(block);
}

// Service and topic must both match, without regard to case. The first two calls get no answer,
// and the last two get one each, which makes the count 2.
TEST_F(ProgmanTest, AnswersOnlyItsOwnService) {
    ProgmanServer server(apps);
    Client client;
    client.Initiate("WINWORD", "PROGMAN");
    client.Initiate("PROGMAN", "System");
    EXPECT_TRUE(client.answers.empty());
    client.Initiate(nullptr, nullptr); // any service, any topic
    client.Initiate("progman", "ProgMan");
    EXPECT_EQ(client.answers.size(), 2u);
}

TEST_F(ProgmanTest, FailedCommandIsAcknowledgedNegativelyAndEndsTheRun) {
    ProgmanServer server(apps);
    Client client;
    client.Initiate("PROGMAN", "PROGMAN");
    // The acknowledgement covers the whole string: CreateGroup alone is valid, yet the answer is
    // negative because DeleteGroup fails. The empty list of written files shows that the AddItem
    // after it was not run.
    HGLOBAL block = client.Execute(server.Handle(), "[CreateGroup(Q)][DeleteGroup(Main)][AddItem(/x/q)]");
    DeliverPostedMessages();
    EXPECT_EQ(LOWORD(client.Last(WM_DDE_ACK)->lParam), 0);
    EXPECT_TRUE(server.Written().empty());
    GlobalFree(block);
}

TEST_F(ProgmanTest, ClosingTheServerEndsOpenConversations) {
    // The client is declared outside the block so that it outlives the server and its window still
    // exists when the terminate arrives.
    Client client;
    {
        ProgmanServer server(apps);
        client.Initiate("PROGMAN", "PROGMAN");
    }
    DeliverPostedMessages();
    EXPECT_NE(client.Last(WM_DDE_TERMINATE), nullptr);
}

TEST_F(ProgmanTest, CommandsAndTheEntriesTheyWrite) {
    // The arguments of AddItem go by position: program, name, icon, three that leave no trace in
    // these entries, then the working directory. In the K row the seventh argument, /srv/work,
    // replaces the program's own directory as Path. A line feed with the spaces after it shrinks
    // to one space, and quotes keep a comma inside an argument.
    struct Case {
        const char* commands;
        bool ok;
        const char* file;     // relative to the applications directory, or null
        const char* contains; // a line the file must hold
    } cases[] = {
        {"[AddItem(/x/q)]", false, nullptr, nullptr}, // no group yet
        {"[CreateGroup()]", false, nullptr, nullptr},
        {"[CreateGroup(Q)][AddItem(q)]", false, nullptr, nullptr}, // not an absolute path
        {"[CreateGroup(Q)][AddItem(/x/q,,,,,,relative)]", false, nullptr, nullptr},
        {"[CreateGroup(Q)][AddItem(/x/q,a,b,c,d,e,f,g,h,i)]", false, nullptr, nullptr}, // ten arguments
        {"[CreateGroup(Q)][AddItem(/x/bad\x01name)]", false, nullptr, nullptr},
        {"[CreateGroup(Q)][AddItem(/opt/qv/quilvera)]", true, "q/quilvera.desktop", "Path=/opt/qv\n"},
        {"[CreateGroup(Q)][AddItem(/opt/qv/quilvera,Two\n  Lines)]", true, "q/two-lines.desktop",
         "Name=Two Lines\n"},
        {"[CreateGroup(Q)][AddItem(/opt/qv/quilvera,I,/opt/qv/quilvera.png)]", true, "q/i.desktop",
         "Icon=/opt/qv/quilvera.png\n"},
        {"[CreateGroup(Q)][AddItem(/opt/qv/quilvera,J,/opt/qv/quilvera)]", true, "q/j.desktop",
         "Path=/opt/qv\n"},
        {"[CreateGroup(Q)][AddItem(/opt/qv/quilvera,K,,0,10,10,/srv/work)]", true, "q/k.desktop",
         "Path=/srv/work\n"},
        {"[CreateGroup(\"../../Evil Group\")][AddItem(/opt/qv/quilvera,\"../../.profile\")]", true,
         "evil-group/profile.desktop", "Name=../../.profile\n"},
        {"[createGROUP(Q)][additem(\"/opt/a,b/quilvera\",X)]", true, "q/x.desktop",
         "Exec=\"/opt/a,b/quilvera\"\n"},
    };
    for (const Case& c : cases) {
        // A fresh server and an empty directory for each row, so that neither a group nor a file
        // from the row before can make this one pass.
        fs::remove_all(apps);
        ProgmanServer server(apps);
        EXPECT_EQ(server.Execute(c.commands), c.ok) << c.commands;
        if (c.file == nullptr) {
            EXPECT_TRUE(server.Written().empty()) << c.commands;
            continue;
        }
        ASSERT_EQ(server.Written(), (std::vector<fs::path>{apps / c.file})) << c.commands;
        std::string text = ReadFile(apps / c.file);
        EXPECT_NE(text.find(c.contains), std::string::npos) << c.commands << "\n" << text;
        // Rows that do not expect an icon must have no Icon line; this covers the J row, where the
        // icon is the program file.
        if (std::string(c.contains).rfind("Icon=", 0) != 0) {
            EXPECT_EQ(text.find("Icon="), std::string::npos) << c.commands;
        }
        // Nothing was written beside the applications directory.
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            // The walk starts at the root of the test, two levels above the applications
            // directory, so an entry that climbed out of its group by "../.." would be seen here.
            // The share directory itself is listed too and has to be allowed.
            const fs::path& p = e.path();
            bool inside = p.string().rfind(apps.string(), 0) == 0 || p == root / "share";
            EXPECT_TRUE(inside) << p << " after " << c.commands;
        }
    }
}

TEST_F(ProgmanTest, NoApplicationsDirectoryFailsTheCommand) {
    // The directory from the environment: with neither XDG_DATA_HOME nor HOME there is none.
    const char* home = std::getenv("HOME");
    // The values are copied because changing the environment may invalidate the pointers.
    // Afterwards the pointers serve only to tell whether the variable was set.
    std::string savedHome = home ? home : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = xdg ? xdg : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    ProgmanServer server;
    EXPECT_FALSE(server.Execute("[CreateGroup(Q)]"));
    // The same server now succeeds, so the directory is looked up when commands run and not fixed
    // at construction.
    setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
    EXPECT_TRUE(server.Execute("[CreateGroup(Q)][AddItem(/opt/qv/quilvera)]"));
    EXPECT_TRUE(fs::exists(apps / "q" / "quilvera.desktop"));
    // HOME needs no else branch: the test only removed it. XDG_DATA_HOME was given a value above,
    // so it must be removed again when it was not set before.
    if (home) setenv("HOME", savedHome.c_str(), 1);
    if (xdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
