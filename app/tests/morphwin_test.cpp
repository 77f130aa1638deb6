// The morphology window on the demo data: a Dutch noun and verb looked up in the main window, their
// form groups and forms, stepping through groups and alternatives, the two check boxes, copying a form,
// a word without forms, and the placement keys.
#include "app/buttonwin.h"
#include "app/celllabel.h"
#include "app/globals.h"
#include "app/inputwin.h"
#include "app/listbox.h"
#include "app/mainframe.h"
#include "app/morphwin.h"
#include "app/quilvera.h"
#include "app/resources.h"
#include "app/transwin.h"
#include "engine/attributes.h"
#include "engine/cfgman.h"
#include "engine/concept.h"
#include "engine/reader.h"
#include "engine/strlist.h"
#include "morph/morpher.h"
#include "platform/owl/gdi.h"
#include "platform/owl/testing.h"
#include "platform/win/clipboard.h"
#include "platform/win/codepage.h"
#include "platform/win/testhook.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace quilvera;

namespace {

namespace fs = std::filesystem;

std::string ProgramDirectory() {
    const char* dir = std::getenv("QV_PROGRAM_DIR");
    return dir != nullptr ? dir : ".";
}

// The program on the demo data with its settings in a scratch directory, the main window created.
class MorphWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        settingsDir = fs::temp_directory_path() /
                      ("qv-morph-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(settingsDir);
        fs::create_directories(settingsDir);
        setenv("QVDIR", settingsDir.c_str(), 1);
        qvtest::SetDesktopSize(800, 600);
        qvtest::SetTickSource([this] { return tick += 600; });
        qvtest::SetModalResponder([](qvtest::ModalRequest&) { return IDOK; });
        qvtest::ClearRecord();
        ClearQuit(); // the quit of an earlier test's main window
        SetClipboardText("");
        const std::string dir = ProgramDirectory() + "/";
        TheConceptLib.SetDirectory(dir.c_str());
        TheMorpher.SetDirectory(dir.c_str());
    }

    // Builds the main window; settings lines (key = value) go into the settings file first.
    void Start(const std::vector<std::string>& settings = {}) {
        if (!settings.empty()) {
            std::ofstream ini(settingsDir / "quilvera.ini");
            for (const std::string& line : settings) ini << line << "\r\n";
        }
        app = std::make_unique<quilveraApp>();
        app->InitMainWindow();
        TheRscMan.Open((ProgramDirectory() + "/quilvera.rsc").c_str());
        ASSERT_TRUE(app->GetMainWindow()->Create());
        qvtest::PumpMessages();
    }

    void TearDown() override {
        app.reset();
        qvtest::PumpMessages();
        ClearQuit();
        qvtest::SetModalResponder({});
        qvtest::SetTickSource({});
        qvtest::SetDesktopSize(0, 0);
        unsetenv("QVDIR");
        fs::remove_all(settingsDir);
    }

    // Looks the word up in the main window, selects the looked-up word in the left list and opens the
    // morphology window for it.
    TQvMorphLayoutWindow* Open(const char* word) {
        QvGlobals.ButtonWindow->LookUpWord(word);
        QvGlobals.TransWindow->GetLeft()->ActivateCurrentCell();
        QvGlobals.MainFrame->OpenMorphologyWindow();
        qvtest::PumpMessages();
        return OpenMorphFrame != nullptr ? OpenMorphFrame->GetLayout() : nullptr;
    }

    fs::path settingsDir;
    DWORD tick = 0;
    std::unique_ptr<quilveraApp> app;
};

// The texts of a pane's row, cell by cell.
std::vector<std::string> RowTexts(const TQvListBox* pane, int row) {
    std::vector<std::string> texts;
    const TQvItemList* r = pane->GetRow(row);
    for (int c = 0; r != nullptr && c < r->GetCount(); ++c)
        texts.push_back(r->GetText(c) ? r->GetText(c) : "(null)");
    return texts;
}

