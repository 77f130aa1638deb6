// The road of a look-up in the main window: typing and the neighbour list, the look-up and the filled
// result lists, stepping through the results, selecting cells (input line, status bar, "Morfologie..."),
// the keyboard and the mouse in the lists, and the commands of the main frame that act on them.
#include "app/tests/support/fixture.h"

#include "app/resources.h"
#include "platform/win/clipboard.h"

#include <string>
#include <vector>

using namespace quilvera;

namespace {

using Texts = std::vector<std::string>;

class LookUpTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        WriteTestDatabases();
        CopyDemoResources();
        Start();
    }
    std::string Selected() const {
        char buf[128];
        Neighbours()->GetText(buf, sizeof buf);
        return buf;
    }
    std::string InputText() const { return Edit()->GetWindowTextString(); }
    Texts Attributes() const {
        Texts out;
        for (const char* t : Frame()->AttributeTexts()) out.emplace_back(t);
        return out;
    }
    void ClickCell(TQvListBox& list, int row, int cell, bool right = false) {
        qvtest::Click(list, CellCentre(list, row, cell), right);
        qvtest::PumpMessages();
    }
};

TEST_F(LookUpTest, TypingFillsTheNeighbourListAroundTheNearestWordAndBeepsWhenNoWordBeginsWithIt) {
    TypeWord("hu");
    EXPECT_EQ(Selected(), "huis");
    Texts entries = ComboEntries(*Neighbours());
    EXPECT_EQ(entries.front(), "bank");
    EXPECT_EQ(entries.size(), 18u); // fewer than 15 words before and after: the whole list
    EXPECT_EQ(entries[Neighbours()->GetSelIndex()], "huis");
    EXPECT_TRUE(Buttons()->GetLookUpButton()->IsWindowEnabled());
    EXPECT_TRUE(qvtest::Recorded().beeps.empty());

    // "hx" begins no word: the nearest following word is selected, with the plain beep, once.
    TypeWord("hx");
    EXPECT_EQ(Selected(), "immens");
    EXPECT_EQ(qvtest::Recorded().beeps, (std::vector<UINT>{0xFFFFFFFFu}));

    // Beyond the last word: the last 16 words with the last one selected, and no beep since it lies below
    // the text.
    qvtest::ClearRecord();
    TypeWord("zz");
    entries = ComboEntries(*Neighbours());
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries.front(), "divan");
    EXPECT_EQ(Selected(), "zitbank");
    EXPECT_EQ(Neighbours()->GetSelIndex(), 15);
    EXPECT_TRUE(qvtest::Recorded().beeps.empty());

    // Choosing an entry puts exactly it into the input line, fully selected; the list stays.
    qvtest::ChooseComboEntry(*Neighbours(), 1);
    qvtest::PumpMessages();
    EXPECT_EQ(InputText(), "enorm");
    int start = -1, end = -1;
    Edit()->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(ComboEntries(*Neighbours()), entries);

    // Deleting the whole text empties the list and disables "Zoek op".
    Edit()->Clear();
    EXPECT_EQ(Neighbours()->GetCount(), 0);
    EXPECT_FALSE(Buttons()->GetLookUpButton()->IsWindowEnabled());
}

