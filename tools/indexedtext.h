// An indexed text as the readers take it: an index block directly followed by the Huffman block of
// the text, the index's length field pointing at the Huffman block. Word-database sections and
// resource-file parts are such texts.
#pragma once

#include "tools/huffwriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class LineAddressing {
    Entries, // group -1 holds S lines; block b begins at line (b + 1) * S (word lists, resource parts)
    Records, // records from 1, group -1 holds records 1 .. S-1 (concept texts)
};

struct IndexedTextOptions {
    uint16_t linesPerBlock = 16;
    bool letterTable = false; // "TnX" with the letter table of the (sorted) lines; needs Entries
    LineAddressing addressing = LineAddressing::Entries;
    HuffmanOptions huffman;
};

struct IndexedText {
    std::string bytes;                // index block, then Huffman block
    uint32_t indexLength = 0;         // offset of the Huffman block in bytes
    std::vector<uint32_t> lineStarts; // positions of the lines in the coded data
};

// Encodes the lines, each followed by LF. Empty when the index or the block cannot be written (see
// WriteIndexBlock and EncodeHuffmanBlock), or when a letter table is asked for with Records.
std::optional<IndexedText> BuildIndexedText(const std::vector<std::string>& lines,
                                            const IndexedTextOptions& options);
