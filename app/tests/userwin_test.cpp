// The private-dictionary window on a scratch dictionary, with the main window on the demo data: opening
// and creating, the card window, navigation, the look-up dialog, "Nieuw" / "Wijzigen" / "Bewaren" /
// "Verwijderen" under the record lock (also against a second running copy), import and export, the
// hand-over from the main look-up, copy and paste, and the placement keys.
#include "app/buttonwin.h"
#include "app/globals.h"
#include "app/mainframe.h"
#include "app/morphwin.h"
#include "app/quilvera.h"
#include "app/resources.h"
#include "app/transwin.h"
#include "app/userwin.h"
#include "engine/cfgman.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"
#include "platform/owl/testing.h"
#include "platform/win/clipboard.h"
#include "platform/win/testhook.h"
#include "platform/win/window.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The app's tests are not linked with the platform's test-support library; its second running copy is
// compiled in here.
#include "platform/dos/tests/support/child.cpp"

namespace {

namespace fs = std::filesystem;

std::string ProgramDirectory() {
    const char* dir = std::getenv("QV_PROGRAM_DIR");
    return dir != nullptr ? dir : ".";
}

// The cards of a dictionary in key order as their Print texts ("a | - | c").
std::vector<std::string> Walk(UserDict& dict) {
    std::vector<std::string> cards;
    for (UserCard* card = dict.First(); card != nullptr && card->FieldCount() > 0;) {
        std::ostringstream text;
        card->Print(text);
        cards.push_back(text.str());
        UserCard* next = dict.Next(card->RecNo());
        delete card;
        card = next;
    }
    return cards;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The other running copy: its own UserDict on the same files. Requests on the card whose key is sent
// first (the key is fixed per child: key): 'l' lock it and keep the lock, 'r' release it, 'd' delete it,
// 't' try to lock it and release at once. Answers '+' done, '-' refused; any other request ends it.
int OtherCopy(dostest::Channel& ch, const std::string& name, const std::string& key) {
    dos::set_lock_pause(0);
    UserDict dict(name.c_str());
    if (!dict.IsOpen()) return 1;
    std::unique_ptr<UserCard> held;
    ch.send('o');
    for (;;) {
        const char request = ch.receive();
        std::unique_ptr<UserCard> card(dict.Find(key.c_str(), true));
        char answer = '-';
        switch (request) {
        case 'l':
            if (card && dict.Lock(card.get()) == 0) {
                held = std::move(card);
                answer = '+';
            }
            break;
        case 'r':
            answer = held && dict.Release(held.get()) == 0 ? '+' : '-';
            held.reset();
            break;
        case 'd':
            answer = card && dict.Delete(*card) == 0 ? '+' : '-';
            break;
        case 't':
            if (card && dict.Lock(card.get()) == 0) answer = dict.Release(card.get()) == 0 ? '+' : '?';
            break;
        default:
            return 0;
        }
        ch.send(answer);
    }
}

// The program on the demo data, its settings in a scratch directory that also holds the dictionaries.
class UserWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              (std::string("qv-user-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("QVDIR", dir.c_str(), 1);
        dos::set_lock_pause(0);
        qvtest::SetDesktopSize(800, 600);
        qvtest::SetTickSource([this] { return tick += 600; });
        qvtest::SetModalResponder([this](qvtest::ModalRequest& r) { return Respond(r); });
        qvtest::ClearRecord();
        ClearQuit();
        SetClipboardText("");
        const std::string programDir = ProgramDirectory() + "/";
        TheConceptLib.SetDirectory(programDir.c_str());
        TheMorpher.SetDirectory(programDir.c_str());
    }

    void TearDown() override {
        app.reset();
        qvtest::PumpMessages();
        ClearQuit();
        qvtest::SetModalResponder({});
        qvtest::SetTickSource({});
        qvtest::SetDesktopSize(0, 0);
        unsetenv("QVDIR");
        fs::remove_all(dir);
    }

    // Builds the main window; settings lines go into the settings file first.
    void Start(const std::vector<std::string>& settings = {}) {
        if (!settings.empty()) {
            std::ofstream ini(dir / "quilvera.ini");
            for (const std::string& line : settings) ini << line << "\r\n";
        }
        app = std::make_unique<quilveraApp>();
        app->InitMainWindow();
        TheRscMan.Open((ProgramDirectory() + "/quilvera.rsc").c_str());
        ASSERT_TRUE(app->GetMainWindow()->Create());
        qvtest::PumpMessages();
    }

    // Opens (or creates) the dictionary dir/name through the main frame, as the file dialog's choice
    // name.st would, and inserts the cards given (bar-separated fields).
    void OpenDict(const std::string& name = "mijn", const std::vector<std::string>& cards = {}) {
        std::strcpy(QvGlobals.MainFrame->GetFileName(), (dir / (name + ".st")).c_str());
        QvGlobals.MainFrame->OpenUserDict();
        qvtest::PumpMessages();
        ASSERT_NE(OpenUserFrame, nullptr);
        for (const std::string& text : cards) {
            UserCard card;
            card.Parse(text.c_str());
            ASSERT_EQ(CurrentUserDict->Insert(card), 0);
        }
        Buttons()->UpdateButtons();
    }

    std::string DictName(const std::string& name = "mijn") const { return (dir / name).string(); }

    int Respond(qvtest::ModalRequest& r) {
        switch (r.kind) {
        case qvtest::ModalKind::MessageBox:
            return IDOK;
        case qvtest::ModalKind::Dialog:
            return dialogAction ? dialogAction(r) : IDCANCEL;
        case qvtest::ModalKind::FileOpen:
        case qvtest::ModalKind::FileSave:
            if (chosenFile.empty()) return IDCANCEL;
            r.fileName = chosenFile;
            return IDOK;
        }
        return IDCANCEL;
    }

    // The message boxes shown since the record was cleared, as "text / caption".
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const qvtest::ModalRequest& r : qvtest::Recorded().modals)
            if (r.kind == qvtest::ModalKind::MessageBox) texts.push_back(r.text + " / " + r.caption);
        return texts;
    }