TEST_F(LookUpTest, EnterLooksUpTheNearestWordAndFillsTheOverview) {
    qvtest::ClearRecord();
    LookUp("ban");
    // The lists are filled under the hourglass.
    const std::vector<int>& cursors = qvtest::Recorded().cursors;
    ASSERT_FALSE(cursors.empty());
    EXPECT_EQ(cursors.front(), IDC_WAIT);
    EXPECT_EQ(cursors.back(), IDC_ARROW);
    EXPECT_EQ(InputText(), "bank");
    ASSERT_EQ(QvGlobals.HitCount, 3);
    EXPECT_EQ(QvGlobals.CurrentHit, 0);
    EXPECT_EQ(CounterText(), "1/3");
    EXPECT_FALSE(Buttons()->GetPreviousButton()->IsWindowEnabled());
    EXPECT_TRUE(Buttons()->GetNextButton()->IsWindowEnabled());

    // One row per meaning: the looked-up word, then its companions in brackets.
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"bank", " (", "zitbank", ")"}));
    EXPECT_EQ(RowTexts(*Left(), 1), (Texts{"bank"}));
    EXPECT_EQ(RowTexts(*Left(), 2), (Texts{"bank", " (", "sofa", ", ", "divan", ")"}));
    // The 'a' translations, then the 'b' ones; 'c' ones (pew) are not shown.
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"bench", ", ", "seat"}));
    EXPECT_EQ(RowTexts(*Right(), 1), (Texts{"bank"}));
    EXPECT_EQ(RowTexts(*Right(), 2), (Texts{"couch", ", ", "sofa"}));

    const TQvItemList& left = *Left()->GetRow(0);
    EXPECT_EQ(left.GetFont(0), SDIDecFrame::FontSystemBold);
    EXPECT_EQ(left.GetFont(2), SDIDecFrame::FontTimesLight);
    EXPECT_EQ(left.GetSource(1), TQvItemList::kSeparator);
    EXPECT_EQ(left.GetSource(2), 1); // zitbank is member 1 of the source part
    const TQvItemList& right = *Right()->GetRow(0);
    EXPECT_EQ(right.GetFont(0), SDIDecFrame::FontSystemBold);
    EXPECT_EQ(right.GetFont(1), SDIDecFrame::FontTimesLight); // the comma takes the font of the word after it
    EXPECT_EQ(right.GetFont(2), SDIDecFrame::FontTimesLight);
    // Row i lies on line i; cells follow each other from x = 6 without gaps.
    EXPECT_EQ(Left()->GetRow(2)->GetRect(0).top, 2 * Left()->GetLineHeight());
    EXPECT_EQ(left.GetRect(0).left, 6);
    EXPECT_EQ(left.GetRect(1).left, left.GetRect(0).right);
    EXPECT_EQ(Left()->GetMode(), TQvListBox::Overview);
    EXPECT_TRUE(Edit()->IsInputActive());
}

TEST_F(LookUpTest, StepButtonsWalkThroughTheResultsAndTheCounterFollows) {
    LookUp("bank");
    struct Step {
        UINT button;
        const char* counter;
        bool previous, next;
    } steps[] = {
        {IDC_NEXT, "2/3", true, true},     {IDC_NEXT, "3/3", true, false},
        {IDC_NEXT, "3/3", true, false}, // ">>" at the end does nothing
        {IDC_PREVIOUS, "2/3", true, true}, {IDC_PREVIOUS, "1/3", false, true},
    };
    for (const Step& s : steps) {
        qvtest::ClickControl(s.button == IDC_NEXT ? *Buttons()->GetNextButton()
                                                  : *Buttons()->GetPreviousButton());
        qvtest::PumpMessages();
        EXPECT_EQ(CounterText(), s.counter);
        EXPECT_EQ(Buttons()->GetPreviousButton()->IsWindowEnabled(), s.previous) << s.counter;
        EXPECT_EQ(Buttons()->GetNextButton()->IsWindowEnabled(), s.next) << s.counter;
    }
    // In the thesaurus a step shows the words of the new current meaning.
    qvtest::PressKeyIn(*Edit(), 'T', false, false, true); // Alt+T
    qvtest::PumpMessages();
    qvtest::ClickControl(*Buttons()->GetNextButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.CurrentHit, 1);
    EXPECT_EQ(RowTexts(*Left(), 1), (Texts{"bank"}));
    EXPECT_FALSE(Left()->GetRow(0)->GetCount() > 0) << "the member list fills only the current row";
}

