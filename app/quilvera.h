// quilveraApp: the application object ("Quilvera Demo", also the main window's title). Its main-window
// hook reads the settings, opens the resource file, builds the main client and the main frame; its
// destructor shuts the program down in order: the main frame (when it still exists), the
// private-dictionary window, the morphology window, then whatever private dictionary is still set.
#pragma once

#include "platform/owl/applicat.h"

namespace quilvera {

class quilveraApp : public TApplication {
public:
    quilveraApp();
    ~quilveraApp() override;

    // 1. settings read from GetIniPath's file (a missing file leaves them empty); 2. "quilvera.rsc" from
    // the current directory; 3. the main client and its panes; 4. the main frame, its style, icon 1001,
    // menu 1002 and accelerators 1002; the show mode stays minimised when started so, else normal;
    // 5. the frame becomes the main window and QvGlobals.MainFrame.
    void InitMainWindow() override;
};

// The secondary windows and the private dictionary at shutdown: the private-dictionary window and the
// morphology window are shut down when open, then CurrentUserDict and CurrentCard are deleted when still
// set. Called by the application's destructor, and by the main frame's WM_CLOSE handling before the
// frame's own panes and fonts go.
void CloseSecondaryWindows();

// The program: the application object is built, the program directory taken from the program's own file,
// argv[0] failing that (see SetProgramDir), and given to TheConceptLib and TheMorpher, the application
// run and destroyed.
// Returns the run's exit code.
int RunQuilvera(int argc, char* argv[]);

} // namespace quilvera
