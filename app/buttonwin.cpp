/*
 * Turns the input line's word into results and steps through them. CmLookUp settles the word and
 * passes it to LookUpWord, which asks the private dictionary and then the concept library, and
 * fills both lists through FillThesaurus or FillOverview. The lists, the counter and the step
 * buttons all work from QvGlobals.HitCount and CurrentHit, so these are set before a list is
 * filled or the position is shown.
 */
#include "app/buttonwin.h"

#include "app/globals.h"
#include "app/hourglass.h"
#include "app/inputwin.h"
#include "app/lanswin.h"
#include "app/mainframe.h"
#include "app/messages.h"
#include "app/radiowin.h"
#include "app/repaint.h"
#include "app/resources.h"
#include "app/secondary.h"
#include "app/transwin.h"
#include "platform/win/codepage.h"
#include "userdict/userdict.h"

#include <cstdio>

namespace quilvera {

namespace {

constexpr int kWordSize = 128; // the neighbour list's entry, at most 127 characters

// Both percentages are edges measured across the parent, not a start and a width: 2 and 18 give a
// button from 2% to 18% of the parent's width. The ranges passed by the constructor must therefore
// not overlap.
TLayoutMetrics ButtonMetrics(int leftPercent, int rightPercent) {
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, leftPercent);
    m.Y.Set(lmTop, lmBelow, lmParent, lmTop, 1);
    m.Width.PercentOf(lmParent, rightPercent, lmRight);
    m.Height.Absolute(lmHeight, 12);
    return m;
}

bool DetailedChecked() {
    return QvGlobals.RadioWindow != nullptr && QvGlobals.RadioWindow->IsDetailedChecked();
}

} // namespace

DEFINE_RESPONSE_TABLE1(TQvButtonWindow, TLayoutWindow)
EV_COMMAND(IDC_PREVIOUS, CmPrevious), EV_COMMAND(IDC_NEXT, CmNext), EV_COMMAND(IDC_MORPHOLOGY, CmMorphology),
    EV_COMMAND(IDC_LOOKUP, CmLookUp), END_RESPONSE_TABLE;

TQvButtonWindow::TQvButtonWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    // Created in the order 700, 701, 702, 703, 704.
    Previous = new TButton(this, IDC_PREVIOUS, "<<", 0, 0, 0, 0);
    Counter = new TStatic(this, IDC_COUNTER, "", 0, 0, 0, 0, 20);
    Counter->Attr.Style |= SS_CENTER | WS_BORDER;
    Next = new TButton(this, IDC_NEXT, ">>", 0, 0, 0, 0);
    Morphology = new TButton(this, IDC_MORPHOLOGY, MessageTable(MsgMorphologyButton), 0, 0, 0, 0);
    // The final true makes this the default button.
    LookUp = new TButton(this, IDC_LOOKUP, MessageTable(MsgLookUpButton), 0, 0, 0, 0, true);
    SetChildLayoutMetrics(*Previous, ButtonMetrics(2, 18));
    SetChildLayoutMetrics(*Counter, ButtonMetrics(20, 28));
    SetChildLayoutMetrics(*Next, ButtonMetrics(30, 46));
    SetChildLayoutMetrics(*Morphology, ButtonMetrics(54, 75));
    SetChildLayoutMetrics(*LookUp, ButtonMetrics(77, 98));
}

void TQvButtonWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();
    // Nothing has been typed or found yet. EvInputChange enables the look-up button, and
    // ShowPosition the step buttons.
    LookUp->EnableWindow(false);
    Morphology->EnableWindow(false);
    Previous->EnableWindow(false);
    Next->EnableWindow(false);
}

// The handle test lets panes call this before the button has a window, as happens when the input
// pane activates its edit during its own set-up.
void TQvButtonWindow::EnableLookUp(bool on) {
    if (LookUp->HWindow != nullptr) LookUp->EnableWindow(on);
}

void TQvButtonWindow::EnableMorphology(bool on) {
    if (Morphology->HWindow != nullptr) Morphology->EnableWindow(on);
}

void TQvButtonWindow::EnableStepButtons(bool previous, bool next) {
    if (Previous->HWindow != nullptr) Previous->EnableWindow(previous);
    if (Next->HWindow != nullptr) Next->EnableWindow(next);
}

