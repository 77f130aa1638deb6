// The main frame with the secondary windows: opening the private dictionary and the morphology window,
// the private dictionary's part in the look-up, and what the settings hold after either way of closing
// the main window.
#include "app/tests/support/fixture.h"

#include "app/morphwin.h"
#include "app/resources.h"
#include "app/secondary.h"
#include "app/userbuttons.h"
#include "app/userwin.h"
#include "platform/win/window.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace quilvera;

namespace {

using Texts = std::vector<std::string>;

// The cut is made in the caller's buffer. Only a dot after the last slash counts, and only the
// last such dot: mijn.woorden.st loses .st and keeps mijn.woorden, while /data.old/mijn stays
// whole.
TEST(CutExtension, CutsAtTheLastDotOfTheFileName) {
    struct Case {
        const char* path;
        const char* base;
    } cases[] = {
        {"/work/mijn.st", "/work/mijn"},
        {"/data.old/mijn.st", "/data.old/mijn"}, // a dot in a directory
                                                 // name stays
        {"/data.old/mijn", "/data.old/mijn"},
        {"mijn.woorden.st", "mijn.woorden"},
        {"mijn", "mijn"},
    };
    for (const Case& c : cases) {
        // strcpy checks no length, so a new case must fit 64 bytes with its terminator.
        char buf[64];
        std::strcpy(buf, c.path);
        CutExtension(buf);
        EXPECT_STREQ(buf, c.base) << c.path;
    }
}

// SetUp prepares the data but does not start the program. Each test calls Start itself, so that
// settings or dictionary files can be put in place before it.
class SecondaryTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        // GoogleTest does not run the test body after a skip in SetUp, so the tests may rely on
        // the demo words being there.
        if (!HaveDemoData()) GTEST_SKIP() << "the demo data are not built";
        UseDemoData();
    }
    // The private dictionary chosen in the file dialog.
    void OpenDictionary(const std::string& path) {
        // The path is captured by value because the handler outlives this call when the assertion
        // below returns early. Requests other than the file dialog are simply answered with OK.
        respond = [path](qvtest::ModalRequest& r) {
            if (r.kind == qvtest::ModalKind::FileOpen) r.fileName = path;
            return IDOK;
        };
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers check OpenUserFrame or CurrentUserDict themselves.
        ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_OPENUSERDICT));
        qvtest::PumpMessages();
        // Back to a plain OK, so that a later file dialog is not given this path again.
        respond = [](qvtest::ModalRequest&) { return IDOK; };
    }
    // Needs a started program. The click on the first cell selects the word, and that selection is
    // what enables the button.
    void OpenMorphology() {
        LookUp("huis");
        qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
        qvtest::PumpMessages();
        ASSERT_TRUE(Buttons()->GetMorphologyButton()->IsWindowEnabled());
        qvtest::ClickControl(*Buttons()->GetMorphologyButton());
        qvtest::PumpMessages();
        ASSERT_NE(OpenMorphFrame, nullptr);
    }
    // Placements and languages are checked for presence only. User is compared by value and holds
    // the base path, so a dictionary chosen as mijn.st is expected as mijn.
    void ExpectAllKeys(const std::string& user) {
        for (const char* key : {"QvX", "QvY", "QvW", "QvH", "MrfX", "MrfY", "MrfW", "MrfH", "UsrX", "UsrY",
                                "UsrW", "UsrH", "Source", "Target"})
            EXPECT_TRUE(SettingsHas(key)) << key;
        EXPECT_EQ(SettingsValue("User"), user);
    }
};

