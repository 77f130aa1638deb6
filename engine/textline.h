// Bounded reading and writing of DOS text lines.
//
// On reading, LF ends a line and a CR directly before the LF is dropped; any other CR is kept as part of
// the line. The last line of a stream may lack its line end. On writing, a line ends in CR LF.
#pragma once

#include <istream>
#include <ostream>

// What ReadTextLine does with a line that does not fit the buffer.
enum class LongLine {
    Split, // the buffer takes size - 1 bytes; the rest of the line comes as the next line
    Cut,   // the buffer takes size - 1 bytes; the rest of the line is skipped
};

// Reads one line from in into buffer (size bytes, NUL-ended whenever size >= 1), without its line end.
// Returns the number of bytes stored (0 for an empty line), or -1 when no line could be read: at the end
// of the stream (eofbit and failbit set, as for std::getline), when the stream had already failed, or
// when size < 2. A last line without line end sets eofbit only. A line of exactly size - 1 bytes followed
// by its line end is a whole line, not split.
int ReadTextLine(std::istream& in, char* buffer, int size, LongLine overflow);

// Writes the line end CR LF. Usable as a manipulator: out << text << WriteLineEnd.
std::ostream& WriteLineEnd(std::ostream& out);
