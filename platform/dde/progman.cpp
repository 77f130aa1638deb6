/*
 * Answers DDE clients as Program Manager would, turning their commands into directories and
 * desktop entry files. WindowProc hands each message to its handler: Initiate enters the client in
 * clients_, ExecuteFrom copies the command text, runs it through Execute and posts the
 * acknowledgement, and Terminate removes the client. Execute calls CreateGroup and AddItem, which
 * are tied together by group_: a group must have been created before an item can be added, and it
 * stays current for later execute messages.
 */
#include "platform/dde/progman.h"

#include "platform/dde/dde.h"
#include "platform/dde/desktopentry.h"
#include "platform/dde/progcmd.h"
#include "platform/win/atom.h"
#include "platform/win/globalmem.h"
#include "platform/win/messages.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kService = "PROGMAN";
constexpr size_t kMaxAddItemArgs = 9;

bool NamesService(WORD atom) {
    if (atom == 0) return true; // any application, any topic
    char name[kMaxAtomLength + 1];
    GlobalGetAtomName(atom, name, sizeof name);
    return SameProgmanName(name, kService);
}

bool HasIconExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".png" || ext == ".svg" || ext == ".xpm";
}

// An item's menu text: each line break, with the blanks and tabs around it, becomes one blank.
std::string MenuText(std::string_view name) {
    std::string out;
    size_t i = 0;
    while (i < name.size()) {
        char c = name[i];
        if (c != '\n' && c != '\r') {
            out += c;
            ++i;
            continue;
        }
        while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
        while (i < name.size() && (name[i] == '\n' || name[i] == '\r' || name[i] == ' ' || name[i] == '\t'))
            ++i;
        if (!out.empty() && i < name.size()) out += ' ';
    }
    return out;
}

} // namespace

ProgmanServer::ProgmanServer(std::filesystem::path applications) : applications_(std::move(applications)) {
    handle_ = RegisterWindowProcedure(this);
}

ProgmanServer::~ProgmanServer() {
    // The terminates name handle_ as their sender, so they are posted before the handle is
    // unregistered.
    for (HWND client : clients_) PostMessage(client, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(handle_), 0);
    UnregisterWindowProcedure(handle_);
}

LRESULT ProgmanServer::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND sender = reinterpret_cast<HWND>(wParam);
    switch (msg) {
    case WM_DDE_INITIATE:
        Initiate(sender, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_DDE_EXECUTE:
        ExecuteFrom(sender, HIWORD(lParam));
        break;
    case WM_DDE_TERMINATE:
        Terminate(sender);
        break;
    default:
        break;
    }
    return 0;
}

void ProgmanServer::Initiate(HWND client, WORD application, WORD topic) {
    if (client == handle_ || !IsWindow(client) || !NamesService(application) || !NamesService(topic)) return;
    // The client is entered before the acknowledgement is sent, because SendMessage runs the
    // client's handler before it returns and the conversation must already exist by then.
    clients_.insert(client);
    SendMessage(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(handle_),
                MAKELPARAM(GlobalAddAtom(kService), GlobalAddAtom(kService)));
}

void ProgmanServer::ExecuteFrom(HWND client, WORD block) {
    HGLOBAL h = GlobalHandleFromWord(block);
    WORD status = 0;
    // A sender that has not initiated still gets an acknowledgement, with status 0, so that it can
    // free its block.
    if (clients_.count(client) != 0) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(h))) {
            size_t size = GlobalSize(h);
            // The search is bounded by the block's size, which may be larger than the text;
            // without a NUL the whole block is taken. The text is copied so that the block can be
            // unlocked before any command runs.
            const void* end = std::memchr(bytes, '\0', size);
            size_t length =
                end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - bytes) : size;
            std::string text(bytes, length);
            GlobalUnlock(h);
            received_.push_back(text);
            if (Execute(text)) status = DDE_FACK;
        }
    }
    // Once this post succeeds the block is the client's to free, so it must not be touched
    // afterwards.
    if (!PostMessage(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(handle_), MAKELPARAM(status, block)))
        GlobalFree(h);
}

void ProgmanServer::Terminate(HWND client) {
    if (clients_.erase(client) != 0)
        PostMessage(client, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(handle_), 0);
}

bool ProgmanServer::Execute(std::string_view text) {
    std::vector<ProgmanCommand> commands;
    // The whole text is parsed before anything runs, so a syntax error anywhere means no command
    // is carried out. A command that fails later does not undo those before it:
    // [CreateGroup(A)][Other] creates the directory and still returns false.
    if (!ParseProgmanCommands(text, commands)) return false;
    for (const ProgmanCommand& c : commands) {
        bool ok = SameProgmanName(c.Name, "CreateGroup") ? CreateGroup(c)
                  : SameProgmanName(c.Name, "AddItem")   ? AddItem(c)
                                                         : false;
        if (!ok) return false;
    }
    return true;
}

bool ProgmanServer::CreateGroup(const ProgmanCommand& command) {
    if (command.Args.empty() || command.Args.size() > 2 || command.Args[0].empty()) return false;
    std::filesystem::path applications = ApplicationsDirectory();
    if (applications.empty()) return false;
    std::string group = DesktopFileStem(command.Args[0]);
    std::error_code ec;
    std::filesystem::create_directories(applications / group, ec);
    if (ec) return false;
    // Set only after the directory exists, so a failed CreateGroup leaves the previous group
    // current. The stem is never empty, which lets AddItem take an empty group_ to mean that there
    // is no group.
    group_ = group;
    return true;
}

bool ProgmanServer::AddItem(const ProgmanCommand& command) {
    const std::vector<std::string>& a = command.Args;
    if (group_.empty() || a.empty() || a.size() > kMaxAddItemArgs) return false;
    std::filesystem::path program(a[0]);
    if (!program.is_absolute()) return false;
    std::filesystem::path applications = ApplicationsDirectory();
    if (applications.empty()) return false;

    DesktopEntry entry;
    entry.Program = a[0];
    // When the second argument is missing or empty, the view refers to a temporary file name
    // string, which lives until the end of this statement; MenuText returns its own copy.
    entry.Name =
        MenuText(a.size() > 1 && !a[1].empty() ? std::string_view(a[1]) : program.filename().string());
    // A third argument without an image extension, such as the program's own path, is not an
    // error; the entry is just written without an icon.
    if (a.size() > 2 && HasIconExtension(a[2])) entry.Icon = a[2];
    entry.WorkingDirectory = a.size() > 6 && !a[6].empty() ? a[6] : program.parent_path().string();
    // FormatDesktopEntry checks only that the program's path is absolute, so the directory has to
    // be checked here.
    if (!std::filesystem::path(entry.WorkingDirectory).is_absolute()) return false;
    std::string contents;
    if (entry.Name.empty() || !FormatDesktopEntry(entry, contents)) return false;

    // The file name comes from the menu text, so adding "Quilvera" and then "QUILVERA" to one
    // group writes quilvera.desktop twice, the second replacing the first.
    std::filesystem::path file = applications / group_ / (DesktopFileStem(entry.Name) + ".desktop");
    if (!WriteDesktopFile(file, contents)) return false;
    written_.push_back(file);
    return true;
}

std::filesystem::path ProgmanServer::ApplicationsDirectory() const {
    // A directory given to the constructor takes precedence; otherwise the environment is read
    // again at each call.
    if (!applications_.empty()) return applications_;
    return UserApplicationsDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}
