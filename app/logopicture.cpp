/*
 * Draws the logo with GDI calls into an off-screen bitmap, then copies it pixel by pixel into a
 * plain array of 32-bit values. Later shapes cover earlier ones, so the drawing order matters.
 */
#include "app/logopicture.h"

#include "platform/owl/gdi.h"

#include <algorithm>

namespace {
constexpr int kLogoWidth = 350;
constexpr int kLogoHeight = 211;
} // namespace

TBitmapData LogoPicture() {
    TBitmap picture(kLogoWidth, kLogoHeight);
    {
        TMemoryDC dc;
        dc.SelectObject(picture);
        for (int y = 0; y < kLogoHeight; ++y) {
            // Dividing by the height less 1 lets t run from 0 in row 0 to exactly 255 in row 210,
            // so the blue goes from (20, 40, 110) to (50, 100, 180).
            int t = y * 255 / (kLogoHeight - 1);
            dc.FillRect(TRect(0, y, kLogoWidth, y + 1),
                        TBrush(TColor(20 + t * 30 / 255, 40 + t * 60 / 255, 110 + t * 70 / 255)));
        }
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(TColor::White);
        TFont title("Times Roman", 44, 0, 0, 0, 700);
        dc.SelectObject(title);
        TSize extent = dc.GetTextExtent("Quilvera");
        dc.TextOut((200 - extent.cx) / 2, 10, "Quilvera");
        TRect left(28, 84, 98, 172), right(102, 84, 172, 172);
        for (const TRect& page : {left, right}) {
            dc.FillRect(page.InflatedBy(2, 2), TBrush(TColor(90, 60, 30)));
            dc.FillRect(page, TBrush(TColor(250, 246, 232)));
        }
        // Drawn after the pages so that it covers their inner rims, which meet at x = 100.
        dc.FillRect(TRect(98, 80, 102, 176), TBrush(TColor(180, 30, 30)));
        // Eight rows, 94 to 157. In steps of 9, y % 3 stays 1 and the left lines end at 84, while
        // the right ones end at 154, 149, 164, 159 and repeat.
        for (int y = 94; y < 166; y += 9) {
            dc.FillRect(TRect(left.left + 8, y, left.right - 8 - (y % 3) * 6, y + 2), TBrush(TColor::Gray));
            dc.FillRect(TRect(right.left + 8, y, right.right - 8 - (y % 4) * 5, y + 2), TBrush(TColor::Gray));
        }
        TFont motto("Times Roman", 14, 0, 0, 0, 400, 0, 1);
        dc.SelectObject(motto);
        const char* line = "woordenboek - thesaurus - morfologie";
        extent = dc.GetTextExtent(line);
        dc.TextOut(std::max(2, (200 - extent.cx) / 2), 184, line);
        TFont names("system", 16, 0, 0, 0, 700);
        dc.SelectObject(names);
        const char* languages[] = {"Nederlands", "Engels", "Frans", "Duits", "Spaans", "Italiaans"};
        for (int i = 0; i < 6; ++i) dc.TextOut(222, 24 + i * 28, languages[i]);
        // The fonts are declared after dc and so destroyed before it; they must be deselected
        // first.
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
            // Rows are stored top first without padding; the high byte FF marks each pixel opaque.
            b.Pixels[static_cast<size_t>(y) * kLogoWidth + static_cast<size_t>(x)] =
                0xFF000000u | (static_cast<uint32_t>(c.Red()) << 16) |
                (static_cast<uint32_t>(c.Green()) << 8) | static_cast<uint32_t>(c.Blue());
        }
    return b;
}
