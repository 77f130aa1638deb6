/*
 * Ties library windows to Qt widgets: Qt events become Windows messages for the owning window, and
 * the owner's attributes, scroll state and menu bar are carried onto the widgets. A plain window
 * has an outer widget for border, menu bar and scroll bars with a client widget inside it, while a
 * control is both at once. CreatePlain or AdoptControl has to run before ApplyAttributes, which
 * uses the outer widget unchecked. Input, paint, size and close events reach the owner through
 * Dispatch, and Detach cuts all links before the widgets are deleted.
 */
#include "platform/owl/qt_window.h"

#include "platform/owl/applicat.h"
#include "platform/win/qt_support.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>

namespace qvplatform {
namespace {

// The outer widget of a plain window.
class OuterWidget : public QWidget, public BridgeLink {
public:
    using QWidget::QWidget;
    // When set, paintEvent draws a black line one pixel wide along the edge, and LayoutNonClient
    // keeps that pixel clear of the client, menu bar and scroll bars.
    bool border = false;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (qvBridge != nullptr) {
            qvBridge->LayoutNonClient();
            qvBridge->OnOuterMoveResize();
        }
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (qvBridge != nullptr) qvBridge->OnOuterMoveResize();
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (qvBridge == nullptr) return;
        if (e->type() == QEvent::ActivationChange) qvBridge->OnActivation();
        // The size message carries the minimised or maximised state as its kind, so a state change
        // is reported even if the client keeps its size.
        if (e->type() == QEvent::WindowStateChange) {
            qvBridge->LayoutNonClient();
            qvBridge->OnClientResize();
        }
    }
    void closeEvent(QCloseEvent* e) override {
        if (qvBridge == nullptr) return QWidget::closeEvent(e);
        qvBridge->OnClose(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (!border) return;
        QPainter p(this);
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom lines at x + w and y + h, hence the - 1: in a
        // widget 100 wide the right line falls on column 99, the last one.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

using ClientWidget = Bridged<QWidget>;

} // namespace

void RaiseWindow(QWidget* w) {
    // The offscreen platform has no stacking order (and says so on every raise).
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
}

// Follows the chain of owned windows down to the first that can take input: a disabled main window
// with a disabled dialog that owns an enabled message box yields the message box. The result is
// null when top has no native window or owns no visible one; the depth limit ends the walk if the
// links form a ring.
QWindow* EnabledOwnedWindow(QWidget* top) {
    QWindow* owner = top != nullptr ? top->windowHandle() : nullptr;
    for (int depth = 0; owner != nullptr && depth < 16; ++depth) {
        QWindow* found = nullptr;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w != owner && w->isVisible() && w->transientParent() == owner) found = w; // the latest
        // If a disabled window was reached but owns nothing visible, that window itself is the
        // answer, though it is disabled.
        if (found == nullptr) return depth > 0 ? owner : nullptr;
        // A disabled one passes the activation on to the window it owns in turn.
        QWidget* w = QWidget::find(found->winId());
        // A native window without a widget behind it has no enabled state to ask for and counts as
        // enabled.
        if (w == nullptr || w->isEnabled()) return found;
        owner = found;
    }
    return nullptr;
}

// Climbs from the widget itself to the nearest one linked to a bridge, so an inner part of a
// control, such as a combo box's line edit, resolves to the control's window. A detached widget
// has a null link and is passed over in favour of its parents.
TWindow* WindowFromWidget(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* link = dynamic_cast<BridgeLink*>(w); link != nullptr && link->qvBridge != nullptr)
            return link->qvBridge->Owner();
    }
    return nullptr;
}

// The active window is the fallback both when nothing has the focus and when the focus widget
// belongs to no library window.
TWindow* FocusWindow() {
    if (QWidget* f = QApplication::focusWidget())
        if (TWindow* w = WindowFromWidget(f)) return w;
    return WindowFromWidget(QApplication::activeWindow());
}

TWindow* FocusWindowIn(TWindow* topLevel) {
    if (topLevel == nullptr || topLevel->Bridge() == nullptr) return nullptr;
    QWidget* outer = topLevel->Bridge()->Outer();
    if (outer == nullptr) return nullptr;
    // Qt remembers a focus widget for each window even while that window is inactive; the
    // application's focus widget is consulted only when nothing is remembered, and only if it lies
    // inside this window.
    QWidget* f = outer->focusWidget();
    if (f == nullptr && QApplication::focusWidget() != nullptr &&
        outer->isAncestorOf(QApplication::focusWidget()))
        f = QApplication::focusWidget();
    return f != nullptr ? WindowFromWidget(f) : nullptr;
}

