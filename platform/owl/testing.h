// Test support of the class library (for the layer's tests and for the program's): user input as the
// screen would deliver it, the loop's passes, and pictures of windows. None of this needs Qt in the
// caller. The modal responder and the record of beeps, cursors and help are in platform/win/testhook.h.
#pragma once

#include "platform/owl/geometry.h"
#include "platform/win/testhook.h"

#include <cstdint>
#include <vector>

class TWindow;
class TComboBox;
class TFrameWindow;
class TGadget;
class TGadgetWindow;

namespace qvtest {

// One pass of the message loop: waiting events (painting, input, activation), posted messages and the
// work deferred to after the current message.
void PumpMessages();
// The application's idle action once (command enablers of the tool bars); without an application
// object, the idle action of every top-level window.
void RunIdle();

// The window with the keyboard focus, or null.
TWindow* FocusWindow();

// Keys, sent to the focus widget (or to window's widget) as the keyboard would: accelerators apply first.
void PressKey(UINT vk, bool ctrl = false, bool shift = false, bool alt = false);
void PressKeyIn(TWindow& window, UINT vk, bool ctrl = false, bool shift = false, bool alt = false);
// Types text (Windows character set) into window: one key press per character.
void TypeText(TWindow& window, const char* text);

// Mouse input in window's client coordinates.
void Click(TWindow& window, const TPoint& point, bool right = false);
void DoubleClick(TWindow& window, const TPoint& point);
void MoveMouse(TWindow& window, const TPoint& point);
// A click at the middle of a control (a button, check box or radio button).
void ClickControl(TWindow& control);
// A click on a gadget (press and release over it), and the pointer entering it.
void ClickGadget(TGadgetWindow& window, TGadget& gadget);
void HoverGadget(TGadgetWindow& window, TGadget& gadget);
// The user picking entry index in a combo box's list.
void ChooseComboEntry(TComboBox& combo, int index);

// Menus of a frame, as the user works them: opening pop-up index (WM_INITMENUPOPUP), highlighting an
// item (WM_MENUSELECT), closing the menu, choosing an item (its pop-up is opened first). False when the
// frame has no such pop-up or item.
bool OpenMenuPopup(TFrameWindow& frame, int popupIndex);
bool HighlightMenuItem(TFrameWindow& frame, int id);
void CloseMenu(TFrameWindow& frame);
bool ChooseMenuItem(TFrameWindow& frame, int id);

// Scroll-bar actions of the user: SB_LINEUP/DOWN, SB_PAGEUP/DOWN, SB_TOP, SB_BOTTOM; DragThumb drags the
// thumb to position (SB_THUMBTRACK) and lets it go (SB_THUMBPOSITION).
void ScrollBarAction(TWindow& window, int bar, UINT code);
void DragThumb(TWindow& window, int bar, int position);

// The close box of a top-level window.
void CloseBox(TWindow& topLevel);

// Writes the window's top-level window, as it is drawn now, to a PNG file; false on failure.
bool WriteWindowPng(TWindow& window, const char* path);
// The colour of a pixel of the window's client area as it is drawn now.
TColor PixelAt(TWindow& window, const TPoint& point);

// On a real display server: what the screen shows (the server's pixels, whichever window lies on top).
// ScreenPixels gives the rectangle's pixels row by row as 0xRRGGBB (empty when it cannot be read);
// WriteScreenPng writes them to a PNG file (false on failure). NativeWindowId is the server's id of the
// window's top-level window (0 when it has none).
std::vector<uint32_t> ScreenPixels(const TRect& screenRect);
bool WriteScreenPng(const TRect& screenRect, const char* path);
unsigned long NativeWindowId(TWindow& window);

} // namespace qvtest
