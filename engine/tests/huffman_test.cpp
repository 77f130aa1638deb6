/*
 * Tests H_UnCompress on Huffman-coded blocks, some assembled by hand through Block and some made
 * from random text by EncodeHuffmanBlock. A test wraps the bytes in a Decoder, may set a cache
 * limit, calls Attach at the block's first byte and then uses Seek, GetLine or DecodeToStream. A
 * line's count includes the NUL that replaces the stop character, but not the NUL after a line
 * closed by the end code or the end of the data; -1 means nothing is left. BitByBitDecoder serves
 * as the reference for random trees. Fixed seeds make failures repeatable.
 */
#include "engine/huffman.h"

#include "tools/huffwriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes the lowest byte first whatever the byte order of the machine: 0x0102 in two bytes becomes
// 02 01.
void PutLE(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A block assembled field by field: header of headerSize bytes, the nodes as (child 0, child 1) pairs,
// the coded data; dataLength defaults to the data's size.
std::string Block(const std::vector<uint16_t>& nodes, const std::string& data, uint16_t mode = 1,
                  uint16_t headerSize = 19, int64_t dataLength = -1) {
    // The fixed fields add up to 5 + 2 + 2 + 4 + 4 + 2 = 19 bytes, the smallest header size that
    // Attach accepts.
    std::string s = "Aha!\x1A";
    PutLE(s, headerSize, 2);
    // The tree's size in bytes: each child takes two and each node has two children, so a
    // well-formed tree gives a multiple of 4.
    PutLE(s, static_cast<uint32_t>(nodes.size() * 2), 2);
    // A length of -1 asks for the real size. The parameter is 64 bits wide and signed so that
    // 0xFFFFFFFF can still be passed as a false length.
    PutLE(s, dataLength < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(dataLength), 4);
    PutLE(s, 0, 4);
    PutLE(s, mode, 2);
    // Only a larger header is padded. A size below 19 changes the field alone, which is what the
    // malformed cases need.
    if (headerSize > 19) s.append(headerSize - 19u, '\0');
    for (uint16_t c : nodes) PutLE(s, c, 2);
    return s + data;
}

constexpr uint16_t kEnd = 0;
// Leaves are stored as the byte plus 1, because 0 is the end code: 'A' 0x41 becomes 0x42 and byte
// 0xFF becomes 0x100. The cast to unsigned char keeps bytes from 0x80 up from turning negative
// first.
constexpr uint16_t Byte(char c) {
    return static_cast<uint16_t>(static_cast<unsigned char>(c) + 1);
}
// Inner nodes follow directly after the largest leaf value 0x100, so node 0 is 0x101. n is the
// node's index in the table, whose last node is the root.
constexpr uint16_t Node(int n) {
    return static_cast<uint16_t>(0x101 + n);
}

// The tree a = 0, LF = 10, end = 11 (node 0 is the inner node under the root, node 1 the root), and
// "a" LF in line mode followed by "aa" and the end: 0 10 (padding 00000) | 0 0 11 (0000).
const std::vector<uint16_t> kLineTree = {Byte('\n'), kEnd, Byte('a'), Node(0)};
const std::string kLineData = "\x40\x30";

// Keeps the stream next to the decoder, which goes on reading from it after Attach when the data
// is not cached. Since in is declared before h, it is also destroyed after it. Attach is left to
// the test, which may first set the cache limit or move the stream.
struct Decoder {
    std::istringstream in;
    H_UnCompress h;
    explicit Decoder(const std::string& bytes) : in(bytes) {}
    // limit must not exceed the 200 bytes of buf. The returned string ends at the first NUL, so a
    // decoded zero byte would hide what follows it; result gives the count that GetLine reported.
    std::string Line(int16_t limit = 100, int16_t stop = '\n', int16_t* result = nullptr) {
        char buf[200];
        std::memset(buf, 'X', sizeof buf);
        const int16_t n = h.GetLine(buf, limit, stop);
        if (result) *result = n;
        return buf;
    }
};

TEST(HuffmanTest, DecodesTwoBytesThenEndAndSeeksBack) {
    // One node, which is also the root: bit 0 is the end, bit 1 an 'A'. 0xC0 is 1 1 0, so "AA" and
    // the end.
    Decoder d(Block({kEnd, Byte('A')}, "\xC0"));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    // 19 header bytes, 4 of tree and 1 of data.
    EXPECT_EQ(d.h.GetBlockLength(), 24u);
    int16_t n = 0;
    EXPECT_EQ(d.Line(100, '\n', &n), "AA");
    EXPECT_EQ(n, 2);
    d.Line(100, '\n', &n);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(d.Line(100, '\n', &n), "") << "the buffer is NUL-ended also at the end";
    EXPECT_EQ(n, -1);
    // Seek also has to clear the end state that the end code left behind, otherwise this read
    // would give -1 again.
    d.h.Seek(0);
    EXPECT_EQ(d.Line(100, '\n', &n), "AA");
    EXPECT_EQ(n, 2);
}

TEST(HuffmanTest, LineModeLfEndsItsInputByte) {
    Decoder d(Block(kLineTree, kLineData, 1));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    int16_t n = 0;
    EXPECT_EQ(d.Line(100, '\n', &n), "a");
    // The a and the NUL that takes the place of the LF.
    EXPECT_EQ(n, 2);
    // The LF code stops at bit 3; in line mode the five padding bits are skipped, so the next line
    // starts at byte 1. Seek takes that same number in this mode.
    EXPECT_EQ(d.h.Tell(), 1);
    EXPECT_EQ(d.Line(100, '\n', &n), "aa");
    EXPECT_EQ(n, 2) << "a last line ended by the end code does not count its NUL";
    d.h.Seek(1);
    EXPECT_EQ(d.Line(), "aa");
}

TEST(HuffmanTest, BitModesDecodeThePaddingAndSeekToBits) {
    Decoder d(Block(kLineTree, kLineData, 0));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    int16_t n = 0;
    EXPECT_EQ(d.Line(100, '\n', &n), "a");
    // Without the skip the padding is read as codes: five zero bits of byte 0 and two of byte 1
    // make seven a's before the end code 11.
    EXPECT_EQ(d.Line(100, '\n', &n), "aaaaaaa") << "the line goes on at the bit after the LF";
    EXPECT_EQ(n, 7);
    d.h.Seek(9); // byte 1, bit 1: 0 11
    EXPECT_EQ(d.Line(), "a");
    // Positions count bits in this mode, and bit 3 is the first one after the LF code.
    d.h.Seek(3);
    EXPECT_EQ(d.Line(), "aaaaaaa");
}

TEST(HuffmanTest, ModeTwoStoresTheStopCharacter) {
    Decoder d(Block(kLineTree, kLineData, 2));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    int16_t n = 0;
    // In mode 2 the stop character does not end a line, so a single read goes on to the end code:
    // a, LF and seven a's make 9.
    EXPECT_EQ(d.Line(100, '\n', &n), "a\naaaaaaa");
    EXPECT_EQ(n, 9);
}

TEST(HuffmanTest, EmptyLineGivesOne) {
    // LF LF end: 10 (pad) | 10 (pad) | 11 (pad)
    Decoder d(Block(kLineTree, "\x80\x80\xC0"));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    int16_t n = 0;
    EXPECT_EQ(d.Line(100, '\n', &n), "");
    // The 1 is the NUL alone. It is how a caller tells an empty line from the end of the text,
    // which also leaves an empty buffer but gives -1.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(d.Line(100, '\n', &n), "");
    EXPECT_EQ(n, 1);
    d.Line(100, '\n', &n);
    EXPECT_EQ(n, -1);
}

TEST(HuffmanTest, LimitCutsTheLineAndKeepsItNulEnded) {
    // Root: bit 0 'A', bit 1 end. Sixteen 'A's, then the end.
    Decoder d(Block({Byte('A'), kEnd}, std::string("\x00\x00\x80", 3)));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    int16_t n = 0;
    EXPECT_EQ(d.Line(5, '\n', &n), "AAAA");
    // Four bytes and the NUL. The count equals the limit when a line is cut, but also when it just
    // fits.
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d.Line(5, '\n', &n), "AAAA") << "the next call goes on inside the line";
    EXPECT_EQ(d.Line(100, '\n', &n), "AAAAAAAA") << "no byte is lost at the cuts";
    EXPECT_EQ(n, 8);
    d.h.Seek(0);
    EXPECT_EQ(d.Line(1, '\n', &n), "");
    EXPECT_EQ(n, 1);
    char buf[4] = "xyz";
    // With no room even for a NUL, or with no buffer, the result is 0 and nothing is written.
    EXPECT_EQ(d.h.GetLine(buf, 0, '\n'), 0);
    EXPECT_STREQ(buf, "xyz");
    EXPECT_EQ(d.h.GetLine(nullptr, 10, '\n'), 0);
}

