// A picture as a PNG file: 8-bit RGBA, not interlaced, each row unfiltered, the image data compressed by
// zlib in one IDAT chunk.
//
// | part      | bytes                                                                        |
// |-----------|------------------------------------------------------------------------------|
// | signature | 89 50 4E 47 0D 0A 1A 0A                                                      |
// | chunk     | length (u32 big-endian), type (4 letters), data, CRC-32 of type and data     |
// | IHDR      | width, height (u32 big-endian), bit depth 8, colour type 6 (RGBA), 0, 0, 0   |
// | IDAT      | zlib stream of the rows, each a filter byte 0 and width x 4 bytes R G B A    |
// | IEND      | no data                                                                      |
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file's bytes for a picture of width x height pixels given row by row as 0xAARRGGBB; empty when
// the sizes do not match the pixels or zlib fails.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& pixels);

// Writes the picture as a PNG file through the DOS file services (a temporary file renamed over path);
// false when it cannot be encoded or written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
