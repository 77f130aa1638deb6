/*
 * Puts frame windows on top of Qt: a menu bar built from the module's templates, a client window
 * that fills the frame, and bars along the top and bottom edges. Qt's menu signals become Windows
 * messages to the frame's handle, which the response tables below bring back to the Ev handlers;
 * the command id kept in each QAction's data ties the two sides together. A menu or icon chosen
 * before the window exists is only remembered, and SetupWindow applies it. Size changes lead to
 * LayoutClient, which places the bars and gives the client what is left.
 */
#include "platform/owl/framewin.h"

#include "platform/owl/gadgets.h"
#include "platform/owl/qt_window.h"
#include "platform/win/qt_support.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <cstring>

namespace {

// Passes a handler's answer straight on to the menu action. The action is not owned;
// EvInitMenuPopup makes one of these on the stack for each command item.
class TMenuItemEnabler : public TCommandEnabler {
public:
    TMenuItemEnabler(UINT id, QAction* action) : TCommandEnabler(id), Action(action) {}
    void Enable(bool enable) override {
        TCommandEnabler::Enable(enable);
        Action->setEnabled(enable);
    }
    void SetCheck(int state) override {
        // Must come first: Qt ignores setChecked on an action that is not checkable.
        Action->setCheckable(true);
        Action->setChecked(state != 0);
    }

private:
    QAction* Action;
};

// The search covers submenus too, because findChildren is recursive. Separators and submenu titles
// are skipped since they carry no id, and the first match wins.
QAction* FindAction(QMenuBar* bar, int id) {
    if (bar == nullptr) return nullptr;
    for (QMenu* m : bar->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->menu() == nullptr && a->data().toInt() == id) return a;
    return nullptr;
}

void FillMenu(QMenu* menu, const std::vector<TMenuItemTemplate>& items) {
    for (const TMenuItemTemplate& item : items) {
        if ((item.Flags & MF_SEPARATOR) != 0) {
            menu->addSeparator();
            continue;
        }
        QString text = qvplatform::AnsiToQString(item.Text);
        // The flag alone is enough, so a popup without items still becomes an empty submenu and
        // not a command.
        if (!item.Items.empty() || (item.Flags & MF_POPUP) != 0) {
            QMenu* sub = menu->addMenu(text);
            FillMenu(sub, item.Items);
            continue;
        }
        QAction* a = menu->addAction(text);
        a->setData(item.Id);
        a->setEnabled((item.Flags & (MF_GRAYED | MF_DISABLED)) == 0);
        if ((item.Flags & MF_CHECKED) != 0) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
}

} // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool, TModule* module)
    : TWindow(parent, title, module), ClientWnd(clientWnd) {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    if (ClientWnd != nullptr) {
        ClientWnd->SetParent(this);
        ClientWnd->Attr.Style |= WS_CHILD;
        // A window is either a child or a popup, so a client constructed as a popup loses that
        // style here.
        ClientWnd->Attr.Style &= ~WS_POPUP;
    }
}

TFrameWindow::~TFrameWindow() = default;

// An unknown id returns false and leaves the present menu as it is.
bool TFrameWindow::AssignMenu(int menuResId) {
    if (TModule::Of(Module).FindMenu(menuResId) == nullptr) return false;
    Attr.Menu = menuResId;
    if (HWindow != nullptr) BuildMenu();
    return true;
}

void TFrameWindow::BuildMenu() {
    const auto* popups = TModule::Of(Module).FindMenu(Attr.Menu);
    if (popups == nullptr || bridge_ == nullptr) return;
    auto* bar = new QMenuBar();
    bar->setNativeMenuBar(false);
    // The lambdas outlive this call, so they capture the handle, and not the frame, by value.
    HWND self = HWindow;
    UINT index = 0;
    for (const TMenuItemTemplate& popup : *popups) {
        QMenu* menu = bar->addMenu(qvplatform::AnsiToQString(popup.Text));
        FillMenu(menu, popup.Items);
        // The HMENU is the QMenu pointer itself; EvInitMenuPopup casts it back, so it must not be
        // given any other kind of handle.
        auto hmenu = reinterpret_cast<HMENU>(menu);
        // Sent, not posted, so that the handlers have set the items' states before the popup
        // appears.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [self, hmenu, index] {
            ::SendMessage(self, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hmenu),
                          MAKELPARAM(static_cast<WORD>(index), 0));
        });
        QObject::connect(menu, &QMenu::hovered, menu, [self, hmenu](QAction* a) {
            UINT flags = MF_HILITE;
            if (a->isSeparator()) flags |= MF_SEPARATOR;
            if (a->menu() != nullptr) flags |= MF_POPUP;
            ::SendMessage(self, WM_MENUSELECT,
                          MAKEWPARAM(static_cast<WORD>(a->data().toInt()), static_cast<WORD>(flags)),
                          reinterpret_cast<LPARAM>(hmenu));
        });
        // Flags 0xFFFF with a null menu is the Windows sign that the menu has closed;
        // TDecoratedFrame::EvMenuSelect clears the hint on it.
        QObject::connect(menu, &QMenu::aboutToHide, menu,
                         [self] { ::SendMessage(self, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
        QObject::connect(menu, &QMenu::triggered, menu, [self](QAction* a) {
            int id = a->data().toInt();
            // Posted, so the command runs after Qt has finished with the menu signal. Id 2006
            // arrives as wParam 2006 with notification code 0, which is what EV_COMMAND matches.
            if (id != 0) ::PostMessage(self, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
        });
        ++index;
    }
    bridge_->SetMenuBar(bar);
}

bool TFrameWindow::SetIcon(TModule* module, int iconResId) {
    const TBitmapData* icon = TModule::Of(module).FindIcon(iconResId);
    if (icon == nullptr) icon = TModule::Of(module).FindBitmap(iconResId);
    // The rows are copied without further checks below, so the pixel count must be exact: a 32 by
    // 32 icon needs 1024 pixels.
    if (icon == nullptr || icon->Width <= 0 || icon->Height <= 0 ||
        icon->Pixels.size() != static_cast<size_t>(icon->Width) * static_cast<size_t>(icon->Height))
        return false;
    IconModule = module;
    IconResId = iconResId;
    if (bridge_ != nullptr && bridge_->Outer() != nullptr) {
        QImage img(icon->Width, icon->Height, QImage::Format_ARGB32);
        for (int y = 0; y < icon->Height; ++y)
            std::memcpy(img.scanLine(y),
                        &icon->Pixels[static_cast<size_t>(y) * static_cast<size_t>(icon->Width)],
                        static_cast<size_t>(icon->Width) * 4);
        bridge_->Outer()->setWindowIcon(QIcon(QPixmap::fromImage(img)));
    }
    return true;
}

// Reports the state the action has now, without asking the command handlers; an id not in the menu
// gives false.
bool TFrameWindow::IsMenuItemEnabled(int id) const {
    QAction* a = FindAction(bridge_ != nullptr ? bridge_->MenuBar() : nullptr, id);
    return a != nullptr && a->isEnabled();
}

bool TFrameWindow::IsMenuItemChecked(int id) const {
    QAction* a = FindAction(bridge_ != nullptr ? bridge_->MenuBar() : nullptr, id);
    return a != nullptr && a->isChecked();
}

HMENU TFrameWindow::GetMenuHandle() const {
    return bridge_ != nullptr ? reinterpret_cast<HMENU>(bridge_->MenuBar()) : nullptr;
}

void TFrameWindow::SetupWindow() {
    if (Attr.Menu != 0) BuildMenu();
    if (IconResId != 0) SetIcon(IconModule, IconResId);
    TWindow::SetupWindow();
    LayoutClient();
}

void TFrameWindow::LayoutClient() {
    if (ClientWnd == nullptr || ClientWnd->HWindow == nullptr) return;
    TRect r = GetClientRect();
    ClientWnd->MoveWindow(0, 0, r.Width(), r.Height());
}

void TFrameWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    // A minimized frame keeps the client's last size.
    if (sizeType != SIZE_MINIMIZED) LayoutClient();
}

void TFrameWindow::EvInitMenuPopup(HMENU popup, UINT, bool sysMenu) {
    if (sysMenu || popup == nullptr) return;
    auto* menu = reinterpret_cast<QMenu*>(popup);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || a->menu() != nullptr) continue;
        int id = a->data().toInt();
        if (id == 0) continue;
        TMenuItemEnabler ce(static_cast<UINT>(id), a);
        RouteCommandEnable(ce);
    }
}

