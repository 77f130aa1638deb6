// A demonstration of the layer (not part of the product): a decorated frame with a menu, a tool bar, a
// status bar and a layout window holding an edit, a combo box and an owner-drawn scrolling pane. It is
// written to demo_frame.png in the test's working directory.
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/gdi.h"
#include "platform/owl/layout.h"
#include "platform/owl/scroller.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/win/system.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 16 x 15 glyph: a coloured square with a dark border.
TBitmapData Glyph(uint32_t fill) {
    TBitmapData b = SolidBitmap(16, 15, fill);
    // The border is two pixels wide on each side: columns 0, 1, 14 and 15 and rows 0, 1, 13 and
    // 14, which leaves a 12 x 11 coloured middle. Pixels holds the rows one after another, 16 to a
    // row, so x = 3, y = 1 is index 19.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            if (x < 2 || y < 2 || x > 13 || y > 12)
                b.Pixels[static_cast<size_t>(y) * 16 + static_cast<size_t>(x)] = 0xFF404040;
    return b;
}

// Registers the menu, bitmaps and hint text with the program module under the numbers the frame
// and its buttons use, so the test calls this before it builds them.
void AddResources() {
    TModule& m = TModule::Program();
    // Each entry is text, command number, flags and sub-items; popups and separators carry number
    // 0. A hex escape in a string runs on for as long as hex digits follow, so \xE9 and \xEB end
    // properly here because '-' and 'r' are not hex digits.
    m.AddMenu(1002,
              {{"&Bestand",
                0,
                MF_POPUP,
                {{"&Priv\xE9-woordenboek openen...", 24331, 0, {}},
                 {"", 0, MF_SEPARATOR, {}},
                 {"Quilvera &Afsluiten\tAlt+F4", 24311, 0, {}}}},
               {"&Bewerken",
                0,
                MF_POPUP,
                {{"&Knippen\tCtrl+X", 24322, MF_GRAYED, {}}, {"&Kopi\xEBren\tCtrl+C", 2006, MF_GRAYED, {}}}},
               {"&Vensters", 0, MF_POPUP, {{"&Overzicht\tAlt+O", 2000, 0, {}}}},
               {"&Help", 0, MF_POPUP, {{"&Helpindex...", 2210, 0, {}}}}});
    m.AddBitmap(24331, Glyph(0xFFE0C040));
    m.AddBitmap(24322, Glyph(0xFFC04040));
    m.AddBitmap(24324, Glyph(0xFF40A040));
    m.AddBitmap(2006, Glyph(0xFF4060C0));
    // The string has the number of the command it describes; that shared number ties button 2006
    // to the hint the test expects in the status bar.
    m.AddString(2006, "Zet het geselekteerde woord in het klembord");
}

// An owner-drawn list: one line per word, in alternating fonts, the current line highlighted.
class WordPane : public TWindow {
public:
    explicit WordPane(TWindow* parent) : TWindow(parent) {
        Attr.Style |= WS_BORDER | WS_VSCROLL | WS_HSCROLL;
        TScreenDC dc;
        TEXTMETRIC tm;
        dc.GetTextMetrics(tm);
        lineHeight = tm.tmHeight;
        // One scroll unit is an average character across and a line down, so the vertical scroll
        // position counts lines. The ranges stay at zero until SetupWindow, when the words are
        // known.
        Scroller = new TScroller(this, tm.tmAveCharWidth, lineHeight, 0, 0);
        for (const char* w :
             {"huis", "house", "maison", "Haus", "casa", "casa", "woning", "dwelling", "demeure", "Wohnung",
              "vivienda", "abitazione", "onderdak", "shelter", "abri", "Obdach"})
            words.emplace_back(w);
    }
    void SetupWindow() override {
        TWindow::SetupWindow();
        // With 16 words the vertical range is 12 lines. The cast comes before the subtraction to
        // keep it signed, since a size_t would wrap for fewer than four words.
        Scroller->SetRange(10, static_cast<long>(words.size()) - 4);
    }
    // Draws all lines at their unscrolled places, y = i * lineHeight, without consulting the
    // Scroller. The shift for the scroll position has to be in the DC already, and the test's
    // pixel check depends on that.
    void Paint(TDC& dc, bool, TRect&) override {
        TFont bold("system", lineHeight, 0, 0, 0, 700);
        TFont italic("Times Roman", lineHeight, 0, 0, 0, 200, 0, 1);
        TRect client = GetClientRect();
        for (size_t i = 0; i < words.size(); ++i) {
            int y = static_cast<int>(i) * lineHeight;
            bool current = i == 2;
            if (current) {
                // The bar runs 400 past the client width so that it still reaches the right edge
                // when the pane is scrolled sideways.
                dc.FillRect(TRect(0, y, client.Width() + 400, y + lineHeight),
                            TBrush(TColor(GetSysColor(COLOR_HIGHLIGHT))));
                dc.SetTextColor(TColor(GetSysColor(COLOR_HIGHLIGHTTEXT)));
                dc.SetBkColor(TColor(GetSysColor(COLOR_HIGHLIGHT)));
            } else if (i % 3 == 0) {
                dc.FillRect(TRect(0, y, 6, y + lineHeight), TBrush(TColor::LtGray));
            }
            dc.SelectObject(i % 2 == 0 ? bold : italic);
            dc.TextOut(6, y, words[i].c_str());
            // The font is put back after each line, so neither local font is still selected in the
            // DC when it is destroyed at the end of Paint.
            dc.RestoreFont();
            // The DC keeps its colours between lines, so without this the lines after the current
            // one would be drawn in the highlight colours too.
            if (current) {
                dc.SetTextColor(TColor::Black);
                dc.SetBkColor(TColor::White);
            }
        }
        dc.MoveTo(6, static_cast<int>(words.size()) * lineHeight + 2);
        dc.LineTo(200, static_cast<int>(words.size()) * lineHeight + 2);
    }
    // Height of one line in pixels, taken from the screen font in the constructor. It is the
    // scroll unit, the font height and the line spacing at once, and the test uses it to find a
    // line's pixels.
    int lineHeight;
    std::vector<std::string> words;
};

