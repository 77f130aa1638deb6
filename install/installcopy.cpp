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
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kErrorCaption = "Quilvera foutmelding";
constexpr const char* kSameDirectoryText = "Bron- en doelbestanden mogen niet gelijk zijn...";
constexpr const char* kNoDirectoryCaption = "Kan directory niet aanmaken...";
constexpr const char* kCopyFailedCaption = "Kan bestand niet kopi\xEBren...";

// Gives the program file the execute permission of every class that may read it.
bool MakeExecutable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::perms p = fs::status(path, ec).permissions();
    if (ec) return false;
    // The owner gets execute permission in any case, group and others only where they can read:
    // mode 0640 becomes 0750, 0644 becomes 0755.
    fs::perms add = fs::perms::owner_exec;
    if ((p & fs::perms::group_read) != fs::perms::none) add |= fs::perms::group_exec;
    if ((p & fs::perms::others_read) != fs::perms::none) add |= fs::perms::others_exec;
    fs::permissions(path, add, fs::perm_options::add, ec);
    return !ec;
}

// Whether the directory can be made the current one. The current directory is given back: the two fields'
// texts may be relative, and the finishing step and a further run read them against it again.
bool CanEnter(const std::string& dir) {
    const std::string before = dos::current_directory();
    if (dos::change_directory(dir.c_str()) != 0) return false;
    if (!before.empty()) dos::change_directory(before.c_str());
    return true;
}

} // namespace

// Both buttons are off while CopyFiles runs, so a second run cannot start inside the first. Its
// result is not used: CmFinish looks for the program file itself.
void InstallLayout::CmStart() {
    StartButton->EnableWindow(false);
    FinishButton->EnableWindow(false);
    CopyFiles();
    StartButton->EnableWindow(true);
    FinishButton->EnableWindow(true);
    CmFinish();
}

// Returns 0 when a directory is refused before any file is touched, and 1 once the loop has run,
// even if some files failed; those are named together in one box at the end.
int InstallLayout::CopyFiles() {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    char target[kDirTextSize];
    char source[kDirTextSize];
    int targetLength = GetTargetText(target);
    int sourceLength = GetSourceText(source);
    // A text cut to the buffer would name another directory than the field shows.
    if (targetLength >= kDirTextSize || sourceLength >= kDirTextSize) {
        TEdit* field = targetLength >= kDirTextSize ? TargetEdit : SourceEdit;
        MessageBox(HWindow, field->GetWindowTextString().c_str(), kNoDirectoryCaption, MB_OK);
        return 0;
    }

    std::string sourceDir = AbsoluteDirectory(source);
    if (!sourceDir.empty() && sourceDir.back() != '/') sourceDir += '/';
    std::string targetDir = AbsoluteDirectory(target);
    // Several files keep their name, quilvera.rsc for one; with equal directories, opening the
    // destination with OF_CREATE would empty the source before it is read.
    if (SameDirectory(sourceDir, targetDir)) {
        MessageBox(HWindow, kSameDirectoryText, kErrorCaption, MB_OK);
        return 0;
    }
    // A failing make_directory is not yet a refusal: the target may exist from an earlier run, and
    // CanEnter then accepts it.
    if (dos::make_directory(targetDir.c_str()) != 0 && !CanEnter(targetDir)) {
        MessageBox(HWindow, target, kNoDirectoryCaption, MB_OK);
        return 0;
    }

    LZStart();
    std::vector<std::string> failed;
    for (const InstallFile& file : kInstallFiles) {
        std::string from = sourceDir + file.source;
        if (!dos::exists(from.c_str())) continue;
        InstallMessage = kCopyingText;
        Message->Invalidate();
        // Paints the message now; the loop handles no messages, so the paint request would
        // otherwise wait until the copying is over.
        Message->UpdateWindow();
        std::string to = targetDir + "/" + file.destination;
        if (!CopyOneFile(from, to, file.program)) failed.push_back(to);
    }
    LZDone();
    // CopyOneFile has put file paths into both fields. The directory texts must be back before
    // CmFinish runs, as it takes the target directory from the field.
    SourceEdit->SetText(source);
    TargetEdit->SetText(target);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));

    if (!failed.empty()) {
        std::string list;
        for (const std::string& f : failed) list += (list.empty() ? "" : "\n") + f;
        MessageBox(HWindow, list.c_str(), kCopyFailedCaption, MB_OK);
    }
    return 1;
}

