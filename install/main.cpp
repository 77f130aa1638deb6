// The installer's entry function.
#include "install/installapp.h"
#include "install/installglobals.h"
#include "install/resources.h"
#include "platform/dde/progman.h"

int OwlMain(int /*argc*/, char* argv[]) {
    installer::AddInstallResources();
    // No Program Manager runs on this system: its service, which writes desktop menu entries, answers
    // the installer's request from inside this program while it runs.
    ProgmanServer programManager;
    installer::installApp app;
    installer::SetSourceDirFromProgram(argv[0]);
    return app.Run();
}
