/*
 * Runs rows of gadgets, which are not windows themselves, inside one real window. The window takes
 * the mouse, size, paint and idle work, finds gadgets by their Bounds and calls them; a gadget
 * reaches back through its Window pointer, which Insert sets and Remove clears. Bounds come from
 * LayoutGadgets, which runs at setup, on a size change and from LayoutSession, so a gadget
 * inserted or removed later needs a LayoutSession call. Button commands leave as posted messages
 * to the top-level window, while hints climb the parent chain to a decorated frame.
 */
#include "platform/owl/gadgets.h"

#include "platform/owl/framewin.h"
#include "platform/owl/qt_window.h"
#include "platform/win/system.h"

#include <algorithm>

namespace {
constexpr int kMargin = 2;        // around the row of gadgets
constexpr int kBorder = 2;        // inside a bordered gadget
constexpr int kButtonPad = 3;     // around a button's glyph
constexpr int kHighlightLine = 1; // along the top of a message bar
} // namespace

// TGadget

TGadget::TGadget(int id, TBorderStyle style) : Id(id), BorderStyle(style) {}
TGadget::~TGadget() = default;

// The early return matters because idle work sets the state again and again; without it each pass
// would repaint the gadget.
void TGadget::SetEnabled(bool enabled) {
    if (Enabled == enabled) return;
    Enabled = enabled;
    Invalidate();
}

TSize TGadget::GetDesiredSize(TDC&) {
    return {BorderStyle == None ? 0 : 2 * kBorder, BorderStyle == None ? 0 : 2 * kBorder};
}

// Gadgets are often changed before they are inserted or before the window is created; there is
// nothing to repaint then.
void TGadget::Invalidate() {
    if (Window != nullptr && Window->HWindow != nullptr) Window->InvalidateRect(Bounds);
}

// Each style other than None and Recessed gets the raised look, light at the left and top and dark
// at the right and bottom.
void TGadget::PaintBorder(TDC& dc) {
    if (BorderStyle == None || Bounds.IsEmpty()) return;
    TPen dark(TColor::Gray), light(TColor::White);
    bool recessed = BorderStyle == Recessed;
    const TRect& b = Bounds;
    dc.SelectObject(recessed ? dark : light);
    // LineTo leaves out its end point, so each corner is drawn by the line that starts there, and
    // the top line can run to b.right without leaving the rectangle.
    dc.MoveTo(b.left, b.bottom - 1);
    dc.LineTo(b.left, b.top);
    dc.LineTo(b.right, b.top);
    dc.SelectObject(recessed ? light : dark);
    dc.MoveTo(b.right - 1, b.top + 1);
    dc.LineTo(b.right - 1, b.bottom - 1);
    dc.LineTo(b.left, b.bottom - 1);
    // The pens are locals, so they must be out of the DC before they are destroyed.
    dc.RestorePen();
}

void TGadget::Paint(TDC& dc) {
    PaintBorder(dc);
}

// TSeparatorGadget

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), Size(size) {
    // A disabled gadget is passed over by EvLButtonDown, so clicks on the gap do nothing.
    Enabled = false;
}

TSize TSeparatorGadget::GetDesiredSize(TDC&) {
    return {Size, Size};
}

// TButtonGadget

TButtonGadget::TButtonGadget(int bitmapResId, int id, TType type, bool enabled, TState state, bool)
    : TGadget(id, Raised), BitmapId(bitmapResId), Type(type), State(state) {
    Enabled = enabled;
}

// A glyph of 16 by 15 gives a button of 22 by 21. The same size stands in when the bitmap cannot
// be loaded, so the button still has a place in the row.
TSize TButtonGadget::GetDesiredSize(TDC&) {
    TBitmap glyph(static_cast<TModule*>(nullptr), BitmapId);
    int w = glyph.IsEmpty() ? 16 : glyph.Width();
    int h = glyph.IsEmpty() ? 15 : glyph.Height();
    return {w + 2 * kButtonPad, h + 2 * kButtonPad};
}

