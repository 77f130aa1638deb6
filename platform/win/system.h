// Single window-system calls: beeps, the tick count, cursors, the desktop window, window rectangles,
// system colours and the help viewer. Beeps, cursor changes and help requests are recorded for tests
// (platform/win/testhook.h) as well as performed.
#pragma once

#include "platform/win/types.h"

// Sounds a beep: -1 (0xFFFFFFFF) the plain speaker beep, 0 the default beep, MB_ICON* values the
// sounds of those kinds. Returns TRUE.
BOOL MessageBeep(UINT type);

// Milliseconds since an arbitrary start, unsigned 32-bit (it wraps). Tests can substitute a clock.
DWORD GetTickCount();

// Cursors: LoadCursor with no module and IDC_ARROW, IDC_WAIT or IDC_IBEAM gives a cursor handle (0 for
// any other id). SetCursor shows it over every window of the program and returns the previous one;
// the arrow ends an hourglass.
HCURSOR LoadCursor(HINSTANCE module, int id);
HCURSOR SetCursor(HCURSOR cursor);

// The desktop window: GetWindowRect of it gives (0, 0, desktop width, desktop height).
HWND GetDesktopWindow();
// The window's rectangle in screen coordinates (the desktop's size for the desktop window); FALSE and
// an empty rectangle for an invalid handle.
BOOL GetWindowRect(HWND hwnd, RECT* rect);

// Colours as 0x00BBGGRR.
DWORD GetSysColor(int index);

// Asks the help viewer to show a help file (as named, or by its name in lower case). The request is
// recorded while a test records; when the file exists it is handed to the desktop's viewer. Returns TRUE
// when the request was taken (HELP_QUIT always), FALSE when there is no such file (nothing is shown; the
// caller tells the user).
BOOL WinHelp(HWND owner, const char* helpFile, UINT command, DWORD data);

// The state of a key: the low bit is 1 while the key is toggled on. Caps Lock, Num Lock and Scroll Lock
// are as the keyboard's lights show them (on the X window system; elsewhere as the key presses the
// program saw toggled them); every other key (Insert: overtype) toggles with each press the program saw,
// starting off. The high bit (key down) is not kept: 0.
SHORT GetKeyState(int virtualKey);
