#include "app/listbox.h"

#include "app/buttonwin.h"
#include "app/celllabel.h"
#include "app/globals.h"
#include "app/inputwin.h"
#include "app/mainframe.h"
#include "app/resources.h"
#include "app/secondary.h"
#include "platform/owl/gdi.h"
#include "platform/owl/scroller.h"
#include "platform/win/codepage.h"
#include "platform/win/loop.h"
#include "platform/win/system.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace quilvera {

namespace {

constexpr int kTextBuffer = 256; // cell texts are converted into buffers of this size

bool IsSeparatorText(const char* text) {
    return text != nullptr &&
           (std::strcmp(text, ", ") == 0 || std::strcmp(text, " (") == 0 || std::strcmp(text, ")") == 0);
}

TColor WindowColor() {
    return TColor(GetSysColor(COLOR_WINDOW));
}
TColor WindowTextColor() {
    return TColor(GetSysColor(COLOR_WINDOWTEXT));
}
TColor HighlightColor() {
    return TColor(GetSysColor(COLOR_HIGHLIGHT));
}
TColor HighlightTextColor() {
    return TColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
}

} // namespace

DEFINE_RESPONSE_TABLE1(TQvListBox, TWindow)
EV_WM_KEYDOWN, EV_WM_LBUTTONDOWN, EV_WM_RBUTTONDOWN, EV_WM_LBUTTONDBLCLK, EV_WM_VSCROLL, EV_WM_HSCROLL,
    EV_COMMAND(CM_ENTER, CmEnter), EV_COMMAND(CM_TAB, CmTab),
    EV_COMMAND(CM_SHIFTTAB, CmShiftTab), END_RESPONSE_TABLE;

TQvListBox::TQvListBox(TWindow* parent) : TWindow(parent) {
    Attr.Style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Attr.AccelTable = IDA_RESULTLIST;
    TEXTMETRIC tm = TFont::SystemFont().GetTextMetrics();
    LineHeight = static_cast<int16_t>(std::max(1, tm.tmHeight));
    AveCharWidth = static_cast<int16_t>(std::max(1, tm.tmAveCharWidth));
    MaxCharWidth = static_cast<int16_t>(std::max(1, tm.tmMaxCharWidth));
    Scroller = new TScroller(this, AveCharWidth, LineHeight, 0, 0);
    // The pane alone sets the bars' ranges; the scroller touches them only inside EvVScroll / EvHScroll.
    Scroller->HasHScrollBar = false;
    Scroller->HasVScrollBar = false;
}

TQvListBox::~TQvListBox() = default;

void TQvListBox::SetupWindow() {
    TWindow::SetupWindow();
    ShowScrollBar(SB_HORZ, true);
    ShowScrollBar(SB_VERT, true);
    Active = 0;
}

// Rows --------------------------------------------------------------------------------------------------

void TQvListBox::ClearRows() {
    Rows.clear();
    ContentWidth = 0;
    ContentHeight = 0;
    HorzRange = 0;
    VertRange = 0;
    Scroller->SetRange(0, 0);
    Scroller->ScrollTo(0, 0);
    if (HWindow != nullptr) {
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        Invalidate();
        UpdateWindow();
        ShowScrollBar(SB_HORZ, true);
        ShowScrollBar(SB_VERT, true);
    }
}

void TQvListBox::AllocRows(int n) {
    Rows.assign(static_cast<size_t>(std::max(0, n)), TQvItemList());
}

const TQvItemList* TQvListBox::GetRow(int r) const {
    return r >= 0 && r < GetRowCount() ? &Rows[static_cast<size_t>(r)] : nullptr;
}

TQvItemList* TQvListBox::Row(int r) {
    return r >= 0 && r < GetRowCount() ? &Rows[static_cast<size_t>(r)] : nullptr;
}

void TQvListBox::RaiseContent(int right, int top) {
    ContentWidth = static_cast<int16_t>(std::max<int>(ContentWidth, right));
    ContentHeight = static_cast<int16_t>(std::max<int>(ContentHeight, top));
}

