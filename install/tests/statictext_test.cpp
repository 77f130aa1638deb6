// The text label window (the installer's StaticWindow): style, one line of text at the top left, and
// the text it is pointed at.
#include "app/usrstatic.h"
#include "platform/owl/gdi.h"
#include "platform/owl/tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using quilvera::UsrStaticWindow;

namespace {

class StaticWindowTest : public OwlTest {};

// A parent of the given client size holding one label that fills it.
struct LabelHost {
    LabelHost(const char* text, int w, int h) : parent(new TWindow(nullptr, "labels")) {
        parent->Attr.Style = WS_POPUP | WS_VISIBLE;
        parent->Attr.W = w;
        parent->Attr.H = h;
        label = new UsrStaticWindow(parent.get(), text);
        label->Attr.W = w;
        label->Attr.H = h;
        EXPECT_TRUE(parent->Create());
        qvtest::PumpMessages();
    }
    // The rows (from the top) that hold dark pixels, within columns x0 .. x1 - 1.
    std::vector<int> InkedRows(int x0, int x1) const {
        std::vector<int> rows;
        TRect r = label->GetClientRect();
        for (int y = 0; y < r.Height(); ++y)
            for (int x = x0; x < std::min(x1, r.Width()); ++x) {
                TColor p = qvtest::PixelAt(*label, TPoint(x, y));
                if (p.Red() + p.Green() + p.Blue() < 300) {
                    rows.push_back(y);
                    break;
                }
            }
        return rows;
    }
    std::unique_ptr<TWindow> parent;
    UsrStaticWindow* label;
};

TEST_F(StaticWindowTest, LabelIsABorderlessVisibleChild) {
    TWindow parent(nullptr);
    parent.Attr.Style |= WS_BORDER;
    auto* label = new UsrStaticWindow(&parent, "Bron:");
    EXPECT_EQ(label->Attr.Style & (WS_CHILD | WS_VISIBLE | WS_BORDER), WS_CHILD | WS_VISIBLE);
    EXPECT_STREQ(label->GetCaption(), "Bron:");
}

TEST_F(StaticWindowTest, LabelPaintsOneLineAtTheTopLeft) {
    TScreenDC screen;
    TEXTMETRIC tm;
    screen.GetTextMetrics(tm);
    // A text far longer than the window: one line, cut at the right edge, nothing wrapped below.
    const char* text = "Doel: een heel lange tekst die niet in het venster past en niet wordt afgebroken";
    LabelHost host(text, 120, 4 * tm.tmHeight);
    std::vector<int> rows = host.InkedRows(0, 120);
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.front(), tm.tmHeight / 2);
    EXPECT_LT(rows.back(), tm.tmHeight + 2);
    // Ink up to the right edge: the text runs out of the window rather than stopping short of it.
    EXPECT_FALSE(host.InkedRows(110, 120).empty());
}

TEST_F(StaticWindowTest, EmptyTextPaintsNothing) {
    LabelHost host("", 100, 30);
    EXPECT_TRUE(host.InkedRows(0, 100).empty());
}

TEST_F(StaticWindowTest, LabelShowsTheTextItPointsTo) {
    char text[16] = "iiii";
    LabelHost host(text, 100, 30);
    std::vector<int> narrow = host.InkedRows(40, 100);
    std::strcpy(text, "WWWWWWWWWW");
    host.label->Invalidate();
    host.label->UpdateWindow();
    std::vector<int> wide = host.InkedRows(40, 100);
    EXPECT_TRUE(narrow.empty());
    EXPECT_FALSE(wide.empty());
    EXPECT_EQ(host.label->text, text); // the pointer, not a copy
}

} // namespace
