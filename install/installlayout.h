// InstallLayout: the installer's client window, with the logo, the source and target fields, the
// message field and the two buttons, and the two steps those buttons run: copying the file set
// (filetable.h) from the source to the target directory, and registering the program with Program
// Manager through DDE (platform/dde/dde.h).
//
// Children, in creation order (layout values in layout units, the logo's size in pixels):
//
// | child                         | left           | top                | right / width   | height      |
// |-------------------------------|----------------|--------------------|-----------------|-------------|
// | logo window                   | parent + 0     | parent + 0         | its width (200) | its height  |
// | label "Bron:"                 | logo right + 10| parent + 4         | parent right-10 | 8           |
// | source edit 400, length 28    | logo right + 10| label bottom + 0   | parent right-10 | 13          |
// | label "Doel:"                 | logo right + 10| source bottom + 4  | parent right-10 | 8           |
// | target edit 401, length 128   | logo right + 10| label bottom + 0   | parent right-10 | 13          |
// | message window                | logo right + 10| target bottom + 6  | parent right-10 | bottom at   |
// |                               |                |                    |                 | parent - 10 |
// | start button 402 (default)    | 2% of width    | logo bottom + 6    | logo right - 2  | 15          |
// | finish button 403             | 2% of width    | start bottom + 6   | logo right - 2  | 15          |
//
// "Start kopiëren" (402): both buttons disabled, CopyFiles, both enabled, then the finishing step.
// "Installatie beëindigen" (403): the finishing step alone: when the program file is in the target
// directory, one Program Manager request creates the group "Quilvera" with an item for the program,
// and the installer ends when Program Manager acknowledges it (also negatively); without an answer to
// the initiate it shows "No server initiated" and stays; without the program file it ends at once.
//
// The request, with <program> the target directory's absolute path followed by "/quilvera":
//   [CreateGroup(Quilvera)][AddItem(<program>,Quilvera<line break>DEMO V2.0,<program>)]
// The third field, the icon, is the program itself (Program Manager's own default). A program path
// holding , ( ) [ ] is put in double quotes; one holding a double quote cannot be written in the
// command language, and the request is refused with a message.
//
// While a request waits for its acknowledgement, a further "Installatie beëindigen" does nothing; the
// command block is freed exactly once, when the partner's acknowledgement of that block arrives (or
// when posting fails); any other or later acknowledgement frees nothing.
#pragma once

#include "app/usrstatic.h"
#include "platform/owl/controls.h"
#include "platform/owl/layout.h"
#include "platform/win/globalmem.h"

#include <cstdint>
#include <string>

class MessageWindow;
class TQvLogoWindow;

// The installer's text labels are the dictionary program's.
using StaticWindow = UsrStaticWindow;

// The buffer of a directory text: at most 119 characters and a NUL.
inline constexpr int kDirTextSize = 120;

class InstallLayout : public TLayoutWindow {
public:
    InstallLayout(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~InstallLayout() override;

    // The field's text, at most 119 characters and a NUL, into buffer (kDirTextSize bytes). Returns the
    // length of the field's whole text: more than 119 when the text did not fit.
    int GetSourceText(char* buffer) const;
    int GetTargetText(char* buffer) const;

    void CmStart();
    void CmFinish();
    // WM_DDE_ACK from sender with the two halves of its long parameter.
    void EvDdeAck(HWND sender, WORD low, WORD high);

    // Copies the file set; 1 after a copy run, 0 after a refusal (equal directories, a target that
    // can be neither made nor entered, a directory text longer than 119 characters). Files absent
    // from the source are skipped; a file that cannot be copied whole is removed from the target,
    // and the failed files are reported together at the end of the run.
    int CopyFiles();
    void DdeInitiate();
    void AddProgramGroup();
    void DdeExecute(const char* commands);
    void DdeTerminate();

    // Not called by the installation: writes "quilvera.set" into the target directory with the
    // keys Colour, HLitem, Edit, Source (language), Target (the first other language whose word
    // database is in the target directory, else language) and Wordlist.
    void WriteSettings(int language);
    // Not called by the installation: asks whether to install the language of a word database
    // ("english.wdb" ...); 1 for yes and for "german.wdb" or any other name, else 0.
    int AskLanguage(const char* fileName);

    // Gives the focus to the start button (the message window does so on every paint).
    void FocusStartButton();

    int16_t Partner = 0; // the Program Manager conversation partner's window handle; 0: none
    TQvLogoWindow* Logo;
    TEdit* SourceEdit;
    TEdit* TargetEdit;
    MessageWindow* Message;
    TButton* StartButton;
    TButton* FinishButton;

    // The command block waiting for its acknowledgement; 0 when none.
    HGLOBAL PendingCommand = nullptr;

protected:
    void SetupWindow() override;

private:
    // Copies one file; false when it could not be copied whole (the destination is then removed).
    bool CopyOneFile(const std::string& from, const std::string& to, bool program);
    // Closes the main window, which ends the installer.
    void CloseInstaller();
    // The target directory as an absolute path; empty when the field's text is too long.
    std::string TargetDirectory() const;

    bool Initiating = false; // inside the initiate's broadcast

    DECLARE_RESPONSE_TABLE(InstallLayout);
};
