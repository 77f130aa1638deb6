/*
 * Builds the private-dictionary window and carries out its commands on shared state:
 * CurrentUserDict, CurrentCard and the QvGlobals pointers through which frame, card window and
 * button pane reach each other. The frame owns the dictionary and the card shown, so code that
 * replaces the card also frees the old one. Import, export and look-up run modal dialogs during
 * which this window can be deleted, so what follows such a dialog must first know that the object
 * still exists.
 */
#include "app/userwin.h"

#include "app/dosfilebuf.h"
#include "app/framebars.h"
#include "app/globals.h"
#include "app/hourglass.h"
#include "app/mainframe.h"
#include "app/messages.h"
#include "app/resources.h"
#include "app/settings.h"
#include "platform/dos/dos.h"
#include "platform/owl/clipboard.h"
#include "platform/win/codepage.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"
#include "userdict/userdict.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace quilvera {

namespace {

void ShowError(const TWindow* owner, int text) {
    MessageBox(owner->GetHandle(), MessageTable(text), MessageTable(MsgErrorCaption), MB_OK);
}

// Whether path names one of the three files of the dictionary with that base path (compared as files,
// so that another spelling of a path or a link to the file counts as well).
bool IsDictionaryFile(const std::string& base, const char* path) {
    for (const char* ext : {".mp", ".st", ".nx"})
        if (dos::same_file(path, (base + ext).c_str())) return true;
    return false;
}

} // namespace

// The client ----------------------------------------------------------------------------------------------

TQvUserLayoutWindow::TQvUserLayoutWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    CardWindow = new UserCardWindow(this);
    Buttons = new UsrButtonWindow(this);

    TLayoutMetrics c;
    c.X.Absolute(lmLeft, 0);
    c.Y.Absolute(lmTop, 0);
    c.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 100);
    c.Height.Set(lmBottom, lmPercentOf, lmParent, lmBottom, 80);
    SetChildLayoutMetrics(*CardWindow, c);

    TLayoutMetrics b;
    b.X.SameAs(CardWindow, lmLeft);
    b.Width.SameAs(CardWindow, lmRight);
    b.Y.Below(CardWindow, 2);
    // The height is given as a bottom edge, so the pane fills what the card window and the gap
    // leave: in a client 200 units high the card window ends at 160 and the pane runs from 162 to
    // 200.
    b.Height.Set(lmBottom, lmPercentOf, lmParent, lmBottom, 100);
    SetChildLayoutMetrics(*Buttons, b);

    QvGlobals.UserLayout = this;
}

// The frame -----------------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TQvUserFrameWindow, TDecoratedFrame)
EV_COMMAND(CM_PASTECARD, CmPaste), EV_COMMAND(CM_COPY, CmCopy), EV_COMMAND_ENABLE(CM_PASTECARD, CePaste),
    EV_COMMAND_ENABLE(CM_COPY, CeCopy), EV_COMMAND(CM_IMPORT, CmImport), EV_COMMAND(CM_EXPORT, CmExport),
    EV_COMMAND(CM_USERCLOSE, CmClose), END_RESPONSE_TABLE;

// The title doubles as the dictionary's base path: CmImport and CmExport compare the chosen file
// with it, so a different caption would defeat that comparison.
TQvUserFrameWindow::TQvUserFrameWindow(TWindow* parent, const char* title, TWindow* client,
                                       bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(parent, title, client != nullptr ? client : new TQvUserLayoutWindow(nullptr),
                      trackMenuSelection, module),
      FileData(0, nullptr, nullptr, nullptr, nullptr, kFileNameSize) {
    Attr.Style |= WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                  WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    ReadPlacement("Usr", SecondaryWindowDefaults(), *this);

    ToolBar = AddToolBar(*this, {CM_PASTECARD, CM_COPY});
    PasteGadget = CommandButton(*ToolBar, CM_PASTECARD);
    CopyGadget = CommandButton(*ToolBar, CM_COPY);
    StatusBar = AddStatusBar(*this);

    AssignMenu(IDM_USERDICT);
    Attr.AccelTable = IDM_USERDICT;

    ClipboardEdit = AddClipboardEdit(*this);

    QvGlobals.UserFrame = this;
    LookUpDialogOpen = 0;
}

TQvUserFrameWindow::~TQvUserFrameWindow() {
    // The placement is read while the window still exists. Destroy comes before the deletes
    // because the cells paint from CurrentCard and must not meet a freed card while the window
    // goes down.
    StorePlacement("Usr", *this);
    Destroy();
    if (OpenUserFrame == this) OpenUserFrame = nullptr;
    delete CurrentUserDict;
    CurrentUserDict = nullptr;
    delete CurrentCard;
    CurrentCard = nullptr;
}

// Null when the frame was given a client of another type.
TQvUserLayoutWindow* TQvUserFrameWindow::GetLayout() const {
    return dynamic_cast<TQvUserLayoutWindow*>(GetClientWindow());
}

void TQvUserFrameWindow::EnableCopyButton(bool on) {
    CopyGadget->SetEnabled(on);
}

void TQvUserFrameWindow::EnablePasteButton(bool on) {
    PasteGadget->SetEnabled(on);
}

// The target is the card window's recorded caret cell, not the focus, so the command does not
// depend on which window has the focus when it arrives.
void TQvUserFrameWindow::CmPaste() {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || card->GetEditMode() == 0) return;
    if (UsrFieldWindow* cell = card->GetCell(card->GetCaretRow(), card->GetCaretColumn()))
        cell->GetEdit()->Paste();
}

