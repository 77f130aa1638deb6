/*
 * Drives windows as a user would and reads back what they show. Key and mouse input is built as Qt
 * events and sent straight to a widget, usually the window's client widget. Menu and combo box
 * choices are made by emitting the signals Qt would emit for them, and no popup is opened on
 * screen. Delivery is synchronous, so the handlers have run by the time a helper returns, and they
 * may have destroyed the target. Widgets are reached through the window's Bridge(), which may be
 * null. Reading back either renders a widget into an image or copies the screen.
 */
#include "platform/owl/testing.h"

#include "platform/owl/applicat.h"
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/qt_window.h"
#include "platform/win/loop.h"
#include "platform/win/qt_support.h"
#include "platform/win/window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>

namespace qvtest {
namespace {

// Letters and digits have the same codes in both sets, so they pass unchanged. Function keys are
// mapped by offset: VK_F1 + 4 becomes Key_F1 + 4, which is Key_F5. Keys not listed give
// Key_unknown.
int QtKeyOf(UINT vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_CAPITAL:
        return Qt::Key_CapsLock;
    case VK_NUMLOCK:
        return Qt::Key_NumLock;
    case VK_SCROLL:
        return Qt::Key_ScrollLock;
    default:
        return Qt::Key_unknown;
    }
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    if (target == nullptr) return;
    // The press may close the window and delete the widget. The guard then turns null and no
    // release is sent.
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    if (guard.isNull()) return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

QWidget* ClientOf(TWindow& w) {
    return w.Bridge() != nullptr ? w.Bridge()->Client() : nullptr;
}

// The point is in the target's own coordinates. As in Qt, buttons is the state after the event: a
// press includes its own button, a release no longer does.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    if (target == nullptr) return;
    QMouseEvent e(type, QPointF(p), QPointF(target->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// The index counts every entry of the menu bar. An entry without a popup gives null, like an index
// out of range.
QMenu* PopupOf(TFrameWindow& frame, int index) {
    QMenuBar* bar = frame.Bridge() != nullptr ? frame.Bridge()->MenuBar() : nullptr;
    if (bar == nullptr || index < 0 || index >= bar->actions().size()) return nullptr;
    return bar->actions()[index]->menu();
}

// Searches only the items directly in each popup: separators and items that open a submenu are
// skipped, and submenus are not entered. The first match wins, and the outputs are left untouched
// when nothing is found. An action whose data is no number reads as id 0.
bool FindItem(TFrameWindow& frame, int id, QMenu*& menu, QAction*& action, int& index) {
    QMenuBar* bar = frame.Bridge() != nullptr ? frame.Bridge()->MenuBar() : nullptr;
    if (bar == nullptr) return false;
    for (int i = 0; i < bar->actions().size(); ++i) {
        QMenu* m = bar->actions()[i]->menu();
        if (m == nullptr) continue;
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->menu() == nullptr && a->data().toInt() == id) {
                menu = m;
                action = a;
                index = i;
                return true;
            }
    }
    return false;
}

// Null also while this scroll bar has no widget. Any bar value other than SB_VERT selects the
// horizontal one.
QScrollBar* BarOf(TWindow& w, int bar) {
    return w.Bridge() != nullptr ? w.Bridge()->ScrollBarState(bar).widget : nullptr;
}

} // namespace

void PumpMessages() {
    PumpWaitingMessages();
}

void RunIdle() {
    if (TApplication* app = TApplication::Current()) {
        app->IdleAction(0);
        return;
    }
    // Without an application object the top-level windows get their idle call directly. Handles
    // that have no TWindow are skipped.
    for (HWND h : TopLevelWindowHandles())
        if (TWindow* w = GetWindowPtr(h)) w->IdleAction(0);
}

TWindow* FocusWindow() {
    // The qualification matters: the bare name would call this function itself without end.
    return qvplatform::FocusWindow();
}

namespace {

Qt::KeyboardModifiers ModifiersOf(bool ctrl, bool shift, bool alt) {
    Qt::KeyboardModifiers mods;
    if (ctrl) mods |= Qt::ControlModifier;
    if (shift) mods |= Qt::ShiftModifier;
    if (alt) mods |= Qt::AltModifier;
    return mods;
}

// The Qt key of a virtual key, Shift+Tab being Backtab.
int KeyOf(UINT vk, bool shift) {
    const int key = QtKeyOf(vk);
    return key == Qt::Key_Tab && shift ? Qt::Key_Backtab : key;
}

} // namespace

void PressKey(UINT vk, bool ctrl, bool shift, bool alt) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    const Qt::KeyboardModifiers mods = ModifiersOf(ctrl, shift, alt);
    const int key = KeyOf(vk, shift);
    QString text;
    // Letter codes are upper case, so 32 is added without Shift: 'A' (65) gives "a" (97). With
    // Ctrl or Alt the text stays empty, so that the key acts as a command and not as typed input.
    if (!ctrl && !alt && vk >= 'A' && vk <= 'Z') text = QString(QChar(shift ? vk : vk + 32));
    if (!ctrl && !alt && vk >= '0' && vk <= '9') text = QString(QChar(vk));
    if (vk == VK_SPACE) text = QStringLiteral(" ");
    SendKey(target, key, mods, text);
}

// The event goes to the client widget itself, so it arrives even if Qt does not grant the focus,
// as in an inactive window. It carries no text, unlike the letters and digits of PressKey.
void PressKeyIn(TWindow& window, UINT vk, bool ctrl, bool shift, bool alt) {
    window.SetFocus();
    QWidget* c = ClientOf(window);
    if (c != nullptr) c->setFocus();
    SendKey(c, KeyOf(vk, shift), ModifiersOf(ctrl, shift, alt), QString());
}

void TypeText(TWindow& window, const char* text) {
    QWidget* c = ClientOf(window);
    if (c == nullptr || text == nullptr) return;
    c->setFocus();
    QString s = qvplatform::AnsiToQString(text);
    // Both cases of a letter share one key: 'd' is raised to 'D', 3 past 'A', giving Key_D, and
    // the case survives in the text and the Shift modifier. Other characters, such as punctuation
    // or accented letters, go as Key_unknown, with only the text to identify them.
    for (QChar ch : s) {
        int key = Qt::Key_unknown;
        if (ch.isLetter() && ch.unicode() < 128)
            key = Qt::Key_A + (ch.toUpper().unicode() - 'A');
        else if (ch.isDigit() && ch.unicode() < 128)
            key = Qt::Key_0 + (ch.unicode() - '0');
        else if (ch == QLatin1Char(' '))
            key = Qt::Key_Space;
        Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        SendKey(c, key, mods, QString(ch));
    }
}

void Click(TWindow& window, const TPoint& point, bool right) {
    QWidget* c = ClientOf(window);
    Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    QPoint p(point.x, point.y);
    QPointer<QWidget> guard(c);
    SendMouse(c, QEvent::MouseButtonPress, p, b, b);
    // The press may have destroyed the widget. The guard is null from the start when there is no
    // client, so nothing is sent then.
    if (!guard.isNull()) SendMouse(c, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

// Sends the whole sequence Qt produces: press, release, double click, release. A bridged widget
// turns it into WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP. Any step may delete
// the widget, hence the check before each later one.
void DoubleClick(TWindow& window, const TPoint& point) {
    QWidget* c = ClientOf(window);
    QPoint p(point.x, point.y);
    QPointer<QWidget> guard(c);
    SendMouse(c, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    if (!guard.isNull()) SendMouse(c, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    if (!guard.isNull()) SendMouse(c, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    if (!guard.isNull()) SendMouse(c, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// No button is held, so this is never a drag. Qt passes such a move only to a widget that has
// mouse tracking on.
void MoveMouse(TWindow& window, const TPoint& point) {
    SendMouse(ClientOf(window), QEvent::MouseMove, QPoint(point.x, point.y), Qt::NoButton, Qt::NoButton);
}

void ClickControl(TWindow& control) {
    QWidget* c = ClientOf(control);
    if (c == nullptr) return;
    QRect r = c->rect();
    // Check boxes and radio buttons react only on their indicator and label, so the centre of a
    // wide one may miss. One of 200 by 20 pixels is clicked at (6, 10), near its left edge.
    QPoint p =
        c->inherits("QCheckBox") || c->inherits("QRadioButton") ? QPoint(6, r.height() / 2) : r.center();
    Click(control, TPoint(p.x(), p.y()));
}

void ClickGadget(TGadgetWindow& window, TGadget& gadget) {
    TRect b = gadget.GetBounds();
    TPoint p((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    // The move comes first so that the window sees the pointer over the gadget before the press.
    // Bounds of 10, 4, 34, 28 give the point (22, 16).
    MoveMouse(window, p);
    Click(window, p);
}

void HoverGadget(TGadgetWindow& window, TGadget& gadget) {
    TRect b = gadget.GetBounds();
    MoveMouse(window, TPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2));
}

void ChooseComboEntry(TComboBox& combo, int index) {
    auto* w = qvplatform::OuterAs<QComboBox>(&combo);
    if (w == nullptr || index < 0 || index >= w->count()) return;
    w->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user. Emitting it
    // after the change lets handlers read the new index, and choosing the current entry again
    // still notifies them.
    Q_EMIT w->activated(index);
}

bool OpenMenuPopup(TFrameWindow& frame, int popupIndex) {
    QMenu* m = PopupOf(frame, popupIndex);
    if (m == nullptr) return false;
    // Only the signal is sent, so handlers can prepare the items without the popup taking over
    // mouse and keyboard.
    Q_EMIT m->aboutToShow();
    return true;
}

bool HighlightMenuItem(TFrameWindow& frame, int id) {
    QMenu* m = nullptr;
    QAction* a = nullptr;
    int index = 0;
    if (!FindItem(frame, id, m, a, index)) return false;
    Q_EMIT m->hovered(a);
    return true;
}

// The signal comes from the popup of the first menu bar entry, whichever popup was opened before.
void CloseMenu(TFrameWindow& frame) {
    QMenuBar* bar = frame.Bridge() != nullptr ? frame.Bridge()->MenuBar() : nullptr;
    if (bar == nullptr || bar->actions().isEmpty() || bar->actions()[0]->menu() == nullptr) return;
    Q_EMIT bar->actions()[0]->menu()->aboutToHide();
}

bool ChooseMenuItem(TFrameWindow& frame, int id) {
    QMenu* m = nullptr;
    QAction* a = nullptr;
    int index = 0;
    if (!FindItem(frame, id, m, a, index)) return false;
    // Handlers of aboutToShow may enable or disable items, so the state is tested only afterwards.
    Q_EMIT m->aboutToShow();
    if (!a->isEnabled()) {
        Q_EMIT m->aboutToHide();
        return false;
    }
    // The popup is reported closed before the command runs. The signal is the menu's own: the
    // action does not emit triggered itself, and a checkable one is not toggled.
    Q_EMIT m->aboutToHide();
    Q_EMIT m->triggered(a);
    return true;
}

void ScrollBarAction(TWindow& window, int bar, UINT code) {
    QScrollBar* sb = BarOf(window, bar);
    if (sb == nullptr) return;
    const QAbstractSlider::SliderAction action = qvplatform::SliderActionOf(code);
    if (action != QAbstractSlider::SliderNoAction) sb->triggerAction(action);
}

void DragThumb(TWindow& window, int bar, int position) {
    QScrollBar* sb = BarOf(window, bar);
    if (sb == nullptr) return;
    // The slider must be down first, because Qt emits sliderMoved only while it is. Letting go
    // emits sliderReleased. Qt limits the position to the bar's range.
    sb->setSliderDown(true);
    sb->setSliderPosition(position);
    sb->setSliderDown(false);
}

void CloseBox(TWindow& topLevel) {
    // close() sends a close event, which the window can refuse, so it may still be open
    // afterwards.
    if (topLevel.Bridge() != nullptr && topLevel.Bridge()->Outer() != nullptr)
        topLevel.Bridge()->Outer()->close();
}

bool WriteWindowPng(TWindow& window, const char* path) {
    TWindow* top = window.GetTopLevelWindow();
    if (top->Bridge() == nullptr || top->Bridge()->Outer() == nullptr || path == nullptr) return false;
    // Renders the widget with its children, so overlapping windows do not show, nor does the frame
    // drawn by the window manager.
    QPixmap pixmap = top->Bridge()->Outer()->grab();
    return pixmap.save(QString::fromLocal8Bit(path), "PNG");
}

// Black is also the answer for a missing client or a point outside the image. Each call renders
// the whole client area anew.
TColor PixelAt(TWindow& window, const TPoint& point) {
    QWidget* c = ClientOf(window);
    if (c == nullptr) return TColor::Black;
    QImage image = c->grab().toImage();
    if (!image.rect().contains(point.x, point.y)) return TColor::Black;
    QRgb p = image.pixel(point.x, point.y);
    return TColor(qRed(p), qGreen(p), qBlue(p));
}

namespace {
// Copies what is on the screen, including other windows that cover the area. The application
// object must exist before the screen is asked for. An empty rectangle or no screen gives a null
// image.
QImage ScreenImage(const TRect& r) {
    qvplatform::EnsureQtApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || r.IsEmpty()) return QImage();
    return screen->grabWindow(0, r.left, r.top, r.Width(), r.Height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Pixels run row by row from the top, so (x, y) is at y * width + x. Each is 0xRRGGBB: the mask
// drops the alpha byte, making 0xFFFF0000 into 0xFF0000. If the image differs in size from the
// rectangle, the result is empty, since that indexing would not hold.
std::vector<uint32_t> ScreenPixels(const TRect& screenRect) {
    QImage image = ScreenImage(screenRect);
    std::vector<uint32_t> pixels;
    if (image.width() != screenRect.Width() || image.height() != screenRect.Height()) return pixels;
    pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return pixels;
}

bool WriteScreenPng(const TRect& screenRect, const char* path) {
    QImage image = ScreenImage(screenRect);
    return !image.isNull() && path != nullptr && image.save(QString::fromLocal8Bit(path), "PNG");
}

// winId() makes Qt create the native window if there is none yet. 0 means that there is no screen
// window.
unsigned long NativeWindowId(TWindow& window) {
    TWindow* top = window.GetTopLevelWindow();
    if (top->Bridge() == nullptr || top->Bridge()->Outer() == nullptr) return 0;
    return static_cast<unsigned long>(top->Bridge()->Outer()->winId());
}

} // namespace qvtest
