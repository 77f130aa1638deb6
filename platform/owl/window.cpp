/*
 * Gives TWindow objects a screen window by pairing them with a Qt widget through a WindowBridge,
 * and runs Win32-style messages over the pair. Create builds bridge, widget and handle in that
 * order and Destroy takes them down, so the screen operations test bridge_ before use. Messages
 * reach WindowProc, which picks a response table entry or DefWindowProc; MessageStack remembers
 * the message in progress so that a handler can still ask for its default processing. Handlers may
 * delete the window they run on, so several steps copy the shared Alive flag and test it before
 * touching a member again.
 */
#include "platform/owl/window.h"

#include "platform/owl/applicat.h"
#include "platform/owl/dc_internal.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/qt_window.h"
#include "platform/owl/scroller.h"
#include "platform/win/loop.h"
#include "platform/win/qt_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cstring>

const TColor TColor::Black(0, 0, 0);
const TColor TColor::White(255, 255, 255);
const TColor TColor::LtGray(192, 192, 192);
const TColor TColor::Gray(128, 128, 128);
const TColor TColor::LtBlue(0, 0, 255);
// The Sys colours are constants here; the desktop's theme is not asked for them.
const TColor TColor::SysWindow(0xFFFFFFu);
const TColor TColor::SysWindowText(0x000000u);
const TColor TColor::SysHighlight(0x800000u);
const TColor TColor::SysHighlightText(0xFFFFFFu);

using qvplatform::WindowBridge;

namespace {
// How long UpdateWindow waits at most for a window just shown to be exposed.
constexpr int kExposeTimeoutMs = 500;
} // namespace

