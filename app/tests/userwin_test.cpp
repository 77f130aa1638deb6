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
#include "userdict/tests/support/dictfixture.h"
#include "userdict/tests/support/othercopy.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace quilvera;

namespace {

namespace fs = std::filesystem;

// The environment variable names the directory with the program's data files; without it the
// working directory is used. The null check has to come first, because building a std::string from
// a null pointer is undefined.
std::string ProgramDirectory() {
    const char* dir = std::getenv("QV_PROGRAM_DIR");
    return dir != nullptr ? dir : ".";
}

using udtest::OtherCopy;
using udtest::Walk;

// Reads in binary mode so that the "\r\n" line ends stay in the text and the byte-for-byte
// comparisons hold. A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program on the demo data, its settings in a scratch directory that also holds the dictionaries.
class UserWindowTest : public ::testing::Test {
protected:
    // Everything the program takes from outside is put in place here before a test builds the
    // application in Start(): the settings directory, the desktop size, the clock, the answers to
    // modal windows and the data directories. A test that needs other settings passes them to
    // Start().
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test name make the directory unique, so tests running side by side do not
        // share dictionaries. It is emptied before use, because a run that was broken off leaves
        // its files behind.
        dir = fs::temp_directory_path() /
              (std::string("qv-user-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("QVDIR", dir.c_str(), 1);
        dos::set_lock_pause(0);
        qvtest::SetDesktopSize(800, 600);
        // Each reading of the clock returns 600 more than the one before (600, 1200, 1800 ...), so
        // two timed events are at least 600 apart, however fast the test runs.
        qvtest::SetTickSource([this] { return tick += 600; });
        // The responder and the tick source both capture this fixture, which is why TearDown takes
        // them out again before the fixture is destroyed.
        qvtest::SetModalResponder([this](qvtest::ModalRequest& r) { return Respond(r); });
        qvtest::ClearRecord();
        ClearQuit();
        SetClipboardText("");
        const std::string programDir = ProgramDirectory() + "/";
        TheConceptLib.SetDirectory(programDir.c_str());
        TheMorpher.SetDirectory(programDir.c_str());
    }

    // The application goes first, while the responder, the clock, QVDIR and the directory it works
    // with still exist. Only after its remaining messages are pumped are the hooks removed and the
    // directory deleted.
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
        // Without settings the file is left alone, so a second Start() in the same test finds what
        // the earlier run stored. With settings the stream truncates it, and only the lines given
        // here are in it.
        if (!settings.empty()) {
            std::ofstream ini(dir / "quilvera.ini");
            for (const std::string& line : settings) ini << line << "\r\n";
        }
        // The assignment destroys the old application only after the new one is built. A test that
        // starts more than once therefore calls app.reset() itself before the next Start(), so
        // that two applications do not exist together.
        app = std::make_unique<quilveraApp>();
        app->InitMainWindow();
        TheRscMan.Open((ProgramDirectory() + "/quilvera.rsc").c_str());
        // A failing ASSERT leaves only this helper, not the test that called it; the same goes for
        // the ones in OpenDict.
        ASSERT_TRUE(app->GetMainWindow()->Create());
        qvtest::PumpMessages();
    }

    // Opens (or creates) the dictionary dir/name through the main frame, as the file dialog's choice
    // name.st would, and inserts the cards given (bar-separated fields).
    void OpenDict(const std::string& name = "mijn", const std::vector<std::string>& cards = {}) {
        // The path handed over carries the extension .st, as a file dialog would return it. The
        // program keeps the dictionary's name without it, which is what DictName() gives.
        std::strcpy(QvGlobals.MainFrame->GetFileName(), (dir / (name + ".st")).c_str());
        QvGlobals.MainFrame->OpenUserDict();
        qvtest::PumpMessages();
        ASSERT_NE(OpenUserFrame, nullptr);
        for (const std::string& text : cards) {
            // Parse splits at the bars: "appel|apple" gives field 0, the key, "appel" and field 1
            // "apple". Insert answers 0 when the card was stored.
            UserCard card;
            card.Parse(text.c_str());
            ASSERT_EQ(CurrentUserDict->Insert(card), 0);
        }
        // The cards went straight into the dictionary, past the window, so the buttons still have
        // the state of the dictionary as it was opened. Without this call a test could not press
        // "first" on a dictionary that was just created.
        Buttons()->UpdateButtons();
    }

    // The base path without an extension; the dictionary's files .st, .mp and .nx are named from
    // it.
    std::string DictName(const std::string& name = "mijn") const { return (dir / name).string(); }

    // Stands in for the user at every modal window. Message boxes are answered with OK and can be
    // read back through Messages(). Dialogs run dialogAction, and file dialogs return chosenFile.
    // Whatever a test has not prepared is cancelled, so an unexpected dialog cannot hang the run.
    int Respond(qvtest::ModalRequest& r) {
        switch (r.kind) {
        case qvtest::ModalKind::MessageBox:
            return IDOK;
        case qvtest::ModalKind::Dialog:
            return dialogAction ? dialogAction(r) : IDCANCEL;
        case qvtest::ModalKind::FileOpen:
        case qvtest::ModalKind::FileSave:
            // A test cancels the file dialog by leaving chosenFile empty.
            if (chosenFile.empty()) return IDCANCEL;
            r.fileName = chosenFile;
            return IDOK;
        }
        return IDCANCEL;
    }

    // The message boxes shown since the record was cleared, as "text / caption".
    static std::vector<std::string> Messages() {
        // Picks the message boxes out of all recorded modal windows, in the order they appeared.
        // Dialogs and file dialogs are left out, so a test that only opens those still sees an
        // empty list.
        std::vector<std::string> texts;
        for (const qvtest::ModalRequest& r : qvtest::Recorded().modals)
            if (r.kind == qvtest::ModalKind::MessageBox) texts.push_back(r.text + " / " + r.caption);
        return texts;
    }

    static UsrButtonWindow* Buttons() { return QvGlobals.CardButtons; }
    static UserCardWindow* Cards() { return QvGlobals.CardWindow; }
    // Clicks as the user would and then pumps, so that messages posted by the click are handled
    // before the test looks at the result. The button's handler may run a whole modal dialog
    // inside this call.
    static void Press(int id) {
        qvtest::ClickControl(*Buttons()->GetButton(id));
        qvtest::PumpMessages();
    }
    static bool Enabled(int id) { return Buttons()->GetButton(id)->IsWindowEnabled(); }
    // The ids of the enabled card buttons, in id order.
    static std::vector<int> EnabledButtons() {
        // Relies on the button ids being consecutive from IDC_CARDPREVIOUS to IDC_CARDDELETE. Ids
        // in that range without a button are skipped. Expected lists must be written in id order,
        // since the vectors are compared element by element.
        std::vector<int> ids;
        for (int id = IDC_CARDPREVIOUS; id <= IDC_CARDDELETE; ++id)
            if (Buttons()->GetButton(id) != nullptr && Enabled(id)) ids.push_back(id);
        return ids;
    }
    // The text is added to what the edit holds: typing "s" in a row with "tree" gives "trees". A
    // test that wants to replace the text clears the edit first.
    static void TypeValue(int row, const char* text) {
        qvtest::TypeText(*Cards()->GetValueEdit(row), text);
        qvtest::PumpMessages();
    }
    static std::string EditText(TEdit* edit) {
        char text[256];
        edit->GetText(text, sizeof text);
        return text;
    }
    // "(none)" tells a missing current card apart from a current card whose key is empty, which is
    // what remains after the last card is deleted.
    static std::string Key() { return CurrentCard != nullptr ? CurrentCard->Field(0) : "(none)"; }

    // A second running copy on the dictionary, working on the card with that key.
    std::unique_ptr<dostest::Child> OtherCopyOn(const std::string& key) {
        // The name and the key are captured by value, so the child does not depend on variables of
        // this function. Waiting for 'o' makes sure the other copy has reported in before the test
        // goes on; without it a later lock request could come too early.
        std::string name = DictName();
        auto child = std::make_unique<dostest::Child>(
            [name, key](dostest::Channel& ch) { return OtherCopy(ch, name, key); });
        EXPECT_EQ(child->receive(), 'o');
        return child;
    }
    // One request, one answer: '+' for granted, '-' for refused. 'l' takes the lock and keeps it,
    // 'r' releases it, and 't' only tries it: after a 't' that was granted this copy can still
    // start changing the card.
    static char Ask(dostest::Child& child, char request) {
        child.send(request);
        return child.receive();
    }

