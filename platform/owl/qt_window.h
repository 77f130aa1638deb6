// Private to platform/: the screen side of a TWindow on Qt widgets.
//
// A plain window has an outer widget (border, menu bar, scroll bars; a top-level window's frame) and a
// client widget inside it, where the window paints and its children live. A control is one Qt control
// that is both. Qt events of these widgets become the window's messages; a control's own handling of
// an input or paint event is the message's default processing.
#pragma once

#include "platform/owl/window.h"
#include "platform/win/qt_support.h"
#include "platform/win/window.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class QMenuBar;
class QWindow;
class QScrollBar;

namespace qvplatform {

class WindowBridge;

// Mixed into every widget that belongs to a window.
class BridgeLink {
public:
    virtual ~BridgeLink() = default;
    WindowBridge* qvBridge = nullptr;
};

// The window of a widget (the nearest widget up the parent chain that belongs to one), or null.
TWindow* WindowFromWidget(QWidget* widget);
// The window that has the keyboard focus (or, with no focus widget, the active window), or null.
TWindow* FocusWindow();
// The focus window inside a top-level window (its last focused descendant), or null.
TWindow* FocusWindowIn(TWindow* topLevel);
// Virtual key of a Qt key (0 for keys without one).
UINT VirtualKeyOf(int qtKey);
UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// Brings a window to the top of the stacking order.
void RaiseWindow(QWidget* w);
// The window that takes the activation of the top-level widget top while top is disabled: the latest
// visible window it owns, or, when that one is disabled too, the one that window owns in turn; null when
// top owns no visible window.
QWindow* EnabledOwnedWindow(QWidget* top);
// Installs the accelerator filter once.
void InstallKeyFilter();

class WindowBridge : public WindowProcedure {
public:
    explicit WindowBridge(TWindow* owner);
    ~WindowBridge() override;

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    QWidget* NativeWidget() const override { return outer_; }
    HWND ParentHandle() const override;

    // Makes outer and client widgets; parentClient null makes a top-level window.
    void CreatePlain(QWidget* parentClient);
    // A control that is outer and client at once (it must mix in BridgeLink).
    void AdoptControl(QWidget* control, BridgeLink* link);
    QWidget* Outer() const { return outer_; }
    QWidget* Client() const { return client_; }
    TWindow* Owner() const { return owner_; }
    bool IsControl() const { return outer_ == client_; }

    void ApplyAttributes();
    // The height a control is given for a window height h (a combo box's height includes its list).
    int FitHeight(int h) const;
    // A top-level window without a sizing border (WS_THICKFRAME) has a fixed size: its size is set as
    // its minimum and maximum too, so that neither the user nor a window manager can change it.
    bool IsFixedSize() const;
    void ResizeTopLevel(int w, int h);
    void Show(int cmdShow);
    void SetMenuBar(QMenuBar* bar);
    QMenuBar* MenuBar() const { return menuBar_; }
    void LayoutNonClient();

    // Scroll bars.
    struct Bar {
        int min = 0;
        int max = 100;
        int pos = 0;
        bool shown = false;
        QScrollBar* widget = nullptr;
    };
    Bar& ScrollBarState(int bar) { return bar == SB_VERT ? vbar_ : hbar_; }
    void UpdateScrollBar(int bar);

    // Painting: the region waiting to be repainted, and the paint in progress.
    QRegion pending;
    QPaintEvent* currentPaint = nullptr;
    bool currentErase = true;

    // Sends a message produced by a Qt event; native is the default processing.
    void Dispatch(UINT msg, WPARAM wParam, LPARAM lParam, const std::function<void()>& native);
    // Qt event handlers shared by the widgets.
    void OnPaint(QWidget* self, QPaintEvent* e, const std::function<void()>& native);
    void OnMouse(QMouseEvent* e, UINT msg, const std::function<void()>& native);
    void OnKey(QKeyEvent* e, const std::function<void()>& native);
    void OnClientResize();
    void OnOuterMoveResize();
    void OnActivation();
    void OnClose(QEvent* e);
    void OnFocus(bool in);

    // The window is going: widgets are hidden and deleted later, events no longer reach the owner.
    void Detach();

private:
    void CreateScrollBar(int bar);
    TWindow* owner_;
    QPointer<QWidget> outer_;
    QPointer<QWidget> client_;
    QMenuBar* menuBar_ = nullptr;
    Bar vbar_, hbar_;
};

// Whether a mouse event is of a button the windows take messages for: the left and the right one. The
// others (middle, extra) reach no window and get no default processing either (an edit does not paste
// the selection on a middle click, which would also pass its limit).
inline bool IsWindowsButton(const QMouseEvent* e) {
    return e->button() == Qt::LeftButton || e->button() == Qt::RightButton;
}

// A widget bridged to a window: events go to the bridge, the base class's handling is the default.
template <class Base>
class Bridged : public Base, public BridgeLink {
public:
    using Base::Base;

protected:
    virtual void NativeKeyPress(QKeyEvent* e) { Base::keyPressEvent(e); }
    void paintEvent(QPaintEvent* e) override {
        if (qvBridge == nullptr) return Base::paintEvent(e);
        qvBridge->OnPaint(this, e, [this, e] { Base::paintEvent(e); });
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (qvBridge == nullptr) return Base::mousePressEvent(e);
        if (!IsWindowsButton(e)) return e->accept();
        UINT msg = e->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        qvBridge->OnMouse(e, msg, [this, e] { Base::mousePressEvent(e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (qvBridge == nullptr) return Base::mouseReleaseEvent(e);
        if (!IsWindowsButton(e)) return e->accept();
        UINT msg = e->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
        qvBridge->OnMouse(e, msg, [this, e] { Base::mouseReleaseEvent(e); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (qvBridge == nullptr) return Base::mouseDoubleClickEvent(e);
        if (!IsWindowsButton(e)) return e->accept();
        if (e->button() == Qt::RightButton) {
            qvBridge->OnMouse(e, WM_RBUTTONDOWN, [this, e] { Base::mouseDoubleClickEvent(e); });
            return;
        }
        qvBridge->OnMouse(e, WM_LBUTTONDBLCLK, [this, e] { Base::mouseDoubleClickEvent(e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (qvBridge == nullptr) return Base::mouseMoveEvent(e);
        qvBridge->OnMouse(e, WM_MOUSEMOVE, [this, e] { Base::mouseMoveEvent(e); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (qvBridge == nullptr) return Base::keyPressEvent(e);
        qvBridge->OnKey(e, [this, e] { NativeKeyPress(e); });
    }
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        if (qvBridge != nullptr) qvBridge->OnClientResize();
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (qvBridge != nullptr) qvBridge->OnFocus(true);
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (qvBridge != nullptr) qvBridge->OnFocus(false);
    }
};

// The scroll-bar codes (SB_LINEDOWN ... SB_THUMBTRACK) and the slider actions that stand for them: the
// code of an action (-1 for an action that has none), and the action of a code (SliderNoAction for a code
// that has none).
int ScrollCodeOf(int sliderAction);
QAbstractSlider::SliderAction SliderActionOf(UINT scrollCode);

// The outer widget of a window's screen window as a W: null without a screen window or when it is no W.
template <typename W>
W* OuterAs(const TWindow* window) {
    return window->Bridge() != nullptr ? dynamic_cast<W*>(window->Bridge()->Outer()) : nullptr;
}

} // namespace qvplatform
