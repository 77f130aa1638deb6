/*
 * Shows one pane of result rows and handles its painting, scrolling, mouse and keyboard, leaving
 * what differs between display modes to a ModePolicy. The selection lives in the look-up state
 * given to the constructor and is read and written through the policy, not kept in the pane. To
 * refill a pane, clear its rows, allocate new ones, fill them and let it paint. Painting computes
 * the scroll ranges, and scrolling the current cell into view depends on them. A step or click
 * stores the new selection, marks the old and new places for repainting, activates the cell and
 * then lets the peer pane follow.
 */
#include "app/listbox.h"

#include "app/buttonwin.h"
#include "app/globals.h"
#include "app/inputwin.h"
#include "app/listmodes.h"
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

// Separators are recognised by their exact text, spaces included. A new separator text must be
// added here, or ScrollCurrentIntoView will not scroll sideways for the words beside it.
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

} // namespace

DEFINE_RESPONSE_TABLE1(TQvListBox, TWindow)
EV_WM_KEYDOWN, EV_WM_LBUTTONDOWN, EV_WM_RBUTTONDOWN, EV_WM_LBUTTONDBLCLK, EV_WM_VSCROLL, EV_WM_HSCROLL,
    EV_COMMAND(CM_ENTER, CmEnter), EV_COMMAND(CM_TAB, CmTab),
    EV_COMMAND(CM_SHIFTTAB, CmShiftTab), END_RESPONSE_TABLE;

TQvListBox::TQvListBox(TWindow* parent, TQvLookUpState& state) : TWindow(parent), State(state) {
    Attr.Style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Attr.AccelTable = IDA_RESULTLIST;
    TEXTMETRIC tm = TFont::SystemFont().GetTextMetrics();
    // The lower limit of 1 protects the divisions by LineHeight and AveCharWidth in painting and
    // scrolling.
    LineHeight = static_cast<int16_t>(std::max(1, tm.tmHeight));
    AveCharWidth = static_cast<int16_t>(std::max(1, tm.tmAveCharWidth));
    MaxCharWidth = static_cast<int16_t>(std::max(1, tm.tmMaxCharWidth));
    // One scroll unit is an average character across and a line down. With AveCharWidth 7, a
    // horizontal position of 3 means 21 pixels.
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
    // The rows go first, so the UpdateWindow below reaches a Paint that returns at once and reads
    // no cell text.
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
    // Old rows are replaced, not kept, and the new ones have no cells until each is filled. A
    // negative count gives no rows.
    Rows.assign(static_cast<size_t>(std::max(0, n)), TQvItemList());
}

// The pointer leads into the Rows vector, so it must not be kept across ClearRows or AllocRows.
const TQvItemList* TQvListBox::GetRow(int r) const {
    return r >= 0 && r < GetRowCount() ? &Rows[static_cast<size_t>(r)] : nullptr;
}

TQvItemList* TQvListBox::Row(int r) {
    return r >= 0 && r < GetRowCount() ? &Rows[static_cast<size_t>(r)] : nullptr;
}

void TQvListBox::RaiseContent(int right, int top) {
    // The extent only grows here and ClearRows sets it back to 0: after rights of 300 and 120 the
    // width is 300.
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

const TQvListBox::ModePolicy& TQvListBox::Policy() const {
    return ModePolicy::Of(DisplayMode);
}

TQvPaneContext TQvListBox::Context() const {
    // The context is built anew on each call from the global windows and morphology options. Its
    // window pointers can be null, so users test them first.
    return TQvPaneContext{State,
                          QvGlobals.MainFrame,
                          QvGlobals.InputWindow,
                          QvGlobals.ButtonWindow,
                          MorphAllFormsInOneList(),
                          MorphSelectWithContext()};
}

int16_t TQvListBox::CurrentRow() const {
    // Which fields of State count as the current row and cell depends on the display mode, so go
    // through these methods and do not read State directly.
    return Policy().CurrentRow(State);
}

int16_t TQvListBox::CurrentCell() const {
    return Policy().CurrentCell(State, PaneIndex);
}

void TQvListBox::StoreCurrent(int row, int cell) {
    Policy().StoreCurrent(State, PaneIndex, row, cell);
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

// Turns content pixels into client pixels. With LineHeight 16 and two lines scrolled away, a cell
// at top 48 appears at 16. A missing cell gives an empty rectangle.
TRect TQvListBox::ScreenRect(int row, int cell) const {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || !r->IsCell(cell)) return TRect();
    return r->GetRect(cell).OffsetBy(-HorzPos() * AveCharWidth, -VertPos() * LineHeight);
}

// Separators are passed over, so they cannot be selected by mouse. When nothing is hit, row and
// cell keep the caller's values.
bool TQvListBox::HitTest(const TPoint& point, int& row, int& cell) const {
    int first = 0, last = GetRowCount() - 1;
    if (Policy().HitsCurrentRowOnly()) first = last = CurrentRow();
    // The bounds also cope with a current row outside the list: -1 leaves the loop nothing to
    // visit, and a row past the end fails the count test.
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
    // Treats the row number as the line number, which holds only where each row takes one line.
    // InvalidateCellLine uses the cell's own top instead.
    int y = (row - VertPos()) * LineHeight;
    InvalidateRect(TRect(0, y, ClientWidth(), y + LineHeight));
}

void TQvListBox::InvalidateCellLine(int row, int cell) {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || !r->IsCell(cell) || HWindow == nullptr) return;
    int y = ScreenRect(row, cell).top;
    // The full client width is marked, so the margin and the space to the right of the cell are
    // redrawn too.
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
    // A missing row gives 0, which is also a valid source, so the result alone does not prove that
    // the cell exists.
    const TQvItemList* r = GetRow(row);
    return r != nullptr ? r->GetSource(cell) : 0;
}

