#include "tools/huffwriter.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Magic, header size, tree bytes, data length, text length, mode.
std::string Header(int treeBytes, int dataLength, int textLength, int mode, int headerSize = 19) {
    return Bytes({0x41, 0x68, 0x61, 0x21, 0x1A, headerSize, 0, treeBytes, 0, dataLength, 0, 0, 0, textLength,
                  0, 0, 0, mode, 0});
}

TEST(HuffmanWriterTest, TwoLettersAndTheEndCode) {
    // 'A' twice and the end code once: the root's children are the end code (bit 0) and 'A' (bit 1),
    // so the data is 1 1 0 = C0.
    const auto block = EncodeHuffmanBlock("AA");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->bytes, Header(4, 1, 2, 1) + Bytes({0x00, 0x00, 0x42, 0x00, 0xC0}));
    EXPECT_EQ(block->lineStarts, std::vector<uint32_t>{0});
}

// "a\nb": four symbols of one occurrence each. Node 0 = {end, LF}, node 1 = {a, b}, root node 2 =
// {node 0, node 1}: end 00, LF 01, a 10, b 11.
const std::string kFourSymbolTree =
    Bytes({0x00, 0x00, 0x0B, 0x00, 0x62, 0x00, 0x63, 0x00, 0x01, 0x01, 0x02, 0x01});

TEST(HuffmanWriterTest, LineModePadsAfterEveryLf) {
    // 10 01 (pad) | 11 00 (pad)
    const auto block = EncodeHuffmanBlock("a\nb");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->bytes, Header(12, 2, 3, 1) + kFourSymbolTree + Bytes({0x90, 0xC0}));
    EXPECT_EQ(block->lineStarts, (std::vector<uint32_t>{0, 1}));
}

TEST(HuffmanWriterTest, BitModeRunsLinesTogetherAndCountsBits) {
    // 10 01 11 00
    const auto block = EncodeHuffmanBlock("a\nb", {2, 0});
    ASSERT_TRUE(block);
    EXPECT_EQ(block->bytes, Header(12, 1, 3, 2) + kFourSymbolTree + Bytes({0x9C}));
    EXPECT_EQ(block->lineStarts, (std::vector<uint32_t>{0, 4}));
}

TEST(HuffmanWriterTest, EmptyTextHasOneNodeAndNoLine) {
    const auto block = EncodeHuffmanBlock("", {1, 3});
    ASSERT_TRUE(block);
    EXPECT_EQ(block->bytes, Header(4, 1, 0, 1, 22) + Bytes({0, 0, 0, 0, 0, 0, 0, 0x00}));
    EXPECT_TRUE(block->lineStarts.empty());
}

TEST(HuffmanWriterTest, LineStartsSkipTheEndAfterTheLastLf) {
    const auto block = EncodeHuffmanBlock("x\n\ny\n");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->lineStarts.size(), 3u);
    EXPECT_EQ(block->lineStarts[0], 0u);
}

TEST(HuffmanWriterTest, RefusesAHeaderPast64K) {
    EXPECT_FALSE(EncodeHuffmanBlock("abc", {1, 65517}));
    EXPECT_TRUE(EncodeHuffmanBlock("abc", {1, 65516}));
}

} // namespace