TEST_F(LookUpTest, ThesaurusListsTheCurrentMeaningsWordsKeepingTheSelectedOne) {
    LookUp("bank");
    ClickCell(*Left(), 0, 2); // zitbank
    ASSERT_EQ(QvGlobals.CurrentCell[0], 2);
    qvtest::PressKeyIn(*Left(), 'T', false, false, true);
    qvtest::PumpMessages();
    EXPECT_TRUE(Radio()->IsThesaurusChecked());
    EXPECT_FALSE(Radio()->IsOverviewChecked());
    EXPECT_EQ(Left()->GetMode(), TQvListBox::MemberList);
    EXPECT_EQ(LineTexts(*Left(), 0, 0), (Texts{"bank"}));
    EXPECT_EQ(LineTexts(*Left(), 0, 1), (Texts{"zitbank"}));
    EXPECT_EQ(QvGlobals.CurrentCell[0], 1) << "zitbank stays selected";
    // The right list: the translations of each source word on its line; the current cell on the line of
    // the left list's current cell.
    EXPECT_EQ(LineTexts(*Right(), 0, 0), (Texts{"bench", ", ", "seat"}));
    EXPECT_EQ(LineTexts(*Right(), 0, 1), (Texts{"bench", ", ", "seat"}));
    EXPECT_EQ(Right()->GetRow(0)->GetRect(QvGlobals.CurrentCell[1]).top, Right()->GetLineHeight());
    EXPECT_TRUE(Left()->IsActive());
    EXPECT_EQ(InputText(), "zitbank");

    // Up and Down walk the member list; Left and Right do nothing in it.
    qvtest::PressKeyIn(*Left(), VK_UP);
    EXPECT_EQ(QvGlobals.CurrentCell[0], 0);
    EXPECT_EQ(InputText(), "bank");
    qvtest::PressKeyIn(*Left(), VK_RIGHT);
    EXPECT_EQ(QvGlobals.CurrentCell[0], 0);

    // Back to the overview: one row per meaning again, with the selected word kept.
    qvtest::PressKeyIn(*Left(), 'O', false, false, true);
    qvtest::PumpMessages();
    EXPECT_EQ(Left()->GetMode(), TQvListBox::Overview);
    EXPECT_EQ(RowTexts(*Left(), 2), (Texts{"bank", " (", "sofa", ", ", "divan", ")"}));
}

TEST_F(LookUpTest, SelectingACellCopiesItsWordAndShowsTheAttributesInTheStatusBar) {
    LookUp("bank");
    EXPECT_TRUE(Attributes().empty());
    // The meaning's part of speech h7 (the word has none), the meaning's subject field f26, the word's g4.
    ClickCell(*Left(), 0, 0);
    EXPECT_EQ(Attributes(), (Texts{"zelfstandig naamwoord", "meubels", "de-woord"}));
    EXPECT_TRUE(Buttons()->GetMorphologyButton()->IsWindowEnabled()) << "bank carries a morphology code";
    EXPECT_TRUE(Left()->IsActive());
    EXPECT_FALSE(Edit()->IsInputActive());

    ClickCell(*Right(), 0, 2); // seat: no attributes of its own
    EXPECT_EQ(InputText(), "seat");
    EXPECT_EQ(Attributes(), (Texts{"zelfstandig naamwoord", "meubels"}));
    EXPECT_FALSE(Buttons()->GetMorphologyButton()->IsWindowEnabled());
    EXPECT_TRUE(Right()->IsActive());
    EXPECT_FALSE(Left()->IsActive());

    // Back in the input line the attribute texts go.
    qvtest::Click(*Edit(), TPoint(3, 3));
    qvtest::PumpMessages();
    EXPECT_TRUE(Edit()->IsInputActive());
    EXPECT_TRUE(Attributes().empty());
    EXPECT_FALSE(Right()->IsActive());

    struct Case {
        const char* word;
        Texts attributes;
    } cases[] = {
        {"ren", {"werkwoord", "mannelijk"}}, // the word's own part of speech first; the meaning adds nothing
        {"raar", {"Brits-Engels", "plat"}},  // no part of speech anywhere: slot 0 stays empty
    };
    for (const Case& c : cases) {
        LookUp(c.word);
        ClickCell(*Left(), 0, 0);
        EXPECT_EQ(Attributes(), c.attributes) << c.word;
    }
}

TEST_F(LookUpTest, RightButtonCopiesTheClickedWordToTheClipboard) {
    LookUp("bank");
    SetClipboardText("old");
    ClickCell(*Right(), 2, 2, true); // sofa
    EXPECT_EQ(InputText(), "sofa");
    EXPECT_EQ(GetClipboardText(), "sofa");
    EXPECT_EQ(QvGlobals.CurrentHit, 2);
    EXPECT_EQ(CounterText(), "3/3");
}

