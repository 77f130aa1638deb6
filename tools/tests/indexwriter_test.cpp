/*
 * Tests index blocks first as bytes and tables, then together with the compressed text they point
 * into. OpenedText reads an index, attaches the text behind it, and finds lines by entry, by
 * record number or by letter search. The random test compares these results with the plain list of
 * lines, for several block sizes and two cache limits. Lines before the first stored position form
 * group -1, which is why block numbers here can be negative.
 */
#include "tools/indexwriter.h"

#include "engine/fold.h"
#include "engine/huffman.h"
#include "engine/indexreader.h"
#include "tools/indexedtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <sstream>

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(IndexWriterTest, PlainIndexBytes) {
    const auto bytes = WriteIndexBlock({false, 3, {}, {5, 0x01020304}});
    ASSERT_TRUE(bytes);
    // After the four-byte tag come the block's total size (4 + 4 + 2 + 2 + 8 = 20), 3 lines per
    // block, 2 positions and the positions themselves, all lowest byte first.
    EXPECT_EQ(*bytes, Bytes({'L', 'p', 'H', 0x1A, 20, 0, 0, 0, 3, 0, 2, 0, 5, 0, 0, 0, 4, 3, 2, 1}));
}

TEST(IndexWriterTest, LetterIndexBytes) {
    std::vector<int16_t> letters(29, 1);
    letters[0] = 0;
    letters[28] = -1;
    const auto bytes = WriteIndexBlock({true, 2, letters, {7}});
    ASSERT_TRUE(bytes);
    // The size is 4 + 4 + 2 + 2 + 29 * 2 + 2 + 4 = 76: the table of 29 letter values, preceded by
    // its count, sits between the lines per block and the position count.
    std::string expected = Bytes({'T', 'n', 'X', 0x1A, 76, 0, 0, 0, 2, 0, 29, 0, 0, 0});
    for (int i = 1; i < 28; ++i) expected += Bytes({1, 0});
    expected += Bytes({0xFF, 0xFF, 1, 0, 7, 0, 0, 0});
    EXPECT_EQ(*bytes, expected);
}

TEST(IndexWriterTest, RefusesWhatTheReaderRefuses) {
    EXPECT_FALSE(WriteIndexBlock({false, 0, {}, {}}));
    EXPECT_FALSE(WriteIndexBlock({false, 32768, {}, {}}));
    EXPECT_FALSE(WriteIndexBlock({true, 4, std::vector<int16_t>(27, 0), {}}));
    EXPECT_FALSE(WriteIndexBlock({false, 4, {}, std::vector<uint32_t>(32768, 0)}));
    EXPECT_FALSE(WriteIndexBlock({false, 4, {}, {0x80000000u}}));
    // The largest values accepted, next to the 32768 refused above; a table of 28 letters passes
    // where 27 did not.
    EXPECT_TRUE(WriteIndexBlock({true, 32767, std::vector<int16_t>(28, 0), std::vector<uint32_t>(32767, 0)}));
}

