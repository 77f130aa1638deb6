/*
 * Starts the program, builds its main window and takes it down again. RunQuilvera creates the
 * application and sets the directories before Run, which leads to InitMainWindow. Shutdown goes
 * through CloseSecondaryWindows, where the secondary windows go before the dictionary objects.
 */
#include "app/quilvera.h"

#include "app/globals.h"
#include "app/mainclient.h"
#include "app/mainframe.h"
#include "app/resources.h"
#include "app/secondary.h"
#include "app/settings.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

namespace quilvera {

quilveraApp::quilveraApp() : TApplication("Quilvera Demo") {}

quilveraApp::~quilveraApp() {
    // After the exit command the frame still exists: it goes first, while the secondary windows are open.
    delete GetMainWindow();
    CloseSecondaryWindows();
}

void quilveraApp::InitMainWindow() {
    RegisterProgramResources();
    char path[kIniPathSize];
    GetIniPath(path, sizeof path);
    // Emptied first, so that no earlier value survives when the file is missing.
    TheCfgMan.Clear();
    TheCfgMan.Read(path); // a missing file leaves the settings empty
    TheRscMan.Open("quilvera.rsc");

    auto* client = new TQvLayoutWindow(nullptr, "");
    auto* frame = new SDIDecFrame(nullptr, GetName(), client, true);
    frame->Attr.Style |= WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                         WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    frame->Attr.Style &= ~WS_CHILD;
    if (nCmdShow != SW_SHOWMINIMIZED) nCmdShow = SW_SHOWNORMAL;
    frame->SetIcon(nullptr, IDI_PROGRAM);
    frame->AssignMenu(IDM_MAIN);
    frame->Attr.AccelTable = IDM_MAIN;
    SetMainWindow(frame);
    QvGlobals.MainFrame = frame;
}

void CloseSecondaryWindows() {
    ShutDownUserDictWindow();
    ShutDownMorphologyWindow();
    // The pointers are reset because this function can run twice: when the main frame closes and
    // again from the application's destructor.
    delete CurrentUserDict;
    CurrentUserDict = nullptr;
    delete CurrentCard;
    CurrentCard = nullptr;
}

int RunQuilvera(int argc, char* argv[]) {
    auto* app = new quilveraApp;
    // Must come first, as the next two lines pass on the ProgramDir it sets.
    SetProgramDir(argc > 0 ? argv[0] : nullptr);
    TheConceptLib.SetDirectory(ProgramDir);
    TheMorpher.SetDirectory(ProgramDir);
    int result = app->Run();
    delete app;
    return result;
}

} // namespace quilvera
