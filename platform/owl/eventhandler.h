// Response tables: how a class says which messages it answers and with which member functions.
//
//   class TMyPane : public TWindow {
//       ...
//       void EvSize(UINT sizeType, const TSize& size);
//       void CmCopy();
//       void CeCopy(TCommandEnabler& ce);
//       DECLARE_RESPONSE_TABLE(TMyPane);      // leaves the access public
//   };
//   DEFINE_RESPONSE_TABLE1(TMyPane, TWindow)
//       EV_WM_SIZE,
//       EV_COMMAND(2006, CmCopy),
//       EV_COMMAND_ENABLE(2006, CeCopy),
//   END_RESPONSE_TABLE;
//
// A message is looked up in the receiving object's table, then in its base class's table, and so on;
// the first entry that matches answers it. Entries for window messages call the member functions with
// the fixed names below; the handler signatures are:
//   EV_WM_PAINT            void EvPaint()
//   EV_WM_SIZE             void EvSize(UINT sizeType, const TSize& clientSize)
//   EV_WM_MOVE             void EvMove(const TPoint& clientOrigin)
//   EV_WM_ACTIVATE         void EvActivate(UINT active, bool minimized, HWND other)
//   EV_WM_KEYDOWN          void EvKeyDown(UINT key, UINT repeatCount, UINT flags)
//   EV_WM_LBUTTONDOWN      void EvLButtonDown(UINT modKeys, const TPoint& point)   (and the same for
//   EV_WM_LBUTTONUP, EV_WM_LBUTTONDBLCLK, EV_WM_RBUTTONDOWN, EV_WM_RBUTTONUP, EV_WM_MOUSEMOVE with
//                          EvLButtonUp, EvLButtonDblClk, EvRButtonDown, EvRButtonUp, EvMouseMove)
//   EV_WM_VSCROLL          void EvVScroll(UINT scrollCode, UINT thumbPos, HWND scrollBarControl)
//   EV_WM_HSCROLL          void EvHScroll(UINT scrollCode, UINT thumbPos, HWND scrollBarControl)
//   EV_WM_CLOSE            void EvClose()
//   EV_WM_DESTROY          void EvDestroy()
//   EV_WM_SETFOCUS         void EvSetFocus(HWND lostFocus)
//   EV_WM_KILLFOCUS        void EvKillFocus(HWND gettingFocus)
//   EV_WM_MENUSELECT       void EvMenuSelect(UINT menuItemId, UINT flags, HMENU menu)
//   EV_WM_INITMENUPOPUP    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
// and for commands and notifications (named member functions):
//   EV_COMMAND(id, f)                 void f()   a menu item, accelerator or button (BN_CLICKED) id
//   EV_COMMAND_ENABLE(id, f)          void f(TCommandEnabler&)
//   EV_BN_CLICKED(id, f), EV_EN_CHANGE(id, f), EV_CBN_SELCHANGE(id, f), EV_LBN_SELCHANGE(id, f)
//                                     void f()   a notification from child control id
//   EV_CHILD_NOTIFY_ALL_CODES(id, f)  void f(UINT notifyCode)   every notification from child id
//   EV_MESSAGE(msg, f)                LRESULT f(WPARAM, LPARAM)
#pragma once

#include "platform/owl/geometry.h"
#include "platform/win/messages.h"

// The private message that carries a command enabler (lParam: TCommandEnabler*).
inline constexpr UINT WM_COMMAND_ENABLE = WM_USER + 0x3F00;
// An entry code that matches every notification code.
inline constexpr UINT kAnyNotifyCode = 0xFFFFFFFFu;

class TEventHandler;

struct TResponseTableEntry {
    UINT Msg;
    UINT Id;
    UINT Code;
    LRESULT (*Dispatch)(TEventHandler& handler, WPARAM wParam, LPARAM lParam);
};

// Asks whether a command is enabled; the handler of EV_COMMAND_ENABLE answers with Enable.
class TCommandEnabler {
public:
    explicit TCommandEnabler(UINT id, HWND receiver = nullptr) : Id(id), Receiver(receiver) {}
    virtual ~TCommandEnabler() = default;
    virtual void Enable(bool enable = true) {
        Enabled = enable;
        Handled = true;
    }
    virtual void SetCheck(int /*state*/) {}
    virtual void SetText(const char* /*text*/) {}
    UINT GetId() const { return Id; }
    HWND GetReceiver() const { return Receiver; }
    bool GetHandled() const { return Handled; }
    bool IsEnabled() const { return Enabled; }

protected:
    UINT Id;
    HWND Receiver;
    bool Handled = false;
    bool Enabled = true;
};

