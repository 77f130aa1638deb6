/*
 * Turns button clicks into dictionary operations and swaps the card objects that go with them.
 * Navigation fetches a card, hands it to ShowCard and ends in Refresh, which repaints the card
 * window and recomputes the buttons. Editing moves the old card into BackupCard or locks its
 * record, and CmSave or CmCancel undoes that before LeaveEditMode and Refresh. The edit mode
 * itself lives in the card window, reached through QvGlobals.CardWindow, so it must be switched
 * off before the buttons are recomputed.
 */
#include "app/userbuttons.h"

#include "app/globals.h"
#include "app/messages.h"
#include "app/resources.h"
#include "app/usercard.h"
#include "app/userwin.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"
#include "userdict/userdict.h"

#include <memory>

namespace quilvera {

namespace {

// A column of the pane: its left and right edge as percentages of the pane's width.
struct Column {
    int Left;
    int Right;
};
// Neighbouring columns are 2 % apart. In a pane 500 pixels wide the first runs from 10 to 60 and
// the second starts at 70.
constexpr Column kColumns[5] = {{2, 12}, {14, 26}, {28, 50}, {52, 74}, {76, 98}};

void Message(const TWindow* owner, int text, int caption) {
    MessageBox(owner->GetHandle(), MessageTable(text), MessageTable(caption), MB_OK);
}

// Whether the card packs into at least one byte.
bool HasContents(UserCard* card) {
    return card != nullptr && card->PackedSize() != 0;
}

} // namespace

DEFINE_RESPONSE_TABLE1(UsrButtonWindow, TLayoutWindow)
EV_COMMAND(IDC_CARDPREVIOUS, CmPrevious), EV_COMMAND(IDC_CARDNEXT, CmNext), EV_COMMAND(IDC_CARDNEW, CmNew),
    EV_COMMAND(IDC_CARDFIRST, CmFirst), EV_COMMAND(IDC_CARDLAST, CmLast),
    EV_COMMAND(IDC_CARDLOOKUP, CmLookUp), EV_COMMAND(IDC_CARDCHANGE, CmChange),
    EV_COMMAND(IDC_CARDSAVE, CmSave), EV_COMMAND(IDC_CARDDELETE, CmDelete),
    EV_COMMAND(IDC_CARDCANCEL, CmCancel), END_RESPONSE_TABLE;

UsrButtonWindow::UsrButtonWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    // The position and size given to each button are placeholders; the layout metrics set below
    // replace them.
    Previous = new TButton(this, IDC_CARDPREVIOUS, "<<", 0, 0, 10, 10);
    Next = new TButton(this, IDC_CARDNEXT, ">>", 0, 0, 10, 10);
    New = new TButton(this, IDC_CARDNEW, MessageTable(MsgNewButton), 0, 0, 10, 10);
    First = new TButton(this, IDC_CARDFIRST, MessageTable(MsgFirstButton), 0, 0, 10, 10);
    Last = new TButton(this, IDC_CARDLAST, MessageTable(MsgLastButton), 0, 0, 10, 10);
    LookUp = new TButton(this, IDC_CARDLOOKUP, MessageTable(MsgLookUpButton), 0, 0, 10, 10);
    Change = new TButton(this, IDC_CARDCHANGE, MessageTable(MsgChangeButton), 0, 0, 10, 10);
    Save = new TButton(this, IDC_CARDSAVE, MessageTable(MsgSaveButton), 0, 0, 10, 10);
    Delete = new TButton(this, IDC_CARDDELETE, MessageTable(MsgDeleteButton), 0, 0, 10, 10);
    Cancel = new TButton(this, IDC_CARDCANCEL, MessageTable(MsgCancelButton), 0, 0, 10, 10);

    // Buttons with the same index share a column: index 0 puts Previous above Next.
    TButton* const top[5] = {Previous, First, New, LookUp, Change};
    TButton* const bottom[5] = {Next, Last, Save, Delete, Cancel};
    for (int c = 0; c < 5; ++c) {
        TLayoutMetrics t;
        t.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, kColumns[c].Left);
        t.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, kColumns[c].Right);
        t.Y.Absolute(lmTop, 0);
        t.Height.Absolute(lmHeight, 12);
        SetChildLayoutMetrics(*top[c], t);
        // The copy keeps the column's edges and the height, so only the vertical position has to
        // be replaced.
        TLayoutMetrics b = t;
        b.Y.Below(top[c], 2);
        SetChildLayoutMetrics(*bottom[c], b);
    }
    // The name cells report typing through this pointer, and the card window clears the
    // names-changed flag through it.
    QvGlobals.CardButtons = this;
}