// A pane's current form text: the forms pane's cell (MorphRow, MorphCell).
std::string CurrentForm(const TQvMorphLayoutWindow* m) {
    std::vector<std::string> row = RowTexts(m->GetFormPane(), QvGlobals.MorphRow);
    size_t cell = static_cast<size_t>(QvGlobals.MorphCell);
    return cell < row.size() ? row[cell] : "(none)";
}

// Clicks the middle of a cell of a pane.
void ClickCell(TQvListBox* pane, int row, int cell, bool right = false) {
    TRect r = pane->ScreenRect(row, cell);
    qvtest::Click(*pane, TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), right);
    qvtest::PumpMessages();
}

bool Enabled(TButton* button) {
    return button->IsWindowEnabled();
}

TEST_F(MorphWindowTest, NounAndVerbListTheirGroupsByResourceTextsAndTheirFormsUnderHeadings) {
    struct Case {
        const char* word;
        std::vector<std::string> labels;
        std::vector<std::string> group0; // heading and forms of group 0 in the forms pane
        std::vector<std::string> last;   // the same of the last group
    };
    const Case cases[] = {
        {"huis", {"Enkelvoud", "Meervoud"}, {"Enkelvoud", "huis"}, {"Meervoud", "huizen"}},
        {"lopen",
         {"Tegenwoordige tijd", "Verleden tijd", "Voltooid deelwoord", "Tegenwoordig deelwoord",
          "Gebiedende wijs"},
         {"Tegenwoordige tijd", "[ik] loop", "[jij] loopt", "[hij/zij] loopt", "[wij] lopen",
          "[jullie] lopen", "[zij] lopen"},
         {"Gebiedende wijs", "loop"}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        TQvMorphLayoutWindow* m = Open(c.word);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(std::string(OpenMorphFrame->GetCaption()), std::string("Quilvera morfologie: ") + c.word);
        ASSERT_EQ(m->GetGroupCount(), static_cast<int16_t>(c.labels.size()));
        for (size_t g = 0; g < c.labels.size(); ++g) {
            EXPECT_EQ(m->GetLabel(static_cast<int>(g)), c.labels[g]);
            EXPECT_EQ(RowTexts(m->GetLabelPane(), static_cast<int>(g)),
                      std::vector<std::string>{c.labels[g]});
        }
        EXPECT_EQ(RowTexts(m->GetFormPane(), 0), c.group0);
        EXPECT_EQ(RowTexts(m->GetFormPane(), m->GetGroupCount() - 1), c.last);
        // One alternative each: the button is off; the first group is current.
        EXPECT_EQ(m->GetAlternativeCount(), 1);
        EXPECT_FALSE(Enabled(m->GetAlternativesButton()));
        EXPECT_FALSE(Enabled(m->GetPreviousButton()));
        EXPECT_TRUE(Enabled(m->GetNextButton()));
        EXPECT_EQ(QvGlobals.MorphRow, 0);
        EXPECT_EQ(QvGlobals.MorphCell, 1);
        EXPECT_EQ(QvGlobals.MorphAlternative, 0);
        EXPECT_TRUE(m->IsAllFormsChecked());
        EXPECT_FALSE(m->IsWithContextChecked());
    }
}

TEST_F(MorphWindowTest, SteppingScrollsToTheGroupWithAllFormsAndShowsTheGroupAloneWithout) {
    Start({"MrfH = 300"}); // a forms pane shorter than the verb's 20 lines, so that it scrolls
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    TQvListBox* forms = m->GetFormPane();

    // All forms in one list: ">>" keeps every group and brings the next heading to the top line.
    qvtest::ClickControl(*m->GetNextButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.MorphRow, 1);
    EXPECT_EQ(QvGlobals.MorphCell, 1);
    EXPECT_EQ(CurrentForm(m), "[ik] liep");
    EXPECT_EQ(forms->VertPos(), 7); // group 0 takes lines 0 .. 6
    EXPECT_EQ(RowTexts(forms, 0).size(), 7u);
    EXPECT_TRUE(Enabled(m->GetPreviousButton()));

    // To the last group, where ">>" goes off; "<<" comes back.
    for (int i = 0; i < 3; ++i) qvtest::ClickControl(*m->GetNextButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.MorphRow, 4);
    EXPECT_FALSE(Enabled(m->GetNextButton()));
    qvtest::ClickControl(*m->GetPreviousButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.MorphRow, 3);
    EXPECT_EQ(CurrentForm(m), "lopend");
    EXPECT_TRUE(Enabled(m->GetNextButton()));

    // Only the current group: unchecking refills the pane with group 3 alone, from the top.
    qvtest::ClickControl(*m->GetCheckWindow()->GetAllFormsBox());
    qvtest::PumpMessages();
    EXPECT_FALSE(m->IsAllFormsChecked());
    EXPECT_EQ(RowTexts(forms, 3), (std::vector<std::string>{"Tegenwoordig deelwoord", "lopend"}));
    EXPECT_TRUE(RowTexts(forms, 0).empty());
    EXPECT_EQ(forms->GetRow(3)->GetRect(0).top, 0);
    // "<<" replaces it by group 2, then by group 1, again from the top.
    qvtest::ClickControl(*m->GetPreviousButton());
    qvtest::PumpMessages();
    EXPECT_EQ(QvGlobals.MorphRow, 2);
    EXPECT_EQ(RowTexts(forms, 2), (std::vector<std::string>{"Voltooid deelwoord", "gelopen"}));
    EXPECT_TRUE(RowTexts(forms, 3).empty());
    EXPECT_EQ(forms->GetRow(2)->GetRect(1).top, forms->GetLineHeight());
    qvtest::ClickControl(*m->GetPreviousButton());
    qvtest::PumpMessages();
    EXPECT_EQ(RowTexts(forms, 1).size(), 7u);
    EXPECT_TRUE(RowTexts(forms, 2).empty());
    EXPECT_EQ(forms->GetRow(1)->GetRect(0).top, 0);
    EXPECT_EQ(forms->VertPos(), 0);

    // Checking again lists every group and scrolls the current one's heading to the top.
    qvtest::ClickControl(*m->GetCheckWindow()->GetAllFormsBox());
    qvtest::PumpMessages();
    EXPECT_EQ(RowTexts(forms, 0).size(), 7u);
    EXPECT_EQ(forms->VertPos(), 7);
    EXPECT_EQ(QvGlobals.MorphCell, 1);
    EXPECT_EQ(CurrentForm(m), "[ik] liep");
}

// The arrow keys in both panes: the forms pane steps through the forms of a group and, with all forms in
// one list, on to the first form of the next or previous group, with the label pane marking the group;
// the first form of the first group brings the pane back to its top, heading and all. Alone, a group
// ends where its forms end. The label pane steps through the groups and shows the new group in the forms
// pane: at the top of the list, or alone. "lopen" has groups of 6, 6, 1, 1 and 1 forms.
TEST_F(MorphWindowTest, ArrowKeysStepThroughTheFormsAndTheGroupsAsTheFormsPaneShowsThem) {
    Start({"MrfH = 300"}); // the forms pane shows fewer lines than the verb's 20
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    TQvListBox* labels = m->GetLabelPane();
    TQvListBox* forms = m->GetFormPane();
    ClickCell(forms, 0, 5);
    ASSERT_EQ(QvGlobals.MorphCell, 5);

    struct Step {
        TQvListBox* pane;
        UINT key;
        bool allForms;
        int row, cell;    // MorphRow, MorphCell after the key
        const char* form; // the current form
        bool previous;    // "<<" enabled
    };
    const Step steps[] = {
        {forms, VK_DOWN, true, 0, 6, "[zij] lopen", false},
        {forms, VK_DOWN, true, 1, 1, "[ik] liep", true}, // past the group's end: the next group
        {forms, VK_DOWN, true, 1, 2, "[jij] liep", true},
        {forms, VK_DOWN, true, 1, 3, "[hij/zij] liep", true},
        {forms, VK_DOWN, true, 1, 4, "[wij] liepen", true},
        {forms, VK_DOWN, true, 1, 5, "[jullie] liepen", true},
        {forms, VK_DOWN, true, 1, 6, "[zij] liepen", true}, // the pane has scrolled down
        {forms, VK_UP, true, 1, 5, "[jullie] liepen", true},
        {forms, VK_UP, true, 1, 4, "[wij] liepen", true},
        {forms, VK_UP, true, 1, 3, "[hij/zij] liep", true},
        {forms, VK_UP, true, 1, 2, "[jij] liep", true},
        {forms, VK_UP, true, 1, 1, "[ik] liep", true},
        {forms, VK_UP, true, 0, 1, "[ik] loop", false}, // before the group: the first form of the one before
        {forms, VK_UP, true, 0, 1, "[ik] loop", false}, // nothing before the first group
        {labels, VK_DOWN, true, 1, 1, "[ik] liep", true},
        {labels, VK_DOWN, true, 2, 1, "gelopen", true},
        {labels, VK_UP, true, 1, 1, "[ik] liep", true},
        {forms, VK_DOWN, false, 1, 2, "[jij] liep", true},
        {forms, VK_UP, false, 1, 1, "[ik] liep", true},
        {forms, VK_UP, false, 1, 1, "[ik] liep", true}, // alone, the group ends at its first form
        {labels, VK_DOWN, false, 2, 1, "gelopen", true},
        {forms, VK_DOWN, false, 2, 1, "gelopen", true}, // and at its last
        {labels, VK_UP, false, 1, 1, "[ik] liep", true},
        {labels, VK_UP, false, 0, 1, "[ik] loop", false},
        {labels, VK_UP, false, 0, 1, "[ik] loop", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.pane == forms ? "forms " : "labels ") + (s.key == VK_UP ? "up" : "down") +
                     " to " + s.form);
        if (m->IsAllFormsChecked() != s.allForms) {
            qvtest::ClickControl(*m->GetCheckWindow()->GetAllFormsBox());
            qvtest::PumpMessages();
        }
        qvtest::PressKeyIn(*s.pane, s.key);
        qvtest::PumpMessages();
        EXPECT_EQ(QvGlobals.MorphRow, s.row);
        EXPECT_EQ(QvGlobals.MorphCell, s.cell);
        EXPECT_EQ(CurrentForm(m), s.form);
        EXPECT_TRUE(s.pane->IsActive());
        EXPECT_EQ(Enabled(m->GetPreviousButton()), s.previous);
        // The label pane marks the current group: its margin light grey on that line alone.
        for (int g = 0; g < m->GetGroupCount(); ++g) {
            TPoint margin(2, labels->ScreenRect(g, 0).top + 2);
            EXPECT_EQ(qvtest::PixelAt(*labels, margin) == TColor::LtGray, g == s.row)
                << "label of group " << g;
        }
        if (s.allForms) {
            EXPECT_EQ(RowTexts(forms, 0).size(), 7u) << "every group listed";
            // The current form is in view; at the first form of the first group, so is its heading.
            TRect cell = forms->ScreenRect(s.row, s.cell);
            EXPECT_GE(cell.top, s.row == 0 && s.cell == 1 ? forms->GetLineHeight() : 0);
            EXPECT_LE(cell.bottom, forms->GetClientRect().Height() + 1);
        } else {
            for (int g = 0; g < m->GetGroupCount(); ++g)
                EXPECT_EQ(RowTexts(forms, g).empty(), g != s.row) << "group " << g << " alone";
            EXPECT_EQ(forms->GetRow(s.row)->GetRect(0).top, 0) << "from the top";
        }
    }
}

