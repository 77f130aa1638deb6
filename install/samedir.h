// Directory texts of the installer's two fields as paths of this system.
#pragma once

#include <string>

// The directory text as an absolute path: a relative text is taken from the current directory; the
// text itself is not changed otherwise ("." and ".." stay, no trailing '/' is added or removed). An
// empty text stays empty.
std::string AbsoluteDirectory(const std::string& text);

// Whether source and target name the same directory. Each is made canonical: absolute, "." and ".."
// resolved, symbolic links followed as far as the path exists, no trailing '/'; the two then compare
// without regard to ASCII case (as the installer always compared directory names). Two paths that both
// exist and are one directory (a bind mount, a case-insensitive file system) are the same too.
bool SameDirectory(const std::string& source, const std::string& target);
