// The clipboard, plain text only (CF_TEXT: text in the Windows character set, NUL-ended). Without a
// display the clipboard is the process's own.
#pragma once

#include "platform/win/types.h"

#include <string>

// Opening is bookkeeping only: it always succeeds and tells nothing about the contents.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Removes the contents.
BOOL EmptyClipboard();
// TRUE for CF_TEXT while the clipboard holds text (also empty text put there by a program).
BOOL IsClipboardFormatAvailable(UINT format);
// Replaces the contents with the text.
void SetClipboardText(const std::string& ansiText);
// The text on the clipboard, or "" when it holds none.
std::string GetClipboardText();
// The same in UTF-8, for texts that are not in the Windows character set (file paths).
void SetClipboardUtf8(const std::string& utf8Text);
std::string GetClipboardUtf8();