TWindow* GetWindowPtr(HWND hwnd) {
    // A window procedure that is not a WindowBridge gives null, since the cast is checked; a null
    // pointer passes through dynamic_cast as null too.
    auto* bridge = dynamic_cast<WindowBridge*>(WindowProcedureOf(hwnd));
    return bridge != nullptr ? bridge->Owner() : nullptr;
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Title(title != nullptr ? title : ""), Module(module) {
    // The place in the parent's list fixes the order in which children are created, transferred
    // and deleted.
    if (Parent != nullptr) Parent->Children.push_back(this);
}

TWindow::~TWindow() {
    // The screen window goes first, while the children still exist to be destroyed with it. The
    // derived parts are already gone, so virtual calls made from here, such as CleanupWindow,
    // reach the TWindow versions. The loop below ends because each child's destructor takes that
    // child out of Children.
    if (HWindow != nullptr) Destroy();
    while (!Children.empty()) delete Children.front();
    if (Parent != nullptr) {
        auto& siblings = Parent->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (TApplication* app = TApplication::Current()) app->MainWindowDeleted(this);
    delete Scroller;
    Scroller = nullptr;
    *Alive = false;
}

// Moves only the object from one Children list to the end of the other. A widget that exists
// already keeps its Qt parent, because that is chosen in CreateScreenWindow.
void TWindow::SetParent(TWindow* newParent) {
    if (newParent == Parent) return;
    if (Parent != nullptr) {
        auto& siblings = Parent->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    Parent = newParent;
    if (Parent != nullptr) Parent->Children.push_back(this);
}

TApplication* TWindow::GetApplication() const {
    return TApplication::Current();
}

// Searches direct children only. With duplicate ids the one constructed first wins.
TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* c : Children)
        if (c->Attr.Id == id) return c;
    return nullptr;
}

TWindow* TWindow::GetTopLevelWindow() {
    TWindow* w = this;
    while (!w->IsTopLevel() && w->Parent != nullptr) w = w->Parent;
    return w;
}

bool TWindow::IsTopLevel() const {
    // Read from Attr, so the answer is available before Create. WS_POPUP outweighs WS_CHILD: a
    // window with a parent and both styles is top-level.
    return Parent == nullptr || (Attr.Style & WS_POPUP) != 0 || (Attr.Style & WS_CHILD) == 0;
}

bool TWindow::Create() {
    if (HWindow != nullptr) return true;
    bool top = IsTopLevel();
    if (!top && (Parent == nullptr || Parent->HWindow == nullptr)) return false;
    qvplatform::EnsureQtApplication();
    qvplatform::InstallKeyFilter();
    // The bridge must exist before CreateScreenWindow, which makes the widget through it. The
    // handle must be set before SetupWindow, because a child's Create refuses to run while its
    // parent's HWindow is null.
    bridge_ = std::make_unique<WindowBridge>(this);
    CreateScreenWindow();
    HWindow = RegisterWindowProcedure(bridge_.get());
    bridge_->ApplyAttributes();
    auto alive = Alive;
    SetupWindow();
    // SetupWindow may have deleted or destroyed this window. The flag is tested first, as HWindow
    // may be read only while the object exists.
    if (!*alive || HWindow == nullptr) return false;
    // Showing comes last, so the children made in SetupWindow appear together with the window. A
    // child without WS_VISIBLE is hidden explicitly, because Qt shows child widgets along with
    // their parent unless they were hidden by a call.
    if ((Attr.Style & WS_VISIBLE) != 0)
        bridge_->Show(SW_SHOWNORMAL);
    else if (!top && bridge_->Outer() != nullptr)
        bridge_->Outer()->hide();
    return true;
}

// A child is placed in its parent's client widget, while a top-level window gets no Qt parent. The
// title is converted according to Utf8Text, so that flag has to be set before Create to affect it.
void TWindow::CreateScreenWindow() {
    QWidget* parentClient = nullptr;
    if (!IsTopLevel() && Parent != nullptr && Parent->bridge_ != nullptr)
        parentClient = Parent->bridge_->Client();
    bridge_->CreatePlain(parentClient);
    if (!Title.empty() && IsTopLevel())
        bridge_->Outer()->setWindowTitle(qvplatform::TextToQString(Title, Utf8Text));
}

void TWindow::SetupWindow() {
    CreateChildren();
}

void TWindow::CreateChildren() {
    // Works on a copy because creating one child can add or remove others. The search in the live
    // list compares pointers only, so a child deleted meanwhile is skipped without being read; one
    // constructed meanwhile is not in the copy and is not created here.
    std::vector<TWindow*> children = Children;
    auto alive = Alive;
    for (TWindow* c : children) {
        if (!*alive) return;
        if (std::find(Children.begin(), Children.end(), c) == Children.end()) continue;
        if (c->AutoCreate && c->HWindow == nullptr && !c->IsTopLevel()) c->Create();
    }
}

void TWindow::Destroy(int) {
    // Destroying stops a second entry, for instance when a WM_DESTROY handler calls Destroy again.
    if (HWindow == nullptr || Destroying) return;
    Destroying = true;
    auto alive = Alive;
    // Sent while the handle and widget still exist, so handlers can read control texts and states.
    // The handler may delete the object, hence the test that follows.
    SendMessage(WM_DESTROY);
    if (!*alive) return;
    std::vector<TWindow*> children = Children;
    for (TWindow* c : children)
        if (std::find(Children.begin(), Children.end(), c) != Children.end()) c->Destroy();
    // Last point at which the window's own widget can be used; the children's screen windows are
    // already gone.
    CleanupWindow();
    // The handle is withdrawn before the bridge it leads to is freed. With HWindow null,
    // SendMessage and PostMessage on this object do nothing from here on.
    UnregisterWindowProcedure(HWindow);
    HWindow = nullptr;
    if (bridge_ != nullptr) bridge_->Detach();
    bridge_.reset();
    Destroying = false;
}

void TWindow::ShutDownWindow(int retVal) {
    Destroy(retVal);
    std::weak_ptr<bool> token = Alive;
    TWindow* self = this;
    // Deletion waits until the current message is done, because the caller is often a handler of
    // this same object. If the object is deleted earlier, the token no longer locks; if someone
    // still holds a copy of the flag, its value is false. Either way there is no second delete.
    RunAfterCurrentMessage([token, self] {
        if (auto alive = token.lock(); alive && *alive) delete self;
    });
}

void TWindow::CloseWindow(int retVal) {
    TApplication* app = GetApplication();
    bool isMain = app != nullptr && static_cast<TWindow*>(app->GetMainWindow()) == this;
    // For the main window the application is asked in place of the window itself.
    bool agreed = isMain ? app->CanClose() : CanClose();
    if (agreed) ShutDownWindow(retVal);
}

// Children without a screen window are not asked, and the first refusal ends the search, so later
// children may never be asked.
bool TWindow::CanClose() {
    for (TWindow* c : Children)
        if (c->HWindow != nullptr && !c->CanClose()) return false;
    return true;
}

LRESULT TWindow::HandleNativeMessage(UINT msg, WPARAM wParam, LPARAM lParam,
                                     const std::function<void()>& native) {
    // WindowProc has no parameter for the native step, so it is handed over in this member. Only a
    // pointer is kept, so the function must outlive the call.
    PendingNative = native ? &native : nullptr;
    return WindowProc(msg, wParam, lParam);
}

LRESULT TWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    const std::function<void()>* native = PendingNative;
    // Cleared at once, so that a message sent from inside a handler does not pick up this
    // message's native step.
    PendingNative = nullptr;
    auto alive = Alive;
    MessageStack.push_back({msg, wParam, lParam, native, false});
    LRESULT result = 0;
    if (msg == WM_COMMAND) {
        result = DispatchCommand(wParam, lParam);
    } else if (msg == WM_COMMAND_ENABLE) {
        // For this message lParam carries a pointer to the enabler. Without a matching handler
        // nothing happens, not even default processing.
        auto* ce = reinterpret_cast<TCommandEnabler*>(lParam);
        TEventInfo info(WM_COMMAND_ENABLE, ce->GetId());
        if (Find(info)) Dispatch(info, wParam, lParam);
    } else {
        TEventInfo info(msg);
        if (Find(info))
            result = Dispatch(info, wParam, lParam);
        else
            result = DefWindowProc(msg, wParam, lParam);
    }
    // If the handler deleted the window, MessageStack went with it. The local copy of the shared
    // flag outlives the object, so it can still be read.
    if (*alive) {
        MessageStack.pop_back();
    }
    return result;
}

