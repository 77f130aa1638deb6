/*
 * Defines the program-wide objects and works out the program directory, which later file access
 * can prefix to a name.
 */
#include "app/globals.h"

#include "platform/dos/dos.h"

#include <cstring>
#include <string>

namespace quilvera {

// Definition order is construction order (and the reverse is destruction order).
ConceptLib TheConceptLib;
TQvGlobals QvGlobals;
Morpher TheMorpher;
RscMan TheRscMan;
CfgMan TheCfgMan;
TTransferBuffer CreditsBuffer;

TQvUserFrameWindow* OpenUserFrame = nullptr;
TQvMorphFrameWindow* OpenMorphFrame = nullptr;
UserDict* CurrentUserDict = nullptr;
UserCard* CurrentCard = nullptr;

char ProgramDir[kProgramDirSize] = "";
int16_t UiLanguage = 0;
int16_t SwapBeforeLookUp = 1;
int16_t InitialSource = 0;
int16_t InitialTarget = 1;
int16_t LeftCellKept = 0;

bool SetProgramDirFromArgv0(const char* argv0) {
    // Cleared first, so each early return leaves an empty directory.
    ProgramDir[0] = '\0';
    if (argv0 == nullptr) return true;
    const char* slash = std::strrchr(argv0, '/');
    if (slash == nullptr) return true;
    // The count includes the slash: "/opt/qv/run" has its last one at index 7, so 8 characters are
    // kept, "/opt/qv/". A count equal to the buffer size is refused because the NUL needs a byte.
    size_t n = static_cast<size_t>(slash - argv0) + 1;
    if (n >= kProgramDirSize) return false;
    std::memcpy(ProgramDir, argv0, n);
    ProgramDir[n] = '\0';
    return true;
}

bool SetProgramDir(const char* argv0) {
    const std::string exe = dos::executable_path();
    return SetProgramDirFromArgv0(exe.empty() ? argv0 : exe.c_str());
}

} // namespace quilvera