// Tab and Shift+Tab both switch between the two panes; the right button copies the clicked form in the
// forms pane and does nothing in the label pane.
TEST_F(MorphWindowTest, TabSwitchesBetweenThePanesAndTheRightButtonCopiesAForm) {
    Start();
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    TQvListBox* labels = m->GetLabelPane();
    TQvListBox* forms = m->GetFormPane();
    ASSERT_TRUE(labels->IsActive());
    for (bool shift : {false, false, true, true}) {
        TQvListBox* from = labels->IsActive() ? labels : forms;
        TQvListBox* to = from == labels ? forms : labels;
        qvtest::PressKey(VK_TAB, false, shift);
        qvtest::PumpMessages();
        EXPECT_TRUE(to->IsActive()) << (shift ? "Shift+Tab" : "Tab");
        EXPECT_FALSE(from->IsActive());
        EXPECT_EQ(qvtest::FocusWindow(), to);
    }

    SetClipboardText("old");
    ClickCell(labels, 3, 0, true);
    EXPECT_EQ(QvGlobals.MorphRow, 0) << "the label pane takes no right click";
    EXPECT_EQ(GetClipboardText(), "old");
    ClickCell(forms, 1, 2, true); // "[jij] liep"
    EXPECT_EQ(QvGlobals.MorphRow, 1);
    EXPECT_EQ(QvGlobals.MorphCell, 2);
    EXPECT_EQ(GetClipboardText(), "liep");
    EXPECT_TRUE(forms->IsActive());
}

