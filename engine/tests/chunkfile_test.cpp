/*
 * Builds small chunk files byte by byte in memory and checks how FileContents reads, refuses,
 * searches and writes their directories, and how ChunkInfo holds one entry. A file is the two
 * magic bytes 0xFC 0xCF, a 16-bit entry count, the entries, then the chunk bytes. Each entry is a
 * 16-bit name size that counts the NUL, the name, and a 32-bit length, low byte first. Offsets are
 * not stored: Read sums them from the lengths, starting where the directory ends. Tests that
 * expect success put enough chunk bytes behind the directory, because Read checks the lengths
 * against what the stream holds.
 */
#include "engine/chunkfile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace {

// Takes ints so that values such as 0xFC need no cast in the braces, and appends them one at a
// time so that zero bytes stay in the string.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// A directory of three entries "abcde", "bcde", "cdefgh" with lengths 10, 0 and 5; it ends at offset
// 40, and 15 chunk bytes follow.
std::string ThreeChunkFile() {
    // The sizes are 4 for magic and count, then 12, 11 and 13 for the entries, which gives 40. The
    // explicit count in std::string("abcde", 6) takes in the literal's NUL.
    std::string s = Bytes({0xFC, 0xCF, 3, 0});
    s += Bytes({6, 0}) + std::string("abcde", 6) + Bytes({10, 0, 0, 0});
    s += Bytes({5, 0}) + std::string("bcde", 5) + Bytes({0, 0, 0, 0});
    s += Bytes({7, 0}) + std::string("cdefgh", 7) + Bytes({5, 0, 0, 0});
    s += std::string(15, 'x');
    return s;
}

TEST(ChunkFileTest, ReadsDirectoryAndComputesOffsets) {
    const std::string file = ThreeChunkFile();
    ASSERT_EQ(file.size(), 55u);
    std::istringstream in(file);
    FileContents dir;
    ASSERT_EQ(dir.Read(in), FileContents::kOk);
    EXPECT_EQ(dir.DataStart(), 40);
    ASSERT_EQ(dir.Count(), 3);
    EXPECT_STREQ(dir.GetName(0), "abcde");
    EXPECT_STREQ(dir.GetName(2), "cdefgh");
    EXPECT_EQ(dir.GetOffset(0), 40);
    // 40 + 10 = 50; the empty second chunk adds nothing, so the third starts at 50 too.
    EXPECT_EQ(dir.GetOffset(1), 50);
    EXPECT_EQ(dir.GetOffset(2), 50);
    EXPECT_EQ(dir.GetLength(0), 10);
    EXPECT_EQ(dir.GetLength(2), 5);
    // After a successful Read the stream stands on the first chunk byte.
    EXPECT_EQ(in.tellg(), 40);

    // An index outside 0..Count()-1 gives -1 or nullptr, on either side of the range.
    EXPECT_EQ(dir.GetOffset(3), -1);
    EXPECT_EQ(dir.GetLength(-1), -1);
    EXPECT_EQ(dir.GetName(3), nullptr);
    EXPECT_EQ(dir.GetEntry(-1), nullptr);

    // Find compares whole names with case, so neither "BCDE" nor the beginning "bcd" matches.
    ASSERT_NE(dir.Find("bcde"), nullptr);
    EXPECT_EQ(dir.Find("bcde")->GetOffset(), 50);
    EXPECT_EQ(dir.Find("BCDE"), nullptr);
    EXPECT_EQ(dir.Find("bcd"), nullptr);
    EXPECT_EQ(dir.Find(nullptr), nullptr);
}

// Write puts out the directory alone, without chunk bytes, and needs no offsets set beforehand.
TEST(ChunkFileTest, WriteGivesTheDirectoryBytes) {
    FileContents dir(3);
    const char* names[] = {"abcde", "bcde", "cdefgh"};
    const uint32_t lengths[] = {10, 0, 5};
    for (int i = 0; i < 3; ++i) {
        dir.GetEntry(i)->SetName(names[i]);
        dir.GetEntry(i)->SetLength(lengths[i]);
    }
    std::ostringstream out;
    dir.Write(out);
    EXPECT_EQ(out.str(), ThreeChunkFile().substr(0, 40));
}

