// Morphology book images: the format, and the one set of rules by which an image is accepted. The loader
// (morph/mbook.h) and the tools that read images back (tools/mrfimage.h) both take an image apart here.
//
// Book image (little-endian; offsets from the start of the image):
//
// | offset            | size           | field                                                      |
// |-------------------|----------------|------------------------------------------------------------|
// | 0                 | 4              | magic "MORF" (4D 4F 52 46)                                 |
// | 4                 | 4              | code words: 16-bit words of the code area                  |
// | 8                 | 4              | table words: 16-bit words of the table                     |
// | 12                | 4              | string bytes: size of the string table                     |
// | 16                | 2              | code count                                                 |
// | 18                | 2              | rule count                                                 |
// | 20                | 2              | component count                                            |
// | 22                | 2              | variant count                                              |
// | 24                | 2              | extra (stored with the book)                               |
// | 26                | 2              | reserved                                                   |
// | 28                | 2 x code words | code area: the instruction words of all blocks             |
// | 28 + 2 x code w.  | 2 x table w.   | table                                                      |
// | after the table   | string bytes   | string table: NUL-ended texts, code page 437               |
//
// The table holds, as 16-bit words: per component the string offset of its name; per variant the string
// offset of its name; per variant its form count; per code block (in index order) its byte offset from the
// image start (low word, then high word) and its word count; per rule block the same three words.
// Names and string operands are byte offsets into the string table. The code block at index i has the
// number i - 1 (index 0 is block -1). The string table begins after component count + 2 x variant count
// + 3 x code count + 3 x rule count table words.
//
// A block is a span of the code area: blocks may lie anywhere in it, in any order, and several table
// entries may name the same words. An image is refused when:
//   kImageBadMagic     the first four bytes are not "MORF" (or the image is shorter than them);
//   kImageCutShort     the bytes end before the header, the code area, the table or the string table does;
//   kImageBadTable     table words differs from the sum of the counts above;
//   kImageTooLarge     table words is above 32767 or string bytes above 65535 (each is held in one piece
//                      whose size must fit 16 bits);
//   kImageBadName      a component or variant name offset lies outside the string table;
//   kImageBadForms     a form count is negative (as a signed 16-bit number), or the forms total more than
//                      kImageMaxForms;
//   kImageBadBlock     a block of one word or more begins before the code area or ends past it (a block of
//                      no words may name any offset).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The 28-byte image header as stored.
struct MBookHeader {
    uint32_t magic = 0; // the four magic bytes, read as a little-endian number
    uint32_t codeWords = 0;
    uint32_t tableWords = 0;
    uint32_t stringBytes = 0;
    uint16_t codeCount = 0;
    uint16_t ruleCount = 0;
    uint16_t componentCount = 0;
    uint16_t variantCount = 0;
    uint16_t extra = 0;
    uint16_t reserved = 0;
};

enum MImageFault : int {
    kImageOk = 0,
    kImageBadMagic,
    kImageCutShort,
    kImageBadTable,
    kImageTooLarge,
    kImageBadName,
    kImageBadForms,
    kImageBadBlock,
};

inline constexpr uint32_t kImageHeaderBytes = 28;
inline constexpr int kImageMaxForms = 16383;

// One block: its byte offset from the image start and its word count.
struct MImageBlock {
    uint32_t offset = 0;
    uint16_t count = 0;
};

// An accepted image taken apart.
struct MImageLayout {
    MBookHeader header;
    std::vector<uint16_t> componentNames; // string-table offsets
    std::vector<uint16_t> variantNames;   // string-table offsets
    std::vector<int16_t> formCounts;      // per variant
    std::vector<MImageBlock> codes;       // by index: index 0 is block number -1
    std::vector<MImageBlock> rules;
    std::string_view strings; // the string table's bytes, within the bytes given to ParseImageLayout
};

// The header from its 28 bytes (no check beyond reading).
MBookHeader DecodeImageHeader(const unsigned char* bytes);

// kImageOk when the header carries the magic, a table words field equal to the sum of the counts and
// sizes within the limits; then size is the number of bytes the whole image takes. Otherwise the fault.
MImageFault CheckImageHeader(const MBookHeader& header, uint64_t& size);

// Takes apart the image at the start of bytes (which may go on after it); kImageOk, or the first fault
// above (layout then undefined).
MImageFault ParseImageLayout(std::string_view bytes, MImageLayout& layout);

// The 16-bit little-endian word at byte offset at of bytes (which must hold at + 2 bytes).
uint16_t ImageWord(std::string_view bytes, std::size_t at);

// A short English description of a fault ("a block lies outside the code area").
const char* DescribeImageFault(MImageFault fault);
