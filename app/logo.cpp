/*
 * Builds a splash pop-up around a bitmap loaded once and copied at each paint, plus a blocking
 * wait; a paint still pending when the window's thread enters that wait stays undone until it
 * ends.
 */
#include "app/logo.h"

#include "app/resources.h"
#include "app/settings.h"
#include "platform/win/system.h"

#include <chrono>
#include <thread>

namespace quilvera {

TQvLogoWindow::TQvLogoWindow(TWindow* parent, TModule* module) : TWindow(parent, nullptr, module) {
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_BORDER;
    Bitmap = std::make_unique<TBitmap>(module, IDB_LOGO);
    ShownWidth = kShownWidth;
    ShownHeight = static_cast<int16_t>(Bitmap->Height());
    TSize desktop = DesktopSize();
    Attr.X = (desktop.cx - ShownWidth) / 2;
    Attr.Y = (desktop.cy - ShownHeight) / 2;
    // On a desktop 1025 wide, X is 412 and W 203: the pixel lost in halving widens the window.
    Attr.W = desktop.cx - 2 * Attr.X + 2;
    Attr.H = desktop.cy - 2 * Attr.Y + 2;
}

TQvLogoWindow::~TQvLogoWindow() = default;

void TQvLogoWindow::Paint(TDC& dc, bool, TRect&) {
    if (Bitmap->IsEmpty()) return;
    TMemoryDC memory(dc);
    memory.SelectObject(*Bitmap);
    dc.BitBlt(0, 0, ShownWidth, ShownHeight, memory, 0, 0, SRCCOPY);
    // Bitmap outlives this device context and must be deselected before the next paint selects it
    // again.
    memory.RestoreBitmap();
}

void WaitTicks(uint32_t milliseconds) {
    const DWORD end = GetTickCount() + milliseconds; // wraps like the tick count
    while (GetTickCount() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace quilvera
