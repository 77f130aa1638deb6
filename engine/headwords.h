// The head words of a word list (engine/reader.h), kept as they are first needed: the first head word
// of every index block, which the search's bisection probes, and for a group of lines read whole, every
// line's head word with the line's position. The reader searches and lists neighbours from them instead
// of decoding the same lines again.
//
// The groups follow the index: group -1 holds the lines from the text start to block 0, block b the
// lines from positions[b] to positions[b + 1], S lines each (the last block up to S). A word list
// whose lines do not meet the index that way (a group that does not end where the next one begins, or
// a line that does not end on a byte boundary) is marked unsound, and the reader then reads its lines
// one after the other as the index alone tells.
#pragma once

#include "engine/huffman.h"
#include "engine/indexreader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HeadWordBlocks {
public:
    // One group of lines, read whole.
    struct Group {
        std::vector<uint32_t> lines; // per line: its position, then the offset of its head word in text
        std::string text;            // the head words, each NUL-ended
        uint32_t end = 0;            // the position after the group's last line
        bool last = false;           // the text ends within the group or right after it
        uint32_t endTell = 0;        // with last: Tell after the read that met the end
        int Lines() const { return static_cast<int>(lines.size() / 2); }
        uint32_t Start(int i) const { return lines[2 * static_cast<std::size_t>(i)]; }
        const char* Word(int i) const { return text.data() + lines[2 * static_cast<std::size_t>(i) + 1]; }
    };

    // Forgets everything; the word list of an index (its block count and lines per block).
    void Reset(const IndexReader& index);
    bool Sound() const { return sound_; }

    // The first head word of block b (0 .. block count - 1), read with the line at positions[b] on first
    // use; null when the text has no line there. Valid until the next call.
    const char* FirstWord(int block);
    // Group g (-1 .. block count - 1), read whole on first use; null past the last block or when the
    // word list turns out unsound.
    const Group* GroupAt(int group);
    // Group g when it has been read already, else null (nothing is read).
    const Group* KeptGroup(int group) const {
        return group >= -1 && group + 1 < static_cast<int>(groups_.size()) &&
                       read_[static_cast<std::size_t>(group) + 1]
                   ? &groups_[static_cast<std::size_t>(group) + 1]
                   : nullptr;
    }

    // Where lines are read from (with the stop LF), and into which buffer of size bytes; every line
    // read is counted in *linesDecoded.
    void Bind(H_UnCompress* text, char* buffer, int size, int64_t* linesDecoded) {
        text_ = text;
        buffer_ = buffer;
        bufferSize_ = size;
        linesDecoded_ = linesDecoded;
    }

private:
    int ReadLine();
    uint32_t PositionOf(int block) const;
    bool ReadGroup(int group, Group& g);

    const IndexReader* index_ = nullptr;
    H_UnCompress* text_ = nullptr;
    char* buffer_ = nullptr;
    int bufferSize_ = 0;
    int64_t* linesDecoded_ = nullptr;
    int linesPerBlock_ = 1;
    bool sound_ = true;
    std::vector<Group> groups_; // group g at g + 1, read when read_ says so
    std::vector<uint8_t> read_;
    int Blocks() const { return static_cast<int>(firstWords_.size()); }
    // Block b's first head word, in one slot per block side by side (the bisection's last probes fall
    // close together): the word itself when it fits, else its offset in longFirstWords_.
    struct FirstWordSlot {
        static constexpr uint32_t kUnread = 0, kInline = 1, kNone = 2, kLong = 3; // kLong + offset
        char text[28];
        uint32_t state = kUnread;
    };
    std::vector<FirstWordSlot> firstWords_;
    std::string longFirstWords_;
};
