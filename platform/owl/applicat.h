// TApplication: the application object, its main window and the message loop; OwlMain, the program's
// entry function (the program defines it; the class library's start-up, platform/owl/entry, calls it
// with the command line after the static objects have been constructed).
//
// Run: InitMainWindow, then the main window is created and shown with nCmdShow (SW_SHOWMINIMIZED shows
// it minimised, every other value normally), then the loop runs until a quit is posted (the main window's
// WM_DESTROY posts it), and Run returns the quit's exit code. At idle the application calls IdleAction,
// which runs the command enablers of every tool bar of every top-level window.
//
// The main window ends by WM_CLOSE (CanClose of the window and of the application, then destruction, and
// the object is deleted after the current message, while the loop still runs) or by the exit command
// CM_EXIT (destruction only: the object stays for the application's destructor). The destructor deletes
// a main window that still exists.
#pragma once

#include "platform/owl/eventhandler.h"
#include "platform/win/constants.h"

#include <string>

class TFrameWindow;
class TWindow;

// Command ids of the class library.
inline constexpr int CM_EXIT = 24311;
inline constexpr int CM_EDITUNDO = 24321;
inline constexpr int CM_EDITCUT = 24322;
inline constexpr int CM_EDITCOPY = 24323;
inline constexpr int CM_EDITPASTE = 24324;
inline constexpr int CM_EDITDELETE = 24325;
inline constexpr int CM_EDITCLEAR = 24326;

class TApplication : public TEventHandler {
public:
    explicit TApplication(const char* name = nullptr);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The application object that exists (the last one constructed), or null.
    static TApplication* Current();

    const char* GetName() const { return Name.c_str(); }
    virtual void InitMainWindow() {}
    // Makes window the main window and returns the previous one (not deleted).
    TFrameWindow* SetMainWindow(TFrameWindow* window);
    TFrameWindow* GetMainWindow() const { return MainWindow; }
    virtual int Run();
    // Base: the main window's CanClose (true without a main window).
    virtual bool CanClose();
    virtual bool IdleAction(long idleCount);

    int nCmdShow = SW_SHOWNORMAL;

    // CM_EXIT: when CanClose agrees the main window's screen window is destroyed (which ends the loop).
    void CmExit();

    // Called by the main window's destructor.
    void MainWindowDeleted(TWindow* window);

protected:
    std::string Name;
    TFrameWindow* MainWindow = nullptr;
    long IdleCount = 0;

    DECLARE_RESPONSE_TABLE(TApplication);
};

// The program's entry function.
int OwlMain(int argc, char* argv[]);