// Repeats the message on top of the stack with its original parameters. Outside message handling
// the stack is empty and the result is 0.
LRESULT TWindow::DefaultProcessing() {
    if (MessageStack.empty()) return 0;
    CurrentMessage& m = MessageStack.back();
    return DefWindowProc(m.Msg, m.WParam, m.LParam);
}

LRESULT TWindow::DefWindowProc(UINT msg, WPARAM, LPARAM) {
    if (!MessageStack.empty()) {
        CurrentMessage& m = MessageStack.back();
        // The number must match, so that asking for the default of some other message does not run
        // this one's native step. NativeDone is set before the call, which keeps a nested request
        // from running it again. The entry is not used after the call, since nested messages can
        // grow the vector and move it.
        if (m.Msg == msg && m.Native != nullptr && !m.NativeDone) {
            m.NativeDone = true;
            (*m.Native)();
            return 0;
        }
    }
    if (msg == WM_PAINT && bridge_ != nullptr && !bridge_->IsControl()) EvPaint();
    return 0;
}

LRESULT TWindow::DispatchCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the command id and the high word the notification code: wParam 0x03000065
    // gives id 101 and code 768. A non-zero lParam marks a control's notification, which is looked
    // up here and not routed.
    UINT id = LOWORD(wParam);
    if (lParam != 0) {
        TEventInfo info(WM_COMMAND, id, HIWORD(wParam));
        if (Find(info)) return Dispatch(info, wParam, lParam);
        return DefWindowProc(WM_COMMAND, wParam, lParam);
    }
    RouteCommand(id, wParam);
    return 0;
}

namespace {
bool IsInside(TWindow* w, TWindow* ancestor) {
    for (; w != nullptr; w = w->GetParent()) {
        // Compared before the top-level test, because the ancestor is often top-level itself. The
        // walk stops at any other top-level window, so a focused pop-up owned by a frame does not
        // count as inside it.
        if (w == ancestor) return true;
        if (w->IsTopLevel()) return false;
    }
    return false;
}
} // namespace