    fs::path dir;
    DWORD tick = 0;
    std::unique_ptr<quilveraApp> app;
    // What the "user" does in the next dialog, and the id that ends it. It is called while the
    // dialog is running, inside the Press() that opened it, so it may use that test's local
    // variables by reference.
    std::function<int(qvtest::ModalRequest&)> dialogAction;
    // The path that both the open and the save dialog return; it stays set until a test changes
    // it.
    std::string chosenFile;
};

using Ids = std::vector<int>;

// Opening and the card buttons ------------------------------------------------------------------------

TEST_F(UserWindowTest, ANewDictionaryGetsItsFieldNamesAndOffersOnlyNieuw) {
    Start();
    OpenDict();
    EXPECT_TRUE(UserDict::Exists(DictName().c_str()));
    EXPECT_EQ(std::string(OpenUserFrame->GetCaption()), DictName());
    // The menu's hints in the status bar.
    ASSERT_TRUE(qvtest::HighlightMenuItem(*OpenUserFrame, CM_IMPORT));
    EXPECT_STREQ(OpenUserFrame->GetStatusBar()->GetHintText(), "Importeert woordenlijst");
    qvtest::CloseMenu(*OpenUserFrame);
    EXPECT_EQ(CurrentUserDict->Count(), 1); // the field-names card
    EXPECT_EQ(EditText(Cards()->GetNameEdit(0)), "Zoekwoord:");
    for (int row = 1; row < 7; ++row) EXPECT_EQ(EditText(Cards()->GetNameEdit(row)), "....");
    EXPECT_EQ(EnabledButtons(), Ids{IDC_CARDNEW});
    // OWL enables command gadgets in idle time, so idle processing has to run before their state
    // is read.
    qvtest::RunIdle();
    EXPECT_FALSE(OpenUserFrame->GetCopyGadget()->GetEnabled());
    EXPECT_FALSE(OpenUserFrame->GetPasteGadget()->GetEnabled());
    EXPECT_EQ(Cards()->GetEditMode(), 0);
    // Outside edit mode the edits exist but are hidden; the values are then shown in the cells.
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
    // Walk joins the fields with bars and shows an empty one as "-". A card made by "Nieuw" has a
    // field for each of the seven rows, hence the trailing dashes; a card inserted as "huis|house"
    // shows just its two fields.
    EXPECT_EQ(Walk(*CurrentUserDict), std::vector<std::string>{"huis | - | house | - | - | - | -"});
    EXPECT_EQ(Key(), "huis");
    EXPECT_EQ(CurrentCard->Field(2), std::string("house"));
    // A record number of 0 or more shows that the current card is the stored one, not merely the
    // texts that were typed.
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
        // The typed name goes behind the dots already in the edit, so "Engels" makes "....Engels".
        // "Bewaren" stores such a name even when no value was typed, and then shows no message
        // about an empty card.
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
        // Each case starts from a shown card, so there is a previous card to bring back. The
        // record is cleared after this, so that only messages of the case itself count.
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
        // The field-names card and "appel": the "kat" that was typed and cancelled has not become
        // a card.
        EXPECT_EQ(CurrentUserDict->Count(), 2);
        // "Nieuw" puts the previous card aside as the backup card. Once it is shown again the
        // buttons window must no longer hold it.
        EXPECT_EQ(Buttons()->GetBackupCard(), nullptr);
        char name[40];
        CurrentUserDict->GetFieldName(1, name, sizeof name);
        EXPECT_STREQ(name, c.nameAfter);
        // Puts the dictionary back for the next case. This changes only the stored name: the edit
        // still shows the old one, so the check below can compare it, and LoadNames() then brings
        // the edit in line.
        if (std::strcmp(c.nameAfter, "....") != 0) CurrentUserDict->SetFieldName(1, "....");
        EXPECT_EQ(EditText(Cards()->GetNameEdit(1)), c.nameAfter);
        Cards()->LoadNames();
    }
}

TEST_F(UserWindowTest, NavigationStepsInKeyOrderAndBeepsAtTheEnds) {
    Start();
    // Inserted out of order on purpose: stepping has to follow the keys (appel, boom, peer), not
    // the order of the records.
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
    // The commands are called directly because the buttons are disabled at the ends, as was just
    // checked; a click would not reach the handler.
    Buttons()->CmNext();
    EXPECT_EQ(Key(), "peer");
    Press(IDC_CARDFIRST);
    Buttons()->CmPrevious();
    EXPECT_EQ(Key(), "appel");
    // One beep for each of the two refused steps; the "first" button pressed in between adds none.
    EXPECT_EQ(qvtest::Recorded().beeps, (std::vector<UINT>{0xFFFFFFFF, 0xFFFFFFFF}));

    Press(IDC_CARDLAST);
    EXPECT_EQ(Key(), "peer");
    Press(IDC_CARDPREVIOUS);
    EXPECT_EQ(Key(), "boom");
}

TEST_F(UserWindowTest, VerwijderenShowsTheNextOrPreviousCardOrAnEmptyOne) {
    Start();
    // Deleting is followed through from the middle: without "boom" the next card is "peer",
    // without "peer" there is no next one and "appel" is shown, and without "appel" nothing is
    // left to show.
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
    // The field-names card stays when the last word card is deleted; Count() includes it, while
    // Walk() does not list it.
    EXPECT_EQ(CurrentUserDict->Count(), 1);
    EXPECT_EQ(EnabledButtons(), Ids{IDC_CARDNEW});
}

// The look-up dialog -------------------------------------------------------------------------------------

// The entries of a combo box.
std::vector<std::string> Entries(TComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->GetCount(); ++i) {
        char text[128];
        combo->GetString(text, sizeof text, i);
        entries.push_back(text);
    }
    return entries;
}

// GetWindowPtr turns the window handle into the OWL object. The cast gives null when the window is
// something other than the look-up dialog.
UsrLkupDlg* DialogOf(const qvtest::ModalRequest& r) {
    return dynamic_cast<UsrLkupDlg*>(GetWindowPtr(r.window));
}