class DemoClient : public TLayoutWindow {
public:
    DemoClient() : TLayoutWindow(nullptr) {
        edit = new TEdit(this, 600, "", 0, 0, 10, 10, 78);
        combo = new TComboBox(this, 601, 0, 0, 10, 10);
        pane = new WordPane(this);
        TLayoutMetrics e;
        // Horizontal places are percentages of the parent's width. A Width constraint on lmRight
        // fixes the right edge, not a width: in a parent 500 wide the edit runs from 10 to 245 and
        // the combo box from 255 to 490.
        e.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, 2);
        e.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 49);
        e.Y.Absolute(lmTop, 4);
        e.Height.Absolute(lmHeight, 13);
        SetChildLayoutMetrics(*edit, e);
        TLayoutMetrics c;
        c.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, 51);
        c.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 98);
        c.Y.SameAs(edit, lmTop);
        c.Height.Absolute(lmHeight, 68);
        SetChildLayoutMetrics(*combo, c);
        TLayoutMetrics p;
        // The pane takes its left edge from the edit and its right edge from the combo box, so it
        // follows both when the window is resized. Its top hangs below the edit and its bottom
        // above the parent's, which gives it the remaining height.
        p.X.SameAs(edit, lmLeft);
        p.Width.SameAs(combo, lmRight);
        p.Y.Below(edit, 4);
        p.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 4);
        SetChildLayoutMetrics(*pane, p);
    }
    TEdit* edit;
    TComboBox* combo;
    WordPane* pane;
};

TEST_F(OwlTest, DemonstrationFrameIsWrittenToAPicture) {
    AddResources();
    // The client is made without a parent and handed to the frame, which takes it as its client
    // window.
    auto* client = new DemoClient;
    TDecoratedFrame frame(nullptr, "Quilvera Demo", client, true);
    frame.Attr.X = 0;
    frame.Attr.Y = 0;
    frame.Attr.W = 560;
    frame.Attr.H = 380;
    frame.Attr.Style |= WS_VISIBLE;
    frame.AssignMenu(1002);
    auto* toolBar = new TControlBar(&frame);
    toolBar->SetHintMode(TGadgetWindow::EnterHints);
    int ids[] = {24331, 24322, 24324, 2006};
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) toolBar->Insert(*new TSeparatorGadget(6));
        // Button 24322 alone is made disabled, like its greyed menu item. Separators go before
        // each button but the first, so four buttons get three.
        toolBar->Insert(*new TButtonGadget(ids[i], ids[i], TButtonGadget::Command, i != 1));
    }
    frame.Insert(*toolBar, TDecoratedFrame::Top);
    auto* status = new TStatusBar(&frame, TGadget::Recessed, 0);
    status->Insert(*new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 9, "zelfstnw."));
    status->Insert(*new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 7, "onzijdig"));
    frame.Insert(*status, TDecoratedFrame::Bottom);
    ASSERT_TRUE(frame.Create());

    // The controls are filled after Create, when their windows exist.
    client->edit->SetText("maison");
    client->edit->SetSelection(0, 80);
    for (const char* w : {"mais", "maison", "maisonnette"}) client->combo->AddString(w);
    client->combo->SetSelIndex(1);
    qvtest::HoverGadget(*toolBar, *toolBar->GadgetWithId(2006));
    client->pane->Scroller->ScrollTo(0, 1);
    qvtest::PumpMessages();

    // The pane's current line (word 2, scrolled up by one line) shows in the highlight colour.
    TColor highlight(GetSysColor(COLOR_HIGHLIGHT));
    // The point x = 2 lies left of the text, which starts at 6, so it shows the plain bar and no
    // part of a letter. With a line height of 16, word 2 is drawn at 32, appears at 16 after the
    // scroll and is probed at 17.
    EXPECT_EQ(qvtest::PixelAt(*client->pane, TPoint(2, client->pane->lineHeight + 1)), highlight);
    EXPECT_STREQ(status->GetHintText(), "Zet het geselekteerde woord in het klembord");

    std::filesystem::path png = std::filesystem::current_path() / "demo_frame.png";
    // A picture left by an earlier run is removed first, since it could otherwise satisfy the size
    // check below.
    std::filesystem::remove(png);
    ASSERT_TRUE(qvtest::WriteWindowPng(frame, png.string().c_str()));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

} // namespace
