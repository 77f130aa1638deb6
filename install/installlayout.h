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
// "Start kopiëren" (402): both buttons disabled, CopyFiles, both enabled, then the finishing step,
// unless the run ended in a way that leaves the installer open (see CopyFiles).
// "Installatie beëindigen" (403): the finishing step alone: when the program file is in the target
// directory, one Program Manager request creates the group "Quilvera" with an item for the program,
// and the installer ends when Program Manager acknowledges it positively. A negative acknowledgement
// (the service could not write the menu entry) is reported and the installer stays, as it stays
// without an answer to the initiate ("No server initiated"); without the program file it ends at once.
// A target that the request cannot name (see CheckTargetForRegistration) is reported, and the
// installer ends without registering.
//
// The request, with <target> the target directory as an absolute path without a trailing '/':
//   [CreateGroup(Quilvera)][AddItem(<target>/quilvera,Quilvera<line break>DEMO V2.0,<icon>)]
// The third field, the icon, is <target>/quilvera.png when that file was installed, else the program
// itself (Program Manager's own default). A path holding , ( ) [ ] is put in double quotes.
//
// The two fields hold paths in UTF-8, as this system spells them, and the messages that show a path
// are in UTF-8 too; a path is never converted to another character set.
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

namespace installer {

class MessageWindow;
class TQvLogoWindow;

// The installer's text labels are the dictionary program's.
using StaticWindow = quilvera::UsrStaticWindow;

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

    // Copies the file set; 1 after a copy run, 0 after a refusal. Refusals, each with its message:
    // - a directory text longer than 119 bytes (naming the field's whole text), or one holding a
    //   character that could not be shown (a path that is not UTF-8, shown with U+FFFD): the
    //   installer stays open;
    // - equal directories (also by another spelling or a link), and a target that can be neither
    //   made nor entered: the finishing step follows, as after a copy run;
    // - a target that the registration cannot name (CheckTargetForRegistration), and a source
    //   directory without the program file (naming the source directory): nothing is made or copied
    //   and the installer stays open.
    // Each file is expanded into a new temporary file beside its destination, written to the disk
    // and renamed over the destination, so a failed copy leaves the old destination as it was; a
    // destination that is the source file itself (a link to it) is never written. Files absent from
    // the source are skipped. At the end of the run the files that could not be copied and those
    // that are the source itself are reported; when the program file is among them (so nothing of
    // this run can be registered) the installer stays open.
    int CopyFiles();
    // Whether the registration can name programs in the target directory: false, with a message,
    // for a target holding a double quote (the command language has no way to write one) or a '%'
    // (which the desktop's launchers refuse in a menu entry).
    bool CheckTargetForRegistration(const std::string& target);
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
    // Copies one file through a temporary file beside the destination; false when it could not be
    // copied whole (the destination is then as it was).
    bool CopyOneFile(const std::string& from, const std::string& to, bool program);
    // Shows a message (UTF-8) owned by the client, with "OK".
    void Report(const std::string& text, const char* caption);
    // Closes the main window, which ends the installer.
    void CloseInstaller();
    // The target directory as an absolute path without a trailing '/'; empty when the field's text is
    // too long.
    std::string TargetDirectory() const;

    bool Initiating = false;        // inside the initiate's broadcast
    bool KeepOpenAfterCopy = false; // set by CopyFiles: the run ended in a way that leaves the installer open

    DECLARE_RESPONSE_TABLE(InstallLayout);
};

} // namespace installer
