#include "app/listmodes.h"

#include "app/buttonwin.h"
#include "app/celllabel.h"
#include "app/inputwin.h"
#include "app/mainframe.h"
#include "app/secondary.h"
#include "platform/owl/gdi.h"
#include "platform/win/codepage.h"
#include "platform/win/system.h"

#include <iterator>

namespace quilvera {

namespace {

constexpr int kTextBuffer = 256; // cell texts are converted into buffers of this size

TColor WindowColor() {
    return TColor(GetSysColor(COLOR_WINDOW));
}
TColor WindowTextColor() {
    return TColor(GetSysColor(COLOR_WINDOWTEXT));
}

void Highlight(TDC& dc) {
    dc.SetTextColor(TColor(GetSysColor(COLOR_HIGHLIGHTTEXT)));
    dc.SetBkColor(TColor(GetSysColor(COLOR_HIGHLIGHT)));
}

// Up and Down in the modes of one row per line: the row d lines on, at its first cell.
bool StepToRow(const TQvListBox& pane, int d, int& row, int& cell) {
    int next = row + d;
    if (next < 0 || next >= pane.GetRowCount()) return false;
    row = next;
    cell = 0;
    return true;
}

void InvalidateRows(TQvListBox& pane, int oldRow, int row) {
    pane.InvalidateRow(oldRow);
    pane.InvalidateRow(row);
}

// The main view's modes: the selection is the current result and each pane's current cell; activating a
// pane puts its current word into the input line.
class WordPolicy : public TQvListBox::ModePolicy {
public:
    int16_t CurrentRow(const TQvLookUpState& state) const override { return state.CurrentHit; }
    int16_t CurrentCell(const TQvLookUpState& state, int pane) const override {
        return state.CurrentCell[pane & 1];
    }
    void StoreCurrent(TQvLookUpState& state, int pane, int row, int cell) const override {
        state.CurrentHit = static_cast<int16_t>(row);
        state.CurrentCell[pane & 1] = static_cast<int16_t>(cell);
    }

    void Activated(TQvListBox& pane, const TQvPaneContext& context) const override {
        const char* text = pane.CurrentText();
        if (text != nullptr && context.Input != nullptr) {
            char ansi[kTextBuffer];
            OemToAnsiBounded(text, ansi, sizeof ansi);
            context.Input->SetTextQuietly(ansi);
        }
        if (context.Buttons != nullptr) context.Buttons->EnableLookUp(true);
        if (context.Frame != nullptr) context.Frame->ShowAttributes();
        if (context.Buttons != nullptr)
            context.Buttons->EnableMorphology(text != nullptr && ActiveMorphCode() != nullptr);
    }

    void CopySelection(const TQvPaneContext& context) const override {
        if (context.Frame != nullptr) context.Frame->CmCopy();
    }
};

// Mode 0: one row per result, row i on line i.
class OverviewPolicy final : public WordPolicy {
public:
    bool ScrollsWithPeer() const override { return true; }
    Markers LineMarkers() const override { return Markers::AfterEachRow; }
    bool IsCurrentLine(const TQvListBox&, const TQvLookUpState& state, int r, const TQvItemList&,
                       int) const override {
        return r == state.CurrentHit;
    }
    bool StepsAcross(int) const override { return true; }

    // Up and Down: the first word of the result before or after.
    bool StepVert(const TQvListBox& pane, const TQvPaneContext&, int d, int& row, int& cell) const override {
        return StepToRow(pane, d, row, cell);
    }
    void ShowStep(TQvListBox& pane, int oldRow, int, int row, int) const override {
        InvalidateRows(pane, oldRow, row);
    }
    void SelectionMoved(const TQvPaneContext& context, int oldRow, int row) const override {
        if (row != oldRow && context.Buttons != nullptr) context.Buttons->ShowPosition();
    }

    // The row's first word when the result changed; the current cell repainted when it did not.
    void Follow(TQvListBox& pane, TQvListBox&, const TQvPaneContext& context, int oldRow,
                int) const override {
        int row = pane.CurrentRow();
        if (row == oldRow) {
            pane.InvalidateCell(row, pane.CurrentCell());
            return;
        }
        StoreCurrent(context.State, pane.GetPaneIndex(), row, 0);
        InvalidateRows(pane, oldRow, row);
    }
};

// Mode 1: the current result's row, a line per source word.
class MemberListPolicy final : public WordPolicy {
public:
    bool PaintsCurrentRowOnly(const TQvPaneContext&) const override { return true; }
    bool HitsCurrentRowOnly() const override { return true; }
    bool ScrollsWithPeer() const override { return true; }
    Markers LineMarkers() const override { return Markers::AfterEachCell; }
    bool IsCurrentLine(const TQvListBox& pane, const TQvLookUpState&, int r, const TQvItemList& row,
                       int c) const override {
        return r == pane.CurrentRow() && pane.HasCurrentCell() &&
               row.GetRect(c).top == row.GetRect(pane.CurrentCell()).top;
    }
    // The right pane's lines hold several translations.
    bool StepsAcross(int pane) const override { return pane == 1; }