// State -------------------------------------------------------------------------------------------------

int TQvListBox::HorzPos() const {
    return static_cast<int>(Scroller->XPos);
}

int TQvListBox::VertPos() const {
    return static_cast<int>(Scroller->YPos);
}

int16_t TQvListBox::CurrentRow() const {
    return DisplayMode <= GroupedDetail ? QvGlobals.CurrentHit : QvGlobals.MorphRow;
}

int16_t TQvListBox::CurrentCell() const {
    switch (DisplayMode) {
    case FormLabels:
        return 0;
    case Forms:
        return QvGlobals.MorphCell;
    default:
        return QvGlobals.CurrentCell[PaneIndex & 1];
    }
}

void TQvListBox::StoreCurrent(int row, int cell) {
    switch (DisplayMode) {
    case FormLabels:
        QvGlobals.MorphRow = static_cast<int16_t>(row);
        QvGlobals.MorphCell = 1;
        break;
    case Forms:
        QvGlobals.MorphRow = static_cast<int16_t>(row);
        QvGlobals.MorphCell = static_cast<int16_t>(cell);
        break;
    default:
        QvGlobals.CurrentHit = static_cast<int16_t>(row);
        QvGlobals.CurrentCell[PaneIndex & 1] = static_cast<int16_t>(cell);
        break;
    }
}

bool TQvListBox::HasCurrentCell() const {
    const TQvItemList* row = GetRow(CurrentRow());
    return row != nullptr && row->IsCell(CurrentCell());
}

const char* TQvListBox::CurrentText() const {
    const TQvItemList* row = GetRow(CurrentRow());
    return row != nullptr ? row->GetText(CurrentCell()) : nullptr;
}

int TQvListBox::ClientWidth() const {
    return HWindow != nullptr ? GetClientRect().Width() : 0;
}

int TQvListBox::ClientHeight() const {
    return HWindow != nullptr ? GetClientRect().Height() : 0;
}

TRect TQvListBox::ScreenRect(int row, int cell) const {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || !r->IsCell(cell)) return TRect();
    return r->GetRect(cell).OffsetBy(-HorzPos() * AveCharWidth, -VertPos() * LineHeight);
}

bool TQvListBox::HitTest(const TPoint& point, int& row, int& cell) const {
    int first = 0, last = GetRowCount() - 1;
    if (DisplayMode == MemberList || DisplayMode == GroupedDetail) first = last = CurrentRow();
    for (int r = std::max(0, first); r <= last && r < GetRowCount(); ++r) {
        const TQvItemList& items = Rows[static_cast<size_t>(r)];
        for (int c = 0; c < items.GetCount(); ++c) {
            if (items.GetSource(c) == TQvItemList::kSeparator) continue;
            TRect s = ScreenRect(r, c);
            // Top and both side edges belong to the cell, the bottom edge does not.
            if (point.x >= s.left && point.x <= s.right && point.y >= s.top && point.y < s.bottom) {
                row = r;
                cell = c;
                return true;
            }
        }
    }
    return false;
}

// Repainting --------------------------------------------------------------------------------------------

void TQvListBox::InvalidateCell(int row, int cell) {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || !r->IsCell(cell) || HWindow == nullptr) return;
    InvalidateRect(ScreenRect(row, cell));
}

void TQvListBox::InvalidateRow(int row) {
    if (HWindow == nullptr) return;
    int y = (row - VertPos()) * LineHeight;
    InvalidateRect(TRect(0, y, ClientWidth(), y + LineHeight));
}

void TQvListBox::InvalidateCellLine(int row, int cell) {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || !r->IsCell(cell) || HWindow == nullptr) return;
    int y = ScreenRect(row, cell).top;
    InvalidateRect(TRect(0, y, ClientWidth(), y + LineHeight));
}

void TQvListBox::RepaintCellNow(int row, int cell) {
    InvalidateCell(row, cell);
    UpdateWindow();
}

void TQvListBox::RepaintCellLineNow(int row, int cell) {
    InvalidateCellLine(row, cell);
    UpdateWindow();
}

