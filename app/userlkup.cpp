/*
 * A change of the edit looks the typed text up in the private dictionary, refills the combo box
 * with neighbouring key words and copies the combo box's text into the caller's buffer, which can
 * thus be read after the dialog has ended. Choosing from the list writes the word back to the edit
 * and so raises the same notification; the Updating flag tells the two paths apart.
 */
#include "app/userlkup.h"

#include "app/globals.h"
#include "app/neighbourcombo.h"
#include "platform/win/codepage.h"
#include "userdict/userdict.h"

#include <algorithm>
#include <cstring>

namespace quilvera {

static_assert(UserDict::kNeighbourSize == 80, "the dialog's slots are neighbour-list slots");

DEFINE_RESPONSE_TABLE1(UsrLkupDlg, TDialog)
EV_EN_CHANGE(IDC_LOOKUPEDIT, UpdateNeighbours),
    EV_CBN_SELCHANGE(IDC_LOOKUPLIST, NeighbourChosen), END_RESPONSE_TABLE;

UsrLkupDlg::UsrLkupDlg(TWindow* parent, char* keyBuffer, int keyBufferSize, int resId)
    : TDialog(parent, resId), FrameKey(keyBuffer), FrameKeySize(keyBufferSize) {
    Edit = new TEdit(this, IDC_LOOKUPEDIT);
    Combo = new TComboBox(this, IDC_LOOKUPLIST);
}

UsrLkupDlg::~UsrLkupDlg() {
    delete[] Slots;
    delete[] Key;
}

void UsrLkupDlg::SetupWindow() {
    TDialog::SetupWindow();
    if (Parent != nullptr && Parent->GetHandle() != nullptr) {
        TRect parent = Parent->GetWindowRect();
        TRect own = GetWindowRect();
        MoveWindow(parent.left + parent.Width() / 2 - own.Width() / 2,
                   parent.top + parent.Height() / 2 - own.Height() / 2, own.Width(), own.Height(), false);
    }
    delete[] Key;
    Key = new char[kKeySize]();
    BeforeCount = kBefore;
    SlotCount = kSlots;
    delete[] Slots;
    Slots = new char[kSlots][UserDict::kNeighbourSize]();
    Edit->SetFocus();
    Updating = 0;
}

void UsrLkupDlg::CopyComboText() {
    if (FrameKey == nullptr || FrameKeySize < 1) return;
    // The smaller size wins: with the frame's 132-byte buffer the limit is 128, so 127 characters
    // and the NUL.
    Combo->GetText(FrameKey, std::min(kComboTextSize, FrameKeySize));
}

void UsrLkupDlg::UpdateNeighbours() {
    if (Key == nullptr || Slots == nullptr) return; // before the set-up
    if (Updating != 0) {
        CopyComboText();
        return;
    }
    Edit->GetText(Key, kKeySize);
    AnsiToOem(Key, Key);
    if (Key[0] == '\0') {
        Combo->ClearList();
        return;
    }
    if (CurrentUserDict == nullptr) return;
    const int16_t nearest = CurrentUserDict->NeighbourList(Key, Slots, BeforeCount, nullptr, nullptr);
    // On this return the list and the caller's buffer stay as the last update left them.
    if (nearest < 0 || nearest >= SlotCount) return;
    ShowNeighbours(*Combo, Key, static_cast<int>(std::strlen(Key)), Slots[0], UserDict::kNeighbourSize,
                   SlotCount, nearest);
    CopyComboText();
}

void UsrLkupDlg::NeighbourChosen() {
    char word[kComboTextSize];
    Combo->GetText(word, sizeof word);
    // Clear and Insert re-enter UpdateNeighbours through the edit's change notification. With the
    // flag set it only copies the chosen word and does not rebuild the list the user is choosing
    // from.
    Updating = 1;
    Edit->SetFocus();
    Edit->Clear();
    Edit->Insert(word);
    Updating = 0;
}

} // namespace quilvera