bool TWindow::RouteCommand(UINT id, WPARAM wParam) {
    TWindow* start = this;
    if (IsFrame()) {
        TWindow* f = qvplatform::FocusWindowIn(this);
        if (f != nullptr && IsInside(f, this)) start = f;
    }
    for (TWindow* w = start; w != nullptr; w = w->Parent) {
        TEventInfo info(WM_COMMAND, id, 0);
        // Once a handler is found the route ends, and nothing of the window is read after
        // Dispatch, as the handler may have deleted it.
        if (w->Find(info)) {
            w->Dispatch(info, wParam, 0);
            return true;
        }
        // Keeps a command in a dialog or pop-up from climbing to the window that owns it; the
        // application is tried next.
        if (w->IsTopLevel()) break;
    }
    if (TApplication* app = GetApplication()) {
        TEventInfo info(WM_COMMAND, id, 0);
        if (app->Find(info)) {
            app->Dispatch(info, wParam, 0);
            return true;
        }
    }
    return false;
}

bool TWindow::HasCommandHandler(UINT id) {
    TEventInfo info(WM_COMMAND, id, 0);
    return Find(info);
}

void TWindow::RouteCommandEnable(TCommandEnabler& ce) {
    TWindow* start = this;
    if (IsFrame()) {
        TWindow* f = qvplatform::FocusWindowIn(this);
        if (f != nullptr && IsInside(f, this)) start = f;
    }
    bool handler = false;
    for (TWindow* w = start; w != nullptr; w = w->Parent) {
        TEventInfo info(WM_COMMAND_ENABLE, ce.GetId());
        if (w->Find(info)) {
            w->Dispatch(info, 0, reinterpret_cast<LPARAM>(&ce));
            // An enabler handler that leaves the enabler unhandled does not end the route. The
            // windows above get their turn, and the command handlers found on the way still decide
            // the final Enable.
            if (ce.GetHandled()) return;
        }
        handler = handler || w->HasCommandHandler(ce.GetId());
        if (w->IsTopLevel()) break;
    }
    if (TApplication* app = GetApplication()) {
        TEventInfo info(WM_COMMAND, ce.GetId(), 0);
        handler = handler || app->Find(info);
    }
    ce.Enable(handler);
}

bool TWindow::IdleAction(long idleCount) {
    bool more = false;
    std::vector<TWindow*> children = Children;
    // The child is called before more is tested. The other way round, || would skip the remaining
    // children once one reported more work.
    for (TWindow* c : children)
        if (c->HWindow != nullptr && !c->IsTopLevel()) more = c->IdleAction(idleCount) || more;
    return more;
}

LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (HWindow == nullptr) return 0;
    // The leading :: is needed, since the plain name would find this member again.
    return ::SendMessage(HWindow, msg, wParam, lParam);
}

BOOL TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (HWindow == nullptr) return FALSE;
    return ::PostMessage(HWindow, msg, wParam, lParam);
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::EvPaint() {
    TPaintDC dc(*this);
    TRect rect = dc.PaintRect();
    // The scroller brackets Paint on the same device context, so EndView runs before dc is
    // released.
    if (Scroller != nullptr) Scroller->BeginView(dc, rect);
    Paint(dc, dc.Erase(), rect);
    if (Scroller != nullptr) Scroller->EndView();
}

void TWindow::Invalidate(bool erase) {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return;
    QWidget* c = bridge_->Client();
    (void)erase; // the background is always painted first
    // Keeps a record of the area handed to update(), from which UpdateWindow learns whether
    // anything is waiting.
    bridge_->pending += c->rect();
    c->update();
}

void TWindow::InvalidateRect(const TRect& r, bool erase) {
    if (bridge_ == nullptr || bridge_->Client() == nullptr || r.IsEmpty()) return;
    // QRect takes a width and a height, not the far corner: the rectangle 10, 20, 50, 40 becomes
    // origin 10, 20 and size 40 by 20.
    QRect q(r.left, r.top, r.Width(), r.Height());
    (void)erase;
    bridge_->pending += q;
    bridge_->Client()->update(q);
}

