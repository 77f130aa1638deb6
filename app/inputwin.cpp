/*
 * Keeps the typed word and the list of its neighbours in step, and moves the focus between the
 * input line and the result lists. A change in the edit reaches EvInputChange, which refills the
 * neighbour list and enables the look-up button. ReactToChange is 0 while code itself writes into
 * the edit, so such writes do not start that refill. Enter goes to the button pane, Tab and
 * Shift+Tab to the lists.
 */
#include "app/inputwin.h"

#include "app/buttonwin.h"
#include "app/globals.h"
#include "app/mainframe.h"
#include "app/neighbourcombo.h"
#include "app/resources.h"
#include "app/transwin.h"
#include "platform/win/codepage.h"
#include "platform/win/system.h"
#include "userdict/neighbours.h"

#include <cstring>

namespace quilvera {

namespace {

// Lies beyond the edit's text limit, so the selection always reaches the end.
constexpr int kSelectAll = 80; // the whole text: characters 0 to 80
constexpr int kEditTextLength = 78;

} // namespace

// QvEdit -------------------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(QvEdit, TEdit)
EV_WM_LBUTTONDOWN, END_RESPONSE_TABLE;

QvEdit::QvEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLen)
    : TEdit(parent, id, text, x, y, w, h, textLen) {
    Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

// Makes the input line the active pane: the morphology button and the attribute gadgets, which
// belong to a list cell, are reset, and both lists are marked inactive. The handle test allows a
// call before the edit has a window.
void QvEdit::Activate() {
    if (QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->EnableMorphology(false);
    if (QvGlobals.MainFrame != nullptr) QvGlobals.MainFrame->ClearAttributeGadgets();
    InputActive = 1;
    if (HWindow != nullptr) {
        SetFocus();
        SetSelection(0, kSelectAll);
    }
    if (QvGlobals.TransWindow != nullptr) {
        QvGlobals.TransWindow->GetLeft()->SetActive(0);
        QvGlobals.TransWindow->GetRight()->SetActive(0);
    }
}

void QvEdit::EvLButtonDown(UINT, const TPoint&) {
    DefaultProcessing(); // the edit places its caret
    // When the line is already active the click only places the caret; going on to Activate would
    // select the whole text and lose that position.
    if (InputActive != 0) {
        SetFocus();
        return;
    }
    TQvTransWindow* pair = QvGlobals.TransWindow;
    if (pair != nullptr) {
        // The right list is merely the fallback here and may be inactive too, hence the second
        // test.
        TQvListBox* active = pair->GetLeft()->IsActive() ? pair->GetLeft() : pair->GetRight();
        if (active->IsActive()) active->DeactivateCurrentCell();
    }
    Activate();
}

void ActivateInputLine() {
    if (QvGlobals.InputWindow != nullptr) QvGlobals.InputWindow->GetEdit()->Activate();
}

// TQvInputWindow -----------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TQvInputWindow, TLayoutWindow)
EV_EN_CHANGE(IDC_INPUT, OnEditChange), EV_CBN_SELCHANGE(IDC_NEIGHBOURS, EvNeighbourSelected),
    EV_COMMAND(CM_ENTER, CmEnter), EV_COMMAND(CM_TAB, CmTab),
    EV_COMMAND(CM_SHIFTTAB, CmShiftTab), END_RESPONSE_TABLE;

TQvInputWindow::TQvInputWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Attr.AccelTable = IDA_INPUT;
    Edit = new QvEdit(this, IDC_INPUT, "", 0, 0, 0, 0, kEditTextLength);
    NeighbourList = new TComboBox(this, IDC_NEIGHBOURS, 0, 0, 0, 0, CBS_DROPDOWNLIST, 30);
    NeighbourList->Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

    TLayoutMetrics edit;
    edit.X.Absolute(lmLeft, 0);
    edit.Y.Absolute(lmTop, 0);
    // The edit ends at 49% of the width and the list starts at 51%, which leaves a gap of 2%
    // between them.
    edit.Width.PercentOf(lmParent, 49, lmRight);
    edit.Height.Set(lmBottom, lmSameAs, lmParent, lmBottom);
    SetChildLayoutMetrics(*Edit, edit);

    TLayoutMetrics list;
    list.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, 51);
    list.Y.Absolute(lmTop, 0);
    list.Width.Set(lmRight, lmSameAs, lmParent, lmRight);
    list.Height.Absolute(lmHeight, 68);
    SetChildLayoutMetrics(*NeighbourList, list);
}