UINT VirtualKeyOf(int key) {
    // For letters and digits Qt's key codes equal the virtual key codes, so the value passes
    // unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    // Both sets number the function keys consecutively: F4 is 3 past F1 in each.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    default:
        // Zero stands for "no virtual key"; OnKey then leaves the key to the widget's own
        // handling.
        return 0;
    }
}

UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier) f |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

WindowBridge::WindowBridge(TWindow* owner) : owner_(owner) {}

WindowBridge::~WindowBridge() {
    Detach();
}

LRESULT WindowBridge::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return owner_ != nullptr ? owner_->WindowProc(msg, wParam, lParam) : 0;
}

// A top-level window reports no parent handle even when its owner has a parent window.
HWND WindowBridge::ParentHandle() const {
    if (owner_ == nullptr || owner_->IsTopLevel() || owner_->GetParent() == nullptr) return nullptr;
    return owner_->GetParent()->HWindow;
}

void WindowBridge::CreatePlain(QWidget* parentClient) {
    auto* outer = new OuterWidget(parentClient);
    if (parentClient == nullptr) {
        // A top-level window made with a parent (a dialog, a pop-up) belongs to its parent's window: it
        // stays above it (the window system keeps a dialog above the window it is transient for), and
        // comes to the front when that window is activated while it is disabled.
        TWindow* parent = owner_->GetParent();
        TWindow* ownerTop = parent != nullptr ? parent->GetTopLevelWindow() : nullptr;
        QWidget* ownerWidget =
            ownerTop != nullptr && ownerTop->Bridge() != nullptr ? ownerTop->Bridge()->Outer() : nullptr;
        // The frame's decoration as the style asks (the window manager may draw it or not).
        uint32_t style = owner_->Attr.Style;
        Qt::WindowFlags flags = ownerWidget != nullptr ? Qt::Dialog : Qt::Window;
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, and both must be set; a test
        // for non-zero would give a title bar to a window that asks only for a border.
        if ((style & WS_CAPTION) != WS_CAPTION) {
            flags |= Qt::FramelessWindowHint;
        } else {
            // The customise hint switches off Qt's default title bar buttons, so only those added
            // here for the style's bits are requested.
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if ((style & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if ((style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;
            if ((style & WS_MAXIMIZEBOX) != 0) flags |= Qt::WindowMaximizeButtonHint;
        }
        outer->setWindowFlags(flags);
        // Closing must not delete the widget, since its removal belongs to Detach.
        outer->setAttribute(Qt::WA_DeleteOnClose, false);
        SetOwner(outer, ownerWidget);
    }
    outer->qvBridge = this;
    auto* client = new ClientWidget(outer);
    client->qvBridge = this;
    // Qt fills the client with the palette's white before each paint event; OnPaint counts on this
    // when it reports the background as erased.
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client->setPalette(pal);
    // Without tracking, Qt delivers mouse moves only while a button is held down.
    client->setMouseTracking(true);
    // Neither widget of a plain window takes the focus by click or Tab, so a click on the
    // background leaves it with the control that has it.
    client->setFocusPolicy(Qt::NoFocus);
    outer->setFocusPolicy(Qt::NoFocus);
    outer_ = outer;
    client_ = client;
}

// Outer and client are the same widget here. LayoutNonClient does nothing for a control, because
// its cast to OuterWidget fails.
void WindowBridge::AdoptControl(QWidget* control, BridgeLink* link) {
    link->qvBridge = this;
    outer_ = control;
    client_ = control;
}

void WindowBridge::ApplyAttributes() {
    const TWindowAttr& a = owner_->Attr;
    QWidget* o = outer_;
    if (o->isWindow()) {
        // A top-level window without a positive width or height gets 400 x 300 instead, each
        // dimension decided on its own; a child's negative size becomes 0.
        int w = a.W > 0 ? a.W : 400;
        int h = a.H > 0 ? a.H : 300;
        o->move(a.X, a.Y);
        ResizeTopLevel(w, h);
    } else {
        o->setGeometry(a.X, a.Y, std::max(0, a.W), FitHeight(std::max(0, a.H)));
    }
    o->setEnabled((a.Style & WS_DISABLED) == 0);
    if (auto* outer = dynamic_cast<OuterWidget*>(o)) {
        // Only a window without a window manager frame draws its own border: a child, or a
        // frameless top-level window. WS_THICKFRAME alone gives a border to a child but not to a
        // top-level window.
        bool framed = !o->isWindow() || (o->windowFlags() & Qt::FramelessWindowHint) != 0;
        outer->border =
            framed && (a.Style & (WS_BORDER | WS_DLGFRAME | (o->isWindow() ? 0 : WS_THICKFRAME))) != 0;
        if ((a.Style & WS_VSCROLL) != 0) CreateScrollBar(SB_VERT);
        if ((a.Style & WS_HSCROLL) != 0) CreateScrollBar(SB_HORZ);
        // Needed even without scroll bars, since the border flag set above changes the room left
        // for the client.
        LayoutNonClient();
    }
}

bool WindowBridge::IsFixedSize() const {
    return owner_ != nullptr && outer_ != nullptr && outer_->isWindow() &&
           (owner_->Attr.Style & WS_THICKFRAME) == 0;
}

void WindowBridge::ResizeTopLevel(int w, int h) {
    QWidget* o = outer_;
    if (o == nullptr) return;
    // setFixedSize sets the minimum and maximum as well; a plain resize would be held to the
    // limits of an earlier call, so a fixed window must come through here for each new size.
    if (IsFixedSize())
        o->setFixedSize(w, h); // also the window manager's size hints: it cannot be resized or maximised
    else
        o->resize(w, h);
}

// A combo box's height on Windows includes its dropped list, while the Qt widget is the closed
// field only. With a size hint of 24, a height of 100 becomes 24 and a height of 20 stays 20.
int WindowBridge::FitHeight(int h) const {
    if (auto* combo = dynamic_cast<QComboBox*>(outer_.data())) return std::min(h, combo->sizeHint().height());
    return h;
}

void WindowBridge::Show(int cmdShow) {
    QWidget* o = outer_;
    if (o == nullptr) return;
    switch (cmdShow) {
    case SW_HIDE:
        o->hide();
        return;
    case SW_SHOWMINIMIZED:
        o->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        o->showMaximized();
        break;
    default:
        // show() alone would keep a minimised or maximised window in that state.
        if (o->isWindow() && (o->isMinimized() || o->isMaximized()))
            o->showNormal();
        else
            o->show();
        break;
    }
    if (o->isWindow() && cmdShow != SW_SHOWMINIMIZED) {
        RaiseWindow(o);
        o->activateWindow();
    }
}

void WindowBridge::SetMenuBar(QMenuBar* bar) {
    // Deletion is deferred because the old bar may still be running the handler that led to this
    // call.
    if (menuBar_ != nullptr) menuBar_->deleteLater();
    menuBar_ = bar;
    if (bar != nullptr) {
        bar->setParent(outer_);
        // Setting a new parent hides a widget, so the bar has to be shown again.
        bar->show();
    }
    LayoutNonClient();
}

// Cuts the outer area from the outside in: border, menu bar, scroll bars, and the rest for the
// client. With 200 x 100, a border, a menu 20 high and both bars 16 thick, the menu spans 198 x 20
// at (1, 1), the vertical bar is 16 x 62 at (183, 21), the horizontal one 182 x 16 at (1, 83), and
// the client gets 182 x 62 at (1, 21).
void WindowBridge::LayoutNonClient() {
    auto* outer = dynamic_cast<OuterWidget*>(outer_.data());
    if (outer == nullptr || client_ == nullptr) return;
    QRect r = outer->rect();
    if (outer->border) r.adjust(1, 1, -1, -1);
    if (menuBar_ != nullptr) {
        // The height is asked for this width because a narrow bar can wrap its entries onto more
        // rows; the size hint serves when the bar gives no such height.
        int h = menuBar_->heightForWidth(r.width());
        if (h <= 0) h = menuBar_->sizeHint().height();
        menuBar_->setGeometry(r.left(), r.top(), r.width(), h);
        r.setTop(r.top() + h);
    }
    int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool v = vbar_.widget != nullptr && vbar_.shown;
    bool h = hbar_.widget != nullptr && hbar_.shown;
    if (v) {
        // QRect::right() is the last column inside the rectangle, hence the + 1. When both bars
        // show, each stops short of the corner they would share.
        vbar_.widget->setGeometry(r.right() - extent + 1, r.top(), extent, r.height() - (h ? extent : 0));
        vbar_.widget->show();
    } else if (vbar_.widget != nullptr) {
        vbar_.widget->hide();
    }
    if (h) {
        hbar_.widget->setGeometry(r.left(), r.bottom() - extent + 1, r.width() - (v ? extent : 0), extent);
        hbar_.widget->show();
    } else if (hbar_.widget != nullptr) {
        hbar_.widget->hide();
    }
    if (v) r.setRight(r.right() - extent);
    if (h) r.setBottom(r.bottom() - extent);
    client_->setGeometry(r);
}

namespace {

struct ScrollCode {
    UINT code;
    QAbstractSlider::SliderAction action;
};
// Read in both directions by the two functions below. The end of a drag has no slider action and
// is reported from sliderReleased instead.
constexpr ScrollCode kScrollCodes[] = {
    {SB_LINEDOWN, QAbstractSlider::SliderSingleStepAdd}, {SB_LINEUP, QAbstractSlider::SliderSingleStepSub},
    {SB_PAGEDOWN, QAbstractSlider::SliderPageStepAdd},   {SB_PAGEUP, QAbstractSlider::SliderPageStepSub},
    {SB_TOP, QAbstractSlider::SliderToMinimum},          {SB_BOTTOM, QAbstractSlider::SliderToMaximum},
    {SB_THUMBTRACK, QAbstractSlider::SliderMove},
};

} // namespace

int ScrollCodeOf(int sliderAction) {
    for (const ScrollCode& c : kScrollCodes)
        if (c.action == sliderAction) return static_cast<int>(c.code);
    // The failure value is -1 because 0 is a real code, SB_LINEUP.
    return -1;
}

QAbstractSlider::SliderAction SliderActionOf(UINT scrollCode) {
    for (const ScrollCode& c : kScrollCodes)
        if (c.code == scrollCode) return c.action;
    return QAbstractSlider::SliderNoAction;
}

void WindowBridge::CreateScrollBar(int bar) {
    Bar& b = ScrollBarState(bar);
    if (b.widget != nullptr) return;
    auto* sb = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, outer_);
    sb->setFocusPolicy(Qt::NoFocus);
    sb->setSingleStep(1);
    sb->setPageStep(1);
    // The state must hold the widget before UpdateScrollBar runs, which returns at once without
    // one.
    b.widget = sb;
    b.shown = true;
    UpdateScrollBar(bar);
    UINT msg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    QObject::connect(sb, &QScrollBar::actionTriggered, sb, [this, sb, msg, bar](int action) {
        const int mapped = ScrollCodeOf(action);
        if (mapped < 0) return;
        const UINT code = static_cast<UINT>(mapped);
        // Qt has already moved the slider position but not yet the value, so this is where the
        // action would lead. From position 5 a line down reads 6 here; the thumb is then put back
        // to 5, the message carries 6, and the bar moves only when the owner sets a new position.
        int track = sb->sliderPosition();
        // The window, not the bar, moves the thumb (except while it is dragged).
        if (code != SB_THUMBTRACK) sb->setSliderPosition(ScrollBarState(bar).pos);
        Dispatch(msg, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(track)), 0, {});
    });
    QObject::connect(sb, &QScrollBar::sliderReleased, sb, [this, sb, msg] {
        int pos = sb->sliderPosition();
        // The final position is sent before the end-of-scroll notice, so the owner has it by the
        // time the scroll is declared over.
        Dispatch(msg, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0, {});
        Dispatch(msg, MAKEWPARAM(SB_ENDSCROLL, 0), 0, {});
    });
}

void WindowBridge::UpdateScrollBar(int bar) {
    Bar& b = ScrollBarState(bar);
    if (b.widget == nullptr) return;
    // Signals are held back so that a position set by the program does not return to it as a
    // scroll message.
    b.widget->blockSignals(true);
    // A maximum below the minimum is raised to it: 0 .. -1 becomes 0 .. 0, and the bar is disabled
    // below as having nowhere to scroll.
    b.widget->setRange(b.min, std::max(b.min, b.max));
    b.widget->setValue(b.pos);
    b.widget->setSliderPosition(b.pos);
    b.widget->setEnabled(b.min < b.max);
    b.widget->blockSignals(false);
    // isVisibleTo also answers correctly while the window itself is not yet on screen, where
    // isVisible would be false.
    bool visible = b.widget->isVisibleTo(outer_);
    if (visible != b.shown) LayoutNonClient();
}

// native is the widget's own Qt handling and may be empty. The owner receives it along with the
// message; once detached, it runs directly so that the widget still behaves as Qt's own.
void WindowBridge::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam, const std::function<void()>& native) {
    if (owner_ == nullptr) {
        if (native) native();
        return;
    }
    owner_->HandleNativeMessage(msg, wParam, lParam, native);
}

void WindowBridge::OnPaint(QWidget*, QPaintEvent* e, const std::function<void()>& native) {
    // The previous event is put back at the end, so a paint that happens inside another leaves the
    // outer one its event.
    QPaintEvent* saved = currentPaint;
    currentPaint = e;
    // The background is always painted before the window paints (the widget fills it).
    currentErase = true;
    // Taken off before the window paints, so that an area added to pending during painting is not
    // removed with it.
    pending -= e->region();
    // A plain window has no painting of its own beyond its background: its default is EvPaint.
    Dispatch(WM_PAINT, 0, 0, IsControl() ? native : std::function<void()>());
    currentPaint = saved;
}

void WindowBridge::OnMouse(QMouseEvent* e, UINT msg, const std::function<void()>& native) {
    QPoint p = e->position().toPoint();
    UINT flags = MouseKeyFlags(e->buttons() | e->button(), e->modifiers());
    // A release or move reports only the buttons still down: letting go of the left button while
    // the right is held gives MK_RBUTTON alone. Presses include the button that caused them.
    if (msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MOUSEMOVE)
        flags = MouseKeyFlags(e->buttons(), e->modifiers());
    // Accepted before dispatch so that Qt does not offer the event to the parent widget too, while
    // the native handler can still ignore it.
    e->accept();
    Dispatch(msg, flags, MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())), native);
}