// Cell queries ------------------------------------------------------------------------------------------

int16_t TQvListBox::GetCellSource(int row, int cell) const {
    const TQvItemList* r = GetRow(row);
    return r != nullptr ? r->GetSource(cell) : 0;
}

int16_t TQvListBox::FindCellBySource(int row, int source) const {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr) return 0;
    for (int c = 0; c < r->GetCount(); ++c)
        if (r->GetSource(c) == source) return static_cast<int16_t>(c);
    return 0;
}

int16_t TQvListBox::RowHasSource(int source) const {
    const TQvItemList* r = GetRow(CurrentRow());
    if (r == nullptr) return 0;
    for (int c = 0; c < r->GetCount(); ++c)
        if (r->GetSource(c) == source) return 1;
    return 0;
}

int16_t TQvListBox::FindPeerCell(int row, int source) const {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || Peer == nullptr || !Peer->HasCurrentCell()) return -1;
    int top = Peer->GetRow(Peer->CurrentRow())->GetRect(Peer->CurrentCell()).top;
    for (int c = 0; c < r->GetCount(); ++c) {
        int cellTop = r->GetRect(c).top;
        if (cellTop > top) break; // cells lie in line order
        if (cellTop == top && (source == -1 || r->GetSource(c) == source)) return static_cast<int16_t>(c);
    }
    return -1;
}

// Scrolling ---------------------------------------------------------------------------------------------

void TQvListBox::ApplyScroll(bool vertical, UINT code, UINT position) {
    if (HWindow == nullptr) return;
    if (code == SB_THUMBPOSITION) SetScrollPos(vertical ? SB_VERT : SB_HORZ, static_cast<int>(position));
    if (vertical) {
        Scroller->HasVScrollBar = true;
        Scroller->VScroll(code, static_cast<int>(position));
        Scroller->HasVScrollBar = false;
    } else {
        Scroller->HasHScrollBar = true;
        Scroller->HScroll(code, static_cast<int>(position));
        Scroller->HasHScrollBar = false;
    }
}

void TQvListBox::EvVScroll(UINT code, UINT position) {
    if (Scroller->YRange <= 0) return;
    ApplyScroll(true, code, position);
    bool together = DisplayMode != GroupedDetail && DisplayMode != FormLabels && DisplayMode != Forms;
    if (together && Peer != nullptr && Peer->GetMode() != GroupedDetail)
        Peer->ApplyScroll(true, code, position);
}

void TQvListBox::EvHScroll(UINT code, UINT position) {
    if (Scroller->XRange <= 0) return;
    ApplyScroll(false, code, position);
}

void TQvListBox::ScrollVertTo(int position) {
    if (position != VertPos()) EvVScroll(SB_THUMBPOSITION, static_cast<UINT>(std::max(0, position)));
}

void TQvListBox::ScrollHorzTo(int position) {
    if (position != HorzPos()) EvHScroll(SB_THUMBPOSITION, static_cast<UINT>(std::max(0, position)));
}

void TQvListBox::ScrollCurrentIntoView() {
    if (!HasCurrentCell() || HWindow == nullptr) return;
    const TQvItemList& row = Rows[static_cast<size_t>(CurrentRow())];
    int c = CurrentCell();
    TRect cell = row.GetRect(c);

    // Vertically, within the range the last painting computed.
    int clientHeight = ClientHeight();
    int v = VertPos();
    if (cell.top - v * LineHeight + LineHeight > clientHeight) {
        while (v < VertRange && cell.top - v * LineHeight + LineHeight > clientHeight) ++v;
    } else {
        while (v > 0 && cell.top - v * LineHeight < 0) --v;
    }
    ScrollVertTo(v);

    // Horizontally only for a word among separators (an overview row or a line of translations).
    int neighbour = c > 0 ? c - 1 : c + 1;
    if (row.GetCount() < 2 || !IsSeparatorText(row.GetText(neighbour))) {
        ResetHorzScroll();
        return;
    }
    int clientWidth = ClientWidth();
    int h = HorzPos();
    while (h < HorzRange && cell.right - h * AveCharWidth > clientWidth) ++h;
    ScrollHorzTo(h);
    h = HorzPos();
    while (h > 0 && cell.left - h * AveCharWidth < 0) --h;
    ScrollHorzTo(h);
}

