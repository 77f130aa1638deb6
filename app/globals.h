// The program-wide state of the dictionary program: the engine objects that live for the whole run,
// the shared look-up state TQvGlobals, and the plain program-wide pointers and values.
//
// Construction order (all in app/globals.cpp, so it is fixed): TheConceptLib, QvGlobals, TheMorpher,
// TheRscMan, TheCfgMan, CreditsBuffer; static destruction runs in the reverse order after OwlMain has
// returned. Nothing else creates or destroys these objects.
//
// Window pointers in QvGlobals: the main client's constructor stores the five pane pointers, the
// application's main-window hook stores MainFrame, and every other window stores itself in its own
// constructor. No destructor clears its pointer. The main view's pointers are valid from the main-window
// hook until the main frame is deleted at shutdown. The pointers of the morphology and private-dictionary
// windows outlive their windows: test OpenMorphFrame / OpenUserFrame before using a window behind them.
//
// Ownership: TQvGlobals owns nothing. CurrentUserDict and CurrentCard are owned: the main frame creates
// them when it opens a private dictionary (deleting the previous ones), the private-dictionary frame's
// destructor deletes them and clears both (and OpenUserFrame); the application's destructor deletes any
// that are still set at shutdown.
#pragma once

#include "app/lookupstate.h"
#include "engine/cfgman.h"
#include "engine/conceptlib.h"
#include "engine/rscman.h"
#include "morph/morpher.h"
#include "platform/owl/controls.h"

#include <cstddef>
#include <cstdint>

class UserDict;
class UserCard;

namespace quilvera {

class SDIDecFrame;
class TQvLansWindow;
class TQvTransWindow;
class TQvRadioWindow;
class TQvInputWindow;
class TQvButtonWindow;
class TQvMorphFrameWindow;
class TQvMorphLayoutWindow;
class TQvUserFrameWindow;
class TQvUserLayoutWindow;
class UserCardWindow;
class UsrButtonWindow;

// The shared state of the current look-up (TQvLookUpState) and pointers to every long-lived window.
struct TQvGlobals : TQvLookUpState {
    SDIDecFrame* MainFrame = nullptr;
    TQvLansWindow* LansWindow = nullptr;
    TQvTransWindow* TransWindow = nullptr; // the main view's pair of result lists
    TQvRadioWindow* RadioWindow = nullptr;
    TQvInputWindow* InputWindow = nullptr;
    TQvButtonWindow* ButtonWindow = nullptr;
    TQvMorphFrameWindow* MorphFrame = nullptr;   // the morphology frame constructed last
    TQvMorphLayoutWindow* MorphLayout = nullptr; // its client
    TQvUserLayoutWindow* UserLayout = nullptr;   // client of the private-dictionary frame constructed last
    TQvUserFrameWindow* UserFrame = nullptr;     // the private-dictionary frame constructed last
    UserCardWindow* CardWindow = nullptr;
    UsrButtonWindow* CardButtons = nullptr;
};

// The About box's transfer buffer: the credits of the program (list 303) and of the database (list 304),
// in the order the dialog's list boxes take them.
struct TTransferBuffer {
    TListBoxData ProgramCredits;
    TListBoxData DatabaseCredits;
};

// The engine objects, in construction order.
extern ConceptLib TheConceptLib; // no databases open until the directory and languages are set
extern TQvGlobals QvGlobals;     // every field 0 or null
extern Morpher TheMorpher;       // no directory, no books
extern RscMan TheRscMan;         // no file opened
extern CfgMan TheCfgMan;         // empty, no file name
extern TTransferBuffer CreditsBuffer;

// The open private-dictionary window; set by the main frame when it opens a private dictionary, cleared
// by that window's destructor.
extern TQvUserFrameWindow* OpenUserFrame;
// The open morphology window; set by the main frame when it opens one, cleared by its destructor.
extern TQvMorphFrameWindow* OpenMorphFrame;
// The private dictionary (owned) and the card shown in the card window (owned). CurrentUserDict is also
// the dictionary whose key words join the input line's neighbour list, whether or not it opened.
extern UserDict* CurrentUserDict;
extern UserCard* CurrentCard;

// The program directory with its trailing '/', or "" (the current directory); set once by OwlMain.
inline constexpr size_t kProgramDirSize = 1024;
extern char ProgramDir[kProgramDirSize];

// The part of the resource file whose texts the status bar and the morphology window show; never
// changed, so part 0 (Dutch).
extern int16_t UiLanguage;
// 1: a look-up started while the right result list is active first swaps the languages; the swap button
// clears it around its own look-up.
extern int16_t SwapBeforeLookUp;
// The languages chosen at start-up (language pane); initially 0 and 1.
extern int16_t InitialSource;
extern int16_t InitialTarget;
// Set by the view pane's left-overview refill: 1 when the left list's current cell was found again.
extern int16_t LeftCellKept;

// Takes the program directory from argv[0]: everything up to and including its last '/' (a name without
// '/' gives "", the current directory). A directory that does not fit ProgramDir is refused: ProgramDir
// becomes "" and false is returned. A null argv0 gives "" and true.
bool SetProgramDirFromArgv0(const char* argv0);
// Takes the program directory from the running program's own file, its real path (so that a program
// started through a symbolic link or found on the PATH reads the data beside its executable), in the way
// of SetProgramDirFromArgv0; argv0 is used instead when the system does not tell the program's file.
bool SetProgramDir(const char* argv0);

} // namespace quilvera