void TQvButtonWindow::CmLookUp() {
    TQvInputWindow* input = QvGlobals.InputWindow;
    if (input == nullptr) return;
    TQvListBox* right = RightList();
    // This test has to precede the edit's Activate below, which marks both lists inactive.
    if (SwapBeforeLookUp == 1 && right != nullptr && right->IsActive() && QvGlobals.LansWindow != nullptr)
        QvGlobals.LansWindow->SwapLanguages();
    // Called directly, so the neighbour list is rebuilt from the typed text even when change
    // notifications are being ignored; after a swap it is also built for the new source language.
    input->EvInputChange();
    input->GetEdit()->Activate();
    if (input->GetInputText() == nullptr || input->GetInputText()[0] == '\0') return;

    char word[kWordSize];
    input->GetNeighbourList()->GetText(word, sizeof word);
    // The entry goes into the edit while it is still in the Windows character set; only then is
    // the buffer converted in place for LookUpWord.
    input->SetTextQuietly(word, true);
    AnsiToOem(word, word);
    LookUpWord(word);
}

// Searches the private dictionary first, then the concept library. A card that was shown does not
// stop the second search, but it keeps the focus from going back to the input line, whatever the
// library finds.
void TQvButtonWindow::LookUpWord(const char* word) {
    bool cardFound = false;
    if (CurrentUserDict != nullptr && OpenUserFrame != nullptr) {
        if (UserCard* card = CurrentUserDict->Find(word, true)) {
            TFoundCardResult handed = HandOverFoundCard(card);
            if (handed == FoundCardDialogOpen) {
                // The window showed its message; the lists keep what they showed.
                ClearPosition();
                return;
            }
            cardFound = handed == FoundCardShown;
        }
    }

    // The lists borrow the results' texts: they are emptied before the old results go.
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (left != nullptr) left->ClearRows();
    if (right != nullptr) right->ClearRows();
    // The count is 0 while the library searches, so no list can be drawn against results that are
    // being replaced.
    QvGlobals.HitCount = 0;
    TheConceptLib.SetSortMode(1);
    QvGlobals.HitCount = TheConceptLib.LookUp(word);
    if (QvGlobals.HitCount <= 0) {
        // A negative return is stored as 0, so other code can rely on a count that is never below
        // zero.
        QvGlobals.HitCount = 0;
        if (!cardFound) ActivateInputLine();
        ClearPosition();
        return;
    }
    QvGlobals.CurrentHit = 0;
    if (QvGlobals.RadioWindow != nullptr && QvGlobals.RadioWindow->IsThesaurusChecked())
        FillThesaurus();
    else
        FillOverview();
    ShowPosition();
    if (!cardFound) ActivateInputLine();
}

void TQvButtonWindow::DropResults() {
    if (TQvListBox* left = LeftList()) left->ClearRows();
    if (TQvListBox* right = RightList()) right->ClearRows();
    QvGlobals.HitCount = 0;
    QvGlobals.CurrentHit = 0;
    ClearPosition();
}

// Builds both lists row by row and paints each row at once, so that a long result appears
// progressively. With three results the counter runs 1/3, 2/3, 3/3; CurrentHit then returns to 0,
// and the caller must call ShowPosition to bring the counter back to 1/3.
void TQvButtonWindow::FillOverview() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (QvGlobals.HitCount <= 0 || left == nullptr) return;
    THourGlass wait;
    const int16_t total = QvGlobals.HitCount;
    // In the detailed view the right list describes a single result, so it is filled once after
    // the loop instead of gaining a row per result.
    const bool detailed = DetailedChecked();
    ResetForResults(*left);
    ResetForResults(*right);
    for (int16_t i = 0; i < total; ++i) {
        left->FillOverviewRow(i);
        // While row i appears no row is marked current.
        QvGlobals.CurrentHit = -1;
        // The count is lowered to the rows filled so far, so that painting cannot reach a row
        // without content. The real total is put back before ShowPosition reads it.
        QvGlobals.HitCount = static_cast<int16_t>(i + 1);
        left->InvalidateRow(i);
        left->UpdateWindow();
        if (!detailed) {
            right->FillKindRow(i);
            right->InvalidateRow(i);
            right->UpdateWindow();
        }
        QvGlobals.HitCount = total;
        QvGlobals.CurrentHit = i;
        ShowPosition();
    }
    QvGlobals.CurrentHit = 0;
    if (detailed) right->FillGroupedDetail(0, left->GetCellSource(0, QvGlobals.CurrentCell[0]));
    left->InvalidateRow(0);
    left->UpdateWindow();
    if (detailed)
        right->Invalidate();
    else
        right->InvalidateRow(0);
    right->UpdateWindow();
}

