// InstallLayout: copying the file set, the finishing step, and the two settings helpers.
#include "engine/cfgman.h"
#include "engine/conceptlib.h"
#include "install/filetable.h"
#include "install/installglobals.h"
#include "install/installlayout.h"
#include "install/messagewindow.h"
#include "install/samedir.h"
#include "platform/dos/dos.h"
#include "platform/lz/lzexpand.h"
#include "platform/owl/gdi.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"

#include <cstring>
#include <string>
#include <vector>

namespace installer {

namespace {

// Whether the directory can be made the current one. The current directory is given back: the two fields'
// texts may be relative, and the finishing step and a further run read them against it again.
bool CanEnter(const std::string& dir) {
    const std::string before = dos::current_directory();
    if (dos::change_directory(dir.c_str()) != 0) return false;
    if (!before.empty()) dos::change_directory(before.c_str());
    return true;
}

// The heading, then each path on a line of its own, with no line break at the end so that a caller
// can append its own tail.
std::string Lines(const char* heading, const std::vector<std::string>& paths) {
    std::string text = heading;
    for (const std::string& p : paths) text += "\n" + p;
    return text;
}

} // namespace

// Runs the whole copy in one call, with both buttons disabled so that neither can start a second
// run or the finishing step meanwhile. CopyFiles answers through KeepOpenAfterCopy, not through
// its result: false goes straight on to CmFinish.
void InstallLayout::CmStart() {
    StartButton->EnableWindow(false);
    FinishButton->EnableWindow(false);
    CopyFiles();
    StartButton->EnableWindow(true);
    FinishButton->EnableWindow(true);
    // A run that leaves the installer open gives the arrow back (a refusal left the hourglass).
    if (KeepOpenAfterCopy)
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    else
        CmFinish();
}

void InstallLayout::Report(const std::string& text, const char* caption) {
    MessageBoxUtf8(HWindow, text.c_str(), caption, MB_OK);
}

// Checks both directories, copies the set and reports what went wrong. Returns 0 when refused
// before the first file and 1 once the loop has run, even if files failed. KeepOpenAfterCopy
// starts as true, so a refusal the user can correct in the fields leaves the installer open; equal
// directories and a target that cannot be made set it to false, and CmStart then finishes.
int InstallLayout::CopyFiles() {
    KeepOpenAfterCopy = true;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    char target[kDirTextSize];
    char source[kDirTextSize];
    int targetLength = GetTargetText(target);
    int sourceLength = GetSourceText(source);
    // A text cut to the buffer would name another directory than the field shows, and so would one
    // with a character the field could not show.
    if (sourceLength >= kDirTextSize || targetLength >= kDirTextSize) {
        bool sourceLong = sourceLength >= kDirTextSize;
        TEdit* field = sourceLong ? SourceEdit : TargetEdit;
        Report(std::string(sourceLong ? kSourceTooLongText : kTargetTooLongText) + "\n" +
                   field->GetWindowTextString(),
               kErrorCaption);
        return 0;
    }
    for (const char* text : {source, target}) {
        if (HoldsUnshownCharacter(text)) {
            Report(std::string(kUnshownText) + "\n" + text, kErrorCaption);
            return 0;
        }
    }

    std::string sourceDir = NormalDirectory(source);
    std::string targetDir = NormalDirectory(target);
    if (SameDirectory(sourceDir, targetDir)) {
        KeepOpenAfterCopy = false;
        Report(kSameDirectoryText, kErrorCaption);
        return 0;
    }
    // Asked before anything is written, because the menu entry cannot name such a directory later.
    // The function has already shown the reason when it returns false.
    if (!CheckTargetForRegistration(targetDir)) return 0;
    // Checked before the target is made, so a mistyped source leaves no new directory behind.
    if (!dos::exists(PathIn(sourceDir, kProgramSource).c_str())) {
        Report(std::string(kNoProgramText) + "\n" + source, kErrorCaption);
        return 0;
    }
    // Making the directory also fails when it already exists, which is fine for a repeated
    // installation; just a directory that can be neither made nor entered stops the run.
    if (dos::make_directory(targetDir.c_str()) != 0 && !CanEnter(targetDir)) {
        KeepOpenAfterCopy = false;
        Report(target, kNoDirectoryCaption);
        return 0;
    }

    LZStart();
    std::vector<std::string> failed, itself;
    // Becomes true only when the program file itself was copied whole. Other files may fail and
    // the installer still goes on to the finishing step.
    bool programWhole = false;
    for (const InstallFile& file : kInstallFiles) {
        std::string from = PathIn(sourceDir, file.source);
        if (!dos::exists(from.c_str())) continue;
        InstallMessage = kCopyingText;
        Message->Invalidate();
        // Paints the text now; the loop does not return to the message loop between files.
        Message->UpdateWindow();
        std::string to = PathIn(targetDir, file.destination);
        // Different directories can still share a file through a link. Such a file is listed and
        // left alone, and if it is the program, programWhole stays false.
        if (dos::same_file(from.c_str(), to.c_str())) {
            SourceEdit->SetText(from.c_str());
            TargetEdit->SetText(to.c_str());
            itself.push_back(to);
            continue;
        }
        bool whole = CopyOneFile(from, to, file.program);
        if (!whole) failed.push_back(to);
        if (file.program) programWhole = whole;
    }
    LZDone();
    // The fields showed the paths of single files during the loop. They get the directories back,
    // since the finishing step and a further run read them.
    SourceEdit->SetText(source);
    TargetEdit->SetText(target);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));

    // The note about the menu must appear once: with both lists filled, the first message leaves
    // it out and the second carries it.
    std::string tail = programWhole ? "" : std::string("\n\n") + kNotRegisteredText;
    if (!failed.empty())
        Report(Lines(kCopyFailedText, failed) + (itself.empty() ? tail : ""), kCopyFailedCaption);
    if (!itself.empty()) Report(Lines(kSameFileText, itself) + tail, kErrorCaption);
    KeepOpenAfterCopy = !programWhole;
    return 1;
}

