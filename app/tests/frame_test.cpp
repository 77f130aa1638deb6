// The main frame's own parts: the tool bar and its enablers, command hints, help, the About and
// product-information dialogs, the splash window, and cell texts longer than the buffers they pass.
#include "app/tests/support/fixture.h"

#include "app/about.h"
#include "app/logo.h"
#include "app/logopicture.h"
#include "app/resources.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/gdi.h"
#include "platform/win/clipboard.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace quilvera;

namespace {

using Texts = std::vector<std::string>;

// Each test begins with the program already running on the standard test databases.
class FrameTest : public QuilveraTest {
protected:
    void SetUp() override {
        QuilveraTest::SetUp();
        // The databases are written before Start so that the program finds them when it comes up.
        WriteTestDatabases();
        Start();
    }
    // A missing gadget counts as disabled, so a false answer alone does not prove that the button
    // exists. The tool bar test therefore expects cut, paste and copy to be enabled at one point
    // and disabled at another.
    bool ButtonEnabled(int id) {
        TGadget* g = Frame()->GetToolBar()->GadgetWithId(id);
        return g != nullptr && g->GetEnabled();
    }
};

TEST_F(FrameTest, ToolBarButtonsFollowTheirCommandsAtIdle) {
    const TGadgetWindow& bar = *Frame()->GetToolBar();
    // Four buttons and three separators make seven gadgets, with the buttons at the even indices 0
    // to 6.
    ASSERT_EQ(bar.GetGadgets().size(), 7u); // four buttons with a separator between any two
    EXPECT_EQ(bar.GetGadgets()[0]->GetId(), CM_OPENUSERDICT);
    EXPECT_EQ(bar.GetGadgets()[6]->GetId(), CM_COPY);

    TypeWord("huis");
    Edit()->SetSelection(0, 2);
    EmptyClipboard();
    // The enablers run at idle, so the selection and the clipboard must be set before this call
    // and the buttons read after it.
    qvtest::RunIdle();
    EXPECT_TRUE(ButtonEnabled(CM_OPENUSERDICT));
    EXPECT_TRUE(ButtonEnabled(CM_CUT));    // the edit's selection
    EXPECT_FALSE(ButtonEnabled(CM_PASTE)); // nothing on the clipboard
    EXPECT_TRUE(ButtonEnabled(CM_COPY));
    SetClipboardText("boom");
    // An empty selection turns cut and copy off, while the new clipboard text turns paste on: the
    // reverse of the first round.
    Edit()->SetSelection(0, 0);
    qvtest::RunIdle();
    EXPECT_FALSE(ButtonEnabled(CM_CUT));
    EXPECT_TRUE(ButtonEnabled(CM_PASTE));
    EXPECT_FALSE(ButtonEnabled(CM_COPY));

    // The tool bar's cut and paste reach the input line's edit.
    Edit()->SetSelection(0, 4);
    // The selection covers all four letters of "huis", so the paste replaces the whole word and
    // leaves exactly "boom".
    qvtest::ClickGadget(*Frame()->GetToolBar(), *Frame()->GetToolBar()->GadgetWithId(CM_PASTE));
    qvtest::PumpMessages();
    EXPECT_EQ(Edit()->GetWindowTextString(), "boom");
}

TEST_F(FrameTest, MenuItemsAndButtonsShowTheirHints) {
    TMessageBar* bar = Frame()->GetMessageBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(qvtest::HighlightMenuItem(*Frame(), CM_CLEARALL));
    EXPECT_STREQ(bar->GetHintText(), "Wist alle vensters en velden");
    // The menu is closed first so that the next hint can come from the tool bar button.
    qvtest::CloseMenu(*Frame());
    qvtest::HoverGadget(*Frame()->GetToolBar(), *Frame()->GetToolBar()->GadgetWithId(CM_OPENUSERDICT));
    // \xE9 is the e with acute accent in the Windows character set. The escape ends at the hyphen,
    // which is no hexadecimal digit.
    EXPECT_STREQ(bar->GetHintText(), "Opent of maakt een priv\xE9-woordenboek");
}

TEST_F(FrameTest, HelpIndexAsksTheHelpViewerForTheProgramsHelpFile) {
    // The current directory holds no help file: the user is told so.
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_HELPINDEX));
    qvtest::PumpMessages();
    ASSERT_EQ(qvtest::Recorded().help.size(), 1u);
    EXPECT_EQ(qvtest::Recorded().help[0].file, "QUILVERA.HLP");
    EXPECT_EQ(qvtest::Recorded().help[0].command, HELP_INDEX);
    EXPECT_EQ(qvtest::Recorded().help[0].data, 0u);
    EXPECT_EQ(qvtest::Recorded().help[0].owner, Frame()->HWindow);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Quilvera foutmelding: Kan helpbestand QUILVERA.HLP niet openen."});

    // With one (by its name in lower case) the viewer takes the request, and nothing is said.
    std::ofstream(Dir() + "quilvera.hlp") << "help";
    qvtest::ClearRecord();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_HELPINDEX));
    qvtest::PumpMessages();
    EXPECT_EQ(qvtest::Recorded().help.size(), 1u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FrameTest, TheLogoPictureIsLaidOutWithinThePictureControlsOfBothDialogs) {
    // Each dialog shows the picture's left part, as far as its picture control reaches; right of that
    // and below it the picture holds nothing but its blue field (each row one colour, as at column 199).
    std::vector<std::pair<int, TSize>> controls; // resource id, the picture control's size
    respond = [&](qvtest::ModalRequest& r) {
        TWindow* dialog = GetWindowPtr(r.window);
        TWindow* picture = nullptr;
        if (auto* about = dynamic_cast<AboutDlg*>(dialog)) picture = about->GetPicture();
        if (auto* product = dynamic_cast<productDlg*>(dialog)) picture = product->GetPicture();
        if (picture != nullptr) {
            TRect c = picture->GetClientRect();
            controls.push_back({r.resourceId, TSize(c.Width(), c.Height())});
        }
        return IDOK;
    };
    for (int command : {CM_ABOUT, CM_PRODUCTINFO}) {
        ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), command));
        qvtest::PumpMessages();
    }
    ASSERT_EQ(controls.size(), 2u);
    const TBitmapData logo = LogoPicture();
    auto at = [&logo](int x, int y) { return logo.Pixels[static_cast<size_t>(y * logo.Width + x)]; };
    for (const auto& [id, size] : controls) {
        SCOPED_TRACE(id);
        ASSERT_GT(size.cx, 100);
        std::vector<std::string> outside;
        for (int y = 0; y < logo.Height; ++y)
            for (int x = 0; x < 200; ++x)
                if ((x >= size.cx || y >= size.cy) && at(x, y) != at(199, y) && outside.size() < 5)
                    outside.push_back(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(outside.empty()) << "picture beyond the control's " << size.cx << " x " << size.cy
                                     << " at " << ::testing::PrintToString(outside);
    }
}

