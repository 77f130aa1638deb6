#include "engine/indexreader.h"

#include "engine/fold.h"
#include "engine/textfuncs.h"

#include <cstring>
#include <limits>

namespace {

constexpr int kLastLetterSlot = 27;

bool ReadCount(std::istream& in, uint16_t& value) {
    ReadShorts(in, &value, 1);
    return static_cast<bool>(in);
}

} // namespace

void IndexReader::Reset() {
    positions_.clear();
    letters_.clear();
    linesPerBlock_ = 0;
    current_ = -1;
}

int IndexReader::Read(std::istream& in) {
    Reset();
    const int result = ReadIndex(in);
    // ReadIndex fills the tables before its last checks, so a failure needs a second Reset to drop
    // what it stored.
    if (result != kOk) {
        Reset();
        length_ = -1;
    }
    return result;
}

int IndexReader::ReadIndex(std::istream& in) {
    char tag[4] = {};
    in.read(tag, 4);
    int32_t length = 0;
    ReadLongs(in, &length, 1);
    uint16_t linesPerBlock = 0;
    ReadShorts(in, &linesPerBlock, 1);
    const bool withLetters = std::memcmp(tag, "TnX", 3) == 0;
    if (!withLetters && std::memcmp(tag, "LpH", 3) != 0) return kBadTag;
    if (!in) return kBadIndex;

    int64_t bytesRead = 10;
    if (withLetters) {
        uint16_t n = 0;
        if (!ReadCount(in, n)) return kBadIndex;
        if (n < kMinLetterSlots) return kBadIndex;
        letters_.assign(n, 0);
        ReadShorts(in, letters_.data(), n);
        if (!in) return kBadIndex;
        bytesRead += 2 + 2 * int64_t(n);
    }
    // An entry carries the group size as a signed 16-bit value.
    if (linesPerBlock == 0 || linesPerBlock > std::numeric_limits<int16_t>::max()) return kBadIndex;

    uint16_t count = 0;
    if (!ReadCount(in, count)) return kBadIndex;
    positions_.assign(count, 0);
    ReadLongs(in, positions_.data(), count);
    if (!in) return kBadIndex;
    bytesRead += 2 + 4 * int64_t(count);
    if (length < bytesRead) return kBadIndex;
    for (uint32_t p : positions_)
        if (p > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return kBadIndex;

    if (!letters_.empty()) {
        // Each value names a block from -1 on (value 0) to the last (value count); the last value is
        // the reader's own sentinel. Keys use the slots 0 .. 27: a table of just those keeps them all,
        // and the sentinel stands behind them.
        if (letters_.size() == kMinLetterSlots) letters_.push_back(0);
        letters_.back() = static_cast<int16_t>(count - 1);
        for (std::size_t i = 0; i + 1 < letters_.size(); ++i)
            if (letters_[i] < 0 || letters_[i] > count) return kBadIndex;
    }
    linesPerBlock_ = linesPerBlock;
    length_ = length;
    return kOk;
}

int IndexReader::Kind() const {
    if (length_ < 0) return 0;
    // A successful read has a length of at least 12, so 0 means that nothing was read yet.
    if (length_ == 0) return 1;
    return letters_.empty() ? 2 : 3;
}

int IndexReader::LetterSlot(const char* key) {
    if (!key) return 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; ++p) {
        const int f = FoldChar(*p);
        // For "-b" the hyphen is skipped and b gives slot 2.
        if (f == FoldIgnored) continue;
        if (f >= 'a' && f <= 'z') return f - 'a' + 1;
        return f > 'z' ? kLastLetterSlot : 0;
    }
    return 0;
}

int32_t IndexReader::PositionOf(int block) const {
    if (block < 0) return 0;
    if (block >= static_cast<int>(positions_.size())) return -1;
    return static_cast<int32_t>(positions_[static_cast<std::size_t>(block)]);
}

IndexEntry IndexReader::LetterEntry(const char* key) {
    const int16_t s = static_cast<int16_t>(linesPerBlock_);
    if (letters_.empty()) return {-1, -1, s};
    current_ = static_cast<int16_t>(letters_[static_cast<std::size_t>(LetterSlot(key))] - 1);
    return {current_, 0, s};
}

int16_t IndexReader::LetterEnd(const char* key) {
    int16_t end = static_cast<int16_t>(Count() - 1);
    if (!letters_.empty()) {
        for (std::size_t j = static_cast<std::size_t>(LetterSlot(key)) + 1; j < letters_.size(); ++j) {
            // With values 5, 5, 9 from the key's slot on, the equal neighbour is passed over and
            // the result is 9.
            if (letters_[j] != letters_[j - 1]) {
                end = letters_[j];
                break;
            }
        }
    }
    current_ = end;
    return end;
}

int16_t IndexReader::LetterBlock(const char* key) {
    current_ = letters_.empty()
                   ? int16_t(-1)
                   : static_cast<int16_t>(letters_[static_cast<std::size_t>(LetterSlot(key))] - 1);
    return current_;
}

int32_t IndexReader::LetterPosition(const char* key) {
    const int16_t block = LetterBlock(key);
    // Without a table, block -1 would otherwise give position 0.
    if (letters_.empty()) return -1;
    return PositionOf(block);
}

int32_t IndexReader::NextPosition() {
    if (current_ + 1 >= static_cast<int>(positions_.size()) || current_ + 1 < 0) return -1;
    ++current_;
    return PositionOf(current_);
}

int32_t IndexReader::PrevPosition() {
    if (current_ - 1 < 0 || current_ - 1 >= static_cast<int>(positions_.size())) return -1;
    --current_;
    return PositionOf(current_);
}

IndexReader::Carried IndexReader::Carry(const IndexEntry& entry) {
    if ((entry.block < 0 && entry.line < 0) || entry.linesPerBlock < 1) return {entry.block, entry.line};
    const int32_t s = entry.linesPerBlock;
    const int32_t first = entry.block + 1 < 0 ? 0 : entry.block + 1;
    const int32_t t = first * s + entry.line;
    return {t / s - 1, t % s};
}

void IndexReader::NormaliseEntry(IndexEntry& entry) {
    const Carried c = Carry(entry);
    if (c.block > std::numeric_limits<int16_t>::max()) return; // the block number does not fit the entry
    entry.block = static_cast<int16_t>(c.block);
    entry.line = static_cast<int16_t>(c.line);
}

int32_t IndexReader::EntryPosition(const IndexEntry& entry) const {
    return PositionOf(Carry(entry).block);
}

IndexEntry IndexReader::RecordEntry(int32_t n) const {
    const int32_t s = linesPerBlock_;
    const IndexEntry start{-1, -1, static_cast<int16_t>(s)};
    if (n < 1 || s < 1) return start;
    if (n < s) return {-1, static_cast<int16_t>(n - 1), static_cast<int16_t>(s)};
    const int32_t block = n / s - 1;
    if (block >= static_cast<int32_t>(positions_.size())) return start;
    return {static_cast<int16_t>(block), static_cast<int16_t>(n % s), static_cast<int16_t>(s)};
}