class TEventHandler {
public:
    struct TEventInfo {
        UINT Msg = 0;
        UINT Id = 0;
        UINT Code = 0;
        const TResponseTableEntry* Entry = nullptr;
        TEventInfo(UINT msg, UINT id = 0, UINT code = 0) : Msg(msg), Id(id), Code(code) {}
    };
    virtual ~TEventHandler() = default;
    // Looks the message up in this object's tables; true (with info.Entry set) when an entry answers it.
    virtual bool Find(TEventInfo& info) { return (void)info, false; }
    LRESULT Dispatch(TEventInfo& info, WPARAM wParam, LPARAM lParam) {
        return info.Entry->Dispatch(*this, wParam, lParam);
    }

protected:
    static bool SearchEntries(const TResponseTableEntry* entries, TEventInfo& info) {
        for (const TResponseTableEntry* e = entries; e->Dispatch != nullptr; ++e) {
            if (e->Msg != info.Msg || e->Id != info.Id) continue;
            if (e->Code != info.Code && e->Code != kAnyNotifyCode) continue;
            info.Entry = e;
            return true;
        }
        return false;
    }
};

#define DECLARE_RESPONSE_TABLE(cls)                                                                          \
public:                                                                                                      \
    bool Find(TEventInfo& info) override;                                                                    \
    using TResponseTableOwner_ = cls

#define DEFINE_RESPONSE_TABLE1(cls, base)                                                                    \
    bool cls::Find(TEventInfo& info) {                                                                       \
        using TMyClass = cls;                                                                                \
        using TMyBase = base;                                                                                \
        static const TResponseTableEntry entries[] = {

#define END_RESPONSE_TABLE                                                                                   \
    { 0, 0, 0, nullptr }                                                                                     \
    }                                                                                                        \
    ;                                                                                                        \
    if (SearchEntries(entries, info)) return true;                                                           \
    return TMyBase::Find(info);                                                                              \
    }                                                                                                        \
    static_assert(true)

#define QV_SIGNED_X(lp) static_cast<int>(static_cast<int16_t>(LOWORD(lp)))
#define QV_SIGNED_Y(lp) static_cast<int>(static_cast<int16_t>(HIWORD(lp)))

#define QV_ENTRY(msg, id, code, ...)                                                                         \
    {                                                                                                        \
        msg, static_cast<UINT>(id), code,                                                                    \
            [](TEventHandler& h_, [[maybe_unused]] WPARAM wp_, [[maybe_unused]] LPARAM lp_) -> LRESULT {     \
                [[maybe_unused]] TMyClass& self_ = static_cast<TMyClass&>(h_);                               \
                __VA_ARGS__;                                                                                 \
            }                                                                                                \
    }

#define EV_WM_PAINT QV_ENTRY(WM_PAINT, 0, 0, self_.EvPaint(); return 0)
#define EV_WM_SIZE                                                                                           \
    QV_ENTRY(WM_SIZE, 0, 0, self_.EvSize(static_cast<UINT>(wp_), TSize(LOWORD(lp_), HIWORD(lp_))); return 0)
#define EV_WM_MOVE QV_ENTRY(WM_MOVE, 0, 0, self_.EvMove(TPoint(QV_SIGNED_X(lp_), QV_SIGNED_Y(lp_))); return 0)
#define EV_WM_ACTIVATE                                                                                       \
    QV_ENTRY(WM_ACTIVATE, 0, 0,                                                                              \
             self_.EvActivate(LOWORD(wp_), HIWORD(wp_) != 0, reinterpret_cast<HWND>(lp_));                   \
             return 0)
#define EV_WM_KEYDOWN                                                                                        \
    QV_ENTRY(WM_KEYDOWN, 0, 0, self_.EvKeyDown(static_cast<UINT>(wp_), LOWORD(lp_), HIWORD(lp_)); return 0)