TEST_F(SecondaryTest, AChosenDictionaryIsOpenedOrCreatedByItsBasePath) {
    Start();
    OpenDictionary(Dir() + "mijn.st");
    ASSERT_NE(OpenUserFrame, nullptr);
    ASSERT_NE(CurrentUserDict, nullptr);
    EXPECT_TRUE(UserDict::Exists((Dir() + "mijn").c_str()));
    EXPECT_EQ(std::string(QvGlobals.UserFrame->GetCaption()), Dir() + "mijn");
    EXPECT_STREQ(Frame()->GetFileName(), (Dir() + "mijn").c_str());
    // A new dictionary gets its field names.
    char name[40];
    // GetFieldName returns 0 on success. Field 0 is the key word's label, and field 3 shows the
    // dots given to a field without a name of its own.
    ASSERT_EQ(CurrentUserDict->GetFieldName(0, name, sizeof name), 0);
    EXPECT_STREQ(name, "Zoekwoord:");
    ASSERT_EQ(CurrentUserDict->GetFieldName(3, name, sizeof name), 0);
    EXPECT_STREQ(name, "....");
    // While a dictionary window is open the open command is disabled.
    qvtest::OpenMenuPopup(*Frame(), 0);
    EXPECT_FALSE(Frame()->IsMenuItemEnabled(CM_OPENUSERDICT));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SecondaryTest, OpeningASecondDictionaryClosesTheFirstWindowFirst) {
    Start();
    OpenDictionary(Dir() + "een.st");
    ASSERT_NE(OpenUserFrame, nullptr);
    // Without this check the later one would prove nothing: the key must be absent while the first
    // window is open, so that only its closing can have written it.
    EXPECT_FALSE(SettingsHas("UsrX"));
    // The menu command is disabled while a dictionary window is open, so the path goes straight
    // into the frame's buffer, from which OpenUserDict takes it and cuts .st.
    std::strcpy(Frame()->GetFileName(), (Dir() + "twee.st").c_str());
    Frame()->OpenUserDict();
    ASSERT_NE(OpenUserFrame, nullptr);
    EXPECT_TRUE(SettingsHas("UsrX")) << "the first window stored its placement when it closed";
    EXPECT_EQ(std::string(QvGlobals.UserFrame->GetCaption()), Dir() + "twee");
}

TEST_F(SecondaryTest, ADictionaryThatCannotBeMadeShowsItsMessageAndOpensNoWindow) {
    Start();
    OpenDictionary(Dir() + "missing/dir/mijn.st");
    EXPECT_EQ(OpenUserFrame, nullptr);
    EXPECT_EQ(Messages(), (Texts{"Quilvera Foutmelding: Kan file niet creeeren"}));
    // The unopened dictionary stays until the next opening or the end; the input line still works.
    EXPECT_NE(CurrentUserDict, nullptr);
    // Typing has to work with a dictionary object that exists but was never opened: the neighbour
    // list must still come from the word databases.
    TypeWord("huis");
    char selected[80];
    Neighbours()->GetText(selected, sizeof selected);
    EXPECT_STREQ(selected, "huis");
}

