// Writer of record index blocks (the layout is tabulated in engine/indexreader.h), with the block
// positions for both ways of addressing lines and the first-letter table of a sorted word list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct IndexBlockLayout {
    bool letterTable = false;     // tag "TnX" with the letter table, else "LpH"
    uint16_t linesPerBlock = 1;   // S
    std::vector<int16_t> letters; // written as given (BuildLetterTable gives the 29 values)
    std::vector<uint32_t> positions;
};

// The index block's bytes; its length field counts the whole block. Empty when S is 0 or above 32767,
// a letter table has fewer than 28 values or more than 65535, there are more than 32767 positions, or a
// position is above 2^31 - 1.
std::optional<std::string> WriteIndexBlock(const IndexBlockLayout& layout);

// Positions of the blocks of a text addressed by entries: block b begins at line (b + 1) * S (lines
// counted from 0), so group -1 holds lines 0 .. S-1. lineStarts are the positions of every line.
std::vector<uint32_t> EntryBlockPositions(const std::vector<uint32_t>& lineStarts, uint16_t linesPerBlock);
// Positions of the blocks of a text addressed by record numbers (record r is line r - 1): block b
// begins with record (b + 1) * S, so group -1 holds records 1 .. S-1.
std::vector<uint32_t> RecordBlockPositions(const std::vector<uint32_t>& lineStarts, uint16_t linesPerBlock);

// The letter table of lines sorted by the folded comparison, addressed by entries: 29 values, value s
// (slots 0 .. 27) one more than the block that holds the first line whose letter slot is s or later
// (0 for group -1; the last block when no such line exists), and last the sentinel block count - 1,
// which a text of no block stores as -1 (0xFFFF). lines may be whole lines or their head words.
std::vector<int16_t> BuildLetterTable(const std::vector<std::string>& lines, uint16_t linesPerBlock);
