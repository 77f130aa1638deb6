// Expansion of the compressed format: hand-assembled streams, refused damage, and round trips of what
// the project's compressor writes.
#include "platform/lz/szdd.h"
#include "tools/szdd.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A header with the given expanded length, followed by the stream bytes.
Bytes Compressed(uint32_t length, const Bytes& stream) {
    Bytes b = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 0x41, 0x00};
    for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<uint8_t>(length >> shift));
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

struct ExpandCase {
    const char* what;
    uint32_t length;
    Bytes stream;
    std::string expected;
};

TEST(SzddExpand, HandAssembledStreams) {
    const ExpandCase cases[] = {
        {"no data at all", 0, {}, ""},
        {"literals only", 3, {0x07, 'a', 'b', 'c'}, "abc"},
        // Three literals at window position 4080, then a match of 6 from 4080 that reads the bytes it
        // writes, then a match of 5 from position 0, which has not been written: blanks.
        {"overlapping match and the initial blanks",
         14,
         {0x07, 'a', 'b', 'c', 0xF0, 0xF3, 0x00, 0x02},
         "abcabcabc     "},
        // A match of 18 (the longest) from the slot about to be written: it repeats one blank after
        // another, wrapping from 4095 to 0 on the way.
        {"longest match across the end of the window",
         19,
         {0x02, 0xF0, 0xFF, 'x'},
         std::string(18, ' ') + "x"},
        // The length is reached in the middle of a control byte's group: its other bits do not matter.
        {"length reached inside a group", 2, {0xFF, 'q', 'r'}, "qr"},
        // Nine items: a second control byte governs the ninth.
        {"second control byte", 9, {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, '9'}, "123456789"},
    };
    for (const ExpandCase& c : cases) {
        Bytes out;
        EXPECT_EQ(szdd::Expand(Compressed(c.length, c.stream), out), szdd::Status::Ok) << c.what;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.expected) << c.what;
    }
}

TEST(SzddExpand, RefusesDamagedInput) {
    Bytes good = Compressed(3, {0x07, 'a', 'b', 'c'});
    Bytes badMagic = good;
    badMagic[5] ^= 0x01;
    Bytes otherMode = good;
    otherMode[8] = 'B';
    struct Case {
        const char* what;
        Bytes data;
        szdd::Status expected;
    } cases[] = {
        {"empty file", {}, szdd::Status::NotCompressed},
        {"bad magic", badMagic, szdd::Status::NotCompressed},
        {"plain text", Text("SZDD is not enough"), szdd::Status::NotCompressed},
        {"header cut after the magic", Bytes(good.begin(), good.begin() + 10), szdd::Status::Truncated},
        {"other compression mode", otherMode, szdd::Status::UnknownMode},
        {"stream cut inside the literals", Bytes(good.begin(), good.end() - 1), szdd::Status::Truncated},
        {"no control byte", Compressed(1, {}), szdd::Status::Truncated},
        {"match cut after its first byte", Compressed(5, {0x00, 0xF0}), szdd::Status::Truncated},
        {"stream shorter than the header's length", Compressed(1000, {0x00, 0x00, 0x0F}),
         szdd::Status::Truncated},
        // A header that states less than the stream holds: the output would be cut without a word.
        {"length ends inside a match", Compressed(4, {0x01, 'q', 0xF0, 0xFF}), szdd::Status::Damaged},
        {"items after the length", Compressed(2, {0xFF, 'a', 'b', 'c'}), szdd::Status::Damaged},
        {"a group after the length", Compressed(8, {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, '9'}),
         szdd::Status::Damaged},
        {"length 0 with a stream", Compressed(0, {0x01, 'x'}), szdd::Status::Damaged},
    };
    for (const Case& c : cases) {
        Bytes out;
        EXPECT_EQ(szdd::Expand(c.data, out), c.expected) << c.what;
    }
}

TEST(SzddExpand, HugeStatedLengthOfATinyFileIsRefusedWithoutGrowingOut) {
    // 4 GB claimed, a few bytes given: the output stays as small as what the stream yields.
    Bytes out;
    EXPECT_EQ(szdd::Expand(Compressed(0xFFFFFFFFu, {0x00, 0xF0, 0xFF}), out), szdd::Status::Truncated);
    EXPECT_EQ(out.size(), 18u);
}

Bytes Sample(const std::string& kind, size_t size) {
    Bytes b(size);
    std::mt19937 random(static_cast<unsigned>(size) * 7919u + static_cast<unsigned>(kind.size()));
    for (size_t i = 0; i < size; ++i) {
        if (kind == "random")
            b[i] = static_cast<uint8_t>(random());
        else if (kind == "blanks")
            b[i] = ' ';
        else if (kind == "text")
            b[i] = static_cast<uint8_t>("de kat krabt de krullen van de trap "[i % 36]);
        else // a few symbols in runs: long matches at every distance
            b[i] = static_cast<uint8_t>('a' + (random() % 3));
    }
    return b;
}

TEST(SzddExpand, RoundTripOfTheCompressorsOutput) {
    for (const std::string kind : {"random", "blanks", "text", "runs"}) {
        for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{17}, size_t{18}, size_t{19},
                            size_t{4095}, size_t{4096}, size_t{4097}, size_t{70000}}) {
            Bytes data = Sample(kind, size);
            Bytes packed, out;
            ASSERT_TRUE(szddpack::Compress(data, 'x', packed));
            ASSERT_EQ(szdd::Expand(packed, out), szdd::Status::Ok) << kind << " " << size;
            EXPECT_EQ(out, data) << kind << " " << size;
            if (kind != "random" && size >= 4096) {
                EXPECT_LT(packed.size(), size / 3) << kind << " " << size;
            }
        }
    }
}

} // namespace
