// The installer's program-wide values and its texts.
//
// The texts of the windows are in the Windows character set (code page 1252: "\xEB" is e with
// diaeresis) and are shown as they stand; the paths, the fields and the messages that show paths are
// UTF-8 (installlayout.h). The welcome text names the default target as the field shows it: the
// directory qvdemo in the user's home.
//
// Paths on this system:
// - SourceDir, the distribution directory, is the directory of the installer's own program file, as
//   the system names the running program (links resolved), ending in '/'; only when the system does
//   not tell, the part of argv[0] up to and with its last '/', made absolute against the current
//   directory (so a start through PATH still finds the distribution). The name of the program file
//   does not matter, as "INSTALL.EXE" once did.
// - The default target "C:\QVDEMO" is $HOME/qvdemo (the current directory's qvdemo when HOME is not
//   set or not absolute).
// - The separator is '/': a file's path is the directory text, '/' and the file's name.
#pragma once

#include <string>

namespace installer {

class InstallLayout;

// The buffer size of SourceDir.
inline constexpr int kSourceDirSize = 256;

// The distribution directory, NUL-ended, set by SetSourceDir before the application runs.
extern char SourceDir[kSourceDirSize];
// The text the message window shows: kWelcomeText at start, kCopyingText from the first copied file on.
extern const char* InstallMessage;
// The installer's client window; set by its constructor, cleared by its destructor.
extern InstallLayout* TheInstallLayout;

inline constexpr const char* kAppName = "Quilvera installatie";
inline constexpr const char* kStartCaption = "Start kopi\xEBren";
inline constexpr const char* kFinishCaption = "Installatie be\xEBindigen";
inline constexpr const char* kCopyingText = "Bezig met kopi\xEBren....";
inline constexpr const char* kWelcomeText =
    "De Quilvera-bestanden worden standaard in uw persoonlijke map gezet in een directory qvdemo.\n\n"
    "U kunt deze instellingen wijzigen door met Tab of muisklik de desbetreffende velden te activeren en "
    "de tekst aan te passen.\n\n"
    "Druk op \"Start kopi\xEBren\" om de installatie van Quilvera te starten.";

// Sets SourceDir to the directory of a program's path (see above); a directory longer than 255
// characters is cut (and then refused by the copying as longer than its field).
void SetSourceDir(const char* programPath);
// Sets SourceDir from the running program's own file (dos::executable_path), else from argv0.
void SetSourceDirFromProgram(const char* argv0);

// The default target directory (see above).
std::string DefaultTargetDir();

} // namespace installer
