/*
 * Lets the user choose how the two main lists show the results of a look-up: as overview or
 * thesaurus, with or without detail. ViewChanged receives the clicks and picks the Show method
 * that refills the left list, the right list or both. A refill renumbers the cells, so each one
 * notes the source index of the current cell, rebuilds the rows and looks that source up again.
 * The outcome goes into QvGlobals.CurrentCell, with 0 for the left list and 1 for the right.
 */
#include "app/radiowin.h"

#include "app/globals.h"
#include "app/hourglass.h"
#include "app/inputwin.h"
#include "app/messages.h"
#include "app/repaint.h"
#include "app/resources.h"
#include "app/transwin.h"

namespace quilvera {

namespace {

// The source index of a list's current cell in the current result's row.
int16_t SourceOfCurrent(const TQvListBox& list) {
    return list.GetCellSource(QvGlobals.CurrentHit, list.CurrentCell());
}

// Refills a main list for the results of the look-up, under the hourglass, and repaints it: its rows
// made anew, fill(list), then findAgain(list, the source index of the cell that was current before).
// Nothing without results or without the list.
template <typename Fill, typename Find>
void Refill(TQvListBox* list, Fill fill, Find findAgain) {
    if (QvGlobals.HitCount <= 0 || list == nullptr) return;
    THourGlass wait;
    // Must be read before ResetForResults, because the cell number only has meaning for the rows
    // that are about to go.
    const int16_t source = SourceOfCurrent(*list);
    ResetForResults(*list);
    fill(*list);
    findAgain(*list, source);
    RepaintNow(list);
}

// A check box laid out in the pane: 2 units below the top, 8 high, its left edge 4 units right of the
// given edge and its right edge at a percentage of the width.
TLayoutMetrics CheckMetrics(TWindow* leftOf, int rightPercent) {
    TLayoutMetrics m;
    if (leftOf == nullptr)
        m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 4);
    else
        m.X.RightOf(leftOf, 4);
    m.Y.Set(lmTop, lmBelow, lmParent, lmTop, 2);
    // The percentage places the right edge. With 25, 70 and 95, the second box runs from 4 units
    // past the 25 % mark to 70 %, so a longer caption needs a later mark.
    m.Width.PercentOf(lmParent, rightPercent, lmRight);
    m.Height.Absolute(lmHeight, 8);
    return m;
}

} // namespace

DEFINE_RESPONSE_TABLE1(TQvRadioWindow, TLayoutWindow)
EV_CHILD_NOTIFY_ALL_CODES(IDC_VIEWGROUP, ViewChanged), END_RESPONSE_TABLE;

TQvRadioWindow::TQvRadioWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    // The group box only collects the buttons' notifications; it keeps the pane's size at construction.
    Group = new TGroupBox(this, IDC_VIEWGROUP, "", 0, 0, Attr.W, Attr.H);
    // Passing Group makes the clicks arrive as notifications of the group box, so one response
    // entry serves all three buttons and ViewChanged tells them apart by id.
    Overview = new TRadioButton(this, IDC_OVERVIEW, MessageTable(MsgOverview), 0, 0, 0, 0, Group);
    Thesaurus = new TRadioButton(this, IDC_THESAURUS, MessageTable(MsgThesaurus), 0, 0, 0, 0, Group);
    Detailed = new TCheckBox(this, IDC_DETAILED, MessageTable(MsgDetailed), 0, 0, 0, 0, Group);
    SetChildLayoutMetrics(*Overview, CheckMetrics(nullptr, 25));
    SetChildLayoutMetrics(*Thesaurus, CheckMetrics(Overview, 70));
    SetChildLayoutMetrics(*Detailed, CheckMetrics(Thesaurus, 95));
}

void TQvRadioWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();
    Overview->Check();
}

bool TQvRadioWindow::IsOverviewChecked() const {
    return Overview->GetCheck() == BF_CHECKED;
}
bool TQvRadioWindow::IsThesaurusChecked() const {
    return Thesaurus->GetCheck() == BF_CHECKED;
}
bool TQvRadioWindow::IsDetailedChecked() const {
    return Detailed->GetCheck() == BF_CHECKED;
}