// Copies through a temporary file beside the destination, which takes the final name only when all
// of it is written. On failure the temporary file is removed and an existing destination keeps its
// contents. LZ expansion unpacks compressed sources and copies plain ones as they are, so the file
// table needs no mark for them.
bool InstallLayout::CopyOneFile(const std::string& from, const std::string& to, bool program) {
    SourceEdit->Clear();
    SourceEdit->SetText(from.c_str());
    TargetEdit->Clear();
    TargetEdit->SetText(to.c_str());
    std::string temp;
    int file = dos::create_temp_beside(to.c_str(), &temp, program ? 0777 : 0666);
    if (file < 0) return false;
    OFSTRUCT sourceOf;
    HFILE in = LZOpenFile(from.c_str(), &sourceOf, OF_READ);
    HFILE out = LZInit(file);
    // Without an LZ handle the LZClose below cannot close the file, so it is closed here. The copy
    // then fails on the negative handle.
    if (out < 0) dos::close_file(file);
    int32_t copied = CopyLZFile(in, out);
    // The sync needs the file still open, so it comes before LZClose, and before the rename so
    // that the final name never stands for unwritten data.
    bool whole = copied >= 0 && dos::sync_file(file) == 0;
    LZClose(in);
    LZClose(out);
    if (whole && dos::replace_file(temp.c_str(), to.c_str()) == 0) return true;
    dos::remove_file(temp.c_str());
    return false;
}

// Without a program file in the target there is nothing to register and the installer just closes.
// Otherwise DdeInitiate must come first: it sends its broadcast synchronously, so the partner is
// known when AddProgramGroup posts the commands. The installer then stays open until EvDdeAck gets
// the answer.
void InstallLayout::CmFinish() {
    if (PendingCommand != nullptr) return; // the request already waits for its acknowledgement
    std::string target = TargetDirectory();
    if (target.empty() || !dos::exists(PathIn(target, kProgramFile).c_str())) {
        CloseInstaller();
        return;
    }
    // A target the request cannot name will not take it later either: the installer ends unregistered.
    if (!CheckTargetForRegistration(target)) {
        CloseInstaller();
        return;
    }
    DdeInitiate();
    AddProgramGroup();
}

// Writes the first settings file into the target. The second language is the lowest-numbered other
// one whose word database is there: with language 0 and databases 0, 2 and 3 it is 2. If there is
// no other, both settings name the same language.
void InstallLayout::WriteSettings(int language) {
    std::string target = TargetDirectory();
    int other = language;
    for (int i = 0; i < 6; ++i) {
        std::string wdb = PathIn(target, ConceptLib::LanguageStem(i) + std::string(".wdb"));
        if (i != language && dos::exists(wdb.c_str())) {
            other = i;
            break;
        }
    }
    TScreenDC screen;
    int colours = screen.GetDeviceCaps(NUMCOLORS);
    // NUMCOLORS gives -1 for devices with more than 256 colours, hence its place beside the counts
    // above 16. So 2 colours give 0, 16 give 1, and 256 or -1 give 2.
    int16_t colour = colours == 16 ? 1 : (colours > 16 || colours == -1) ? 2 : 0;
    CfgMan settings;
    settings.SetInt("Colour", colour);
    settings.SetInt("HLitem", 1);
    settings.SetInt("Edit", 0);
    settings.SetInt("Source", static_cast<int16_t>(language));
    settings.SetInt("Target", static_cast<int16_t>(other));
    settings.SetInt("Wordlist", 0);
    settings.Write(PathIn(target, "quilvera.set").c_str());
}

// Returns 1 for yes and 0 for no. A null name or one not in the table, such as german.wdb, gives 1
// without a question; the comparison is exact, including case.
int InstallLayout::AskLanguage(const char* fileName) {
    static const struct {
        const char* file;
        const char* question;
    } kQuestions[] = {
        {"english.wdb", "Wollen Sie die englische Sprache installieren?"},
        {"french.wdb", "Wollen Sie die franz\xF6sische Sprache installieren?"},
        {"spanish.wdb", "Wollen Sie die spanische Sprache installieren?"},
        {"italian.wdb", "Wollen Sie die italienische Sprache installieren?"},
        {"dutch.wdb", "Wollen Sie die niederl\xE4ndische Sprache installieren?"},
    };
    for (const auto& q : kQuestions)
        if (fileName != nullptr && std::strcmp(fileName, q.file) == 0)
            return MessageBox(HWindow, q.question, "Quilvera Installation", MB_YESNO) == IDYES ? 1 : 0;
    return 1;
}

} // namespace installer
