/*
 * Builds the settings-file path from the environment on each request and moves window placements
 * between TheCfgMan and a window's Attr. Reading takes the numbers TheCfgMan already holds and
 * fills gaps from defaults computed from the desktop; storing updates TheCfgMan first and then
 * saves it.
 */
#include "app/settings.h"

#include "app/globals.h"
#include "app/mainframe.h"
#include "platform/win/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quilvera {

namespace {

constexpr const char* kIniName = "quilvera.ini";

// The number of a placement key; negative values count as absent.
int PlacementValue(const char* prefix, char edge, int fallback) {
    char key[16];
    // The key is the prefix plus one letter, "Mrf" and 'X' giving "MrfX"; a prefix over 14
    // characters would lose that letter.
    std::snprintf(key, sizeof key, "%s%c", prefix, edge);
    int v = TheCfgMan.GetInt(key);
    return v < 0 ? fallback : v;
}

void SetPlacementValue(const char* prefix, char edge, int value) {
    char key[16];
    std::snprintf(key, sizeof key, "%s%c", prefix, edge);
    TheCfgMan.SetInt(key, static_cast<int16_t>(value));
}

} // namespace

bool GetIniPath(char* buffer, size_t size) {
    if (size == 0) return false;
    buffer[0] = '\0';
    const char* dir = std::getenv("QVDIR");
    if (dir == nullptr) {
        // The 12-character name needs 13 bytes with its NUL, hence >= and not >.
        if (std::strlen(kIniName) >= size) return false;
        std::strcpy(buffer, kIniName);
        return true;
    }
    int n = std::snprintf(buffer, size, "%s/%s", dir, kIniName);
    // snprintf returns the full length even when it cuts the text, so n >= size means a truncated
    // path, which must not be left in buffer.
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = '\0';
        return false;
    }
    return true;
}

void SaveSettings() {
    char path[kIniPathSize];
    // The result can be ignored because a refused path leaves "" in path.
    GetIniPath(path, sizeof path);
    TheCfgMan.Save(path);
}

TSize DesktopSize() {
    RECT r;
    GetWindowRect(GetDesktopWindow(), &r);
    return TSize(r.right - r.left, r.bottom - r.top);
}

TQvPlacement MainWindowDefaults() {
    TSize d = DesktopSize();
    return TQvPlacement{0, 0, static_cast<int>(d.cx * 0.9), static_cast<int>(d.cy * 0.8)};
}

TQvPlacement SecondaryWindowDefaults() {
    TSize d = DesktopSize();
    int x = 0, y = 0;
    if (QvGlobals.MainFrame != nullptr) {
        x = QvGlobals.MainFrame->Attr.X;
        y = QvGlobals.MainFrame->Attr.Y;
    }
    // The 4 is added before the cut to whole pixels: a desktop height of 768 gives 618.4, so 618.
    return TQvPlacement{x + 40, y + 40, static_cast<int>(d.cx * 0.9), static_cast<int>(d.cy * 0.8 + 4)};
}

void ReadPlacement(const char* prefix, const TQvPlacement& defaults, TWindow& window) {
    window.Attr.X = PlacementValue(prefix, 'X', defaults.X);
    window.Attr.Y = PlacementValue(prefix, 'Y', defaults.Y);
    window.Attr.W = PlacementValue(prefix, 'W', defaults.W);
    window.Attr.H = PlacementValue(prefix, 'H', defaults.H);
}

void StorePlacement(const char* prefix, const TWindow& window) {
    SetPlacementValue(prefix, 'X', window.Attr.X);
    SetPlacementValue(prefix, 'Y', window.Attr.Y);
    SetPlacementValue(prefix, 'W', window.Attr.W);
    SetPlacementValue(prefix, 'H', window.Attr.H);
    SaveSettings();
}

} // namespace quilvera