void TButtonGadget::Paint(TDC& dc) {
    dc.FillRect(Bounds, TBrush(TColor::LtGray));
    // The border follows Pressed at every paint, overwriting the style given to the constructor.
    BorderStyle = Pressed ? Recessed : Raised;
    PaintBorder(dc);
    TBitmap glyph(static_cast<TModule*>(nullptr), BitmapId);
    if (glyph.IsEmpty()) return;
    TMemoryDC mem(dc);
    mem.SelectObject(glyph);
    // A pressed button shows its glyph one pixel further right and down.
    int off = Pressed ? 1 : 0;
    dc.BitBlt(Bounds.left + kButtonPad + off, Bounds.top + kButtonPad + off, glyph.Width(), glyph.Height(),
              mem, 0, 0);
    mem.RestoreBitmap();
    if (!Enabled) {
        // Grayed: a light veil over the glyph.
        TRect inner = Bounds.InflatedBy(-kButtonPad, -kButtonPad);
        // Dots every second row at every second pixel, shifting the start by one each time: row 0
        // starts at x 0, row 2 at x 1, row 4 at x 0 again.
        for (int y = inner.top; y < inner.bottom; y += 2)
            for (int x = inner.left + ((y - inner.top) / 2) % 2; x < inner.right; x += 2)
                dc.FillRect(TRect(x, y, x + 1, y + 1), TBrush(TColor::LtGray));
        dc.FillRect(TRect(inner.left, inner.top + 1, inner.right, inner.top + 2), TBrush(TColor::LtGray));
    }
}

// The local Enabler carries the answer back: when a handler calls Enable on it, SetEnabled updates
// the button. It lives on the stack and refers to this button, so it is valid only during the
// RouteCommandEnable call.
void TButtonGadget::CommandEnable() {
    if (Window == nullptr || Window->GetCommandTarget() == nullptr) return;
    class Enabler : public TCommandEnabler {
    public:
        Enabler(UINT id, TButtonGadget& g) : TCommandEnabler(id), G(g) {}
        void Enable(bool enable) override {
            TCommandEnabler::Enable(enable);
            G.SetEnabled(enable);
        }

    private:
        TButtonGadget& G;
    } ce(static_cast<UINT>(Id), *this);
    TWindow* target = Window->GetCommandTarget();
    target->GetTopLevelWindow()->RouteCommandEnable(ce);
}

void TButtonGadget::MouseEnter() {
    if (Window != nullptr && Window->GetHintMode() == TGadgetWindow::EnterHints) Window->SetHintCommand(Id);
}

void TButtonGadget::MouseLeave() {
    if (Window != nullptr && Window->GetHintMode() == TGadgetWindow::EnterHints) Window->SetHintCommand(-1);
}

void TButtonGadget::LButtonDown() {
    if (!Enabled) return;
    Pressed = true;
    Invalidate();
    if (Window != nullptr && Window->GetHintMode() == TGadgetWindow::PressHints) Window->SetHintCommand(Id);
}

// The pressed look and the hint are cleared on every release, even when no command follows.
// Enabled is tested again because idle work can disable the button between press and release. The
// command is posted, not sent, so its handler runs after this mouse message is finished.
void TButtonGadget::LButtonUp(bool inside) {
    bool wasPressed = Pressed;
    Pressed = false;
    Invalidate();
    if (Window != nullptr && Window->GetHintMode() == TGadgetWindow::PressHints) Window->SetHintCommand(-1);
    if (!wasPressed || !inside || !Enabled || Window == nullptr) return;
    TWindow* target = Window->GetCommandTarget();
    if (target != nullptr && target->HWindow != nullptr)
        target->GetTopLevelWindow()->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Id), 0), 0);
}

// TTextGadget

TTextGadget::TTextGadget(int id, TBorderStyle style, TAlign align, UINT numChars, const char* text)
    : TGadget(id, style), Text(text != nullptr ? text : ""), Align(align), NumChars(numChars) {}