void TWindow::UpdateWindow() {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return;
    QWidget* c = bridge_->Client();
    // Areas outside the client do not count. With a client 200 wide, a pending strip starting at x
    // = 300 leaves the region empty, and the record is cleared without a paint.
    QRegion region = bridge_->pending & QRegion(c->rect());
    if (region.isEmpty()) {
        bridge_->pending = QRegion();
        return;
    }
    // The pending area is left in place while the widget is hidden.
    if (!c->isVisible()) return;
    // A window that has just been shown is on the screen only once the window system has exposed it; a
    // paint before that would show nothing. Its expose (and the window system's other showing and
    // painting) is served first, nothing else.
    QWindow* top = c->window()->windowHandle();
    if (top != nullptr && !top->isExposed()) {
        MessageHold hold;
        WaitForWindowSystem([top] { return top->isExposed(); }, kExposeTimeoutMs);
    }
    // The wait runs other code, so the widget is used only if the bridge still exists and still
    // holds the same one.
    if (bridge_ != nullptr && bridge_->Client() == c && c->isVisible()) c->repaint(region);
}

void TWindow::SetBkgndColor(const TColor& color) {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return;
    QWidget* c = bridge_->Client();
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, QColor(color.Red(), color.Green(), color.Blue()));
    c->setPalette(pal);
    // Without this a Qt child widget does not fill itself with its palette's window colour.
    c->setAutoFillBackground(true);
    Invalidate();
}

void TWindow::ScrollWindow(int, int) {
    Invalidate();
}

// The style is updated even before Create, which then reads WS_VISIBLE. Only that bit is
// remembered: after SW_SHOWMAXIMIZED before creation, Create still shows with SW_SHOWNORMAL.
bool TWindow::ShowWindow(int cmdShow) {
    bool wasVisible = IsWindowVisible();
    if (cmdShow == SW_HIDE)
        Attr.Style &= ~WS_VISIBLE;
    else
        Attr.Style |= WS_VISIBLE;
    if (bridge_ != nullptr) bridge_->Show(cmdShow);
    return wasVisible;
}

bool TWindow::IsWindowVisible() const {
    // Qt reports a child as visible only if its ancestors are too, so a child with WS_VISIBLE in a
    // hidden parent gives false.
    return bridge_ != nullptr && bridge_->Outer() != nullptr && bridge_->Outer()->isVisible();
}

bool TWindow::EnableWindow(bool enable) {
    if (bridge_ == nullptr || bridge_->Outer() == nullptr) return false;
    bool wasDisabled = !bridge_->Outer()->isEnabled();
    bridge_->Outer()->setEnabled(enable);
    if (enable)
        Attr.Style &= ~WS_DISABLED;
    else
        Attr.Style |= WS_DISABLED;
    return wasDisabled;
}

bool TWindow::IsWindowEnabled() const {
    return bridge_ != nullptr && bridge_->Outer() != nullptr && bridge_->Outer()->isEnabled();
}

void TWindow::SetFocus() {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return;
    QWidget* c = bridge_->Client();
    c->setFocus(Qt::OtherFocusReason);
}

bool TWindow::BringWindowToTop() {
    if (bridge_ == nullptr || bridge_->Outer() == nullptr) return false;
    QWidget* o = bridge_->Outer();
    qvplatform::RaiseWindow(o);
    // Only a top-level window is also activated; a child is just raised.
    if (o->isWindow()) SetActiveWindow(HWindow);
    return true;
}

bool TWindow::IsIconic() const {
    return bridge_ != nullptr && bridge_->Outer() != nullptr && bridge_->Outer()->isMinimized();
}
bool TWindow::IsZoomed() const {
    return bridge_ != nullptr && bridge_->Outer() != nullptr && bridge_->Outer()->isMaximized();
}

void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    // Recorded first, so that a call before Create still sets the placement.
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    if (bridge_ == nullptr || bridge_->Outer() == nullptr) return;
    QWidget* o = bridge_->Outer();
    if (o->isWindow()) {
        // For a top-level widget, move places the outer corner including the decoration, whereas
        // setGeometry would place the area inside it. Sizes are held to at least 1 here, while a
        // child may shrink to 0.
        o->move(x, y);
        bridge_->ResizeTopLevel(std::max(1, w), std::max(1, h));
    } else {
        o->setGeometry(x, y, std::max(0, w), bridge_->FitHeight(std::max(0, h)));
    }
    if (repaint) Invalidate();
}