bool InstallLayout::CopyOneFile(const std::string& from, const std::string& to, bool program) {
    OFSTRUCT sourceOf, targetOf;
    HFILE in = LZOpenFile(from.c_str(), &sourceOf, OF_READ);
    // A source that cannot be read leaves an existing destination as it is.
    HFILE out = in >= 0 ? LZOpenFile(to.c_str(), &targetOf, OF_CREATE) : LZERROR_BADOUTHANDLE;
    SourceEdit->Clear();
    SourceEdit->SetText(from.c_str());
    TargetEdit->Clear();
    TargetEdit->SetText(to.c_str());
    // A failed open is not tested separately: its negative handle goes on to CopyLZFile, which
    // answers with a negative result.
    int32_t copied = CopyLZFile(in, out);
    LZClose(in);
    LZClose(out);
    bool whole = copied >= 0 && (!program || MakeExecutable(to));
    // Takes away a partly written destination, and also a program that could not be made
    // executable, so that CmFinish does not find it. If out is negative, an older file of that
    // name stays.
    if (!whole && out >= 0) dos::remove_file(to.c_str());
    return whole;
}

void InstallLayout::CmFinish() {
    if (PendingCommand != nullptr) return; // the request already waits for its acknowledgement
    std::string target = TargetDirectory();
    std::string program = target + "/" + kProgramFile;
    if (target.empty() || !dos::exists(program.c_str())) {
        CloseInstaller();
        return;
    }
    // DdeInitiate sends its broadcast and returns after the answers, so Partner is set, if a
    // server answered, before AddProgramGroup needs it. The installer stays open here; EvDdeAck
    // closes it when the command is acknowledged.
    DdeInitiate();
    AddProgramGroup();
}

void InstallLayout::WriteSettings(int language) {
    std::string target = TargetDirectory();
    // The target language is the first other one whose word database is installed, else the source
    // language itself: for language 0 with databases 0, 2 and 3 it is 2, with database 0 alone it
    // is 0.
    int other = language;
    for (int i = 0; i < 6; ++i) {
        std::string wdb = target + "/" + ConceptLib::LanguageStem(i) + ".wdb";
        if (i != language && dos::exists(wdb.c_str())) {
            other = i;
            break;
        }
    }
    TScreenDC screen;
    int colours = screen.GetDeviceCaps(NUMCOLORS);
    // GetDeviceCaps gives -1 for more than 8 bits per pixel, so that counts as many colours: 2
    // colours give 0, 16 give 1, 256 or -1 give 2.
    int16_t colour = colours == 16 ? 1 : (colours > 16 || colours == -1) ? 2 : 0;
    CfgMan settings;
    settings.SetInt("Colour", colour);
    settings.SetInt("HLitem", 1);
    settings.SetInt("Edit", 0);
    settings.SetInt("Source", static_cast<int16_t>(language));
    settings.SetInt("Target", static_cast<int16_t>(other));
    settings.SetInt("Wordlist", 0);
    settings.Write((target + "/quilvera.set").c_str());
}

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
    // Only an exact match asks. A null name or one outside the table, such as german.wdb or
    // english.mrf, falls through to 1 without a question.
    for (const auto& q : kQuestions)
        if (fileName != nullptr && std::strcmp(fileName, q.file) == 0)
            return MessageBox(HWindow, q.question, "Quilvera Installation", MB_YESNO) == IDYES ? 1 : 0;
    return 1;
}