    // Up and Down: the first word of the line before or after.
    bool StepVert(const TQvListBox& pane, const TQvPaneContext&, int d, int& r, int& cell) const override {
        const TQvItemList* row = pane.GetRow(r);
        if (row == nullptr || !row->IsCell(cell)) return false;
        int top = row->GetRect(cell).top;
        int n = cell + d;
        while (row->IsCell(n) && (row->GetSource(n) == TQvItemList::kSeparator || row->GetRect(n).top == top))
            n += d;
        if (!row->IsCell(n)) return false;
        while (n >= 2 && row->GetSource(n - 1) == TQvItemList::kSeparator) n -= 2;
        cell = n;
        return true;
    }
    void ShowStep(TQvListBox& pane, int oldRow, int oldCell, int row, int cell) const override {
        pane.InvalidateCellLine(oldRow, oldCell);
        pane.InvalidateCellLine(row, cell);
    }

    // The first cell on the line of the leader's current cell.
    void Follow(TQvListBox& pane, TQvListBox&, const TQvPaneContext& context, int, int) const override {
        int row = pane.CurrentRow();
        int old = pane.CurrentCell();
        int found = pane.FindPeerCell(row, -1);
        StoreCurrent(context.State, pane.GetPaneIndex(), row, found);
        pane.InvalidateCellLine(row, old);
        pane.InvalidateCellLine(row, found);
    }
};

// Mode 2, right pane: the current result's translations of one word, a line per cell, by class under
// their headings.
class GroupedDetailPolicy final : public WordPolicy {
public:
    bool PaintsCurrentRowOnly(const TQvPaneContext&) const override { return true; }
    bool HitsCurrentRowOnly() const override { return true; }

    // A heading ("*a") with its rule at the middle of the line; a translation joined to the margin by a
    // short vertical stroke.
    void DrawCell(TQvListBox& pane, TDC& dc, const TQvPaneContext&, int r, int c, const char* ansi,
                  bool isCurrent, const TRect&) const override {
        TRect rect = pane.GetRow(r)->GetRect(c);
        const int lineHeight = pane.GetLineHeight();
        if (ansi[0] == '*') {
            dc.TextOut(rect.left, rect.top, ansi + 1);
            int y = rect.top + lineHeight / 2;
            dc.MoveTo(rect.left + pane.GetMaxCharWidth(), y);
            dc.LineTo(ClientWidth(pane) - 2 * pane.GetMaxCharWidth(), y);
            return;
        }
        int x = TQvListBox::kMargin + pane.GetAveCharWidth() / 2;
        dc.MoveTo(x, rect.top);
        dc.LineTo(x, rect.top + lineHeight);
        if (isCurrent) Highlight(dc);
        dc.DrawText(ansi, -1, rect, DT_LEFT | DT_TOP);
    }

    // Up and Down: the translation before or after, over the headings.
    bool StepVert(const TQvListBox& pane, const TQvPaneContext&, int d, int& r, int& cell) const override {
        const TQvItemList* row = pane.GetRow(r);
        if (row == nullptr) return false;
        int n = cell + d;
        while (n >= 1 && n < row->GetCount() && row->GetSource(n) == TQvItemList::kSeparator) n += d;
        if (n < 1 || n >= row->GetCount()) return false;
        cell = n;
        return true;
    }
    // The first translation brings the heading above it back into view.
    void ShowStep(TQvListBox& pane, int oldRow, int oldCell, int row, int cell) const override {
        pane.InvalidateCell(oldRow, oldCell);
        pane.InvalidateCell(row, cell);
        if (cell == 1) pane.ResetVertScroll();
    }
    bool PeerFollowsStep(int, int) const override { return false; }

