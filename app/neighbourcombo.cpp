/*
 * Fills a combo box with the words near a typed one and beeps when the nearest sorts after it
 * without sharing its prefix. The comparison must come before the loop, which converts the slots
 * in place and so changes their character set.
 */
#include "app/neighbourcombo.h"

#include "engine/fold.h"
#include "platform/win/codepage.h"
#include "platform/win/system.h"

namespace quilvera {

void ShowNeighbours(TComboBox& combo, const char* key, int keyLength, char* slots, int slotSize, int count,
                    int nearest) {
    auto slot = [&](int i) { return slots + static_cast<size_t>(i) * static_cast<size_t>(slotSize); };
    if (nearest >= 0 && nearest < count && FoldComparePrefix(key, slot(nearest), keyLength) < 0)
        MessageBeep(static_cast<UINT>(-1));
    combo.ClearList();
    for (int i = 0; i < count && slot(i)[0] != '\0'; ++i) {
        OemToAnsi(slot(i), slot(i));
        combo.AddString(slot(i));
    }
    if (nearest >= 0) combo.SetSelIndex(nearest);
}

} // namespace quilvera
