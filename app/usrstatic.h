// UsrStaticWindow: a text label. A borderless child window that paints one line of text, in an italic
// serif font as high and as wide as the device context's current font, at its top left corner; a text
// longer than the window is cut at its right edge, never wrapped. The installer builds its field
// labels from it under the name StaticWindow.
//
// The window keeps the text pointer it was given and does not copy the text: its creator keeps the
// text alive while the window exists, and may change it and repaint the window. A null text paints
// nothing.
#pragma once

#include "platform/owl/window.h"

namespace quilvera {

class UsrStaticWindow : public TWindow {
public:
    // A TWindow with the text as its title; the style gains WS_CHILD and WS_VISIBLE and loses WS_BORDER.
    UsrStaticWindow(TWindow* parent, const char* text, TModule* module = nullptr);
    // The text is not freed.
    ~UsrStaticWindow() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;

    const char* text;
};

} // namespace quilvera
