// TQvLookUpState: the selection state of the current look-up that the result lists keep and share: the
// results' count, the current result and each main list's current cell, and the morphology window's
// current form group and form. The program's one instance is the base of QvGlobals (app/globals.h); a
// result list is given the state it works on when it is built, and its display modes read and store the
// selection there (app/listbox.h, app/listmodes.h).
#pragma once

#include <cstdint>

namespace quilvera {

struct TQvLookUpState {
    // Number of results of the last look-up; 0 when there are none.
    int16_t HitCount = 0;
    // Index of the current result, from 0; -1 while the overview is being built row by row.
    int16_t CurrentHit = 0;
    // Current cell of the left (index 0) and of the right (index 1) result list of the main view.
    int16_t CurrentCell[2] = {0, 0};
    // Current form row (form group) of the morphology window, and the current cell within that row
    // (cell 0 is the group's heading, so the first form is cell 1).
    int16_t MorphRow = 0;
    int16_t MorphCell = 0;
    // The morphological alternative shown.
    int16_t MorphAlternative = 0;
};

} // namespace quilvera
