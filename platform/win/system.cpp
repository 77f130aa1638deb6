/*
 * Carries out single window-system calls through Qt, consulting the test hooks where they apply: a
 * running record notes the call, and a substituted clock or desktop size wins over the real one.
 * Cursor handles are their IDC_* numbers in pointer form, and the desktop is a reserved handle
 * value compared directly. The state kept here is the current cursor id, which SetCursor hands
 * back and replaces. Calls that beep, set a cursor or ask for the screen first make sure that the
 * QApplication exists.
 */
#include "platform/win/system.h"

#include "platform/win/constants.h"
#include "platform/win/qt_support.h"
#include "platform/win/testhook_internal.h"
#include "platform/win/window.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <chrono>

BOOL MessageBeep(UINT type) {
    if (qvtest::IsRecording()) qvtest::Recorded().beeps.push_back(type);
    qvplatform::EnsureQtApplication();
    QApplication::beep();
    return TRUE;
}

DWORD GetTickCount() {
    // The first call yields the stored function, the second runs it. An empty function means the
    // real clock.
    if (qvtest::TickSource()) return qvtest::TickSource()();
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so the count wraps after 2^32 ms, about 49.7 days. Differences in
    // unsigned arithmetic stay right across one wrap.
    return static_cast<DWORD>(static_cast<uint64_t>(ms));
}

namespace {
int& CurrentCursor() {
    static int id = IDC_ARROW;
    return id;
}
} // namespace

HCURSOR LoadCursor(HINSTANCE module, int id) {
    if (module != nullptr) return nullptr;
    if (id != IDC_ARROW && id != IDC_WAIT && id != IDC_IBEAM) return nullptr;
    return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(id));
}

HCURSOR SetCursor(HCURSOR cursor) {
    int id = static_cast<int>(reinterpret_cast<uintptr_t>(cursor));
    int previous = CurrentCursor();
    // Noted before a null cursor is turned into the arrow below, so the record shows 0 for it.
    if (qvtest::IsRecording()) qvtest::Recorded().cursors.push_back(id);
    qvplatform::EnsureQtApplication();
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    // Qt stacks override cursors. The stack is empty by now, so at most one entry is on it
    // afterwards. The arrow pushes none, and widgets show their own cursors again.
    if (id == IDC_WAIT) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (id == IDC_IBEAM) QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    CurrentCursor() = id == 0 ? IDC_ARROW : id;
    return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(previous));
}

namespace {
// The desktop's pseudo handle lies outside the range of real windows.
const HWND kDesktop = HandleFromValue(0x10);
} // namespace

HWND GetDesktopWindow() {
    return kDesktop;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    *rect = RECT{};
    if (hwnd == kDesktop) {
        if (qvtest::Desktop().width > 0 && qvtest::Desktop().height > 0) {
            rect->right = qvtest::Desktop().width;
            rect->bottom = qvtest::Desktop().height;
            return TRUE;
        }
        qvplatform::EnsureQtApplication();
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return FALSE;
        // Just the size is used, so the origin stays (0, 0) even where the primary screen lies
        // elsewhere.
        QRect g = screen->geometry();
        rect->right = g.width();
        rect->bottom = g.height();
        return TRUE;
    }
    QWidget* w = qvplatform::WidgetOf(hwnd);
    if (w == nullptr) return FALSE;
    QRect g = w->isWindow() ? QRect(w->pos(), w->size()) : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    rect->left = g.left();
    rect->top = g.top();
    // RECT's right and bottom are exclusive: left 10 and width 100 give 110, where QRect::right()
    // would give 109.
    rect->right = g.left() + g.width();
    rect->bottom = g.top() + g.height();
    return TRUE;
}

DWORD GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW:
        return 0x00FFFFFF;
    case COLOR_WINDOWTEXT:
        return 0x00000000;
    case COLOR_HIGHLIGHT:
        return 0x00800000;
    case COLOR_HIGHLIGHTTEXT:
        return 0x00FFFFFF;
    case COLOR_BTNFACE:
        return 0x00C0C0C0;
    case COLOR_GRAYTEXT:
        return 0x00808080;
    default:
        return 0x00C0C0C0;
    }
}

BOOL WinHelp(HWND owner, const char* helpFile, UINT command, DWORD data) {
    // Noted before the checks, so a refused request and HELP_QUIT are in the record too.
    if (qvtest::IsRecording())
        qvtest::Recorded().help.push_back({owner, helpFile != nullptr ? helpFile : "", command, data});
    if (helpFile == nullptr || command == HELP_QUIT) return TRUE;
    // The file as named, else its name in lower case (the data files of this system are).
    QString name = qvplatform::AnsiToQString(helpFile);
    QFileInfo info(name);
    // The directory keeps its case: data/QUILVERA.HLP is tried next as data/quilvera.hlp.
    if (!info.isFile()) info = QFileInfo(info.dir(), info.fileName().toLower());
    if (!info.isFile()) return FALSE;
    if (!qvtest::HasModalResponder()) QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    return TRUE;
}