// Every label that the shipped morphology books give a form (the pronoun, case or gender in square
// brackets before it) fits the space the forms pane gives it: drawn as the pane draws it, in font 3 and
// right-aligned to 9 average character widths right of the margin, it starts within the pane, right of
// the margin. Each morphology code of the word databases is generated once, every alternative of it.
TEST_F(MorphWindowTest, EveryLabelOfTheShippedBooksFitsItsSpaceInTheFormsPane) {
    Start();
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    TQvListBox* pane = m->GetFormPane();
    const int space = 9 * pane->GetAveCharWidth();
    TClientDC dc(*pane);
    dc.SelectObject(ViewFont(SDIDecFrame::FontTimesItalic));

    static const char* const stems[6] = {"dutch", "english", "french", "german", "spanish", "italian"};
    Morpher morpher;
    morpher.SetDirectory((ProgramDirectory() + "/").c_str());
    std::set<std::string> labels, tooWide;
    for (int16_t language = 0; language < 6; ++language) {
        Reader reader((ProgramDirectory() + "/" + stems[language] + ".wdb").c_str());
        ASSERT_NE(reader.GetStream(), nullptr) << stems[language];
        std::set<std::pair<int, std::string>> codes; // part of speech and code, each generated once
        for (int16_t number = 1; number < 32767 && reader.ReadConceptRecord(number) != nullptr; ++number) {
            Attributes header;
            StrList tokens;
            ASSERT_EQ(reader.ReadConceptHeader(number, header, tokens), 0);
            const int16_t partOfSpeech = header.NumberOf('h');
            std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(number));
            for (ConceptMember* w = part ? part->GetFirst() : nullptr; w != nullptr; w = w->GetNext()) {
                const char* code = w->GetMorphology();
                if (code == nullptr || !codes.insert({partOfSpeech, code}).second) continue;
                morpher.SetWordClass(partOfSpeech);
                morpher.SetLanguage(language);
                morpher.SetMorphCode(code);
                morpher.SetWord(w->GetWord());
                for (int a = 0; a < morpher.ParadigmCount(); ++a) {
                    std::unique_ptr<MEnviron> env = morpher.Generate(a);
                    for (int row = 0; env != nullptr && row < morpher.VariantCount(); ++row) {
                        for (int f = 0; f < morpher.FormCount(row); ++f) {
                            const char* form = env->GetForm(morpher.FormSlot(row, f));
                            if (form == nullptr || form[0] != '[') continue;
                            char ansi[256], label[256] = "", rest[256];
                            OemToAnsiBounded(form, ansi, sizeof ansi);
                            SplitCellLabel(ansi, label, sizeof label, rest, sizeof rest);
                            const std::string key = std::string(stems[language]) + " [" + label + "]";
                            if (!labels.insert(key).second) continue;
                            const int width = dc.GetTextExtent(label).cx;
                            if (width > space)
                                tooWide.insert(key + " " + std::to_string(width) + " > " +
                                               std::to_string(space));
                        }
                    }
                }
            }
        }
    }
    // Labels were found for the verbs of every language, so the sweep reached the books.
    for (const char* label : {"dutch [ik]", "english [I]", "french [je]", "german [ich]", "spanish [yo]",
                              "italian [io]", "german [nom.]", "german [m. nom.]", "dutch [verb.]"})
        EXPECT_EQ(labels.count(label), 1u) << label;
    EXPECT_TRUE(tooWide.empty()) << ::testing::PrintToString(tooWide);
}