#define QV_MOUSE_ENTRY(msg, fn)                                                                              \
    QV_ENTRY(msg, 0, 0, self_.fn(static_cast<UINT>(wp_), TPoint(QV_SIGNED_X(lp_), QV_SIGNED_Y(lp_)));        \
             return 0)
#define EV_WM_LBUTTONDOWN QV_MOUSE_ENTRY(WM_LBUTTONDOWN, EvLButtonDown)
#define EV_WM_LBUTTONUP QV_MOUSE_ENTRY(WM_LBUTTONUP, EvLButtonUp)
#define EV_WM_LBUTTONDBLCLK QV_MOUSE_ENTRY(WM_LBUTTONDBLCLK, EvLButtonDblClk)
#define EV_WM_RBUTTONDOWN QV_MOUSE_ENTRY(WM_RBUTTONDOWN, EvRButtonDown)
#define EV_WM_RBUTTONUP QV_MOUSE_ENTRY(WM_RBUTTONUP, EvRButtonUp)
#define EV_WM_MOUSEMOVE QV_MOUSE_ENTRY(WM_MOUSEMOVE, EvMouseMove)
#define EV_WM_VSCROLL                                                                                        \
    QV_ENTRY(WM_VSCROLL, 0, 0, self_.EvVScroll(LOWORD(wp_), HIWORD(wp_), reinterpret_cast<HWND>(lp_));       \
             return 0)
#define EV_WM_HSCROLL                                                                                        \
    QV_ENTRY(WM_HSCROLL, 0, 0, self_.EvHScroll(LOWORD(wp_), HIWORD(wp_), reinterpret_cast<HWND>(lp_));       \
             return 0)
#define EV_WM_CLOSE QV_ENTRY(WM_CLOSE, 0, 0, self_.EvClose(); return 0)
#define EV_WM_DESTROY QV_ENTRY(WM_DESTROY, 0, 0, self_.EvDestroy(); return 0)
#define EV_WM_SETFOCUS QV_ENTRY(WM_SETFOCUS, 0, 0, self_.EvSetFocus(reinterpret_cast<HWND>(wp_)); return 0)
#define EV_WM_KILLFOCUS QV_ENTRY(WM_KILLFOCUS, 0, 0, self_.EvKillFocus(reinterpret_cast<HWND>(wp_)); return 0)
#define EV_WM_MENUSELECT                                                                                     \
    QV_ENTRY(WM_MENUSELECT, 0, 0,                                                                            \
             self_.EvMenuSelect(LOWORD(wp_), HIWORD(wp_), reinterpret_cast<HMENU>(lp_));                     \
             return 0)
#define EV_WM_INITMENUPOPUP                                                                                  \
    QV_ENTRY(WM_INITMENUPOPUP, 0, 0,                                                                         \
             self_.EvInitMenuPopup(reinterpret_cast<HMENU>(wp_), LOWORD(lp_), HIWORD(lp_) != 0);             \
             return 0)
#define EV_COMMAND(id, fn) QV_ENTRY(WM_COMMAND, id, 0, self_.fn(); return 0)
#define EV_COMMAND_ENABLE(id, fn)                                                                            \
    QV_ENTRY(WM_COMMAND_ENABLE, id, 0, self_.fn(*reinterpret_cast<TCommandEnabler*>(lp_)); return 0)
#define EV_BN_CLICKED(id, fn) QV_ENTRY(WM_COMMAND, id, BN_CLICKED, self_.fn(); return 0)
#define EV_EN_CHANGE(id, fn) QV_ENTRY(WM_COMMAND, id, EN_CHANGE, self_.fn(); return 0)
#define EV_CBN_SELCHANGE(id, fn) QV_ENTRY(WM_COMMAND, id, CBN_SELCHANGE, self_.fn(); return 0)
#define EV_LBN_SELCHANGE(id, fn) QV_ENTRY(WM_COMMAND, id, LBN_SELCHANGE, self_.fn(); return 0)
#define EV_CHILD_NOTIFY_ALL_CODES(id, fn)                                                                    \
    QV_ENTRY(WM_COMMAND, id, kAnyNotifyCode, self_.fn(HIWORD(wp_)); return 0)
#define EV_MESSAGE(msg, fn) QV_ENTRY(msg, 0, 0, return self_.fn(wp_, lp_))