// Shows one result only, the one at CurrentHit, in both lists. A step to another result therefore
// needs a complete refill, which ShowCurrentHit does by calling this method again.
void TQvButtonWindow::FillThesaurus() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (QvGlobals.HitCount <= 0 || left == nullptr) return;
    THourGlass wait;
    ResetForResults(*left);
    ResetForResults(*right);
    left->FillMemberList(QvGlobals.CurrentHit);
    if (!DetailedChecked())
        right->FillKindList(QvGlobals.CurrentHit);
    else
        right->FillGroupedDetail(QvGlobals.CurrentHit,
                                 left->GetCellSource(QvGlobals.CurrentHit, QvGlobals.CurrentCell[0]));
    RepaintNow(left);
    RepaintNow(right);
    left->ScrollCurrentIntoView();
}

// With CurrentHit 0 and HitCount 5 the text is "1/5", "<<" is disabled and ">>" enabled.
void TQvButtonWindow::ShowPosition() {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", QvGlobals.CurrentHit + 1, QvGlobals.HitCount);
    Counter->SetText("");
    Counter->SetText(text);
    EnableStepButtons(QvGlobals.CurrentHit != 0, QvGlobals.CurrentHit + 1 < QvGlobals.HitCount);
}

void TQvButtonWindow::ClearPosition() {
    Counter->SetText("");
    EnableStepButtons(false, false);
}

void TQvButtonWindow::CmPrevious() {
    TQvListBox* left = LeftList();
    if (left == nullptr || !left->HasRows() || QvGlobals.CurrentHit - 1 < 0) return;
    // The old index is kept while CurrentHit moves: from 2, previous is 2 and CurrentHit 1.
    // ShowCurrentHit needs both to repaint the row losing the mark and the row gaining it.
    int previous = QvGlobals.CurrentHit--;
    ShowCurrentHit(previous);
    ShowPosition();
}

void TQvButtonWindow::CmNext() {
    TQvListBox* left = LeftList();
    if (left == nullptr || !left->HasRows() || QvGlobals.CurrentHit + 1 >= QvGlobals.HitCount) return;
    int previous = QvGlobals.CurrentHit++;
    ShowCurrentHit(previous);
    ShowPosition();
}

// Expects CurrentHit to have moved already. The member list is refilled; the overview only
// repaints two rows, because its contents do not depend on the current result.
void TQvButtonWindow::ShowCurrentHit(int previous) {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (left == nullptr) return;
    if (left->GetMode() == TQvListBox::MemberList) {
        FillThesaurus();
    } else {
        left->InvalidateRow(previous);
        left->InvalidateRow(QvGlobals.CurrentHit);
        // The current cell goes back to the first one before the left list is painted and the
        // detail is built from it.
        QvGlobals.CurrentCell[0] = 0;
        left->UpdateWindow();
        if (right->GetMode() == TQvListBox::GroupedDetail) {
            left->ShowDetailOfCurrent();
        } else {
            right->InvalidateRow(previous);
            right->InvalidateRow(QvGlobals.CurrentHit);
            QvGlobals.CurrentCell[1] = 0;
            right->UpdateWindow();
        }
        left->ScrollCurrentIntoView();
    }
    ActivateCurrentPane();
}

void TQvButtonWindow::CmMorphology() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    // Needs rows in both lists and a morphology code for the active cell; otherwise the command
    // does nothing.
    if (left == nullptr || !left->HasRows() || !right->HasRows()) return;
    if (ActiveMorphCode() == nullptr) return;
    if (QvGlobals.MainFrame != nullptr) QvGlobals.MainFrame->OpenMorphologyWindow();
}

} // namespace quilvera
