// Frame windows: TFrameWindow (a top-level window with a menu, an icon and one client window) and
// TDecoratedFrame (adds bars above and below the client: tool bars and the status bar).
//
// Menus come from the module's menu resources (module.h). When a pop-up opens, the frame receives
// WM_INITMENUPOPUP and asks the command enabler of every item (routed from the focus window), which
// enables or grays the item; while an item is highlighted the frame receives WM_MENUSELECT with its id,
// and WM_MENUSELECT with flags 0xFFFF and no menu when the menu closes.
#pragma once

#include "platform/owl/window.h"

class TGadgetWindow;
class TMessageBar;

class TFrameWindow : public TWindow {
public:
    // A frame without a parent (or with WS_POPUP) is a top-level window; its style starts as
    // WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN. The client, when given, becomes the frame's child.
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, TModule* module = nullptr);
    ~TFrameWindow() override;

    TWindow* GetClientWindow() const { return ClientWnd; }
    // Assigns menu resource id (false when the module has none); replaces a menu shown before.
    bool AssignMenu(int menuResId);
    bool SetIcon(TModule* module, int iconResId);
    // The state of a menu item of the frame's menu (false when there is no such item).
    bool IsMenuItemEnabled(int id) const;
    bool IsMenuItemChecked(int id) const;
    HMENU GetMenuHandle() const;

    void EvSize(UINT sizeType, const TSize& size);
    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu);
    void EvMenuSelect(UINT menuItemId, UINT flags, HMENU menu);
    void EvActivate(UINT active, bool minimized, HWND other);

protected:
    void SetupWindow() override;
    bool IsFrame() const override { return true; }
    // Lays out the client (and, in decorated frames, the bars) inside the client area.
    virtual void LayoutClient();
    void BuildMenu();

    TWindow* ClientWnd = nullptr;
    TModule* IconModule = nullptr;
    int IconResId = 0;

    DECLARE_RESPONSE_TABLE(TFrameWindow);
};

class TDecoratedFrame : public TFrameWindow {
public:
    enum TLocation { Top, Bottom };

    TDecoratedFrame(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                    bool trackMenuSelection = false, TModule* module = nullptr);

    // Places a bar (tool bar, status bar) above or below the client; bars of one side stack in the
    // order inserted, the first one outermost. The bar becomes the frame's child.
    void Insert(TWindow& bar, TLocation location = Top);
    // Shows the hint of a command (the string resource whose id is the command id) in the message bar;
    // -1 or an id without a string clears it.
    void SetHintCommand(int id);
    TMessageBar* GetMessageBar() const;

    void EvSize(UINT sizeType, const TSize& size);
    void EvMenuSelect(UINT menuItemId, UINT flags, HMENU menu);

protected:
    void LayoutClient() override;

    bool TrackMenuSelection;
    struct Bar {
        TWindow* Window;
        TLocation Location;
    };
    std::vector<Bar> Bars;

    DECLARE_RESPONSE_TABLE(TDecoratedFrame);
};