// Frees only the backup; CurrentCard is not deleted here. Deleting a null backup does nothing.
UsrButtonWindow::~UsrButtonWindow() {
    delete BackupCard;
}

void UsrButtonWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();
    NamesChanged = 0;
    delete BackupCard;
    BackupCard = nullptr;
    UpdateButtons();
}

TButton* UsrButtonWindow::GetButton(int id) const {
    switch (id) {
    case IDC_CARDPREVIOUS:
        return Previous;
    case IDC_CARDNEXT:
        return Next;
    case IDC_CARDFIRST:
        return First;
    case IDC_CARDLAST:
        return Last;
    case IDC_CARDNEW:
        return New;
    case IDC_CARDSAVE:
        return Save;
    case IDC_CARDLOOKUP:
        return LookUp;
    case IDC_CARDCANCEL:
        return Cancel;
    case IDC_CARDCHANGE:
        return Change;
    case IDC_CARDDELETE:
        return Delete;
    default:
        return nullptr;
    }
}

bool UsrButtonWindow::IsEditing() const {
    return QvGlobals.CardWindow != nullptr && QvGlobals.CardWindow->GetEditMode() != 0;
}

// Does nothing when the top-level window is of another type.
void UsrButtonWindow::EnableFrameButtons(bool copy, bool paste) {
    if (auto* frame = dynamic_cast<TQvUserFrameWindow*>(GetTopLevelWindow())) {
        frame->EnableCopyButton(copy);
        frame->EnablePasteButton(paste);
    }
}

void UsrButtonWindow::DisableAll() {
    for (TButton* b : {Previous, Next, New, First, Last, LookUp, Change, Save, Delete, Cancel})
        b->EnableWindow(false);
}

// Everything is switched off first, so the result does not depend on which buttons were enabled
// before.
void UsrButtonWindow::EnableEditButtons() {
    DisableAll();
    Save->EnableWindow(true);
    Cancel->EnableWindow(true);
    EnableFrameButtons(false, true);
}

void UsrButtonWindow::UpdateButtons() {
    // A card being typed or changed is ended only by "Bewaren" or "Annuleren".
    if (IsEditing()) {
        EnableEditButtons();
        return;
    }
    UserDict* dict = CurrentUserDict;
    const bool contents = HasContents(CurrentCard);
    bool before = false;
    bool after = false;
    if (contents && dict != nullptr) {
        // Prev and Next hand over a card object that the caller owns, or null. These two are
        // fetched only to learn whether a neighbour exists, and are freed at the end of the block.
        std::unique_ptr<UserCard> prev(dict->Prev(CurrentCard->RecNo()));
        std::unique_ptr<UserCard> next(dict->Next(CurrentCard->RecNo()));
        before = prev != nullptr;
        after = next != nullptr;
    }
    Previous->EnableWindow(before);
    Next->EnableWindow(after);
    RecordCount = dict != nullptr ? dict->Count() : 0;
    // The field-names card is counted too: a count of 1 means no word card yet, 2 means one.
    const bool cards = RecordCount >= 2;
    const bool writable = dict == nullptr || !dict->IsReadOnly();
    First->EnableWindow(cards);
    Last->EnableWindow(cards);
    LookUp->EnableWindow(cards);
    Change->EnableWindow(contents && cards && writable);
    Delete->EnableWindow(contents && cards && writable);
    New->EnableWindow(writable);
    Save->EnableWindow(false);
    Cancel->EnableWindow(false);
    EnableFrameButtons(contents, false);
}

// Reads the selected row, CurrentCard and the edit mode, so a command must have settled all three
// before calling this.
void UsrButtonWindow::Refresh() {
    if (UserCardWindow* card = QvGlobals.CardWindow) {
        if (UsrFieldWindow* cell = card->GetValueCell(card->GetSelectedRow())) cell->SetFocus();
        card->InvalidateValues();
        card->UpdateValues();
    }
    UpdateButtons();
}

