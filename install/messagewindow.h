// MessageWindow: the installer's message field, a bordered child window with a light grey background
// that paints InstallMessage in a light serif font: the copying text centred on one line, any other
// text wrapped from the top left. Every paint gives the focus to the start button.
#pragma once

#include "platform/owl/window.h"

namespace installer {

class MessageWindow : public TWindow {
public:
    explicit MessageWindow(TWindow* parent, TModule* module = nullptr);

    void Paint(TDC& dc, bool erase, TRect& rect) override;

protected:
    void SetupWindow() override;
};

} // namespace installer
