/*
 * Builds the bars and the hidden edit that frames share. Each is created as a child of the frame
 * given.
 */
#include "app/framebars.h"

#include "app/resources.h"

namespace quilvera {

TControlBar* AddToolBar(TDecoratedFrame& frame, std::initializer_list<int> commands) {
    auto* bar = new TControlBar(&frame, TGadgetWindow::Horizontal, new TGadgetWindowFont(10));
    bool first = true;
    for (int command : commands) {
        if (!first) bar->Insert(*new TSeparatorGadget(6));
        // The command number also selects the button's bitmap. The button starts disabled.
        bar->Insert(*new TButtonGadget(command, command, TButtonGadget::Command, false));
        first = false;
    }
    bar->SetHintMode(TGadgetWindow::EnterHints);
    frame.Insert(*bar, TDecoratedFrame::Top);
    return bar;
}

TButtonGadget* CommandButton(const TControlBar& bar, int command) {
    // The cast gives null both for an unknown number and for a gadget that is no button.
    return dynamic_cast<TButtonGadget*>(bar.GadgetWithId(command));
}

TStatusBar* AddStatusBar(TDecoratedFrame& frame) {
    auto* bar = new TStatusBar(&frame, TGadget::Recessed, 0, new TGadgetWindowFont(10));
    frame.Insert(*bar, TDecoratedFrame::Bottom);
    return bar;
}

TEdit* AddClipboardEdit(TWindow& frame) {
    auto* edit = new TEdit(&frame, IDC_INPUT, "", 5, 5, 150, 100, kClipboardTextLength);
    // Visibility is removed from the attributes before the window is created, so the edit never
    // appears.
    edit->Attr.Style &= ~WS_VISIBLE;
    return edit;
}

} // namespace quilvera
