#include "app/logopicture.h"

#include "platform/owl/gdi.h"

#include <algorithm>

namespace quilvera {

namespace {
constexpr int kLogoWidth = 350;
constexpr int kLogoHeight = 211;
// The dialogs show the picture's left part as far as their picture controls reach (about 170 pixels with
// the dialog font); the name, the book and the motto lie within the left kShownWidth columns, centred
// there. The splash window shows 200 columns: the blue field fills the rest.
constexpr int kShownWidth = 156;
constexpr int kCentre = kShownWidth / 2;

// The largest font height from largest down to smallest at which text is at most width pixels wide in
// the face given (smallest when none is).
int FittingHeight(TDC& dc, const char* face, int weight, bool italic, const char* text, int width,
                  int largest, int smallest) {
    for (int h = largest; h > smallest; --h) {
        TFont font(face, h, 0, 0, 0, weight, 0, italic ? 1 : 0);
        dc.SelectObject(font);
        const bool fits = dc.GetTextExtent(text).cx <= width;
        dc.RestoreFont();
        if (fits) return h;
    }
    return smallest;
}

// Draws text centred on x = kCentre with its top at y.
void CentredText(TDC& dc, const char* text, int y) {
    const TSize extent = dc.GetTextExtent(text);
    dc.TextOut(std::max(0, kCentre - extent.cx / 2), y, text);
}
} // namespace

TBitmapData LogoPicture() {
    TBitmap picture(kLogoWidth, kLogoHeight);
    {
        TMemoryDC dc;
        dc.SelectObject(picture);
        for (int y = 0; y < kLogoHeight; ++y) {
            int t = y * 255 / (kLogoHeight - 1);
            dc.FillRect(TRect(0, y, kLogoWidth, y + 1),
                        TBrush(TColor(20 + t * 30 / 255, 40 + t * 60 / 255, 110 + t * 70 / 255)));
        }
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(TColor::White);
        const int inner = kShownWidth - 12; // what the texts may take of the shown width
        TFont title("Times Roman", FittingHeight(dc, "Times Roman", 700, false, "Quilvera", inner, 44, 16), 0,
                    0, 0, 700);
        dc.SelectObject(title);
        CentredText(dc, "Quilvera", 6);
        TRect left(kCentre - 60, 64, kCentre - 2, 140), right(kCentre + 2, 64, kCentre + 60, 140);
        for (const TRect& page : {left, right}) {
            dc.FillRect(page.InflatedBy(2, 2), TBrush(TColor(90, 60, 30)));
            dc.FillRect(page, TBrush(TColor(250, 246, 232)));
        }
        dc.FillRect(TRect(kCentre - 2, 60, kCentre + 2, 144), TBrush(TColor(180, 30, 30)));
        for (int y = 72; y < 134; y += 8) {
            dc.FillRect(TRect(left.left + 7, y, left.right - 7 - (y % 3) * 5, y + 2), TBrush(TColor::Gray));
            dc.FillRect(TRect(right.left + 7, y, right.right - 7 - (y % 4) * 4, y + 2), TBrush(TColor::Gray));
        }
        // The motto on two lines.
        const char* const motto[] = {"woordenboek - thesaurus", "morfologie"};
        TFont italic("Times Roman", FittingHeight(dc, "Times Roman", 400, true, motto[0], inner, 16, 9), 0, 0,
                     0, 400, 0, 1);
        dc.SelectObject(italic);
        TEXTMETRIC tm;
        dc.GetTextMetrics(tm);
        CentredText(dc, motto[0], 156);
        CentredText(dc, motto[1], 156 + tm.tmHeight);
        TFont names("system", 16, 0, 0, 0, 700);
        dc.SelectObject(names);
        const char* languages[] = {"Nederlands", "Engels", "Frans", "Duits", "Spaans", "Italiaans"};
        for (int i = 0; i < 6; ++i) dc.TextOut(222, 24 + i * 28, languages[i]);
        dc.RestoreFont();
        dc.RestoreBitmap();
    }
    TBitmapData b;
    b.Width = kLogoWidth;
    b.Height = kLogoHeight;
    b.Pixels.resize(static_cast<size_t>(kLogoWidth) * kLogoHeight);
    for (int y = 0; y < kLogoHeight; ++y)
        for (int x = 0; x < kLogoWidth; ++x) {
            TColor c = picture.GetPixel(x, y);
            b.Pixels[static_cast<size_t>(y) * kLogoWidth + static_cast<size_t>(x)] =
                0xFF000000u | (static_cast<uint32_t>(c.Red()) << 16) |
                (static_cast<uint32_t>(c.Green()) << 8) | static_cast<uint32_t>(c.Blue());
        }
    return b;
}

} // namespace quilvera
