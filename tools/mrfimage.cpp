/*
 * Converts a morphology image between its in-memory form, MrfImage, and its byte string.
 * BuildImage fills the code area and the table side by side, since each table entry needs its
 * block's position, and joins them behind the header once their sizes are known. ParseImage leaves
 * checking the bytes to ParseImageLayout and copies what that finds.
 */
#include "tools/mrfimage.h"

#include <cstring>

#include "morph/mimage.h"

namespace {

constexpr uint32_t kHeaderBytes = kImageHeaderBytes;

void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// Low word first, so 0x12345678 becomes the bytes 78 56 34 12 whatever the host's byte order.
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

int MrfImage::Intern(std::string_view text) {
    std::size_t at = 0;
    // Steps from text to text and compares whole texts, so a tail is not shared: with only "ab"
    // stored, "b" is appended at offset 3.
    while (at < strings.size()) {
        std::size_t end = strings.find('\0', at);
        if (end == std::string::npos) end = strings.size();
        if (std::string_view(strings).substr(at, end - at) == text) return static_cast<int>(at);
        at = end + 1;
    }
    // Counting the new NUL keeps every returned offset within 16 bits.
    if (strings.size() + text.size() + 1 > 65535) return -1;
    const int offset = static_cast<int>(strings.size());
    strings.append(text);
    strings += '\0';
    return offset;
}

std::string_view MrfImage::StringAt(uint16_t offset) const {
    if (offset >= strings.size()) return {};
    std::string_view rest = std::string_view(strings).substr(offset);
    // Without a closing NUL, find gives npos and the text runs to the end of the table.
    return rest.substr(0, rest.find('\0'));
}

std::string BuildImage(const MrfImage& image, std::string* error) {
    // A component takes one word, a variant two and a block three (a 32-bit offset and a word
    // count): 2 components, 1 variant and 4 blocks make 16 words.
    const std::size_t tableWords =
        image.components.size() + 2 * image.variants.size() + 3 * image.codes.size() + 3 * image.rules.size();
    if (image.codes.size() > 65535 || image.rules.size() > 65535 || image.components.size() > 65535 ||
        image.variants.size() > 65535)
        return Fail(error, "more than 65535 blocks, components or variants"), std::string();
    // The comma drops Fail's false after the message is set; the caller gets the empty string.
    if (tableWords > 32767) return Fail(error, "the table would pass 32767 words"), std::string();
    if (image.strings.size() > 65535)
        return Fail(error, "the string table would pass 65535 bytes"), std::string();

    std::string code;
    std::string table;
    for (uint16_t c : image.components) Put16(table, c);
    // All names come before all form counts, as two parallel arrays.
    for (const auto& v : image.variants) Put16(table, v.name);
    for (const auto& v : image.variants) Put16(table, v.forms);
    auto layout = [&](const std::vector<std::vector<uint16_t>>& blocks) {
        for (const auto& block : blocks) {
            if (block.size() > 65535) return Fail(error, "a block holds more than 65535 words");
            // Offsets count bytes from the start of the image: after a first block of 3 words the
            // next begins at kHeaderBytes + 6.
            const uint32_t offset = kHeaderBytes + static_cast<uint32_t>(code.size());
            Put32(table, offset);
            Put16(table, static_cast<uint16_t>(block.size()));
            for (uint16_t w : block) Put16(code, w);
        }
        return true;
    };
    // Both calls append to the same code and table, so this order puts rule blocks after code
    // blocks.
    if (!layout(image.codes) || !layout(image.rules)) return std::string();

    std::string out = "MORF";
    // Code and table sizes are given in words, the string table's in bytes.
    Put32(out, static_cast<uint32_t>(code.size() / 2));
    Put32(out, static_cast<uint32_t>(tableWords));
    Put32(out, static_cast<uint32_t>(image.strings.size()));
    Put16(out, static_cast<uint16_t>(image.codes.size()));
    Put16(out, static_cast<uint16_t>(image.rules.size()));
    Put16(out, static_cast<uint16_t>(image.components.size()));
    Put16(out, static_cast<uint16_t>(image.variants.size()));
    Put16(out, image.extra);
    Put16(out, 0);
    out += code;
    out += table;
    out += image.strings;
    return out;
}

bool ParseImage(std::string_view bytes, MrfImage& image, std::string& error) {
    // Clears earlier content, so a refused image leaves this one empty.
    image = MrfImage{};
    MImageLayout layout;
    if (MImageFault fault = ParseImageLayout(bytes, layout); fault != kImageOk)
        return Fail(&error, DescribeImageFault(fault));
    image.extra = layout.header.extra;
    image.strings.assign(layout.strings);
    image.components = layout.componentNames;
    for (std::size_t i = 0; i < layout.variantNames.size(); ++i)
        image.variants.push_back({layout.variantNames[i], static_cast<uint16_t>(layout.formCounts[i])});
    auto blocks = [&](const std::vector<MImageBlock>& from, std::vector<std::vector<uint16_t>>& to) {
        for (const MImageBlock& block : from) {
            // An empty block still gets its entry, which keeps block indexes unchanged.
            std::vector<uint16_t>& words = to.emplace_back(block.count);
            for (uint16_t i = 0; i < block.count; ++i) words[i] = ImageWord(bytes, block.offset + 2u * i);
        }
    };
    blocks(layout.codes, image.codes);
    blocks(layout.rules, image.rules);
    return true;
}