TEST_F(UserWindowTest, TheLookUpDialogListsTheNeighboursOfTheTypedTextAndBeepsWhenNoneBeginsWithIt) {
    struct Case {
        const char* typed;
        std::vector<std::string> entries;
        int selected;
        bool beep;
    };
    // With "ax", the "a" still finds appel; at "ax" the nearest key is boom, which does not begin
    // with it, so the dialog beeps. With "zz" no key is as high as the text, so the last word is
    // selected, without a beep.
    const Case cases[] = {
        {"app", {"appel", "boom"}, 0, false},
        {"ax", {"appel", "boom"}, 1, true},  // the nearest word, boom, does not begin with it
        {"zz", {"appel", "boom"}, 1, false}, // boom sorts before zz
        {"bo", {"appel", "boom"}, 1, false},
    };
    Start();
    OpenDict("mijn", {"appel|apple", "boom|tree"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> entries;
        // -2 cannot come from the list, which uses -1 for no selection, so a dialog that did not
        // run is told apart from a list with nothing selected.
        int selected = -2;
        dialogAction = [&](qvtest::ModalRequest& r) {
            UsrLkupDlg* dlg = DialogOf(r);
            EXPECT_NE(dlg, nullptr);
            // EXPECT does not leave the function, and ASSERT cannot be used in a lambda that
            // returns a value, so the null case needs its own way out.
            if (dlg == nullptr) return IDCANCEL;
            EXPECT_EQ(r.resourceId, IDD_USERLOOKUP);
            EXPECT_EQ(OpenUserFrame->IsLookUpDialogOpen(), 1);
            // Centred on the frame.
            const TRect own = dlg->GetWindowRect();
            const TRect frame = OpenUserFrame->GetWindowRect();
            EXPECT_NEAR(own.left + own.Width() / 2, frame.left + frame.Width() / 2, 1);
            EXPECT_NEAR(own.top + own.Height() / 2, frame.top + frame.Height() / 2, 1);
            // Remembers how many beeps there were before typing; beeps from the earlier cases are
            // still in the record and must not count for this one.
            const size_t beeps = qvtest::Recorded().beeps.size();
            qvtest::TypeText(*dlg->GetEdit(), c.typed);
            entries = Entries(dlg->GetCombo());
            selected = dlg->GetCombo()->GetSelIndex();
            // The beep of the last keystroke: the nearest word after the whole text is typed.
            const std::vector<UINT>& all = qvtest::Recorded().beeps;
            EXPECT_EQ(all.size() > beeps && all.back() == 0xFFFFFFFF, c.beep);
            // OK is returned in each case, also after the beep: a text that no word begins with
            // still leads to the word selected in the list, as the check of Key() shows.
            return IDOK;
        };
        Press(IDC_CARDLOOKUP);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(selected, c.selected);
        // OK looks up the word the list shows.
        EXPECT_EQ(Key(), c.entries[static_cast<size_t>(c.selected)]);
        EXPECT_EQ(OpenUserFrame->IsLookUpDialogOpen(), 0);
    }
}

TEST_F(UserWindowTest, TheLookUpDialogTakesAChosenWordKeepsTheLastOneWhenEmptiedAndChangesNothingOnCancel) {
    Start();
    OpenDict("mijn", {"appel|apple", "boom|tree", "peer|pear"});
    Press(IDC_CARDFIRST);

    // Choosing from the list puts the word into the edit, and OK looks it up.
    dialogAction = [](qvtest::ModalRequest& r) {
        UsrLkupDlg* dlg = DialogOf(r);
        qvtest::TypeText(*dlg->GetEdit(), "a");
        // The list holds all the neighbours, not only words that begin with "a", so entry 2
        // (counted from 0) is "peer".
        qvtest::ChooseComboEntry(*dlg->GetCombo(), 2);
        EXPECT_EQ(EditText(dlg->GetEdit()), "peer");
        return IDOK;
    };
    Press(IDC_CARDLOOKUP);
    EXPECT_EQ(Key(), "peer");

    // Emptying the edit empties the list; OK then looks up the word selected before.
    dialogAction = [](qvtest::ModalRequest& r) {
        UsrLkupDlg* dlg = DialogOf(r);
        qvtest::TypeText(*dlg->GetEdit(), "bo");
        // Typing "bo" selected boom. Clearing the edit empties the list, so the dialog has to
        // remember that word itself for OK to find it.
        dlg->GetEdit()->Clear();
        EXPECT_EQ(dlg->GetCombo()->GetCount(), 0);
        return IDOK;
    };
    Press(IDC_CARDLOOKUP);
    EXPECT_EQ(Key(), "boom");

    // Cancel leaves the card as it was.
    dialogAction = [](qvtest::ModalRequest& r) {
        qvtest::TypeText(*DialogOf(r)->GetEdit(), "appel");
        return IDCANCEL;
    };
    Press(IDC_CARDLOOKUP);
    EXPECT_EQ(Key(), "boom");
}

TEST_F(UserWindowTest, AMainLookUpWhileTheLookUpDialogIsOpenShowsItsMessageAndKeepsTheCard) {
    Start();
    OpenDict("mijn", {"appel|apple", "boom|tree"});
    Press(IDC_CARDFIRST);
    // The action runs while the dialog is open, which is when a look-up in the main window can
    // clash with it. "boom" exists in the dictionary, so an unguarded hand-over would have changed
    // the current card.
    dialogAction = [](qvtest::ModalRequest&) {
        QvGlobals.ButtonWindow->LookUpWord("boom");
        EXPECT_EQ(Key(), "appel");
        return IDCANCEL;
    };
    qvtest::ClearRecord();
    Press(IDC_CARDLOOKUP);
    EXPECT_EQ(Messages(), std::vector<std::string>{"U heeft nog een opzoek-dialoog open. Selecteer priv\xE9-"
                                                   "woordenboek en sluit dialoog af. / Quilvera melding"});
    EXPECT_EQ(Key(), "appel");
}

TEST_F(UserWindowTest, ClosingTheMainWindowWhileTheLookUpDialogIsOpenEndsItWithTheWindow) {
    Start();
    OpenDict("mijn", {"appel|apple", "boom|tree"});
    Press(IDC_CARDFIRST);
    // The main window stays usable under the dialog: Alt+F4 there closes the private-dictionary window
    // and its dialog while the dialog runs.
    dialogAction = [](qvtest::ModalRequest& r) {
        qvtest::TypeText(*DialogOf(r)->GetEdit(), "boom");
        qvtest::CloseBox(*QvGlobals.MainFrame);
        qvtest::PumpMessages();
        // The frame is destroyed before the dialog's own call has returned. The code behind the
        // look-up button therefore resumes after its window is gone and may not touch the frame,
        // the dictionary or the card.
        EXPECT_EQ(OpenUserFrame, nullptr);
        // The dialog ends with OK although its window has been closed; the word typed in it must
        // then not be looked up.
        return IDOK;
    };
    Press(IDC_CARDLOOKUP);
    EXPECT_EQ(OpenUserFrame, nullptr);
    EXPECT_EQ(CurrentUserDict, nullptr);
    EXPECT_EQ(CurrentCard, nullptr);
    // Destroying the application must not bring the card back or release it a second time.
    app.reset();
    EXPECT_EQ(CurrentCard, nullptr);
}

// The hand-over from the main look-up ---------------------------------------------------------------------

TEST_F(UserWindowTest, AMainLookUpShowsTheFoundCard) {
    Start();
    OpenDict("mijn", {"appel|apple", "huis|house"});
    Press(IDC_CARDFIRST);
    // The look-up is made in the main window and not in this one; the found card is handed over to
    // the private-dictionary window.
    QvGlobals.ButtonWindow->LookUpWord("huis");
    qvtest::PumpMessages();
    EXPECT_EQ(Key(), "huis");
    EXPECT_TRUE(Enabled(IDC_CARDCHANGE));
    EXPECT_TRUE(Enabled(IDC_CARDPREVIOUS));
    // The step buttons follow the card that was handed over: huis is the last of the two, so there
    // is a previous card but no next one.
    EXPECT_FALSE(Enabled(IDC_CARDNEXT));
}

TEST_F(UserWindowTest, AMainLookUpThatFindsACardLeavesACardBeingTypedOrChangedAsItIs) {
    Start();
    OpenDict("mijn", {"appel|apple", "boom|tree"});
    // The other copy only tries the lock in this test and does not keep it, so "boom" can be
    // changed here.
    auto other = OtherCopyOn("boom");

    // "Nieuw": the typed text stays in its edit and is stored by "Bewaren".
    Press(IDC_CARDFIRST);
    Press(IDC_CARDNEW);
    TypeValue(0, "kat");
    // "appel" is a word the dictionary has, so the look-up finds a card and could replace the one
    // being typed.
    QvGlobals.ButtonWindow->LookUpWord("appel");
    qvtest::PumpMessages();
    EXPECT_EQ(Cards()->GetEditMode(), 1);
    EXPECT_EQ(EditText(Cards()->GetValueEdit(0)), "kat");
    EXPECT_EQ(EnabledButtons(), (Ids{IDC_CARDSAVE, IDC_CARDCANCEL}));
    Press(IDC_CARDSAVE);
    EXPECT_EQ(Key(), "kat");

    // "Wijzigen": the card stays locked and being changed; "Bewaren" writes the change.
    Press(IDC_CARDFIRST);
    Press(IDC_CARDNEXT); // boom
    Press(IDC_CARDCHANGE);
    ASSERT_EQ(Cards()->GetEditMode(), 1);
    // Typed behind the stored "tree", which makes the "trees" expected at the end.
    TypeValue(1, "s");
    QvGlobals.ButtonWindow->LookUpWord("appel");
    qvtest::PumpMessages();
    EXPECT_EQ(Key(), "boom");
    EXPECT_EQ(Cards()->GetEditMode(), 1);
    EXPECT_EQ(Ask(*other, 't'), '-'); // still locked here
    Press(IDC_CARDSAVE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Ask(*other, 't'), '+');
    // "boom" keeps its two fields, since only a field that was there already was changed; "kat"
    // came from "Nieuw" and has all seven.
    EXPECT_EQ(Walk(*CurrentUserDict),
              (std::vector<std::string>{"appel | apple", "boom | trees", "kat | - | - | - | - | - | -"}));
}

// The record lock -----------------------------------------------------------------------------------------

TEST_F(UserWindowTest, ACardThatAnotherCopyHoldsCanBeNeitherChangedNorDeleted) {
    Start();
    OpenDict("mijn", {"huis|house"});
    Press(IDC_CARDFIRST);
    auto other = OtherCopyOn("huis");
    // The other copy now holds the record lock, so both commands below are refused here.
    ASSERT_EQ(Ask(*other, 'l'), '+');

    Press(IDC_CARDCHANGE);
    Press(IDC_CARDDELETE);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Geen permissie tot wijzigen / Quilvera melding",
                                        "Geen permissie de woordkaart te verwijderen / Quilvera melding"}));
    EXPECT_EQ(Cards()->GetEditMode(), 0);
    EXPECT_EQ(Key(), "huis");
    // A refused delete leaves the record in place, and the card stays on the screen as well.
    EXPECT_EQ(Walk(*CurrentUserDict), std::vector<std::string>{"huis | house"});

    // Released there: "Wijzigen" takes the lock here, and the other copy is refused in turn.
    ASSERT_EQ(Ask(*other, 'r'), '+');
    qvtest::ClearRecord();
    Press(IDC_CARDCHANGE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Cards()->GetEditMode(), 1);
    EXPECT_EQ(EditText(Cards()->GetValueEdit(1)), "house");
    EXPECT_EQ(Ask(*other, 't'), '-');
    // The lock taken by "Wijzigen" also keeps the other copy from deleting the card.
    EXPECT_EQ(Ask(*other, 'd'), '-');
    // "Annuleren" must release the lock; otherwise the record would stay closed to the other copy
    // for as long as this window is open.
    Press(IDC_CARDCANCEL);
    EXPECT_EQ(Ask(*other, 't'), '+');
}