TEST(ChunkFileTest, EntryWithoutNameReadsAndWritesAsLengthZero) {
    // Entry 0 has name size 0 and no name bytes, not even a NUL. The directory takes 4 + 6 + 8 =
    // 18 bytes, so chunk 1 starts at 18 + 3 = 21.
    const std::string file = Bytes({0xFC, 0xCF, 2, 0, 0, 0, 3, 0, 0, 0, 2, 0, 'a', 0, 1, 0, 0, 0}) + "xyzw";
    std::istringstream in(file);
    FileContents dir;
    ASSERT_EQ(dir.Read(in), FileContents::kOk);
    ASSERT_EQ(dir.Count(), 2);
    EXPECT_FALSE(dir.GetEntry(0)->HasName());
    EXPECT_STREQ(dir.GetName(0), "");
    EXPECT_EQ(dir.GetOffset(1), 21);
    // An entry without a name is not found by "", although GetName reads as "". A stored name that
    // begins with its NUL is found that way, see NameEndsAtItsFirstNul.
    EXPECT_EQ(dir.Find(""), nullptr);
    std::ostringstream out;
    dir.Write(out);
    EXPECT_EQ(out.str(), file.substr(0, 18));
}

TEST(ChunkFileTest, NegativeOrZeroCountMeansNoEntries) {
    for (int hi : {0x00, 0xFF}) {
        // The count is signed 16-bit: bytes 0xFE 0xFF read as -2. The four entries made by the
        // constructor must be gone after Read in both rounds.
        std::istringstream in(Bytes({0xFC, 0xCF, hi == 0 ? 0 : 0xFE, hi}));
        FileContents dir(4);
        EXPECT_EQ(dir.Read(in), FileContents::kOk);
        EXPECT_EQ(dir.Count(), 0);
        EXPECT_EQ(dir.DataStart(), 4);
    }
}

struct PreambleCase {
    const char* what;
    std::string prefix;
    int result;
};

class ChunkPreambleTest : public testing::TestWithParam<PreambleCase> {};

TEST_P(ChunkPreambleTest, FindsMagicAfterPreamble) {
    const PreambleCase& c = GetParam();
    // The directory is 12 bytes long, so the chunk starts at prefix size + 12: with the prefix
    // "ab\x1A" that is 15.
    const std::string file = c.prefix + Bytes({0xFC, 0xCF, 1, 0, 2, 0, 'p', 0, 3, 0, 0, 0}) + "abc";
    std::istringstream in(file);
    FileContents dir;
    ASSERT_EQ(dir.Read(in), c.result) << c.what;
    if (c.result == FileContents::kOk) {
        ASSERT_EQ(dir.Count(), 1);
        EXPECT_EQ(dir.GetOffset(0), static_cast<int32_t>(c.prefix.size() + 12));
    } else {
        EXPECT_EQ(dir.Count(), 0);
        EXPECT_EQ(in.tellg(), 0) << "the stream goes back where it was";
    }
}

// Without the magic at the start, the first 0x1A at offsets 2 to 82 decides, and the magic must
// follow it directly. The cases at 82 and 83 pin the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkPreambleTest,
    testing::Values(
        PreambleCase{"none", "", FileContents::kOk},
        PreambleCase{"text line", "Quilvera resources\r\n\x1A", FileContents::kOk},
        PreambleCase{"0x1A at offset 2", "ab\x1A", FileContents::kOk},
        PreambleCase{"0x1A at offset 82", std::string(82, 'T') + "\x1A", FileContents::kOk},
        PreambleCase{"0x1A at offset 83", std::string(83, 'T') + "\x1A", FileContents::kNoMagic},
        PreambleCase{"0x1A in the first two bytes is not looked at", "\x1A\x1A", FileContents::kNoMagic},
        PreambleCase{"first 0x1A not followed by the magic", "ab\x1Axy\x1A", FileContents::kNoMagic},
        PreambleCase{"no 0x1A at all", "abcdef", FileContents::kNoMagic}));

// Starts at 8 rather than 0 to show that Read returns to the position it was given, not to the
// beginning of the stream, and leaves no error flag set.
TEST(ChunkFileTest, RefusalPutsStreamBackAtItsStart) {
    std::istringstream in("garbage!" + std::string(100, 'g'));
    in.seekg(8);
    FileContents dir;
    EXPECT_EQ(dir.Read(in), FileContents::kNoMagic);
    EXPECT_EQ(in.tellg(), 8);
    EXPECT_TRUE(in.good());
}

TEST(ChunkFileTest, EveryTruncationIsRefused) {
    const std::string file = ThreeChunkFile();
    // Cuts below 40 break the directory; cuts from 40 to 54 leave it whole but the chunks short,
    // and are refused as well. tellg() gives -1 on a failed stream, so the 0 also shows that the
    // fail state was cleared.
    for (std::size_t n = 0; n < file.size(); ++n) {
        std::istringstream in(file.substr(0, n));
        FileContents dir;
        const int r = dir.Read(in);
        EXPECT_NE(r, FileContents::kOk) << "cut at " << n;
        EXPECT_EQ(dir.Count(), 0);
        EXPECT_EQ(in.tellg(), 0);
    }
}

