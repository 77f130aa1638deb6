// Desktop menu entries of this system: freedesktop.org desktop entry files (format version 1.4, the
// newest that the desktop-file-validate of Debian 12 knows), as the Program Manager service writes them
// for its items.
//
// A file looks like this (values escaped as below):
//
//   [Desktop Entry]
//   Type=Application
//   Version=1.4
//   Name=Quilvera DEMO V2.0
//   Exec="/home/anna/qvdemo/quilvera"
//   TryExec=/home/anna/qvdemo/quilvera
//   Path=/home/anna/qvdemo
//   Icon=/home/anna/qvdemo/quilvera.png     (only when there is an icon)
//   Terminal=false
//   Categories=Office;Dictionary;
//
// Escaping, so that no text can add a key, end a value early or change the command that is started:
// - every value: backslash, line break, tab and carriage return are written \\ \n \t \r, a leading
//   blank \s; a value that holds any other control character, or is not UTF-8, is refused;
// - Exec: the program is one argument in double quotes, inside which " ` $ and backslash get a
//   backslash in front and % is doubled; the result is then escaped as every value is. The program is
//   started directly, never through a shell, and gets no arguments.
// - A program whose path holds a '%' is refused: GLib's launchers look the program of Exec up before
//   they undo the doubling, so they reject the entry, and a single '%' would be a field code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct DesktopEntry {
    std::string Name;             // the menu text
    std::string Program;          // the program's absolute path
    std::string WorkingDirectory; // where the program starts
    std::string Icon;             // an icon's path, or empty
};

// The value escapes above; false (out unchanged) for a text that cannot be a value.
bool EscapeDesktopValue(std::string_view text, std::string& out);
// The Exec quoting of one argument, before the value escapes.
std::string QuoteExecArgument(std::string_view argument);
// The whole file; false when a field cannot be written (see EscapeDesktopValue), when the name or the
// program is empty, or when the program's path is not absolute or holds a '%'.
bool FormatDesktopEntry(const DesktopEntry& entry, std::string& out);

// A file name part made of the name's ASCII letters (lower case), digits, '-', '_' and '.', every run
// of other characters becoming one '-', without '-' or '.' at either end and cut at 64 characters; so
// it never names a directory or leaves the directory it is put in. "item" when nothing is left.
std::string DesktopFileStem(std::string_view name);

// The user's directory of desktop entries: $XDG_DATA_HOME/applications when that variable holds an
// absolute path, else $HOME/.local/share/applications when HOME does; empty when neither does.
std::filesystem::path UserApplicationsDirectory(const char* xdgDataHome, const char* home);

// Writes contents to file, making its directories: first to a temporary file beside it (through the
// DOS file services), which is then renamed over it, so a reader never sees half a file. False when
// anything fails (nothing is left behind then but the directories).
bool WriteDesktopFile(const std::filesystem::path& file, const std::string& contents);
