// Gadgets and gadget windows: tool bars (TControlBar) of button and separator gadgets, and status bars
// (TStatusBar) with a message area and text gadgets.
//
// A gadget window lays its gadgets out in a row (left to right) and paints them; it is as high as its
// tallest gadget plus a margin. A button gadget shows its bitmap resource; a click on an enabled button
// (press and release over it) sends its command to the frame the bar belongs to, which routes it like a
// menu command. At idle every button gadget asks its command's enabler (routed from the frame's focus
// window) and takes the answer; SetEnabled sets the state directly in between. Buttons are created
// disabled unless told otherwise.
//
// With hint mode EnterHints a button's hint (the string resource with its command id) shows in the
// frame's message bar as soon as the pointer enters it, and is cleared when the pointer leaves.
//
// A message bar has a message area (the hint text) that takes the width left over, and a highlight line
// along its top; its fields reach its bottom edge. In a status bar, text gadgets inserted with Insert go
// left of the message area, after the ones inserted before; the mode indicators (TStatusBar::CapsLock ...)
// stand at the right end and follow the keyboard at idle: Caps Lock, Num Lock and Scroll Lock as the
// keyboard's lights show them, Overtype toggled by every press of Insert (GetKeyState, platform/win).
#pragma once

#include "platform/owl/gdi.h"
#include "platform/owl/window.h"

#include <string>
#include <vector>

class TGadgetWindow;

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };
    explicit TGadget(int id = 0, TBorderStyle style = None);
    virtual ~TGadget();
    int GetId() const { return Id; }
    virtual void SetEnabled(bool enabled);
    bool GetEnabled() const { return Enabled; }
    // The gadget's rectangle in the gadget window (after layout).
    const TRect& GetBounds() const { return Bounds; }
    TGadgetWindow* GetGadgetWindow() const { return Window; }
    TBorderStyle GetBorderStyle() const { return BorderStyle; }
    // Whether the gadget takes the width the others leave (the message area).
    bool WideAsPossible = false;

    // The size the gadget wants, in the gadget window's font.
    virtual TSize GetDesiredSize(TDC& dc);
    virtual void Paint(TDC& dc);
    virtual void CommandEnable() {}
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void LButtonDown() {}
    virtual void LButtonUp(bool inside) { (void)inside; }

protected:
    void PaintBorder(TDC& dc);
    void Invalidate();

    int Id;
    TBorderStyle BorderStyle;
    bool Enabled = true;
    TRect Bounds;
    TGadgetWindow* Window = nullptr;
    friend class TGadgetWindow;
};

class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size = 6);
    TSize GetDesiredSize(TDC& dc) override;

private:
    int Size;
};

class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };
    TButtonGadget(int bitmapResId, int id, TType type = Command, bool enabled = false, TState state = Up,
                  bool repeat = false);
    TSize GetDesiredSize(TDC& dc) override;
    void Paint(TDC& dc) override;
    void CommandEnable() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void LButtonDown() override;
    void LButtonUp(bool inside) override;
    bool IsPressed() const { return Pressed; }

private:
    int BitmapId;
    TType Type;
    TState State;
    bool Pressed = false;
};

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right };
    // numChars: the width in average characters of the gadget window's font.
    TTextGadget(int id = 0, TBorderStyle style = Recessed, TAlign align = Left, UINT numChars = 10,
                const char* text = nullptr);
    void SetText(const char* text);
    const char* GetText() const { return Text.c_str(); }
    TSize GetDesiredSize(TDC& dc) override;
    void Paint(TDC& dc) override;

private:
    std::string Text;
    TAlign Align;
    UINT NumChars;
};

class TGadgetWindow : public TWindow {
public:
    enum TTileDirection { Horizontal, Vertical };
    enum THintMode { PressHints, EnterHints, NoHints };
    enum TPlacement { Before, After };

    // The gadget window takes ownership of the font (null: a 10-point gadget-window font).
    TGadgetWindow(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
                  TModule* module = nullptr);
    ~TGadgetWindow() override;

    // Inserts a gadget (owned by the window until removed) before or after sibling; with no sibling,
    // After appends and Before puts it first.
    virtual void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
    // Takes the gadget out (the caller deletes it); null when it is not in this window.
    TGadget* Remove(TGadget& gadget);
    // Lays the gadgets out again and repaints.
    void LayoutSession();
    TGadget* GadgetWithId(int id) const;
    const std::vector<TGadget*>& GetGadgets() const { return Gadgets; }
    void SetHintMode(THintMode mode) { HintMode = mode; }
    THintMode GetHintMode() const { return HintMode; }
    // Shows the hint of command id in the frame's message bar (-1 clears).
    void SetHintCommand(int id);
    const TFont& GetFont() const { return *Font; }
    // The height the bar wants.
    int GetDesiredHeight();

    bool IdleAction(long idleCount) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, const TPoint& point);
    void EvLButtonUp(UINT modKeys, const TPoint& point);
    void EvMouseMove(UINT modKeys, const TPoint& point);
    void EvSize(UINT sizeType, const TSize& size);

    // The frame the window belongs to (its parent), where commands go.
    TWindow* GetCommandTarget() const { return Parent; }

protected:
    void SetupWindow() override;
    void LayoutGadgets();
    TGadget* GadgetAt(const TPoint& p) const;

    std::vector<TGadget*> Gadgets;
    TTileDirection Direction;
    THintMode HintMode = PressHints;
    TFont* Font;
    // Above and below the row of gadgets.
    int TopMargin;
    int BottomMargin;
    TGadget* Captured = nullptr;
    TGadget* Hovered = nullptr;

    DECLARE_RESPONSE_TABLE(TGadgetWindow);
};

class TControlBar : public TGadgetWindow {
public:
    TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
                TModule* module = nullptr);
};

class TMessageBar : public TGadgetWindow {
public:
    TMessageBar(TWindow* parent = nullptr, TFont* font = nullptr, TModule* module = nullptr);
    // The message area's text; null or "" empties it.
    void SetHintText(const char* text);
    const char* GetHintText() const;
    void SetText(const char* text) { SetHintText(text); }
    void Paint(TDC& dc, bool erase, TRect& rect) override;

protected:
    TTextGadget* MessageArea;
};

class TStatusBar : public TMessageBar {
public:
    enum TModeIndicator {
        ExtendSelection = 1,
        CapsLock = 2,
        NumLock = 4,
        ScrollLock = 8,
        Overtype = 16,
        RecordingMacro = 32
    };
    TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
               UINT modeIndicators = 0, TFont* font = nullptr, TModule* module = nullptr);
    // Text gadgets go left of the message area, after the ones inserted before (placement and sibling
    // as in TGadgetWindow when a sibling is given).
    void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr) override;
    // The mode indicator's state (shown enabled while on).
    bool GetModeIndicator(TModeIndicator indicator) const;
    void SetModeIndicator(TModeIndicator indicator, bool on);
    // Sets the mode indicators from the keyboard's state, then the base's idle work.
    bool IdleAction(long idleCount) override;

private:
    TGadget::TBorderStyle GadgetBorders;
    UINT ModeIndicators;
    UINT ModeState = 0;
    std::vector<TTextGadget*> Indicators;
};