// A line that does not fit gives the bytes that do, and the next read goes on with the first byte that
// did not: nothing is lost at the cut.
TEST(HuffmanTest, ReadsGoOnWithTheByteThatDidNotFit) {
    const std::optional<HuffmanBlock> block = EncodeHuffmanBlock("abcdef\nxy\n");
    ASSERT_TRUE(block);
    // The stop character needs no room beyond the NUL that replaces it. With limit 4, "def" fills
    // three places and the LF after it still ends the same read, which gives 4. With limit 6 the f
    // is left over and makes a read of its own.
    const struct {
        int16_t limit;
        std::vector<std::pair<std::string, int16_t>> reads;
    } cases[] = {
        {4, {{"abc", 4}, {"def", 4}, {"xy", 3}}},
        {6, {{"abcde", 6}, {"f", 2}, {"xy", 3}}},
        {7, {{"abcdef", 7}, {"xy", 3}}},
        {3, {{"ab", 3}, {"cd", 3}, {"ef", 3}, {"xy", 3}}},
        {2, {{"a", 2}, {"b", 2}, {"c", 2}, {"d", 2}, {"e", 2}, {"f", 2}, {"x", 2}, {"y", 2}}},
        // Nothing fits a limit of 1: each read takes one byte and stores only the NUL.
        {1, {{"", 1}, {"", 1}, {"", 1}, {"", 1}, {"", 1}, {"", 1}, {"", 1}, {"", 1}, {"", 1}, {"", 1}}},
    };
    // The same reads run once from the cache and once from the stream, since giving back a byte
    // has to work for both.
    for (uint16_t cache : {uint16_t(20000), uint16_t(0)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", cache " << cache);
            Decoder d(block->bytes);
            d.h.SetCacheLimit(cache);
            ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
            for (const auto& [text, result] : c.reads) {
                int16_t n = 0;
                EXPECT_EQ(d.Line(c.limit, '\n', &n), text);
                EXPECT_EQ(n, result);
            }
            int16_t n = 0;
            // One more read must give -1, which shows that the listed reads took the whole text.
            d.Line(c.limit, '\n', &n);
            EXPECT_EQ(n, -1);
        }
    }
}

