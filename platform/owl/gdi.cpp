/*
 * Carries fonts, bitmaps and device contexts over to Qt. A context gathers font, pen, brush,
 * colors, origin and position in its DCData, and the drawing methods hand them to a QPainter at
 * the moment they draw. PainterOf supplies that painter: a paint context brings one for the window
 * being painted, and a memory context opens one on its selected bitmap at the first drawing call.
 * Screen and client contexts have none, so drawing on them has no effect while text can still be
 * measured.
 */
#include "platform/owl/gdi.h"

#include "platform/owl/dc_internal.h"
#include "platform/owl/qt_window.h"
#include "platform/owl/window.h"
#include "platform/win/qt_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace qvplatform {

QFont SystemQFont() {
    // Qt needs its application object before fonts are used, so this comes first.
    EnsureQtApplication();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the font the same height at any screen resolution.
    f.setPixelSize(12);
    return f;
}

QFont QFontOf(const TFont& font) {
    return font.Data().font;
}

QColor QColorOf(const TColor& c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}

namespace {

bool SameFace(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    // The cast matters for letters above 127: tolower is undefined for negative values, which a
    // signed char would give.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

QFont MakeFont(const std::string& face, int height, int width, int weight, bool italic, bool underline,
               bool strikeout) {
    EnsureQtApplication();
    // Known serif and sans-serif names, and an empty name, map to the two DejaVu families in any
    // letter case; another name goes to Qt as it is, with a sans-serif hint in case it is not
    // found.
    bool serif = SameFace(face, "Times Roman") || SameFace(face, "Tms Rmn") ||
                 SameFace(face, "Times New Roman") || SameFace(face, "Times");
    bool sans = face.empty() || SameFace(face, "system") || SameFace(face, "MS Sans Serif") ||
                SameFace(face, "Helv") || SameFace(face, "Arial");
    QString family = serif  ? QStringLiteral("DejaVu Serif")
                     : sans ? QStringLiteral("DejaVu Sans")
                            : AnsiToQString(face);
    QFont f(family);
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Zero or less means normal weight, 400; other values are brought into 100 to 900, so 50
    // becomes 100.
    f.setWeight(static_cast<QFont::Weight>(weight <= 0 ? 400 : std::clamp(weight, 100, 900)));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeout);
    // A positive height is that of the whole line, ascent and descent included, so the pixel size
    // goes down until the line fits. For height 16, if size 14 gives a line of 17 and size 13 one
    // of 16, the loop stops at 13.
    if (height > 0) {
        int px = height;
        for (; px > 1; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).height() <= height) break;
        }
        // Set once more because at size 1 the loop ends without having set it.
        f.setPixelSize(std::max(px, 1));
    } else if (height < 0) {
        // A negative height is the size of the characters themselves, so -13 is 13 pixels, with no
        // fitting.
        f.setPixelSize(-height);
    } else {
        f.setPixelSize(12);
    }
    // The natural width depends on the size, so the stretch comes after it. It is a percentage: a
    // width of 5 for a font averaging 7 gives 71. The limits are the range Qt accepts.
    if (width > 0) {
        int natural = QFontMetrics(f).averageCharWidth();
        if (natural > 0 && natural != width)
            f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * width / natural)), 1, 4000));
    }
    return f;
}

TEXTMETRIC MetricsOf(const QFont& f) {
    QFontMetrics fm(f);
    TEXTMETRIC tm;
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    // QFontInfo reports the font Qt really matched, not the one asked for. A line height of 14
    // with 12 pixel characters leaves 2 of internal leading.
    tm.tmInternalLeading = std::max(0, fm.height() - QFontInfo(f).pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = f.weight();
    tm.tmItalic = f.italic() ? 1 : 0;
    return tm;
}

} // namespace
} // namespace qvplatform

using namespace qvplatform;

TFont::TFont() : data_(std::make_unique<FontData>()) {}