TEST_F(FrameTest, AboutAndProductDialogsShowTheLogoAndTheCredits) {
    Texts program, database;
    int pictureWidth = 0, pictureHeight = 0, resource = 0;
    // Runs while a modal dialog is up and copies what the test needs into locals, since the
    // dialog's controls are to be read only while it exists. The casts tell the two dialogs apart,
    // so one responder serves all three openings.
    respond = [&](qvtest::ModalRequest& r) {
        resource = r.resourceId;
        TWindow* dialog = GetWindowPtr(r.window);
        if (auto* about = dynamic_cast<AboutDlg*>(dialog)) {
            // A credit line of 80 or more characters would not fit with its NUL and so would fail
            // the comparison below.
            char line[80];
            for (int i = 0; i < about->GetProgramCredits()->GetCount(); ++i) {
                about->GetProgramCredits()->GetString(line, sizeof line, i);
                program.emplace_back(line);
            }
            for (int i = 0; i < about->GetDatabaseCredits()->GetCount(); ++i) {
                about->GetDatabaseCredits()->GetString(line, sizeof line, i);
                database.emplace_back(line);
            }
            pictureWidth = about->GetPicture()->GetPictureWidth();
            pictureHeight = about->GetPicture()->GetPictureHeight();
        } else if (auto* product = dynamic_cast<productDlg*>(dialog)) {
            pictureWidth = product->GetPicture()->GetPictureWidth();
            pictureHeight = product->GetPicture()->GetPictureHeight();
        }
        return IDOK;
    };
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_ABOUT));
    qvtest::PumpMessages();
    EXPECT_EQ(resource, IDD_ABOUT);
    EXPECT_EQ(program, CreditsBuffer.ProgramCredits.Strings);
    EXPECT_EQ(database, CreditsBuffer.DatabaseCredits.Strings);
    // The comparisons above would also hold for two empty lists.
    EXPECT_FALSE(program.empty());
    EXPECT_EQ(pictureWidth, 200);
    EXPECT_EQ(pictureHeight, 211);

    // The credits are filled once: a second opening shows the same lines.
    program.clear();
    // The responder appends, so the lines of the first opening must go before the second.
    database.clear();
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_ABOUT));
    qvtest::PumpMessages();
    EXPECT_EQ(program, CreditsBuffer.ProgramCredits.Strings);

    // Reset so that the sizes left by the About dialog cannot satisfy the checks for the product
    // dialog.
    pictureWidth = pictureHeight = 0;
    ASSERT_TRUE(qvtest::ChooseMenuItem(*Frame(), CM_PRODUCTINFO));
    qvtest::PumpMessages();
    EXPECT_EQ(resource, IDD_PRODUCTINFO);
    EXPECT_EQ(pictureWidth, 200);
    EXPECT_EQ(pictureHeight, 211);
}