TEST(HuffmanTest, InputThatEndsWithoutEndCodeEndsTheLine) {
    // Only 'A's: the data runs out in the middle of the last code, cached or not.
    for (uint16_t limit : {uint16_t(20000), uint16_t(0)}) {
        // Bit 0 is an 'A' and bit 1 leads back to the root, so there is no end code at all. Two
        // zero bytes hold sixteen 'A's. The text behind the block starts with a zero bit, so
        // reading on past the data length would add a seventeenth.
        Decoder d(Block({Byte('A'), Node(0)}, std::string(2, '\0')) + "trailing bytes are not data");
        d.h.SetCacheLimit(limit);
        ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
        EXPECT_EQ(d.h.HasCache(), limit != 0);
        int16_t n = 0;
        EXPECT_EQ(d.Line(100, '\n', &n), std::string(16, 'A'));
        // No stop character was met, so the count is the 16 bytes without the NUL.
        EXPECT_EQ(n, 16);
        d.Line(100, '\n', &n);
        EXPECT_EQ(n, -1);
    }
}

TEST(HuffmanTest, SelfReferencingNodeEndsWithTheData) {
    // Bit 1 loops on the root; a byte 0xFF never reaches a leaf.
    Decoder d(Block({Byte('z'), Node(0)}, "\xFF\xFF\x7F"));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    int16_t n = 0;
    EXPECT_EQ(d.Line(100, '\n', &n), "z");
    EXPECT_EQ(d.Line(100, '\n', &n), "");
    EXPECT_EQ(n, -1);
}

TEST(HuffmanTest, HeaderSizeAboveNineteenIsSkipped) {
    std::string prefix = "some file bytes before the block";
    Decoder d(prefix + Block({kEnd, Byte('A')}, "\xC0", 1, 25));
    // Attach starts at the stream's current position, not at its beginning.
    d.in.seekg(static_cast<std::streamoff>(prefix.size()));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    // 25 header bytes, of which 6 are padding, then 4 of tree and 1 of data.
    EXPECT_EQ(d.h.GetBlockLength(), 30u);
    EXPECT_EQ(d.Line(), "AA");
}