// A dictionary whose store a program without a journal left marked as changed opens read-only: the window
// says so in its title and offers no change of a card.
TEST_F(SecondaryTest, ADictionaryOpenedReadOnlyIsShownSo) {
    const std::string base = Dir() + "oud";
    {
        // One object creates the store and a second opens it by its base path. Both are gone at
        // the end of the block, before the file is changed by hand and opened by the program.
        UserDict maker(nullptr);
        ASSERT_EQ(maker.Create(base.c_str()), 0);
        UserDict dict(base.c_str());
        for (const char* key : {"boom", "huis"}) {
            UserCard card;
            card.SetField(0, key);
            ASSERT_EQ(dict.Insert(card), 0);
        }
    }
    // Opening for both reading and writing keeps the existing contents, where output alone would
    // empty the file. Binary mode keeps the bytes untranslated.
    std::fstream mp(base + ".mp", std::ios::in | std::ios::out | std::ios::binary);
    mp.seekp(24); // the header mark
    mp.put(38).put(0);
    mp.close();
    Start();
    OpenDictionary(base + ".st");
    ASSERT_NE(OpenUserFrame, nullptr);
    ASSERT_NE(CurrentUserDict, nullptr);
    EXPECT_TRUE(CurrentUserDict->IsReadOnly());
    EXPECT_EQ(std::string(OpenUserFrame->GetCaption()), base + " (alleen lezen)");
    UsrButtonWindow* buttons = QvGlobals.CardButtons;
    ASSERT_NE(buttons, nullptr);
    // Moving through the cards stays possible: boom sorts before huis, so it comes first and Next
    // is enabled, while the three changing buttons are not.
    buttons->CmFirst();
    EXPECT_STREQ(CurrentCard->Field(0), "boom");
    EXPECT_TRUE(buttons->GetButton(IDC_CARDNEXT)->IsWindowEnabled());
    for (int id : {IDC_CARDNEW, IDC_CARDCHANGE, IDC_CARDDELETE})
        EXPECT_FALSE(buttons->GetButton(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SecondaryTest, TheStoredDictionaryIsReopenedAtStartUp) {
    Start();
    OpenDictionary(Dir() + "mijn.st");
    // Stop writes the base path to the settings, and the second Start must open the window from
    // there, with no file dialog involved.
    Stop();
    EXPECT_EQ(SettingsValue("User"), Dir() + "mijn");
    Start();
    ASSERT_NE(OpenUserFrame, nullptr);
    EXPECT_STREQ(Frame()->GetFileName(), (Dir() + "mijn").c_str());
    EXPECT_STREQ(OpenUserFrame->GetCaption(), (Dir() + "mijn").c_str());
}

TEST_F(SecondaryTest, TheDictionaryIsAskedFirstAndItsKeyWordsJoinTheNeighbourList) {
    Start();
    OpenDictionary(Dir() + "mijn.st");
    ASSERT_NE(CurrentUserDict, nullptr);
    UserCard card;
    card.SetField(0, "huisje");
    card.SetField(1, "klein huis");
    ASSERT_EQ(CurrentUserDict->Insert(card), 0);

    TypeWord("huisj");
    char selected[80];
    Neighbours()->GetText(selected, sizeof selected);
    EXPECT_STREQ(selected, "huisje");
    Texts entries = ComboEntries(*Neighbours());
    // Gives a word's index in the list, or the list's size when the word is absent.
    auto at = [&](const char* w) { return std::find(entries.begin(), entries.end(), w) - entries.begin(); };
    EXPECT_EQ(at("huisje"), at("huis") + 1) << "in folded order beside the database's words";

    // A card whose key folds equal to the word becomes the current card; the main view still shows the
    // word databases' results.
    LookUp("huis");
    // A count above zero here makes the zero after the next look-up a result of that look-up and
    // not a leftover.
    EXPECT_GE(QvGlobals.HitCount, 1);
    LookUp("huisj");
    ASSERT_NE(CurrentCard, nullptr);
    EXPECT_STREQ(CurrentCard->Field(0), "huisje");
    EXPECT_EQ(QvGlobals.HitCount, 0) << "no database word huisje";
}

TEST_F(SecondaryTest, ALookUpWhileTheDictionarysLookUpDialogIsOpenKeepsTheCardAndTheLists) {
    Start();
    OpenDictionary(Dir() + "mijn.st");
    // The card has the same key as the nested look-up below, so a look-up that was let through
    // would make it the current card and be noticed.
    UserCard card;
    card.SetField(0, "huis");
    ASSERT_EQ(CurrentUserDict->Insert(card), 0);
    LookUp("boom");
    ASSERT_GE(QvGlobals.HitCount, 1);
    Texts before = RowTexts(*Left(), 0);
    UserCard* kept = CurrentCard;

    bool inside = false;
    // The flag is set before the nested LookUp, so a further dialog request would get OK instead
    // of starting yet another look-up. IDCANCEL then ends the outer dialog without a search of its
    // own.
    respond = [&](qvtest::ModalRequest& r) {
        if (r.kind == qvtest::ModalKind::Dialog && !inside) {
            inside = true; // the main window stays usable while the dialog runs
            LookUp("huis");
            return IDCANCEL;
        }
        return IDOK;
    };
    qvtest::ClearRecord();
    OpenUserFrame->LookUpDialog();
    EXPECT_TRUE(inside);
    // The text is in a single-byte character set, where E9 is an e with an acute accent. The same
    // letter in UTF-8 would be two bytes and would not match.
    EXPECT_EQ(Messages(), (Texts{"Quilvera melding: U heeft nog een opzoek-dialoog open. Selecteer priv\xE9-"
                                 "woordenboek en sluit dialoog af."}));
    EXPECT_EQ(CurrentCard, kept);
    EXPECT_EQ(RowTexts(*Left(), 0), before);
    EXPECT_EQ(CounterText(), "");
}

TEST_F(SecondaryTest, MorfologieOpensTheWindowForTheSelectedWord) {
    Start();
    OpenMorphology();
    EXPECT_STREQ(QvGlobals.MorphFrame->GetCaption(), "Quilvera morfologie: huis");
    // Kept to tell the same window from a new one with the same caption.
    TQvMorphFrameWindow* first = OpenMorphFrame;
    // With "Morfologie..." disabled the command brings the open window to the top instead of a new one.
    qvtest::Click(*Edit(), TPoint(2, 2));
    qvtest::PumpMessages();
    EXPECT_FALSE(Buttons()->GetMorphologyButton()->IsWindowEnabled());
    qvtest::OpenMenuPopup(*Frame(), 2);
    EXPECT_TRUE(Frame()->IsMenuItemEnabled(CM_MORPHOLOGY));
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_MORPHOLOGY));
    qvtest::PumpMessages();
    EXPECT_EQ(OpenMorphFrame, first);
}

