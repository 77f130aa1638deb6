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

// The captions and texts of the installer's messages. The texts of the copying's messages that show
// paths are UTF-8 ("\xC3\xAB" is e with diaeresis), as the paths are.
inline constexpr const char* kErrorCaption = "Quilvera foutmelding";
inline constexpr const char* kSameDirectoryText = "Bron- en doelbestanden mogen niet gelijk zijn...";
inline constexpr const char* kNoDirectoryCaption = "Kan directory niet aanmaken...";
inline constexpr const char* kCopyFailedCaption = "Kan bestand niet kopi\xC3\xABren...";
inline constexpr const char* kCopyFailedText =
    "Deze bestanden konden niet worden gekopieerd; wat er stond, is gebleven:";
inline constexpr const char* kSameFileText =
    "Deze doelbestanden zijn de bronbestanden zelf (een koppeling ernaar) en zijn niet overschreven:";
inline constexpr const char* kNotRegisteredText = "Het programma is niet in het menu opgenomen.";
inline constexpr const char* kSourceTooLongText = "De naam van de bronmap is te lang (meer dan 119 bytes):";
inline constexpr const char* kTargetTooLongText = "De naam van de doelmap is te lang (meer dan 119 bytes):";
inline constexpr const char* kUnshownText =
    "Dit pad bevat tekens die niet kunnen worden weergegeven (\xEF\xBF\xBD); "
    "kies een andere map:";
inline constexpr const char* kNoProgramText = "In de bronmap staat het programma (quilvera._) niet:";
// Program Manager's answers: the caption of its acknowledgement, and the registration's refusals
// (UTF-8, "\xC3\xAF" is i with diaeresis).
inline constexpr const char* kDdeCaption = "Message dispatched";
inline constexpr const char* kQuoteRefusal =
    "Het menu-item kan geen programma in deze map noemen: de naam mag geen aanhalingsteken (\") bevatten.";
inline constexpr const char* kPercentRefusal =
    "Het menu-item kan geen programma in deze map noemen: de naam mag geen procentteken (%) bevatten.";
inline constexpr const char* kRefusedText =
    "Het menu-item voor Quilvera kon niet worden aangemaakt; het programma is "
    "wel ge\xC3\xAFnstalleerd in:";

// Sets SourceDir to the directory of a program's path (see above); a directory longer than 255
// characters is cut (and then refused by the copying as longer than its field).
void SetSourceDir(const char* programPath);
// Sets SourceDir from the running program's own file (dos::executable_path), else from argv0.
void SetSourceDirFromProgram(const char* argv0);

// The default target directory (see above).
std::string DefaultTargetDir();

} // namespace installer
