// The private-dictionary window: TQvUserFrameWindow, a top-level decorated frame (no parent) beside the
// main window, and its client TQvUserLayoutWindow, which holds the card window (app/usercard.h) above the
// button pane (app/userbuttons.h). The frame carries a tool bar with Paste (2010) and Copy (2006), a
// status bar for command hints, and menu and accelerator table 1003: "&Bestand" with "&Importeren..."
// (2008), "&Exporteren..." (2009) and "&Afsluiten" (24313); "&Bewerken" with "&Kopiëren" (2006, Ctrl+C)
// and "&Plakken" (2010, Ctrl+V).
//
// While it exists, OpenUserFrame points to it and CurrentUserDict is its dictionary; closing the frame
// closes the private dictionary (its destructor deletes CurrentUserDict and CurrentCard and clears both).
//
// Placement: "UsrX", "UsrY", "UsrW", "UsrH", each read on its own; a missing or negative value takes the
// secondary-window default (app/settings.h). The destructor stores them and saves the settings file.
//
// Word lists: Import reads a file chosen in the open dialog, Export writes every ordinary card to a file
// chosen in the save dialog (an existing file is replaced); lines ended by CR LF, code page 437 as stored.
// The export is written into a new file beside the chosen one, which replaces it only when the whole list
// was written: a failed export leaves an existing file as it was, and nothing beside it. Neither command
// takes one of the open dictionary's own three files (NAME.mp, NAME.st, NAME.nx, under any spelling of
// the path or through a link).
// Failures: "Kan bestand niet openen." (the file cannot be opened, or is one of the dictionary's own),
// "Importeren afgebroken..." / "Exporteren afgebroken..." (a refused insert, a failed read or write), each
// with "Quilvera foutmelding"; the card buttons are then not refreshed. A card being typed or changed stays
// as it is through both.
//
// Layout of the client: the card window from the top to 80 % of the height, the button pane from 2 layout
// units below it to the bottom, both over the whole width.
#pragma once

#include "app/userbuttons.h"
#include "app/usercard.h"
#include "app/userlkup.h"
#include "platform/owl/dialog.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/layout.h"

#include <cstdint>

class UserCard;

namespace quilvera {

class TQvUserLayoutWindow : public TLayoutWindow {
public:
    // Builds the card window and the button pane; records itself as QvGlobals.UserLayout.
    TQvUserLayoutWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);

    UserCardWindow* GetCardWindow() const { return CardWindow; }
    UsrButtonWindow* GetButtonWindow() const { return Buttons; }

private:
    UserCardWindow* CardWindow;
    UsrButtonWindow* Buttons;
};

class TQvUserFrameWindow : public TDecoratedFrame {
public:
    static constexpr int kKeyBufferSize = 132; // the looked-up word (127 characters and a NUL)
    static constexpr int kFileNameSize = 1024; // the file chosen for Import and Export

    // Results of ShowFoundCard.
    enum FoundCard { FoundCardShown = 0, FoundCardDialogOpen = 1, FoundCardNotShown = 2 };

    // The main frame passes no parent, the dictionary's base path as title, a new TQvUserLayoutWindow
    // (made here when none is given) and menu-selection tracking on. Placement, tool bar, status bar,
    // menu and accelerators 1003, the hidden clipboard edit (600, text length 78); records itself as
    // QvGlobals.UserFrame.
    TQvUserFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr,
                       bool trackMenuSelection = true, TModule* module = nullptr);
    // Stores the placement and saves the settings, destroys the window, clears OpenUserFrame, deletes
    // CurrentUserDict (closing the dictionary, which releases a held record lock) and CurrentCard.
    ~TQvUserFrameWindow() override;

    bool CanClose() override { return true; }

    // "Zoek op" of the button pane: runs the look-up dialog modally; OK makes the card of the chosen word
    // (exact) CurrentCard, when there is one; otherwise the card shown before stays. The main window
    // stays usable meanwhile: when closing it closes this window while the dialog runs, the call returns
    // without touching the window (callers test AliveToken).
    void LookUpDialog();
    // The main look-up hands over a card it found (owned by the call from here on):
    //   FoundCardDialogOpen: the look-up dialog is open: the message "U heeft nog een opzoek-dialoog
    //     open. ..." ("Quilvera melding"); the card is dropped and the previous one stays;
    //   FoundCardNotShown: a card is being typed or changed ("Nieuw", "Wijzigen"): the card is dropped
    //     and the edit stays as it is, so the look-up goes on as if no card had been found (also for a
    //     null card);
    //   FoundCardShown: the card becomes CurrentCard, the window comes to the top, the value cells are
    //     repainted and the buttons updated.
    int ShowFoundCard(UserCard* card);

    int16_t IsLookUpDialogOpen() const { return LookUpDialogOpen; }
    char* GetKeyBuffer() { return KeyBuffer; }
    UsrLkupDlg* GetLookUpDialog() const { return LookUpDlg; }
    TQvUserLayoutWindow* GetLayout() const;
    TButtonGadget* GetCopyGadget() const { return CopyGadget; }
    TButtonGadget* GetPasteGadget() const { return PasteGadget; }
    TControlBar* GetToolBar() const { return ToolBar; }
    TStatusBar* GetStatusBar() const { return StatusBar; }
    TEdit* GetClipboardEdit() const { return ClipboardEdit; }
    // The tool-bar buttons set directly by the card buttons (the enablers set them again at idle).
    void EnableCopyButton(bool on);
    void EnablePasteButton(bool on);

    // Command 2010: in edit mode the clipboard's text goes into the edit at the card window's caret;
    // nothing outside edit mode. Enabled in edit mode while the clipboard holds text.
    void CmPaste();
    void CePaste(TCommandEnabler& ce);
    // Command 2006: the selected row's field of CurrentCard to the clipboard (converted to the Windows
    // character set; the whole field, also one longer than the edit could take by typing). Enabled outside
    // edit mode while CurrentCard is not empty and the dictionary holds a card beside its field-names card.
    void CmCopy();
    void CeCopy(TCommandEnabler& ce);
    void CmImport();
    void CmExport();
    // Command 24313: the frame object is deleted at once.
    void CmClose();

private:
    // Runs the open (save false) or save dialog on the file-dialog data: true with a file name; false
    // also when this window was closed while the dialog ran (the dialog then ends, cancelled).
    bool ChooseFile(bool save);

    TOpenSaveDialog::TData FileData;
    TStatusBar* StatusBar;
    TControlBar* ToolBar;
    TButtonGadget* CopyGadget;
    TButtonGadget* PasteGadget;
    TEdit* ClipboardEdit;
    UserCard* KeptCard = nullptr;
    char KeyBuffer[kKeyBufferSize] = {};
    UsrLkupDlg* LookUpDlg = nullptr;
    int16_t LookUpDialogOpen = 0;

    DECLARE_RESPONSE_TABLE(TQvUserFrameWindow);
};

} // namespace quilvera
