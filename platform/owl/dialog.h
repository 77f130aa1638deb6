// Dialogs from the module's templates (module.h), and the file open and save dialogs.
//
// TDialog::Execute runs the dialog modally: it creates the dialog, disables its parent's top-level
// window only, and runs a nested loop that keeps serving every other window until the dialog ends
// (IDOK, IDCANCEL or the value given to CloseWindow); then the parent is enabled, the dialog destroyed
// and the value returned. When the application quits the loop ends and Execute returns IDCANCEL; so it
// does when the dialog object is deleted meanwhile (its parent, when it stays, is enabled again).
// Create instead shows the dialog modelessly.
// TDialog::SetupWindow creates the template's controls: a child object constructed with the alias
// constructor (parent, resource id) takes over the control with that id; the others are made by the
// dialog. Then, when a transfer buffer is set, the data are transferred into the controls. OK (id 1)
// transfers them back and ends the dialog with IDOK; Cancel (id 2) ends it with IDCANCEL. Keyboard
// handling is on: Tab moves among the controls, Enter presses the focused push button or else the default
// button, Escape cancels.
// With a test responder (platform/win/testhook.h) the dialog is created and shown while the responder
// runs, and ends with the responder's answer.
#pragma once

#include "platform/owl/window.h"

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int resId, TModule* module = nullptr);
    ~TDialog() override;

    virtual int Execute();
    bool Create() override;
    // Ends the dialog with retVal (after CanClose agrees; IDOK also transfers the data back).
    void CloseWindow(int retVal = IDCANCEL) override;
    bool IsModal() const { return Modal; }
    int GetResId() const { return ResId; }
    // The template's dialog units in pixels.
    TPoint DialogUnitsToPixels(const TPoint& units) const;

    void CmOk();
    void CmCancel();
    void EvClose();

protected:
    void CreateScreenWindow() override;
    void SetupWindow() override;
    void CreateTemplateControls();
    // Ends the dialog with result: a modal one's loop ends, a modeless one is shut down.
    void End(int result);

    int ResId;
    bool Modal = false;
    bool Ended = false;
    int Result = IDCANCEL;
    int BaseUnitX = 6;
    int BaseUnitY = 13;
    std::vector<TWindow*> OwnControls;

    DECLARE_RESPONSE_TABLE(TDialog);
};

// The common file dialogs. TData: Flags (OFN_*), Filter "Description|pattern|..." (patterns separated
// by ';'), FileName a buffer of MaxPath bytes that holds the initial name and receives the chosen full
// path, InitialDir, DefExt (added when the chosen name has no extension). Execute returns IDOK with the
// path in FileName, or IDCANCEL with FileName unchanged: when the user cancels, when the chosen path
// (with its extension) is longer than MaxPath - 1 characters (Error is then FNERR_BUFFERTOOSMALL; a
// shortened path would name another file), and when the parent's window goes while the dialog is
// open (the dialog goes with it, and Data, which may have gone with the parent, is not touched).
// The save dialog asks before replacing an existing file only with OFN_OVERWRITEPROMPT; the open
// dialog accepts names of files that do not exist unless OFN_FILEMUSTEXIST is set. Both are modal like
// TDialog (only the parent's top-level window is disabled).
inline constexpr uint32_t FNERR_BUFFERTOOSMALL = 0x3003;
class TOpenSaveDialog {
public:
    class TData {
    public:
        explicit TData(uint32_t flags = 0, const char* filter = nullptr, char* customFilter = nullptr,
                       const char* initialDir = nullptr, const char* defExt = nullptr, int maxPath = 80);
        ~TData();
        TData(const TData&) = delete;
        TData& operator=(const TData&) = delete;
        void SetFilter(const char* filter);
        uint32_t Flags;
        uint32_t Error = 0; // 0, or FNERR_BUFFERTOOSMALL after the last Execute
        char* FileName;
        char* Filter = nullptr;
        char* InitialDir = nullptr;
        char* DefExt = nullptr;
        int FilterIndex = 0;
        int MaxPath;
    };
};

class TFileOpenDialog {
public:
    TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data, int templateId = 0,
                    const char* title = nullptr, TModule* module = nullptr);
    int Execute();

protected:
    TWindow* Parent;
    TOpenSaveDialog::TData& Data;
    std::string Title;
    bool Save = false;
};

class TFileSaveDialog : public TFileOpenDialog {
public:
    TFileSaveDialog(TWindow* parent, TOpenSaveDialog::TData& data, int templateId = 0,
                    const char* title = nullptr, TModule* module = nullptr);
};