    static UsrButtonWindow* Buttons() { return QvGlobals.CardButtons; }
    static UserCardWindow* Cards() { return QvGlobals.CardWindow; }
    static void Press(int id) {
        qvtest::ClickControl(*Buttons()->GetButton(id));
        qvtest::PumpMessages();
    }
    static bool Enabled(int id) { return Buttons()->GetButton(id)->IsWindowEnabled(); }
    // The ids of the enabled card buttons, in id order.
    static std::vector<int> EnabledButtons() {
        std::vector<int> ids;
        for (int id = IDC_CARDPREVIOUS; id <= IDC_CARDDELETE; ++id)
            if (Buttons()->GetButton(id) != nullptr && Enabled(id)) ids.push_back(id);
        return ids;
    }
    static void TypeValue(int row, const char* text) {
        qvtest::TypeText(*Cards()->GetValueEdit(row), text);
        qvtest::PumpMessages();
    }
    static std::string EditText(TEdit* edit) {
        char text[256];
        edit->GetText(text, sizeof text);
        return text;
    }
    static std::string Key() { return CurrentCard != nullptr ? CurrentCard->Field(0) : "(none)"; }

    // A second running copy on the dictionary, working on the card with that key.
    std::unique_ptr<dostest::Child> OtherCopyOn(const std::string& key) {
        std::string name = DictName();
        auto child = std::make_unique<dostest::Child>(
            [name, key](dostest::Channel& ch) { return OtherCopy(ch, name, key); });
        EXPECT_EQ(child->receive(), 'o');
        return child;
    }
    static char Ask(dostest::Child& child, char request) {
        child.send(request);
        return child.receive();
    }

    fs::path dir;
    DWORD tick = 0;
    std::unique_ptr<quilveraApp> app;
    std::function<int(qvtest::ModalRequest&)> dialogAction;
    std::string chosenFile;
};

using Ids = std::vector<int>;

// Opening and the card buttons ------------------------------------------------------------------------

TEST_F(UserWindowTest, ANewDictionaryGetsItsFieldNamesAndOffersOnlyNieuw) {
    Start();
    OpenDict();
    EXPECT_TRUE(UserDict::Exists(DictName().c_str()));
    EXPECT_EQ(std::string(OpenUserFrame->GetCaption()), DictName());
    EXPECT_EQ(CurrentUserDict->Count(), 1); // the field-names card
    EXPECT_EQ(EditText(Cards()->GetNameEdit(0)), "Zoekwoord:");
    for (int row = 1; row < 7; ++row) EXPECT_EQ(EditText(Cards()->GetNameEdit(row)), "....");
    EXPECT_EQ(EnabledButtons(), Ids{IDC_CARDNEW});
    qvtest::RunIdle();
    EXPECT_FALSE(OpenUserFrame->GetCopyGadget()->GetEnabled());
    EXPECT_FALSE(OpenUserFrame->GetPasteGadget()->GetEnabled());
    EXPECT_EQ(Cards()->GetEditMode(), 0);
    EXPECT_FALSE(Cards()->GetValueEdit(0)->IsWindowVisible());
}

TEST_F(UserWindowTest, NieuwThenBewarenStoresTheCardAndShowsIt) {
    Start();
    OpenDict();
    Press(IDC_CARDNEW);
    EXPECT_EQ(Cards()->GetEditMode(), 1);
    EXPECT_EQ(Cards()->GetNewCardFlag(), 1);
    EXPECT_TRUE(Cards()->GetValueEdit(0)->IsWindowVisible());
    EXPECT_TRUE(Cards()->GetNameEdit(0)->IsWindowVisible());
    EXPECT_EQ(EnabledButtons(), (Ids{IDC_CARDSAVE, IDC_CARDCANCEL}));
    EXPECT_TRUE(OpenUserFrame->GetPasteGadget()->GetEnabled());
    EXPECT_FALSE(OpenUserFrame->GetCopyGadget()->GetEnabled());
    TypeValue(0, "huis");
    TypeValue(2, "house");
    Press(IDC_CARDSAVE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Walk(*CurrentUserDict), std::vector<std::string>{"huis |  | house |  |  |  | "});
    EXPECT_EQ(Key(), "huis");
    EXPECT_EQ(CurrentCard->Field(2), std::string("house"));
    EXPECT_GE(CurrentCard->RecNo(), 0);
    EXPECT_EQ(Cards()->GetEditMode(), 0);
    EXPECT_FALSE(Cards()->GetValueEdit(0)->IsWindowVisible());
    // The only card: no stepping, but changing, deleting and the look-ups.
    EXPECT_EQ(EnabledButtons(), (Ids{IDC_CARDFIRST, IDC_CARDLAST, IDC_CARDNEW, IDC_CARDLOOKUP, IDC_CARDCHANGE,
                                     IDC_CARDDELETE}));
}

