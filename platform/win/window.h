// Screen windows as the window-system calls see them: handles, their window procedures, sent and
// posted messages, the quit message and the broadcast to top-level windows.
//
// A window is registered by the class library as a WindowProcedure (the object that answers its
// messages) and gets a handle. A handle stays valid until the window is unregistered; IsWindow tells
// whether a handle is valid. Handles are numbers from 0x100 to 0x7FFF, never re-used while valid.
//
// Sent messages are direct calls of the window procedure. Posted messages are queued and delivered in
// order by whichever message loop runs next (the application's loop, a modal loop or a message box);
// a message posted to a window that has gone before delivery is dropped.
#pragma once

#include "platform/win/types.h"

#include <vector>

class QWidget;

// The receiving side of a screen window.
class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    // Answers one message.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // The top widget of the window (for owners, activation, enabling and pictures); null when none.
    virtual QWidget* NativeWidget() const = 0;
    // The parent window's handle; 0 for a top-level window.
    virtual HWND ParentHandle() const = 0;
};

// Registers a window procedure and returns its new handle (never 0).
HWND RegisterWindowProcedure(WindowProcedure* proc);
// Makes the handle invalid; queued messages for it are dropped.
void UnregisterWindowProcedure(HWND hwnd);
// The window procedure behind a valid handle; null otherwise.
WindowProcedure* WindowProcedureOf(HWND hwnd);

BOOL IsWindow(HWND hwnd);
// Calls the window procedure at once and returns its result; 0 for an invalid handle. With
// HWND_BROADCAST every top-level window receives the message and the result is 0.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues the message; FALSE for an invalid handle (nothing is queued). With HWND_BROADCAST one
// message is queued for each top-level window.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Asks the running loops to end; the application's loop returns exitCode.
void PostQuitMessage(int exitCode);
// Whether a quit has been posted and not yet taken by the application's loop, and its code.
bool QuitPosted();
int QuitExitCode();
// Clears the quit request (the application's loop does this when it returns).
void ClearQuit();

// Delivers every queued message (also those queued while delivering); returns how many were delivered.
int DeliverPostedMessages();
// Number of messages waiting in the queue.
int PostedMessageCount();

// The top-level window (the window itself when it has no parent) of a valid handle; 0 otherwise.
HWND GetTopLevel(HWND hwnd);
// The valid handles of the top-level windows, oldest first.
std::vector<HWND> TopLevelWindowHandles();
// Enables or disables a window and its children; returns whether it was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Activation. The layer keeps which top-level window is active; a change sends WM_ACTIVATE(WA_INACTIVE)
// to the window that loses it and then WM_ACTIVATE(WA_ACTIVE) to the one that gains it (each with the
// other's handle in lParam). NoteActivation records a change that has happened (0: none of the
// program's windows is active); a repeated note of the same window sends nothing.
void NoteActivation(HWND topLevel);
HWND GetActiveWindow();
// Activates the top-level window of hwnd on the screen and notes it; returns the previous one.
HWND SetActiveWindow(HWND hwnd);