TEST(HuffmanTest, BlockLengthCountsHeaderTreeAndData) {
    Decoder d(Block({kEnd, Byte('A'), Byte('B'), Node(0)}, std::string(100, '\0')));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    // 19 + 8 + 100: two nodes take 8 bytes. The next block in a file would start that far after
    // this one.
    EXPECT_EQ(d.h.GetBlockLength(), 127u);
    EXPECT_EQ(d.h.GetDataLength(), 100u);
}

TEST(HuffmanTest, CacheFollowsTheLimit) {
    struct Case {
        uint32_t length;
        uint16_t limit;
        bool cached;
    };
    // Data is cached when its length is at most the limit, so 20000 at 20000 is in and 20001 is
    // out. Limit 0 turns the cache off, while empty data under any other limit counts as cached.
    const Case cases[] = {{20000, 20000, true}, {20001, 20000, false}, {100, 0, false},
                          {100, 99, false},     {65535, 65535, true},  {0, 1, true}};
    for (const Case& c : cases) {
        Decoder d(Block({Byte('A'), kEnd}, std::string(c.length, '\0')));
        d.h.SetCacheLimit(c.limit);
        ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
        EXPECT_EQ(d.h.HasCache(), c.cached) << c.length << " bytes, limit " << c.limit;
    }
    Decoder d(Block({Byte('A'), kEnd}, std::string(20000, '\0') + "\x80"));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    EXPECT_FALSE(d.h.HasCache());
    // Changing the limit takes effect at once on the attached block: raising it loads the data,
    // lowering it drops the cache.
    d.h.SetCacheLimit(30000);
    EXPECT_TRUE(d.h.HasCache());
    d.h.SetCacheLimit(0);
    EXPECT_FALSE(d.h.HasCache());
    EXPECT_EQ(d.h.GetCacheLimit(), 0);
}

TEST(HuffmanTest, WrongMagicLeavesNothingAttached) {
    std::string block = Block({kEnd, Byte('A')}, "\xC0");
    block[3] = '?';
    Decoder d("xx" + block);
    d.in.seekg(2);
    EXPECT_EQ(d.h.Attach(d.in), H_UnCompress::kBadMagic);
    // A refused block leaves the stream where it was, so the caller can try to read something else
    // there.
    EXPECT_EQ(d.in.tellg(), 2);
    EXPECT_FALSE(d.h.IsAttached());
    char buf[8];
    // With nothing attached the calls stay harmless: GetLine and Tell give -1, the block length is
    // 0, and Seek and DecodeToStream do nothing.
    EXPECT_EQ(d.h.GetLine(buf, 8, '\n'), -1);
    EXPECT_EQ(d.h.Tell(), -1);
    EXPECT_EQ(d.h.GetBlockLength(), 0u);
    d.h.Seek(0);
    std::ostringstream out;
    d.h.DecodeToStream(out);
    EXPECT_TRUE(out.str().empty());
}

TEST(HuffmanTest, MalformedBlocksAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // With one node only Node(0) exists, so Node(1) would already index past the table. In the
    // last case header, tree and data length add up to 4294967318; in 32 bits that sum would wrap
    // to 22 and seem to fit the 24 bytes present.
    const Case cases[] = {
        {"inner node past the node table", Block({kEnd, Node(1)}, "\x00")},
        {"inner node far past the node table", Block({Node(0), 0xFFFF}, "\x00")},
        {"no node", Block({}, "\x00")},
        {"tree bytes not a multiple of 4", Block({kEnd, Byte('A'), kEnd}, "\x00")},
        {"header size below 19", Block({kEnd, Byte('A')}, "\xC0", 1, 17)},
        {"data past the end", Block({kEnd, Byte('A')}, "\xC0", 1, 19, 2)},
        {"data length near 4 GB", Block({kEnd, Byte('A')}, "\xC0", 1, 19, 0xFFFFFFFF)},
    };
    for (const Case& c : cases) {
        Decoder d(c.bytes);
        EXPECT_EQ(d.h.Attach(d.in), H_UnCompress::kBadBlock) << c.what;
        EXPECT_FALSE(d.h.IsAttached()) << c.what;
        // tellg gives -1 on a failed stream, so a result of 0 shows both that the position was
        // restored and that no read error was left set.
        EXPECT_EQ(d.in.tellg(), 0) << c.what;
    }
}

