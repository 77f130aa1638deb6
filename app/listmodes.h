// The display modes of a result list (TQvListBox, app/listbox.h): one small policy per mode holds what
// differs between them, and the pane's own code is the same for all five. A policy keeps no state: it
// works on the pane it is asked for and on the context the pane passes in, the look-up state that holds
// the selection and the windows around the pane, read once per operation.
//
// | policy        | mode | current row / cell                   | rows painted    | line markers |
// |---------------|------|--------------------------------------|-----------------|--------------|
// | Overview      | 0    | CurrentHit / CurrentCell[pane]       | all             | after a row  |
// | MemberList    | 1    | CurrentHit / CurrentCell[pane]       | the current one | after a cell |
// | GroupedDetail | 2    | CurrentHit / CurrentCell[pane]       | the current one | none         |
// | FormLabels    | 3    | MorphRow / 0 (storing: MorphCell 1)  | all             | after a row  |
// | Forms         | 4    | MorphRow / MorphCell                 | see below       | none         |
//
// A click searches the current row alone in modes 1 and 2, all rows in the others. The forms pane paints
// every row while all forms show in one list, else the current one.
//
// The modes of the main view (0-2) put the current word into the input line when the pane is activated,
// look it up on Enter and copy it on the right button; the morphology window's (3, 4) switch the copy
// button of its tool bar, copy the current form (forms pane) and update its "<<" and ">>" buttons when
// the current group changes.
#pragma once

#include "app/listbox.h"
#include "app/lookupstate.h"

#include <cstdint>

namespace quilvera {

class SDIDecFrame;
class TQvButtonWindow;
class TQvInputWindow;

// What a pane's operation works on besides the pane: the look-up state, the main view's windows (each
// null when absent) and the morphology window's two check boxes (false without that window).
struct TQvPaneContext {
    TQvLookUpState& State;
    SDIDecFrame* Frame;
    TQvInputWindow* Input;
    TQvButtonWindow* Buttons;
    bool AllFormsInOneList; // check box 504 "Alle vormen in een lijst"
    bool SelectWithContext; // check box 505 "Selekteren inclusief context"
};

class TQvListBox::ModePolicy {
public:
    enum class Markers { None, AfterEachCell, AfterEachRow };

    // The policy of a display mode; a value outside the modes is taken as the overview.
    static const ModePolicy& Of(int16_t mode);

    virtual ~ModePolicy() = default;

    // Selection ----------------------------------------------------------------------------------------

    virtual int16_t CurrentRow(const TQvLookUpState& state) const = 0;
    virtual int16_t CurrentCell(const TQvLookUpState& state, int pane) const = 0;
    virtual void StoreCurrent(TQvLookUpState& state, int pane, int row, int cell) const = 0;

    // Rows and scrolling ---------------------------------------------------------------------------------

    // Whether painting visits the current row alone, and whether a click searches it alone.
    virtual bool PaintsCurrentRowOnly(const TQvPaneContext&) const { return false; }
    virtual bool HitsCurrentRowOnly() const { return false; }
    // Whether the pane scrolls vertically line for line with a peer that does so too.
    virtual bool ScrollsWithPeer() const { return false; }
    // Whether the pane belongs to the morphology window.
    virtual bool InMorphologyWindow() const { return false; }

    // Drawing --------------------------------------------------------------------------------------------

    // Draws cell c of row r, its text already converted to the Windows character set (ansi); isCurrent:
    // the current cell of an active pane. The device context has the cell's font, an opaque background
    // and the window colours. Default: the text at the cell's top left, highlighted when current, else
    // marked or on light grey as its line asks.
    virtual void DrawCell(TQvListBox& pane, TDC& dc, const TQvPaneContext& context, int r, int c,
                          const char* ansi, bool isCurrent, const TRect& update) const;
    virtual Markers LineMarkers() const { return Markers::None; }
    // Whether cell c of row r lies on the current line (drawn light grey across the pane).
    virtual bool IsCurrentLine(const TQvListBox&, const TQvLookUpState&, int, const TQvItemList&, int) const {
        return false;
    }

    // Keys and clicks ------------------------------------------------------------------------------------

    // Whether Left and Right step between the words of the current row in this pane.
    virtual bool StepsAcross(int) const { return false; }
    // Up and Down: the row and cell d lines on from the current ones; false when there is none.
    virtual bool StepVert(const TQvListBox& pane, const TQvPaneContext& context, int d, int& row,
                          int& cell) const = 0;
    // Marks what a step from (oldRow, oldCell) to the stored (row, cell) changes for repainting, and
    // scrolls where the step asks for it.
    virtual void ShowStep(TQvListBox& pane, int oldRow, int oldCell, int row, int cell) const = 0;
    // Whether the peer follows a step from oldRow to row.
    virtual bool PeerFollowsStep(int, int) const { return true; }
    // After a new selection was stored (by a key or a click), before the pane is activated.
    virtual void SelectionMoved(const TQvPaneContext&, int, int) const {}
    // The rest of activating the pane, once its current cell is shown.
    virtual void Activated(TQvListBox& pane, const TQvPaneContext& context) const = 0;
    // After a click in the pane: lets its peer follow the new selection.
    virtual void LeadClick(TQvListBox& pane, TQvListBox& peer, const TQvPaneContext& context, int oldRow,
                           int oldMorphCell) const;
    // How a pane in this mode follows its peer (the leader), whose selection moved from oldRow (and the
    // forms' oldMorphCell) to the stored one.
    virtual void Follow(TQvListBox& pane, TQvListBox& leader, const TQvPaneContext& context, int oldRow,
                        int oldMorphCell) const = 0;
    // How it follows a step of its peer across the words of a row.
    virtual void FollowAcross(TQvListBox&, TQvListBox&) const {}
    // Whether a peer of a pane in this mode marks its current cell while it is not active.
    virtual bool MarksPeerCell() const { return false; }
    // The right button: whether it selects and copies in this mode, and the copy.
    virtual bool CopiesOnRightButton() const { return true; }
    virtual void CopySelection(const TQvPaneContext& context) const = 0;
    // Enter and the double click: whether they look the current word up.
    virtual bool LooksUp() const { return !InMorphologyWindow(); }

protected:
    // The pane's parts the policies draw and lay out with.
    static TQvItemList* RowOf(TQvListBox& pane, int r) { return pane.Row(r); }
    static void SetLabelColumn(TQvListBox& pane, int x) { pane.LabelColumn = static_cast<int16_t>(x); }
    static void RaiseContent(TQvListBox& pane, int right, int top) { pane.RaiseContent(right, top); }
    static int ClientWidth(const TQvListBox& pane) { return pane.ClientWidth(); }
};

} // namespace quilvera
