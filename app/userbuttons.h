// UsrButtonWindow: the button pane below the card window. Its ten buttons step through the private
// dictionary in key order, open the look-up dialog and run the editing of a card; every command works on
// CurrentCard and CurrentUserDict and ends by setting the buttons from the dictionary and the card.
//
// Buttons (five columns of two rows; columns at the given percentages of the pane's width, the top row at
// the pane's top, the bottom row 2 layout units below it, every button 12 units high):
//
// | column   | top row           | bottom row              |
// |----------|-------------------|-------------------------|
// | 2 - 12   | 706 "<<"          | 707 ">>"                |
// | 14 - 26  | 708 "Eerste"      | 709 "Laatste"           |
// | 28 - 50  | 710 "Nieuw"       | 711 "Bewaren"           |
// | 52 - 74  | 712 "Zoek op"     | 715 "Verwijderen"       |
// | 76 - 98  | 714 "Wijzigen"    | 713 "Annuleren"         |
//
// Editing (the card window's edit mode and new-card flag):
//
// | state    | entered by                                  | enabled              | left by                 |
// |----------|---------------------------------------------|----------------------|-------------------------|
// | browsing | start, "Bewaren", "Annuleren", failed "Wijzigen" | by UpdateButtons | "Nieuw", "Wijzigen" | |
// new card | "Nieuw" (the previous card kept as backup)  | "Bewaren", "Annuleren" | "Bewaren" (inserted, or
// discarded with a message), "Annuleren" (backup back) | | changing | "Wijzigen" (record locked and reread)
// | "Bewaren", "Annuleren" | "Bewaren" (rewritten and unlocked, or unlocked unchanged), "Annuleren"
// (unlocked) |
//
// Messages (OK button only): "Geen permissie tot wijzigen" and "Een lege woordkaart wordt niet bewaard!"
// and "Geen permissie de woordkaart te verwijderen" with "Quilvera melding"; "Woordkaart niet bewaard!"
// and "Wijzigingen zijn niet bewaard!" with "Quilvera foutmelding". A navigation button that finds no
// card beeps (MessageBeep -1). Every failure leaves the dictionary as it was and holds no record lock;
// after a failed rewrite the card is read again, so the card window shows it as stored (the card as
// "Wijzigen" read it when the record cannot be read).
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/layout.h"

#include <cstdint>

class UserCard;

namespace quilvera {

class UsrButtonWindow : public TLayoutWindow {
public:
    // Builds the ten buttons with the layout above; records itself as QvGlobals.CardButtons.
    UsrButtonWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    // Deletes a backup card left over (the window closed while a new card was typed).
    ~UsrButtonWindow() override;

    // Sets every button and the frame's Copy and Paste tool-bar buttons from the dictionary and the card:
    // "<<" / ">>" when there is a card before / after CurrentCard; "Eerste", "Laatste", "Zoek op" when the
    // dictionary holds a card beside its field-names card; "Wijzigen", "Verwijderen" when, besides, the
    // current card is not empty; "Nieuw" on; those three off for a dictionary open read-only; "Bewaren",
    // "Annuleren" off; Copy as "<<" and ">>" are
    // possible, Paste off. While the card window is in edit mode only "Bewaren" and "Annuleren" stay
    // enabled (and Paste on, Copy off), so that no refresh from elsewhere opens a way out of the edit.
    void UpdateButtons();
    // Disables all ten buttons.
    void DisableAll();
    // The common ending of the commands: focus to the selected row's value cell, the value cells repainted
    // at once, UpdateButtons.
    void Refresh();

    int16_t GetNamesChanged() const { return NamesChanged; }
    void SetNamesChanged(int on) { NamesChanged = static_cast<int16_t>(on != 0); }
    int32_t GetRecordCount() const { return RecordCount; }
    const UserCard* GetBackupCard() const { return BackupCard; }
    // Whether a card is being typed or changed ("Nieuw" or "Wijzigen" not yet ended).
    bool IsEditing() const;

    // The buttons by id (706 .. 715); null for another id.
    TButton* GetButton(int id) const;

    // The commands 706 .. 715.
    void CmPrevious();
    void CmNext();
    void CmFirst();
    void CmLast();
    void CmLookUp();
    void CmNew();
    void CmChange();
    void CmSave();
    void CmCancel();
    void CmDelete();

protected:
    // Names-changed flag 0, no backup card, UpdateButtons.
    void SetupWindow() override;

private:
    // Replaces CurrentCard by card (a null card beeps and changes nothing), then Refresh.
    void ShowCard(UserCard* card);
    // Leaves edit mode: name edits hidden and their cells repainted, value edits hidden.
    void LeaveEditMode();
    void EnableEditButtons();
    void EnableFrameButtons(bool copy, bool paste);

    TButton* Previous;
    TButton* Next;
    TButton* New;
    TButton* First;
    TButton* Last;
    TButton* LookUp;
    TButton* Change;
    TButton* Save;
    TButton* Delete;
    TButton* Cancel;
    int32_t RecordCount = 0;
    UserCard* BackupCard = nullptr;
    int16_t NamesChanged = 0;

    DECLARE_RESPONSE_TABLE(UsrButtonWindow);
};

} // namespace quilvera