TEST_F(UserWindowTest, ChangingStartsFromTheRecordAsStoredAndEndsUnlocked) {
    Start();
    OpenDict("mijn", {"huis|house", "boom|tree"});
    Press(IDC_CARDFIRST); // boom
    auto other = OtherCopyOn("boom");
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::vector<std::string> messages;
        std::vector<std::string> stored;
    };
    // The cases share one dictionary, so the expected contents build on each other: "hout", stored
    // by the second case, is still there after the third. Emptying all the values does not delete
    // the card; the record stays as it was.
    const Case cases[] = {
        {"every value emptied",
         [] {
             for (int row = 0; row < 7; ++row) Cards()->GetValueEdit(row)->Clear();
         },
         {"Een lege woordkaart wordt niet bewaard! / Quilvera melding"},
         {"boom | tree", "huis | house"}},
        {"a field changed", [] { TypeValue(2, "hout"); }, {}, {"boom | tree | hout", "huis | house"}},
        {"cancelled", [] { TypeValue(0, "x"); }, {}, {"boom | tree | hout", "huis | house"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvtest::ClearRecord();
        Press(IDC_CARDCHANGE);
        ASSERT_EQ(Cards()->GetEditMode(), 1);
        c.edit();
        // Only the last case ends with "Annuleren"; the other two go through "Bewaren".
        Press(std::strcmp(c.what, "cancelled") == 0 ? IDC_CARDCANCEL : IDC_CARDSAVE);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Walk(*CurrentUserDict), c.stored);
        // Whatever way the change ended (refused as empty, stored or cancelled), the other copy
        // can lock the record again.
        EXPECT_EQ(Ask(*other, 't'), '+');
        EXPECT_EQ(Cards()->GetSelectedRow(), 0);
    }
}

TEST_F(UserWindowTest, WijzigenThenBewarenKeepsEveryFieldTheUserDidNotTouchWhole) {
    Start();
    OpenDict();
    // A key longer than the 49 characters typed keys keep, a field longer than an edit holds, a field
    // with a character the Windows character set lacks (0xC4, a box-drawing line), and a field beyond
    // the seven rows.
    const std::string key(60, 'k');
    // An edit would cut this text, so "Bewaren" may not read every row back from its edit. Only a
    // row the user changed is taken over; the others keep what the record holds.
    const std::string longField(120, 'l');
    const std::string drawn = "a\xC4z";
    UserCard card;
    for (auto [i, text] :
         std::vector<std::pair<int, std::string>>{{0, key}, {1, longField}, {2, drawn}, {8, "extra"}})
        card.SetField(i, text.c_str());
    ASSERT_EQ(CurrentUserDict->Insert(card), 0);
    Buttons()->UpdateButtons();
    Press(IDC_CARDFIRST);
    ASSERT_EQ(Key(), key);

    Press(IDC_CARDCHANGE);
    // Row 3 was empty and is the only one touched, so the other fields must come through
    // unchanged.
    TypeValue(3, "nieuw");
    Press(IDC_CARDSAVE);
    EXPECT_TRUE(Messages().empty());
    // Read again from the dictionary rather than from CurrentCard, so the check covers what was
    // written. The caller owns the card that First() returns.
    std::unique_ptr<UserCard> stored(CurrentUserDict->First());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Field(0), key);
    EXPECT_EQ(stored->Field(1), longField);
    EXPECT_EQ(stored->Field(2), drawn);
    EXPECT_EQ(stored->Field(3), std::string("nieuw"));
    EXPECT_EQ(stored->Field(8), std::string("extra"));

    // A field the user types is cut to what the card keeps: 49 characters of a key.
    Press(IDC_CARDNEW);
    // 60 characters are typed and 49 are kept. The 60-character key above survived because its row
    // was not touched.
    TypeValue(0, std::string(60, 'n').c_str());
    Press(IDC_CARDSAVE);
    EXPECT_EQ(Key(), std::string(49, 'n'));
}