void TFrameWindow::EvMenuSelect(UINT, UINT, HMENU) {}

void TFrameWindow::EvActivate(UINT active, bool minimized, HWND other) {
    TWindow::EvActivate(active, minimized, other);
}

DEFINE_RESPONSE_TABLE1(TFrameWindow, TWindow)
EV_WM_SIZE, EV_WM_INITMENUPOPUP, EV_WM_MENUSELECT, END_RESPONSE_TABLE;

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection, TModule* module)
    : TFrameWindow(parent, title, clientWnd, false, module), TrackMenuSelection(trackMenuSelection) {}

void TDecoratedFrame::Insert(TWindow& bar, TLocation location) {
    bar.SetParent(this);
    bar.Attr.Style |= WS_CHILD | WS_VISIBLE;
    // Only the address is stored, so the bar must outlive its use here. The order of insertion is
    // the order of layout, from the edge inwards.
    Bars.push_back({&bar, location});
    if (HWindow != nullptr) {
        bar.Create();
        LayoutClient();
    }
}

TMessageBar* TDecoratedFrame::GetMessageBar() const {
    for (const Bar& b : Bars)
        if (auto* m = dynamic_cast<TMessageBar*>(b.Window)) return m;
    return nullptr;
}

// A negative id, or one without a string, clears the hint.
void TDecoratedFrame::SetHintCommand(int id) {
    TMessageBar* bar = GetMessageBar();
    if (bar == nullptr) return;
    const std::string* text = id < 0 ? nullptr : TModule::Of(Module).FindString(id);
    bar->SetHintText(text != nullptr ? text->c_str() : nullptr);
}

