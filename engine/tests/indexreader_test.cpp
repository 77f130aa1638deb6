/*
 * Checks IndexReader against index blocks built in memory: Index lays the fields out as
 * little-endian bytes, ReadIndex parses them from a string stream, and the tests query the reader
 * that comes back. The queries turn a record number, a (block, line) entry or a word's initial
 * into a block and a text position. Block -1 stands for the lines before the first stored
 * position, while -1 as a position means there is none. Some queries also move the reader's
 * current block, so the order of calls within a test matters.
 */
#include "engine/indexreader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Appends the low bytes of v, least significant first, and drops the bits above them: PutLE(s, 10,
// 2) gives 0A 00.
void PutLE(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An index block assembled field by field; length -1 gives the block's own size.
std::string Index(const char* tag, uint16_t s, const std::vector<uint16_t>& letters,
                  const std::vector<uint32_t>& positions, int64_t length = -1, bool withLetters = true) {
    const bool table = withLetters && std::string(tag, 3) == "TnX";
    // Tag, length and lines per block take 10 bytes, each list a 2-byte count before its values.
    // Five positions without a table make 10 + 2 + 20 = 32 bytes; a table of 29 letters adds 2 +
    // 58, making 92.
    const int64_t size =
        10 + (table ? 2 + 2 * int64_t(letters.size()) : 0) + 2 + 4 * int64_t(positions.size());
    std::string b(tag, 4);
    PutLE(b, static_cast<uint32_t>(length < 0 ? size : length), 4);
    PutLE(b, s, 2);
    if (table) {
        PutLE(b, static_cast<uint32_t>(letters.size()), 2);
        for (uint16_t v : letters) PutLE(b, v, 2);
    }
    PutLE(b, static_cast<uint32_t>(positions.size()), 2);
    for (uint32_t p : positions) PutLE(b, p, 4);
    return b;
}

// Brings a table to 29 slots by repeating its last value, so a test spells out only the slots it
// cares about. A longer list would be cut to 29.
std::vector<uint16_t> Letters(std::vector<uint16_t> head) {
    head.resize(29, head.empty() ? 0 : head.back());
    return head;
}

// The reader is returned even when the read fails, so that tests can query a refused index. The
// stream is gone by then, which means the queries must work from what Read took in.
IndexReader ReadIndex(const std::string& bytes, int expected = IndexReader::kOk) {
    std::istringstream in(bytes);
    IndexReader index;
    EXPECT_EQ(index.Read(in), expected);
    return index;
}

// Block b starts at 100 * (b + 1), so a wrong block number shows directly in the position.
const std::vector<uint32_t> kFivePositions = {100, 200, 300, 400, 500};

TEST(IndexReaderTest, ReadsBothKinds) {
    const std::string plain = Index("LpH?", 10, {}, kFivePositions);
    IndexReader a = ReadIndex(plain);
    EXPECT_EQ(a.Kind(), 2);
    EXPECT_EQ(a.GetLength(), static_cast<int32_t>(plain.size()));
    EXPECT_EQ(a.Count(), 5);
    EXPECT_EQ(a.LinesPerBlock(), 10);

    const std::string lettered = Index("TnX\x1A", 10, Letters({0, 0, 1, 1, 3, 5}), kFivePositions, 200);
    IndexReader b = ReadIndex(lettered);
    EXPECT_EQ(b.Kind(), 3);
    EXPECT_EQ(b.GetLength(), 200) << "the length field is taken as it stands";

    // A reader that has read nothing is kind 1 with length 0, which differs from a refused index
    // (kind 0, length -1).
    IndexReader none;
    EXPECT_EQ(none.Kind(), 1);
    EXPECT_EQ(none.GetLength(), 0);
}

TEST(IndexReaderTest, RecordEntriesWithTenLinesAndFiveBlocks) {
    IndexReader index = ReadIndex(Index("LpH ", 10, {}, kFivePositions));
    struct Case {
        int32_t record;
        IndexEntry entry;
    };
    const Case cases[] = {{1, {-1, 0, 10}},  {9, {-1, 8, 10}},       {10, {0, 0, 10}},
                          {25, {1, 5, 10}},  {59, {4, 9, 10}},       {60, {-1, -1, 10}},
                          {0, {-1, -1, 10}}, {-40000, {-1, -1, 10}}, {400000, {-1, -1, 10}}};
    for (const Case& c : cases) EXPECT_EQ(index.RecordEntry(c.record), c.entry) << "record " << c.record;
}

TEST(IndexReaderTest, NormaliseAndPositionOfEntries) {
    struct Case {
        IndexEntry entry;
        IndexEntry normalised;
        int32_t position;
    };
    // Surplus lines carry into the block: (2, -3) with S 10 becomes (1, 7). The carry stops at
    // block -1 and leaves the rest in the line, so (0, -15) becomes (-1, -5). With S 0 nothing is
    // carried. The position is that of the block alone; the line is not added.
    const Case cases[] = {
        {{-1, 12, 10}, {0, 2, 10}, 100}, {{2, -3, 10}, {1, 7, 10}, 200}, {{0, -15, 10}, {-1, -5, 10}, 0},
        {{-1, -1, 10}, {-1, -1, 10}, 0}, {{-1, 7, 10}, {-1, 7, 10}, 0},  {{4, 0, 10}, {4, 0, 10}, 500},
        {{5, 0, 10}, {5, 0, 10}, -1},    {{-3, 4, 10}, {-1, 4, 10}, 0},  {{3, 0, 1}, {3, 0, 1}, 400},
        {{0, 25, 10}, {2, 5, 10}, 300},  {{1, 2, 0}, {1, 2, 0}, 200},
    };
    IndexReader index = ReadIndex(Index("LpH ", 10, {}, kFivePositions));
    for (const Case& c : cases) {
        IndexEntry e = c.entry;
        IndexReader::NormaliseEntry(e);
        EXPECT_EQ(e, c.normalised) << c.entry.block << "," << c.entry.line;
        EXPECT_EQ(index.EntryPosition(c.entry), c.position) << c.entry.block << "," << c.entry.line;
    }
}

// An entry whose line count carries it past block 32767 addresses a block that a 16-bit block number
// cannot hold: the entry stays as it is, and its position is that block's, or -1 past the last block;
// never the text start.
TEST(IndexReaderTest, EntriesCarriedPastBlock32767) {
    std::vector<uint32_t> many(32800);
    for (size_t b = 0; b < many.size(); ++b) many[b] = static_cast<uint32_t>(10 * (b + 1));
    IndexReader large = ReadIndex(Index("LpH ", 1, {}, many));
    IndexReader small = ReadIndex(Index("LpH ", 10, {}, kFivePositions));
    struct Case {
        IndexEntry entry;
        IndexEntry normalised;
        int32_t inLarge; // EntryPosition in the index of 32800 blocks (S taken from the entry)
        int32_t inSmall; // and in the index of five
    };
    // In the large index block b lies at 10 * (b + 1). Entry (32767, 5) with S 1 means block
    // 32772, hence 327730, though the entry itself cannot be rewritten. (32766, 1) carries to
    // exactly 32767, the last block number that fits, and is normalised.
    const Case cases[] = {
        {{32767, 5, 1}, {32767, 5, 1}, 327730, -1},     {{32767, 0, 1}, {32767, 0, 1}, 327680, -1},
        {{32000, 32000, 1}, {32000, 32000, 1}, -1, -1}, {{32767, 10, 10}, {32767, 10, 10}, 327690, -1},
        {{-1, 32767, 10}, {3275, 7, 10}, 32760, -1},    {{32766, 1, 1}, {32767, 0, 1}, 327680, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.entry.block << "," << c.entry.line << "," << c.entry.linesPerBlock);
        IndexEntry e = c.entry;
        IndexReader::NormaliseEntry(e);
        EXPECT_EQ(e, c.normalised);
        EXPECT_EQ(large.EntryPosition(c.entry), c.inLarge);
        EXPECT_EQ(small.EntryPosition(c.entry), c.inSmall);
    }
}

TEST(IndexReaderTest, LetterSlots) {
    struct Case {
        const char* key;
        int slot;
    };
    // Slot 0 takes what sorts below a, 1 to 26 the letters, 27 what lies above z. Leading hyphens
    // are skipped but digits are not, so "-abc" gives 1 and "12a" gives 0. Accented initials count
    // as their base letter where they have one. Some literals are split because a hex escape would
    // otherwise swallow a following b as another digit.
    const Case cases[] = {{"Zebra", 26},
                          {"-abc", 1},
                          {"12a", 0},
                          {"\x91"
                           "ble",
                           27},
                          {"", 0},
                          {" !?", 0},
                          {"\xE1x", 19},
                          {"\x01z", 0},
                          {"\x8E"
                           "bc",
                           1},
                          {"\xE0", 27}};
    for (const Case& c : cases) EXPECT_EQ(IndexReader::LetterSlot(c.key), c.slot) << c.key;
}

TEST(IndexReaderTest, LetterEntryAndEndNarrowTheSearch) {
    // Slots 0..5: 0, 0, 1, 1, 3, 5, then 5 up to the sentinel.
    IndexReader index = ReadIndex(Index("TnX ", 10, Letters({0, 0, 1, 1, 3, 5}), kFivePositions));
    // A slot holds its block number plus one: apple has slot 1 with value 0, hence block -1.
    // LetterEnd returns the later slot's value without taking one off, so the bound lies one block
    // further on. Both calls leave the current block at their result.
    EXPECT_EQ(index.LetterEntry("apple"), (IndexEntry{-1, 0, 10}));
    EXPECT_EQ(index.CurrentBlock(), -1);
    EXPECT_EQ(index.LetterEnd("apple"), 1) << "slot 2 is the first later slot that differs";
    EXPECT_EQ(index.CurrentBlock(), 1);
    EXPECT_EQ(index.LetterEntry("Dog"), (IndexEntry{2, 0, 10}));
    EXPECT_EQ(index.LetterEnd("dog"), 5);
    EXPECT_EQ(index.LetterEnd("zulu"), 4) << "only the sentinel differs: block count - 1";
    EXPECT_EQ(index.LetterEnd("\x91"), 4) << "the last slot differs only from the sentinel";
    EXPECT_EQ(index.LetterBlock("cat"), 0);
    EXPECT_EQ(index.LetterPosition("cat"), 100);
    EXPECT_EQ(index.LetterPosition("ant"), 0) << "block -1 is the text start";
    EXPECT_EQ(index.CurrentBlock(), -1);
}

// A table of exactly the 28 slots keys use: slot 27 (initials above z) keeps its value, and the block
// count - 1 that bounds the search stands behind it, as it does behind a table of 29 or more.
TEST(IndexReaderTest, TableOfTheTwentyEightSlotsKeepsItsLastSlot) {
    // Slots 0..3: 0, 0, 1, 1; slots 4..26: 2; slot 27: 3 (the words of initials above z begin in block 2).
    std::vector<uint16_t> letters(28, 2);
    letters[0] = letters[1] = 0;
    letters[2] = letters[3] = 1;
    letters[27] = 3;
    for (std::size_t size : {std::size_t{28}, std::size_t{29}, std::size_t{40}}) {
        // The padding value equals slot 27, so only the bound behind the table can end the search
        // for \x91 words, whichever of the three sizes is read.
        std::vector<uint16_t> table = letters;
        table.resize(size, 3);
        IndexReader index = ReadIndex(Index("TnX ", 10, table, kFivePositions));
        ASSERT_EQ(index.Kind(), 3) << size;
        EXPECT_EQ(index.LetterEntry("\x91"
                                    "ble"),
                  (IndexEntry{2, 0, 10}))
            << size;
        EXPECT_EQ(index.LetterBlock("\x91"
                                    "ble"),
                  2)
            << size;
        EXPECT_EQ(index.LetterPosition("\x91"
                                       "ble"),
                  300)
            << size;
        EXPECT_EQ(index.LetterEnd("\x91"
                                  "ble"),
                  4)
            << size;
        EXPECT_EQ(index.LetterEnd("zulu"), 3) << size << ": slot 27 differs from slot 26";
        EXPECT_EQ(index.LetterEntry("cat"), (IndexEntry{0, 0, 10})) << size;
        EXPECT_EQ(index.LetterEnd("cat"), 2) << size;
    }
    // Without blocks the bound is -1 whatever the table's size, and the search starts at the text.
    IndexReader empty = ReadIndex(Index("TnX ", 10, std::vector<uint16_t>(28, 0), {}));
    EXPECT_EQ(empty.LetterEntry("\x91"
                                "ble"),
              (IndexEntry{-1, 0, 10}));
    EXPECT_EQ(empty.LetterEnd("\x91"
                              "ble"),
              -1);
}

TEST(IndexReaderTest, WithoutLetterTable) {
    IndexReader index = ReadIndex(Index("LpH ", 10, {}, kFivePositions));
    EXPECT_EQ(index.LetterEntry("x"), (IndexEntry{-1, -1, 10}));
    EXPECT_EQ(index.LetterEnd("x"), 4);
    // Block -1 here means that there is no table, and the position is -1 too; with a table, block
    // -1 would have given position 0.
    EXPECT_EQ(index.LetterBlock("x"), -1);
    EXPECT_EQ(index.LetterPosition("x"), -1);
}

TEST(IndexReaderTest, SentinelOfATextWithoutBlocksReadsAsMinusOne) {
    // No block at all: every line is in group -1, the sentinel is stored as 0xFFFF.
    std::vector<uint16_t> letters(29, 0);
    // 0xFFFF is accepted in this last slot only; in an ordinary slot the same value makes the
    // index malformed, as the refusal test shows.
    letters.back() = 0xFFFF;
    IndexReader index = ReadIndex(Index("TnX ", 10, letters, {}));
    EXPECT_EQ(index.Count(), 0);
    EXPECT_EQ(index.LetterEntry("m"), (IndexEntry{-1, 0, 10}));
    EXPECT_EQ(index.LetterEnd("m"), -1);
    EXPECT_EQ(index.EntryPosition({-1, 3, 10}), 0);
    EXPECT_EQ(index.RecordEntry(12), (IndexEntry{-1, -1, 10}));
}

TEST(IndexReaderTest, WalksBlockByBlock) {
    IndexReader index = ReadIndex(Index("LpH ", 10, {}, {7, 8, 9}));
    EXPECT_EQ(index.PrevPosition(), -1);
    EXPECT_EQ(index.NextPosition(), 7);
    EXPECT_EQ(index.NextPosition(), 8);
    EXPECT_EQ(index.NextPosition(), 9);
    // A step past either end returns -1 and leaves the current block alone. It is still block 2
    // here, so the next step back yields 8 and not 9.
    EXPECT_EQ(index.NextPosition(), -1);
    EXPECT_EQ(index.CurrentBlock(), 2);
    EXPECT_EQ(index.PrevPosition(), 8);
    EXPECT_EQ(index.PrevPosition(), 7);
    EXPECT_EQ(index.PrevPosition(), -1);
    EXPECT_EQ(index.CurrentBlock(), 0);
}

TEST(IndexReaderTest, MalformedIndexesAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        int result;
    };
    // Each case breaks one rule. With five blocks the highest letter value is 5, so 6 is refused;
    // a length of 12 cannot cover the 32 bytes the fields take; 0x80000000 does not fit a signed
    // 32-bit position.
    const Case cases[] = {
        {"other tag", Index("LpX ", 10, {}, kFivePositions), IndexReader::kBadTag},
        {"lower-case tag", Index("tnx ", 10, Letters({0}), kFivePositions), IndexReader::kBadTag},
        {"lines per block 0", Index("LpH ", 0, {}, kFivePositions), IndexReader::kBadIndex},
        {"lines per block above 32767", Index("LpH ", 40000, {}, kFivePositions), IndexReader::kBadIndex},
        {"letter table of 27", Index("TnX ", 10, std::vector<uint16_t>(27, 0), kFivePositions),
         IndexReader::kBadIndex},
        {"letter value past the blocks", Index("TnX ", 10, Letters({0, 6}), kFivePositions),
         IndexReader::kBadIndex},
        {"negative letter value", Index("TnX ", 10, Letters({0xFFFF, 1}), kFivePositions),
         IndexReader::kBadIndex},
        {"length shorter than the fields", Index("LpH ", 10, {}, kFivePositions, 12), IndexReader::kBadIndex},
        {"position past 2^31", Index("LpH ", 10, {}, {0x80000000u}), IndexReader::kBadIndex},
    };
    for (const Case& c : cases) {
        IndexReader index = ReadIndex(c.bytes, c.result);
        // A refused index must not keep fields read before the error: even its lines per block
        // read as 0.
        EXPECT_EQ(index.Kind(), 0) << c.what;
        EXPECT_EQ(index.GetLength(), -1) << c.what;
        EXPECT_EQ(index.Count(), 0) << c.what;
        EXPECT_EQ(index.RecordEntry(3), (IndexEntry{-1, -1, 0})) << c.what;
        EXPECT_EQ(index.EntryPosition({2, 0, 10}), -1) << c.what;
    }
}

