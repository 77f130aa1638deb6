// Where the settings live and how windows keep their placement in them.
//
// The settings file is "quilvera.ini" in the directory named by the environment variable "QVDIR", or in
// the current directory when that variable is not set. The value of QVDIR is used unchanged ("/data/"
// gives "/data//quilvera.ini"). Every writer of settings builds the path again before it saves.
//
// Keys (all values decimal integers except "User"; an absent key or one whose value is no integer reads
// as -999, and every integer key treats a negative value as absent):
//
// | key                 | meaning                                  | absent or negative                     |
// |---------------------|------------------------------------------|----------------------------------------|
// | "QvX", "QvY"        | main window position                     | 0                                      |
// | "QvW", "QvH"        | main window size                         | 0.9 x desktop width, 0.8 x its height  |
// | "User"              | base path of the private dictionary to reopen at start-up | nothing reopened      |
// | "Source", "Target"  | language indices 0 .. 5                  | see the language pane                  |
// | "MrfX" .. "MrfH"    | morphology window placement              | secondary-window defaults              |
// | "UsrX" .. "UsrH"    | private-dictionary window placement      | secondary-window defaults              |
//
// Secondary-window defaults: the main window's left and top edge plus 40; width 0.9 x the desktop
// width, height 0.8 x the desktop height + 4. Computed sizes are cut to whole pixels.
#pragma once

#include "platform/owl/window.h"

#include <cstddef>

namespace quilvera {

// Size of a settings-path buffer, terminating NUL included.
inline constexpr size_t kIniPathSize = 1024;

// Writes the settings-file path into buffer (size bytes). When QVDIR is set but its value with
// "/quilvera.ini" does not fit, the value is refused: buffer becomes "" (reads and saves then fail
// harmlessly) and false is returned. True otherwise. Nothing is written when size is 0.
bool GetIniPath(char* buffer, size_t size = kIniPathSize);

// GetIniPath, then TheCfgMan.Save with that path.
void SaveSettings();

// A window placement in pixels.
struct TQvPlacement {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

// The desktop's width and height.
TSize DesktopSize();

// The main window's defaults: (0, 0), 0.9 x the desktop width, 0.8 x its height.
TQvPlacement MainWindowDefaults();
// The defaults of the morphology and private-dictionary windows, from the main frame's placement
// (QvGlobals.MainFrame's Attr; (0, 0) when there is none).
TQvPlacement SecondaryWindowDefaults();

// Sets the window's placement (its Attr) from prefix + "X", "Y", "W", "H" of TheCfgMan, each on its own;
// a negative (or absent) value takes the default's. Prefix is "Qv", "Mrf" or "Usr".
void ReadPlacement(const char* prefix, const TQvPlacement& defaults, TWindow& window);
// Sets prefix + "X", "Y", "W", "H" from the window's last normal placement (its Attr) and saves the
// settings file.
void StorePlacement(const char* prefix, const TWindow& window);

} // namespace quilvera
