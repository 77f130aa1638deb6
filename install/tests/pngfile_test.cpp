// The PNG writer: the chunks with their checksums, and the pixels back out of the compressed rows.
#include "install/icon/pngfile.h"

#include <gtest/gtest.h>

#include <string>
#include <zlib.h>

namespace {

// Checks EncodePng by taking its output apart independently: U32 reads big-endian numbers, Chunks
// walks the chunk list and verifies the checksums with zlib, and the first test inflates the image
// data and compares it byte for byte with the expected rows. Chunks skips the first eight bytes
// unseen, so the test compares the signature itself beforehand. The second test covers sizes that
// do not fit the pixel list, for which the encoder must return an empty vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Reads the chunks after the signature, checking each one's CRC.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> chunks;
    size_t at = 8;
    // Twelve bytes frame each chunk: length, type and CRC of four bytes each.
    while (at + 12 <= png.size()) {
        uint32_t length = U32(png, at);
        // A length that points past the buffer ends the walk early; the comparison of at with the
        // size then fails the test.
        if (at + 12 + length > png.size()) break;
        Chunk c{std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8),
                std::vector<uint8_t>(png.begin() + static_cast<long>(at) + 8,
                                     png.begin() + static_cast<long>(at) + 8 + length)};
        // The CRC covers type and data but not the length field, hence the start at + 4 and 4 +
        // length bytes.
        uLong crc = crc32(crc32(0L, Z_NULL, 0), png.data() + at + 4, 4 + length);
        EXPECT_EQ(U32(png, at + 8 + length), static_cast<uint32_t>(crc)) << c.type;
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

TEST(PngFile, PixelsComeBackFromTheRows) {
    // 3 x 2: opaque red, half-transparent green, transparent; blue, white, a grey.
    std::vector<uint32_t> pixels = {0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF0000FF, 0xFFFFFFFF, 0xFF808080};
    std::vector<uint8_t> png = EncodePng(3, 2, pixels);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    std::vector<Chunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Each row is a filter byte and three pixels of four bytes, so 2 * 13 = 26 bytes.
    std::vector<uint8_t> rows(2 * (1 + 3 * 4));
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    EXPECT_EQ(size, rows.size());
    // Pixels go in as 0xAARRGGBB and come out as R, G, B, A: 0x8000FF00 becomes 0, 255, 0, 128.
    EXPECT_EQ(rows, (std::vector<uint8_t>{0, 255, 0, 0,   255, 0,   255, 0,   128, 0,   0,   0,   0,
                                          0, 0,   0, 255, 255, 255, 255, 255, 255, 128, 128, 128, 255}));
}

TEST(PngFile, SizesThatDoNotMatchThePixelsAreRefused) {
    EXPECT_TRUE(EncodePng(2, 2, {1, 2, 3}).empty());
    EXPECT_TRUE(EncodePng(0, 0, {}).empty());
    EXPECT_TRUE(EncodePng(-1, 1, {1}).empty());
}

} // namespace
