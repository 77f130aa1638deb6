// TWindow: the class library's window object. Each created window owns one screen window (a Qt
// widget, kept out of this header); state that the screen window keeps (texts, selections, check
// states) lives there and is read and written through the window object.
//
// Life cycle:
//   - construction records the parent and the attributes (Attr); nothing exists on the screen yet;
//   - Create makes the screen window from Attr, then calls SetupWindow; TWindow::SetupWindow creates the
//     children (those with auto-create on, the default) in the order they were constructed, so code
//     after the base call in an override finds them created; a window with WS_VISIBLE is shown after
//     SetupWindow returns. A child whose parent has no screen window yet is created by the parent's
//     SetupWindow instead (Create returns false);
//   - Destroy sends WM_DESTROY, destroys the children's screen windows and then its own; the object
//     stays;
//   - WM_CLOSE (the close box, Alt+F4) runs CloseWindow: when CanClose agrees (for the main window also
//     the application's CanClose) the window is destroyed and the object is deleted after the current
//     message. ShutDownWindow does the same without asking;
//   - deleting a window object destroys its screen window and deletes its child objects (in the order
//     they were constructed). An object may be deleted from inside one of its own handlers: the
//     dispatcher touches nothing of it after the handler returns.
//
// Messages: every message goes through WindowProc, which looks it up in the response table
// (eventhandler.h) and otherwise calls DefWindowProc. A handler may call DefaultProcessing to run the
// default processing of the message being handled (for controls: the control's own handling, for
// instance the edit placing its caret on WM_LBUTTONDOWN), once.
//
// Commands (WM_COMMAND with no control): a command that reaches a frame window goes first to the
// focus window when it lies inside the frame, then up its parent chain to the frame, then to the
// application; a command that reaches any other window starts there. The first window whose table
// answers it handles it. Control notifications (WM_COMMAND with a control) go to the control's
// direct parent only. Command enablers are routed the same way (RouteCommandEnable).
//
// Keyboard: before a key reaches a window, the accelerator tables (Attr.AccelTable) along the focus
// window's parent chain are tried from the focus window up; the first match sends WM_COMMAND to the
// window that owns the table. Alt+F4 then sends WM_CLOSE to the focus window's top-level window. Tab
// does not move the focus, except in windows with keyboard handling on (EnableKBHandler: dialogs, the
// installer frame), where Tab and Shift+Tab move among the controls and Enter presses the focused push
// button, else the default button (in a dialog without one it sends IDOK; Escape in a dialog sends
// IDCANCEL).
//
// Ownership: a top-level window made with a parent (a dialog, a pop-up) belongs to its parent's top-level
// window (its transient parent): it stays above it, and when that window is activated while it is
// disabled (under a modal dialog or message box), the activation goes on to the window it owns, which
// comes to the front.
//
// Size: a top-level window without a sizing border (WS_THICKFRAME) keeps the size the program gives it
// (it is its least and greatest size too, the window manager's size hints): the user cannot resize or
// maximise it.
//
// Placement: for a top-level window, Attr.X/Y/W/H follow every move and size change while the window is
// neither minimised nor maximised, so they hold its last normal placement (X, Y: the outer corner; W, H:
// the window's size without the system's decoration).
#pragma once

#include "platform/owl/eventhandler.h"
#include "platform/owl/geometry.h"
#include "platform/owl/module.h"
#include "platform/win/constants.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication;
class TDC;
class TScroller;
class TFont;
class QWidget;
namespace qvplatform {
class WindowBridge;
}

struct TWindowAttr {
    uint32_t Style = WS_CHILD | WS_VISIBLE;
    uint32_t ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Menu = 0;
    int Id = 0;
    int AccelTable = 0;
};

enum TTransferDirection { tdGetData, tdSetData, tdSizeData };

class TWindow : public TEventHandler {
public:
    TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindowAttr Attr;
    TScroller* Scroller = nullptr; // owned; deleted with the window
    HWND HWindow = nullptr;        // the screen window's handle, 0 when none exists

    HWND GetHandle() const { return HWindow; }
    TWindow* GetParent() const { return Parent; }
    const char* GetCaption() const { return Title.c_str(); }
    // Changes the parent object (before creation: the frame adopts its client).
    void SetParent(TWindow* newParent);
    TApplication* GetApplication() const;
    TModule* GetModule() const { return Module; }
    // The children in the order they were constructed.
    const std::vector<TWindow*>& GetChildren() const { return Children; }
    TWindow* ChildWithId(int id) const;
    // The top-level window above this one (this one itself when it is top-level).
    TWindow* GetTopLevelWindow();
    // Whether this window is (or will be) a top-level window rather than a child of its parent's: it has
    // no parent, or WS_POPUP, or no WS_CHILD. A parent's SetupWindow creates only its child windows;
    // top-level windows with a parent (pop-ups, dialogs) are created by whoever shows them.
    bool IsTopLevel() const;

    // Creation and destruction (see the top of this file).
    virtual bool Create();
    void Destroy(int retVal = 0);
    virtual void ShutDownWindow(int retVal = 0);
    virtual void CloseWindow(int retVal = 0);
    virtual bool CanClose(); // base: every child agrees
    void EnableAutoCreate() { AutoCreate = true; }
    void DisableAutoCreate() { AutoCreate = false; }
    void EnableTransfer() { TransferOn = true; }
    void DisableTransfer() { TransferOn = false; }
    void EnableKBHandler() { KBHandler = true; }
    bool IsKBHandlerOn() const { return KBHandler; }

