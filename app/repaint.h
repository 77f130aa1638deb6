// Repainting a window at once: all of it marked for painting and painted before the call returns.
#pragma once

#include "platform/owl/window.h"

namespace quilvera {

// Nothing for null.
inline void RepaintNow(TWindow* window) {
    if (window == nullptr) return;
    window->Invalidate();
    window->UpdateWindow();
}

} // namespace quilvera
