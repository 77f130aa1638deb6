/*
 * Turns the raw bytes of a book image into a checked layout of offsets, counts and blocks.
 * ParseImageLayout drives the rest: it decodes the header, has CheckImageHeader prove the sizes
 * consistent, and then walks the table once from front to back. The order matters, because the
 * table reads have no bounds check of their own and rely on the size test made before them.
 */
#include "morph/mimage.h"

#include <cstring>

namespace {

uint32_t Long(std::string_view bytes, std::size_t at) {
    return ImageWord(bytes, at) | uint32_t{ImageWord(bytes, at + 2)} << 16;
}

} // namespace

uint16_t ImageWord(std::string_view bytes, std::size_t at) {
    // The casts to unsigned char keep a byte of 0x80 or more from sign-extending over the high
    // half. Bytes 34 12 give 0x1234.
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
}

MBookHeader DecodeImageHeader(const unsigned char* b) {
    const std::string_view bytes(reinterpret_cast<const char*>(b), kImageHeaderBytes);
    MBookHeader h;
    h.magic = Long(bytes, 0);
    h.codeWords = Long(bytes, 4);
    h.tableWords = Long(bytes, 8);
    h.stringBytes = Long(bytes, 12);
    h.codeCount = ImageWord(bytes, 16);
    h.ruleCount = ImageWord(bytes, 18);
    h.componentCount = ImageWord(bytes, 20);
    h.variantCount = ImageWord(bytes, 22);
    h.extra = ImageWord(bytes, 24);
    h.reserved = ImageWord(bytes, 26);
    return h;
}

MImageFault CheckImageHeader(const MBookHeader& h, uint64_t& size) {
    constexpr uint32_t kMagic = 'M' | 'O' << 8 | 'R' << 16 | uint32_t{'F'} << 24;
    if (h.magic != kMagic) return kImageBadMagic;
    // One component, two variants, three codes and one rule need 1 + 4 + 9 + 3 = 17 words.
    const uint64_t tableSum =
        uint64_t{h.componentCount} + 2u * h.variantCount + 3u * h.codeCount + 3u * h.ruleCount;
    if (h.tableWords != tableSum) return kImageBadTable;
    if (h.tableWords > 32767 || h.stringBytes > 65535) return kImageTooLarge;
    // Computed in 64 bits, so a huge code word count cannot wrap to a small size and pass the
    // caller's length test.
    size = kImageHeaderBytes + 2 * uint64_t{h.codeWords} + 2 * tableSum + h.stringBytes;
    return kImageOk;
}

MImageFault ParseImageLayout(std::string_view bytes, MImageLayout& layout) {
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "MORF", 4) != 0) return kImageBadMagic;
    if (bytes.size() < kImageHeaderBytes) return kImageCutShort;
    const MBookHeader h = DecodeImageHeader(reinterpret_cast<const unsigned char*>(bytes.data()));
    uint64_t size = 0;
    if (MImageFault fault = CheckImageHeader(h, size); fault != kImageOk) return fault;
    if (size > bytes.size()) return kImageCutShort;

    layout = MImageLayout{};
    layout.header = h;
    const uint64_t codeEnd = kImageHeaderBytes + 2 * uint64_t{h.codeWords};
    const std::size_t stringsAt = static_cast<std::size_t>(codeEnd + 2 * uint64_t{h.tableWords});
    layout.strings = bytes.substr(stringsAt, h.stringBytes);
    std::size_t t = static_cast<std::size_t>(codeEnd);
    // Reads the next table word. The reads below add up to exactly tableWords, which the header
    // check tied to the counts, so t stays inside the table.
    auto next = [&] {
        const uint16_t word = ImageWord(bytes, t);
        t += 2;
        return word;
    };

    for (uint16_t i = 0; i < h.componentCount; ++i) {
        layout.componentNames.push_back(next());
        if (layout.componentNames.back() >= h.stringBytes) return kImageBadName;
    }
    for (uint16_t i = 0; i < h.variantCount; ++i) {
        layout.variantNames.push_back(next());
        if (layout.variantNames.back() >= h.stringBytes) return kImageBadName;
    }
    int totalForms = 0;
    for (uint16_t i = 0; i < h.variantCount; ++i) {
        const int16_t forms = static_cast<int16_t>(next());
        totalForms += forms;
        // Testing the running total at every variant also keeps the int sum from overflowing.
        if (forms < 0 || totalForms > kImageMaxForms) return kImageBadForms;
        layout.formCounts.push_back(forms);
    }
    auto blocks = [&](std::vector<MImageBlock>& list, uint16_t count) {
        list.resize(count);
        for (MImageBlock& block : list) {
            const uint16_t low = next();
            const uint16_t high = next();
            block.offset = low | uint32_t{high} << 16;
            block.count = next();
            // With 10 code words codeEnd is 48: a block at 44 with 2 words ends at 48 and passes,
            // one with 3 words ends at 50 and is refused.
            if (block.count != 0 &&
                (block.offset < kImageHeaderBytes || block.offset + 2 * uint64_t{block.count} > codeEnd))
                return false;
        }
        return true;
    };
    // Codes must be read before rules, since both advance the same table position.
    if (!blocks(layout.codes, h.codeCount) || !blocks(layout.rules, h.ruleCount)) return kImageBadBlock;
    return kImageOk;
}

const char* DescribeImageFault(MImageFault fault) {
    switch (fault) {
    case kImageOk:
        return "no fault";
    case kImageBadMagic:
        return "no MORF magic";
    case kImageCutShort:
        return "image cut short";
    case kImageBadTable:
        return "table words differ from the counts";
    case kImageTooLarge:
        return "table or string table too large";
    case kImageBadName:
        return "a name lies outside the string table";
    case kImageBadForms:
        return "bad form counts";
    case kImageBadBlock:
        return "a block lies outside the code area";
    }
    return "unknown fault";
}
