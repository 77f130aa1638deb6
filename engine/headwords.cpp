/*
 * Decodes lines of a word list on demand and keeps the bytes of each line before its first digit.
 * Reset ties the object to an index and empties it, and Bind must have supplied the text, buffer
 * and counter before the first read. FirstWord fills one slot per block, while GroupAt reads a
 * whole group through ReadGroup, which checks it against the index. A failed check clears sound_,
 * and GroupAt then answers null until the next Reset.
 */
#include "engine/headwords.h"

#include "engine/textfuncs.h"

#include <algorithm>
#include <cstring>

namespace {

// The head word: every byte of the line before its first digit.
std::size_t HeadLength(const char* line) {
    const char* p = line;
    while (*p && !IsAsciiDigit(static_cast<unsigned char>(*p))) ++p;
    return static_cast<std::size_t>(p - line);
}

} // namespace

void HeadWordBlocks::Reset(const IndexReader& index) {
    index_ = &index;
    linesPerBlock_ = std::max<int>(index.LinesPerBlock(), 1);
    sound_ = true;
    groups_.clear();
    // One more than the blocks, because group -1 takes element 0: 3 blocks give 4 groups. The
    // vector keeps this size until the next Reset, so pointers from GroupAt hold until then.
    groups_.resize(static_cast<std::size_t>(index.Count()) + 1);
    read_.assign(groups_.size(), 0);
    firstWords_.assign(index.Count(), FirstWordSlot());
    longFirstWords_.clear();
}

int HeadWordBlocks::ReadLine() {
    ++*linesDecoded_;
    return text_->GetLine(buffer_, static_cast<int16_t>(bufferSize_), '\n');
}

uint32_t HeadWordBlocks::PositionOf(int block) const {
    if (block < 0) return 0;
    return static_cast<uint32_t>(index_->EntryPosition(IndexEntry{static_cast<int16_t>(block), 0, 1}));
}

const char* HeadWordBlocks::FirstWord(int block) {
    if (!index_ || block < 0 || block >= Blocks()) return nullptr;
    FirstWordSlot& slot = firstWords_[static_cast<std::size_t>(block)];
    if (slot.state == FirstWordSlot::kUnread) {
        // A group already read answers without decoding, and the slot stays kUnread.
        if (const Group* group = KeptGroup(block)) return group->Lines() > 0 ? group->Word(0) : nullptr;
        text_->Seek(PositionOf(block));
        if (ReadLine() < 0) {
            slot.state = FirstWordSlot::kNone;
        } else {
            const std::size_t n = HeadLength(buffer_);
            // The NUL needs a byte too: a word of 27 bytes still goes inline, one of 28 does not.
            if (n < sizeof slot.text) {
                std::memcpy(slot.text, buffer_, n);
                slot.text[n] = '\0';
                slot.state = FirstWordSlot::kInline;
            } else {
                // The offset is taken before the append. If one word of 30 bytes and its NUL are
                // stored, the next starts at offset 31 and its state is 34.
                slot.state = FirstWordSlot::kLong + static_cast<uint32_t>(longFirstWords_.size());
                longFirstWords_.append(buffer_, n);
                longFirstWords_.push_back('\0');
            }
        }
    }
    if (slot.state == FirstWordSlot::kInline) return slot.text;
    if (slot.state == FirstWordSlot::kNone) return nullptr;
    return longFirstWords_.data() + (slot.state - FirstWordSlot::kLong);
}

const HeadWordBlocks::Group* HeadWordBlocks::GroupAt(int group) {
    if (!index_ || !sound_ || group < -1 || group >= Blocks()) return nullptr;
    const std::size_t at = static_cast<std::size_t>(group) + 1;
    if (!read_[at]) {
        if (!ReadGroup(group, groups_[at])) {
            groups_[at] = Group();
            sound_ = false;
            return nullptr;
        }
        read_[at] = 1;
    }
    return &groups_[at];
}

bool HeadWordBlocks::ReadGroup(int group, Group& g) {
    const int count = Blocks();
    uint32_t at = PositionOf(group);
    text_->Seek(at);
    // The cap of 64 limits only the memory set aside at first, not the lines read.
    g.lines.reserve(2 * static_cast<std::size_t>(std::min(linesPerBlock_, 64)));
    for (int i = 0; i < linesPerBlock_; ++i) {
        if (ReadLine() < 0) {
            g.last = true;
            g.endTell = static_cast<uint32_t>(text_->Tell());
            break;
        }
        // Every line must begin where the one before it ended, to be sought there again.
        if (!text_->TellIsExact()) return false;
        g.lines.push_back(at);
        g.lines.push_back(static_cast<uint32_t>(g.text.size()));
        g.text.append(buffer_, HeadLength(buffer_));
        g.text.push_back('\0');
        at = static_cast<uint32_t>(text_->Tell());
    }
    g.end = at;
    if (group + 1 < count) {
        // The group ends where the next block begins.
        return !g.last && at == PositionOf(group + 1);
    }
    // A full last group has not met the end yet, so one more read must fail.
    if (!g.last) {
        // The last group: the text ends after it.
        if (ReadLine() >= 0) return false;
        g.last = true;
        g.endTell = static_cast<uint32_t>(text_->Tell());
    }
    return true;
}
