// TQvLayoutWindow: the main client. It fills the main frame and holds the five panes of the main view,
// from top to bottom: language choice, the pair of result lists, view mode, input line, buttons. Each
// pane is recorded in QvGlobals (LansWindow, TransWindow, RadioWindow, InputWindow, ButtonWindow).
//
// Layout (percentages of the client's width or height; lengths in layout units, an eighth of the font
// height):
//
// | pane         | left | right | top                                | height or bottom                 |
// |--------------|------|-------|------------------------------------|----------------------------------|
// | languages    | 2 %  | 98 %  | 4 % of the height                  | height 12                        |
// | result lists | 2 %  | 98 %  | 4 below the language pane's bottom | bottom 52 above the bottom       |
// | view mode    | 2 %  | 98 %  | 48 above the client's bottom       | height 12                        |
// | input line   | 2 %  | 98 %  | 32 above the client's bottom       | height 13                        |
// | buttons      | 2 %  | 98 %  | 16 above the client's bottom       | height 13                        |
#pragma once

#include "platform/owl/layout.h"

namespace quilvera {

class TQvLansWindow;
class TQvTransWindow;
class TQvRadioWindow;
class TQvInputWindow;
class TQvButtonWindow;

class TQvLayoutWindow : public TLayoutWindow {
public:
    TQvLayoutWindow(TWindow* parent = nullptr, const char* title = nullptr, TModule* module = nullptr);

    TQvLansWindow* GetLansWindow() const { return Lans; }
    TQvTransWindow* GetTransWindow() const { return Trans; }
    TQvRadioWindow* GetRadioWindow() const { return Radio; }
    TQvInputWindow* GetInputWindow() const { return Input; }
    TQvButtonWindow* GetButtonWindow() const { return Buttons; }

private:
    TQvLansWindow* Lans;
    TQvTransWindow* Trans;
    TQvRadioWindow* Radio;
    TQvInputWindow* Input;
    TQvButtonWindow* Buttons;
};

} // namespace quilvera