TEST_F(UserWindowTest, AFailedRewriteIsReportedAndLeavesTheRecordUnlocked) {
    Start();
    OpenDict();
    // A card just below the 800 bytes a record holds.
    UserCard card;
    card.SetField(0, "vol");
    // Fields 7 to 14 hold 8 x 90 = 720 characters, with the key 723. They lie behind the seven
    // rows, so the edits do not show them. The 70 characters typed later make 793, and what a
    // record needs besides its text takes that over 800.
    for (int i = 7; i < 15; ++i) card.SetField(i, std::string(90, static_cast<char>('a' + i)).c_str());
    ASSERT_TRUE(card.Fits());
    ASSERT_EQ(CurrentUserDict->Insert(card), 0);
    Buttons()->UpdateButtons();
    Press(IDC_CARDFIRST);
    auto other = OtherCopyOn("vol");

    Press(IDC_CARDCHANGE);
    TypeValue(1, std::string(70, 'x').c_str()); // now too long to be written
    Press(IDC_CARDSAVE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Wijzigingen zijn niet bewaard! / Quilvera foutmelding"});
    std::unique_ptr<UserCard> stored(CurrentUserDict->First());
    // The failed rewrite left the record whole: field 1 is still empty, with no part of the typed
    // text in it.
    EXPECT_EQ(stored->Field(1), std::string());
    // The lock is released on the failure path too, so the other copy can work on the card again.
    EXPECT_EQ(Ask(*other, 't'), '+');
    EXPECT_EQ(Cards()->GetEditMode(), 0);
    EXPECT_TRUE(Enabled(IDC_CARDCHANGE));
    // The card window shows the card as stored, not the texts that were not saved; Copy copies those.
    auto print = [](UserCard& c) {
        std::ostringstream text;
        c.Print(text);
        return text.str();
    };
    ASSERT_NE(CurrentCard, nullptr);
    // Printing compares all the fields at once, including those beyond the seven rows.
    EXPECT_EQ(print(*CurrentCard), print(*stored));
    SetClipboardText("");
    // Row 1 is where the unsaved text was typed. Copy takes the field from the current card, so
    // the clipboard shows whether that card still holds the typed text.
    Cards()->SetSelectedRow(1);
    OpenUserFrame->CmCopy();
    EXPECT_EQ(GetClipboardText(), "");
}

TEST_F(UserWindowTest, ClosingTheMainWindowUnderAMessageOfBewarenEndsTheEditWithTheWindow) {
    // The main window stays usable under a message box of this window; Alt+F4 there closes this
    // window, its dictionary and the card being typed or changed while the box is open.
    struct Case {
        const char* what;
        int start; // IDC_CARDNEW or IDC_CARDCHANGE
        std::function<void()> edit;
        const char* message;
    };
    const Case cases[] = {
        {"Nieuw with nothing typed", IDC_CARDNEW, [] {}, "Een lege woordkaart wordt niet bewaard!"},
        {"Wijzigen with every value emptied", IDC_CARDCHANGE,
         [] {
             for (int row = 0; row < 7; ++row) Cards()->GetValueEdit(row)->Clear();
         },
         "Een lege woordkaart wordt niet bewaard!"},
        {"Wijzigen whose rewrite fails", IDC_CARDCHANGE, [] { TypeValue(1, std::string(70, 'x').c_str()); },
         "Wijzigingen zijn niet bewaard!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scratch directory lives as long as the test, so the later rounds reopen the same
        // dictionary and insert another card with the key "vol". A key may occur more than once,
        // and Insert still answers 0.
        Start();
        OpenDict();
        UserCard card; // a card just below the 800 bytes a record holds
        card.SetField(0, "vol");
        for (int i = 7; i < 15; ++i) card.SetField(i, std::string(90, static_cast<char>('a' + i)).c_str());
        ASSERT_EQ(CurrentUserDict->Insert(card), 0);
        Buttons()->UpdateButtons();
        Press(IDC_CARDFIRST);
        Press(c.start);
        ASSERT_EQ(Cards()->GetEditMode(), 1);
        c.edit();
        std::vector<std::string> shown;
        // This responder replaces Respond() for one "Bewaren": it closes the main window from
        // inside the message box, so the save code resumes after its window, dictionary and card
        // are gone.
        qvtest::SetModalResponder([&shown](qvtest::ModalRequest& r) {
            if (r.kind == qvtest::ModalKind::MessageBox) {
                shown.push_back(r.text);
                qvtest::CloseBox(*QvGlobals.MainFrame);
                qvtest::PumpMessages();
            }
            return IDOK;
        });
        Press(IDC_CARDSAVE);
        // Put back before the next round, since the replaced lambda refers to "shown", which ends
        // with this one.
        qvtest::SetModalResponder([this](qvtest::ModalRequest& r) { return Respond(r); });
        // Exactly one message: the code that continues after the box must not report anything
        // more.
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        EXPECT_EQ(OpenUserFrame, nullptr);
        EXPECT_EQ(CurrentUserDict, nullptr);
        EXPECT_EQ(CurrentCard, nullptr);
        app.reset();
        // Closing the main window ends the program's message loop. The quit state is cleared so
        // that the next round can pump messages again.
        ClearQuit();
        // Closed with the window: no record is left locked.
        UserDict reopened(DictName().c_str());
        std::unique_ptr<UserCard> vol(reopened.Find("vol", true));
        ASSERT_NE(vol, nullptr);
        // 0 means the lock was obtained. It is released again while both the card and the
        // dictionary still exist.
        EXPECT_EQ(reopened.Lock(vol.get()), 0);
        reopened.Release(vol.get());
    }
}

// Import and export ---------------------------------------------------------------------------------------

TEST_F(UserWindowTest, ExportWritesTheCardsInKeyOrderAndImportAddsThemBack) {
    Start();
    // The second field of "huis" holds only blanks. It counts as empty: the export writes it as ""
    // to keep "house" in the third place, and Walk shows it as "-".
    OpenDict("mijn", {"huis|  |house", "boom"});
    chosenFile = (dir / "lijst.txt").string();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_EXPORT));
    qvtest::PumpMessages();
    EXPECT_TRUE(Messages().empty());
    // Each card is one line of quoted fields with commas between them, ended by "\r\n". The
    // field-names card is not exported.
    EXPECT_EQ(FileText(dir / "lijst.txt"), "\"boom\"\r\n\"huis\",\"\",\"house\"\r\n");

    // Into a new dictionary: the same cards, and the buttons follow at once.
    OpenDict("tweede");
    // A new dictionary holds only the field-names card, so there is no first card to go to until
    // the import has run.
    EXPECT_FALSE(Enabled(IDC_CARDFIRST));
    qvtest::ClearRecord();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_IMPORT));
    qvtest::PumpMessages();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Walk(*CurrentUserDict), (std::vector<std::string>{"boom", "huis | - | house"}));
    EXPECT_TRUE(Enabled(IDC_CARDFIRST));
    // The wait cursor is shown during the import and the arrow is put back after it, each of them
    // once.
    EXPECT_EQ(qvtest::Recorded().cursors, (std::vector<int>{IDC_WAIT, IDC_ARROW}));
}

TEST_F(UserWindowTest, ImportAndExportFailuresAreReported) {
    Start();
    OpenDict("mijn", {"appel"});
    {
        std::ofstream list(dir / "te-lang.txt", std::ios::binary);
        // Three cards: a good one, one of 900 characters where a record holds 800, and another
        // good one. "zee" must be missing afterwards, which shows that the import stops at the
        // card it cannot store.
        list << "\"peer\"\r\n\"" << std::string(900, 'x') << "\"\r\n\"zee\"\r\n";
    }
    struct Case {
        int command;
        std::string file; // "" cancels the file dialog
        std::vector<std::string> messages;
        std::vector<std::string> cards;
    };
    // The rows run against one dictionary, so a card list also shows that the earlier failures
    // added nothing. "geen-map" is not created, so the export cannot make its file there.
    const Case cases[] = {
        {CM_IMPORT, "", {}, {"appel"}},
        {CM_IMPORT,
         (dir / "ontbreekt.txt").string(),
         {"Kan bestand niet openen. / Quilvera foutmelding"},
         {"appel"}},
        {CM_EXPORT,
         (dir / "geen-map" / "lijst.txt").string(),
         {"Kan bestand niet openen. / Quilvera foutmelding"},
         {"appel"}},
        // A card too long for a record ends the import; the card before it stays.
        {CM_IMPORT,
         (dir / "te-lang.txt").string(),
         {"Importeren afgebroken... / Quilvera foutmelding"},
         {"appel", "peer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        qvtest::ClearRecord();
        chosenFile = c.file;
        ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, c.command));
        qvtest::PumpMessages();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Walk(*CurrentUserDict), c.cards);
    }
}

TEST_F(UserWindowTest, TheOpenDictionarysOwnFilesAreRefusedForExportAndImport) {
    Start();
    OpenDict("mijn", {"appel", "boom|  |tree"});
    fs::create_directories(dir / "elders");
    // The link has another name and directory than the index itself, so comparing path texts would
    // not recognise it; the program has to see that both lead to the same file.
    fs::create_symlink(dir / "mijn.nx", dir / "elders" / "index");
    // The key description and the records byte for byte; the index, whose header the dictionary's reads
    // update, by its size and by the cards it still finds.
    std::map<std::string, std::string> before;
    for (const char* ext : {".mp", ".st"}) before[ext] = FileText(dir / ("mijn" + std::string(ext)));
    const auto indexSize = fs::file_size(dir / "mijn.nx");
    // Each of the three files, also under another spelling of its path and through a link to it.
    const std::string targets[] = {
        (dir / "mijn.st").string(),          (dir / "mijn.mp").string(),
        (dir / "mijn.nx").string(),          (dir / "elders" / ".." / "mijn.st").string(),
        (dir / "elders" / "index").string(),
    };
    // Two commands against five targets. Export would overwrite the open dictionary and import
    // would read its binary files as a word list, so both must be refused before the file is
    // touched.
    for (int command : {CM_EXPORT, CM_IMPORT}) {
        for (const std::string& target : targets) {
            SCOPED_TRACE((command == CM_EXPORT ? "export to " : "import from ") + target);
            qvtest::ClearRecord();
            chosenFile = target;
            ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, command));
            qvtest::PumpMessages();
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{"Kan bestand niet openen. / Quilvera foutmelding"});
            for (const auto& [ext, text] : before)
                EXPECT_TRUE(FileText(dir / ("mijn" + ext)) == text) << "mijn" << ext << " changed";
            EXPECT_EQ(fs::file_size(dir / "mijn.nx"), indexSize);
            EXPECT_EQ(Walk(*CurrentUserDict), (std::vector<std::string>{"appel", "boom | - | tree"}));
        }
    }
    // Another dictionary's files are no concern of this one.
    OpenDict("tweede", {"kat"});
    // Opening "tweede" closed "mijn", whose files are now ordinary files to the export. Its record
    // file is overwritten with the word list, so "mijn" cannot be used as a dictionary after this.
    chosenFile = (dir / "mijn.st").string();
    qvtest::ClearRecord();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_EXPORT));
    qvtest::PumpMessages();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FileText(dir / "mijn.st"), "\"kat\"\r\n");
}