TEST(HuffmanTest, EveryTruncationIsRefused) {
    const std::string block = Block(kLineTree, kLineData);
    // The block has 19 + 8 + 2 = 29 bytes, so the cuts go from 0 to 28 and end inside the magic,
    // the fields, the tree or the data. Which error comes back depends on the place, hence the
    // test for anything but kOk.
    for (std::size_t n = 0; n < block.size(); ++n) {
        Decoder d(block.substr(0, n));
        EXPECT_NE(d.h.Attach(d.in), H_UnCompress::kOk) << "cut at " << n;
        EXPECT_FALSE(d.h.IsAttached());
    }
}

TEST(HuffmanTest, FailedAttachDropsTheEarlierBlock) {
    Decoder d(Block({kEnd, Byte('A')}, "\xC0") + "garbage");
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    // The first block is 24 bytes long, so this is the start of the garbage.
    d.in.seekg(24);
    EXPECT_EQ(d.h.Attach(d.in), H_UnCompress::kBadMagic);
    EXPECT_EQ(d.h.GetBlockLength(), 0u);
}

TEST(HuffmanTest, DecodeToStreamWritesTheWholeText) {
    Decoder d(Block(kLineTree, kLineData, 1));
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    // Moves the read position first: DecodeToStream has to start at the beginning of the text
    // regardless of where the last line ended.
    d.Line();
    std::ostringstream out;
    d.h.DecodeToStream(out);
    EXPECT_EQ(out.str(), "a\naa");
    // A target that takes no byte: the failed write shows as a bad stream.
    struct Full : std::streambuf {
        // Both ways a stream buffer can be written to refuse: eof for a single byte, a count of 0
        // for a run of bytes. The stream turns either into badbit.
        int_type overflow(int_type) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    } full;
    std::ostream target(&full);
    ASSERT_TRUE(target.good());
    d.h.DecodeToStream(target);
    EXPECT_TRUE(target.bad());
}

// Random texts through the writer: every line read by seeking to its start, and all lines read in a
// row, cached and from the stream, in line mode and in a bit-position mode.
std::string RandomText(std::mt19937& rng, int lines, int maxLength, int alphabet) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int length = static_cast<int>(rng() % static_cast<unsigned>(maxLength + 1));
        for (int k = 0; k < length; ++k) {
            char c = static_cast<char>(1 + rng() % static_cast<unsigned>(alphabet));
            // An LF inside a line would split it and upset the expected line count.
            if (c == '\n') c = 'n';
            text.push_back(c);
        }
        text.push_back('\n');
    }
    return text;
}

// Needs a text whose last line ends in LF, as RandomText makes it. Without one, find would give
// npos, npos + 1 wraps to 0, and the loop would start over from the beginning.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

TEST(HuffmanRoundTripTest, RandomTextsDecodeLineByLine) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 24; ++round) {
        // Taken with the alphabet below, this covers both modes with a small and a large alphabet
        // within every six rounds.
        const uint16_t mode = round % 3 == 0 ? 0 : 1;
        const int alphabet = round % 2 ? 255 : 6;
        const std::string text = RandomText(rng, 1 + static_cast<int>(rng() % 400), 60, alphabet);
        const std::vector<std::string> lines = SplitLines(text);
        const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text, {mode, 0});
        ASSERT_TRUE(block);
        // lineStarts holds one position per line in the unit that Seek expects for the mode: bytes
        // in line mode, bits in mode 0.
        ASSERT_EQ(block->lineStarts.size(), lines.size());
        for (uint16_t limit : {uint16_t(0), uint16_t(20000), uint16_t(65535)}) {
            Decoder d(block->bytes);
            d.h.SetCacheLimit(limit);
            ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
            char buf[100];
            for (std::size_t i = 0; i < lines.size(); ++i) {
                d.h.Seek(block->lineStarts[i]);
                // Each line of these texts ends in LF, so the count is always one more than the
                // length. The longest is 60 bytes and fits buf.
                ASSERT_EQ(d.h.GetLine(buf, sizeof buf, '\n'), static_cast<int16_t>(lines[i].size() + 1));
                ASSERT_EQ(std::string(buf, lines[i].size()), lines[i]) << "line " << i;
                if (mode == 1 && i + 1 < lines.size()) {
                    // In line mode, where the LF pads to a full byte, the position after a line is
                    // exactly the start of the next. In mode 0 the next line may begin inside a
                    // byte.
                    ASSERT_EQ(d.h.Tell(), int32_t(block->lineStarts[i + 1]));
                }
            }
            d.h.Seek(0);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(d.h.GetLine(buf, sizeof buf, '\n'), static_cast<int16_t>(lines[i].size() + 1));
                ASSERT_EQ(std::string(buf, lines[i].size()), lines[i]) << "line " << i << " in a row";
            }
            EXPECT_EQ(d.h.GetLine(buf, sizeof buf, '\n'), -1);
            std::ostringstream out;
            d.h.DecodeToStream(out);
            EXPECT_EQ(out.str(), text);
        }
    }
}

