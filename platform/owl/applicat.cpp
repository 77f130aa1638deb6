/*
 * Runs a program from the creation of its main window to the quit that ends its message loop. The
 * constructor registers the object as the current application and installs an idle callback that
 * captures it; the destructor withdraws both, unless a later application has taken over. The main
 * window belongs to the application, which forgets it when the window is deleted elsewhere.
 */
#include "platform/owl/applicat.h"

#include "platform/owl/framewin.h"
#include "platform/win/loop.h"
#include "platform/win/qt_support.h"
#include "platform/win/window.h"

namespace {
TApplication*& CurrentApp() {
    static TApplication* app = nullptr;
    return app;
}
} // namespace

TApplication::TApplication(const char* name) : Name(name != nullptr ? name : "") {
    CurrentApp() = this;
    qvplatform::EnsureQtApplication();
    SetIdleAction([this] { IdleAction(IdleCount++); });
}

TApplication::~TApplication() {
    delete MainWindow;
    MainWindow = nullptr;
    if (CurrentApp() == this) {
        CurrentApp() = nullptr;
        SetIdleAction({});
    }
}

TApplication* TApplication::Current() {
    return CurrentApp();
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
    TFrameWindow* old = MainWindow;
    MainWindow = window;
    return old;
}

void TApplication::MainWindowDeleted(TWindow* window) {
    if (MainWindow != nullptr && static_cast<TWindow*>(MainWindow) == window) MainWindow = nullptr;
}

int TApplication::Run() {
    ClearQuit();
    InitMainWindow();
    if (MainWindow == nullptr || !MainWindow->Create()) return -1;
    MainWindow->ShowWindow(nCmdShow == SW_SHOWMINIMIZED ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    RunMessageLoop([] { return false; });
    // Read before ClearQuit below discards the quit.
    int code = QuitExitCode();
    // Work deferred to after the last message (the main window's deletion) still runs.
    PumpWaitingMessages();
    ClearQuit();
    return code;
}

bool TApplication::CanClose() {
    return MainWindow == nullptr || MainWindow->CanClose();
}

bool TApplication::IdleAction(long idleCount) {
    bool more = false;
    // The call stands to the left of || so that a window still gets its idle turn after another
    // has asked for more.
    for (HWND h : TopLevelWindowHandles())
        if (TWindow* w = GetWindowPtr(h)) more = w->IdleAction(idleCount) || more;
    return more;
}

void TApplication::CmExit() {
    if (MainWindow != nullptr && MainWindow->HWindow != nullptr && CanClose()) MainWindow->Destroy();
}

DEFINE_RESPONSE_TABLE1(TApplication, TEventHandler)
EV_COMMAND(CM_EXIT, CmExit), END_RESPONSE_TABLE;
