// Record index blocks: a fuzzed index, the letter look-ups of keys, the walks over its blocks, and the
// entries of records and lines.
//
// Input: the index block, then (after part separators) keys, one a line, and control bytes: pairs of
// numbers for the record entries and the line entries.
#include "engine/indexreader.h"
#include "fuzz/support/fuzzsupport.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A position the index holds: 0 for group -1 or one of its block positions.
bool IsPositionOf(const IndexReader& index, int16_t block, int32_t position) {
    if (block < 0) return position == 0;
    if (block >= index.Count()) return position == -1;
    return position >= 0 && position == index.EntryPosition({block, 0, 1});
}

void CheckWalks(IndexReader& index) {
    // From any start, a walk ends within the blocks.
    int steps = 0;
    while (index.NextPosition() >= 0) qvfuzz::Check(++steps <= index.Count(), "NextPosition does not end");
    qvfuzz::Check(index.CurrentBlock() == index.Count() - 1 || index.Count() == 0 || steps == 0,
                  "NextPosition ends before the last block");
    steps = 0;
    while (index.PrevPosition() >= 0) qvfuzz::Check(++steps <= index.Count(), "PrevPosition does not end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parts = qvfuzz::SplitParts(data, size, 3);
    std::istringstream in(std::string(parts[0]), std::ios::binary);
    IndexReader index;
    const int result = index.Read(in);
    if (result != IndexReader::kOk) {
        qvfuzz::Check(result == IndexReader::kBadTag || result == IndexReader::kBadIndex,
                      "an unknown result of Read");
        qvfuzz::Check(index.Count() == 0 && index.GetLength() == -1 && index.Kind() == 0,
                      "a refused index keeps its blocks");
        return 0;
    }
    qvfuzz::Check(index.Kind() == 2 || index.Kind() == 3, "an index read without its kind");
    qvfuzz::Check(index.LinesPerBlock() >= 1 && index.LinesPerBlock() <= 32767,
                  "lines per block out of range");
    const int16_t s = static_cast<int16_t>(index.LinesPerBlock());
    const bool letters = index.Kind() == 3;

    std::vector<std::string> keys = qvfuzz::Lines(parts.size() > 1 ? parts[1] : std::string_view(), 64);
    for (const char* key : {"", "a", "Zebra", "-abc", "12a",
                            "\x91"
                            "ble",
                            "m", "z"})
        keys.push_back(key);
    for (const std::string& key : keys) {
        const char* k = key.c_str();
        const int slot = IndexReader::LetterSlot(k);
        qvfuzz::Check(slot >= 0 && slot <= 27, "a letter slot out of range");
        const IndexEntry entry = index.LetterEntry(k);
        qvfuzz::Check(entry.linesPerBlock == s, "a letter entry with another group size");
        if (!letters) {
            qvfuzz::Check(entry.block == -1 && entry.line == -1, "a letter entry without letter table");
        } else {
            // A block from -1 (an initial before the first block, or an index without blocks) to the
            // last block.
            qvfuzz::Check(entry.block >= -1 && entry.block < index.Count() && entry.line == 0,
                          "a letter entry outside the blocks");
            qvfuzz::Check(index.CurrentBlock() == entry.block, "LetterEntry does not set the current block");
        }
        const int16_t end = index.LetterEnd(k);
        // A letter value (one past the first block of the next initial) or the last block.
        qvfuzz::Check(end >= -1 && end <= index.Count(), "a letter end outside the blocks");
        const int16_t block = index.LetterBlock(k);
        qvfuzz::Check(block == (letters ? entry.block : -1), "LetterBlock and LetterEntry disagree");
        const int32_t position = index.LetterPosition(k);
        qvfuzz::Check(letters ? IsPositionOf(index, block, position) : position == -1,
                      "LetterPosition is not the position of the letter's block");
        CheckWalks(index);
    }

    // Record entries address a block of the index or the text start, and are normal already.
    qvfuzz::Bytes control(parts.size() > 2 ? parts[2] : std::string_view());
    std::vector<int32_t> records{
        0,  1,         s - 1,    s, s + 1, int32_t(index.Count() + 1) * s - 1, int32_t(index.Count() + 1) * s,
        -1, INT32_MAX, INT32_MIN};
    while (!control.Empty() && records.size() < 200) records.push_back(static_cast<int32_t>(control.Dword()));
    for (int32_t n : records) {
        const IndexEntry entry = index.RecordEntry(n);
        qvfuzz::Check(entry.linesPerBlock == s, "a record entry with another group size");
        qvfuzz::Check(entry.block >= -1 && entry.block < index.Count(), "a record entry outside the blocks");
        IndexEntry normal = entry;
        IndexReader::NormaliseEntry(normal);
        qvfuzz::Check(normal == entry, "a record entry is not normal");
        if (n >= 1 && entry.block == -1 && entry.line >= 0)
            qvfuzz::Check(entry.line == n - 1, "a record of group -1 on another line");

        // Line entries of any block and line count normalise to a line count within one group, but for
        // one carried past block 32767, which stays as it is.
        IndexEntry line{static_cast<int16_t>(n >> 16), static_cast<int16_t>(n), s};
        const IndexEntry given = line;
        const bool textStart = line.block < 0 && line.line < 0;
        const bool pastTheEntry = IndexReader::Carry(line).block > INT16_MAX;
        IndexReader::NormaliseEntry(line);
        if (pastTheEntry)
            qvfuzz::Check(line == given, "an entry carried past block 32767 is changed");
        else if (!textStart)
            qvfuzz::Check(line.line > -s && line.line < s, "a normalised entry keeps more than a group");
        const int32_t position = index.EntryPosition(line);
        qvfuzz::Check(position >= -1, "an entry position below -1");
    }
    return 0;
}