TEST_F(LookUpTest, MouseHitsCellsByTheirEdgesAndPassesOverSeparators) {
    LookUp("bank");
    TRect r = Left()->ScreenRect(0, 0);
    qvtest::Click(*Left(), TPoint(r.right, r.top)); // the right edge belongs to the cell
    EXPECT_EQ(QvGlobals.CurrentHit, 0);
    EXPECT_EQ(QvGlobals.CurrentCell[0], 0);
    EXPECT_TRUE(Left()->IsActive());
    qvtest::Click(*Left(), TPoint(r.left, r.bottom)); // the bottom edge does not: row 1's cell is hit
    EXPECT_EQ(QvGlobals.CurrentHit, 1);
    EXPECT_EQ(CounterText(), "2/3");
    ClickCell(*Left(), 0, 1); // the bracket changes nothing
    EXPECT_EQ(QvGlobals.CurrentHit, 1);
    EXPECT_EQ(QvGlobals.CurrentCell[0], 0);
}

TEST_F(LookUpTest, ArrowKeysStepOverSeparatorsAndBetweenMeanings) {
    LookUp("bank");
    ClickCell(*Left(), 2, 0);
    struct Key {
        UINT key;
        int hit, cell;
        const char* input;
    } keys[] = {
        {VK_RIGHT, 2, 2, "sofa"}, {VK_RIGHT, 2, 4, "divan"}, {VK_RIGHT, 2, 4, "divan"}, // the row ends
        {VK_LEFT, 2, 2, "sofa"},  {VK_DOWN, 2, 2, "sofa"},                              // the last meaning
        {VK_UP, 1, 0, "bank"},    {VK_UP, 0, 0, "bank"},     {VK_UP, 0, 0, "bank"},
    };
    for (const Key& k : keys) {
        qvtest::PressKeyIn(*Left(), k.key);
        EXPECT_EQ(QvGlobals.CurrentHit, k.hit) << k.key;
        EXPECT_EQ(QvGlobals.CurrentCell[0], k.cell) << k.key;
        EXPECT_EQ(InputText(), k.input) << k.key;
    }
    EXPECT_EQ(CounterText(), "1/3");
    EXPECT_EQ(QvGlobals.CurrentCell[1], 0) << "moving between meanings resets the other list's cell";
}

TEST_F(LookUpTest, TabLeadsFromTheInputLineThroughBothListsAndBack) {
    // Without results Tab in the input line does nothing.
    TypeWord("bank");
    qvtest::PressKeyIn(*Edit(), VK_TAB);
    EXPECT_TRUE(Edit()->IsInputActive());
    EXPECT_FALSE(Left()->IsActive());

    qvtest::PressKeyIn(*Edit(), VK_RETURN);
    qvtest::PumpMessages();
    qvtest::PressKey(VK_TAB);
    EXPECT_TRUE(Left()->IsActive());
    EXPECT_FALSE(Edit()->IsInputActive());
    qvtest::PressKey(VK_TAB);
    EXPECT_TRUE(Right()->IsActive());
    EXPECT_FALSE(Left()->IsActive());
    EXPECT_EQ(InputText(), "bench");
    qvtest::PressKey(VK_TAB);
    EXPECT_TRUE(Edit()->IsInputActive());
    EXPECT_FALSE(Right()->IsActive());
    qvtest::PressKey(VK_TAB, false, true); // Shift+Tab: the right list
    EXPECT_TRUE(Right()->IsActive());
    qvtest::PressKey(VK_TAB, false, true);
    EXPECT_TRUE(Left()->IsActive());
    qvtest::PressKey(VK_TAB, false, true);
    EXPECT_TRUE(Edit()->IsInputActive());
}