TRect TWindow::GetClientRect() const {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return {};
    QWidget* c = bridge_->Client();
    return {0, 0, c->width(), c->height()};
}

TRect TWindow::GetWindowRect() const {
    if (bridge_ == nullptr || bridge_->Outer() == nullptr) return {};
    QWidget* o = bridge_->Outer();
    // pos() of a child is relative to its parent, so a child is mapped to the screen instead. A
    // top-level window at 100, 50 of size 300 by 200 gives 100, 50, 400, 250; the size leaves out
    // the decoration.
    QPoint p = o->isWindow() ? o->pos() : o->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y(), p.x() + o->width(), p.y() + o->height()};
}

TPoint TWindow::ClientToScreen(const TPoint& p) const {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return p;
    QPoint g = bridge_->Client()->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

void TWindow::SetCaption(const char* title) {
    SetWindowText(title);
}

void TWindow::SetWindowText(const char* text) {
    // Kept even when a widget takes the text, as it serves before creation and for widgets that
    // have no text of their own.
    Title = text != nullptr ? text : "";
    if (bridge_ == nullptr || bridge_->Outer() == nullptr) return;
    QString t = qvplatform::TextToQString(Title, Utf8Text);
    QWidget* o = bridge_->Outer();
    if (auto* e = dynamic_cast<QLineEdit*>(o))
        e->setText(t);
    else if (auto* b = dynamic_cast<QAbstractButton*>(o))
        b->setText(t);
    else if (auto* l = dynamic_cast<QLabel*>(o))
        l->setText(t);
    else if (auto* g = dynamic_cast<QGroupBox*>(o))
        g->setTitle(t);
    else if (o->isWindow())
        o->setWindowTitle(t);
}

// Asks the widget first, because the user may have changed the text since it was set. A combo box
// with no current entry gives an empty string.
std::string TWindow::GetWindowTextString() const {
    if (bridge_ == nullptr || bridge_->Outer() == nullptr) return Title;
    QWidget* o = bridge_->Outer();
    if (auto* e = dynamic_cast<QLineEdit*>(o)) return qvplatform::QStringToText(e->text(), Utf8Text);
    if (auto* c = dynamic_cast<QComboBox*>(o))
        return c->currentIndex() < 0 ? "" : qvplatform::QStringToText(c->currentText(), Utf8Text);
    if (auto* b = dynamic_cast<QAbstractButton*>(o)) return qvplatform::QStringToText(b->text(), Utf8Text);
    if (auto* l = dynamic_cast<QLabel*>(o)) return qvplatform::QStringToText(l->text(), Utf8Text);
    if (auto* g = dynamic_cast<QGroupBox*>(o)) return qvplatform::QStringToText(g->title(), Utf8Text);
    return Title;
}

int TWindow::GetWindowText(char* buf, int maxChars) const {
    if (buf == nullptr || maxChars <= 0) return 0;
    std::string s = GetWindowTextString();
    // Leaves room for the NUL: "Window" with maxChars 5 copies "Wind" and returns 4. With maxChars
    // 1 only the NUL is written.
    size_t n = std::min(s.size(), static_cast<size_t>(maxChars - 1));
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

// Counts bytes without the NUL, so a buffer for GetWindowText needs one more.
int TWindow::GetWindowTextLength() const {
    return static_cast<int>(GetWindowTextString().size());
}

void TWindow::SetWindowFont(const TFont& font, bool redraw) {
    if (bridge_ == nullptr || bridge_->Client() == nullptr) return;
    bridge_->Client()->setFont(qvplatform::QFontOf(font));
    if (bridge_->Outer() != bridge_->Client()) bridge_->Outer()->setFont(qvplatform::QFontOf(font));
    if (redraw) Invalidate();
}

void TWindow::SetScrollRange(int bar, int minPos, int maxPos, bool) {
    if (bridge_ == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return;
    auto& b = bridge_->ScrollBarState(bar);
    b.min = minPos;
    // A maximum below the minimum is raised to it, as std::clamp requires ordered bounds. Range 10
    // to 5 becomes 10 to 10, which is empty and hides the bar; a position of 80 under a new range
    // 0 to 50 becomes 50.
    b.max = std::max(minPos, maxPos);
    b.pos = std::clamp(b.pos, b.min, b.max);
    b.shown = b.min < b.max;
    bridge_->UpdateScrollBar(bar);
}

void TWindow::GetScrollRange(int bar, int& minPos, int& maxPos) const {
    minPos = maxPos = 0;
    if (bridge_ == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return;
    auto& b = bridge_->ScrollBarState(bar);
    minPos = b.min;
    maxPos = b.max;
}

int TWindow::SetScrollPos(int bar, int pos, bool) {
    if (bridge_ == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    auto& b = bridge_->ScrollBarState(bar);
    int old = b.pos;
    b.pos = std::clamp(pos, b.min, b.max);
    bridge_->UpdateScrollBar(bar);
    return old;
}

// Returns 0 also for an unknown bar or a missing screen window, so 0 alone does not prove a
// position.
int TWindow::GetScrollPos(int bar) const {
    if (bridge_ == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    return bridge_->ScrollBarState(bar).pos;
}

void TWindow::ShowScrollBar(int bar, bool show) {
    if (bridge_ == nullptr) return;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != b && bar != SB_BOTH) continue;
        // Holds only until the next SetScrollRange, which sets shown again from the range.
        bridge_->ScrollBarState(b).shown = show;
        bridge_->UpdateScrollBar(b);
        bridge_->LayoutNonClient();
    }
}

bool TWindow::IsScrollBarShown(int bar) const {
    if (bridge_ == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return false;
    auto& b = bridge_->ScrollBarState(bar);
    return b.widget != nullptr && b.shown;
}

void TWindow::TransferData(TTransferDirection direction) {
    if (TransferBuffer == nullptr) return;
    auto* p = static_cast<char*>(TransferBuffer);
    // Each child returns the bytes it took, and the next one starts there: results 4, 0 and 2
    // place the children at offsets 0, 4 and 4. The buffer's layout must therefore follow
    // construction order, and a control must return the same size for reading and writing.
    for (TWindow* c : Children)
        if (c->TransferOn) p += c->Transfer(p, direction);
}

UINT TWindow::Transfer(void*, TTransferDirection) {
    return 0;
}

void TWindow::EvSize(UINT, const TSize&) {
    if (Scroller != nullptr) Scroller->SetPageSize();
}

void TWindow::EvClose() {
    CloseWindow();
}

void TWindow::EvDestroy() {
    TApplication* app = GetApplication();
    // Only the main window's destruction ends the message loop.
    if (app != nullptr && static_cast<TWindow*>(app->GetMainWindow()) == this) PostQuitMessage(0);
}

void TWindow::EvVScroll(UINT scrollCode, UINT thumbPos, HWND control) {
    // A null control means the window's own scroll bar; messages from separate scroll bar controls
    // do not move the scroller.
    if (Scroller != nullptr && control == nullptr) Scroller->VScroll(scrollCode, static_cast<int>(thumbPos));
}

void TWindow::EvHScroll(UINT scrollCode, UINT thumbPos, HWND control) {
    if (Scroller != nullptr && control == nullptr) Scroller->HScroll(scrollCode, static_cast<int>(thumbPos));
}

void TWindow::EvActivate(UINT, bool, HWND) {
    DefaultProcessing();
}

// A message listed here no longer reaches DefWindowProc by itself; its handler must call
// DefaultProcessing if the native step is wanted. EvActivate is not listed, so a derived class
// that wants it needs its own entry.
DEFINE_RESPONSE_TABLE1(TWindow, TEventHandler)
EV_WM_SIZE, EV_WM_CLOSE, EV_WM_DESTROY, EV_WM_VSCROLL, EV_WM_HSCROLL, END_RESPONSE_TABLE;
