// The compressor of the distribution's compressed files: writes the SZDD format that the expansion
// library reads (format table in platform/lz/szdd.h).
//
// The stream is greedy LZSS over the 4096-byte window that starts full of blanks: at each position the
// longest match of 3 .. 18 bytes at a distance of 1 .. 4096 is taken (the nearest one among equally
// long ones), else one literal. Matches may overlap the bytes they produce and may reach into the
// blanks in front of the data, exactly as the expander reads them. The encoder holds only the window
// and the match ahead of it, so its memory does not grow with the input.
//
// Compressed names follow the old convention: the last character of the extension is replaced by '_'
// (quilvera.hlp -> quilvera.hl_, recorded in the header), a shorter extension gets '_' appended
// (demo.do -> demo.do_), and a name without an extension gets "._" (quilvera -> quilvera._); in these
// two cases no character is recorded (0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace szddpack {

// Compresses size bytes into out (replaced), with missingChar in the header; false (out empty) when the
// data are longer than the format's 32-bit length field allows.
bool Compress(const uint8_t* data, size_t size, uint8_t missingChar, std::vector<uint8_t>& out);
inline bool Compress(const std::vector<uint8_t>& data, uint8_t missingChar, std::vector<uint8_t>& out) {
    return Compress(data.data(), data.size(), missingChar, out);
}

// The compressed file's name of a file name (directories before the last '/' are kept), with the
// character it replaced (0 when none) in *missingChar when that is not null.
std::string CompressedName(const std::string& name, uint8_t* missingChar = nullptr);

// Compresses the file input into output (empty: CompressedName(input) beside it), reading and writing
// through the DOS file services as it goes: the output is written to a temporary file beside it and
// renamed over it when whole, so a failure leaves an existing output as it was. Returns true, or false
// with a message in error (naming the file and the system's reason) when the input is a directory,
// cannot be opened or read, is larger than the format's 4 GB, changes its size while it is read, or
// the output cannot be written.
bool CompressFile(const std::string& input, const std::string& output, std::string& error);

} // namespace szddpack
