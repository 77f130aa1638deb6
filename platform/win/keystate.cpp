// GetKeyState: the toggled state of keys, from the key presses the program saw and, for the lock keys on
// the X window system, from the keyboard's lights. Kept apart from the rest of the layer, as the X
// headers define names (None, Bool, Status ...) that clash with others.
#include "platform/win/messages.h"
#include "platform/win/qt_support.h"
#include "platform/win/system.h"

#include <QGuiApplication>
#include <array>

#include <X11/XKBlib.h>

namespace {

std::array<bool, 256>& Toggled() {
    static std::array<bool, 256> toggled{};
    return toggled;
}

// The keyboard light of a lock key on the X display the program uses: 1 on, 0 off, -1 not known.
int LockLight(int virtualKey) {
    const char* name = virtualKey == VK_CAPITAL   ? "Caps Lock"
                       : virtualKey == VK_NUMLOCK ? "Num Lock"
                       : virtualKey == VK_SCROLL  ? "Scroll Lock"
                                                  : nullptr;
    if (name == nullptr || qGuiApp == nullptr) return -1;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return -1;
    const Atom indicator = XInternAtom(display, name, True);
    Bool on = False;
    if (indicator == 0 || !XkbGetNamedIndicator(display, indicator, nullptr, &on, nullptr, nullptr))
        return -1;
    return on ? 1 : 0;
}

} // namespace

namespace qvplatform {

void NoteKeyPress(UINT virtualKey) {
    if (virtualKey < Toggled().size()) Toggled()[virtualKey] = !Toggled()[virtualKey];
}

} // namespace qvplatform

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= static_cast<int>(Toggled().size())) return 0;
    const int light = LockLight(virtualKey);
    if (light >= 0) return static_cast<SHORT>(light);
    return Toggled()[static_cast<size_t>(virtualKey)] ? 1 : 0;
}
