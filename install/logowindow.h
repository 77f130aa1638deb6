// TQvLogoWindow: the installer's logo window, a visible bordered child window that shows the left 200
// columns of the logo picture (bitmap 920, 350 x 211 pixels); its size is 200 x the picture's height.
#pragma once

#include "platform/owl/gdi.h"
#include "platform/owl/window.h"

#include <cstdint>

namespace installer {

class TQvLogoWindow : public TWindow {
public:
    explicit TQvLogoWindow(TWindow* parent, TModule* module = nullptr);
    ~TQvLogoWindow() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;

    TBitmap* Picture;
    int16_t Width;
    int16_t Height;
};

} // namespace installer