TEST_F(UserWindowTest, NieuwEndedWithoutACardBringsThePreviousCardBack) {
    struct Case {
        const char* what;
        const char* typedValue; // into row 0, or null
        const char* typedName;  // into name row 1, or null
        int end;                // IDC_CARDSAVE or IDC_CARDCANCEL
        std::vector<std::string> messages;
        const char* nameAfter; // name of field 1 afterwards
    };
    const Case cases[] = {
        {"Bewaren with nothing typed",
         nullptr,
         nullptr,
         IDC_CARDSAVE,
         {"Een lege woordkaart wordt niet bewaard! / Quilvera melding"},
         "...."},
        {"Annuleren", "kat", nullptr, IDC_CARDCANCEL, {}, "...."},
        {"only a field name typed", nullptr, "Engels", IDC_CARDSAVE, {}, "....Engels"},
        {"Annuleren after a field name", nullptr, "Frans", IDC_CARDCANCEL, {}, "...."},
    };
    Start();
    OpenDict("mijn", {"appel|apple"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press(IDC_CARDFIRST);
        qvtest::ClearRecord();
        Press(IDC_CARDNEW);
        if (c.typedValue != nullptr) TypeValue(0, c.typedValue);
        if (c.typedName != nullptr) {
            qvtest::TypeText(*Cards()->GetNameEdit(1), c.typedName);
            EXPECT_EQ(Buttons()->GetNamesChanged(), 1);
        }
        Press(c.end);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Key(), "appel");
        EXPECT_EQ(CurrentUserDict->Count(), 2);
        EXPECT_EQ(Buttons()->GetBackupCard(), nullptr);
        char name[40];
        CurrentUserDict->GetFieldName(1, name, sizeof name);
        EXPECT_STREQ(name, c.nameAfter);
        if (std::strcmp(c.nameAfter, "....") != 0) CurrentUserDict->SetFieldName(1, "....");
        EXPECT_EQ(EditText(Cards()->GetNameEdit(1)), c.nameAfter);
        Cards()->LoadNames();
    }
}

TEST_F(UserWindowTest, NavigationStepsInKeyOrderAndBeepsAtTheEnds) {
    Start();
    OpenDict("mijn", {"peer|pear", "appel|apple", "boom|tree"});
    std::vector<std::string> seen;
    Press(IDC_CARDFIRST);
    seen.push_back(Key());
    EXPECT_FALSE(Enabled(IDC_CARDPREVIOUS));
    EXPECT_TRUE(Enabled(IDC_CARDNEXT));
    Press(IDC_CARDNEXT);
    seen.push_back(Key());
    EXPECT_TRUE(Enabled(IDC_CARDPREVIOUS));
    Press(IDC_CARDNEXT);
    seen.push_back(Key());
    EXPECT_FALSE(Enabled(IDC_CARDNEXT));
    EXPECT_EQ(seen, (std::vector<std::string>{"appel", "boom", "peer"}));

    // Past the ends: a plain beep, the card stays.
    qvtest::ClearRecord();
    Buttons()->CmNext();
    EXPECT_EQ(Key(), "peer");
    Press(IDC_CARDFIRST);
    Buttons()->CmPrevious();
    EXPECT_EQ(Key(), "appel");
    EXPECT_EQ(qvtest::Recorded().beeps, (std::vector<UINT>{0xFFFFFFFF, 0xFFFFFFFF}));

    Press(IDC_CARDLAST);
    EXPECT_EQ(Key(), "peer");
    Press(IDC_CARDPREVIOUS);
    EXPECT_EQ(Key(), "boom");
}

TEST_F(UserWindowTest, VerwijderenShowsTheNextOrPreviousCardOrAnEmptyOne) {
    Start();
    OpenDict("mijn", {"appel", "boom", "peer"});
    Press(IDC_CARDFIRST);
    Press(IDC_CARDNEXT); // boom
    Press(IDC_CARDDELETE);
    EXPECT_EQ(Key(), "peer"); // the next one
    Press(IDC_CARDDELETE);
    EXPECT_EQ(Key(), "appel"); // the last in key order: the one before
    Press(IDC_CARDDELETE);
    // The only card went: an empty card, and a delete that worked is no failure.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Key(), "");
    EXPECT_TRUE(Walk(*CurrentUserDict).empty());
    EXPECT_EQ(CurrentUserDict->Count(), 1);
    EXPECT_EQ(EnabledButtons(), Ids{IDC_CARDNEW});
}

} // namespace