TQvInputWindow::~TQvInputWindow() {
    delete[] InputText;
    delete[] Neighbours;
}

void TQvInputWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();
    InputText = new char[kBufferSize]();
    Before = kBefore;
    // The nearest word has Before places on either side: a Before of 5 would give 11 rows.
    NeighbourCount = static_cast<int16_t>(2 * Before + 1);
    Neighbours = new char[NeighbourCount][kBufferSize]();
    // Changes are heeded from here on, once both buffers exist.
    ReactToChange = 1;
    Edit->Activate();
}

const char* TQvInputWindow::GetNeighbour(int i) const {
    return Neighbours != nullptr && i >= 0 && i < NeighbourCount ? Neighbours[i] : nullptr;
}

void TQvInputWindow::OnEditChange() {
    if (ReactToChange != 0) EvInputChange();
}

// Reads the edit, converts the text in place to the OEM character set for the word lists and
// refills the neighbour list. An empty line clears the list and disables both look-up and
// morphology. The look-up calls this directly, so it does not test ReactToChange.
void TQvInputWindow::EvInputChange() {
    if (InputText == nullptr || Neighbours == nullptr) return;
    int n = Edit->GetText(InputText, kBufferSize);
    AnsiToOem(InputText, InputText);
    TQvButtonWindow* buttons = QvGlobals.ButtonWindow;
    if (n == 0) {
        NeighbourList->ClearList();
        if (buttons != nullptr) {
            buttons->EnableLookUp(false);
            buttons->EnableMorphology(false);
        }
        return;
    }
    if (buttons != nullptr) buttons->EnableLookUp(true);
    // The buffers hold the last filling in the Windows character set: a list that yields nothing must not
    // bring it back.
    std::memset(Neighbours, 0, static_cast<size_t>(NeighbourCount) * kBufferSize);
    // An open private dictionary contributes its own words to the list; otherwise the concept
    // library fills it alone.
    int16_t nearest = CurrentUserDict != nullptr
                          ? MergedWordList(TheConceptLib, *CurrentUserDict, InputText, Neighbours, Before)
                          : TheConceptLib.NeighbourList(InputText, Neighbours, Before);
    // The plain beep when the nearest word follows the typed text without beginning with it (there is no
    // word to compare with when the list yields none).
    ShowNeighbours(*NeighbourList, InputText, n, Neighbours[0], kBufferSize, NeighbourCount, nearest);
}

// Replaces the text without refilling the neighbour list. Clear and Insert both send change
// notifications while they run, so the flag must stay 0 until they are done. A null text leaves
// the line empty.
void TQvInputWindow::SetTextQuietly(const char* ansiText, bool select) {
    ReactToChange = 0;
    Edit->Clear();
    Edit->Insert(ansiText != nullptr ? ansiText : "");
    if (select) Edit->SetSelection(0, kSelectAll);
    ReactToChange = 1;
}

// Copies the chosen neighbour into the edit. As changes are ignored meanwhile, the list keeps its
// entries and InputText still holds the word typed before; the next look-up reads the edit again.
void TQvInputWindow::EvNeighbourSelected() {
    char entry[128];
    NeighbourList->GetText(entry, sizeof entry);
    ReactToChange = 0;
    Edit->SetFocus();
    Edit->Clear();
    Edit->Insert(entry);
    Edit->SetSelection(0, kSelectAll);
    ReactToChange = 1;
    if (QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->EnableMorphology(false);
    Edit->Activate();
}

void TQvInputWindow::CmEnter() {
    if (QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->CmLookUp();
}

void TQvInputWindow::CmTab() {
    TQvTransWindow* pair = QvGlobals.TransWindow;
    // With no rows there is no cell to activate, so the input line stays active.
    if (pair == nullptr || !pair->GetLeft()->HasRows()) return;
    Edit->Deactivate();
    pair->GetLeft()->ActivateCurrentCell();
}

// Goes to the right list as CmTab goes to the left one. The edit gives up its active state before
// the cell takes it.
void TQvInputWindow::CmShiftTab() {
    TQvTransWindow* pair = QvGlobals.TransWindow;
    if (pair == nullptr || !pair->GetRight()->HasRows()) return;
    Edit->Deactivate();
    pair->GetRight()->ActivateCurrentCell();
}

} // namespace quilvera
