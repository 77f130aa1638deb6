// Private to platform/: the Qt side of the layer shared by platform/win and platform/owl. Program code
// never includes this header.
#pragma once

#include "platform/win/types.h"

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace qvplatform {

// Makes sure the one QApplication of the process exists (creating it on first use) and that the
// layer's fonts are set up.
void EnsureQtApplication();

// Text in the Windows character set (code page 1252) to Unicode and back. Bytes that code page 1252
// leaves undefined map to the control characters of the same number, so every byte round-trips;
// characters that code page 1252 cannot hold become '?'.
QString AnsiToQString(std::string_view ansi);
std::string QStringToAnsi(const QString& text);
// The same for a text in the Windows character set, or in UTF-8 when utf8 (where a byte that belongs to
// no well-formed character becomes U+FFFD).
QString TextToQString(std::string_view text, bool utf8);
std::string QStringToText(const QString& text, bool utf8);

// The top widget of a window handle, or null.
QWidget* WidgetOf(HWND hwnd);

// Notes a key press that reached the program (auto-repeats are not presses): it toggles the key's state
// for GetKeyState.
void NoteKeyPress(UINT virtualKey);

// Makes the top-level widget window belong to owner's top-level window (its transient parent): the
// window system keeps it above its owner. Nothing for a null widget or a window that is no top level.
void SetOwner(QWidget* window, QWidget* owner);

} // namespace qvplatform