TEST(HuffmanRoundTripTest, LargeTextFromTheStreamAcrossWindows) {
    std::mt19937 rng(99);
    const std::string text = RandomText(rng, 5000, 120, 90);
    const std::vector<std::string> lines = SplitLines(text);
    const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text);
    ASSERT_TRUE(block);
    Decoder d("prefix" + block->bytes + "suffix");
    // The 6 bytes of "prefix". Seek positions count from the block's data, so they stay valid
    // wherever the block lies in the stream.
    d.in.seekg(6);
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    EXPECT_FALSE(d.h.HasCache());
    char buf[200];
    // Backwards, so that every seek leaves the window read before.
    for (std::size_t i = lines.size(); i-- > 0;) {
        d.h.Seek(block->lineStarts[i]);
        ASSERT_EQ(d.h.GetLine(buf, sizeof buf, '\n'), static_cast<int16_t>(lines[i].size() + 1));
        ASSERT_EQ(std::string(buf), lines[i]) << "line " << i;
    }
    std::ostringstream out;
    d.h.DecodeToStream(out);
    EXPECT_EQ(out.str(), text);
}

// The cache may come and go between two reads, also inside a line: the next read goes on at the very
// bit where the last one stopped. Each read gives the rest of the line when it fits the limit (its LF
// taken), else the limit - 1 bytes that fit.
TEST(HuffmanRoundTripTest, CacheLimitSwitchedInTheMiddleOfARead) {
    std::mt19937 rng(17);
    const std::string text = RandomText(rng, 600, 80, 120);
    const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text);
    ASSERT_TRUE(block);
    // The size has to lie between the two limits used below, so that 60000 caches the data and
    // 20000 does not.
    ASSERT_GT(block->bytes.size(), 20000u);
    ASSERT_LT(block->bytes.size(), 60000u);
    Decoder d(block->bytes);
    ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
    ASSERT_FALSE(d.h.HasCache());
    size_t at = 0; // where the next read starts in the text
    char buf[100];
    for (int step = 0; at < text.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step << " at " << at);
        // From 2 to 31. A limit of 1 is left out because it takes a byte without storing it, which
        // the bookkeeping in at does not model.
        const int16_t limit = static_cast<int16_t>(2 + rng() % 30);
        const size_t rest = text.find('\n', at) - at;
        // With 10 bytes left in the line and limit 8, the read gives 7 bytes and returns 8. The 3
        // that remain fit a limit of 4 exactly, since the LF becomes the NUL.
        const bool whole = rest + 1 <= static_cast<size_t>(limit);
        const std::string piece = text.substr(at, whole ? rest : static_cast<size_t>(limit - 1));
        ASSERT_EQ(d.h.GetLine(buf, limit, '\n'), whole ? static_cast<int16_t>(rest + 1) : limit);
        ASSERT_EQ(std::string(buf), piece);
        at += piece.size() + (whole ? 1 : 0);
        // Loads the cache after step 0, drops it after step 1, then tries a limit that is still
        // too small, and so on in turn.
        d.h.SetCacheLimit(step % 3 == 0 ? 60000 : step % 3 == 1 ? 0 : 20000);
        ASSERT_EQ(d.h.HasCache(), step % 3 == 0);
    }
    EXPECT_EQ(d.h.GetLine(buf, sizeof buf, '\n'), -1);
}

