/*
 * Paints the current InstallMessage and hands the focus back to the start button.
 */
#include "install/messagewindow.h"

#include "install/installglobals.h"
#include "install/installlayout.h"
#include "platform/owl/gdi.h"

#include <cstring>

namespace installer {

MessageWindow::MessageWindow(TWindow* parent, TModule* module) : TWindow(parent, nullptr, module) {
    Attr.Style |= WS_BORDER;
}

void MessageWindow::SetupWindow() {
    TWindow::SetupWindow();
    SetBkgndColor(TColor(192, 192, 192));
}

void MessageWindow::Paint(TDC& dc, bool, TRect& rect) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    // The size follows the device's current font, so the text scales with the display.
    TFont font("Times Roman", tm.tmHeight, tm.tmAveCharWidth, 0, 0, 200, 0, 0, 0, 0, DEFAULT_CHARSET);
    dc.SelectObject(font);
    const char* text = InstallMessage != nullptr ? InstallMessage : "";
    // Compared by content, so an equal text at another address is centred too.
    UINT format =
        std::strcmp(text, kCopyingText) == 0 ? DT_CENTER | DT_VCENTER | DT_SINGLELINE : DT_WORDBREAK;
    dc.DrawText(text, -1, rect, format);
    // Deselects the font before the local TFont is destroyed.
    dc.RestoreFont();
    if (TheInstallLayout != nullptr) TheInstallLayout->FocusStartButton();
}

} // namespace installer
