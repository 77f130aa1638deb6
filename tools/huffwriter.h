// Writer of Huffman-coded blocks (the layout is tabulated in engine/huffman.h). The tree is a Huffman
// code over the text's bytes and the end code, laid out as the reader expects: inner nodes in the
// order they were made, so that the root is the last; children 0 for the end code, byte + 1 for a
// byte, 0x101 + n for inner node n. The coded data ends with the end code and is padded with zero bits
// to a whole byte; in line mode every LF is followed by zero bits up to the next byte boundary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HuffmanOptions {
    uint16_t mode = 1;             // 1 line mode (byte positions); any other value: bit positions
    uint16_t extraHeaderBytes = 0; // zero bytes between the 19-byte header and the node table
};

struct HuffmanBlock {
    std::string bytes;                // the whole block: header, node table, coded data
    std::vector<uint32_t> lineStarts; // position of every line: byte offsets in line mode, bit offsets
                                      // otherwise; a line starts at 0 and after every LF that is not
                                      // the text's last byte (an empty text has no line)
};

// Encodes text (lines ended by LF; the last line may lack it). Empty when the block would not fit the
// format: a header above 65535 bytes, or positions beyond 32 bits (byte offsets in line mode, bit
// offsets otherwise) or beyond 2^31 - 1 bytes in all.
std::optional<HuffmanBlock> EncodeHuffmanBlock(std::string_view text, const HuffmanOptions& options = {});
