// The Program Manager service of this system: a top-level window of the program that answers DDE
// conversations on application "PROGMAN" and topic "PROGMAN" (the protocol in dde.h), and carries out
// their command texts (progcmd.h) by writing desktop menu entries (desktopentry.h) into the user's
// applications directory. It stands in for Program Manager, which does not exist on this system; a
// program that registers items creates one for as long as it may talk to it.
//
// Commands:
//   CreateGroup(name[,path])  makes the group current: the entries that follow go into the
//                             subdirectory DesktopFileStem(name) of the applications directory
//                             (their desktop file ids are then "<group>-<item>.desktop"); path is
//                             ignored.
//   AddItem(command line[,name[,icon path[,icon index[,x,y[,working directory[,hot key[,minimised]]]]]]])
//                             writes <group>/DesktopFileStem(name).desktop for the current group. The
//                             command line is the program's absolute path, started with no arguments;
//                             the name's line breaks become blanks (default: the program's file name);
//                             the icon path is used when it names a .png, .svg or .xpm file; the
//                             program starts in the working directory, by default in its own directory.
//                             Icon index, position, hot key and minimised are accepted and ignored.
// Any other command, AddItem before any CreateGroup, a command line that is not an absolute path,
// a text the entry cannot hold, no applications directory, or a file that cannot be written fails the
// command; the commands of one text run in order and the first that fails ends the run. The
// acknowledgement is positive (DDE_FACK) when every command was carried out, else 0.
#pragma once

#include "platform/win/window.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ProgmanCommand;

class ProgmanServer : public WindowProcedure {
public:
    // applications: the directory of the desktop entries; empty: UserApplicationsDirectory from the
    // environment variables XDG_DATA_HOME and HOME, read when a command runs.
    explicit ProgmanServer(std::filesystem::path applications = {});
    // Ends the conversations that are still open (posting WM_DDE_TERMINATE) and closes the window.
    ~ProgmanServer() override;
    ProgmanServer(const ProgmanServer&) = delete;
    ProgmanServer& operator=(const ProgmanServer&) = delete;

    HWND Handle() const { return handle_; }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    QWidget* NativeWidget() const override { return nullptr; }
    HWND ParentHandle() const override { return nullptr; }

    // Carries out a command text; true when every command was carried out.
    bool Execute(std::string_view commands);

    // What the service did, in order: the command texts that came with WM_DDE_EXECUTE, and the desktop
    // entry files written.
    const std::vector<std::string>& Received() const { return received_; }
    const std::vector<std::filesystem::path>& Written() const { return written_; }

private:
    void Initiate(HWND client, WORD application, WORD topic);
    void ExecuteFrom(HWND client, WORD block);
    void Terminate(HWND client);
    bool CreateGroup(const ProgmanCommand& command);
    bool AddItem(const ProgmanCommand& command);
    std::filesystem::path ApplicationsDirectory() const;

    HWND handle_ = nullptr;
    std::filesystem::path applications_;
    std::string group_; // the current group's directory, empty before the first CreateGroup
    std::set<HWND> clients_;
    std::vector<std::string> received_;
    std::vector<std::filesystem::path> written_;
};