TFont::TFont(const char* facename, int height, int width, int, int, int weight, uint8_t, uint8_t italic,
             uint8_t underline, uint8_t strikeout, uint8_t, uint8_t, uint8_t, uint8_t)
    : data_(std::make_unique<FontData>()) {
    data_->face = facename != nullptr ? facename : "";
    // Keeps the weight as requested, so GetWeight can return 0 although the Qt font is then set to
    // 400.
    data_->weight = weight;
    data_->italic = italic != 0;
    data_->font = MakeFont(data_->face, height, width, weight, italic != 0, underline != 0, strikeout != 0);
}

// Copies the data itself, so that changing one font leaves the other alone.
TFont::TFont(const TFont& other) : data_(std::make_unique<FontData>(*other.data_)) {}

TFont& TFont::operator=(const TFont& other) {
    *data_ = *other.data_;
    return *this;
}

// Defined where FontData is complete, which unique_ptr needs to delete it.
TFont::~TFont() = default;

TFont TFont::SystemFont() {
    TFont f;
    f.data_->face = "system";
    f.data_->font = SystemQFont();
    return f;
}

const std::string& TFont::GetFaceName() const {
    return data_->face;
}
int TFont::GetWeight() const {
    return data_->weight;
}
bool TFont::IsItalic() const {
    return data_->italic;
}
TEXTMETRIC TFont::GetTextMetrics() const {
    return MetricsOf(data_->font);
}

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic) : TFont("MS Sans Serif") {
    QFont& f = Data().font;
    // The point size replaces the pixel size the base constructor chose, so this font grows with
    // the screen resolution.
    f.setPointSize(pointSize);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
}

// Bitmaps.

TBitmap::TBitmap(TModule* module, int resId) : data_(std::make_unique<BitmapData>()) {
    EnsureQtApplication();
    const TBitmapData* b = TModule::Of(module).FindBitmap(resId);
    // A resource that is not found, has no area or has the wrong number of pixels leaves the image
    // null, with width and height 0. The count also keeps the copying below within the pixel
    // array.
    if (b == nullptr || b->Width <= 0 || b->Height <= 0 ||
        b->Pixels.size() != static_cast<size_t>(b->Width) * static_cast<size_t>(b->Height))
        return;
    data_->image = QImage(b->Width, b->Height, QImage::Format_ARGB32);
    // Goes row by row because scanLine knows where a row of the image starts. Pixels are copied
    // unconverted, 4 bytes each, so they must already be in ARGB32 layout; at width 16, row 2
    // starts at pixel 32 and takes 64 bytes.
    for (int y = 0; y < b->Height; ++y)
        std::memcpy(data_->image.scanLine(y),
                    &b->Pixels[static_cast<size_t>(y) * static_cast<size_t>(b->Width)],
                    static_cast<size_t>(b->Width) * 4);
}

TBitmap::TBitmap(HINSTANCE, int resId) : TBitmap(static_cast<TModule*>(nullptr), resId) {}

TBitmap::TBitmap(int width, int height) : data_(std::make_unique<BitmapData>()) {
    EnsureQtApplication();
    if (width > 0 && height > 0) {
        data_->image = QImage(width, height, QImage::Format_ARGB32);
        // A new QImage has undefined contents until it is filled.
        data_->image.fill(Qt::white);
    }
}

// The QImage inside shares its pixels with the original until one of the two is written to.
TBitmap::TBitmap(const TBitmap& other) : data_(std::make_unique<BitmapData>(*other.data_)) {}
TBitmap::~TBitmap() = default;
int TBitmap::Width() const {
    return data_->image.width();
}
int TBitmap::Height() const {
    return data_->image.height();
}

TColor TBitmap::GetPixel(int x, int y) const {
    // This also covers a null image, in which no position is valid.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return TColor::Black;
    QRgb p = data_->image.pixel(x, y);
    return TColor(qRed(p), qGreen(p), qBlue(p));
}

// Device contexts.

