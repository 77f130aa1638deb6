// The view modes and what the result lists hold in them: the overview's companions, the grouped detail
// of the selected word, the switches between the views, and the two lists scrolling together.
#include "app/tests/support/fixture.h"

#include "app/resources.h"

#include <string>
#include <utility>
#include <vector>

using namespace quilvera;

namespace {

using Texts = std::vector<std::string>;

// An Alt accelerator of the main frame, and the notifications it posts delivered.
void Alt(char key) {
    qvtest::PressKey(static_cast<UINT>(key), false, false, true);
    qvtest::PumpMessages();
}

class ViewsTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        WriteTestDatabases();
        Start();
    }
    void ClickCell(TQvListBox& list, int row, int cell) {
        qvtest::Click(list, CellCentre(list, row, cell));
        qvtest::PumpMessages();
    }
};

TEST_F(ViewsTest, WithoutResultsAViewChangeOnlyReturnsToTheInputLine) {
    for (TWindow* control : std::vector<TWindow*>{Radio()->GetDetailedBox(), Radio()->GetThesaurusButton(),
                                                  Radio()->GetOverviewButton()}) {
        Left()->SetActive(1); // as if a list had been active: the handler activates the input line
        qvtest::ClickControl(*control);
        qvtest::PumpMessages();
        EXPECT_TRUE(Edit()->IsInputActive());
        EXPECT_FALSE(Left()->IsActive());
        EXPECT_FALSE(Left()->HasRows());
        EXPECT_FALSE(Right()->HasRows());
    }
}

TEST_F(ViewsTest, AnOverviewRowShowsAtMostFiveCompanions) {
    LookUp("groot");
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"groot", " (", "fors", ", ", "enorm", ", ", "reusachtig", ", ",
                                           "kolossaal", ", ", "immens", ")"}));
    // A meaning with a single word in the source language: the word alone, without brackets.
    LookUp("boom");
    EXPECT_EQ(RowTexts(*Left(), 0), (Texts{"boom"}));
}

using CompanionsTest = QuilveraTest;

TEST_F(CompanionsTest, SynonymsOfTheLookedUpWordLeadTheCompanionsThenTheOthersByGrade) {
    // enorm shares a synonym ring with groot (senses 1 and 5) but is graded last by its sense code; without
    // the ring the companions follow their grades alone.
    struct Case {
        const char* rings;
        Texts row;
    } cases[] = {
        {"S1,5", {"groot", " (", "enorm", ", ", "fors", ", ", "reus", ")"}},
        {"S-", {"groot", " (", "fors", ", ", "reus", ", ", "enorm", ")"}},
    };
    for (const Case& c : cases) {
        std::string lexicon = std::string("version 1 0 1\nconcept big.a 9 ") + c.rings +
                              "\nnl groot : 1\nnl fors : 3\nnl enorm : 5\nnl reus : 4\nen big : 1\n";
        WriteDatabases(lexicon.c_str(), {0, 1});
        Start();
        LookUp("groot");
        EXPECT_EQ(RowTexts(*Left(), 0), c.row) << c.rings;
        Stop();
    }
}

TEST_F(ViewsTest, DetailedReplacesTheRightListByTheSelectedWordsClassesOfTranslations) {
    LookUp("bank");
    ClickCell(*Left(), 0, 2);             // zitbank
    qvtest::Click(*Edit(), TPoint(2, 2)); // back to the input line
    Alt('D');
    EXPECT_TRUE(Radio()->IsDetailedChecked());
    // The input line being active, the left list's cell falls back to the row's first word.
    EXPECT_EQ(QvGlobals.CurrentCell[0], 0);
    EXPECT_EQ(Right()->GetMode(), TQvListBox::GroupedDetail);
    const TQvItemList& row = *Right()->GetRow(0);
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"*a", "bench", "*b", "seat", "*c", "pew"}));
    const int16_t fonts[] = {1, 0, 1, 2, 1, 3};
    for (int c = 0; c < row.GetCount(); ++c) {
        EXPECT_EQ(row.GetFont(c), fonts[c]) << c;
        EXPECT_EQ(row.GetRect(c).top, c * Right()->GetLineHeight()) << "one cell per line";
    }
    EXPECT_EQ(row.GetSource(0), TQvItemList::kSeparator);
    EXPECT_EQ(row.GetRect(1).left, 6 + Right()->GetMaxCharWidth()) << "translations are indented";
    EXPECT_EQ(QvGlobals.CurrentCell[1], 1) << "the first class-a translation";

    // Selecting another word in the left list shows its detail; the right list's keys skip headings.
    ClickCell(*Left(), 2, 2); // sofa
    EXPECT_EQ(RowTexts(*Right(), 2), (Texts{"*a", "couch", "sofa"}));
    ClickCell(*Left(), 0, 0);
    ClickCell(*Right(), 0, 1);
    qvtest::PressKeyIn(*Right(), VK_DOWN);
    EXPECT_EQ(QvGlobals.CurrentCell[1], 3) << "over the heading *b to seat";
    EXPECT_EQ(Edit()->GetWindowTextString(), "seat");
    qvtest::PressKeyIn(*Right(), VK_UP);
    qvtest::PressKeyIn(*Right(), VK_UP);
    EXPECT_EQ(QvGlobals.CurrentCell[1], 1) << "the heading *a above the first translation is never selected";

    // The thesaurus keeps the detail; unchecking returns the translations by kind.
    Alt('T');
    EXPECT_EQ(Left()->GetMode(), TQvListBox::MemberList);
    EXPECT_EQ(Right()->GetMode(), TQvListBox::GroupedDetail);
    Alt('D');
    EXPECT_EQ(Right()->GetMode(), TQvListBox::MemberList);
    EXPECT_EQ(LineTexts(*Right(), 0, 0), (Texts{"bench", ", ", "seat"}));
    Alt('O');
    EXPECT_EQ(Right()->GetMode(), TQvListBox::Overview);
    EXPECT_EQ(RowTexts(*Right(), 1), (Texts{"bank"}));
}