// Only repaints. The width stays as last laid out, so a longer text needs LayoutSession on the
// window to get more room.
void TTextGadget::SetText(const char* text) {
    std::string t = text != nullptr ? text : "";
    if (t == Text) return;
    Text = t;
    Invalidate();
}

TSize TTextGadget::GetDesiredSize(TDC& dc) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    // At least numChars average characters; wider when the text needs it, so a text of wide letters
    // is not cut at its end.
    const int width = std::max(static_cast<int>(NumChars) * tm.tmAveCharWidth,
                               static_cast<int>(dc.GetTextExtent(Text.c_str()).cx));
    // The extra 4 matches the 2 pixels Paint leaves at each side inside the border. With 4
    // characters of 7 pixels and a text 25 wide, the width is 28 + 4 + 4 = 36, and Paint has 28
    // left for the text.
    return {width + 2 * kBorder + 4, tm.tmHeight + 2 * kBorder};
}

void TTextGadget::Paint(TDC& dc) {
    PaintBorder(dc);
    TRect inner = Bounds.InflatedBy(-kBorder - 2, -kBorder);
    // DT_VCENTER works only together with DT_SINGLELINE.
    UINT format = DT_SINGLELINE | DT_VCENTER |
                  (Align == Center  ? DT_CENTER
                   : Align == Right ? DT_RIGHT
                                    : DT_LEFT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Enabled ? TColor::Black : TColor::Gray);
    dc.DrawText(Text.c_str(), -1, inner, format);
}

// TGadgetWindow

TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TWindow(parent, nullptr, module), Direction(direction),
      Font(font != nullptr ? font : new TGadgetWindowFont(10)), TopMargin(kMargin), BottomMargin(kMargin) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

// Both the gadgets and the font are deleted here, so they must come from new; a gadget taken out
// with Remove is no longer in the list.
TGadgetWindow::~TGadgetWindow() {
    for (TGadget* g : Gadgets) delete g;
    delete Font;
}

// A sibling that is not in this window leaves the position at the end, so the gadget is appended
// whatever the placement.
void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    auto it = sibling != nullptr ? std::find(Gadgets.begin(), Gadgets.end(), sibling) : Gadgets.end();
    if (sibling == nullptr && placement == Before)
        it = Gadgets.begin();
    else if (it != Gadgets.end() && placement == After)
        ++it;
    Gadgets.insert(it, &gadget);
    gadget.Window = this;
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
    auto it = std::find(Gadgets.begin(), Gadgets.end(), &gadget);
    if (it == Gadgets.end()) return nullptr;
    Gadgets.erase(it);
    // Forgetting the gadget here keeps later mouse messages from calling one the caller may have
    // deleted.
    if (Captured == &gadget) Captured = nullptr;
    if (Hovered == &gadget) Hovered = nullptr;
    gadget.Window = nullptr;
    return &gadget;
}

void TGadgetWindow::LayoutSession() {
    LayoutGadgets();
    Invalidate();
}

// Ids need not be unique; the leftmost match wins.
TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (TGadget* g : Gadgets)
        if (g->GetId() == id) return g;
    return nullptr;
}

void TGadgetWindow::SetHintCommand(int id) {
    for (TWindow* w = Parent; w != nullptr; w = w->GetParent()) {
        // The frame test comes before the top-level test because the decorated frame is often the
        // top-level window itself. Without such a frame the hint is dropped.
        if (auto* frame = dynamic_cast<TDecoratedFrame*>(w)) {
            frame->SetHintCommand(id);
            return;
        }
        if (w->IsTopLevel()) return;
    }
}