TDC::TDC() : data_(std::make_unique<DCData>()) {
    // The starting font is kept as the default as well, for RestoreFont. Paint and client contexts
    // replace both with the window's font.
    data_->defaultFont = SystemQFont();
    data_->font = data_->defaultFont;
}

TDC::~TDC() {
    if (data_->ownedPainter != nullptr && data_->ownedPainter->isActive()) data_->ownedPainter->end();
}

namespace {
QPainter* PainterOf(DCData& d) {
    // Opened on first use, so a memory context that serves only as the source of a BitBlt needs no
    // painter.
    if (d.painter == nullptr && d.memory && d.image != nullptr && !d.image->isNull()) {
        d.ownedPainter = std::make_unique<QPainter>(d.image);
        d.painter = d.ownedPainter.get();
    }
    if (d.painter != nullptr) {
        // Selections change DCData alone, so origin and font are applied again at each drawing
        // call. setTransform replaces the former translation, so repeated calls do not add up.
        d.painter->setTransform(QTransform::fromTranslate(d.origin.x(), d.origin.y()));
        d.painter->setFont(d.font);
    }
    return d.painter;
}
} // namespace

void TDC::SelectObject(const TFont& font) {
    // The font is copied, so the caller's object may go away while it is selected; pens and
    // brushes are taken over by value in the same way.
    data_->font = font.Data().font;
}
void TDC::SelectObject(const TPen& pen) {
    data_->pen = QPen(QColorOf(pen.Color), pen.Width);
}
void TDC::SelectObject(const TBrush& brush) {
    data_->brush = QBrush(QColorOf(brush.Color));
}
void TDC::SelectObject(TBitmap&) {}
void TDC::RestoreFont() {
    // Returns to the context's default, not to the font selected before, so selections do not
    // nest.
    data_->font = data_->defaultFont;
}
void TDC::RestorePen() {
    data_->pen = data_->defaultPen;
}
void TDC::RestoreBrush() {
    data_->brush = data_->defaultBrush;
}
void TDC::RestoreBitmap() {}
void TDC::RestoreObjects() {
    RestoreFont();
    RestorePen();
    RestoreBrush();
    RestoreBitmap();
}

bool TDC::GetTextMetrics(TEXTMETRIC& metrics) const {
    metrics = MetricsOf(data_->font);
    return true;
}

TSize TDC::GetTextExtent(const char* text, int length) const {
    // A null text measures as empty: width 0, but still one line high. A negative length means up
    // to the terminating zero.
    std::string_view s = text == nullptr ? std::string_view()
                         : length < 0    ? std::string_view(text)
                                         : std::string_view(text, static_cast<size_t>(length));
    QFontMetrics fm(data_->font);
    return {fm.horizontalAdvance(AnsiToQString(s)), fm.height()};
}

int TDC::SetBkMode(int mode) {
    int old = data_->bkMode;
    data_->bkMode = mode;
    return old;
}
int TDC::GetBkMode() const {
    return data_->bkMode;
}

namespace {
TColor ToTColor(const QColor& c) {
    return TColor(c.red(), c.green(), c.blue());
}
} // namespace

TColor TDC::SetBkColor(const TColor& color) {
    TColor old = ToTColor(data_->bkColor);
    data_->bkColor = QColorOf(color);
    return old;
}
TColor TDC::GetBkColor() const {
    return ToTColor(data_->bkColor);
}
TColor TDC::SetTextColor(const TColor& color) {
    TColor old = ToTColor(data_->textColor);
    data_->textColor = QColorOf(color);
    return old;
}
TColor TDC::GetTextColor() const {
    return ToTColor(data_->textColor);
}