TEST_F(MorphWindowTest, TheScrollBarsOfBothPanesFollowTheirContents) {
    Start({"MrfH = 300"});
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    auto bar = [](TQvListBox* pane) {
        int lo = -1, hi = -1;
        pane->GetScrollRange(SB_VERT, lo, hi);
        return std::make_pair(lo, hi);
    };
    auto follows = [&bar](TQvListBox* pane) {
        return bar(pane) == std::make_pair(0, std::max(0, static_cast<int>(pane->GetVertRange())));
    };
    // Every form in one list, more lines than the pane shows.
    ASSERT_GT(m->GetFormPane()->GetVertRange(), 0);
    EXPECT_TRUE(follows(m->GetFormPane()));
    EXPECT_TRUE(follows(m->GetLabelPane()));
    // The last group alone, two lines: nothing to scroll.
    for (int i = 0; i < 4; ++i) qvtest::ClickControl(*m->GetNextButton());
    qvtest::ClickControl(*m->GetCheckWindow()->GetAllFormsBox());
    qvtest::PumpMessages();
    ASSERT_FALSE(m->IsAllFormsChecked());
    EXPECT_EQ(bar(m->GetFormPane()), std::make_pair(0, 0));
    EXPECT_TRUE(m->GetFormPane()->IsScrollBarShown(SB_VERT));
    qvtest::ClickControl(*m->GetCheckWindow()->GetAllFormsBox());
    qvtest::PumpMessages();
    EXPECT_TRUE(follows(m->GetFormPane()));
    EXPECT_GT(bar(m->GetFormPane()).second, 0);
}