TEST(IndexWriterTest, BlockPositionsForBothAddressings) {
    const std::vector<uint32_t> starts = {0, 10, 20, 30, 40, 50, 60};
    EXPECT_EQ(EntryBlockPositions(starts, 3), (std::vector<uint32_t>{30, 60}));
    EXPECT_EQ(RecordBlockPositions(starts, 3), (std::vector<uint32_t>{20, 50}));
    EXPECT_EQ(EntryBlockPositions(starts, 1), (std::vector<uint32_t>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(RecordBlockPositions(starts, 1), starts);
    EXPECT_TRUE(EntryBlockPositions(starts, 7).empty());
    EXPECT_EQ(RecordBlockPositions(starts, 7), (std::vector<uint32_t>{60}));
    EXPECT_TRUE(EntryBlockPositions(starts, 0).empty());
}

TEST(IndexWriterTest, LetterTableOfSortedWords) {
    // Two lines per block: group -1 holds apple and avocado, block 0 banana and cherry, block 1 date
    // and zebra.
    const std::vector<int16_t> table =
        BuildLetterTable({"apple", "Avocado", "banana", "cherry", "date", "zebra"}, 2);
    // Slots 5 to 27 are filled with 2; the last slot holds 1, the number of the last block.
    std::vector<int16_t> expected = {0, 0, 1, 1, 2};
    expected.resize(28, 2);
    expected.push_back(1);
    EXPECT_EQ(table, expected);

    std::vector<int16_t> empty(29, 0);
    empty.back() = -1;
    EXPECT_EQ(BuildLetterTable({}, 5), empty);
    EXPECT_EQ(BuildLetterTable({"x", "y"}, 5), empty) << "one group only: the sentinel is -1";
}

// Sorted random head words, each line the word followed by a concept token.
std::vector<std::string> RandomWordList(std::mt19937& rng, int count) {
    // Mixes capitals, code page 437 letters, hyphens and blanks. No piece holds a digit, so the
    // first digit of a line marks where its word ends.
    const char* pieces[] = {"a", "b", "e", "k", "o", "s", "z", "\x84", "\xE1", "-", " ", "A", "Q", "\x91"};
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        std::string w;
        const int n = 1 + static_cast<int>(rng() % 7);
        for (int k = 0; k < n; ++k) w += pieces[rng() % std::size(pieces)];
        words.push_back(w);
    }
    // Sorted with the comparison that Search uses; a different order would mislead its bisection.
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return FoldCompare(a.c_str(), b.c_str()) < 0;
    });
    std::vector<std::string> lines;
    for (const std::string& w : words) lines.push_back(w + " " + std::to_string(1 + rng() % 999));
    return lines;
}

struct OpenedText {
    std::istringstream in;
    IndexReader index;
    H_UnCompress text;
    char buf[256];

    OpenedText(const IndexedText& t, uint16_t cacheLimit) : in(t.bytes) {
        EXPECT_EQ(index.Read(in), IndexReader::kOk);
        // The text starts right behind the index, whose length is therefore the place to attach.
        in.seekg(index.GetLength());
        text.SetCacheLimit(cacheLimit);
        EXPECT_EQ(text.Attach(in), H_UnCompress::kOk);
    }
    // Seeks the entry's block and skips its line count, as the word-database reader does.
    std::string LineAt(const IndexEntry& entry) {
        // NormaliseEntry changes its argument, so it works on a copy.
        IndexEntry e = entry;
        IndexReader::NormaliseEntry(e);
        const int32_t position = index.EntryPosition(e);
        if (position < 0) return "<past the end>";
        text.Seek(static_cast<uint32_t>(position));
        for (int i = 0; i < e.line; ++i) text.GetLine(buf, sizeof buf, '\n');
        return text.GetLine(buf, sizeof buf, '\n') < 0 ? "<end>" : buf;
    }
    // The search of the word-database reader: bisect between the letter bounds over the first lines
    // of blocks, then scan. Returns the index of the line found (the first not below the word).
    int Search(const std::string& word) {
        const int s = index.LinesPerBlock();
        int lo = index.LetterEntry(word.c_str()).block;
        int hi = index.LetterEnd(word.c_str());
        // Narrows the range until lo and hi are neighbours. Block hi begins with a line not below
        // the word, unless hi is still the letter's end; mid lies strictly between the two, so
        // each round shrinks the range.
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            text.Seek(static_cast<uint32_t>(index.EntryPosition({static_cast<int16_t>(mid), 0, 1})));
            text.GetLine(buf, sizeof buf, '\n');
            // An equal line moves hi down, so that the first of several equal lines is found even
            // when it lies in an earlier block.
            if (FoldCompare(word.c_str(), buf) > 0)
                lo = mid;
            else
                hi = mid;
        }
        // The bisection does not compare the lo it starts with, so for 0 the word may still lie in
        // the group before block 0. Scanning from the start of the text covers both.
        if (lo <= 0) lo = -1;
        text.Seek(static_cast<uint32_t>(index.EntryPosition({static_cast<int16_t>(lo), 0, 1})));
        int k = 0;
        while (text.GetLine(buf, sizeof buf, '\n') >= 0 && FoldCompare(word.c_str(), buf) > 0) ++k;
        return (lo + 1) * s + k;
    }
};

