// The view modes and what the result lists hold in them: the overview's companions, the grouped detail
// of the selected word, the switches between the views, and the two lists scrolling together.
#include "app/tests/support/fixture.h"

#include "app/resources.h"
#include "platform/win/system.h"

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

// One meaning with three Dutch words, each with its own translations: stoel (chair 'a', armchair 'b'),
// zetel (seat and settee 'a') and kruk (none); and a meaning of 60 Dutch words.
class ThesaurusTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        std::string lexicon = "version 1 0 1\nconcept zit 7 S*\nnl stoel : 1\nnl zetel : 2\nnl kruk : 9\n"
                              "en chair : 1\nen armchair : 1b\nen seat : 2\nen settee : 2\n"
                              "concept many 7 S*\nen many : 1\n";
        for (char a = 'a'; a < 'g'; ++a)
            for (char b = 'a'; b < 'k'; ++b) lexicon += std::string("nl veel") + a + b + " : 1\n";
        WriteDatabases(lexicon.c_str(), {0, 1});
        Start();
    }
    void Key(TQvListBox& list, UINT key) {
        qvtest::PressKeyIn(list, key);
        qvtest::PumpMessages();
    }
};

// In the thesaurus the right list holds a line of translations for each word of the left list. Up and
// Down in either list go to the first word of the line before or after, and the other list takes the
// first cell of that line (none when the line is empty); Left and Right step within a line of the right
// list and do nothing in the left one.
TEST_F(ThesaurusTest, TheListsFollowEachOthersLinesAndTheRightOneStepsWithinALine) {
    LookUp("stoel");
    qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
    Alt('T');
    ASSERT_EQ(Left()->GetMode(), TQvListBox::MemberList);
    ASSERT_TRUE(Left()->IsActive());
    ASSERT_EQ(LineTexts(*Right(), 0, 0), (Texts{"chair", ", ", "armchair"}));
    ASSERT_EQ(LineTexts(*Right(), 0, 1), (Texts{"seat", ", ", "settee"}));
    ASSERT_EQ(LineTexts(*Right(), 0, 2), Texts{});
    ASSERT_EQ(QvGlobals.CurrentCell[0], 0);
    ASSERT_EQ(QvGlobals.CurrentCell[1], 0);

    struct Step {
        bool right; // the key goes to the right list
        UINT key;
        int left,
            rightCell; // the current cells afterwards (right cells: 0 chair, 2 armchair, 3 seat, 5 settee)
        const char* input;
    };
    const Step steps[] = {
        {false, VK_DOWN, 1, 3, "zetel"},    {false, VK_DOWN, 2, -1, "kruk"}, // kruk's line is empty
        {false, VK_DOWN, 2, -1, "kruk"},    {false, VK_UP, 1, 3, "zetel"},
        {false, VK_RIGHT, 1, 3, "zetel"},   {true, VK_RIGHT, 1, 5, "settee"},
        {true, VK_RIGHT, 1, 5, "settee"}, // the line ends
        {true, VK_UP, 0, 0, "chair"},     // the first word of the line above, past armchair
        {true, VK_RIGHT, 0, 2, "armchair"}, {true, VK_LEFT, 0, 0, "chair"},
        {true, VK_LEFT, 0, 0, "chair"},     {true, VK_DOWN, 1, 3, "seat"},
        {true, VK_DOWN, 1, 3, "seat"}, // no translation below
    };
    for (const Step& s : steps) {
        TQvListBox& list = s.right ? *Right() : *Left();
        if (!list.IsActive()) {
            qvtest::PressKey(VK_TAB); // from the left list to the right one
            qvtest::PumpMessages();
        }
        ASSERT_TRUE(list.IsActive());
        Key(list, s.key);
        SCOPED_TRACE(s.input);
        EXPECT_EQ(QvGlobals.CurrentCell[0], s.left);
        EXPECT_EQ(QvGlobals.CurrentCell[1], s.rightCell);
        EXPECT_EQ(Edit()->GetWindowTextString(), s.input);
        EXPECT_TRUE(list.IsActive());
    }
}

