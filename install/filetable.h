// The installer's file set, in copying order: each file's name in the distribution directory and its
// name in the target directory.
//
// The distribution was once a set of DOS names; on this system the files carry the program's own
// lower-case names, and only the program file differs from the DOS set:
//
// | DOS source -> destination     | here                          | what                           |
// |-------------------------------|-------------------------------|--------------------------------|
// | quilvera.ex_ -> quilvera.exe  | quilvera._   -> quilvera      | the program (compressed)       |
// | quilvera.hl_ -> quilvera.hlp  | quilvera.hl_ -> quilvera.hlp  | the help file (compressed)     |
// | (none)                        | quilvera.png                  | the program's icon, which the  |
// |                               |                               | menu entry shows               |
// | quilvera.rsc, quilvera.ini,   | the same names                | resource texts, settings,      |
// | demo.doc                      |                               | the demo's document            |
// | <language>.wdb, <language>.mrf| the same names                | word databases and morphology  |
// |                               |                               | files, German first, Dutch last|
//
// Compressed names follow the compressor's convention (tools/szdd.h): the last character of the
// extension becomes '_', and a name without an extension gets "._". Files of the set that the
// distribution lacks are skipped. The program file is made executable after it is copied.
#pragma once

namespace installer {

struct InstallFile {
    const char* source;
    const char* destination;
    bool program; // the program file: executable; the finishing step looks for it
};

inline constexpr InstallFile kInstallFiles[] = {
    {"quilvera._", "quilvera", true},        {"quilvera.hl_", "quilvera.hlp", false},
    {"quilvera.png", "quilvera.png", false}, {"quilvera.rsc", "quilvera.rsc", false},
    {"quilvera.ini", "quilvera.ini", false}, {"demo.doc", "demo.doc", false},
    {"german.wdb", "german.wdb", false},     {"german.mrf", "german.mrf", false},
    {"english.wdb", "english.wdb", false},   {"english.mrf", "english.mrf", false},
    {"french.wdb", "french.wdb", false},     {"french.mrf", "french.mrf", false},
    {"spanish.wdb", "spanish.wdb", false},   {"spanish.mrf", "spanish.mrf", false},
    {"italian.wdb", "italian.wdb", false},   {"italian.mrf", "italian.mrf", false},
    {"dutch.wdb", "dutch.wdb", false},       {"dutch.mrf", "dutch.mrf", false},
};

// The program file in the target directory (DOS: quilvera.exe), and its compressed name in the
// distribution directory.
inline constexpr const char* kProgramFile = "quilvera";
inline constexpr const char* kProgramSource = "quilvera._";
// The program's icon in the target directory.
inline constexpr const char* kIconFile = "quilvera.png";

} // namespace installer
