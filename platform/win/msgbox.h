// The message box.
#pragma once

#include "platform/win/types.h"

// Shows a modal message box owned by owner (may be 0) and returns the pressed button: IDOK for MB_OK
// (also when the box is closed otherwise), IDOK/IDCANCEL for MB_OKCANCEL, IDYES/IDNO for MB_YESNO.
// Texts are in the Windows character set and are shown as they are (never read as markup). The box belongs
// to the owner's top-level window (stays above it) and is at least wide enough for its whole caption.
//
// While the box is open the owner's top-level window is disabled and a nested message loop runs: it
// paints and serves every other window and delivers posted messages. When the box closes the owner's
// top-level window is enabled and activated again, which sends it WM_ACTIVATE. With a quit posted the
// loop ends at once and the box returns IDCANCEL (IDNO for MB_YESNO, IDOK for MB_OK).
// With a test responder set (platform/win/testhook.h) the responder answers instead of a shown box.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
// The same with text and caption in UTF-8, for messages that show the system's file paths.
int MessageBoxUtf8(HWND owner, const char* text, const char* caption, UINT type);