// Starts from one line of text plus borders, so an empty bar still has a height. With a font 16
// high and a button 21 high the row is max(20, 21) = 21, and margins of 2 and 2 make 25.
int TGadgetWindow::GetDesiredHeight() {
    TScreenDC dc;
    dc.SelectObject(*Font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    int h = tm.tmHeight + 2 * kBorder;
    for (TGadget* g : Gadgets) h = std::max(h, g->GetDesiredSize(dc).cy);
    return h + TopMargin + BottomMargin;
}

// First adds up the fixed widths, then places the gadgets from left to right, each as high as the
// row. The font must be selected first, since text gadgets measure with it.
void TGadgetWindow::LayoutGadgets() {
    TScreenDC dc;
    dc.SelectObject(*Font);
    TRect client = GetClientRect();
    int height = std::max(0, client.Height() - TopMargin - BottomMargin);
    int fixed = 0;
    int wide = 0;
    for (TGadget* g : Gadgets) {
        if (g->WideAsPossible)
            ++wide;
        else
            fixed += g->GetDesiredSize(dc).cx;
    }
    // In a client 400 wide with 120 of fixed gadgets, 400 - 4 - 120 = 276 is spare: one wide
    // gadget gets it all, two get 138 each. When the fixed gadgets do not fit, wide ones shrink to
    // zero.
    int spare = std::max(0, client.Width() - 2 * kMargin - fixed);
    int x = kMargin;
    for (TGadget* g : Gadgets) {
        int w = g->WideAsPossible ? spare / std::max(1, wide) : g->GetDesiredSize(dc).cx;
        g->Bounds = TRect(x, TopMargin, x + w, TopMargin + height);
        x += w;
    }
}

void TGadgetWindow::SetupWindow() {
    TWindow::SetupWindow();
    SetWindowFont(*Font, false);
    SetBkgndColor(TColor::LtGray);
    LayoutGadgets();
}

bool TGadgetWindow::IdleAction(long idleCount) {
    // Loops over a copy because enabler handlers may insert or remove gadgets, which would
    // invalidate iterators into Gadgets. The gadgets in the copy must stay alive until the loop
    // ends.
    for (TGadget* g : std::vector<TGadget*>(Gadgets)) g->CommandEnable();
    return TWindow::IdleAction(idleCount);
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect& rect) {
    // Gadgets draw text in whatever font the DC holds, so it is selected once here for all of
    // them.
    dc.SelectObject(*Font);
    for (TGadget* g : Gadgets)
        if (g->Bounds.Touches(rect)) g->Paint(dc);
    dc.RestoreFont();
}

TGadget* TGadgetWindow::GadgetAt(const TPoint& p) const {
    for (TGadget* g : Gadgets)
        if (g->Bounds.Contains(p)) return g;
    return nullptr;
}

void TGadgetWindow::EvLButtonDown(UINT, const TPoint& point) {
    TGadget* g = GadgetAt(point);
    if (g == nullptr || !g->GetEnabled()) return;
    Captured = g;
    g->LButtonDown();
}

void TGadgetWindow::EvLButtonUp(UINT, const TPoint& point) {
    // Captured is cleared before the call, and the release goes to the gadget that was pressed,
    // wherever the pointer is now; the gadget learns only whether it was inside.
    TGadget* g = Captured;
    Captured = nullptr;
    if (g != nullptr) g->LButtonUp(g->Bounds.Contains(point));
}

void TGadgetWindow::EvMouseMove(UINT, const TPoint& point) {
    TGadget* g = GadgetAt(point);
    if (g == Hovered) return;
    // Leave comes before enter: the old button clears the hint with -1, and in the other order
    // that would wipe the new button's hint.
    if (Hovered != nullptr) Hovered->MouseLeave();
    Hovered = g;
    if (g != nullptr) g->MouseEnter();
}

void TGadgetWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    LayoutGadgets();
}

DEFINE_RESPONSE_TABLE1(TGadgetWindow, TWindow)
EV_WM_LBUTTONDOWN, EV_WM_LBUTTONUP, EV_WM_MOUSEMOVE, EV_WM_SIZE, END_RESPONSE_TABLE;

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module) {}

// TMessageBar, TStatusBar