void TQvUserFrameWindow::CePaste(TCommandEnabler& ce) {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || card->GetEditMode() == 0) {
        ce.Enable(false);
        return;
    }
    // The clipboard is held open only for this test; the object closes it on return, as other
    // programs cannot use it meanwhile.
    TClipboard clipboard(GetHandle());
    ce.Enable(clipboard.IsOpen() && clipboard.IsClipboardFormatAvailable(CF_TEXT));
}

void TQvUserFrameWindow::CmCopy() {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (CurrentCard == nullptr || card == nullptr) return;
    std::string text = CurrentCard->Field(card->GetSelectedRow());
    // Both character sets take one byte per character, so the conversion works in place. It
    // changes the local copy; the card keeps its code page 437 text.
    OemToAnsi(text.c_str(), text.data());
    // SetText is not cut to the edit's limit, so the whole field is selected and copied.
    ClipboardEdit->Clear();
    ClipboardEdit->SetText(text.c_str());
    ClipboardEdit->SetSelection(0, -1);
    ClipboardEdit->Copy();
    ClipboardEdit->Clear();
}

void TQvUserFrameWindow::CeCopy(TCommandEnabler& ce) {
    UserCardWindow* card = QvGlobals.CardWindow;
    const bool editing = card != nullptr && card->GetEditMode() != 0;
    ce.Enable(!editing && CurrentCard != nullptr && CurrentCard->PackedSize() != 0 &&
              CurrentUserDict != nullptr && CurrentUserDict->Count() > 1);
}

bool TQvUserFrameWindow::ChooseFile(bool save) {
    FileData.FileName[0] = '\0';
    // The result is kept in a local because the window may have been deleted during the dialog;
    // from here on no member may be read. The callers likewise leave at once on false.
    int result = save ? TFileSaveDialog(this, FileData).Execute() : TFileOpenDialog(this, FileData).Execute();
    return result == IDOK;
}

void TQvUserFrameWindow::CmImport() {
    if (CurrentUserDict == nullptr || !ChooseFile(false)) return;
    if (FileData.FileName[0] != '\0') {
        // The dictionary's own files are no word list: reading them while inserting would change them.
        if (IsDictionaryFile(Title, FileData.FileName)) {
            ShowError(this, MsgCannotOpenFile);
            return;
        }
        std::ifstream in(FileData.FileName, std::ios::binary);
        if (!in) {
            ShowError(this, MsgCannotOpenFile);
            return;
        }
        int32_t result;
        {
            // The inner block ends the hourglass before a message box can appear.
            THourGlass wait;
            result = CurrentUserDict->Import(in);
        }
        if (result < 0) {
            ShowError(this, MsgImportAborted);
            return;
        }
    }
    if (QvGlobals.CardButtons != nullptr) QvGlobals.CardButtons->UpdateButtons();
}