TEST_F(UserWindowTest, AFailedExportLeavesTheFileItWouldReplaceAsItWas) {
    Start();
    OpenDict("mijn", {"appel", "boom|  |tree"});
    const fs::path target = dir / "lijst.txt";
    const std::string old = "\"oud\"\r\n\"ouder\"\r\n";
    // The order in which a directory is listed is not defined, so the names are sorted before they
    // are compared.
    auto entries = [this] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // A successful export counts the writes made while it runs (the dictionary's own among them); then
    // each of them fails in turn. The file is then either as it was, with the message, or the whole new
    // list: never emptied, never cut.
    std::ofstream(target, std::ios::binary) << old;
    // Taken with the dictionary open and the target in place, so any extra name later on is a file
    // that an export left behind.
    const std::vector<std::string> names = entries();
    chosenFile = target.string();
    dos::clear_faults();
    // Write numbers start at 1, so number 0 makes no write fail; the call is there to start the
    // counting that call_count() reads.
    dos::fail_at(dos::Fault::write, 0);
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_EXPORT));
    qvtest::PumpMessages();
    // Read right after the export, before other work on the dictionary can add to the count.
    const int writes = dos::call_count(dos::Fault::write);
    ASSERT_GT(writes, 0);
    const std::string exported = FileText(target);
    EXPECT_EQ(exported, "\"appel\"\r\n\"boom\",\"\",\"tree\"\r\n");
    // Puts the old list back, arms the fault just before the command so that the count starts with
    // the export, and disarms it before anything is checked. Returns true when the export reported
    // a failure.
    auto exportWithFaults = [&](const std::function<void()>& arm) {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
        qvtest::ClearRecord();
        arm();
        EXPECT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_EXPORT));
        qvtest::PumpMessages();
        dos::clear_faults();
        EXPECT_EQ(entries(), names) << "nothing is left beside it";
        return !Messages().empty();
    };
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(writes) + " fails");
        // Not every failing write ends the export, since some belong to the dictionary's own
        // files. With a message the old list must still be there; without one the new list must be
        // complete.
        if (exportWithFaults([n] { dos::fail_at(dos::Fault::write, n); })) {
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{"Exporteren afgebroken... / Quilvera foutmelding"});
            EXPECT_EQ(FileText(target), old);
        } else {
            EXPECT_EQ(FileText(target), exported);
        }
    }
    // With every write failing the list cannot be written.
    EXPECT_TRUE(exportWithFaults([] { dos::fail_from(dos::Fault::write, 1); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Exporteren afgebroken... / Quilvera foutmelding"});
    EXPECT_EQ(FileText(target), old);
    // The next export that works replaces it.
    qvtest::ClearRecord();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_EXPORT));
    qvtest::PumpMessages();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FileText(target), exported);
}

TEST_F(UserWindowTest, ClosingTheMainWindowUnderTheFileDialogOfImportOrExportEndsTheCommand) {
    {
        std::ofstream list(dir / "erbij.txt", std::ios::binary);
        list << "\"kat\"\r\n";
    }
    // Each command gets a dictionary of its own, so the second round does not find the cards of
    // the first.
    for (int command : {CM_IMPORT, CM_EXPORT}) {
        SCOPED_TRACE(command);
        const std::string name = command == CM_IMPORT ? "importeren" : "exporteren";
        Start();
        OpenDict(name, {"appel"});
        const std::string file = (dir / (command == CM_IMPORT ? "erbij.txt" : "uit.txt")).string();
        // The main window is closed while the file dialog is open, and the dialog then still
        // returns a file with OK. The command has to notice that its window and dictionary are
        // gone before it uses the name.
        qvtest::SetModalResponder([file](qvtest::ModalRequest& r) {
            if (r.kind != qvtest::ModalKind::FileOpen && r.kind != qvtest::ModalKind::FileSave) return IDOK;
            qvtest::CloseBox(*QvGlobals.MainFrame);
            qvtest::PumpMessages();
            r.fileName = file;
            return IDOK;
        });
        ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, command));
        qvtest::PumpMessages();
        qvtest::SetModalResponder([this](qvtest::ModalRequest& r) { return Respond(r); });
        EXPECT_EQ(OpenUserFrame, nullptr);
        EXPECT_EQ(CurrentUserDict, nullptr);
        app.reset();
        ClearQuit();
        // The window went before the file was chosen: nothing was read or written.
        UserDict reopened(DictName(name).c_str());
        // "kat" from the list was not imported, although the dialog returned that file.
        EXPECT_EQ(Walk(reopened), std::vector<std::string>{"appel"});
        EXPECT_FALSE(fs::exists(dir / "uit.txt"));
    }
}

TEST_F(UserWindowTest, ImportAndExportLeaveACardBeingTypedOrChangedAsItIs) {
    Start();
    OpenDict("mijn", {"appel", "boom"});
    {
        std::ofstream list(dir / "erbij.txt", std::ios::binary);
        list << "\"kat\"\r\n\"zee\"\r\n";
    }
    auto other = OtherCopyOn("boom");
    // The last card in key order is "boom", the one the other copy watches.
    Press(IDC_CARDLAST);
    Press(IDC_CARDCHANGE);
    TypeValue(1, "tree");
    chosenFile = (dir / "erbij.txt").string();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_IMPORT));
    qvtest::PumpMessages();
    EXPECT_EQ(Cards()->GetEditMode(), 1);
    // An import normally updates the buttons at once; during a change they must stay at save and
    // cancel, or the user could step away from a locked card.
    EXPECT_EQ(EnabledButtons(), (Ids{IDC_CARDSAVE, IDC_CARDCANCEL}));
    EXPECT_EQ(Ask(*other, 't'), '-');
    Press(IDC_CARDSAVE);
    EXPECT_EQ(Ask(*other, 't'), '+');

    Press(IDC_CARDNEW);
    TypeValue(0, "vis");
    chosenFile = (dir / "uit.txt").string();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_EXPORT));
    qvtest::PumpMessages();
    EXPECT_EQ(Cards()->GetEditMode(), 1);
    EXPECT_EQ(EditText(Cards()->GetValueEdit(0)), "vis");
    EXPECT_EQ(EnabledButtons(), (Ids{IDC_CARDSAVE, IDC_CARDCANCEL}));
    Press(IDC_CARDSAVE);
    EXPECT_TRUE(Messages().empty());
    // The export ran while "vis" was still only typed, so the file has four cards. "tree" is in it
    // because that change was saved before.
    EXPECT_EQ(FileText(dir / "uit.txt"), "\"appel\"\r\n\"boom\",\"tree\"\r\n\"kat\"\r\n\"zee\"\r\n");
    // appel, boom, kat, vis and zee: two from the start, two imported and one typed.
    EXPECT_EQ(Walk(*CurrentUserDict).size(), 5u);
    EXPECT_EQ(Key(), "vis");
}

// Placement -------------------------------------------------------------------------------------------------

struct Placement {
    int x, y, w, h;
    bool operator==(const Placement& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

Placement PlacementOf(const TWindow& w) {
    return {w.Attr.X, w.Attr.Y, w.Attr.W, w.Attr.H};
}

TEST_F(UserWindowTest, PlacementTakesEachKeyOnItsOwnAndIsRestoredAfterClosing) {
    // Desktop 800 x 600; the main window at (10, 20).
    Start({"QvX = 10", "QvY = 20", "UsrX = -5", "UsrY = 77"});
    OpenDict();
    // The negative UsrX is not accepted, so x falls back to the main window's 10 + 40 = 50. UsrY
    // is taken as given, 77, although its neighbour was refused. Width and height have no keys and
    // get the defaults 720 and 484.
    EXPECT_EQ(PlacementOf(*OpenUserFrame), (Placement{50, 77, 720, 484}));

    OpenUserFrame->MoveWindow(60, 70, 500, 350);
    qvtest::PumpMessages();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_USERCLOSE));
    qvtest::PumpMessages();
    // Closing the window closes the dictionary.
    EXPECT_EQ(OpenUserFrame, nullptr);
    EXPECT_EQ(CurrentUserDict, nullptr);
    EXPECT_EQ(CurrentCard, nullptr);
    CfgMan stored;
    // The settings file is read while the program is still running: the placement is written when
    // this window closes, not only when the program ends.
    stored.Read((dir / "quilvera.ini").c_str());
    EXPECT_EQ((Placement{stored.GetInt("UsrX"), stored.GetInt("UsrY"), stored.GetInt("UsrW"),
                         stored.GetInt("UsrH")}),
              (Placement{60, 70, 500, 350}));

