// TQvLogoWindow: the splash window shown while the main frame is built: the left 200 columns of the logo
// picture (bitmap 920), centred on the desktop with a one-pixel border.
#pragma once

#include "platform/owl/gdi.h"
#include "platform/owl/window.h"

#include <cstdint>
#include <memory>

namespace quilvera {

class TQvLogoWindow : public TWindow {
public:
    static constexpr int16_t kShownWidth = 200;

    // A visible bordered pop-up: x = (dw - 200) / 2, y = (dh - h) / 2, w = dw - 2x + 2, h = dh - 2y + 2
    // for the desktop size dw x dh and the picture's height h.
    explicit TQvLogoWindow(TWindow* parent, TModule* module = nullptr);
    ~TQvLogoWindow() override;

    int16_t GetShownWidth() const { return ShownWidth; }
    int16_t GetShownHeight() const { return ShownHeight; }
    // Copies the picture's left ShownWidth x ShownHeight pixels to (0, 0).
    void Paint(TDC& dc, bool erase, TRect& rect) override;

private:
    std::unique_ptr<TBitmap> Bitmap;
    int16_t ShownWidth = kShownWidth;
    int16_t ShownHeight = 0;
};

// Waits without processing messages until the tick count has reached start + milliseconds, compared as
// unsigned 32-bit values (so a start within that distance of the wrap-around ends the wait at once).
void WaitTicks(uint32_t milliseconds);

} // namespace quilvera