TEST(IndexedTextTest, RandomListsReadBackByEntryRecordAndLetter) {
    std::mt19937 rng(2024);
    // From one line per block up to 500, which can exceed the whole list and leave a single group
    // without positions.
    for (uint16_t s : {1, 2, 3, 7, 16, 61, 500}) {
        const std::vector<std::string> lines = RandomWordList(rng, 1 + static_cast<int>(rng() % 900));
        for (bool letters : {false, true}) {
            IndexedTextOptions options;
            options.linesPerBlock = s;
            options.letterTable = letters;
            const auto entries = BuildIndexedText(lines, options);
            ASSERT_TRUE(entries);
            // Switched off because a letter table is refused together with record addressing.
            options.letterTable = false;
            options.addressing = LineAddressing::Records;
            const auto records = BuildIndexedText(lines, options);
            ASSERT_TRUE(records);

            // The smallest and the largest limit the type can hold must give the same lines.
            for (uint16_t cache : {uint16_t(0), uint16_t(65535)}) {
                OpenedText byEntry(*entries, cache);
                EXPECT_EQ(byEntry.index.Kind(), letters ? 3 : 2);
                OpenedText byRecord(*records, cache);
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const int16_t line = static_cast<int16_t>(i);
                    ASSERT_EQ(byEntry.LineAt({-1, line, static_cast<int16_t>(s)}), lines[i]) << "S " << s;
                    ASSERT_EQ(byRecord.LineAt(byRecord.index.RecordEntry(static_cast<int32_t>(i + 1))),
                              lines[i])
                        << "S " << s << " record " << i + 1;
                }
                if (!letters) continue;
                for (std::size_t i = 0; i < lines.size(); i += 1 + rng() % 5) {
                    const std::string word = lines[i].substr(0, lines[i].find_first_of("0123456789"));
                    // The reference result: a linear scan for the first line not below the word,
                    // which is what Search promises.
                    const int expected =
                        static_cast<int>(std::find_if(lines.begin(), lines.end(),
                                                      [&](const std::string& l) {
                                                          return FoldCompare(word.c_str(), l.c_str()) <= 0;
                                                      }) -
                                         lines.begin());
                    ASSERT_EQ(byEntry.Search(word), expected) << "S " << s << " word " << word;
                }
                for (const char* absent : {"", "0", "aaaaaaaaaaa", "zzzzzzzz", "\xE0", "m", "\x01"}) {
                    const int expected =
                        static_cast<int>(std::find_if(lines.begin(), lines.end(),
                                                      [&](const std::string& l) {
                                                          return FoldCompare(absent, l.c_str()) <= 0;
                                                      }) -
                                         lines.begin());
                    const int found = byEntry.Search(absent);
                    // When no line qualifies, find_if gives lines.size(); the clamp makes a count
                    // past the last line equal to that.
                    ASSERT_EQ(std::min<int>(found, static_cast<int>(lines.size())), expected) << absent;
                }
            }
        }
    }
}

TEST(IndexedTextTest, OneGroupTextWithLetterTable) {
    IndexedTextOptions options;
    options.linesPerBlock = 10;
    options.letterTable = true;
    const auto t = BuildIndexedText({"alpha 1", "beta 2", "gamma 3"}, options);
    ASSERT_TRUE(t);
    OpenedText opened(*t, 20000);
    // Three lines do not fill a block of ten, so no position is stored and the search has to scan
    // from the start.
    EXPECT_EQ(opened.index.Count(), 0);
    EXPECT_EQ(opened.Search("beta"), 1);
    EXPECT_EQ(opened.Search("omega"), 3);
    options.addressing = LineAddressing::Records;
    EXPECT_FALSE(BuildIndexedText({"a"}, options)) << "a letter table goes with entries";
}

} // namespace
