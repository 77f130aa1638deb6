// The tool bar and the status bar of the program's three frames (the main, the morphology and the
// private-dictionary window), and the hidden edit through which the two secondary frames reach the
// clipboard.
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"

#include <initializer_list>

namespace quilvera {

// A horizontal tool bar at the frame's top, in the 10-point gadget font: one command button per command,
// in the order given, each but the first behind a separator of 6 pixels; the buttons show their hints
// while the mouse is over them. The frame owns the bar.
TControlBar* AddToolBar(TDecoratedFrame& frame, std::initializer_list<int> commands);
// The bar's command button of that command; null when it has none.
TButtonGadget* CommandButton(const TControlBar& bar, int command);

// A recessed status bar at the frame's bottom, in the 10-point gadget font. The frame owns it.
TStatusBar* AddStatusBar(TDecoratedFrame& frame);

// The clipboard edit of a secondary frame: a hidden child edit (control IDC_INPUT) of the frame, holding
// up to kClipboardTextLength - 1 characters.
inline constexpr int kClipboardTextLength = 78;
TEdit* AddClipboardEdit(TWindow& frame);

} // namespace quilvera