TEST_F(ViewsTest, MenuCommandsOfTheViewsSetTheButtonsAsTheUserWould) {
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_THESAURUS));
    qvtest::PumpMessages();
    EXPECT_TRUE(Radio()->IsThesaurusChecked());
    EXPECT_FALSE(Radio()->IsOverviewChecked());
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_DETAILED));
    qvtest::PumpMessages();
    EXPECT_TRUE(Radio()->IsDetailedChecked());
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_DETAILED));
    qvtest::PumpMessages();
    EXPECT_FALSE(Radio()->IsDetailedChecked());
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_OVERVIEW));
    qvtest::PumpMessages();
    EXPECT_TRUE(Radio()->IsOverviewChecked());
    EXPECT_FALSE(Radio()->IsThesaurusChecked());
}

class ManyResultsTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        std::string lexicon = "version 1 0 1\n";
        for (int i = 1; i <= 60; ++i)
            lexicon += "concept c" + std::to_string(i) + " 7\nnl veel : " + std::to_string(i) +
                       "\nen much : " + std::to_string(i) + "\n";
        lexicon += "concept weinig 7\nnl weinig : 1\nen little : 1\n";
        WriteDatabases(lexicon.c_str(), {0, 1});
        Start();
        LookUp("veel");
        qvtest::PumpMessages(); // painting computes the scroll ranges
    }
};

TEST_F(ManyResultsTest, TheOverviewListsScrollTogetherUnlessTheRightOneShowsTheDetail) {
    ASSERT_EQ(QvGlobals.HitCount, 60);
    ASSERT_GT(Left()->GetVertRange(), 0);
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_LINEDOWN);
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(Left()->VertPos(), 2);
    EXPECT_EQ(Right()->VertPos(), 2);
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_TOP);
    EXPECT_EQ(Right()->VertPos(), 0);

    Alt('D');
    qvtest::PumpMessages();
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(Left()->VertPos(), 1);
    EXPECT_EQ(Right()->VertPos(), 0);
}

TEST_F(ManyResultsTest, TheScrollBarsTakeTheRangesOfTheContentsAfterEachFill) {
    auto barRange = [](TQvListBox* list) {
        int lo = -1, hi = -1;
        list->GetScrollRange(SB_VERT, lo, hi);
        return std::make_pair(lo, hi);
    };
    // After the look-up, with no size change since: the bars reach the last row, and dragging the thumb
    // to the end of the bar shows it.
    for (TQvListBox* list : {Left(), Right()}) {
        ASSERT_GT(list->GetVertRange(), 0);
        EXPECT_EQ(barRange(list), std::make_pair(0, static_cast<int>(list->GetVertRange())));
    }
    qvtest::DragThumb(*Left(), SB_VERT, barRange(Left()).second);
    EXPECT_EQ(Left()->VertPos(), Left()->GetVertRange());
    EXPECT_EQ(Right()->VertPos(), Left()->GetVertRange());
    TRect last = Left()->ScreenRect(59, 0);
    EXPECT_LE(last.bottom, Left()->GetClientRect().Height() + 1);

    // A look-up with one result: nothing to scroll, the bars stay and say so.
    LookUp("weinig");
    qvtest::PumpMessages();
    ASSERT_EQ(QvGlobals.HitCount, 1);
    for (TQvListBox* list : {Left(), Right()}) {
        EXPECT_EQ(barRange(list), std::make_pair(0, 0));
        EXPECT_TRUE(list->IsScrollBarShown(SB_VERT));
        EXPECT_EQ(list->GetScrollPos(SB_VERT), 0);
    }
    // And back to many.
    LookUp("veel");
    qvtest::PumpMessages();
    EXPECT_EQ(barRange(Left()), std::make_pair(0, static_cast<int>(Left()->GetVertRange())));
}

TEST_F(ManyResultsTest, TheCurrentRowIsScrolledIntoView) {
    qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
    for (int i = 0; i < 59; ++i) qvtest::PressKeyIn(*Left(), VK_DOWN);
    EXPECT_EQ(QvGlobals.CurrentHit, 59);
    EXPECT_EQ(CounterText(), "60/60");
    TRect cell = Left()->ScreenRect(59, 0);
    // Visible (the ranges may leave the last line a pixel short of the bottom).
    EXPECT_GE(cell.top, 0);
    EXPECT_LE(cell.bottom, Left()->GetClientRect().Height() + 1);
    EXPECT_GT(Left()->VertPos(), 0);
    EXPECT_EQ(Right()->VertPos(), Left()->VertPos()) << "the right list follows";
    qvtest::ClickControl(*Buttons()->GetPreviousButton());
    for (int i = 0; i < 58; ++i) qvtest::ClickControl(*Buttons()->GetPreviousButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.CurrentHit, 0);
    EXPECT_EQ(Left()->VertPos(), 0);
}

} // namespace
