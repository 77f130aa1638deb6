/*
 * Loads the logo bitmap, sizes the window from it and copies it to the screen on each paint.
 */
#include "install/logowindow.h"

#include "install/resources.h"

namespace installer {

// Height reads Picture, so Picture must stay declared before it in the class.
TQvLogoWindow::TQvLogoWindow(TWindow* parent, TModule* module)
    : TWindow(parent, nullptr, module), Picture(new TBitmap(module, IDB_INSTALL_LOGO)), Width(200),
      Height(static_cast<int16_t>(Picture->Height())) {
    Attr.Style |= WS_CHILD | WS_VISIBLE | WS_BORDER;
    Attr.W = Width;
    Attr.H = Height;
}

TQvLogoWindow::~TQvLogoWindow() {
    delete Picture;
}

void TQvLogoWindow::Paint(TDC& dc, bool, TRect&) {
    TMemoryDC memory(dc);
    memory.SelectObject(*Picture);
    dc.BitBlt(0, 0, Width, Height, memory, 0, 0, SRCCOPY);
    memory.RestoreBitmap();
}

} // namespace installer