bool TDC::TextOut(int x, int y, const char* text, int length) {
    if (text == nullptr) return false;
    std::string_view s =
        length < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(length));
    QPainter* p = PainterOf(*data_);
    // With nothing to draw on, the call still counts as done.
    if (p == nullptr) return true;
    QString q = AnsiToQString(s);
    QFontMetrics fm(data_->font);
    // The background goes first, or it would cover the text.
    if (data_->bkMode == OPAQUE)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(q), fm.height()), data_->bkColor);
    p->setPen(data_->textColor);
    // The caller gives the top of the line and Qt wants the baseline: with ascent 12, y 10 becomes
    // 22.
    p->drawText(x, y + fm.ascent(), q);
    return true;
}

int TDC::DrawText(const char* text, int length, const TRect& rect, UINT format) {
    if (text == nullptr) return 0;
    std::string_view s =
        length < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(length));
    QString q = AnsiToQString(s);
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Centering or bottom alignment applies to single-line text alone; other text starts at the
    // top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    QRect r(rect.left, rect.top, rect.Width(), rect.Height());
    QFontMetrics fm(data_->font);
    QRect bound = fm.boundingRect(r, flags, q);
    QPainter* p = PainterOf(*data_);
    // The measured height is returned even when nothing can be drawn.
    if (p == nullptr) return bound.height();
    p->save();
    // The clip sits between save and restore so that it does not cut off later drawing;
    // intersecting keeps a clip already in force.
    if (!(format & DT_NOCLIP)) p->setClipRect(r, Qt::IntersectClip);
    // In opaque mode the background covers the area of the text, not the whole rectangle.
    if (data_->bkMode == OPAQUE) p->fillRect(bound, data_->bkColor);
    p->setPen(data_->textColor);
    p->drawText(r, flags, q);
    p->restore();
    return bound.height();
}

bool TDC::MoveTo(int x, int y) {
    data_->position = QPoint(x, y);
    return true;
}

bool TDC::LineTo(int x, int y) {
    QPoint from = data_->position;
    QPoint to(x, y);
    // The position moves even when nothing is drawn, so a chain of LineTo calls stays connected.
    data_->position = to;
    QPainter* p = PainterOf(*data_);
    if (p == nullptr || from == to) return true;
    // The end point is not drawn.
    QPoint end = to;
    // The end is pulled back one pixel along the longer axis, since Qt would draw it. From 2,5 to
    // 10,5 the line covers x 2 to 9; going up from 0,9 to 0,0 it covers y 9 to 1.
    int dx = to.x() - from.x(), dy = to.y() - from.y();
    if (std::abs(dx) >= std::abs(dy))
        end.rx() -= dx > 0 ? 1 : -1;
    else
        end.ry() -= dy > 0 ? 1 : -1;
    p->setPen(data_->pen);
    p->drawLine(from, end);
    return true;
}

TPoint TDC::GetCurrentPosition() const {
    return {data_->position.x(), data_->position.y()};
}

bool TDC::FillRect(const TRect& rect, const TBrush& brush) {
    QPainter* p = PainterOf(*data_);
    if (p == nullptr || rect.IsEmpty()) return true;
    // Built from width and height, so right and bottom stay outside the filled area.
    p->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), QColorOf(brush.Color));
    return true;
}

bool TDC::Rectangle(const TRect& rect) {
    QPainter* p = PainterOf(*data_);
    if (p == nullptr || rect.IsEmpty()) return true;
    p->setPen(data_->pen);
    p->setBrush(data_->brush);
    // Qt's outline reaches one pixel beyond the given size, hence the minus 1: a rectangle from
    // 0,0 to 10,10 is outlined on pixels 0 to 9.
    p->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    p->setBrush(Qt::NoBrush);
    return true;
}

bool TDC::BitBlt(int dstX, int dstY, int width, int height, const TDC& source, int srcX, int srcY, uint32_t) {
    const QImage* img = source.data_->image;
    // Only a memory context with a bitmap selected has an image, so other sources fail here.
    if (img == nullptr || img->isNull()) return false;
    QRect src(srcX, srcY, width, height);
    src = src.intersected(img->rect());
    if (src.isEmpty()) return true;
    QPainter* p = PainterOf(*data_);
    if (p == nullptr) return true;
    // Where the source was cut at the image's left or top edge, the target moves by the same
    // amount: srcX -2 with dstX 10 draws from column 0 at x 12.
    p->drawImage(QPoint(dstX + (src.x() - srcX), dstY + (src.y() - srcY)), *img, src);
    return true;
}

