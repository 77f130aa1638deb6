// The installer's application object and main frame.
//
// installApp ("Quilvera installatie") builds the client (InstallLayout), the frame and a status bar
// with recessed borders, the Caps Lock, Num Lock, Scroll Lock and overtype indicators and a 10-point
// font, and makes the frame its main window. The frame (the installer's own SDIDecFrame, not the
// dictionary program's class of that name) has keyboard handling on (Tab moves among the controls,
// Enter presses the default button), no system menu, no minimise or maximise box and no sizing
// border, and stands at (40, 60) with the desktop's width - 80 and height - 120.
#pragma once

#include "platform/owl/applicat.h"
#include "platform/owl/framewin.h"

namespace installer {

class installApp : public TApplication {
public:
    installApp();
    ~installApp() override;
    void InitMainWindow() override;
};

class SDIDecFrame : public TDecoratedFrame {
public:
    SDIDecFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection = false,
                TModule* module = nullptr);
    ~SDIDecFrame() override;
};

} // namespace installer