TEST_F(FrameTest, SplashWindowIsCentredWithAOnePixelBorder) {
    // Set before the window is constructed, because the test reads the placement straight after
    // construction.
    qvtest::SetDesktopSize(640, 480);
    TQvLogoWindow logo(nullptr);
    EXPECT_EQ(logo.GetShownWidth(), 200);
    EXPECT_EQ(logo.GetShownHeight(), 211);
    // (640 - 200) / 2 = 220 and (480 - 211) / 2 = 134 in whole pixels. The centring goes by the
    // picture's size: the bordered width of 202 would give 219.
    EXPECT_EQ(logo.Attr.X, 220);
    EXPECT_EQ(logo.Attr.Y, 134);
    EXPECT_EQ(logo.Attr.W, 202);
    EXPECT_EQ(logo.Attr.H, 214);
}

// Derives from the base fixture directly because its test must write its own lexicon before Start.
class LongWordTest : public QuilveraTest {};

TEST_F(LongWordTest, CellTextsLongerThanTheirBuffersAreCutNotOverrun) {
    // 300 characters exceed the 256-byte buffers as well as the limit of the input line.
    const std::string longWord(300, 'w');
    // The long word appears in both languages: as the companion of "lang" in the left list and as
    // its translation in the right one.
    std::string lexicon =
        "version 1 0 1\nconcept long.n 7\nnl lang : 1\nnl " + longWord + " : 1\nen " + longWord + " : 1\n";
    WriteDatabases(lexicon.c_str(), {0, 1});
    Start();
    LookUp("lang");
    // The row itself holds the word uncut; shortening happens only where the text is drawn,
    // measured or copied to the input line.
    ASSERT_EQ(RowTexts(*Left(), 0), (Texts{"lang", " (", longWord, ")"}));
    qvtest::PumpMessages(); // painted through the 256-byte conversion buffers
    // Selecting the cell copies its word to the input line, which the next check reads.
    qvtest::Click(*Right(), CellCentre(*Right(), 0, 0));
    qvtest::PumpMessages();
    // The input line takes what its limit allows.
    EXPECT_EQ(Edit()->GetWindowTextString(), longWord.substr(0, 77));
    // The cell is laid out as it is drawn: its first 255 characters.
    TClientDC dc(*Right());
    // The widths can be compared only when measured in the font of the cell itself.
    dc.SelectObject(ViewFont(Right()->GetRow(0)->GetFont(0)));
    // 255 characters and the NUL fill a 256-byte buffer.
    const int cut = dc.GetTextExtent(longWord.substr(0, 255).c_str()).cx;
    const int whole = dc.GetTextExtent(longWord.c_str()).cx;
    dc.RestoreFont();
    // Makes sure the two widths differ; otherwise the checks below would pass for an uncut cell
    // too.
    EXPECT_LT(cut, whole);
    EXPECT_EQ(Right()->GetRow(0)->GetRect(0).Width(), cut);
    EXPECT_EQ(Right()->MeasureCell(0, 0).cx, cut);
}

} // namespace
