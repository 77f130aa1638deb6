/*
 * Tests the small text helpers and the functions that move arrays of 16-bit and 32-bit words
 * through a stream. The text helpers work on plain char arrays: trimming and stripping in place,
 * parsing leading digits, and duplicating. The word array tests compare exact bytes, then read
 * them back, also across the internal transfer chunks and from a stream that ends too early.
 */
#include "engine/textfuncs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(TrimSpace, RemovesAsciiWhiteSpaceOnly) {
    const struct {
        const char* in;
        const char* out;
        int length;
    } cases[] = {
        {"  a b \t", "a b", 3},
        {" \r\n", "", 0},
        {"", "", 0},
        {"abc", "abc", 3},
        {"\x0B\x0Cx\x0D", "x", 1},
        {"\xFF"
         "a\xFF",
         "\xFF"
         "a\xFF",
         3}, // no-break space is not white space
        {"\x85 ", "\x85", 1},
    };
    for (const auto& c : cases) {
        char text[32];
        // TrimSpace edits its argument, so each literal is first copied into writable storage.
        std::snprintf(text, sizeof text, "%s", c.in);
        EXPECT_EQ(TrimSpace(text), c.length) << c.in;
        EXPECT_STREQ(text, c.out);
    }
}

TEST(StripChars, RemovesEveryByteOfTheSet) {
    // Some literals are split after \x82 because a hex escape takes in all hex digits that follow,
    // and the b would become part of it.
    const struct {
        const char* in;
        const char* set;
        const char* out;
    } cases[] = {
        {"{ab}c", "{}", "abc"},
        {"abc", "", "abc"},
        {"a\x82"
         "b\x82",
         "\x82", "ab"},
        {"aaa", "a", ""},
        {"", "x", ""},
    };
    for (const auto& c : cases) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", c.in);
        // The same pointer comes back, so a call can be nested in an expression.
        EXPECT_EQ(StripChars(text, c.set), text);
        EXPECT_STREQ(text, c.out) << c.in << " without " << c.set;
    }
}

TEST(ParseShort, ReadsLeadingDigitsModulo16Bits) {
    // The value wraps at 16 bits: 32768 becomes -32768 and 65537 becomes 1. Signs and leading
    // blanks are not skipped. Without digits the value is -1 and nothing is consumed; as "65535"
    // would also wrap to -1, the returned position is what tells the two apart.
    const struct {
        const char* text;
        int value;
        int consumed;
    } cases[] = {
        {"12ab", 12, 2}, {"x", -1, 0},         {"", -1, 0},     {"-5", -1, 0}, {" 5", -1, 0},
        {"007", 7, 3},   {"32768", -32768, 5}, {"65537", 1, 5}, {"0", 0, 1},
    };
    for (const auto& c : cases) {
        // The start value of 99 shows that the result is set even when no digit is found.
        int16_t value = 99;
        const char* end = ParseShort(c.text, value);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
    }
}

TEST(ParseLong, ReadsLeadingDigitsModulo32Bits) {
    const struct {
        const char* text;
        int64_t value;
        int consumed;
    } cases[] = {
        {"123456789z", 123456789, 9},
        {"2147483648", std::numeric_limits<int32_t>::min(), 10},
        {"4294967297", 1, 10},
        {"+1", -1, 0},
    };
    // The same rule at 32 bits: 2147483648 is 2^31 and wraps to the minimum, 4294967297 is 2^32 +
    // 1 and wraps to 1.
    for (const auto& c : cases) {
        int32_t value = 99;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s", c.text);
        char* end = ParseLong(buffer, value);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(end - buffer, c.consumed) << c.text;
    }
}

TEST(DupString, CopiesIntoNewStorage) {
    EXPECT_EQ(DupString(nullptr), nullptr);
    const char* original = "w\x81rde";
    char* copy = DupString(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_STREQ(copy, original);
    // The copy comes from new[], so the caller owns it and must release it with delete[]; this
    // goes for the one-byte copy of "" too.
    delete[] copy;
    char* empty = DupString("");
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    delete[] empty;
}

TEST(WordArrays, AreLittleEndianOnTheStream) {
    std::ostringstream out(std::ios::binary);
    const int16_t shorts[] = {0x1234, -2};
    const uint16_t ushorts[] = {0xABCD};
    const int32_t longs[] = {0x12345678, -1};
    const uint32_t ulongs[] = {0x89ABCDEFu};
    EXPECT_EQ(WriteShorts(out, shorts, 2), 0);
    WriteShorts(out, ushorts, 1);
    EXPECT_EQ(WriteLongs(out, longs, 2), 0);
    WriteLongs(out, ulongs, 1);
    // A count of 0 adds no bytes; the expected total is 4 + 2 + 8 + 4 = 18.
    WriteShorts(out, shorts, 0);
    const std::string expected("\x34\x12\xFE\xFF"
                               "\xCD\xAB"
                               "\x78\x56\x34\x12\xFF\xFF\xFF\xFF"
                               "\xEF\xCD\xAB\x89",
                               18);
    EXPECT_EQ(out.str(), expected);

    std::istringstream in(expected, std::ios::binary);
    int16_t s[2] = {};
    uint16_t us[1] = {};
    int32_t l[2] = {};
    uint32_t ul[1] = {};
    EXPECT_EQ(ReadShorts(in, s, 2), 0);
    ReadShorts(in, us, 1);
    EXPECT_EQ(ReadLongs(in, l, 2), 0);
    ReadLongs(in, ul, 1);
    // Reading exactly what is there must not touch the end of the stream, so not even eof is set.
    EXPECT_TRUE(in.good());
    EXPECT_EQ(s[0], 0x1234);
    EXPECT_EQ(s[1], -2);
    EXPECT_EQ(us[0], 0xABCD);
    EXPECT_EQ(l[0], 0x12345678);
    EXPECT_EQ(l[1], -1);
    EXPECT_EQ(ul[0], 0x89ABCDEFu);
}

TEST(WordArrays, LongArraysCrossTheTransferChunks) {
    std::vector<int32_t> values(1000);
    // Multiplying by an odd number modulo 2^32 gives a different value for each index, so a chunk
    // that is lost, repeated or swapped shows up. 1000 words make three chunks of 256 and one of
    // 232.
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(i * 2654435761u);
    std::stringstream io(std::ios::in | std::ios::out | std::ios::binary);
    WriteLongs(io, values.data(), static_cast<int>(values.size()));
    EXPECT_EQ(io.str().size(), 4000u);
    std::vector<int32_t> back(values.size());
    ReadLongs(io, back.data(), static_cast<int>(back.size()));
    EXPECT_EQ(back, values);
}

TEST(WordArrays, ShortReadFailsTheStreamAndZeroesTheRest) {
    std::istringstream in(std::string("\x01\x02\x03", 3), std::ios::binary);
    int16_t s[3] = {7, 7, 7};
    // The result is 0 even on a short read; only the stream state tells of it. Three bytes hold
    // one whole word, 0x0201, and the odd third byte is not used for the second.
    EXPECT_EQ(ReadShorts(in, s, 3), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(s[0], 0x0201);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[2], 0);
}

} // namespace
