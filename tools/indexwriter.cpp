/*
 * Computes the parts of a record index block and serializes them. The position functions pick the
 * start of every block after the first group from the line positions, and BuildLetterTable relates
 * first letters to those blocks. WriteIndexBlock checks a finished layout against the field limits
 * before it writes anything.
 */
#include "tools/indexwriter.h"

#include "engine/indexreader.h"
#include "engine/textfuncs.h"

#include <limits>
#include <sstream>

namespace {

constexpr std::size_t kLetterTableSize = 29;
constexpr int kLetterSlots = 28;

// Matches the number of positions from EntryBlockPositions, as the first group has none: with S =
// 16, 32 lines give 1 and 33 give 2. The test for no lines keeps lines - 1 from wrapping.
uint16_t EntryBlockCount(std::size_t lines, uint16_t s) {
    return s == 0 || lines == 0 ? 0 : static_cast<uint16_t>((lines - 1) / s);
}

} // namespace

std::optional<std::string> WriteIndexBlock(const IndexBlockLayout& layout) {
    if (layout.linesPerBlock == 0 || layout.linesPerBlock > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    if (layout.letterTable &&
        (layout.letters.size() < static_cast<std::size_t>(IndexReader::kMinLetterSlots) ||
         layout.letters.size() > 0xFFFF))
        return std::nullopt;
    if (layout.positions.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    for (uint32_t p : layout.positions)
        if (p > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;

    const std::size_t letters = layout.letterTable ? layout.letters.size() : 0;
    // The fixed 10 bytes are tag, length and S; then come the optional table with its count, and
    // the positions with theirs. 29 letters and 3 positions make 10 + 60 + 2 + 12 = 84.
    const int32_t length = static_cast<int32_t>(10 + (layout.letterTable ? 2 + 2 * letters : 0) + 2 +
                                                4 * layout.positions.size());

    std::ostringstream out(std::ios::binary);
    out.write(layout.letterTable ? "TnX\x1A" : "LpH\x1A", 4);
    WriteLongs(out, &length, 1);
    WriteShorts(out, &layout.linesPerBlock, 1);
    if (layout.letterTable) {
        const uint16_t n = static_cast<uint16_t>(letters);
        WriteShorts(out, &n, 1);
        WriteShorts(out, layout.letters.data(), static_cast<int>(letters));
    }
    const uint16_t count = static_cast<uint16_t>(layout.positions.size());
    WriteShorts(out, &count, 1);
    WriteLongs(out, layout.positions.data(), count);
    return std::move(out).str();
}

std::vector<uint32_t> EntryBlockPositions(const std::vector<uint32_t>& lineStarts, uint16_t linesPerBlock) {
    std::vector<uint32_t> positions;
    if (linesPerBlock == 0) return positions;
    for (std::size_t line = linesPerBlock; line < lineStarts.size(); line += linesPerBlock)
        positions.push_back(lineStarts[line]);
    return positions;
}

std::vector<uint32_t> RecordBlockPositions(const std::vector<uint32_t>& lineStarts, uint16_t linesPerBlock) {
    std::vector<uint32_t> positions;
    if (linesPerBlock == 0) return positions;
    for (std::size_t line = linesPerBlock - 1u; line < lineStarts.size(); line += linesPerBlock)
        positions.push_back(lineStarts[line]);
    return positions;
}

std::vector<int16_t> BuildLetterTable(const std::vector<std::string>& lines, uint16_t linesPerBlock) {
    const uint16_t count = EntryBlockCount(lines.size(), linesPerBlock);
    std::vector<int16_t> table(kLetterTableSize, 0);
    std::size_t first = 0; // the first line whose slot is at least s
    // first only moves forward, so one pass serves all slots; this relies on the lines being in
    // slot order.
    for (int s = 0; s < kLetterSlots; ++s) {
        while (first < lines.size() && IndexReader::LetterSlot(lines[first].c_str()) < s) ++first;
        const std::size_t value = linesPerBlock == 0 ? 0 : first / linesPerBlock;
        table[static_cast<std::size_t>(s)] = static_cast<int16_t>(value < count ? value : count);
    }
    table.back() = static_cast<int16_t>(count - 1);
    return table;
}