    // A click in the detail moves no word of the peer: its current cell is repainted.
    void LeadClick(TQvListBox&, TQvListBox& peer, const TQvPaneContext&, int oldRow, int) const override {
        peer.InvalidateCell(oldRow, peer.CurrentCell());
    }
    // The detail follows its peer's word, by keys or clicks.
    void Follow(TQvListBox&, TQvListBox& leader, const TQvPaneContext&, int, int) const override {
        leader.ShowDetailOfCurrent();
    }
    void FollowAcross(TQvListBox&, TQvListBox& leader) const override { leader.ShowDetailOfCurrent(); }
    bool MarksPeerCell() const override { return true; }
};

// The morphology window's modes: the selection is the current form group and form; a change of group
// updates the window's "<<" and ">>" buttons.
class MorphPolicy : public TQvListBox::ModePolicy {
public:
    int16_t CurrentRow(const TQvLookUpState& state) const override { return state.MorphRow; }
    bool InMorphologyWindow() const override { return true; }
    void SelectionMoved(const TQvPaneContext&, int, int) const override { MorphUpdateFormButtons(); }
};

// Mode 3, left pane: one row per form group, row i on line i.
class FormLabelsPolicy final : public MorphPolicy {
public:
    int16_t CurrentCell(const TQvLookUpState&, int) const override { return 0; }
    // A new group starts at its first form.
    void StoreCurrent(TQvLookUpState& state, int, int row, int) const override {
        state.MorphRow = static_cast<int16_t>(row);
        state.MorphCell = 1;
    }

    Markers LineMarkers() const override { return Markers::AfterEachRow; }
    bool IsCurrentLine(const TQvListBox&, const TQvLookUpState& state, int r, const TQvItemList&,
                       int) const override {
        return r == state.MorphRow;
    }

    bool StepVert(const TQvListBox& pane, const TQvPaneContext&, int d, int& row, int& cell) const override {
        return StepToRow(pane, d, row, cell);
    }
    void ShowStep(TQvListBox& pane, int oldRow, int, int row, int) const override {
        InvalidateRows(pane, oldRow, row);
    }
    void Activated(TQvListBox&, const TQvPaneContext&) const override { MorphEnableCopyButton(false); }

    // The leader's group marked, and brought into view.
    void Follow(TQvListBox& pane, TQvListBox&, const TQvPaneContext& context, int oldRow,
                int) const override {
        InvalidateRows(pane, oldRow, context.State.MorphRow);
        pane.UpdateWindow();
        pane.ScrollCurrentIntoView();
    }

    bool CopiesOnRightButton() const override { return false; }
    void CopySelection(const TQvPaneContext&) const override {}
};

// Mode 4, right pane: one row per group, a heading line and then its forms; all groups stacked, or the
// current group alone.
class FormsPolicy final : public MorphPolicy {
public:
    int16_t CurrentCell(const TQvLookUpState& state, int) const override { return state.MorphCell; }
    void StoreCurrent(TQvLookUpState& state, int, int row, int cell) const override {
        state.MorphRow = static_cast<int16_t>(row);
        state.MorphCell = static_cast<int16_t>(cell);
    }
    bool PaintsCurrentRowOnly(const TQvPaneContext& context) const override {
        return !context.AllFormsInOneList;
    }

    // A heading between two rules; a form line with its label right-aligned before the form, the cell's
    // rectangle laid over the form (and its label, when selecting with context).
    void DrawCell(TQvListBox& pane, TDC& dc, const TQvPaneContext& context, int r, int c, const char* ansi,
                  bool isCurrent, const TRect& update) const override {
        TQvItemList& row = *RowOf(pane, r);
        TRect rect = row.GetRect(c);
        const int margin = TQvListBox::kMargin, ave = pane.GetAveCharWidth();
        if (row.GetSource(c) == TQvItemList::kSeparator) {
            int y = rect.top + pane.GetLineHeight() / 2;
            dc.MoveTo(margin, y);
            dc.LineTo(margin + pane.GetMaxCharWidth(), y);
            dc.TextOut(rect.left, rect.top, ansi);
            dc.MoveTo(rect.right, y);
            dc.LineTo(update.right, y);
            return;
        }
        char label[kTextBuffer], form[kTextBuffer];
        SplitCellLabel(ansi, label, sizeof label, form, sizeof form);
        if (label[0] != '\0') {
            dc.SelectObject(ViewFont(SDIDecFrame::FontTimesItalic));
            TSize size = dc.GetTextExtent(label);
            int x = 9 * ave + margin - size.cx;
            if (isCurrent && context.SelectWithContext) Highlight(dc);
            dc.TextOut(x, rect.top, label);
            dc.SetTextColor(WindowTextColor());
            dc.SetBkColor(WindowColor());
            SetLabelColumn(pane, x);
        }
        dc.SelectObject(ViewFont(row.GetFont(c)));
        int formX = 10 * ave + margin;
        TSize size = dc.GetTextExtent(form);
        if (isCurrent) Highlight(dc);
        dc.TextOut(formX, rect.top, form);
        int left = context.SelectWithContext ? pane.GetLabelColumn() - ave : formX;
        row.SetRect(c, left, formX + size.cx, rect.top, rect.bottom);
        RaiseContent(pane, formX + size.cx, 0);
    }