TEST_F(MorphWindowTest, AlternativesCycleThroughTheReadingsOfTheMorphologyCode) {
    Start();
    TQvMorphLayoutWindow* m = Open("appel"); // m N6,N1
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetAlternativeCount(), 2);
    EXPECT_TRUE(Enabled(m->GetAlternativesButton()));
    std::vector<std::string> plurals;
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        shown.push_back(QvGlobals.MorphAlternative);
        plurals.push_back(RowTexts(m->GetFormPane(), 1).back());
        qvtest::ClickControl(*m->GetAlternativesButton());
        qvtest::PumpMessages();
        EXPECT_EQ(QvGlobals.MorphRow, 0);
        EXPECT_EQ(QvGlobals.MorphCell, 1);
        EXPECT_FALSE(Enabled(m->GetPreviousButton()));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(plurals[0], plurals[2]);
    EXPECT_NE(plurals[0], plurals[1]);
}

TEST_F(MorphWindowTest, AWordWithoutFormsShowsGeenMorfologieAndNoGroupsOfAnEarlierWord) {
    Start();
    ASSERT_NE(Open("huis"), nullptr); // loads the noun book
    qvtest::ClearRecord();
    TQvMorphLayoutWindow* m = Open("hier"); // an adverb: no morphology code
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(qvtest::Recorded().modals.size(), 1u);
    EXPECT_EQ(qvtest::Recorded().modals[0].text, "geen morfologie!");
    EXPECT_EQ(qvtest::Recorded().modals[0].caption, "Quilvera melding");
    EXPECT_EQ(m->GetForms(), nullptr);
    EXPECT_EQ(m->GetGroupCount(), 0);
    EXPECT_FALSE(m->GetLabelPane()->HasRows());
    EXPECT_FALSE(m->GetFormPane()->HasRows());
    EXPECT_FALSE(Enabled(m->GetNextButton()));
    EXPECT_TRUE(OpenMorphFrame->IsWindowVisible());
    // Copying with nothing shown leaves the clipboard alone.
    SetClipboardText("before");
    OpenMorphFrame->CmCopy();
    EXPECT_EQ(GetClipboardText(), "before");
}