TMessageBar::TMessageBar(TWindow* parent, TFont* font, TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module),
      MessageArea(new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 10)) {
    // LayoutGadgets ignores the desired width of a wide gadget, so the 10 characters given above
    // do not limit the area.
    MessageArea->WideAsPossible = true;
    TGadgetWindow::Insert(*MessageArea);
    // The highlight line along the top parts the bar from what lies above it; the fields reach the
    // bar's bottom edge, the frame's.
    TopMargin = kHighlightLine + kMargin;
    BottomMargin = 0;
}

void TMessageBar::Paint(TDC& dc, bool erase, TRect& rect) {
    TGadgetWindow::Paint(dc, erase, rect);
    // Drawn across the full width at row 0; the gadgets start at y 3, below it.
    dc.FillRect(TRect(0, 0, GetClientRect().Width(), kHighlightLine), TBrush(TColor::White));
}

void TMessageBar::SetHintText(const char* text) {
    MessageArea->SetText(text != nullptr ? text : "");
}
const char* TMessageBar::GetHintText() const {
    return MessageArea->GetText();
}

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, UINT modeIndicators, TFont* font,
                       TModule* module)
    : TMessageBar(parent, font, module), GadgetBorders(borderStyle), ModeIndicators(modeIndicators) {
    struct Mode {
        TModeIndicator mode;
        const char* text;
    } modes[] = {{ExtendSelection, "EXT"}, {CapsLock, "CAPS"}, {NumLock, "NUM"},
                 {ScrollLock, "SCRL"},     {Overtype, "OVR"},  {RecordingMacro, "REC"}};
    // The table's order is the order on screen. A mask of 6 (CapsLock and NumLock) adds CAPS, then
    // NUM, to the right of the message area.
    for (const Mode& m : modes) {
        if ((modeIndicators & m.mode) == 0) continue;
        // The mode bit doubles as the gadget's id, by which SetModeIndicator finds it.
        auto* g = new TTextGadget(static_cast<int>(m.mode), borderStyle, TTextGadget::Center, 4, m.text);
        // Starts grayed to match ModeState, which is 0.
        g->SetEnabled(false);
        TGadgetWindow::Insert(*g);
        Indicators.push_back(g);
    }
}

void TStatusBar::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    if (sibling == nullptr) {
        // Left of the message area, after the gadgets inserted before.
        TGadgetWindow::Insert(gadget, Before, MessageArea);
        return;
    }
    TGadgetWindow::Insert(gadget, placement, sibling);
}

bool TStatusBar::IdleAction(long idleCount) {
    struct Mode {
        TModeIndicator indicator;
        int key;
    } modes[] = {
        {CapsLock, VK_CAPITAL}, {NumLock, VK_NUMLOCK}, {ScrollLock, VK_SCROLL}, {Overtype, VK_INSERT}};
    // ExtendSelection and RecordingMacro have no key here, so they change only through
    // SetModeIndicator. For the four listed modes, a state set by hand lasts until the next idle
    // pass if the keyboard disagrees.
    for (const Mode& m : modes) {
        if ((ModeIndicators & m.indicator) == 0) continue;
        // The low bit of GetKeyState is the key's toggle state; the high bit would tell whether it
        // is held down.
        const bool on = (GetKeyState(m.key) & 1) != 0;
        if (on != GetModeIndicator(m.indicator)) SetModeIndicator(m.indicator, on);
    }
    return TMessageBar::IdleAction(idleCount);
}

bool TStatusBar::GetModeIndicator(TModeIndicator indicator) const {
    return (ModeState & indicator) != 0;
}

void TStatusBar::SetModeIndicator(TModeIndicator indicator, bool on) {
    // The state is kept even for a mode that has no field on the bar. Turning CapsLock off in
    // state 6 gives 6 & ~2 = 4, leaving NumLock on.
    ModeState = on ? (ModeState | indicator) : (ModeState & ~static_cast<UINT>(indicator));
    // Searches Indicators rather than all gadgets, so an inserted gadget that happens to share the
    // id is left alone.
    for (TTextGadget* g : Indicators)
        if (g->GetId() == static_cast<int>(indicator)) g->SetEnabled(on);
}
