// TQvListBox: a result list (called a pane), rows of cells drawn in the main frame's five fonts.
//
// Panes come in pairs (TQvTransWindow): in the main window the left pane (pane index 0) shows words of the
// source language and the right one (pane index 1) words of the target language; the morphology window's
// pair shows the form groups' names (left) and the forms (right). The two panes of a pair are each
// other's peer and follow each other's selection.
//
// Display modes, set by the fill operations (app/listfill.cpp):
//
// | mode | what           | filled by                     | rows                                          |
// |------|----------------|-------------------------------|-----------------------------------------------|
// | 0    | overview       | FillOverviewRow / FillKindRow | one per result, row i on line i               |
// | 1    | member list    | FillMemberList / FillKindList | the current result's row; a line per word     |
// | 2    | grouped detail | FillGroupedDetail (right)     | the current result's row; a line per cell     |
// | 3    | form labels    | FillMorphList                 | one per form group, row i on line i           |
// | 4    | forms          | FillMorphForms                | one per group: a heading line, then its forms |
//
// Cell kinds the fills make (font: index into the main frame's fonts; source: see app/itemlist.h):
//
// | kind                                         | text                  | font    | source        |
// |----------------------------------------------|-----------------------|---------|---------------|
// | looked-up word of an overview row            | the member's word     | 0       | member index  |
// | other word of an overview row                | the member's word     | 2       | member index  |
// | overview brackets and commas                 | " (", ", ", ")"       | 2       | -2            |
// | word of the member list                      | the member's word     | 1       | member index  |
// | translation of class 'a' / 'b' (kind row, kind list) | the member's word | 0 / 2 | member index  |
// | comma before a translation                   | ", "                  | as the translation | -2 |
// | detail heading                               | "*a", "*b", "*c"      | 1       | -2            |
// | detail translation of class 'a', 'b', 'c'    | the member's word     | 0, 2, 3 | member index  |
// | form-group label (form-label pane)           | label text            | 1       | group index   |
// | form-group heading (forms pane)              | label text            | 4       | -2            |
// | form line                                    | form text             | 1       | -1            |
//
// The pane stores no selection of its own; the look-up state it is given (app/lookupstate.h, the
// program's is QvGlobals) does, by mode: modes 0-2 row CurrentHit and cell CurrentCell[pane index]; mode
// 3 row MorphRow and cell 0 (storing sets MorphCell to 1); mode 4 row MorphRow and cell MorphCell. A
// current cell of -1 means none; a pane with no current cell marks no cell and line, copies nothing into
// the input line and ignores Up and Down in the member list. What differs between the modes lives in one
// policy per mode (app/listmodes.h).
//
// Geometry: cells are laid out in content pixels, lines one line height apart from y = 0, the left margin
// 6 pixels. A content point (x, y) shows at (x - h * average character width, y - v * line height), h and
// v the scroller's positions. Line height and character widths are those of the display's default font.
//
// Every operation that takes a row or a cell does nothing (or gives 0 or null) for a row or cell outside
// the pane's; keys, clicks, double clicks and Enter do nothing in a pane without rows; scroll requests
// do nothing while the range is 0.
#pragma once

#include "app/itemlist.h"
#include "app/lookupstate.h"
#include "platform/owl/window.h"

#include <cstdint>
#include <vector>

class ConceptPart;

namespace quilvera {

struct TQvPaneContext;

class TQvListBox : public TWindow {
public:
    enum Mode : int16_t { Overview = 0, MemberList = 1, GroupedDetail = 2, FormLabels = 3, Forms = 4 };
    static constexpr int kMargin = 6;
    // What differs between the display modes: one policy per mode (app/listmodes.h).
    class ModePolicy;

    // A pane whose selection lives in state, which outlives it.
    TQvListBox(TWindow* parent, TQvLookUpState& state);
    ~TQvListBox() override;

    // Rows ------------------------------------------------------------------------------------------------