    OpenDict();
    EXPECT_EQ(PlacementOf(*OpenUserFrame), (Placement{60, 70, 500, 350}));
}

TEST_F(UserWindowTest, WithoutPlacementKeysTheWindowOpensBesideTheMainWindow) {
    Start();
    OpenDict();
    const Placement main = PlacementOf(*QvGlobals.MainFrame);
    EXPECT_EQ(PlacementOf(*OpenUserFrame), (Placement{main.x + 40, main.y + 40, 720, 484}));
}

// The keys in the order the settings file holds them.
std::vector<std::string> KeysInFile(const fs::path& ini) {
    // A line without "=" is passed over. The blanks before the "=" are cut off, so "QvX = 10"
    // gives "QvX".
    std::vector<std::string> keys;
    std::ifstream in(ini);
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        keys.push_back(key);
    }
    return keys;
}

TEST_F(UserWindowTest, ShutdownWritesTheMainWindowsKeysAndLanguagesBeforeThoseOfTheSecondaryWindows) {
    // The main frame goes first (its placement and "User", then its panes: the languages), then the
    // private-dictionary window, then the morphology window; a new settings file keeps that order.
    const std::vector<std::string> expected = {"User",   "QvX",    "QvY",  "QvW",  "QvH",
                                               "Source", "Target", "UsrX", "UsrY", "UsrW",
                                               "UsrH",   "MrfX",   "MrfY", "MrfW", "MrfH"};
    for (bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "closed with Alt+F4" : "ended by the exit command");
        // A file left by the first round would already hold the keys in the expected order, and
        // the second round would prove nothing.
        fs::remove(dir / "quilvera.ini");
        Start();
        OpenDict("mijn", {"huis|house"});
        // Looking up a word and activating a cell gives the languages their settings and the
        // morphology window a word; the check below makes sure that window is really open before
        // the program is closed.
        QvGlobals.ButtonWindow->LookUpWord("huis");
        QvGlobals.TransWindow->GetLeft()->ActivateCurrentCell();
        QvGlobals.MainFrame->OpenMorphologyWindow();
        qvtest::PumpMessages();
        ASSERT_NE(OpenMorphFrame, nullptr);
        if (closeBox)
            qvtest::CloseBox(*QvGlobals.MainFrame);
        else
            ASSERT_TRUE(qvtest::ChooseMenuItem(*QvGlobals.MainFrame, CM_FILEEXIT));
        qvtest::PumpMessages();
        app.reset();
        ClearQuit();
        EXPECT_EQ(KeysInFile(dir / "quilvera.ini"), expected);
    }
}

TEST_F(UserWindowTest, ClosingTheMainWindowWithBothWindowsOpenStoresEveryKey) {
    Start();
    OpenDict("mijn", {"huis|house"});
    QvGlobals.ButtonWindow->LookUpWord("huis");
    QvGlobals.TransWindow->GetLeft()->ActivateCurrentCell();
    QvGlobals.MainFrame->OpenMorphologyWindow();
    qvtest::PumpMessages();
    ASSERT_NE(OpenMorphFrame, nullptr);
    // A card being changed when the program ends: closing releases its lock.
    Press(IDC_CARDFIRST);
    Press(IDC_CARDCHANGE);
    // Edit mode shows that the lock was obtained; without that the check at the end would say
    // nothing about releasing it.
    ASSERT_EQ(Cards()->GetEditMode(), 1);

    qvtest::CloseBox(*QvGlobals.MainFrame); // Alt+F4
    qvtest::PumpMessages();
    app.reset();
    EXPECT_EQ(OpenUserFrame, nullptr);
    EXPECT_EQ(OpenMorphFrame, nullptr);
    CfgMan stored;
    stored.Read((dir / "quilvera.ini").c_str());
    for (const char* key :
         {"UsrX", "UsrY", "UsrW", "UsrH", "MrfX", "MrfY", "MrfW", "MrfH", "QvX", "QvY", "QvW", "QvH"})
        EXPECT_GE(stored.GetInt(key), 0) << key;
    ASSERT_NE(stored.GetString("User"), nullptr);
    // The dictionary was opened as a file with the extension .st, but the name is stored without
    // it.
    EXPECT_EQ(std::string(stored.GetString("User")), DictName());
    UserDict reopened(DictName().c_str());
    std::unique_ptr<UserCard> huis(reopened.Find("huis", true));
    ASSERT_NE(huis, nullptr);
    // The card was still being changed when the program closed, so a lock obtained here shows that
    // closing gave up the old one.
    EXPECT_EQ(reopened.Lock(huis.get()), 0);
    reopened.Release(huis.get());
}

// The card window -------------------------------------------------------------------------------------------

// Whether the text of a value cell, drawn at (4, 2), stands on pure blue somewhere.
bool DrawnOnBlue(TWindow& cell) {
    // Looks at a block of 26 by 10 pixels from the point where the text starts and stops at the
    // first blue one. One is enough: an unselected cell has none.
    for (int y = 2; y < 12; ++y)
        for (int x = 4; x < 30; ++x)
            if (qvtest::PixelAt(cell, TPoint(x, y)) == TColor(0, 0, 255)) return true;
    return false;
}

