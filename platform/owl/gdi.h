// GDI objects and device contexts.
//
// Fonts are chosen by face name: "system", "MS Sans Serif", "Helv" and "Arial" map to the sans-serif
// face (DejaVu Sans), "Times Roman", "Tms Rmn" and "Times New Roman" to the serif face (DejaVu Serif);
// other names are asked for as given. A positive height is the cell height in pixels (the font is made
// as large as fits), a negative one the character height, 0 the default (12 pixels). A width other
// than 0 stretches the face so that its average character width comes near it. Weights are 100 .. 900
// (0: normal). Metrics (GetTextMetrics, GetTextExtent) come from the real font.
//
// A device context draws with its selected font, pen and brush, in its text colour, on an opaque
// background of its background colour when the background mode is OPAQUE (the default: black text on
// white, a black pen of width 1). Text positions are the top left corner of the text's cell. A paint
// context (TPaintDC) draws into the window during its WM_PAINT; a client context (TClientDC) and the
// screen context (TScreenDC) measure only (what is drawn on them is dropped); a memory context
// (TMemoryDC) draws into the bitmap selected into it and is the source of BitBlt.
#pragma once

#include "platform/owl/geometry.h"
#include "platform/owl/module.h"
#include "platform/win/constants.h"

#include <memory>
#include <string>

class TWindow;
class TDC;

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    int tmItalic = 0;
};

namespace qvplatform {
struct FontData;
struct BitmapData;
struct DCData;
} // namespace qvplatform

class TFont {
public:
    TFont(const char* facename, int height = 0, int width = 0, int escapement = 0, int orientation = 0,
          int weight = FW_NORMAL, uint8_t pitchAndFamily = 0, uint8_t italic = 0, uint8_t underline = 0,
          uint8_t strikeout = 0, uint8_t charSet = DEFAULT_CHARSET, uint8_t outputPrecision = 0,
          uint8_t clipPrecision = 0, uint8_t quality = 0);
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);
    virtual ~TFont();
    // The display's default font (the stand-in for the system font).
    static TFont SystemFont();

    const std::string& GetFaceName() const;
    int GetWeight() const;
    bool IsItalic() const;
    // The metrics of this font.
    TEXTMETRIC GetTextMetrics() const;

    qvplatform::FontData& Data() const { return *data_; }

private:
    TFont();
    std::unique_ptr<qvplatform::FontData> data_;
};

// The font of gadget windows: the sans-serif face at the given point size.
class TGadgetWindowFont : public TFont {
public:
    explicit TGadgetWindowFont(int pointSize = 10, bool bold = false, bool italic = false);
};

class TBrush {
public:
    explicit TBrush(const TColor& color) : Color(color) {}
    TColor Color;
};

class TPen {
public:
    explicit TPen(const TColor& color, int width = 1) : Color(color), Width(width) {}
    TColor Color;
    int Width;
};

class TBitmap {
public:
    // Bitmap resource id of the module (null: the program's); an empty 0 x 0 bitmap when it has none.
    TBitmap(TModule* module, int resId);
    TBitmap(HINSTANCE instance, int resId);
    // An empty (white) bitmap of the given size.
    TBitmap(int width, int height);
    TBitmap(const TBitmap& other);
    ~TBitmap();
    int Width() const;
    int Height() const;
    bool IsEmpty() const { return Width() == 0 || Height() == 0; }
    // The pixel at (x, y), or black outside the bitmap.
    TColor GetPixel(int x, int y) const;

    qvplatform::BitmapData& Data() const { return *data_; }

private:
    std::unique_ptr<qvplatform::BitmapData> data_;
};

class TDC {
public:
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    void SelectObject(const TFont& font);
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    // Memory contexts only: the bitmap drawn into and copied from.
    virtual void SelectObject(TBitmap& bitmap);
    void RestoreFont();
    void RestorePen();
    void RestoreBrush();
    virtual void RestoreBitmap();
    void RestoreObjects();

    bool GetTextMetrics(TEXTMETRIC& metrics) const;
    TSize GetTextExtent(const char* text, int length = -1) const;

    int SetBkMode(int mode); // returns the previous mode
    int GetBkMode() const;
    TColor SetBkColor(const TColor& color);
    TColor GetBkColor() const;
    TColor SetTextColor(const TColor& color);
    TColor GetTextColor() const;

    bool TextOut(int x, int y, const char* text, int length = -1);
    bool TextOut(const TPoint& p, const char* text, int length = -1) {
        return TextOut(p.x, p.y, text, length);
    }
    // Formats DT_LEFT/CENTER/RIGHT, DT_TOP/VCENTER/BOTTOM (with DT_SINGLELINE), DT_WORDBREAK; returns the
    // height of the drawn text.
    int DrawText(const char* text, int length, const TRect& rect, UINT format);
    bool MoveTo(int x, int y);
    bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
    // A line from the current position to (x, y), the end point excluded; (x, y) becomes current.
    bool LineTo(int x, int y);
    bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
    TPoint GetCurrentPosition() const;
    bool FillRect(const TRect& rect, const TBrush& brush);
    bool Rectangle(const TRect& rect);
    bool BitBlt(int dstX, int dstY, int width, int height, const TDC& source, int srcX, int srcY,
                uint32_t rop = SRCCOPY);
    bool BitBlt(const TRect& dst, const TDC& source, const TPoint& src, uint32_t rop = SRCCOPY) {
        return BitBlt(dst.left, dst.top, dst.Width(), dst.Height(), source, src.x, src.y, rop);
    }
    // The point of the drawing surface at which logical (0, 0) lies; returns the previous one.
    TPoint SetViewportOrg(const TPoint& origin);
    TPoint GetViewportOrg() const;
    // BITSPIXEL 12, PLANES 14, NUMCOLORS 24 (-1: more than 256), LOGPIXELSY 90.
    int GetDeviceCaps(int index) const;

    qvplatform::DCData& Data() const { return *data_; }

protected:
    TDC();
    std::unique_ptr<qvplatform::DCData> data_;
};

inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSY = 90;

// Draws into a window while it paints (only inside its Paint or WM_PAINT handling).
class TPaintDC : public TDC {
public:
    explicit TPaintDC(TWindow& window);
    ~TPaintDC() override;
    bool Erase() const { return erase_; }
    TRect PaintRect() const { return rect_; }

private:
    bool erase_ = true;
    TRect rect_;
};

// Measures in a window's font (see the top of this file).
class TClientDC : public TDC {
public:
    explicit TClientDC(TWindow& window);
    explicit TClientDC(HWND hwnd);
};

class TScreenDC : public TDC {
public:
    TScreenDC();
};

class TMemoryDC : public TDC {
public:
    TMemoryDC();
    explicit TMemoryDC(TDC& compatible);
    ~TMemoryDC() override;
    void SelectObject(TBitmap& bitmap) override;
    using TDC::SelectObject;
    void RestoreBitmap() override;
};
