// The content of one morphology book image (the format and the rules of an image are in morph/mimage.h),
// as the morphology assembler builds it and the disassembler reads it back.
//
// BuildImage lays an image out canonically: the code blocks in index order, then the rule blocks, back to
// back in the code area (an empty block takes the offset where the next block would begin), then the
// table, then the string table. ParseImage reads any image that the loader accepts, by the same rules;
// blocks that share words in the image get a copy each, so building the image again lays them out apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MrfImage {
    struct Variant {
        uint16_t name = 0; // byte offset of the name in the string table
        uint16_t forms = 0;
    };
    std::vector<uint16_t> components; // byte offsets of the component names
    std::vector<Variant> variants;
    std::vector<std::vector<uint16_t>> codes; // code blocks by index: index 0 is block number -1
    std::vector<std::vector<uint16_t>> rules; // rule blocks by index
    std::string strings;                      // the string table: NUL-ended texts, code page 437
    uint16_t extra = 0;

    // The byte offset of text in the string table, appended (with its NUL) when no earlier text equals
    // it. -1 when the table would pass 65535 bytes.
    int Intern(std::string_view text);
    // The NUL-ended text at byte offset offset; empty when offset lies outside the table.
    std::string_view StringAt(uint16_t offset) const;
};

// The bytes of the image. Empty, with a reason in *error, when a block holds more than 65535 words, a
// count passes 65535, the table passes 32767 words or the string table 65535 bytes.
std::string BuildImage(const MrfImage& image, std::string* error = nullptr);

// Reads an image from bytes (which may go on after it). False, with the reason (DescribeImageFault) in
// error, for anything the loader refuses.
bool ParseImage(std::string_view bytes, MrfImage& image, std::string& error);
