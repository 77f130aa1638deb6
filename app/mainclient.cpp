/*
 * Builds the five panes of the main view as children of one layout window and enters each in
 * QvGlobals, through which the main frame reaches them. All panes are constructed before any
 * layout is set, because the result lists are placed relative to the language pane.
 */
#include "app/mainclient.h"

#include "app/buttonwin.h"
#include "app/globals.h"
#include "app/inputwin.h"
#include "app/lanswin.h"
#include "app/radiowin.h"
#include "app/transwin.h"

namespace quilvera {

namespace {

// Left at 2 % and right at 98 % of the client's width.
void SetHorizontal(TLayoutMetrics& m) {
    m.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, 2);
    m.Width.PercentOf(lmParent, 98, lmRight);
}

// A pane whose top lies units above the client's bottom, height units high.
TLayoutMetrics BottomPane(int above, int height) {
    TLayoutMetrics m;
    SetHorizontal(m);
    // Distances count upwards from the client's bottom, so above must exceed height for the pane
    // to stay inside. BottomPane(48, 12) covers 48 to 36 units above the bottom and BottomPane(32,
    // 13) covers 32 to 19, which leaves 4 units between them.
    m.Y.Set(lmTop, lmAbove, lmParent, lmBottom, above);
    m.Height.Absolute(lmHeight, height);
    return m;
}

} // namespace

TQvLayoutWindow::TQvLayoutWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Lans = new TQvLansWindow(this);
    Trans = new TQvTransWindow(this);
    Radio = new TQvRadioWindow(this);
    Input = new TQvInputWindow(this);
    Buttons = new TQvButtonWindow(this);
    QvGlobals.LansWindow = Lans;
    QvGlobals.TransWindow = Trans;
    QvGlobals.RadioWindow = Radio;
    QvGlobals.InputWindow = Input;
    QvGlobals.ButtonWindow = Buttons;

    TLayoutMetrics lans;
    SetHorizontal(lans);
    lans.Y.Set(lmTop, lmPercentOf, lmParent, lmBottom, 4); // 4 % of the height
    lans.Height.Absolute(lmHeight, 12);
    SetChildLayoutMetrics(*Lans, lans);

    TLayoutMetrics trans;
    SetHorizontal(trans);
    trans.Y.Below(Lans, 4);
    // Fixing the bottom edge instead of a height makes the lists absorb a change in the client's
    // height.
    trans.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 52);
    SetChildLayoutMetrics(*Trans, trans);

    SetChildLayoutMetrics(*Radio, BottomPane(48, 12));
    SetChildLayoutMetrics(*Input, BottomPane(32, 13));
    SetChildLayoutMetrics(*Buttons, BottomPane(16, 13));
}

} // namespace quilvera