TEST_F(MorphWindowTest, ClosingTheMainWindowUnderGeenMorfologieEndsTheGenerationWithTheWindow) {
    Start();
    TQvMorphLayoutWindow* m = Open("huis");
    ASSERT_NE(m, nullptr);
    // The main window stays usable under the message box; Alt+F4 there closes this window too.
    std::vector<std::string> shown;
    qvtest::SetModalResponder([&shown](qvtest::ModalRequest& r) {
        shown.push_back(r.text);
        qvtest::CloseBox(*QvGlobals.MainFrame);
        qvtest::PumpMessages();
        return IDOK;
    });
    m->ShowAlternative(-1); // an alternative the code does not have: no forms table
    EXPECT_EQ(shown, std::vector<std::string>{"geen morfologie!"});
    EXPECT_EQ(OpenMorphFrame, nullptr);
}

TEST_F(MorphWindowTest, ClosingTheMainWindowUnderGeenMorfologieWhileTheWindowOpensEndsTheOpening) {
    Start();
    std::vector<std::string> shown;
    qvtest::SetModalResponder([&shown](qvtest::ModalRequest& r) {
        shown.push_back(r.text);
        qvtest::CloseBox(*QvGlobals.MainFrame);
        qvtest::PumpMessages();
        return IDOK;
    });
    EXPECT_EQ(Open("hier"), nullptr); // an adverb: no morphology code, so the box comes while opening
    EXPECT_EQ(shown, std::vector<std::string>{"geen morfologie!"});
    EXPECT_EQ(OpenMorphFrame, nullptr);
}