TEST(IndexReaderTest, EveryTruncationIsRefused) {
    for (const std::string& full :
         {Index("TnX ", 10, Letters({0, 1, 2}), kFivePositions), Index("LpH ", 3, {}, kFivePositions)}) {
        // The loop stops one byte short of the whole block, which would be valid. Which error code
        // a cut yields is left open.
        for (std::size_t n = 0; n < full.size(); ++n) {
            std::istringstream in(full.substr(0, n));
            IndexReader index;
            EXPECT_NE(index.Read(in), IndexReader::kOk) << "cut at " << n;
            EXPECT_EQ(index.Count(), 0);
        }
    }
}

TEST(IndexReaderTest, ReadReplacesEverything) {
    std::istringstream in(Index("TnX ", 10, Letters({0, 1}), kFivePositions) + Index("LpH ", 4, {}, {1, 2}));
    IndexReader index(in);
    EXPECT_EQ(index.Kind(), 3);
    // The second read starts where the first ended, so the first must consume exactly its own
    // block.
    ASSERT_EQ(index.Read(in), IndexReader::kOk);
    EXPECT_EQ(index.Kind(), 2);
    EXPECT_EQ(index.Count(), 2);
    EXPECT_EQ(index.LinesPerBlock(), 4);
    // The first index's table would have given block 0 for b; -1 shows that the table went with
    // it.
    EXPECT_EQ(index.LetterBlock("b"), -1);
}

} // namespace