TEST(ChunkFileTest, NameWithoutItsNulIsRefused) {
    // Size 3 covers just 'a', 'b', 'c', and the length is a valid 0, so the missing NUL alone
    // causes the refusal.
    std::istringstream in(Bytes({0xFC, 0xCF, 1, 0, 3, 0, 'a', 'b', 'c', 0, 0, 0, 0}));
    FileContents dir;
    EXPECT_EQ(dir.Read(in), FileContents::kBadDirectory);
    EXPECT_EQ(dir.Count(), 0);
}

// The name is the text before the first NUL of its n bytes, wherever that NUL stands; the bytes after
// it belong to no name.
TEST(ChunkFileTest, NameEndsAtItsFirstNul) {
    const struct {
        std::string bytes;
        const char* name;
    } cases[] = {
        {Bytes({'a', 'b', 0, 'c'}), "ab"},
        {Bytes({'p', 'a', 'r', 't', '0', 0, 'x', 'y', 'z'}), "part0"},
        {Bytes({0, 'a'}), ""},
        {Bytes({'a', 0, 0}), "a"},
    };
    for (const auto& c : cases) {
        // The second entry "z" shows that Read steps over all the name bytes, not just those up to
        // the NUL; otherwise it would take the leftover bytes for the chunk length.
        const std::string file = Bytes({0xFC, 0xCF, 2, 0}) + Bytes({static_cast<int>(c.bytes.size()), 0}) +
                                 c.bytes + Bytes({3, 0, 0, 0}) + Bytes({2, 0, 'z', 0, 1, 0, 0, 0}) + "ABCD";
        std::istringstream in(file);
        FileContents dir;
        ASSERT_EQ(dir.Read(in), FileContents::kOk) << c.name;
        ASSERT_EQ(dir.Count(), 2);
        EXPECT_STREQ(dir.GetName(0), c.name);
        EXPECT_STREQ(dir.GetName(1), "z") << c.name;
        EXPECT_EQ(dir.GetLength(0), 3);
        EXPECT_EQ(dir.GetOffset(1), dir.DataStart() + 3);
        EXPECT_EQ(dir.Find(c.name), dir.GetEntry(0));
    }
}

// Lengths are unsigned: taken as a signed number, 0xFFFFFFFF would be -1 and pass a plain upper
// limit.
TEST(ChunkFileTest, ChunkLengthsPastTheEndAreRefused) {
    // One chunk claiming 0xFFFFFFFF bytes, and two whose lengths add up past 2^31.
    std::istringstream huge(Bytes({0xFC, 0xCF, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    FileContents dir;
    EXPECT_EQ(dir.Read(huge), FileContents::kBadDirectory);
    std::istringstream two(Bytes({0xFC, 0xCF, 2, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0x80, 0, 0, 0, 0x80}));
    EXPECT_EQ(dir.Read(two), FileContents::kBadDirectory);
}

TEST(ChunkFileTest, ReadReplacesEarlierDirectory) {
    std::istringstream in(ThreeChunkFile());
    FileContents dir;
    ASSERT_EQ(dir.Read(in), FileContents::kOk);
    std::istringstream empty(Bytes({0xFC, 0xCF, 0, 0}));
    ASSERT_EQ(dir.Read(empty), FileContents::kOk);
    EXPECT_EQ(dir.Count(), 0);
    dir.Resize(2);
    EXPECT_EQ(dir.Count(), 2);
    // Entries made by Resize have no place in a file yet, which offset -1 stands for.
    EXPECT_EQ(dir.GetOffset(0), -1);
    dir.Clear();
    EXPECT_EQ(dir.Count(), 0);
    EXPECT_EQ(dir.DataStart(), 0);
}

TEST(ChunkInfoTest, ClearAndSetters) {
    ChunkInfo e;
    EXPECT_STREQ(e.GetName(), "");
    EXPECT_EQ(e.GetOffset(), -1);
    e.SetName("part0");
    e.SetLength(7);
    e.SetOffset(99);
    EXPECT_STREQ(e.GetName(), "part0");
    // A null name removes the name, and GetName then gives "" rather than null.
    e.SetName(nullptr);
    EXPECT_FALSE(e.HasName());
    e.Clear();
    EXPECT_EQ(e.GetLength(), 0u);
    EXPECT_EQ(e.GetOffset(), -1);
}

} // namespace