    // Deletes all rows; content size and ranges 0; the scroller and both bars at 0; the pane repainted at
    // once; both bars shown.
    void ClearRows();
    // n empty rows (after ClearRows).
    void AllocRows(int n);
    int16_t GetRowCount() const { return static_cast<int16_t>(Rows.size()); }
    bool HasRows() const { return !Rows.empty(); }
    // Row r, null outside the rows.
    const TQvItemList* GetRow(int r) const;

    // Fills (app/listfill.cpp; the pane's rows must exist where a fill does not make them) ---------------

    // Left pane, row r on line r: the looked-up word and up to five further words of the meaning.
    void FillOverviewRow(int r);
    // Right pane, row r on line r: the translations of classes 'a' and 'b' for the looked-up word.
    void FillKindRow(int r);
    // Left pane: the source members of result r, one per line.
    void FillMemberList(int r);
    // Right pane: line i holds the 'a' and 'b' translations of source member i.
    void FillKindList(int r);
    // Right pane: the translations of result r against source member m, grouped by class under headings.
    void FillGroupedDetail(int r, int m);
    // Morphology window, left pane: one row per form group (makes its rows; MorphRow := 0).
    void FillMorphList();
    // Morphology window, right pane: all groups (g = -1) or group g alone, stacked from line 0 (makes its
    // rows; MorphCell := 1).
    void FillMorphForms(int g);
    // Width and height of the cell's text in its font; (0, 0) outside the rows.
    TSize MeasureCell(int row, int cell);

    // Selection -------------------------------------------------------------------------------------------

    // Focus and active flag; the current cell repainted and brought into view; in modes 0-2 its word goes
    // into the input line, "Zoek op" is enabled, the status bar shows the attributes and "Morfologie..."
    // follows the word's morphology code; in mode 4 the morphology copy button is enabled, in mode 3
    // disabled.
    void ActivateCurrentCell();
    // Active flag 0; the current cell's line repainted at once.
    void DeactivateCurrentCell();
    // Scrolls until the current cell is visible (within the ranges the last painting computed).
    void ScrollCurrentIntoView();
    // Forms pane: the heading of group MorphRow to the top line.
    void ScrollMorphRowToTop();
    // Each bar's range to 0 .. the stored range; a stored range of 0 or less sets the bar's position to 0
    // and empties its range (the bar stays shown). Besides the size changes that call it, it runs after
    // every painting that computed ranges the bars do not show (after a fill), once the current message
    // is handled, so the bars follow the contents.
    void SetScrollRanges();
    void ResetHorzScroll();
    void ResetVertScroll();
    void InvalidateCell(int row, int cell);
    // The line at y = row x line height over the whole client width (modes 0 and 3).
    void InvalidateRow(int row);
    // The cell's line over the whole client width.
    void InvalidateCellLine(int row, int cell);
    // The cell's source index; 0 outside the row.
    int16_t GetCellSource(int row, int cell) const;
    // The first cell of the row with that source index; 0 when there is none.
    int16_t FindCellBySource(int row, int source) const;
    // 1 when the current result's row holds a cell with that source index.
    int16_t RowHasSource(int source) const;
    // The first cell of the row on the line of the peer's current cell that carries the source index
    // (any, for -1); -1 when there is none.
    int16_t FindPeerCell(int row, int source) const;
    // For a peer in mode 2: refills it with the grouped detail of the member under this pane's current
    // cell and repaints it at once.
    void ShowDetailOfCurrent();
    // Left and Right, Up and Down.
    void MoveHorz(int d);
    void MoveVert(int d);
    // Scroll as a scroll-bar message with that code and thumb position would; the vertical one moves the
    // peer along in the overview and the member list.
    virtual void EvVScroll(UINT code, UINT position);
    virtual void EvHScroll(UINT code, UINT position);

    // State -----------------------------------------------------------------------------------------------