void WindowBridge::OnKey(QKeyEvent* e, const std::function<void()>& native) {
    UINT vk = VirtualKeyOf(e->key());
    e->accept();
    if (vk == 0) {
        // Called without a check, unlike in Dispatch, so native must not be empty here.
        native();
        return;
    }
    Dispatch(WM_KEYDOWN, vk, MAKELPARAM(1, 0), native);
}

void WindowBridge::OnClientResize() {
    if (client_ == nullptr || owner_ == nullptr) return;
    UINT kind = SIZE_RESTORED;
    QWidget* top = outer_ != nullptr ? outer_->window() : nullptr;
    // Only a top-level window reports the minimised or maximised kind; a child inside a maximised
    // window reports SIZE_RESTORED. The size sent is the client's, without border, menu or scroll
    // bars.
    if (top != nullptr && owner_->IsTopLevel()) {
        if (top->isMinimized())
            kind = SIZE_MINIMIZED;
        else if (top->isMaximized())
            kind = SIZE_MAXIMIZED;
    }
    Dispatch(WM_SIZE, kind,
             MAKELPARAM(static_cast<WORD>(client_->width()), static_cast<WORD>(client_->height())), {});
}

void WindowBridge::OnOuterMoveResize() {
    QWidget* o = outer_;
    if (o == nullptr || owner_ == nullptr || !o->isWindow()) return;
    // Attr thus keeps the last normal rectangle. pos() counts the frame as move() does and width()
    // leaves it out as resize() does, so the values suit ApplyAttributes again.
    if (o->isMinimized() || o->isMaximized() || o->isFullScreen()) return;
    owner_->Attr.X = o->pos().x();
    owner_->Attr.Y = o->pos().y();
    owner_->Attr.W = o->width();
    owner_->Attr.H = o->height();
}

