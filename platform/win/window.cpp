/*
 * Keeps the process's map from handle numbers to window procedures and its queue of posted
 * messages in one static table. Sending looks the procedure up and calls it directly. Posting
 * appends to the queue and puts a wake-up event into Qt's event queue, so that a running Qt loop
 * drains it. Handles are looked up again just before a message is delivered, because an earlier
 * handler may have unregistered the window. The active window is kept apart from the table, and
 * its changes are reported by sent WM_ACTIVATE messages.
 */
#include "platform/win/window.h"

#include "platform/win/constants.h"
#include "platform/win/messages.h"
#include "platform/win/qt_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <deque>
#include <map>

namespace {

struct PostedMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// The process's windows and its message queue.
struct WindowTable {
    std::map<uintptr_t, WindowProcedure*> windows;
    // The number to try next; it may still be taken, so registration tests it against the map.
    uintptr_t next = 0x100;
    std::deque<PostedMessage> queue;
    bool quit = false;
    int exitCode = 0;
    // True from posting a wake-up event until it is handled, so a burst of posts costs a single Qt
    // event.
    bool wakePending = false;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

constexpr QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 17);

// Receives the wake-up event that every Qt loop delivers, and delivers the queued messages then.
class MessagePump : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != kWakeEvent) return QObject::event(e);
        // Cleared before delivery because a handler may run a nested loop: with the flag still
        // set, messages posted in there would raise no event of their own.
        Table().wakePending = false;
        DeliverPostedMessages();
        return true;
    }
};

void WakeLoops() {
    WindowTable& t = Table();
    // Without an application object no event is posted; queued messages then wait for a direct
    // DeliverPostedMessages or a later wake-up.
    if (t.wakePending || QCoreApplication::instance() == nullptr) return;
    static MessagePump* pump = new MessagePump;
    t.wakePending = true;
    QCoreApplication::postEvent(pump, new QEvent(kWakeEvent));
}

// Returns a copy, so callers can run handlers that register or unregister windows without
// upsetting an iteration over the map.
std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> out;
    for (auto& [value, proc] : Table().windows)
        if (proc->ParentHandle() == nullptr) out.push_back(HandleFromValue(value));
    return out;
}

} // namespace

HWND RegisterWindowProcedure(WindowProcedure* proc) {
    WindowTable& t = Table();
    for (;;) {
        uintptr_t v = t.next;
        // After 0x7FFF the count starts again at 0x100, where numbers still registered are
        // skipped.
        t.next = t.next >= 0x7FFF ? 0x100 : t.next + 1;
        if (v == HandleValue(HWND_BROADCAST) || t.windows.count(v) != 0) continue;
        t.windows[v] = proc;
        return HandleFromValue(v);
    }
}

void UnregisterWindowProcedure(HWND hwnd) {
    Table().windows.erase(HandleValue(hwnd));
}

WindowProcedure* WindowProcedureOf(HWND hwnd) {
    auto& w = Table().windows;
    auto it = w.find(HandleValue(hwnd));
    return it == w.end() ? nullptr : it->second;
}

BOOL IsWindow(HWND hwnd) {
    return WindowProcedureOf(hwnd) != nullptr ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : TopLevelWindows())
            if (WindowProcedure* p = WindowProcedureOf(h)) p->WindowProc(msg, wParam, lParam);
        return 0;
    }
    WindowProcedure* p = WindowProcedureOf(hwnd);
    return p != nullptr ? p->WindowProc(msg, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowTable& t = Table();
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : TopLevelWindows()) t.queue.push_back({h, msg, wParam, lParam});
    } else {
        if (!IsWindow(hwnd)) return FALSE;
        t.queue.push_back({hwnd, msg, wParam, lParam});
    }
    WakeLoops();
    return TRUE;
}

// Quit is a flag and not a queue entry, so QuitPosted reports it at once, even with messages still
// waiting.
void PostQuitMessage(int exitCode) {
    WindowTable& t = Table();
    t.quit = true;
    t.exitCode = exitCode;
    WakeLoops();
}

bool QuitPosted() {
    return Table().quit;
}
int QuitExitCode() {
    return Table().exitCode;
}
void ClearQuit() {
    Table().quit = false;
    Table().exitCode = 0;
}

int DeliverPostedMessages() {
    WindowTable& t = Table();
    int delivered = 0;
    while (!t.queue.empty()) {
        // Copied and removed before the call, since the handler may post more or drain this same
        // queue from a nested loop.
        PostedMessage m = t.queue.front();
        t.queue.pop_front();
        if (WindowProcedure* p = WindowProcedureOf(m.hwnd)) {
            p->WindowProc(m.msg, m.wParam, m.lParam);
            ++delivered;
        }
    }
    return delivered;
}

int PostedMessageCount() {
    return static_cast<int>(Table().queue.size());
}

std::vector<HWND> TopLevelWindowHandles() {
    return TopLevelWindows();
}

HWND GetTopLevel(HWND hwnd) {
    WindowProcedure* p = WindowProcedureOf(hwnd);
    if (p == nullptr) return nullptr;
    // Climbs until a window has no parent; a parent handle that is no longer registered ends the
    // climb at the last valid window.
    while (HWND parent = p->ParentHandle()) {
        WindowProcedure* pp = WindowProcedureOf(parent);
        if (pp == nullptr) break;
        hwnd = parent;
        p = pp;
    }
    return hwnd;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    QWidget* w = qvplatform::WidgetOf(hwnd);
    if (w == nullptr) return FALSE;
    // Read before the change. Qt also reports a widget as disabled while its parent is, so this
    // can be TRUE for a window that was never disabled itself.
    BOOL wasDisabled = w->isEnabled() ? FALSE : TRUE;
    w->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    QWidget* w = qvplatform::WidgetOf(hwnd);
    return w != nullptr && w->isEnabled() ? TRUE : FALSE;
}

namespace {
HWND& ActiveWindow() {
    static HWND active = nullptr;
    return active;
}
} // namespace

void NoteActivation(HWND topLevel) {
    HWND& active = ActiveWindow();
    // A window unregistered while active is forgotten here and gets no WM_ACTIVATE.
    if (!IsWindow(active)) active = nullptr;
    if (topLevel == active) return;
    HWND old = active;
    // Stored before anything is sent, so handlers calling GetActiveWindow already see the new
    // window, and noting it again from a handler ends at the test above.
    active = topLevel;
    if (old != nullptr)
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(topLevel));
    // The handler of the losing window may have activated another window or closed this one; the
    // gain is then not announced.
    if (topLevel != nullptr && ActiveWindow() == topLevel && IsWindow(topLevel)) {
        QWidget* w = qvplatform::WidgetOf(topLevel);
        WORD minimized = (w != nullptr && w->isMinimized()) ? 1 : 0;
        // The high word tells whether the window is minimized: with WA_ACTIVE being 1, a minimized
        // window gets wParam 0x00010001.
        SendMessage(topLevel, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, minimized), reinterpret_cast<LPARAM>(old));
    }
}

HWND GetActiveWindow() {
    HWND& active = ActiveWindow();
    if (!IsWindow(active)) active = nullptr;
    return active;
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    HWND top = GetTopLevel(hwnd);
    if (top == nullptr) return old;
    if (QWidget* w = qvplatform::WidgetOf(top)) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
        w->activateWindow();
    }
    // Noted at once, without waiting for Qt to report the activation; a later note of the same
    // window then sends nothing.
    NoteActivation(top);
    return old;
}