TEST_F(LookUpTest, ALookUpFromTheRightListLooksTheTargetWordUpInItsOwnLanguage) {
    LookUp("huis");
    ASSERT_EQ(RowTexts(*Right(), 0), (Texts{"house", ", ", "dwelling"}));
    qvtest::DoubleClick(*Right(), CellCentre(*Right(), 0, 0));
    qvtest::PumpMessages();
    EXPECT_EQ(Lans()->GetSourceLanguage(), 1);
    EXPECT_EQ(Lans()->GetTargetLanguage(), 0);
    EXPECT_EQ(InputText(), "house");
    ASSERT_EQ(QvGlobals.HitCount, 1);
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"house", " (", "dwelling", ")"}));
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"huis", ", ", "woning"}));

    // Enter in the left list looks its word up without swapping.
    ClickCell(*Left(), 0, 2);
    qvtest::PressKeyIn(*Left(), VK_RETURN);
    qvtest::PumpMessages();
    EXPECT_EQ(Lans()->GetSourceLanguage(), 1);
    EXPECT_EQ(InputText(), "dwelling");
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"dwelling", " (", "house", ")"}));
}

TEST_F(LookUpTest, WithoutASourceDatabaseTheNeighbourListStaysEmptyAndNothingIsFound) {
    LookUp("bank");
    ASSERT_EQ(QvGlobals.HitCount, 3);
    TheConceptLib.FreeAll(); // the source language's word database is gone
    qvtest::ClearRecord();
    TypeWord("bo");
    EXPECT_EQ(Neighbours()->GetCount(), 0) << "no stale entries from the last filling";
    EXPECT_EQ(Neighbours()->GetSelIndex(), -1);
    EXPECT_TRUE(qvtest::Recorded().beeps.empty()) << "no nearest word to compare with";
    qvtest::ClickControl(*Buttons()->GetLookUpButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.HitCount, 0);
    EXPECT_FALSE(Left()->HasRows());
    EXPECT_FALSE(Right()->HasRows());
    EXPECT_EQ(CounterText(), "");
    EXPECT_FALSE(Buttons()->GetNextButton()->IsWindowEnabled());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LookUpTest, ClearAllEmptiesListsInputAndNeighbourList) {
    LookUp("bank");
    ASSERT_TRUE(qvtest::OpenMenuPopup(*Frame(), 1));
    EXPECT_TRUE(Frame()->IsMenuItemEnabled(CM_CLEARALL));
    qvtest::PressKeyIn(*Edit(), VK_DELETE, true); // Ctrl+Del
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.HitCount, 0);
    EXPECT_FALSE(Left()->HasRows());
    EXPECT_FALSE(Right()->HasRows());
    EXPECT_EQ(InputText(), "");
    EXPECT_EQ(Neighbours()->GetCount(), 0);
    EXPECT_EQ(CounterText(), "");
    EXPECT_FALSE(Buttons()->GetLookUpButton()->IsWindowEnabled());
    EXPECT_FALSE(Buttons()->GetPreviousButton()->IsWindowEnabled());
    EXPECT_TRUE(Edit()->IsInputActive());
    qvtest::OpenMenuPopup(*Frame(), 1);
    EXPECT_FALSE(Frame()->IsMenuItemEnabled(CM_CLEARALL));
}

TEST_F(LookUpTest, CopyCommandFollowsTheActiveElement) {
    LookUp("bank");
    // The input line active with its text selected: enabled; with nothing selected: disabled.
    qvtest::OpenMenuPopup(*Frame(), 1);
    EXPECT_TRUE(Frame()->IsMenuItemEnabled(CM_COPY));
    Edit()->SetSelection(0, 0);
    qvtest::OpenMenuPopup(*Frame(), 1);
    EXPECT_FALSE(Frame()->IsMenuItemEnabled(CM_COPY));
    // A list active: enabled, and the selected word goes to the clipboard.
    ClickCell(*Right(), 0, 0);
    qvtest::OpenMenuPopup(*Frame(), 1);
    EXPECT_TRUE(Frame()->IsMenuItemEnabled(CM_COPY));
    SetClipboardText("");
    qvtest::PressKey('C', true);
    qvtest::PumpMessages();
    EXPECT_EQ(GetClipboardText(), "bench");
}

} // namespace
