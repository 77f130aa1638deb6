// Directory texts of the installer's two fields as paths of this system.
#pragma once

#include <string>

namespace installer {

// The directory text as an absolute path: a relative text is taken from the current directory; the
// text itself is not changed otherwise ("." and ".." stay, no trailing '/' is added or removed). An
// empty text stays empty.
std::string AbsoluteDirectory(const std::string& text);

// The directory text as an absolute path in its plain form: relative texts taken from the current
// directory, "." and ".." and repeated '/' resolved by the text alone (no link is followed), no
// trailing '/' but for the root itself. An empty text stays empty.
std::string NormalDirectory(const std::string& text);

// The path of a file in a directory: one '/' between them ("/" + "a" is "/a").
std::string PathIn(const std::string& directory, const std::string& name);

// Whether the text holds U+FFFD in UTF-8, which a field shows for a byte of a path that is no part of a
// UTF-8 character: the path cannot be spelled in the field, and what the field holds names another.
bool HoldsUnshownCharacter(const std::string& text);

// Whether source and target name the same directory. Each is made canonical: absolute, "." and ".."
// resolved, symbolic links followed as far as the path exists, no trailing '/'; the two then compare
// without regard to ASCII case (as the installer always compared directory names). Two paths that both
// exist and are one directory (a bind mount, a case-insensitive file system) are the same too.
bool SameDirectory(const std::string& source, const std::string& target);

} // namespace installer
