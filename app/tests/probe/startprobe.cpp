// The dictionary program with one addition for the start-up tests: once its main window exists it writes
// what it found in its program directory to standard output and closes the main window.
//   ProgramDir=<the program directory>
//   Languages=<the source list's entries, separated by ','>
#include "app/globals.h"
#include "app/lanswin.h"
#include "app/mainframe.h"
#include "app/quilvera.h"
#include "platform/owl/controls.h"
#include "platform/win/loop.h"

#include <cstdio>
#include <string>

using namespace quilvera;

namespace {

void ReportAndClose() {
    SDIDecFrame* frame = QvGlobals.MainFrame;
    if (frame == nullptr || frame->HWindow == nullptr || QvGlobals.LansWindow == nullptr) {
        RunAfterCurrentMessage(ReportAndClose); // not yet: the main window is still being made
        return;
    }
    std::string languages;
    TComboBox* list = QvGlobals.LansWindow->GetSourceList();
    char entry[64];
    for (int i = 0; i < list->GetCount(); ++i) {
        list->GetString(entry, sizeof entry, i);
        languages += (i > 0 ? "," : "") + std::string(entry);
    }
    std::printf("ProgramDir=%s\nLanguages=%s\n", ProgramDir, languages.c_str());
    std::fflush(stdout);
    frame->PostMessage(WM_CLOSE);
}

} // namespace

int OwlMain(int argc, char* argv[]) {
    RunAfterCurrentMessage(ReportAndClose);
    return RunQuilvera(argc, argv);
}
