// Fonts and their metrics, drawing with a device context (text, lines, fills, colours), bitmaps and
// memory contexts, system colours.
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/win/system.h"

#include <cstdlib>
#include <functional>

namespace {

// Paint hands the context to a callback, so each test supplies its own drawing without deriving
// another window class.
class Canvas : public TFrameWindow {
public:
    Canvas() : TFrameWindow(nullptr, "canvas") {
        Attr.W = 400;
        Attr.H = 300;
        Attr.Style |= WS_VISIBLE;
    }
    void Paint(TDC& dc, bool, TRect&) override {
        // SetUp paints the visible window before a callback is set, and Draw({}) passes an empty
        // one. Calling an empty std::function throws, so it is tested first and the plain
        // background stays.
        if (draw) draw(dc);
    }
    std::function<void(TDC&)> draw;
};

class GdiTest : public OwlTest {
protected:
    void SetUp() override {
        OwlTest::SetUp();
        canvas = new Canvas;
        // A fatal failure here makes gtest skip the test body but still run TearDown, which then
        // deletes the canvas.
        ASSERT_TRUE(canvas->Create());
        qvtest::PumpMessages();
    }
    void TearDown() override {
        // The window goes before the base class pumps the last messages and clears the module it
        // was created under.
        delete canvas;
        OwlTest::TearDown();
    }
    // Invalidate marks the window and UpdateWindow paints it at once, so values the callback
    // writes can be read as soon as Draw returns. The callback stays stored and runs again on
    // later paints, so what it captures by reference must live that long.
    void Draw(std::function<void(TDC&)> f) {
        canvas->draw = std::move(f);
        canvas->Invalidate();
        canvas->UpdateWindow();
    }
    TColor At(int x, int y) { return qvtest::PixelAt(*canvas, TPoint(x, y)); }
    Canvas* canvas = nullptr;
};

TEST_F(GdiTest, FontsTakeTheirMetricsFromTheRealFace) {
    // The system font is the yardstick for the sizes below, so the test stops if its metrics are
    // not plausible.
    TEXTMETRIC sys = TFont::SystemFont().GetTextMetrics();
    ASSERT_GT(sys.tmHeight, 8);
    ASSERT_GT(sys.tmAveCharWidth, 2);
    EXPECT_GE(sys.tmMaxCharWidth, sys.tmAveCharWidth);
    // No font is selected here, which shows that a new client context starts with the system font.
    TClientDC dc(*canvas);
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    EXPECT_EQ(tm.tmHeight, sys.tmHeight);

    // A positive height is the cell height: the font is as large as fits in it.
    for (int h : {12, 16, 24}) {
        TEXTMETRIC m = TFont("Times Roman", h, 0, 0, 0, 200).GetTextMetrics();
        // For h = 16 the accepted heights are 13 to 16: never above the cell, at most three pixels
        // below it.
        EXPECT_LE(m.tmHeight, h) << h;
        EXPECT_GE(m.tmHeight, h - 3) << h;
    }
    // Weight, italic and width as asked.
    TFont normal("system", sys.tmHeight, sys.tmAveCharWidth, 0, 0, 400);
    TFont bold("system", sys.tmHeight, sys.tmAveCharWidth, 0, 0, 700);
    TFont italic("Times Roman", sys.tmHeight, sys.tmAveCharWidth, 0, 0, 200, 0, 1);
    EXPECT_TRUE(italic.IsItalic());
    EXPECT_EQ(bold.GetWeight(), 700);
    EXPECT_EQ(italic.GetFaceName(), "Times Roman");
    TScreenDC screen;
    // Only the weight differs between the two measurements, 400 here and 700 below, so a wider
    // text can only come from the bold face.
    screen.SelectObject(TFont("system", sys.tmHeight, 0, 0, 0, 400));
    int plainWidth = screen.GetTextExtent("Woordenboek").cx;
    screen.SelectObject(TFont("system", sys.tmHeight, 0, 0, 0, 700));
    EXPECT_GT(screen.GetTextExtent("Woordenboek").cx, plainWidth);
    // Asks for a third more than the average width: an average of 6 gives 6 + 2 = 8. The result
    // may be one pixel off.
    int wide = sys.tmAveCharWidth + sys.tmAveCharWidth / 3;
    TEXTMETRIC stretched = TFont("Times Roman", sys.tmHeight, wide, 0, 0, 700).GetTextMetrics();
    EXPECT_LE(std::abs(stretched.tmAveCharWidth - wide), 1);
    // Serif and sans-serif faces differ.
    screen.SelectObject(TFont("Times Roman", 20));
    // Narrow and wide letters are mixed so that the proportions of the face show in the total
    // width.
    int serif = screen.GetTextExtent("iiiiWWWWmmmm").cx;
    screen.SelectObject(TFont("MS Sans Serif", 20));
    EXPECT_NE(screen.GetTextExtent("iiiiWWWWmmmm").cx, serif);
    screen.RestoreFont();
    // The second argument is the character count: with 0 nothing is measured, although the string
    // holds a letter.
    EXPECT_EQ(screen.GetTextExtent("x", 0).cx, 0);
}

TEST_F(GdiTest, TextIsDrawnInTheContextsColoursAndBackgroundMode) {
    TSize extent;
    Draw([&](TDC& dc) {
        dc.SetBkMode(OPAQUE);
        // The setters return the previous colour, so these two lines also check the starting
        // colours of a context, black on white.
        EXPECT_EQ(dc.SetBkColor(TColor(0, 0, 255)), TColor::White);
        EXPECT_EQ(dc.SetTextColor(TColor(255, 255, 255)), TColor::Black);
        dc.TextOut(10, 10, "WWWW");
        // Measured inside the callback, where the context exists, and kept for the pixel checks
        // after it.
        extent = dc.GetTextExtent("WWWW");
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(10, 100, "WWWW");
    });
    ASSERT_GT(extent.cx, 10);
    // The cell's top row lies above the glyphs: the opaque background shows there, the transparent
    // one leaves the window's white.
    EXPECT_EQ(At(11, 10), TColor(0, 0, 255));
    // With a width of 40 the cell covers x = 10 to 49: x = 49 is still blue and x = 51 lies
    // outside.
    EXPECT_EQ(At(10 + extent.cx - 1, 10), TColor(0, 0, 255));
    EXPECT_EQ(At(10 + extent.cx + 1, 10), TColor::White);
    EXPECT_EQ(At(11, 100), TColor::White);
    // Somewhere in the opaque cell the white text is drawn.
    bool white = false;
    // The cell's background is blue, so a white pixel inside it must belong to a glyph. Both loops
    // stop at the first one.
    for (int y = 10; y < 10 + extent.cy && !white; ++y)
        for (int x = 10; x < 10 + extent.cx && !white; ++x) white = At(x, y) == TColor::White;
    EXPECT_TRUE(white);
}

TEST_F(GdiTest, LinesFillsAndDrawText) {
    int height = 0;
    Draw([&](TDC& dc) {
        // The right and bottom edges are exclusive: x runs from 50 to 59 and y from 50 to 54,
        // which the pixels checked below pin down.
        dc.FillRect(TRect(50, 50, 60, 55), TBrush(TColor::LtGray));
        dc.MoveTo(10, 200);
        dc.LineTo(20, 200);
        // LineTo moves the position to its end point without drawing that pixel. The next line
        // starts there and fills it.
        EXPECT_EQ(dc.GetCurrentPosition(), TPoint(20, 200));
        dc.LineTo(20, 210);
        dc.SetBkColor(TColor(0, 255, 0));
        // The -1 takes the text up to its terminator. DT_VCENTER works only together with
        // DT_SINGLELINE. The result is the text height, used below to find the top of the text.
        height = dc.DrawText("midden", -1, TRect(100, 100, 300, 160), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    });
    EXPECT_EQ(At(50, 50), TColor(192, 192, 192));
    EXPECT_EQ(At(59, 54), TColor(192, 192, 192));
    EXPECT_EQ(At(60, 54), TColor::White);
    EXPECT_EQ(At(10, 200), TColor::Black);
    EXPECT_EQ(At(19, 200), TColor::Black);
    EXPECT_EQ(At(20, 200), TColor::Black); // the second line starts there
    EXPECT_EQ(At(20, 210), TColor::White); // the end point is not drawn
    // The rectangle's middle is (200, 130). A height of 16 starts the text at y = 122, and the
    // pixel checked is at 130 - 8 + 1 = 123, just inside the background.
    EXPECT_GT(height, 0);
    // Centred on one line: the background fills the middle, not the rectangle's corners.
    EXPECT_EQ(At(200, 130 - height / 2 + 1), TColor(0, 255, 0));
    EXPECT_EQ(At(101, 101), TColor::White);
}

TEST_F(GdiTest, MemoryContextCopiesThePartOfTheBitmapAsked) {
    // Columns 0 to 199 keep this colour and columns 200 to 349 turn red, so a copy that takes too
    // much shows red.
    TBitmapData logo = SolidBitmap(350, 211, 0xFF203040);
    for (int y = 0; y < 211; ++y)
        for (int x = 200; x < 350; ++x)
            logo.Pixels[static_cast<size_t>(y) * 350 + static_cast<size_t>(x)] = 0xFFFF0000;
    // The bitmap must be in the program module before it is looked up by its number.
    TModule::Program().AddBitmap(920, logo);
    // The cast picks the constructor that takes a module. With a null module the number is found
    // in the program's own resources.
    TBitmap bitmap(static_cast<TModule*>(nullptr), 920);
    ASSERT_EQ(bitmap.Width(), 350);
    ASSERT_EQ(bitmap.Height(), 211);
    EXPECT_EQ(bitmap.GetPixel(199, 5), TColor(0x20, 0x30, 0x40));
    // An unknown number gives an empty bitmap, not a failure.
    EXPECT_TRUE(TBitmap(static_cast<TModule*>(nullptr), 921).IsEmpty());
    Draw([&](TDC& dc) {
        TMemoryDC mem(dc);
        mem.SelectObject(bitmap);
        // Copies 200 of the 350 columns. Pixel (199, 210) is the last one copied, while (200, 10)
        // and (10, 211) lie just outside and stay white.
        dc.BitBlt(0, 0, 200, bitmap.Height(), mem, 0, 0, SRCCOPY);
        mem.RestoreBitmap();
    });
    EXPECT_EQ(At(0, 0), TColor(0x20, 0x30, 0x40));
    EXPECT_EQ(At(199, 210), TColor(0x20, 0x30, 0x40));
    EXPECT_EQ(At(200, 10), TColor::White);
    EXPECT_EQ(At(10, 211), TColor::White);
    // Drawing into a bitmap through a memory context.
    TBitmap blank(4, 4);
    TMemoryDC mem;
    mem.SelectObject(blank);
    // Fills the pixels 1 and 2 in both directions. Pixel (3, 3) lies on the exclusive edge and
    // keeps the white a new bitmap starts with.
    mem.FillRect(TRect(1, 1, 3, 3), TBrush(TColor(0, 0, 255)));
    mem.RestoreBitmap();
    EXPECT_EQ(blank.GetPixel(1, 1), TColor(0, 0, 255));
    EXPECT_EQ(blank.GetPixel(3, 3), TColor::White);
}

// A static control that paints a picture itself instead of its text.
class PictureStatic : public TStatic {
public:
    PictureStatic(TWindow* parent) : TStatic(parent, 301, "Text", 20, 20, 60, 40) {}
    // Calls the version of TWindow and so passes over that of TStatic. The paint message then ends
    // in the Paint below.
    void EvPaint() { TWindow::EvPaint(); }
    void Paint(TDC& dc, bool, TRect&) override {
        dc.FillRect(TRect(0, 0, 60, 40), TBrush(TColor(0, 128, 0)));
    }
    DECLARE_RESPONSE_TABLE(PictureStatic);
};
DEFINE_RESPONSE_TABLE1(PictureStatic, TStatic)
EV_WM_PAINT, END_RESPONSE_TABLE;

TEST_F(GdiTest, ControlWithItsOwnPaintDrawsInsteadOfTheControl) {
    auto* picture = new PictureStatic(canvas);
    // The counterpart: same size and text, but no paint of its own, so the green must be missing
    // at the same point.
    auto* plain = new TStatic(canvas, 302, "Text", 100, 20, 60, 40);
    ASSERT_TRUE(picture->Create());
    ASSERT_TRUE(plain->Create());
    qvtest::PumpMessages();
    EXPECT_EQ(qvtest::PixelAt(*picture, TPoint(30, 20)), TColor(0, 128, 0));
    EXPECT_NE(qvtest::PixelAt(*plain, TPoint(30, 20)), TColor(0, 128, 0));
}

TEST_F(GdiTest, SystemColoursAndBackground) {
    EXPECT_EQ(TColor(GetSysColor(COLOR_WINDOW)), TColor::White);
    EXPECT_EQ(TColor(GetSysColor(COLOR_WINDOWTEXT)), TColor::Black);
    EXPECT_EQ(TColor(GetSysColor(COLOR_HIGHLIGHT)), TColor(0, 0, 128));
    EXPECT_EQ(TColor(GetSysColor(COLOR_HIGHLIGHTTEXT)), TColor::White);
    // An empty callback draws nothing, so the pixel shows the window's background.
    Draw({});
    EXPECT_EQ(At(5, 5), TColor::White);
    // No Invalidate follows, so the new colour shows only because setting it marks the window for
    // painting.
    canvas->SetBkgndColor(TColor::LtGray);
    canvas->UpdateWindow();
    EXPECT_EQ(At(5, 5), TColor::LtGray);
}

} // namespace