void TQvListBox::ScrollMorphRowToTop() {
    const TQvItemList* row = GetRow(QvGlobals.MorphRow);
    if (row == nullptr || !row->IsCell(1)) return;
    int v = (row->GetRect(1).top - LineHeight) / LineHeight;
    ScrollVertTo(std::max(0, v));
}

void TQvListBox::SetScrollRanges() {
    if (HWindow == nullptr) return;
    for (int bar : {SB_HORZ, SB_VERT}) {
        const int range = bar == SB_HORZ ? HorzRange : VertRange;
        if (range > 0) {
            SetScrollRange(bar, 0, range);
            continue;
        }
        SetScrollPos(bar, 0);
        int lo = 0, hi = 0;
        GetScrollRange(bar, lo, hi);
        if (lo == 0 && hi == 0) continue;
        // An empty range would hide the bar; the pane keeps both bars.
        SetScrollRange(bar, 0, 0);
        ShowScrollBar(bar, true);
    }
}

bool TQvListBox::BarsShowRanges() const {
    for (int bar : {SB_HORZ, SB_VERT}) {
        int lo = 0, hi = 0;
        GetScrollRange(bar, lo, hi);
        if (lo != 0 || hi != std::max(0, static_cast<int>(bar == SB_HORZ ? HorzRange : VertRange)))
            return false;
    }
    return true;
}

void TQvListBox::FollowRangesLater() {
    if (RangesPending || HWindow == nullptr || BarsShowRanges()) return;
    // Not while painting: setting a bar may lay the window out again.
    RangesPending = true;
    std::weak_ptr<bool> alive = AliveToken();
    RunAfterCurrentMessage([this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        RangesPending = false;
        SetScrollRanges();
    });
}

void TQvListBox::ResetHorzScroll() {
    if (HorzPos() == 0) return;
    Scroller->ScrollTo(0, Scroller->YPos);
    if (HWindow != nullptr) SetScrollPos(SB_HORZ, 0);
}

void TQvListBox::ResetVertScroll() {
    if (VertPos() == 0) return;
    Scroller->ScrollTo(Scroller->XPos, 0);
    if (HWindow != nullptr) SetScrollPos(SB_VERT, 0);
}

// Activation --------------------------------------------------------------------------------------------

void TQvListBox::ActivateCurrentCell() {
    if (HWindow != nullptr) SetFocus();
    Active = 1;
    RepaintCellNow(CurrentRow(), CurrentCell());
    ScrollCurrentIntoView();
    if (DisplayMode <= GroupedDetail) {
        const char* text = CurrentText();
        TQvInputWindow* input = QvGlobals.InputWindow;
        if (text != nullptr && input != nullptr) {
            char ansi[kTextBuffer];
            OemToAnsiBounded(text, ansi, sizeof ansi);
            input->SetTextQuietly(ansi);
        }
        TQvButtonWindow* buttons = QvGlobals.ButtonWindow;
        if (buttons != nullptr) buttons->EnableLookUp(true);
        if (QvGlobals.MainFrame != nullptr) QvGlobals.MainFrame->ShowAttributes();
        if (buttons != nullptr) buttons->EnableMorphology(text != nullptr && ActiveMorphCode() != nullptr);
    } else if (DisplayMode == Forms) {
        MorphEnableCopyButton(true);
    } else {
        MorphEnableCopyButton(false);
    }
}

void TQvListBox::DeactivateCurrentCell() {
    Active = 0;
    RepaintCellLineNow(CurrentRow(), CurrentCell());
}

void TQvListBox::ShowDetailOfCurrent() {
    if (Peer == nullptr) return;
    int16_t source = GetCellSource(QvGlobals.CurrentHit, CurrentCell());
    Peer->ClearRows();
    Peer->AllocRows(QvGlobals.HitCount);
    Peer->FillGroupedDetail(QvGlobals.CurrentHit, source);
    if (Peer->HWindow != nullptr) {
        Peer->Invalidate();
        Peer->UpdateWindow();
    }
}

