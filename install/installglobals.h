// The installer's program-wide values and its texts.
//
// Texts are in the Windows character set (code page 1252: "\xEB" is e with diaeresis) and are shown as
// they stand; the welcome text still names drive C and QVDEMO, though the default target here is a
// directory in the user's home.
//
// Paths on this system:
// - SourceDir, the distribution directory, is the directory of the installer's own program file: the
//   part of argv[0] up to and with its last '/', made absolute against the current directory at
//   start-up (argv[0] without a '/': the current directory), always ending in '/'. (The name of the
//   program file does not matter, as "INSTALL.EXE" once did.)
// - The default target "C:\QVDEMO" is $HOME/qvdemo (the current directory's qvdemo when HOME is not
//   set or not absolute).
// - The separator is '/': a file's path is the directory text, '/' and the file's name.
#pragma once

#include <string>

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
    "De Quilvera-bestanden worden standaard op de harde schijf C gezet in een directory QVDEMO.\n\n"
    "U kunt deze instellingen wijzigen door met Tab of muisklik de desbetreffende velden te activeren en "
    "de tekst aan te passen.\n\n"
    "Druk op \"Start kopi\xEBren\" om de installatie van Quilvera te starten.";

// Sets SourceDir from the program's argv[0] (see above); a directory longer than 255 characters is cut.
void SetSourceDir(const char* argv0);

// The default target directory (see above).
std::string DefaultTargetDir();
