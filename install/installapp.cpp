/*
 * Builds the installer's windows when the application starts. InitMainWindow makes the client
 * without a parent and hands it to the frame, whose constructor sets its own style and place; the
 * status bar goes in before the frame becomes the main window.
 */
#include "install/installapp.h"

#include "install/installglobals.h"
#include "install/installlayout.h"
#include "platform/owl/gadgets.h"
#include "platform/win/system.h"

namespace installer {

installApp::installApp() : TApplication(kAppName) {}

installApp::~installApp() = default;

void installApp::InitMainWindow() {
    auto* client = new InstallLayout(nullptr, "");
    auto* frame = new SDIDecFrame(nullptr, GetName(), client, true);
    auto* status = new TStatusBar(frame, TGadget::Recessed,
                                  TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock |
                                      TStatusBar::Overtype,
                                  new TGadgetWindowFont(10));
    frame->Insert(*status, TDecoratedFrame::Bottom);
    SetMainWindow(frame);
}

SDIDecFrame::SDIDecFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection,
                         TModule* module)
    : TDecoratedFrame(parent, title, client, trackMenuSelection, module) {
    EnableKBHandler();
    Attr.Style &= ~(WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_THICKFRAME);
    RECT desktop;
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    // The size leaves equal margins on opposite sides: a 1024 x 768 desktop gives 944 x 648, with
    // 40 free left and right and 60 above and below.
    Attr.X = 40;
    Attr.Y = 60;
    Attr.W = desktop.right - desktop.left - 80;
    Attr.H = desktop.bottom - desktop.top - 120;
}

SDIDecFrame::~SDIDecFrame() = default;

} // namespace installer
