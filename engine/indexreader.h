// Record index blocks: the block in front of every Huffman-coded block of lines that says where groups
// of a fixed number of lines begin, optionally with a first-letter table for sorted word lists.
//
// Layout (little-endian), from the index block's first byte:
//
// | field                | size      | meaning                                                        |
// |----------------------|-----------|----------------------------------------------------------------|
// | tag                  | 4         | first three bytes "TnX" (with letter table) or "LpH" (without); |
// |                      |           | the fourth is not examined                                     |
// | index length         | 4         | int32: bytes of the whole index block from its tag; the Huffman |
// |                      |           | block follows at index start + index length                    |
// | lines per block S    | 2         | uint16, at least 1                                             |
// | letter-table size n  | 2         | only after "TnX": uint16, at least 28                          |
// | letter table         | 2n        | only after "TnX": n int16 values indexed by letter slot         |
// | block count          | 2         | uint16                                                         |
// | positions            | 4 x count | uint32 positions in the coded data (byte offsets in line mode, |
// |                      |           | bit offsets otherwise), one per block 0, 1, 2, ...             |
//
// Groups: group -1 begins at the start of the text (position 0), block b at positions[b]; every block
// holds S lines. A text addressed by entries (NormaliseEntry, EntryPosition) has S lines in group -1, so
// block b begins at line (b + 1) * S counting lines from 0. A text addressed by record numbers
// (RecordEntry) numbers its records from 1 and holds records 1 .. S-1 in group -1, so block b begins
// with record (b + 1) * S. A letter-table value is one more than the first block in which lines of that
// initial begin (0: group -1); on reading, the last value is replaced by block count - 1 (-1 for a
// text of no block, stored as 0xFFFF), which bounds the search of the last initials. A table of exactly
// the 28 slots that keys use keeps all of them: the bound then follows as a 29th value.
//
// Letter slot of a key: the first byte whose fold value is not 255 decides: a fold value a..z gives
// slots 1..26, a fold value above z gives 27, anything else (digits, controls, an empty key or one of
// ignored bytes only) gives 0.
#pragma once

#include <cstdint>
#include <istream>
#include <vector>

// A line address: a group (block), the lines to skip from its start, and the group size.
// (-1, -1) addresses the text start.
struct IndexEntry {
    int16_t block = -1;
    int16_t line = -1;
    int16_t linesPerBlock = 1;

    bool operator==(const IndexEntry&) const = default;
};

class IndexReader {
public:
    // Results of Read.
    static constexpr int kOk = 0;
    static constexpr int kBadTag = -1;
    // Cut short, S of 0, a letter table of fewer than 28 values or with a value past the blocks, a
    // position past 2^31 - 1, or an index length shorter than the fields read.
    static constexpr int kBadIndex = -2;

    static constexpr int kMinLetterSlots = 28;

    IndexReader() = default;
    explicit IndexReader(std::istream& in) { Read(in); }

    // Reads an index block at the stream's position. kOk; on failure the index has no positions and
    // no letter table, its length is -1 and Kind() is 0.
    int Read(std::istream& in);

    int32_t GetLength() const { return length_; }
    uint16_t Count() const { return static_cast<uint16_t>(positions_.size()); }
    uint16_t LinesPerBlock() const { return linesPerBlock_; }
    // 0 after a failed read, 1 before any read, 2 without letter table, 3 with one.
    int Kind() const;
    int16_t CurrentBlock() const { return current_; }

    static int LetterSlot(const char* key);

    // (letter-table value - 1, 0, S) for the key's slot, which becomes the current block; without a
    // letter table (-1, -1, S).
    IndexEntry LetterEntry(const char* key);
    // The upper bound of a search for the key: the letter-table value of the first later slot whose
    // value differs from that of the slot before it, else (and without a table) block count - 1.
    // It becomes the current block.
    int16_t LetterEnd(const char* key);
    // The current block becomes letter-table value - 1 for the key's slot (-1 without a table).
    // LetterBlock returns it; LetterPosition returns its position (0 for block -1, -1 without a table).
    int16_t LetterBlock(const char* key);
    int32_t LetterPosition(const char* key);
    // Move the current block one forward or back and return its position; -1 (nothing moves) when that
    // would leave 0 .. block count - 1.
    int32_t NextPosition();
    int32_t PrevPosition();

    // Carries the entry's line count into whole blocks: unless both block and line are negative,
    // t = max(block + 1, 0) * S + line; block = t / S - 1, line = t % S (truncating). An entry with S
    // below 1 stays as it is, and so does one carried past block 32767, which the entry cannot hold.
    static void NormaliseEntry(IndexEntry& entry);
    // The block and line of the carried entry in 32 bits (the entry as it is when S is below 1 or both
    // block and line are negative).
    struct Carried {
        int32_t block;
        int32_t line;
    };
    static Carried Carry(const IndexEntry& entry);
    // The position of the carried entry's block: 0 for a block below 0, positions[block] in range, -1
    // past the last block.
    int32_t EntryPosition(const IndexEntry& entry) const;
    // The entry of record n: (-1, n - 1, S) for 1 <= n < S; (n / S - 1, n % S, S) from S on; (-1, -1, S)
    // for n below 1 and for a block past the last.
    IndexEntry RecordEntry(int32_t n) const;

private:
    int ReadIndex(std::istream& in);
    void Reset();
    int32_t PositionOf(int block) const;

    std::vector<uint32_t> positions_;
    std::vector<int16_t> letters_;
    uint16_t linesPerBlock_ = 0;
    int16_t current_ = -1;
    int32_t length_ = 0;
};