    int16_t IsActive() const { return Active; }
    void SetActive(int16_t active) { Active = active; }
    int16_t GetMode() const { return DisplayMode; }
    void SetMode(int16_t mode) { DisplayMode = mode; }
    int16_t GetPaneIndex() const { return PaneIndex; }
    void SetPaneIndex(int16_t index) { PaneIndex = index; }
    TQvListBox* GetPeer() const { return Peer; }
    void SetPeer(TQvListBox* peer) { Peer = peer; }
    int16_t GetLineHeight() const { return LineHeight; }
    int16_t GetAveCharWidth() const { return AveCharWidth; }
    int16_t GetMaxCharWidth() const { return MaxCharWidth; }
    int16_t GetContentWidth() const { return ContentWidth; }
    int16_t GetContentHeight() const { return ContentHeight; }
    int16_t GetHorzRange() const { return HorzRange; }
    int16_t GetVertRange() const { return VertRange; }
    int16_t GetLabelColumn() const { return LabelColumn; }
    // The scroller's positions.
    int HorzPos() const;
    int VertPos() const;

    // The current row and cell by the mode (table above), and storing them.
    int16_t CurrentRow() const;
    int16_t CurrentCell() const;
    void StoreCurrent(int row, int cell);
    // Whether the current cell lies in the current row.
    bool HasCurrentCell() const;
    // The current cell's text (code page 437), null when there is none.
    const char* CurrentText() const;
    // The cell's rectangle on screen (client coordinates).
    TRect ScreenRect(int row, int cell) const;
    // The cell under a client point in the rows that the mode searches, or false.
    bool HitTest(const TPoint& point, int& row, int& cell) const;

    // Messages --------------------------------------------------------------------------------------------

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    void EvLButtonDown(UINT modKeys, const TPoint& point);
    void EvRButtonDown(UINT modKeys, const TPoint& point);
    void EvLButtonDblClk(UINT modKeys, const TPoint& point);
    void EvVScroll(UINT code, UINT position, HWND control) { (void)control, EvVScroll(code, position); }
    void EvHScroll(UINT code, UINT position, HWND control) { (void)control, EvHScroll(code, position); }
    void CmEnter();
    void CmTab();
    void CmShiftTab();

protected:
    void SetupWindow() override;

private:
    // The policy of the pane's display mode, and the context its operations pass to it.
    const ModePolicy& Policy() const;
    TQvPaneContext Context() const;
    TQvItemList* Row(int r);
    // The start of a fill of row r (app/listfill.cpp): the row (null outside the rows, and then nothing
    // changes), the display mode set, and the result's source and target parts.
    TQvItemList* StartFill(int r, int16_t mode, ConceptPart*& source, ConceptPart*& target);
    void RepaintCellNow(int row, int cell);
    void RepaintCellLineNow(int row, int cell);
    void ScrollVertTo(int position);
    void ScrollHorzTo(int position);
    void ApplyScroll(bool vertical, UINT code, UINT position);
    // Makes a cell current as a click does and lets the peer follow.
    void SelectAt(int row, int cell);
    // Tab (from pane 0) and Shift+Tab (from pane 1) lead from that pane to its peer and from the other
    // one to the input line; in the morphology window both lead to the peer.
    void TabFrom(int towardsPeer);
    void RaiseContent(int right, int top);
    int ClientWidth() const;
    int ClientHeight() const;
    // Painting.
    void DrawCell(TDC& dc, const TQvPaneContext& context, const TQvItemList& row, int r, int c,
                  const TRect& update);
    void DrawLineMarker(TDC& dc, const TRect& cellRect, bool current, const TRect& update);
    // Whether both bars show the stored ranges; SetScrollRanges after the current message when they do not.
    bool BarsShowRanges() const;
    void FollowRangesLater();

    TQvLookUpState& State;
    int16_t Active = 0;
    int16_t DisplayMode = Overview;
    int16_t PaneIndex = 0;
    int16_t LineHeight = 16;
    int16_t AveCharWidth = 8;
    int16_t MaxCharWidth = 16;
    int16_t HorzRange = 0;
    int16_t VertRange = 0;
    int16_t LabelColumn = 0;
    std::vector<TQvItemList> Rows;
    int16_t ContentWidth = 0;
    int16_t ContentHeight = 0;
    TQvListBox* Peer = nullptr;
    bool RangesPending = false;

    DECLARE_RESPONSE_TABLE(TQvListBox);
};

} // namespace quilvera