void TQvUserFrameWindow::CmExport() {
    if (CurrentUserDict == nullptr || !ChooseFile(true)) return;
    if (FileData.FileName[0] != '\0') {
        const char* target = FileData.FileName;
        // Never onto the dictionary's own files; and the list goes into a new file beside the target,
        // which replaces the target only once the whole list is written, so that a failed export leaves
        // an existing file as it was.
        std::string temp;
        // A refused target and a failed creation both give kNoHandle, so one test and one message
        // serve both, and no temporary file needs removing.
        const int handle =
            IsDictionaryFile(Title, target) ? dos::kNoHandle : dos::create_temp_beside(target, &temp);
        if (handle == dos::kNoHandle) {
            ShowError(this, MsgCannotOpenFile);
            return;
        }
        int32_t result;
        bool written;
        {
            THourGlass wait;
            DosFileBuf buffer(handle);
            std::ostream out(&buffer);
            result = CurrentUserDict->Export(out, -1);
            // The order matters: the stream is flushed first, then the buffer is asked for write
            // errors, and only then is the file synchronised. The block also destroys the buffer
            // before the handle it writes to is closed.
            written = out.flush().good() && !buffer.Failed() && dos::sync_file(handle) == 0;
        }
        // Closed outside the test below, so that the handle is released after a failed export too.
        const bool closed = dos::close_file(handle) == 0;
        // The tests stop at the first failure, so replace_file runs only after a complete,
        // synchronised and closed file. With result -1, for example, the target is not touched and
        // just the temporary file is removed.
        if (result < 0 || !written || !closed || dos::replace_file(temp.c_str(), target) != 0) {
            dos::remove_file(temp.c_str());
            ShowError(this, MsgExportAborted);
            return;
        }
    }
    if (QvGlobals.CardButtons != nullptr) QvGlobals.CardButtons->UpdateButtons();
}

void TQvUserFrameWindow::CmClose() {
    // Nothing may follow this statement, since the members are gone; the destructor does the rest
    // of the closing.
    delete this;
}

void TQvUserFrameWindow::LookUpDialog() {
    LookUpDialogOpen = 1;
    KeyBuffer[0] = '\0';
    // Both pointers now name the same card, so it may be deleted through one of them only.
    // ShowFoundCard does not replace CurrentCard while LookUpDialogOpen is 1, which keeps this
    // pointer good during the dialog.
    KeptCard = CurrentCard;
    LookUpDlg = new UsrLkupDlg(this, KeyBuffer, sizeof KeyBuffer);
    // The main window stays usable under the dialog; closing it closes this window too, dialog and
    // cards with it, and then nothing here may be touched.
    const std::weak_ptr<bool> alive = AliveToken();
    const int result = LookUpDlg->Execute();
    // An expired token and a token holding false both mean the window is gone. The clean-up below
    // is then skipped as well, because it works on members.
    if (const auto a = alive.lock(); !a || !*a) return;
    if (result == IDOK && CurrentUserDict != nullptr) {
        AnsiToOem(KeyBuffer, KeyBuffer);
        UserCard* found = CurrentUserDict->Find(KeyBuffer, true);
        if (found != nullptr) {
            // The old card is freed only once a new one is in hand; when Find gives null, the kept
            // card is shown again.
            delete KeptCard;
            CurrentCard = found;
        } else {
            CurrentCard = KeptCard;
        }
    } else {
        CurrentCard = KeptCard;
    }
    KeptCard = nullptr;
    delete LookUpDlg;
    LookUpDlg = nullptr;
    LookUpDialogOpen = 0;
}

int TQvUserFrameWindow::ShowFoundCard(UserCard* card) {
    // This test comes before the one for editing, so the caller gets the dialog's own result code.
    // On each path that does not show the card it is deleted here, as the caller has given it up.
    if (LookUpDialogOpen != 0) {
        delete card;
        // Owned by the main window, which asked: this frame stays disabled under its dialog.
        TWindow* owner = QvGlobals.MainFrame;
        MessageBox(owner != nullptr ? owner->GetHandle() : nullptr, MessageTable(MsgLookUpDialogOpen),
                   MessageTable(MsgCaption), MB_OK);
        return FoundCardDialogOpen;
    }
    UsrButtonWindow* buttons = QvGlobals.CardButtons;
    if (card == nullptr || (buttons != nullptr && buttons->IsEditing())) {
        delete card;
        return FoundCardNotShown;
    }
    delete CurrentCard;
    CurrentCard = card;
    BringWindowToTop();
    if (UserCardWindow* cards = QvGlobals.CardWindow) {
        // Invalidating comes first, since an update paints only what is marked invalid; together
        // they show the new card before the call returns.
        cards->InvalidateValues();
        cards->UpdateValues();
    }
    if (buttons != nullptr) buttons->UpdateButtons();
    return FoundCardShown;
}

} // namespace quilvera