// Takes ownership of the card. The old card is deleted only once a new one is in hand, so a failed
// search leaves the view as it was.
void UsrButtonWindow::ShowCard(UserCard* card) {
    if (card == nullptr) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    delete CurrentCard;
    CurrentCard = card;
    Refresh();
}

void UsrButtonWindow::CmPrevious() {
    if (CurrentUserDict == nullptr || CurrentCard == nullptr) return;
    ShowCard(CurrentUserDict->Prev(CurrentCard->RecNo()));
}

void UsrButtonWindow::CmNext() {
    if (CurrentUserDict == nullptr || CurrentCard == nullptr) return;
    ShowCard(CurrentUserDict->Next(CurrentCard->RecNo()));
}

// Needs no current card, unlike CmPrevious and CmNext, which search from its record number.
void UsrButtonWindow::CmFirst() {
    if (CurrentUserDict == nullptr) return;
    ShowCard(CurrentUserDict->First());
}

void UsrButtonWindow::CmLast() {
    if (CurrentUserDict == nullptr) return;
    ShowCard(CurrentUserDict->Last());
}

void UsrButtonWindow::CmLookUp() {
    // The token is taken before the dialog runs, because afterwards this object may be gone and
    // its members unreadable.
    const std::weak_ptr<bool> alive = AliveToken();
    if (auto* frame = dynamic_cast<TQvUserFrameWindow*>(GetTopLevelWindow())) frame->LookUpDialog();
    // The window may have been closed from the main window while the dialog ran.
    if (const auto a = alive.lock(); !a || !*a) return;
    Refresh();
}

void UsrButtonWindow::CmNew() {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || IsEditing()) return;
    delete BackupCard;
    // Ownership of the old card moves to the backup, which stays null when there was no card.
    // CurrentCard then holds a blank card of its own.
    BackupCard = CurrentCard;
    CurrentCard = new UserCard;
    // This also marks the edits as not loaded, so that StoreFields later writes each of them into
    // the blank card.
    card->ClearValueEdits();
    card->ShowValueEdits(1);
    card->ShowNameEdits(1);
    NamesChanged = 0;
    card->GetValueEdit(0)->SetFocus();
    card->SetCaret(0, 1);
    card->SetNewCardFlag(1);
    EnableEditButtons();
}

void UsrButtonWindow::CmChange() {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || CurrentUserDict == nullptr || IsEditing()) return;
    // Locking comes before loading because it also rereads the record, so the edits start from the
    // stored text. A nonzero result means that no lock was obtained, and editing does not begin.
    if (CurrentCard == nullptr || CurrentUserDict->Lock(CurrentCard) != 0) {
        Message(this, MsgNoPermissionToChange, MsgCaption);
        return;
    }
    card->LoadValues();
    card->ShowValueEdits(1);
    card->LoadNames();
    card->ShowNameEdits(1);
    card->GetValueEdit(0)->SetFocus();
    card->SetCaret(0, 1);
    card->SetNewCardFlag(0);
    EnableEditButtons();
    // Reset last: filling the name edits in LoadNames can itself raise the change notification
    // that sets this flag.
    NamesChanged = 0;
}

// Does not test the card window for null; both callers have done so. Hiding the edits also clears
// the edit mode, which lets the following Refresh enable the browsing buttons.
void UsrButtonWindow::LeaveEditMode() {
    UserCardWindow* card = QvGlobals.CardWindow;
    card->ShowNameEdits(0);
    card->InvalidateNames();
    card->UpdateNames();
    card->ShowValueEdits(0);
}