TPoint TDC::SetViewportOrg(const TPoint& origin) {
    TPoint old(data_->origin.x(), data_->origin.y());
    // Applies from the next drawing call on: with origin 5,0 a point at x 10 lands on 15.
    data_->origin = QPoint(origin.x, origin.y);
    return old;
}

TPoint TDC::GetViewportOrg() const {
    return {data_->origin.x(), data_->origin.y()};
}

int TDC::GetDeviceCaps(int index) const {
    switch (index) {
    case BITSPIXEL:
        return 24;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case LOGPIXELSY: {
        QScreen* s = QGuiApplication::primaryScreen();
        // Without a screen, 96 dots per inch is assumed.
        return s != nullptr ? static_cast<int>(s->logicalDotsPerInchY()) : 96;
    }
    default:
        return 0;
    }
}

TPaintDC::TPaintDC(TWindow& window) {
    WindowBridge* b = window.Bridge();
    if (b == nullptr || b->Client() == nullptr) return;
    data_->defaultFont = b->Client()->font();
    data_->font = data_->defaultFont;
    // With no paint event under way the context keeps the window's font but gets no painter and an
    // unchanged rect_.
    if (b->currentPaint == nullptr) return;
    QRect r = b->currentPaint->rect();
    // Adds the width because QRect::right() is the last pixel inside, one less than the exclusive
    // edge TRect uses.
    rect_ = TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    erase_ = b->currentErase;
    data_->ownedPainter = std::make_unique<QPainter>(b->Client());
    data_->painter = data_->ownedPainter.get();
}

TPaintDC::~TPaintDC() = default;

TClientDC::TClientDC(TWindow& window) {
    // Takes over the font alone, for measuring; a window without a bridge or client widget leaves
    // the system font.
    if (WindowBridge* b = window.Bridge(); b != nullptr && b->Client() != nullptr) {
        data_->defaultFont = b->Client()->font();
        data_->font = data_->defaultFont;
    }
}

TClientDC::TClientDC(HWND hwnd) {
    if (TWindow* w = GetWindowPtr(hwnd);
        w != nullptr && w->Bridge() != nullptr && w->Bridge()->Client() != nullptr) {
        data_->defaultFont = w->Bridge()->Client()->font();
        data_->font = data_->defaultFont;
    }
}

TScreenDC::TScreenDC() = default;

TMemoryDC::TMemoryDC() {
    data_->memory = true;
}

TMemoryDC::TMemoryDC(TDC&) {
    data_->memory = true;
}

TMemoryDC::~TMemoryDC() {
    // The painter is ended here, and the base destructor then finds none left.
    if (data_->ownedPainter != nullptr && data_->ownedPainter->isActive()) data_->ownedPainter->end();
    data_->ownedPainter.reset();
    data_->painter = nullptr;
}

void TMemoryDC::SelectObject(TBitmap& bitmap) {
    // The painter still belongs to the former image, so it must end before the switch; PainterOf
    // opens one on the new image when needed.
    if (data_->ownedPainter != nullptr) data_->ownedPainter->end();
    data_->ownedPainter.reset();
    data_->painter = nullptr;
    // The context points into the bitmap without owning it, so the bitmap must outlive the
    // selection.
    data_->image = &bitmap.Data().image;
}

void TMemoryDC::RestoreBitmap() {
    if (data_->ownedPainter != nullptr) data_->ownedPainter->end();
    data_->ownedPainter.reset();
    data_->painter = nullptr;
    // From here on drawing has no effect and BitBlt from this context returns false until another
    // bitmap is selected.
    data_->image = nullptr;
}