TEST_F(MorphWindowTest, CopyPutsTheFormAloneOrWithItsLabelOnTheClipboard) {
    Start();
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    struct Case {
        int row, cell;
        bool context;
        const char* clipboard;
    };
    const Case cases[] = {
        {0, 4, false, "lopen"}, // "[wij] lopen"
        {0, 4, true, "wij lopen"}, {1, 3, true, "hij/zij liep"},
        {2, 1, true, " gelopen"}, // a form without a label
        {2, 1, false, "gelopen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        if (m->IsWithContextChecked() != c.context)
            qvtest::ClickControl(*m->GetCheckWindow()->GetWithContextBox());
        qvtest::PumpMessages();
        ClickCell(m->GetFormPane(), c.row, c.cell);
        ASSERT_EQ(QvGlobals.MorphRow, c.row);
        ASSERT_EQ(QvGlobals.MorphCell, c.cell);
        SetClipboardText("");
        qvtest::PressKey('C', true); // Ctrl+C: accelerator 1004
        qvtest::PumpMessages();
        EXPECT_EQ(GetClipboardText(), c.clipboard);
    }
}

TEST_F(MorphWindowTest, CopyIsEnabledWhileTheFormsPaneIsActive) {
    Start();
    TQvMorphLayoutWindow* m = Open("huis");
    ASSERT_NE(m, nullptr);
    TQvMorphFrameWindow* frame = OpenMorphFrame;
    auto copyState = [&] {
        qvtest::RunIdle();
        EXPECT_TRUE(qvtest::OpenMenuPopup(*frame, 0));
        bool menu = frame->IsMenuItemEnabled(CM_COPY);
        qvtest::CloseMenu(*frame);
        EXPECT_EQ(menu, frame->GetCopyGadget()->GetEnabled());
        return menu;
    };
    ASSERT_TRUE(qvtest::HighlightMenuItem(*frame, CM_MORPHCLOSE));
    EXPECT_STREQ(frame->GetStatusBar()->GetHintText(), "Sluit morfologie af en keer terug naar hoofdvenster");
    qvtest::CloseMenu(*frame);
    // Opening activates the label pane.
    EXPECT_TRUE(m->GetLabelPane()->IsActive());
    EXPECT_FALSE(copyState());
    ClickCell(m->GetFormPane(), 1, 1);
    EXPECT_TRUE(m->GetFormPane()->IsActive());
    EXPECT_TRUE(copyState());
    ClickCell(m->GetLabelPane(), 0, 0);
    EXPECT_FALSE(copyState());
    // Copying from the menu takes the current form ("huizen" stays current: the label click of row 0
    // made MorphCell the first form of group 0).
    ClickCell(m->GetFormPane(), 1, 1);
    EXPECT_TRUE(qvtest::ChooseMenuItem(*frame, CM_COPY));
    qvtest::PumpMessages();
    EXPECT_EQ(GetClipboardText(), "huizen");
}

// The placement keys of the settings file.
struct Placement {
    int x, y, w, h;
    bool operator==(const Placement& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

Placement StoredPlacement(const fs::path& ini) {
    CfgMan cfg;
    cfg.Read(ini.c_str());
    return {cfg.GetInt("MrfX"), cfg.GetInt("MrfY"), cfg.GetInt("MrfW"), cfg.GetInt("MrfH")};
}

TEST_F(MorphWindowTest, PlacementTakesEachKeyOnItsOwnWithTheDefaultsForMissingAndNegativeValues) {
    // Desktop 800 x 600: width 0.9 x 800, height 0.8 x 600 + 4; position the main window's + 40.
    Start({"QvX = 10", "QvY = 20", "MrfX = -5", "MrfY = 123"});
    ASSERT_NE(Open("huis"), nullptr);
    const TWindowAttr& a = OpenMorphFrame->Attr;
    EXPECT_EQ((Placement{a.X, a.Y, a.W, a.H}), (Placement{50, 123, 720, 484}));
}

TEST_F(MorphWindowTest, ClosingByTheMenuByTheCloseBoxOrAtProgramEndStoresThePlacement) {
    enum class Way { Menu, CloseBox, ProgramEnd };
    for (Way way : {Way::Menu, Way::CloseBox, Way::ProgramEnd}) {
        SCOPED_TRACE(static_cast<int>(way));
        Start();
        ASSERT_NE(Open("huis"), nullptr);
        OpenMorphFrame->MoveWindow(33, 44, 500, 300);
        qvtest::PumpMessages();
        switch (way) {
        case Way::Menu:
            EXPECT_TRUE(qvtest::ChooseMenuItem(*OpenMorphFrame, CM_MORPHCLOSE));
            break;
        case Way::CloseBox:
            qvtest::CloseBox(*OpenMorphFrame);
            break;
        case Way::ProgramEnd:
            app.reset();
            break;
        }
        qvtest::PumpMessages();
        EXPECT_EQ(OpenMorphFrame, nullptr);
        EXPECT_EQ(StoredPlacement(settingsDir / "quilvera.ini"), (Placement{33, 44, 500, 300}));
        app.reset();
        fs::remove(settingsDir / "quilvera.ini");
    }
}

TEST_F(MorphWindowTest, PictureOfTheVerbWithAFormSelectedWithItsContext) {
    Start();
    TQvMorphLayoutWindow* m = Open("lopen");
    ASSERT_NE(m, nullptr);
    OpenMorphFrame->MoveWindow(40, 40, 520, 420);
    qvtest::ClickControl(*m->GetCheckWindow()->GetWithContextBox());
    ClickCell(m->GetFormPane(), 0, 4);
    qvtest::RunIdle();
    qvtest::PumpMessages();
    const fs::path png = fs::current_path() / "morphology_window.png";
    fs::remove(png);
    ASSERT_TRUE(qvtest::WriteWindowPng(*OpenMorphFrame, png.c_str()));
    EXPECT_GT(fs::file_size(png), 2000u);
}

} // namespace