void UsrButtonWindow::CmSave() {
    UserCardWindow* card = QvGlobals.CardWindow;
    UserDict* dict = CurrentUserDict;
    if (card == nullptr || dict == nullptr || !IsEditing()) return;
    // The main window stays usable under a message box; closing it closes this window, its dictionary
    // and its cards with it, and then nothing here may be touched.
    const std::weak_ptr<bool> alive = AliveToken();
    // Shows a message and returns whether this window still exists. On false the caller must
    // return at once without touching a member, CurrentCard or the dictionary.
    auto say = [&](int text, int caption) {
        Message(this, text, caption);
        const auto a = alive.lock();
        return a && *a;
    };
    if (card->GetNewCardFlag() != 0) {
        // The edits must be stored before the test below, since CardFieldsEmpty calls a card that
        // packs to nothing empty, whatever the edits hold.
        card->StoreFields();
        bool keep = false;
        if (card->CardFieldsEmpty()) {
            // With changed field names there is something to save after all, so no message
            // appears. Example: all values blank and one name retyped; the blank card is dropped,
            // the backup returns and the names are stored further down.
            if (NamesChanged == 0 && !say(MsgEmptyCardNotSaved, MsgCaption)) return;
        } else if (dict->Insert(*CurrentCard) != 0) {
            if (!say(MsgCardNotSaved, MsgErrorCaption)) return;
        } else {
            keep = true;
        }
        if (keep) {
            delete BackupCard;
        } else {
            delete CurrentCard;
            // CurrentCard is never left null here: without a backup a blank card takes its place.
            CurrentCard = BackupCard != nullptr ? BackupCard : new UserCard;
        }
        // The backup has been deleted or has become CurrentCard; a pointer kept here would be
        // deleted a second time later.
        BackupCard = nullptr;
        card->SetNewCardFlag(0);
    } else if (card->CardFieldsEmpty()) {
        if (NamesChanged == 0 && !say(MsgEmptyCardNotSaved, MsgCaption)) return;
        // StoreFields has not run on this path, so CurrentCard still holds the text read when the
        // record was locked.
        dict->Release(CurrentCard);
    } else {
        // The card as "Wijzigen" read it, for when the record cannot be read again after a failure.
        const UserCard asRead(*CurrentCard);
        card->StoreFields();
        if (dict->Update(CurrentCard) != 0) {
            if (!say(MsgChangesNotSaved, MsgErrorCaption)) return;
            // Whatever went wrong, the record is not left locked; and the card window shows the card as
            // stored, not the texts that were not saved (reading the record again takes its lock for a
            // moment).
            dict->Release(CurrentCard);
            if (dict->Lock(CurrentCard) == 0)
                dict->Release(CurrentCard);
            else
                *CurrentCard = asRead;
        }
    }
    // Reached after a failed card save as well, so changed names are stored independently of the
    // card. They must be stored before LeaveEditMode, which repaints the name cells from the
    // dictionary.
    if (NamesChanged != 0) {
        card->StoreFieldNames();
        NamesChanged = 0;
    }
    LeaveEditMode();
    card->SetSelectedRow(0);
    Refresh();
}

void UsrButtonWindow::CmCancel() {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || !IsEditing()) return;
    if (card->GetNewCardFlag() == 0) {
        // The card object needs no restoring, because typed text reaches it only through
        // StoreFields.
        if (CurrentUserDict != nullptr) CurrentUserDict->Release(CurrentCard);
    } else if (BackupCard != nullptr) {
        delete CurrentCard;
        CurrentCard = BackupCard;
        BackupCard = nullptr;
    }
    card->SetNewCardFlag(0);
    // Puts the stored names back into the edits. CmNew shows the name edits without loading them,
    // so cancelled text would otherwise reappear there.
    card->LoadNames();
    NamesChanged = 0;
    LeaveEditMode();
    Refresh();
}

void UsrButtonWindow::CmDelete() {
    UserDict* dict = CurrentUserDict;
    if (dict == nullptr || CurrentCard == nullptr || IsEditing()) return;
    // The neighbour is looked up while the record still exists. With cards A, B and C, deleting B
    // shows C, and deleting C shows B.
    UserCard* neighbour = dict->Next(CurrentCard->RecNo());
    if (neighbour == nullptr) neighbour = dict->Prev(CurrentCard->RecNo());
    if (dict->Delete(*CurrentCard) != 0) {
        Message(this, MsgNoPermissionToDelete, MsgCaption);
        // The neighbour fetched in advance is still owned here and has to be freed when the
        // deletion fails.
        delete neighbour;
        return;
    }
    if (neighbour != nullptr) {
        delete CurrentCard;
        CurrentCard = neighbour;
    } else {
        // With no neighbour the object is kept and emptied, so CurrentCard stays a valid pointer.
        CurrentCard->Clear();
    }
    Refresh();
}

} // namespace quilvera
