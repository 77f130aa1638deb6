// The neighbour list of a typed word as a combo box shows it: in the main view's input line and in the
// private dictionary's look-up dialog.
#pragma once

#include "platform/owl/controls.h"

namespace quilvera {

// Fills combo with the words of slots (count slots of slotSize bytes each, code page 437, up to the first
// empty slot), converting each slot to the Windows character set in place, and selects slot nearest (none
// when it is negative). When nearest is one of the slots and its word follows key (code page 437) without
// beginning with the first keyLength bytes of key, the plain beep comes first.
void ShowNeighbours(TComboBox& combo, const char* key, int keyLength, char* slots, int slotSize, int count,
                    int nearest);

} // namespace quilvera
