/*
 * Tests the chunk-file writer from both sides: its output is compared with a hand-built byte
 * string, and random files are read back through FileContents. Refused input must give the right
 * result code and leave the stream empty, and a stream that has already failed must be reported.
 */
#include "tools/chunkwriter.h"

#include "engine/chunkfile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <sstream>

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(ChunkWriterTest, WritesPreambleDirectoryAndChunks) {
    ChunkWriteResult r;
    const std::string file = BuildChunkFile({{"part0", "ABC"}, {"x", ""}, {"", "zz"}}, "Hi", &r);
    ASSERT_EQ(r, ChunkWriteResult::Ok);
    // The preamble ends with 0x1A, then come the magic FC CF and the chunk count. Each directory
    // entry holds the name's size with its NUL (6 for part0), the name, and a four-byte data
    // length. The data follow the whole directory, without gaps.
    const std::string expected = Bytes({'H', 'i', 0x1A, 0xFC, 0xCF, 3,   0,                  //
                                        6,   0,   'p',  'a',  'r',  't', '0', 0, 3, 0, 0, 0, //
                                        2,   0,   'x',  0,    0,    0,   0,   0,             //
                                        1,   0,   0,    2,    0,    0,   0,                  //
                                        'A', 'B', 'C',  'z',  'z'});
    EXPECT_EQ(file, expected);
}

TEST(ChunkWriterTest, RefusesWhatTheReaderCannotTake) {
    struct Case {
        const char* what;
        std::vector<Chunk> chunks;
        std::string preamble;
        ChunkWriteResult result;
    };
    // The limits are hit from just outside: a name of 32767 characters would need a stored size of
    // 32768 with its NUL, and 32768 chunks are one more than a signed 16-bit count holds.
    const Case cases[] = {
        {"one-byte preamble", {}, "a", ChunkWriteResult::BadPreamble},
        {"preamble of 83 bytes", {}, std::string(83, 'a'), ChunkWriteResult::BadPreamble},
        {"0x1A inside the preamble", {}, "ab\x1A", ChunkWriteResult::BadPreamble},
        {"preamble that reads as the magic", {}, "\xFC\xCFxx", ChunkWriteResult::BadPreamble},
        {"NUL in a name", {{std::string("a\0b", 3), "x"}}, "", ChunkWriteResult::BadName},
        {"name too long", {{std::string(32767, 'n'), "x"}}, "", ChunkWriteResult::BadName},
        {"too many chunks", std::vector<Chunk>(32768), "", ChunkWriteResult::TooMany},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(WriteChunkFile(out, c.chunks, c.preamble), c.result) << c.what;
        // The checks must come before the first write, or a refusal would leave half a file.
        EXPECT_TRUE(out.str().empty()) << c.what;
    }
    std::ostringstream out;
    // 82 bytes is the longest preamble accepted; the table above refuses 83.
    EXPECT_EQ(WriteChunkFile(out, {{"a", "b"}}, std::string(82, 'a')), ChunkWriteResult::Ok);
}

TEST(ChunkWriterTest, ReportsAFailingStream) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(WriteChunkFile(out, {{"a", "b"}}), ChunkWriteResult::StreamFailed);
}

TEST(ChunkWriterTest, RandomFilesReadBack) {
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<Chunk> chunks(rng() % 12);
        for (Chunk& c : chunks) {
            c.name.resize(rng() % 20);
            // Draws 1 .. 255, because a NUL inside a name is refused.
            for (char& ch : c.name) ch = static_cast<char>(1 + rng() % 255);
            c.data.resize(rng() % 300);
            for (char& ch : c.data) ch = static_cast<char>(rng());
        }
        // Even rounds get 2 .. 81 bytes, within the accepted lengths; odd rounds have no preamble.
        const std::string preamble = round % 2 ? "" : std::string(2 + rng() % 80, 'p');
        const std::string file = BuildChunkFile(chunks, preamble);
        ASSERT_FALSE(file.empty());
        std::istringstream in(file);
        FileContents dir;
        ASSERT_EQ(dir.Read(in), FileContents::kOk);
        ASSERT_EQ(dir.Count(), static_cast<int>(chunks.size()));
        for (int i = 0; i < dir.Count(); ++i) {
            EXPECT_EQ(dir.GetName(i), chunks[i].name);
            ASSERT_EQ(dir.GetLength(i), static_cast<int64_t>(chunks[i].data.size()));
            // Offsets count from the start of the file, preamble included, so they index the
            // string directly.
            EXPECT_EQ(file.substr(static_cast<std::size_t>(dir.GetOffset(i)), chunks[i].data.size()),
                      chunks[i].data);
        }
    }
}

} // namespace
