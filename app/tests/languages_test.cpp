// The language pane: a new target language refills only the right list, a new source language repeats
// the look-up, the swap button swaps once, and a refused pair brings the previous choice back with its
// message, leaving no list that points into dropped results.
#include "app/tests/support/fixture.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace quilvera;

namespace {

using Texts = std::vector<std::string>;

class LanguagesTest : public QuilveraTest {
protected:
    void Choose(TComboBox& list, int index) {
        qvtest::ChooseComboEntry(list, index);
        qvtest::PumpMessages();
    }
    void ClickCell(TQvListBox& list, int row, int cell) {
        qvtest::Click(list, CellCentre(list, row, cell));
        qvtest::PumpMessages();
    }
};

TEST_F(LanguagesTest, ANewTargetLanguageRefillsOnlyTheRightList) {
    WriteTestDatabases();
    Start();
    LookUp("bank");
    ClickCell(*Left(), 2, 2); // sofa in the couch meaning
    Texts leftBefore = RowTexts(*Left(), 2);
    Choose(*Lans()->GetTargetList(), 2); // Duits
    EXPECT_EQ(Lans()->GetTargetLanguage(), 3);
    EXPECT_EQ(TheConceptLib.GetTargetLanguage(), 3);
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"Bank"}));
    EXPECT_EQ(RowTexts(*Right(), 2), (Texts{"Sofa"}));
    EXPECT_EQ(RowTexts(*Left(), 2), leftBefore);
    EXPECT_EQ(QvGlobals.HitCount, 3);
    EXPECT_EQ(QvGlobals.CurrentHit, 2);
    EXPECT_EQ(QvGlobals.CurrentCell[0], 2);
    EXPECT_TRUE(Left()->IsActive()) << "the active element is restored";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LanguagesTest, ANewSourceLanguageRepeatsTheLookUpOnlyWhenResultsAreShown) {
    WriteTestDatabases();
    Start();
    Choose(*Lans()->GetTargetList(), 2); // Duits, without results: only the input line becomes active
    EXPECT_EQ(QvGlobals.HitCount, 0);
    EXPECT_TRUE(Edit()->IsInputActive());

    LookUp("bank");
    ASSERT_EQ(QvGlobals.HitCount, 3);
    Choose(*Lans()->GetSourceList(), 1); // Engels: "bank" is looked up again, in English
    EXPECT_EQ(TheConceptLib.GetSourceLanguage(), 1);
    ASSERT_EQ(QvGlobals.HitCount, 1);
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"bank"}));
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"Bank"}));
    EXPECT_EQ(CounterText(), "1/1");
}

TEST_F(LanguagesTest, ResultsDroppedWithoutARefillLeaveBothListsEmpty) {
    WriteTestDatabases();
    Start();
    for (bool swap : {false, true}) {
        LookUp("bank");
        ASSERT_GT(QvGlobals.HitCount, 0);
        Edit()->Clear(); // nothing left to look up again
        if (swap)
            Lans()->CmSwap();
        else
            Choose(*Lans()->GetSourceList(), Lans()->GetSourcePosition() == 0 ? 2 : 0);
        qvtest::PumpMessages(); // painting now must find nothing of the dropped results
        EXPECT_EQ(QvGlobals.HitCount, 0) << swap;
        EXPECT_FALSE(Left()->HasRows()) << swap;
        EXPECT_FALSE(Right()->HasRows()) << swap;
        EXPECT_EQ(CounterText(), "") << swap;
        EXPECT_EQ(TheConceptLib.GetRefCount(), 0) << swap;
    }
}

TEST_F(LanguagesTest, SwapLooksTheSelectedWordUpOnceInTheNewSourceLanguage) {
    WriteTestDatabases();
    Start();
    LookUp("huis");
    ClickCell(*Right(), 0, 0); // house: the right list is the active element
    ASSERT_TRUE(Right()->IsActive());
    TButton* swap = static_cast<TButton*>(Lans()->ChildWithId(402));
    ASSERT_NE(swap, nullptr);
    qvtest::ClickControl(*swap);
    qvtest::PumpMessages();
    // Swapped once: the look-up did not swap back although the right list was active.
    EXPECT_EQ(Lans()->GetSourceLanguage(), 1);
    EXPECT_EQ(Lans()->GetTargetLanguage(), 0);
    EXPECT_EQ(Lans()->GetSourceList()->GetSelIndex(), 1);
    EXPECT_EQ(Lans()->GetTargetList()->GetSelIndex(), 0);
    EXPECT_EQ(Edit()->GetWindowTextString(), "house");
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"house", " (", "dwelling", ")"}));
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"huis", ", ", "woning"}));
    EXPECT_EQ(SwapBeforeLookUp, 1);
}

TEST_F(LanguagesTest, APairWithDifferentVersionsIsRefusedAndNoListKeepsDroppedResults) {
    WriteDatabases(kTestLexicon, {0, 1, 3}, {1, 1, 2}); // German carries data version 2
    Start();
    EXPECT_TRUE(Messages().empty()) << "each database alone is usable";
    LookUp("bank");
    ASSERT_EQ(QvGlobals.HitCount, 3);
    bool rowsUnderTheMessage = true;
    int hitsUnderTheMessage = -1;
    respond = [&](qvtest::ModalRequest&) {
        rowsUnderTheMessage = Left()->HasRows() || Right()->HasRows();
        hitsUnderTheMessage = QvGlobals.HitCount;
        return IDOK;
    };
    qvtest::ClearRecord();
    Choose(*Lans()->GetTargetList(), 2); // Duits
    EXPECT_EQ(Messages(),
              (Texts{"Quilvera melding: De versie nummers van bron- en doeltaal stemmen niet overeen!"}));
    EXPECT_EQ(qvtest::Recorded().beeps, (std::vector<UINT>{0u}));
    EXPECT_FALSE(rowsUnderTheMessage);
    EXPECT_EQ(hitsUnderTheMessage, 0);
    EXPECT_EQ(Lans()->GetTargetList()->GetSelIndex(), 1);
    EXPECT_EQ(Lans()->GetTargetLanguage(), 1);
    EXPECT_EQ(TheConceptLib.GetSourceLanguage(), 0);
    EXPECT_EQ(TheConceptLib.GetTargetLanguage(), 1);
    EXPECT_EQ(CounterText(), "");

    // The source side is refused the same way; the previous pair still looks words up.
    qvtest::ClearRecord();
    Choose(*Lans()->GetSourceList(), 2);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Lans()->GetSourceList()->GetSelIndex(), 0);
    EXPECT_EQ(TheConceptLib.GetSourceLanguage(), 0);
    LookUp("huis");
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"house", ", ", "dwelling"}));
}

TEST_F(LanguagesTest, ALanguageWhoseDatabaseWentAwayIsRefusedAsMissing) {
    WriteTestDatabases();
    Start();
    LookUp("bank");
    std::remove((Dir() + "german.wdb").c_str());
    qvtest::ClearRecord();
    Choose(*Lans()->GetTargetList(), 2);
    EXPECT_EQ(Messages(), (Texts{"Quilvera melding: Gewenste taal niet aanwezig."}));
    EXPECT_EQ(qvtest::Recorded().beeps, (std::vector<UINT>{0u}));
    EXPECT_EQ(Lans()->GetTargetLanguage(), 1);
    EXPECT_EQ(QvGlobals.HitCount, 0);
    EXPECT_FALSE(Right()->HasRows());
    LookUp("bank");
    EXPECT_EQ(QvGlobals.HitCount, 3);
}

} // namespace
