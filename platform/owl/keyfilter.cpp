// The keyboard's way into the windows: accelerators along the focus window's parent chain, the system's
// close key, and Tab, Enter and Escape in windows with keyboard handling on (Enter presses the push
// button that has the focus, else the default button).
#include "platform/owl/controls.h"
#include "platform/owl/dialog.h"
#include "platform/owl/module.h"
#include "platform/owl/qt_window.h"

#include <QApplication>
#include <QKeyEvent>

namespace qvplatform {
namespace {

TButton* DefaultButtonIn(TWindow* w) {
    for (TWindow* c : w->GetChildren()) {
        if (auto* b = dynamic_cast<TButton*>(c);
            b != nullptr && b->IsDefault() && b->HWindow != nullptr && b->IsWindowEnabled())
            return b;
        if (c->IsTopLevel()) continue;
        if (TButton* b = DefaultButtonIn(c)) return b;
    }
    return nullptr;
}

bool MenuHolds(const std::vector<TMenuItemTemplate>& items, int id) {
    for (const TMenuItemTemplate& item : items)
        if (item.Id == id || MenuHolds(item.Items, id)) return true;
    return false;
}

// As on Windows, an accelerator of a command that stands in the window's menu asks the command's
// enabler first, as though the menu were opened; a disabled command is not sent, and the key goes on
// to the focus window as if no table held it.
bool MenuCommandDisabled(TWindow* w, UINT command) {
    TWindow* top = w->GetTopLevelWindow();
    if (top == nullptr || top->Attr.Menu == 0) return false;
    const auto* menu = TModule::Of(top->GetModule()).FindMenu(top->Attr.Menu);
    if (menu == nullptr || !MenuHolds(*menu, static_cast<int>(command))) return false;
    TCommandEnabler ce(command);
    top->RouteCommandEnable(ce);
    return !ce.IsEnabled();
}

bool Matches(const TAccelerator& a, UINT vk, bool ctrl, bool shift, bool alt) {
    return a.Key == vk && ((a.Flags & FCONTROL) != 0) == ctrl && ((a.Flags & FSHIFT) != 0) == shift &&
           ((a.Flags & FALT) != 0) == alt;
}

class KeyFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        UINT vk = VirtualKeyOf(ke->key());
        // A key event that no widget takes goes on to the parents; it is one press, noted at the first.
        QWidget* first = QApplication::focusWidget();
        if (vk != 0 && !ke->isAutoRepeat() && (first == nullptr || first == obj)) NoteKeyPress(vk);
        if (QApplication::activePopupWidget() != nullptr) return false;
        if (vk == 0 || vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return false;
        TWindow* focus = WindowFromWidget(static_cast<QWidget*>(obj));
        if (focus == nullptr) focus = FocusWindow();
        if (focus == nullptr) return false;
        bool ctrl = (ke->modifiers() & Qt::ControlModifier) != 0;
        bool shift = (ke->modifiers() & Qt::ShiftModifier) != 0 || ke->key() == Qt::Key_Backtab;
        bool alt = (ke->modifiers() & Qt::AltModifier) != 0;

        for (TWindow* w = focus; w != nullptr; w = w->GetParent()) {
            if (w->Attr.AccelTable != 0) {
                if (const auto* table = TModule::Of(w->GetModule()).FindAccelerators(w->Attr.AccelTable)) {
                    for (const TAccelerator& a : *table) {
                        if (!Matches(a, vk, ctrl, shift, alt)) continue;
                        if (MenuCommandDisabled(w, static_cast<UINT>(a.Command))) return false;
                        w->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(a.Command), 1), 0);
                        return true;
                    }
                }
            }
            if (w->IsTopLevel()) break;
        }
        TWindow* top = focus->GetTopLevelWindow();
        if (vk == VK_F4 && alt && !ctrl && !shift) {
            top->SendMessage(WM_CLOSE);
            return true;
        }
        if (vk == VK_TAB && !ctrl && !alt) return !top->IsKBHandlerOn(); // Qt moves the focus, or nothing
        if (!top->IsKBHandlerOn() || ctrl || alt) return false;
        if (vk == VK_RETURN) {
            // A push button that has the focus is the default button while it has it.
            if (auto* focused = dynamic_cast<TButton*>(focus);
                focused != nullptr && focused->IsWindowEnabled()) {
                focused->Press();
                return true;
            }
            if (TButton* b = DefaultButtonIn(top)) {
                b->Press();
                return true;
            }
            if (dynamic_cast<TDialog*>(top) != nullptr) {
                top->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
                return true;
            }
            return false;
        }
        if (vk == VK_ESCAPE && dynamic_cast<TDialog*>(top) != nullptr) {
            top->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
            return true;
        }
        return false;
    }
};

} // namespace

void InstallKeyFilter() {
    static KeyFilter* filter = nullptr;
    if (filter != nullptr) return;
    filter = new KeyFilter;
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace qvplatform