void TQvRadioWindow::ViewChanged(UINT id) {
    TQvListBox* left = LeftList();
    // Without results there is nothing to refill, and the focus, which the click took, goes to the
    // input line.
    if (QvGlobals.HitCount <= 0 || left == nullptr) {
        if (QvGlobals.InputWindow != nullptr) QvGlobals.InputWindow->GetEdit()->Activate();
        return;
    }
    auto repaintLeftCell = [left] {
        if (left->IsActive()) return;
        left->InvalidateCell(QvGlobals.CurrentHit, QvGlobals.CurrentCell[0]);
        left->UpdateWindow();
    };
    if (id == IDC_DETAILED) {
        if (IsDetailedChecked()) {
            // Has to precede ShowRightDetail, which takes the left list's current cell as the
            // source of the detail.
            if (left->GetMode() == TQvListBox::Overview && !left->IsActive()) QvGlobals.CurrentCell[0] = 0;
            ShowRightDetail();
        } else {
            if (IsOverviewChecked())
                ShowRightOverview();
            else
                ShowRightMembers();
            SyncPaneScroll();
        }
        repaintLeftCell();
    } else if (IsOverviewChecked()) {
        // The detail on the right belongs to the left list's current cell. It is refilled only
        // when that cell could not be found again in the overview, which LeftCellKept reports as
        // 0.
        if (IsDetailedChecked()) {
            ShowLeftOverview();
            left->ScrollCurrentIntoView();
            if (LeftCellKept == 0) ShowRightDetail();
        } else {
            ShowOverview();
        }
    } else {
        ShowLeftMembers();
        // A detailed right list stays as it is; the left cell keeps its source, so the detail
        // still belongs to it.
        if (!IsDetailedChecked()) ShowRightMembers();
        left->ScrollCurrentIntoView();
    }
    ActivateCurrentPane();
}

void TQvRadioWindow::ShowRightDetail() {
    TQvListBox* left = LeftList();
    if (left == nullptr) return;
    // Two sources are in play: a, from the left list, selects what the detail shows, while b in
    // the last function is the right list's own former cell. That cell is restored only when the
    // right list is active and still contains it.
    const int16_t a = SourceOfCurrent(*left);
    Refill(
        RightList(), [a](TQvListBox& right) { right.FillGroupedDetail(QvGlobals.CurrentHit, a); },
        [](TQvListBox& right, int16_t b) {
            if (right.IsActive() && right.RowHasSource(b))
                QvGlobals.CurrentCell[1] = right.FindCellBySource(QvGlobals.CurrentHit, b);
        });
}

void TQvRadioWindow::ShowOverview() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (QvGlobals.HitCount <= 0 || left == nullptr) return;
    THourGlass wait;
    // Both sources are read before either list is reset, since the rows they refer to are dropped
    // below.
    int16_t a = SourceOfCurrent(*left), b = SourceOfCurrent(*right);
    ResetForResults(*left);
    ResetForResults(*right);
    for (int i = 0; i < QvGlobals.HitCount; ++i) {
        left->FillOverviewRow(i);
        right->FillKindRow(i);
    }
    if (left->RowHasSource(a)) QvGlobals.CurrentCell[0] = left->FindCellBySource(QvGlobals.CurrentHit, a);
    if (right->RowHasSource(b)) QvGlobals.CurrentCell[1] = right->FindCellBySource(QvGlobals.CurrentHit, b);
    RepaintNow(left);
    RepaintNow(right);
}

void TQvRadioWindow::ShowLeftOverview() {
    Refill(
        LeftList(),
        [](TQvListBox& left) {
            // Taken as kept until the search below finds that the new row lacks the source.
            // ViewChanged reads the flag right after this refill.
            LeftCellKept = 1;
            for (int i = 0; i < QvGlobals.HitCount; ++i) left.FillOverviewRow(i);
        },
        [](TQvListBox& left, int16_t a) {
            if (left.RowHasSource(a))
                QvGlobals.CurrentCell[0] = left.FindCellBySource(QvGlobals.CurrentHit, a);
            else
                LeftCellKept = 0;
        });
}

void TQvRadioWindow::ShowRightOverview() {
    Refill(
        RightList(),
        [](TQvListBox& right) {
            for (int i = 0; i < QvGlobals.HitCount; ++i) right.FillKindRow(i);
        },
        [](TQvListBox& right, int16_t b) {
            if (right.RowHasSource(b))
                QvGlobals.CurrentCell[1] = right.FindCellBySource(QvGlobals.CurrentHit, b);
        });
}

void TQvRadioWindow::ShowLeftMembers() {
    Refill(
        LeftList(), [](TQvListBox& left) { left.FillMemberList(QvGlobals.CurrentHit); },
        [](TQvListBox& left, int16_t a) {
            QvGlobals.CurrentCell[0] = left.FindCellBySource(QvGlobals.CurrentHit, a);
        });
}

void TQvRadioWindow::ShowRightMembers() {
    Refill(
        RightList(), [](TQvListBox& right) { right.FillKindList(QvGlobals.CurrentHit); },
        [](TQvListBox& right, int16_t b) {
            // Two attempts: the peer of the former source, then, if the row lacks it or the search
            // gives a negative cell, the peer for -1. If source 5 is gone, for example, cell is
            // still -1 and the second search decides.
            int16_t cell = -1;
            if (right.RowHasSource(b)) cell = right.FindPeerCell(QvGlobals.CurrentHit, b);
            if (cell < 0) cell = right.FindPeerCell(QvGlobals.CurrentHit, -1);
            QvGlobals.CurrentCell[1] = cell;
        });
}

} // namespace quilvera
