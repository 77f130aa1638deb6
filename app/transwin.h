// TQvTransWindow, the pair of result lists (the main view's, and a second one in the morphology window),
// and two small operations on the main view's pair.
#pragma once

#include "app/listbox.h"
#include "platform/owl/layout.h"

namespace quilvera {

class TQvTransWindow : public TLayoutWindow {
public:
    // The left list (pane index 0) from the left edge to 49 % of the width, the right list (pane index 1)
    // from 51 % to the right edge, both from top to bottom; each is the other's peer.
    TQvTransWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);

    TQvListBox* GetLeft() const { return Left; }
    TQvListBox* GetRight() const { return Right; }
    // Pane index 0 or 1; null otherwise.
    TQvListBox* GetPane(int index) const { return index == 0 ? Left : index == 1 ? Right : nullptr; }

private:
    TQvListBox* Left;
    TQvListBox* Right;
};

// The main view's left and right lists; null before the main client exists.
TQvListBox* LeftList();
TQvListBox* RightList();

// Empties a main list and gives it one empty row per result of the look-up, the rows its fills take.
void ResetForResults(TQvListBox& list);

// Restores the main view's active element: the left list activates its current cell when it is the
// active one, else the right list when it is, else the input line when its input-active flag is set;
// otherwise nothing.
void ActivateCurrentPane();

// Gives the main view's right list the left list's vertical scroll position when they differ.
void SyncPaneScroll();

} // namespace quilvera