// Keyboard ----------------------------------------------------------------------------------------------

void TQvListBox::EvKeyDown(UINT key, UINT, UINT) {
    if (!HasRows()) return;
    switch (key) {
    case VK_LEFT:
        MoveHorz(-1);
        break;
    case VK_RIGHT:
        MoveHorz(1);
        break;
    case VK_UP:
        MoveVert(-1);
        break;
    case VK_DOWN:
        MoveVert(1);
        break;
    default:
        break;
    }
}

void TQvListBox::MoveHorz(int d) {
    if (!(DisplayMode == Overview || (DisplayMode == MemberList && PaneIndex == 1))) return;
    int r = CurrentRow();
    const TQvItemList* row = GetRow(r);
    if (row == nullptr) return;
    int c = CurrentCell();
    int n = c + d;
    if (!row->IsCell(n) || row->GetSource(n) != TQvItemList::kSeparator) return;
    n += d;
    if (!row->IsCell(n)) return;
    StoreCurrent(r, n);
    RepaintCellNow(r, c);
    ActivateCurrentCell();
    if (Peer != nullptr && Peer->GetMode() == GroupedDetail) ShowDetailOfCurrent();
}

void TQvListBox::MoveVert(int d) {
    int r = CurrentRow();
    int c = CurrentCell();
    switch (DisplayMode) {
    case Overview: {
        int nr = r + d;
        if (nr < 0 || nr >= GetRowCount()) return;
        StoreCurrent(nr, 0);
        InvalidateRow(r);
        InvalidateRow(nr);
        ActivateCurrentCell();
        if (Peer != nullptr) {
            if (Peer->GetMode() == GroupedDetail) {
                ShowDetailOfCurrent();
            } else {
                QvGlobals.CurrentCell[Peer->GetPaneIndex() & 1] = 0;
                Peer->InvalidateRow(r);
                Peer->InvalidateRow(nr);
                Peer->UpdateWindow();
            }
        }
        if (QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->ShowPosition();
        return;
    }
    case MemberList: {
        const TQvItemList* row = GetRow(r);
        if (row == nullptr || !row->IsCell(c)) return;
        int top = row->GetRect(c).top;
        int n = c + d;
        while (row->IsCell(n) && (row->GetSource(n) == TQvItemList::kSeparator || row->GetRect(n).top == top))
            n += d;
        if (!row->IsCell(n)) return;
        while (n >= 2 && row->GetSource(n - 1) == TQvItemList::kSeparator) n -= 2;
        StoreCurrent(r, n);
        InvalidateCellLine(r, c);
        InvalidateCellLine(r, n);
        ActivateCurrentCell();
        if (Peer != nullptr) {
            if (Peer->GetMode() == GroupedDetail) {
                ShowDetailOfCurrent();
            } else {
                int old = Peer->CurrentCell();
                int found = Peer->FindPeerCell(r, -1);
                QvGlobals.CurrentCell[Peer->GetPaneIndex() & 1] = static_cast<int16_t>(found);
                Peer->InvalidateCellLine(r, old);
                Peer->InvalidateCellLine(r, found);
                Peer->UpdateWindow();
            }
        }
        return;
    }
    case GroupedDetail: {
        const TQvItemList* row = GetRow(r);
        if (row == nullptr) return;
        int n = c + d;
        while (n >= 1 && n < row->GetCount() && row->GetSource(n) == TQvItemList::kSeparator) n += d;
        if (n < 1 || n >= row->GetCount()) return;
        InvalidateCell(r, c);
        StoreCurrent(r, n);
        InvalidateCell(r, n);
        if (n == 1) ResetVertScroll();
        ActivateCurrentCell();
        return;
    }
    case FormLabels: {
        int nr = QvGlobals.MorphRow + d;
        if (nr < 0 || nr >= GetRowCount()) return;
        int old = QvGlobals.MorphRow;
        QvGlobals.MorphRow = static_cast<int16_t>(nr);
        MorphUpdateFormButtons();
        QvGlobals.MorphCell = 1;
        InvalidateRow(old);
        InvalidateRow(nr);
        ActivateCurrentCell();
        if (Peer != nullptr) {
            if (MorphAllFormsInOneList()) {
                Peer->ScrollMorphRowToTop();
            } else {
                Peer->ClearRows();
                Peer->FillMorphForms(nr);
                Peer->Invalidate();
                Peer->UpdateWindow();
            }
        }
        return;
    }
    case Forms: {
        int row = QvGlobals.MorphRow;
        int n = QvGlobals.MorphCell + d;
        const TQvItemList* items = GetRow(row);
        if (items == nullptr || n < 1 || n >= items->GetCount()) {
            if (!MorphAllFormsInOneList()) return;
            row = QvGlobals.MorphRow + d;
            n = 1;
            if (Peer == nullptr || row < 0 || row >= Peer->GetRowCount()) return;
            const TQvItemList* next = GetRow(row);
            if (next == nullptr || !next->IsCell(1)) return;
        }
        int oldRow = QvGlobals.MorphRow, oldCell = QvGlobals.MorphCell;
        QvGlobals.MorphRow = static_cast<int16_t>(row);
        MorphUpdateFormButtons();
        QvGlobals.MorphCell = static_cast<int16_t>(n);
        InvalidateCellLine(oldRow, oldCell);
        InvalidateCellLine(row, n);
        if (row == 0 && n == 1) ResetVertScroll();
        ActivateCurrentCell();
        if (row != oldRow && Peer != nullptr) {
            Peer->InvalidateRow(oldRow);
            Peer->InvalidateRow(row);
            Peer->UpdateWindow();
            Peer->ScrollCurrentIntoView();
        }
        return;
    }
    default:
        return;
    }
}

// Mouse and commands ------------------------------------------------------------------------------------

void TQvListBox::SelectAt(int row, int cell) {
    int oldRow = CurrentRow(), oldCell = CurrentCell(), oldMorphCell = QvGlobals.MorphCell;
    StoreCurrent(row, cell);
    InvalidateCellLine(oldRow, oldCell);
    InvalidateCellLine(row, CurrentCell());
    if (DisplayMode == Overview && row != oldRow && QvGlobals.ButtonWindow != nullptr)
        QvGlobals.ButtonWindow->ShowPosition();
    if (Peer != nullptr) Peer->SetActive(0);
    if (QvGlobals.InputWindow != nullptr) QvGlobals.InputWindow->GetEdit()->Deactivate();
    ActivateCurrentCell();
    PeerFollows(oldRow, oldCell, oldMorphCell);
}

void TQvListBox::PeerFollows(int oldRow, int oldCell, int oldMorphCell) {
    (void)oldCell;
    if (Peer == nullptr) return;
    int row = CurrentRow();
    if (DisplayMode == GroupedDetail) {
        Peer->InvalidateCell(oldRow, Peer->CurrentCell());
    } else {
        switch (Peer->GetMode()) {
        case GroupedDetail:
            ShowDetailOfCurrent();
            break;
        case Overview:
            if (row == oldRow) {
                Peer->InvalidateCell(row, Peer->CurrentCell());
            } else {
                QvGlobals.CurrentCell[Peer->GetPaneIndex() & 1] = 0;
                Peer->InvalidateRow(oldRow);
                Peer->InvalidateRow(row);
            }
            break;
        case MemberList: {
            int old = Peer->CurrentCell();
            int found = Peer->FindPeerCell(row, -1);
            QvGlobals.CurrentCell[Peer->GetPaneIndex() & 1] = static_cast<int16_t>(found);
            Peer->InvalidateCellLine(row, old);
            Peer->InvalidateCellLine(row, found);
            break;
        }
        case Forms:
            if (MorphAllFormsInOneList()) {
                Peer->InvalidateCellLine(oldRow, oldMorphCell);
                Peer->ScrollMorphRowToTop();
            } else {
                Peer->ClearRows();
                Peer->FillMorphForms(QvGlobals.MorphRow);
                Peer->Invalidate();
            }
            MorphUpdateFormButtons();
            break;
        case FormLabels:
            Peer->InvalidateRow(oldRow);
            Peer->InvalidateRow(QvGlobals.MorphRow);
            Peer->ScrollCurrentIntoView();
            MorphUpdateFormButtons();
            break;
        default:
            break;
        }
    }
    Peer->UpdateWindow();
}

void TQvListBox::EvLButtonDown(UINT, const TPoint& point) {
    if (!HasRows()) return;
    int row = 0, cell = 0;
    if (!HitTest(point, row, cell)) return;
    SelectAt(row, cell);
}

void TQvListBox::EvRButtonDown(UINT, const TPoint& point) {
    if (!HasRows() || DisplayMode == FormLabels) return;
    int row = 0, cell = 0;
    if (!HitTest(point, row, cell)) return;
    SelectAt(row, cell);
    if (DisplayMode == Forms)
        MorphCopyForm();
    else if (QvGlobals.MainFrame != nullptr)
        QvGlobals.MainFrame->CmCopy();
}

void TQvListBox::EvLButtonDblClk(UINT, const TPoint&) {
    CmEnter();
}

void TQvListBox::CmEnter() {
    if (!HasRows() || IsMorphPane()) return;
    if (QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->CmLookUp();
}

void TQvListBox::CmTab() {
    DeactivateCurrentCell();
    if (PaneIndex == 0 || IsMorphPane()) {
        if (Peer != nullptr) Peer->ActivateCurrentCell();
    } else if (QvGlobals.InputWindow != nullptr) {
        QvGlobals.InputWindow->GetEdit()->Activate();
    }
}

void TQvListBox::CmShiftTab() {
    DeactivateCurrentCell();
    if (PaneIndex == 1 || IsMorphPane()) {
        if (Peer != nullptr) Peer->ActivateCurrentCell();
    } else if (QvGlobals.InputWindow != nullptr) {
        QvGlobals.InputWindow->GetEdit()->Activate();
    }
}

// Painting ----------------------------------------------------------------------------------------------

bool TQvListBox::IsCurrentLine(int r, const TQvItemList& row, int c) const {
    switch (DisplayMode) {
    case Overview:
        return r == QvGlobals.CurrentHit;
    case FormLabels:
        return r == QvGlobals.MorphRow;
    case MemberList:
        return r == CurrentRow() && HasCurrentCell() && row.GetRect(c).top == row.GetRect(CurrentCell()).top;
    default:
        return false;
    }
}

void TQvListBox::DrawLineMarker(TDC& dc, const TRect& cellRect, bool current, const TRect& update) {
    TBrush brush(current ? TColor::LtGray : WindowColor());
    int top = cellRect.top, bottom = cellRect.top + LineHeight;
    if (update.right > cellRect.right) dc.FillRect(TRect(cellRect.right, top, update.right, bottom), brush);
    dc.FillRect(TRect(0, top, kMargin, bottom), brush);
}

void TQvListBox::DrawCell(TDC& dc, const TQvItemList& row, int r, int c, const TRect& update) {
    const char* text = row.GetText(c);
    char ansi[kTextBuffer];
    OemToAnsiBounded(text != nullptr ? text : "", ansi, sizeof ansi);
    TRect rect = row.GetRect(c);
    dc.SelectObject(ViewFont(row.GetFont(c)));
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(WindowTextColor());
    dc.SetBkColor(WindowColor());
    bool isCurrent = Active != 0 && r == CurrentRow() && c == CurrentCell();
    auto highlight = [&dc] {
        dc.SetTextColor(HighlightTextColor());
        dc.SetBkColor(HighlightColor());
    };

    switch (DisplayMode) {
    case GroupedDetail:
        if (ansi[0] == '*') {
            dc.TextOut(rect.left, rect.top, ansi + 1);
            int y = rect.top + LineHeight / 2;
            dc.MoveTo(rect.left + MaxCharWidth, y);
            dc.LineTo(ClientWidth() - 2 * MaxCharWidth, y);
        } else {
            int x = kMargin + AveCharWidth / 2;
            dc.MoveTo(x, rect.top);
            dc.LineTo(x, rect.top + LineHeight);
            if (isCurrent) highlight();
            dc.DrawText(ansi, -1, rect, DT_LEFT | DT_TOP);
        }
        return;
    case Forms: {
        if (row.GetSource(c) == TQvItemList::kSeparator) {
            int y = rect.top + LineHeight / 2;
            dc.MoveTo(kMargin, y);
            dc.LineTo(kMargin + MaxCharWidth, y);
            dc.TextOut(rect.left, rect.top, ansi);
            dc.MoveTo(rect.right, y);
            dc.LineTo(update.right, y);
            return;
        }
        char label[kTextBuffer], form[kTextBuffer];
        SplitCellLabel(ansi, label, sizeof label, form, sizeof form);
        bool context = MorphSelectWithContext();
        if (label[0] != '\0') {
            dc.SelectObject(ViewFont(SDIDecFrame::FontTimesItalic));
            TSize size = dc.GetTextExtent(label);
            int x = 9 * AveCharWidth + kMargin - size.cx;
            if (isCurrent && context) highlight();
            dc.TextOut(x, rect.top, label);
            dc.SetTextColor(WindowTextColor());
            dc.SetBkColor(WindowColor());
            LabelColumn = static_cast<int16_t>(x);
        }
        dc.SelectObject(ViewFont(row.GetFont(c)));
        int formX = 10 * AveCharWidth + kMargin;
        TSize size = dc.GetTextExtent(form);
        if (isCurrent) highlight();
        dc.TextOut(formX, rect.top, form);
        int left = context ? LabelColumn - AveCharWidth : formX;
        Rows[static_cast<size_t>(r)].SetRect(c, left, formX + size.cx, rect.top, rect.bottom);
        RaiseContent(formX + size.cx, 0);
        return;
    }
    default:
        break;
    }

    bool marked = false;
    if (isCurrent) {
        highlight();
    } else if (PaneIndex == 0 && Active == 0 && Peer != nullptr && Peer->GetMode() == GroupedDetail &&
               r == CurrentRow() && c == CurrentCell()) {
        dc.SetBkColor(TColor::LtGray);
        marked = true;
    } else if (IsCurrentLine(r, row, c)) {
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

void TQvListBox::Paint(TDC& dc, bool, TRect& rect) {
    if (Rows.empty()) return;
    int first = 0, last = GetRowCount() - 1;
    if (DisplayMode == MemberList || DisplayMode == GroupedDetail ||
        (DisplayMode == Forms && !MorphAllFormsInOneList()))
        first = last = CurrentRow();
    for (int r = std::max(0, first); r <= last && r < GetRowCount(); ++r) {
        const TQvItemList& row = Rows[static_cast<size_t>(r)];
        int count = row.GetCount();
        for (int c = 0; c < count; ++c) {
            TRect cell = row.GetRect(c);
            if (cell.bottom < rect.top || cell.top > rect.bottom) continue;
            DrawCell(dc, row, r, c, rect);
            if (DisplayMode == MemberList) DrawLineMarker(dc, row.GetRect(c), IsCurrentLine(r, row, c), rect);
        }
        if ((DisplayMode == Overview || DisplayMode == FormLabels) && count > 0)
            DrawLineMarker(dc, row.GetRect(count - 1), IsCurrentLine(r, row, count - 1), rect);
    }
    dc.RestoreFont();

    int horz = ContentWidth / AveCharWidth - Scroller->XPage;
    int vert = ContentHeight / LineHeight - Scroller->YPage;
    HorzRange = static_cast<int16_t>(horz);
    VertRange = static_cast<int16_t>(vert);
    Scroller->SetRange(std::max(0, horz), std::max(0, vert));
    FollowRangesLater();
}

} // namespace quilvera