// Top bars stack downwards, bottom bars upwards. With a height of 600, top bars of 30 and 20 and a
// bottom bar of 25, the bars go to 0, 30 and 575, and the client gets 525 from 50 down.
void TDecoratedFrame::LayoutClient() {
    TRect r = GetClientRect();
    int top = 0, bottom = r.Height();
    for (const Bar& b : Bars) {
        if (b.Window->HWindow == nullptr || b.Location != Top) continue;
        auto* g = dynamic_cast<TGadgetWindow*>(b.Window);
        int h = g != nullptr ? g->GetDesiredHeight() : b.Window->Attr.H;
        b.Window->MoveWindow(0, top, r.Width(), h);
        top += h;
    }
    for (const Bar& b : Bars) {
        if (b.Window->HWindow == nullptr || b.Location != Bottom) continue;
        auto* g = dynamic_cast<TGadgetWindow*>(b.Window);
        int h = g != nullptr ? g->GetDesiredHeight() : b.Window->Attr.H;
        // Subtracted before the move, because MoveWindow takes the bar's upper edge.
        bottom -= h;
        b.Window->MoveWindow(0, bottom, r.Width(), h);
    }
    // Bars taller than the frame would give a negative height, so it stops at 0.
    if (ClientWnd != nullptr && ClientWnd->HWindow != nullptr)
        ClientWnd->MoveWindow(0, top, r.Width(), std::max(0, bottom - top));
}

void TDecoratedFrame::EvSize(UINT sizeType, const TSize& size) {
    TFrameWindow::EvSize(sizeType, size);
}

void TDecoratedFrame::EvMenuSelect(UINT menuItemId, UINT flags, HMENU menu) {
    if (!TrackMenuSelection) return;
    if (flags == 0xFFFF && menu == nullptr) {
        SetHintCommand(-1);
        return;
    }
    // Submenu titles, separators and items without an id have no command to describe, so the
    // previous hint is removed.
    if ((flags & (MF_POPUP | MF_SEPARATOR)) != 0 || menuItemId == 0) {
        SetHintCommand(-1);
        return;
    }
    SetHintCommand(static_cast<int>(menuItemId));
}

// This table is searched before TFrameWindow's, so its WM_MENUSELECT entry takes the place of the
// empty handler there.
DEFINE_RESPONSE_TABLE1(TDecoratedFrame, TFrameWindow)
EV_WM_SIZE, EV_WM_MENUSELECT, END_RESPONSE_TABLE;