void WindowBridge::OnActivation() {
    if (owner_ == nullptr || outer_ == nullptr || !outer_->isWindow()) return;
    if (outer_->isActiveWindow() && !outer_->isEnabled()) {
        // A window disabled under a window it owns (a modal dialog, a message box) hands the activation
        // on to that window, which comes to the front.
        if (QWindow* owned = EnabledOwnedWindow(outer_)) {
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) owned->raise();
            owned->requestActivate();
            return;
        }
    }
    // On deactivation the note is cleared only if it still names this window; another window may
    // have been noted as active already.
    if (outer_->isActiveWindow())
        NoteActivation(owner_->HWindow);
    else if (GetActiveWindow() == owner_->HWindow)
        NoteActivation(nullptr);
}

void WindowBridge::OnClose(QEvent* e) {
    // The ignored event keeps the widget open; whether the window goes away is left to the
    // handling of WM_CLOSE.
    e->ignore();
    Dispatch(WM_CLOSE, 0, 0, {});
}

void WindowBridge::OnFocus(bool in) {
    Dispatch(in ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0, {});
}

void WindowBridge::Detach() {
    // Cleared first, so that events set off by the steps below find no owner to send messages to.
    owner_ = nullptr;
    // The scroll bar handlers hold this bridge's address, and the bars outlive this call because
    // the widgets are deleted later.
    for (Bar* b : {&vbar_, &hbar_})
        if (b->widget != nullptr) QObject::disconnect(b->widget, nullptr, nullptr, nullptr);
    for (QWidget* w : {outer_.data(), client_.data()}) {
        if (auto* link = dynamic_cast<BridgeLink*>(w)) link->qvBridge = nullptr;
    }
    if (outer_ != nullptr) {
        outer_->hide();
        // Deferred because Detach can be reached from an event handler of this very widget; its
        // child widgets go with it.
        outer_->deleteLater();
    }
    outer_ = nullptr;
    client_ = nullptr;
}

} // namespace qvplatform