    // Up and Down: the form before or after in the group; with all forms in one list, past the group's
    // end the first form of the group before or after.
    bool StepVert(const TQvListBox& pane, const TQvPaneContext& context, int d, int& row,
                  int& cell) const override {
        int n = cell + d;
        const TQvItemList* items = pane.GetRow(row);
        if (items == nullptr || n < 1 || n >= items->GetCount()) {
            if (!context.AllFormsInOneList) return false;
            const TQvListBox* peer = pane.GetPeer();
            int next = row + d;
            if (peer == nullptr || next < 0 || next >= peer->GetRowCount()) return false;
            const TQvItemList* nextRow = pane.GetRow(next);
            if (nextRow == nullptr || !nextRow->IsCell(1)) return false;
            row = next;
            n = 1;
        }
        cell = n;
        return true;
    }
    // The first form of the first group brings the pane back to its top.
    void ShowStep(TQvListBox& pane, int oldRow, int oldCell, int row, int cell) const override {
        pane.InvalidateCellLine(oldRow, oldCell);
        pane.InvalidateCellLine(row, cell);
        if (row == 0 && cell == 1) pane.ResetVertScroll();
    }
    bool PeerFollowsStep(int oldRow, int row) const override { return row != oldRow; }
    void Activated(TQvListBox&, const TQvPaneContext&) const override { MorphEnableCopyButton(true); }

    // All forms: the leader's group scrolled to the top; otherwise the leader's group alone.
    void Follow(TQvListBox& pane, TQvListBox&, const TQvPaneContext& context, int oldRow,
                int oldMorphCell) const override {
        if (context.AllFormsInOneList) {
            pane.InvalidateCellLine(oldRow, oldMorphCell);
            pane.ScrollMorphRowToTop();
            return;
        }
        pane.ClearRows();
        pane.FillMorphForms(context.State.MorphRow);
        pane.Invalidate();
    }

    void CopySelection(const TQvPaneContext&) const override { MorphCopyForm(); }
};

} // namespace

const TQvListBox::ModePolicy& TQvListBox::ModePolicy::Of(int16_t mode) {
    static const OverviewPolicy overview;
    static const MemberListPolicy memberList;
    static const GroupedDetailPolicy groupedDetail;
    static const FormLabelsPolicy formLabels;
    static const FormsPolicy forms;
    static const ModePolicy* const policies[] = {&overview, &memberList, &groupedDetail, &formLabels, &forms};
    return mode >= 0 && mode < static_cast<int16_t>(std::size(policies)) ? *policies[mode] : overview;
}

void TQvListBox::ModePolicy::DrawCell(TQvListBox& pane, TDC& dc, const TQvPaneContext& context, int r, int c,
                                      const char* ansi, bool isCurrent, const TRect&) const {
    const TQvItemList& row = *pane.GetRow(r);
    TRect rect = row.GetRect(c);
    const TQvListBox* peer = pane.GetPeer();
    bool marked = false;
    if (isCurrent) {
        Highlight(dc);
    } else if (pane.GetPaneIndex() == 0 && !pane.IsActive() && peer != nullptr &&
               peer->Policy().MarksPeerCell() && r == pane.CurrentRow() && c == pane.CurrentCell()) {
        dc.SetBkColor(TColor::LtGray);
        marked = true;
    } else if (IsCurrentLine(pane, context.State, r, row, c)) {
        dc.SetBkColor(TColor::LtGray);
    }
    dc.TextOut(rect.left, rect.top, ansi);
    if (marked) {
        dc.MoveTo(rect.left, rect.top + 1);
        dc.LineTo(rect.right, rect.top + 1);
        dc.MoveTo(rect.left, rect.bottom - 1);
        dc.LineTo(rect.right, rect.bottom - 1);
    }
}

void TQvListBox::ModePolicy::LeadClick(TQvListBox& pane, TQvListBox& peer, const TQvPaneContext& context,
                                       int oldRow, int oldMorphCell) const {
    peer.Policy().Follow(peer, pane, context, oldRow, oldMorphCell);
}

} // namespace quilvera