int16_t TQvListBox::FindCellBySource(int row, int source) const {
    // The result 0 means either that cell 0 matches or that no cell does. RowHasSource tells the
    // two apart, but for the current row only.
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

// Finds a cell on the same line as the peer's current cell by comparing tops. If the peer's cell
// has top 32 and the cells here have tops 0, 16, 32 and 32, source -1 gives cell 2. Any other
// source must match as well.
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
    // Moves this pane alone and does not pass the scroll on. EvVScroll relies on that when it
    // calls the peer, or the two panes would call each other without end.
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
    // Both modes must agree to scroll together, since otherwise the lines of the two panes do not
    // correspond.
    if (Peer != nullptr && Policy().ScrollsWithPeer() && Peer->Policy().ScrollsWithPeer())
        Peer->ApplyScroll(true, code, position);
}

void TQvListBox::EvHScroll(UINT code, UINT position) {
    if (Scroller->XRange <= 0) return;
    ApplyScroll(false, code, position);
}

void TQvListBox::ScrollVertTo(int position) {
    // Going through EvVScroll takes the peer along. A negative target must be raised to 0 before
    // the cast to an unsigned type.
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
    // Scrolls just far enough. With LineHeight 16, a client height of 100 and a cell at top 160, v
    // goes from 0 to 5, where the line ends at 96, unless VertRange stops it sooner.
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
    // The left edge is brought in last, so a cell wider than the window shows its beginning.
    h = HorzPos();
    while (h > 0 && cell.left - h * AveCharWidth < 0) --h;
    ScrollHorzTo(h);
}

void TQvListBox::ScrollMorphRowToTop() {
    const TQvItemList* row = GetRow(State.MorphRow);
    if (row == nullptr || !row->IsCell(1)) return;
    // Leaves one line visible above the cell: a top of 160 with LineHeight 16 gives position 9,
    // which puts the cell on the second line. A cell on the first line would give -1, hence the
    // limit below.
    int v = (row->GetRect(1).top - LineHeight) / LineHeight;
    ScrollVertTo(std::max(0, v));
}

