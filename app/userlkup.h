// UsrLkupDlg: the private dictionary's look-up dialog (dialog resource 310). The user types a word in the
// edit 311; on every change the combo box 312 lists the private dictionary's key words around it (15
// before the nearest one, 31 in all) with the nearest selected, and the plain speaker beep sounds when the
// nearest word does not begin with the typed text. The word of the combo box at the last successful
// update (the nearest word, or the one the user chose from the list) is copied into the frame's key
// buffer (Windows character set), which the frame looks up when the dialog ends with OK.
#pragma once

#include "app/resources.h"
#include "platform/owl/controls.h"
#include "platform/owl/dialog.h"

#include <cstdint>

namespace quilvera {

class UsrLkupDlg : public TDialog {
public:
    static constexpr int kKeySize = 80;    // the typed text (79 characters and a NUL)
    static constexpr int16_t kBefore = 15; // words before the nearest one
    static constexpr int16_t kSlots = 31;
    static constexpr int kComboTextSize = 128; // at most 127 characters of the combo box's text

    // The dialog on parent (the private-dictionary frame); keyBuffer (keyBufferSize bytes, at least 1)
    // receives the chosen word.
    UsrLkupDlg(TWindow* parent, char* keyBuffer, int keyBufferSize, int resId = IDD_USERLOOKUP);
    // Frees the slot buffers and the key buffer.
    ~UsrLkupDlg() override;

    TEdit* GetEdit() const { return Edit; }
    TComboBox* GetCombo() const { return Combo; }
    // The typed text as the last change read it (code page 437); "" before the set-up.
    const char* GetTypedKey() const { return Key != nullptr ? Key : ""; }

    // EN_CHANGE of 311: refills the list from the typed text (see the top of this file).
    void UpdateNeighbours();
    // CBN_SELCHANGE of 312: the chosen word replaces the edit's text and goes into the key buffer.
    void NeighbourChosen();

protected:
    // Centres the dialog on its parent, allocates the key buffer and the slots (empty), focus to the edit,
    // updating flag 0.
    void SetupWindow() override;

private:
    // The combo box's text (at most 127 characters) into the frame's key buffer.
    void CopyComboText();

    TEdit* Edit;
    TComboBox* Combo;
    char* Key = nullptr;
    int16_t BeforeCount = kBefore;
    int16_t SlotCount = kSlots;
    char (*Slots)[80] = nullptr;
    int16_t Updating = 0;
    char* FrameKey;
    int FrameKeySize;

    DECLARE_RESPONSE_TABLE(UsrLkupDlg);
};

} // namespace quilvera