// Blocks that share one stream (as the word list and the concept text of a database do) each keep
// their own place in it, cached or not.
TEST(HuffmanRoundTripTest, TwoDecodersShareOneStream) {
    std::mt19937 rng(23);
    const std::string textA = RandomText(rng, 700, 90, 200);
    const std::string textB = RandomText(rng, 900, 40, 30);
    const std::optional<HuffmanBlock> a = EncodeHuffmanBlock(textA);
    const std::optional<HuffmanBlock> b = EncodeHuffmanBlock(textB);
    ASSERT_TRUE(a && b);
    const std::vector<std::string> linesA = SplitLines(textA), linesB = SplitLines(textB);
    for (uint16_t limitB : {uint16_t(0), uint16_t(65535)}) {
        std::istringstream in(a->bytes + b->bytes);
        H_UnCompress first, second;
        // The first decoder always works from the stream, so it must find its place again after
        // the second has moved it.
        first.SetCacheLimit(0);
        second.SetCacheLimit(limitB);
        ASSERT_EQ(first.Attach(in), H_UnCompress::kOk);
        // The first block starts at 0, so its length is where the second begins.
        in.seekg(first.GetBlockLength());
        ASSERT_EQ(second.Attach(in), H_UnCompress::kOk);
        EXPECT_EQ(second.HasCache(), limitB != 0);
        char buf[200];
        for (size_t i = 0; i < std::max(linesA.size(), linesB.size()); ++i) {
            if (i < linesA.size()) {
                ASSERT_GT(first.GetLine(buf, sizeof buf, '\n'), 0);
                ASSERT_EQ(std::string(buf), linesA[i]) << "A " << i;
            }
            if (i < linesB.size()) {
                ASSERT_GT(second.GetLine(buf, sizeof buf, '\n'), 0);
                ASSERT_EQ(std::string(buf), linesB[i]) << "B " << i;
            }
            if (i % 50 == 7) {
                // A seek of one in the middle of the other's reading.
                const size_t j = (i * 31) % linesA.size();
                first.Seek(a->lineStarts[j]);
                ASSERT_GT(first.GetLine(buf, sizeof buf, '\n'), 0);
                ASSERT_EQ(std::string(buf), linesA[j]);
                // Goes back to the line the main loop expects next. After the last line the target
                // is the size of the whole block, which lies beyond its data, so the next read
                // gives -1 like a normal end.
                first.Seek(i + 1 < linesA.size() ? a->lineStarts[i + 1]
                                                 : static_cast<uint32_t>(a->bytes.size()));
            }
        }
        EXPECT_EQ(first.GetLine(buf, sizeof buf, '\n'), -1);
        EXPECT_EQ(second.GetLine(buf, sizeof buf, '\n'), -1);
    }
}

// The decoding rules applied one bit at a time, as the block format states them: the decoder under
// test must give the same results whatever tree and data it meets.
struct BitByBitDecoder {
    std::vector<uint16_t> nodes;
    std::string data;
    uint16_t mode;
    uint64_t bit = 0;
    bool endOfData = false;

    void Seek(uint32_t position) {
        endOfData = false;
        // Seek counts bytes in line mode and bits in the others.
        bit = mode == 1 ? uint64_t(position) * 8 : position;
    }
    // Rounds up to whole bytes in all modes: bit 8 gives 1 and bit 9 gives 2. In modes 0 and 2 the
    // result is therefore not a position to hand back to Seek.
    int32_t Tell() const { return static_cast<int32_t>((bit + 7) / 8); }
    int GetLine(char* buffer, int limit, int stop) {
        buffer[0] = '\0';
        // Set by the end code alone and cleared by Seek. Without it a second read would decode the
        // padding behind the end code as text.
        if (endOfData) return -1;
        const uint16_t root = static_cast<uint16_t>(nodes.size() / 2 - 1);
        uint16_t node = root;
        int count = 0;
        uint64_t codeStart = bit; // where the code of the next byte begins
        for (;;) {
            // Tested before each bit, so the data is not read past its end even within a code.
            // Bits of an unfinished code stay used up.
            if (bit / 8 >= data.size()) {
                buffer[count] = '\0';
                return count ? count : -1;
            }
            // The highest bit of a byte comes first: bit 9 is bit 1 of byte 1 and is shifted down
            // by 6.
            const int b = (static_cast<unsigned char>(data[bit / 8]) >> (7 - bit % 8)) & 1;
            ++bit;
            const uint16_t child = nodes[2u * node + static_cast<unsigned>(b)];
            if (child >= 0x101) {
                node = static_cast<uint16_t>(child - 0x101);
                continue;
            }
            node = root;
            if (child == 0) {
                endOfData = true;
                buffer[count] = '\0';
                return count ? count : -1;
            }
            const int value = child - 1;
            bool done = false;
            // Comes before the limit test so that a stop character still ends the line when only
            // the place for the NUL is free.
            if (value == stop && mode != 2) {
                buffer[count++] = '\0';
                // A limit of 1 is excluded because its count of 0 already equals limit - 1: the
                // byte would be given back at each call and reading would not move on. Such a byte
                // goes to the last branch, which takes it and leaves just the NUL.
                done = true;
            } else if (count == limit - 1 && limit > 1) {
                // The byte does not fit: it is left for the next line.
                bit = codeStart;
                buffer[count] = '\0';
                return limit;
            } else {
                buffer[count++] = static_cast<char>(value);
                if (count >= limit) {
                    buffer[limit - 1] = '\0';
                    done = true;
                }
            }
            // Applies to an LF even when it is not the stop character, and only once the byte has
            // been taken: bit 3 moves to 8, while 8 stays 8.
            if (value == '\n' && mode == 1) bit = (bit + 7) / 8 * 8;
            if (done) return count;
            codeStart = bit;
        }
    }
};