void TQvListBox::SetScrollRanges() {
    if (HWindow == nullptr) return;
    for (int bar : {SB_HORZ, SB_VERT}) {
        // Both ranges are negative when the content is smaller than the window, and are then
        // treated like 0.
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

// Compares the bars with the ranges clamped at 0. When they agree, FollowRangesLater queues
// nothing, so a repaint caused by setting the bars does not start another round.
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
    // The window may be destroyed before the queued call runs, so the call first checks this
    // token. It reads the ranges when it runs and therefore applies the latest ones, even if
    // several paintings came in between.
    std::weak_ptr<bool> alive = AliveToken();
    RunAfterCurrentMessage([this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        RangesPending = false;
        SetScrollRanges();
    });
}

void TQvListBox::ResetHorzScroll() {
    if (HorzPos() == 0) return;
    // The scroller's own bar flag is off here, so the bar is moved separately below. The peer is
    // not involved, unlike with ScrollVertTo.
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
    // Must be set before the repaint, because DrawCell marks the current cell only in an active
    // pane. Deactivating the peer or the input line is left to the caller.
    Active = 1;
    RepaintCellNow(CurrentRow(), CurrentCell());
    ScrollCurrentIntoView();
    Policy().Activated(*this, Context());
}

void TQvListBox::DeactivateCurrentCell() {
    Active = 0;
    // The whole line is repainted, not just the cell, so that the line marker is redrawn as well.
    RepaintCellLineNow(CurrentRow(), CurrentCell());
}

void TQvListBox::ShowDetailOfCurrent() {
    if (Peer == nullptr) return;
    int16_t source = GetCellSource(State.CurrentHit, CurrentCell());
    Peer->ClearRows();
    // Rows are numbered by hit, so one is allocated for each although only the current hit's row
    // is filled.
    Peer->AllocRows(State.HitCount);
    Peer->FillGroupedDetail(State.CurrentHit, source);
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
    if (!Policy().StepsAcross(PaneIndex)) return;
    int r = CurrentRow();
    const TQvItemList* row = GetRow(r);
    if (row == nullptr) return;
    int c = CurrentCell();
    int n = c + d;
    // Words and separators alternate, so a step covers two cells: from word 0 over the separator
    // in cell 1 to word 2. Without a separator next to the word the selection stays put.
    if (!row->IsCell(n) || row->GetSource(n) != TQvItemList::kSeparator) return;
    n += d;
    if (!row->IsCell(n)) return;
    StoreCurrent(r, n);
    // The old cell is repainted after the new one is stored, or it would still be drawn as
    // current.
    RepaintCellNow(r, c);
    ActivateCurrentCell();
    if (Peer != nullptr) Peer->Policy().FollowAcross(*Peer, *this);
}

void TQvListBox::MoveVert(int d) {
    const TQvPaneContext context = Context();
    const ModePolicy& mode = Policy();
    // The old values are taken now because StoreCurrent overwrites the state, and the repainting
    // and the peer need both old and new.
    const int oldRow = CurrentRow(), oldCell = CurrentCell(), oldMorphCell = State.MorphCell;
    int row = oldRow, cell = oldCell;
    if (!mode.StepVert(*this, context, d, row, cell)) return;
    StoreCurrent(row, cell);
    // The cell is read back from the state, since the policy decides what StoreCurrent really
    // keeps.
    mode.ShowStep(*this, oldRow, oldCell, row, CurrentCell());
    mode.SelectionMoved(context, oldRow, row);
    ActivateCurrentCell();
    if (Peer != nullptr && mode.PeerFollowsStep(oldRow, row)) {
        // The peer follows last, when the new selection and this pane's scroll position are
        // settled.
        Peer->Policy().Follow(*Peer, *this, context, oldRow, oldMorphCell);
        Peer->UpdateWindow();
    }
}

// Mouse and commands ------------------------------------------------------------------------------------

void TQvListBox::SelectAt(int row, int cell) {
    const TQvPaneContext context = Context();
    int oldRow = CurrentRow(), oldCell = CurrentCell(), oldMorphCell = State.MorphCell;
    StoreCurrent(row, cell);
    // Only marks the old line. It is drawn after the state has changed, so it no longer appears as
    // selected.
    InvalidateCellLine(oldRow, oldCell);
    InvalidateCellLine(row, CurrentCell());
    Policy().SelectionMoved(context, oldRow, row);
    // The peer and the input line are switched off before this pane is switched on, which keeps a
    // single element active.
    if (Peer != nullptr) Peer->SetActive(0);
    if (context.Input != nullptr) context.Input->GetEdit()->Deactivate();
    ActivateCurrentCell();
    if (Peer == nullptr) return;
    Policy().LeadClick(*this, *Peer, context, oldRow, oldMorphCell);
    Peer->UpdateWindow();
}

void TQvListBox::EvLButtonDown(UINT, const TPoint& point) {
    if (!HasRows()) return;
    int row = 0, cell = 0;
    if (!HitTest(point, row, cell)) return;
    SelectAt(row, cell);
}

void TQvListBox::EvRButtonDown(UINT, const TPoint& point) {
    if (!HasRows() || !Policy().CopiesOnRightButton()) return;
    int row = 0, cell = 0;
    if (!HitTest(point, row, cell)) return;
    // Selecting first makes the copy take the word under the mouse and not the former selection.
    SelectAt(row, cell);
    Policy().CopySelection(Context());
}

void TQvListBox::EvLButtonDblClk(UINT, const TPoint&) {
    // No hit test is made: the first click of the pair has already selected its cell, and a double
    // click on empty space uses the existing selection.
    CmEnter();
}

void TQvListBox::CmEnter() {
    if (!HasRows() || !Policy().LooksUp()) return;
    if (TQvButtonWindow* buttons = Context().Buttons) buttons->CmLookUp();
}

void TQvListBox::CmTab() {
    TabFrom(0);
}

void TQvListBox::CmShiftTab() {
    TabFrom(1);
}

// Tab passes 0 and Shift+Tab 1. Tab moves from pane 0 to its peer and from pane 1 to the input
// line; Shift+Tab moves from pane 1 to its peer and from pane 0 to the input line. In the
// morphology window both keys just switch panes.
void TQvListBox::TabFrom(int towardsPeer) {
    DeactivateCurrentCell();
    if (PaneIndex == towardsPeer || Policy().InMorphologyWindow()) {
        if (Peer != nullptr) Peer->ActivateCurrentCell();
    } else if (TQvInputWindow* input = Context().Input) {
        input->GetEdit()->Activate();
    }
}

// Painting ----------------------------------------------------------------------------------------------

void TQvListBox::DrawLineMarker(TDC& dc, const TRect& cellRect, bool current, const TRect& update) {
    TBrush brush(current ? TColor::LtGray : WindowColor());
    int top = cellRect.top, bottom = cellRect.top + LineHeight;
    // Fills from the cell's right edge to the end of the area being repainted, and the line below
    // adds the left margin. The cell itself is left as drawn.
    if (update.right > cellRect.right) dc.FillRect(TRect(cellRect.right, top, update.right, bottom), brush);
    dc.FillRect(TRect(0, top, kMargin, bottom), brush);
}

void TQvListBox::DrawCell(TDC& dc, const TQvPaneContext& context, const TQvItemList& row, int r, int c,
                          const TRect& update) {
    const char* text = row.GetText(c);
    char ansi[kTextBuffer];
    OemToAnsiBounded(text != nullptr ? text : "", ansi, sizeof ansi);
    // Font and colours are set anew for each cell, so what the policy changed for a highlighted
    // one does not carry over.
    dc.SelectObject(ViewFont(row.GetFont(c)));
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(WindowTextColor());
    dc.SetBkColor(WindowColor());
    bool isCurrent = Active != 0 && r == CurrentRow() && c == CurrentCell();
    Policy().DrawCell(*this, dc, context, r, c, ansi, isCurrent, update);
}

void TQvListBox::Paint(TDC& dc, bool, TRect& rect) {
    if (Rows.empty()) return;
    const TQvPaneContext context = Context();
    const ModePolicy& mode = Policy();
    const ModePolicy::Markers markers = mode.LineMarkers();
    int first = 0, last = GetRowCount() - 1;
    if (mode.PaintsCurrentRowOnly(context)) first = last = CurrentRow();
    for (int r = std::max(0, first); r <= last && r < GetRowCount(); ++r) {
        const TQvItemList& row = Rows[static_cast<size_t>(r)];
        int count = row.GetCount();
        for (int c = 0; c < count; ++c) {
            TRect cell = row.GetRect(c);
            // The update area is compared with unscrolled content rectangles, so both are in
            // content pixels. A cell not yet laid out has a bottom of -1 and is skipped whenever
            // the area starts at 0 or below.
            if (cell.bottom < rect.top || cell.top > rect.bottom) continue;
            DrawCell(dc, context, row, r, c, rect);
            if (markers == ModePolicy::Markers::AfterEachCell)
                DrawLineMarker(dc, row.GetRect(c), mode.IsCurrentLine(*this, State, r, row, c), rect);
        }
        if (markers == ModePolicy::Markers::AfterEachRow && count > 0)
            DrawLineMarker(dc, row.GetRect(count - 1), mode.IsCurrentLine(*this, State, r, row, count - 1),
                           rect);
    }
    dc.RestoreFont();

    // The range is the content minus one page, in scroll units: a width of 700 with AveCharWidth 7
    // and a page of 60 gives 40. It is negative when everything fits, and the scroller then gets
    // 0.
    int horz = ContentWidth / AveCharWidth - Scroller->XPage;
    int vert = ContentHeight / LineHeight - Scroller->YPage;
    HorzRange = static_cast<int16_t>(horz);
    VertRange = static_cast<int16_t>(vert);
    Scroller->SetRange(std::max(0, horz), std::max(0, vert));
    FollowRangesLater();
}

} // namespace quilvera