// The member lists scroll together line for line, unless the right list shows the detail.
TEST_F(ThesaurusTest, TheMemberListsScrollTogetherUnlessTheRightOneShowsTheDetail) {
    LookUp("veelaa");
    Alt('T');
    qvtest::PumpMessages(); // painting computes the scroll ranges
    ASSERT_EQ(Left()->GetRow(0)->GetCount(), 60);
    ASSERT_GT(Left()->GetVertRange(), 2);
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_LINEDOWN);
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(Left()->VertPos(), 2);
    EXPECT_EQ(Right()->VertPos(), 2);
    Alt('D');
    qvtest::ScrollBarAction(*Left(), SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(Left()->VertPos(), 3);
    EXPECT_EQ(Right()->VertPos(), 0);
}

// With the detail on, Left and Right in the overview show the detail of the word they reach. The left
// list marks that word, light grey between two lines, while the right list is active; the detail's
// headings carry a rule, and in the thesaurus the current line is light grey in the left list's margin.
TEST_F(ThesaurusTest, TheDetailFollowsTheWordOfTheLeftListWhichMarksIt) {
    LookUp("stoel");
    ASSERT_EQ(RowTexts(*Left(), 0), (Texts{"stoel", " (", "zetel", ", ", "kruk", ")"}));
    qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
    Alt('D');
    Key(*Left(), VK_RIGHT);
    EXPECT_EQ(QvGlobals.CurrentCell[0], 2);
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"*a", "seat", "settee", "*c", "chair", "armchair"}));
    Key(*Left(), VK_RIGHT);
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"*c", "chair", "armchair", "seat", "settee"}));
    Key(*Left(), VK_LEFT);
    Key(*Left(), VK_LEFT);
    EXPECT_EQ(RowTexts(*Right(), 0), (Texts{"*a", "chair", "*b", "armchair", "*c", "seat", "settee"}));

    // The right list active: the left one's current word between two lines on light grey.
    qvtest::Click(*Right(), CellCentre(*Right(), 0, 3));
    qvtest::PumpMessages();
    ASSERT_TRUE(Right()->IsActive());
    const TColor window(GetSysColor(COLOR_WINDOW));
    TRect word = Left()->ScreenRect(0, 0);
    const TColor rule = qvtest::PixelAt(*Left(), TPoint(word.left, word.top + 1));
    EXPECT_NE(rule, TColor::LtGray);
    EXPECT_NE(rule, window);
    for (int x = word.left; x < word.right; x += 3) {
        EXPECT_EQ(qvtest::PixelAt(*Left(), TPoint(x, word.top + 1)), rule) << x;
        EXPECT_EQ(qvtest::PixelAt(*Left(), TPoint(x, word.bottom - 1)), rule) << x;
    }
    EXPECT_EQ(qvtest::PixelAt(*Left(), TPoint(word.left, word.top + 3)), TColor::LtGray);
    // The heading "b" and its rule at the middle of its line, from one character width right of it.
    TRect heading = Right()->ScreenRect(0, 2);
    const int middle = heading.top + Right()->GetLineHeight() / 2;
    for (int x = heading.left + Right()->GetMaxCharWidth(); x < heading.left + 4 * Right()->GetMaxCharWidth();
         x += 3)
        EXPECT_EQ(qvtest::PixelAt(*Right(), TPoint(x, middle)), rule) << x;
    EXPECT_EQ(qvtest::PixelAt(*Right(), TPoint(heading.left + Right()->GetMaxCharWidth(), middle - 2)),
              window);

    // In the thesaurus, with the left list active, its current line is light grey in the margin.
    Alt('D');
    Alt('T');
    Key(*Left(), VK_DOWN);
    ASSERT_EQ(QvGlobals.CurrentCell[0], 1);
    for (int line = 0; line < 3; ++line) {
        TPoint margin(2, Left()->ScreenRect(0, line).top + 2);
        EXPECT_EQ(qvtest::PixelAt(*Left(), margin), line == 1 ? TColor::LtGray : window) << line;
    }
}