TEST(HuffmanRoundTripTest, MatchesBitByBitDecodingOnRandomTreesAndData) {
    std::mt19937 rng(4321);
    for (int round = 0; round < 300; ++round) {
        const int nodeCount = 1 + static_cast<int>(rng() % 40);
        std::vector<uint16_t> nodes(2u * static_cast<unsigned>(nodeCount));
        for (uint16_t& c : nodes) {
            const unsigned kind = rng() % 8;
            // Three in eight children are inner nodes, one is the end, one an LF and three a
            // random byte. Node indexes stay below nodeCount, so Attach accepts the tree, but it
            // may contain cycles and nodes that are not reached.
            c = kind < 3    ? static_cast<uint16_t>(0x101 + rng() % static_cast<unsigned>(nodeCount))
                : kind == 3 ? uint16_t(0)
                : kind == 4 ? Byte('\n')
                            : static_cast<uint16_t>(1 + rng() % 256);
        }
        std::string data(rng() % 300, '\0');
        for (char& c : data) c = static_cast<char>(rng());
        const uint16_t mode = static_cast<uint16_t>(rng() % 3);
        const std::string bytes = Block(nodes, data, mode);

        for (uint16_t limit : {uint16_t(0), uint16_t(20000)}) {
            Decoder d(bytes);
            d.h.SetCacheLimit(limit);
            ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
            BitByBitDecoder ref{nodes, data, mode};
            for (int op = 0; op < 60; ++op) {
                if (rng() % 4 == 0) {
                    // Reaches up to two positions past the end of the data. The + 3 also keeps the
                    // divisor above zero when the data is empty.
                    const uint32_t position =
                        static_cast<uint32_t>(rng() % (data.size() * (mode == 1 ? 1 : 8) + 3));
                    d.h.Seek(position);
                    ref.Seek(position);
                }
                const int lineLimit = 1 + static_cast<int>(rng() % 40);
                const int stop = rng() % 2 ? '\n' : static_cast<int>(rng() % 256);
                char got[64], want[64];
                const int16_t n =
                    d.h.GetLine(got, static_cast<int16_t>(lineLimit), static_cast<int16_t>(stop));
                const int m = ref.GetLine(want, lineLimit, stop);
                ASSERT_EQ(n, m) << "round " << round << " op " << op;
                if (m > 0) {
                    // Compares m bytes by count, since decoded data may contain zeros. Where a
                    // stop character or the limit ended the line, that includes the NUL.
                    ASSERT_EQ(std::string(got, static_cast<std::size_t>(m)),
                              std::string(want, static_cast<std::size_t>(m)));
                }
                // Equal text is not enough: a wrong position here would show up only in a later
                // read.
                ASSERT_EQ(d.h.Tell(), ref.Tell());
            }
        }
    }
}

TEST(HuffmanRoundTripTest, TextWithoutFinalLfAndEmptyText) {
    // Covers the cases RandomText does not make: no text at all, a last line without LF, which
    // must not gain one, and a long run of a single letter.
    for (const std::string& text :
         std::vector<std::string>{"", "x", "ab\ncd", "\n\n", std::string(3000, 'q')}) {
        const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text);
        ASSERT_TRUE(block);
        Decoder d(block->bytes);
        ASSERT_EQ(d.h.Attach(d.in), H_UnCompress::kOk);
        std::ostringstream out;
        d.h.DecodeToStream(out);
        EXPECT_EQ(out.str(), text);
    }
}

} // namespace