// The middle of a cell.
TPoint Middle(TWindow& w) {
    // In the cell's own client coordinates, which is what Click expects together with the window.
    TRect r = w.GetClientRect();
    return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(UserWindowTest, TheSelectedRowFollowsClicksOnFilledValuesAndTabsOutsideEditMode) {
    Start();
    OpenDict("mijn", {"huis||house"});
    Press(IDC_CARDFIRST);
    UserCardWindow* card = Cards();
    EXPECT_EQ(card->GetSelectedRow(), 0);

    // An empty value and a name change nothing; a filled value is selected, white on blue.
    qvtest::Click(*card->GetValueCell(1), Middle(*card->GetValueCell(1)));
    // A click on a field name does not select its row, even though the value next to it is filled.
    qvtest::Click(*card->GetNameCell(2), Middle(*card->GetNameCell(2)));
    EXPECT_EQ(card->GetSelectedRow(), 0);
    qvtest::Click(*card->GetValueCell(2), Middle(*card->GetValueCell(2)));
    qvtest::PumpMessages();
    EXPECT_EQ(card->GetSelectedRow(), 2);
    EXPECT_TRUE(DrawnOnBlue(*card->GetValueCell(2)));
    // The row that was selected before must have been drawn again without the blue.
    EXPECT_FALSE(DrawnOnBlue(*card->GetValueCell(0)));

    // Tab and Shift+Tab step row by row, also onto an empty field, and stop at the ends.
    qvtest::PressKey(VK_TAB, false, true);
    EXPECT_EQ(card->GetSelectedRow(), 1);
    // From row 1 the first of these reaches row 0 and the second has nowhere to go; the selection
    // does not wrap round to the last row.
    qvtest::PressKey(VK_TAB, false, true);
    qvtest::PressKey(VK_TAB, false, true);
    EXPECT_EQ(card->GetSelectedRow(), 0);
    // Eight steps from row 0, where six reach the last row: the two extra ones must leave it at
    // row 6.
    for (int i = 0; i < 8; ++i) qvtest::PressKey(VK_TAB);
    EXPECT_EQ(card->GetSelectedRow(), 6);
    EXPECT_EQ(qvtest::FocusWindow(), card->GetValueCell(6));
}

TEST_F(UserWindowTest, InEditModeTabsMoveBetweenTheEditsAndOnlyNameEditsMarkTheNamesChanged) {
    Start();
    OpenDict("mijn", {"huis|house"});
    Press(IDC_CARDFIRST);
    Press(IDC_CARDCHANGE);
    UserCardWindow* card = Cards();
    EXPECT_EQ(qvtest::FocusWindow(), card->GetValueEdit(0));
    for (int i = 0; i < 3; ++i) qvtest::PressKey(VK_TAB);
    EXPECT_EQ(qvtest::FocusWindow(), card->GetValueEdit(3));
    qvtest::PressKey(VK_TAB, true); // Ctrl+Tab: the name edit of the row
    EXPECT_EQ(qvtest::FocusWindow(), card->GetNameEdit(3));
    EXPECT_EQ(card->GetCaretRow(), 3);
    // Column 0 is the names and column 1 the values. The caret's row and column follow the focus,
    // also when it is moved with the keyboard.
    EXPECT_EQ(card->GetCaretColumn(), 0);
    qvtest::PressKey(VK_TAB, false, true); // Shift+Tab in the names column
    EXPECT_EQ(qvtest::FocusWindow(), card->GetNameEdit(2));
    qvtest::PressKey(VK_TAB, true);
    EXPECT_EQ(qvtest::FocusWindow(), card->GetValueEdit(2));
    EXPECT_EQ(card->GetCaretColumn(), 1);

    // Moving through the name edits does not count as a change; only typing in one does.
    EXPECT_EQ(Buttons()->GetNamesChanged(), 0);
    TypeValue(2, "woning");
    EXPECT_EQ(Buttons()->GetNamesChanged(), 0);
    EXPECT_FALSE(card->CardFieldsEmpty());
    qvtest::TypeText(*card->GetNameEdit(2), "s");
    EXPECT_EQ(Buttons()->GetNamesChanged(), 1);
    for (int row = 0; row < 7; ++row) card->GetValueEdit(row)->Clear();
    // The name edits still hold text here, so only the values decide whether a card is empty.
    EXPECT_TRUE(card->CardFieldsEmpty());
    Press(IDC_CARDCANCEL);
}

TEST_F(UserWindowTest, FieldNamesChangedInWijzigenAreStoredByBewarenAndRestoredByAnnuleren) {
    Start();
    OpenDict("mijn", {"huis|house"});
    // Reads the name from the dictionary, not from the edit. The "?" would remain if GetFieldName
    // wrote nothing, so that case cannot pass for a real name.
    auto nameOf = [](int i) {
        char name[40] = "?";
        CurrentUserDict->GetFieldName(i, name, sizeof name);
        return std::string(name);
    };
    Press(IDC_CARDFIRST);
    Press(IDC_CARDCHANGE);
    // Cleared first, or the typed name would be added behind the four dots.
    Cards()->GetNameEdit(1)->Clear();
    qvtest::TypeText(*Cards()->GetNameEdit(1), "Engels");
    Press(IDC_CARDCANCEL);
    EXPECT_EQ(nameOf(1), "....");
    EXPECT_EQ(EditText(Cards()->GetNameEdit(1)), "....");

    Press(IDC_CARDCHANGE);
    Cards()->GetNameEdit(1)->Clear();
    qvtest::TypeText(*Cards()->GetNameEdit(1), "Engels");
    Press(IDC_CARDSAVE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(nameOf(1), "Engels");
    // Saving a changed field name leaves the card itself as it was.
    EXPECT_EQ(Walk(*CurrentUserDict), std::vector<std::string>{"huis | house"});
}

// Copy and paste ------------------------------------------------------------------------------------------

TEST_F(UserWindowTest, CopyTakesTheSelectedFieldAndPasteFillsTheEditAtTheCaret) {
    Start();
    OpenDict();
    TQvUserFrameWindow* frame = OpenUserFrame;
    // A gadget gets its state in idle time and a menu item when its popup opens, so both are
    // brought about before reading. The two must agree. The menu is closed again, or the keys and
    // clicks that follow would go to it.
    auto enabled = [frame](int id) {
        qvtest::RunIdle();
        EXPECT_TRUE(qvtest::OpenMenuPopup(*frame, 1));
        bool menu = frame->IsMenuItemEnabled(id);
        qvtest::CloseMenu(*frame);
        TButtonGadget* gadget = id == CM_COPY ? frame->GetCopyGadget() : frame->GetPasteGadget();
        EXPECT_EQ(gadget->GetEnabled(), menu) << id;
        return menu;
    };
    // Only the field-names card: nothing to copy.
    SetClipboardText("klembord");
    EXPECT_FALSE(enabled(CM_COPY));
    EXPECT_FALSE(enabled(CM_PASTECARD));

    UserCard c;
    c.Parse("ma\x8Ason|house"); // code page 437: maison with an e grave
    ASSERT_EQ(CurrentUserDict->Insert(c), 0);
    Buttons()->UpdateButtons();
    Press(IDC_CARDFIRST);
    EXPECT_TRUE(enabled(CM_COPY));
    qvtest::PressKey('C', true);
    // The dictionary stores the e grave as 0x8A and the clipboard gets the Windows character 0xE8,
    // so Copy converts the text on its way out.
    EXPECT_EQ(GetClipboardText(), "ma\xE8son");
    // A right click on a filled value selects it and copies it.
    qvtest::Click(*Cards()->GetValueCell(1), Middle(*Cards()->GetValueCell(1)), true);
    qvtest::PumpMessages();
    EXPECT_EQ(Cards()->GetSelectedRow(), 1);
    EXPECT_EQ(GetClipboardText(), "house");

    // Paste: only in edit mode, into the edit at the caret.
    SetClipboardText("woning");
    // Ctrl+V outside edit mode has no edit to go to and must leave the card alone.
    qvtest::PressKey('V', true);
    EXPECT_EQ(Key(), "ma\x8Ason");
    Press(IDC_CARDCHANGE);
    EXPECT_FALSE(enabled(CM_COPY));
    EXPECT_TRUE(enabled(CM_PASTECARD));
    // The click puts the caret in row 3, and the caret's row decides which edit the paste goes to.
    qvtest::Click(*Cards()->GetValueEdit(3), TPoint(2, 2));
    EXPECT_EQ(Cards()->GetCaretRow(), 3);
    ASSERT_TRUE(qvtest::ChooseMenuItem(*frame, CM_PASTECARD));
    qvtest::PumpMessages();
    EXPECT_EQ(EditText(Cards()->GetValueEdit(3)), "woning");
    SetClipboardText("");
    EmptyClipboard();
    EXPECT_FALSE(enabled(CM_PASTECARD));
    Press(IDC_CARDSAVE);
    // Row 2 was left empty and is stored as an empty field, so that "woning" keeps its place in
    // field 3. The key keeps its 0x8A: the change did not convert it.
    EXPECT_EQ(Walk(*CurrentUserDict), std::vector<std::string>{"ma\x8Ason | house | - | woning"});
}

TEST_F(UserWindowTest, PictureOfACardWithItsFieldNames) {
    Start();
    OpenDict("mijn", {"huis|house|maison|Haus|casa|casa", "boom|tree"});
    // These calls change the dictionary only; LoadNames() below brings the names to the window.
    CurrentUserDict->SetFieldName(1, "Engels:");
    CurrentUserDict->SetFieldName(2, "Frans:");
    CurrentUserDict->SetFieldName(3, "Duits:");
    CurrentUserDict->SetFieldName(4, "Spaans:");
    CurrentUserDict->SetFieldName(5, "Italiaans:");
    Cards()->LoadNames();
    Press(IDC_CARDLAST);
    OpenUserFrame->MoveWindow(40, 40, 560, 380);
    qvtest::Click(*Cards()->GetValueCell(1), Middle(*Cards()->GetValueCell(1)));
    qvtest::RunIdle();
    qvtest::PumpMessages();
    // Written to the working directory and not to the scratch directory, so the picture is still
    // there after TearDown.
    const fs::path png = fs::current_path() / "private_dictionary_window.png";
    // An old picture is removed first, so that it cannot satisfy the size check if nothing new is
    // written.
    fs::remove(png);
    ASSERT_TRUE(qvtest::WriteWindowPng(*OpenUserFrame, png.c_str()));
    EXPECT_GT(fs::file_size(png), 2000u);
}

} // namespace
