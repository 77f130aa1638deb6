/*
 * Draws a label in a font built at paint time from the metrics of the device context's current
 * font.
 */
#include "app/usrstatic.h"

#include "platform/owl/gdi.h"

namespace quilvera {

UsrStaticWindow::UsrStaticWindow(TWindow* parent, const char* text, TModule* module)
    : TWindow(parent, text, module), text(text) {
    Attr.Style = (Attr.Style | WS_CHILD | WS_VISIBLE) & ~WS_BORDER;
}

UsrStaticWindow::~UsrStaticWindow() = default;

void UsrStaticWindow::Paint(TDC& dc, bool, TRect&) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    TFont font("Times Roman", tm.tmHeight, tm.tmAveCharWidth, 0, 0, 400, 0, 1, 0, 0, DEFAULT_CHARSET, 0, 0,
               0);
    dc.SelectObject(font);
    if (text != nullptr) dc.TextOut(0, 0, text);
    // Must run before font goes out of scope: GDI cannot properly delete a font still selected.
    dc.RestoreFont();
}

} // namespace quilvera