    // Messages.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProcessing();
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Routes an enabler from the focus window (inside this frame) up to the frame and the application.
    // When no enabler handler answers, the command is enabled exactly when some window on the route (or
    // the application) has a command handler for it.
    void RouteCommandEnable(TCommandEnabler& ce);
    // Runs at idle; the base passes the call on to the children. Returns whether more idle work waits.
    virtual bool IdleAction(long idleCount);

    // Painting. The window's background is always painted before Paint (erase is true); rect is the
    // update rectangle.
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& rect, bool erase = true);
    // Paints at once when some part of the window is waiting to be repainted. A window shown but not yet
    // exposed by the window system (just created) is first waited for, at most half a second, serving
    // only the window system's showing and painting meanwhile (no input, no posted messages).
    void UpdateWindow();
    void SetBkgndColor(const TColor& color);
    // The client contents have moved by (dx, dy): the client area is repainted (Paint draws the
    // contents at their new place).
    void ScrollWindow(int dx, int dy);

    // Appearance and state.
    bool ShowWindow(int cmdShow); // SW_HIDE, SW_SHOW, SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED
    bool IsWindowVisible() const;
    bool EnableWindow(bool enable); // returns whether it was disabled
    bool IsWindowEnabled() const;
    void SetFocus();
    bool BringWindowToTop();
    bool IsIconic() const;
    bool IsZoomed() const;
    // Moves and sizes the window (in its parent's client coordinates, or on the screen for top-level
    // windows); repaints only when asked.
    void MoveWindow(int x, int y, int w, int h, bool repaint = false);
    TRect GetClientRect() const;
    // In screen coordinates.
    TRect GetWindowRect() const;
    TPoint ClientToScreen(const TPoint& p) const;
    // Text in the Windows character set. GetWindowText copies at most maxChars - 1 characters and a NUL
    // and returns the number copied.
    void SetCaption(const char* title);
    virtual void SetWindowText(const char* text);
    virtual int GetWindowText(char* buf, int maxChars) const;
    int GetWindowTextLength() const;
    std::string GetWindowTextString() const;
    // UseUtf8Text makes the window's texts UTF-8 instead (its title; an edit's text and what it copies
    // and pastes), for fields that hold the system's file paths, which no other character set spells.
    void UseUtf8Text(bool on = true) { Utf8Text = on; }
    bool UsesUtf8Text() const { return Utf8Text; }
    // The font that texts and layout units of this window use (the display's default when none is set).
    void SetWindowFont(const TFont& font, bool redraw = true);

    // Scroll bars of windows with WS_VSCROLL / WS_HSCROLL (bar: SB_HORZ, SB_VERT). An empty range
    // (min == max) hides the bar; ShowScrollBar shows or hides it. Positions are kept within the range.
    void SetScrollRange(int bar, int minPos, int maxPos, bool redraw = true);
    void GetScrollRange(int bar, int& minPos, int& maxPos) const;
    int SetScrollPos(int bar, int pos, bool redraw = true);
    int GetScrollPos(int bar) const;
    void ShowScrollBar(int bar, bool show = true);
    bool IsScrollBarShown(int bar) const;

    // Transfer of control data through a buffer (dialogs): the children with transfer on, in creation
    // order, each take their part of the buffer.
    void SetTransferBuffer(void* buffer) { TransferBuffer = buffer; }
    virtual void TransferData(TTransferDirection direction);
    virtual UINT Transfer(void* buffer, TTransferDirection direction);

    // Default handlers (the base tables and DefWindowProc call them; overrides call them explicitly).
    void EvPaint();
    void EvSize(UINT sizeType, const TSize& size);
    void EvClose();
    void EvDestroy();
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND control);
    void EvHScroll(UINT scrollCode, UINT thumbPos, HWND control);
    void EvActivate(UINT active, bool minimized, HWND other);

    // The layer's side of the screen window (used inside platform/ only).
    qvplatform::WindowBridge* Bridge() const { return bridge_.get(); }
    // Runs a message that the screen window produced, with its native default processing.
    LRESULT HandleNativeMessage(UINT msg, WPARAM wParam, LPARAM lParam, const std::function<void()>& native);
    bool IsBeingDestroyed() const { return Destroying; }

protected:
    // Makes the screen window; controls override it to make their Qt control. Called by Create.
    virtual void CreateScreenWindow();
    // Called by Create after the screen window exists; the base creates the auto-create children.
    virtual void SetupWindow();
    // Called by Destroy before the screen window goes.
    virtual void CleanupWindow() {}
    // Whether a command handler for id exists in this window's tables.
    bool HasCommandHandler(UINT id);
    // Whether this window answers menu and accelerator commands by routing from the focus window.
    virtual bool IsFrame() const { return false; }

    TWindow* Parent = nullptr;
    std::string Title;
    TModule* Module = nullptr;
    std::vector<TWindow*> Children;
    void* TransferBuffer = nullptr;
    bool AutoCreate = true;
    bool TransferOn = false;
    bool KBHandler = false;
    bool Destroying = false;
    bool Utf8Text = false;
    std::unique_ptr<qvplatform::WindowBridge> bridge_;

    DECLARE_RESPONSE_TABLE(TWindow);

private:
    friend class qvplatform::WindowBridge;
    void CreateChildren();
    bool RouteCommand(UINT id, WPARAM wParam);
    LRESULT DispatchCommand(WPARAM wParam, LPARAM lParam);
    struct CurrentMessage {
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
        const std::function<void()>* Native;
        bool NativeDone;
    };
    std::vector<CurrentMessage> MessageStack;
    const std::function<void()>* PendingNative = nullptr;
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);

public:
    std::weak_ptr<bool> AliveToken() const { return Alive; }
};

// The window object of a handle, or null.
TWindow* GetWindowPtr(HWND hwnd);