TEST_F(SecondaryTest, WindowCommandsFollowTheWindowsTheyReach) {
    Start();
    struct State {
        bool morphology, userWindow, openDictionary;
    };
    auto expect = [this](const State& s, const char* when) {
        // The popup is opened before its items are read, because their state is brought up to date
        // at that moment.
        ASSERT_TRUE(qvtest::OpenMenuPopup(*Frame(), 2));
        for (int id : {CM_OVERVIEW, CM_THESAURUS, CM_DETAILED})
            EXPECT_TRUE(Frame()->IsMenuItemEnabled(id)) << when;
        // No morphology window is opened in this test, so the command follows the selected word
        // alone: off at the start, on after the click in the list, off again once the input line
        // is active.
        EXPECT_EQ(Frame()->IsMenuItemEnabled(CM_MORPHOLOGY), s.morphology) << when;
        EXPECT_EQ(Frame()->IsMenuItemEnabled(CM_USERWINDOW), s.userWindow) << when;
        ASSERT_TRUE(qvtest::OpenMenuPopup(*Frame(), 0));
        EXPECT_EQ(Frame()->IsMenuItemEnabled(CM_OPENUSERDICT), s.openDictionary) << when;
    };
    expect({false, false, true}, "at the start");
    LookUp("huis");
    qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
    qvtest::PumpMessages();
    expect({true, false, true}, "a word with a morphology code selected");
    OpenDictionary(Dir() + "mijn.st");
    ASSERT_NE(OpenUserFrame, nullptr);
    qvtest::Click(*Edit(), TPoint(2, 2));
    qvtest::PumpMessages();
    expect({false, true, false}, "the dictionary open, the input line active");

    // Alt+P brings the dictionary's window back in front of the main window.
    SetActiveWindow(Frame()->HWindow);
    ASSERT_EQ(GetActiveWindow(), Frame()->HWindow);
    // The last argument is the Alt key, as in the Alt+F4 test below.
    qvtest::PressKeyIn(*Edit(), 'P', false, false, true);
    qvtest::PumpMessages();
    EXPECT_EQ(GetActiveWindow(), OpenUserFrame->HWindow);
}

TEST_F(SecondaryTest, AltF4ClosesTheSecondaryWindowsBeforeTheMainFramesFontsAndPanesGo) {
    Start();
    OpenDictionary(Dir() + "mijn.st");
    OpenMorphology();
    qvtest::PressKeyIn(*Edit(), VK_F4, false, false, true);
    qvtest::PumpMessages(); // the frame is deleted after the close message
    EXPECT_EQ(QvGlobals.MainFrame, nullptr);
    EXPECT_EQ(OpenMorphFrame, nullptr);
    EXPECT_EQ(OpenUserFrame, nullptr);
    EXPECT_EQ(CurrentUserDict, nullptr);
    // Checked before and after Stop: the frame is already gone here, and the end of the
    // application must not drop User merely because the dictionary window is closed by then.
    ExpectAllKeys(Dir() + "mijn");
    Stop();
    ExpectAllKeys(Dir() + "mijn");
}

TEST_F(SecondaryTest, TheExitCommandEndsWithTheSameSettings) {
    Start();
    OpenDictionary(Dir() + "mijn.st");
    OpenMorphology();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_FILEEXIT));
    qvtest::PumpMessages();
    // Unlike after Alt+F4, the frame and its secondary windows still exist at this point. They go
    // during Stop, and the settings must come out the same.
    EXPECT_NE(QvGlobals.MainFrame, nullptr) << "the frame object lives on until the application goes";
    EXPECT_NE(OpenMorphFrame, nullptr);
    Stop();
    EXPECT_EQ(OpenMorphFrame, nullptr);
    EXPECT_EQ(OpenUserFrame, nullptr);
    ExpectAllKeys(Dir() + "mijn");
}

TEST_F(SecondaryTest, UserIsRemovedWhenTheDictionaryWindowWasClosedBeforeTheEnd) {
    // Must come before Start, which reads the settings. The value is a base path without
    // extension, the form the program stores itself.
    WriteSettings("User = " + Dir() + "oud\r\n");
    Start();
    ASSERT_NE(OpenUserFrame, nullptr);
    ASSERT_TRUE(qvtest::ChooseMenuItem(*OpenUserFrame, CM_USERCLOSE));
    qvtest::PumpMessages();
    EXPECT_EQ(OpenUserFrame, nullptr);
    EXPECT_EQ(CurrentUserDict, nullptr);
    Stop();
    // With User gone, the next start has no dictionary to reopen, but the window's placement is
    // kept for the next time one is opened.
    EXPECT_FALSE(SettingsHas("User"));
    EXPECT_TRUE(SettingsHas("UsrX"));
}

} // namespace
