/*
 * Converts between the in-memory MrfImage and its byte form: a 28-byte header, the code words, a
 * table of 16-bit words and the string table. BuildImage checks the sizes, fills code and table
 * side by side and joins the pieces; ParseImage checks the header's counts against each other and
 * against the input before it walks the table with one running cursor. Both must keep the same
 * table order: component names, variant names, variant form counts, code blocks, rule blocks.
 * Names are held as offsets into the string table, which Intern hands out and StringAt resolves.
 */
#include "tools/mrfimage.h"

#include <cstring>

namespace {

constexpr uint32_t kHeaderBytes = 28;

// Low byte first: 0x1234 is written as 34 12.
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// Does no bounds check, so callers must have made sure that at + 1 lies inside b. The casts stop a
// byte from 0x80 up from being sign-extended into the high byte.
uint16_t Get16(std::string_view b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 (static_cast<unsigned char>(b[at + 1]) << 8));
}

uint32_t Get32(std::string_view b, std::size_t at) {
    return Get16(b, at) | (uint32_t{Get16(b, at + 2)} << 16);
}

// Returns false so that a caller can report and leave in one statement; a null error drops the
// reason.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

// Walks the table text by text and compares whole texts, so "b" is not found inside "ab". With
// "ab" alone in the table, Intern("cd") appends at offset 3, and a second call returns 3 again.
// The text must hold no NUL, since StringAt stops at the first one.
int MrfImage::Intern(std::string_view text) {
    std::size_t at = 0;
    while (at < strings.size()) {
        std::size_t end = strings.find('\0', at);
        // A last text without its NUL ends where the table ends.
        if (end == std::string::npos) end = strings.size();
        if (std::string_view(strings).substr(at, end - at) == text) return static_cast<int>(at);
        at = end + 1;
    }
    // The added 1 is the closing NUL. The limit keeps each offset handed out within 16 bits.
    if (strings.size() + text.size() + 1 > 65535) return -1;
    const int offset = static_cast<int>(strings.size());
    strings.append(text);
    strings += '\0';
    return offset;
}

// The result is a view into strings, so a later Intern that appends may leave it dangling. Without
// a NUL after offset it runs to the end of the table.
std::string_view MrfImage::StringAt(uint16_t offset) const {
    if (offset >= strings.size()) return {};
    std::string_view rest = std::string_view(strings).substr(offset);
    return rest.substr(0, rest.find('\0'));
}

std::string BuildImage(const MrfImage& image, std::string* error) {
    // A component takes one word, a variant two, a block three (a 32-bit offset and a 16-bit
    // length). Two components, one variant, three code blocks and one rule make 2 + 2 + 9 + 3 = 16
    // words.
    const std::size_t tableWords =
        image.components.size() + 2 * image.variants.size() + 3 * image.codes.size() + 3 * image.rules.size();
    if (image.codes.size() > 65535 || image.rules.size() > 65535 || image.components.size() > 65535 ||
        image.variants.size() > 65535)
        return Fail(error, "more than 65535 blocks, components or variants"), std::string();
    if (tableWords > 32767) return Fail(error, "the table would pass 32767 words"), std::string();
    if (image.strings.size() > 65535)
        return Fail(error, "the string table would pass 65535 bytes"), std::string();

    std::string code;
    std::string table;
    for (uint16_t c : image.components) Put16(table, c);
    // All the names come before all the form counts, not in pairs; ParseImage reads them back in
    // two loops for the same reason.
    for (const auto& v : image.variants) Put16(table, v.name);
    for (const auto& v : image.variants) Put16(table, v.forms);
    auto layout = [&](const std::vector<std::vector<uint16_t>>& blocks) {
        for (const auto& block : blocks) {
            if (block.size() > 65535) return Fail(error, "a block holds more than 65535 words");
            // Offsets count from the start of the image, header included: a first block of 3 words
            // lies at 28 and the next at 34.
            const uint32_t offset = kHeaderBytes + static_cast<uint32_t>(code.size());
            Put32(table, offset);
            Put16(table, static_cast<uint16_t>(block.size()));
            for (uint16_t w : block) Put16(code, w);
        }
        return true;
    };
    // Codes must go before rules, as each call appends to both code and table.
    if (!layout(image.codes) || !layout(image.rules)) return std::string();

    std::string out = "MORF";
    Put32(out, static_cast<uint32_t>(code.size() / 2));
    Put32(out, static_cast<uint32_t>(tableWords));
    Put32(out, static_cast<uint32_t>(image.strings.size()));
    Put16(out, static_cast<uint16_t>(image.codes.size()));
    Put16(out, static_cast<uint16_t>(image.rules.size()));
    Put16(out, static_cast<uint16_t>(image.components.size()));
    Put16(out, static_cast<uint16_t>(image.variants.size()));
    Put16(out, image.extra);
    // Fills the header up to kHeaderBytes; ParseImage does not look at this word.
    Put16(out, 0);
    out += code;
    out += table;
    out += image.strings;
    return out;
}

// Starts from an empty image and fills it as it goes, so after a failure image may be partly
// filled.
bool ParseImage(std::string_view b, MrfImage& image, std::string& error) {
    image = MrfImage{};
    if (b.size() < kHeaderBytes) return Fail(&error, "shorter than the 28-byte header");
    if (b.substr(0, 4) != "MORF") return Fail(&error, "no MORF magic");
    const uint32_t codeWords = Get32(b, 4), tableWords = Get32(b, 8), stringBytes = Get32(b, 12);
    const uint16_t codeCount = Get16(b, 16), ruleCount = Get16(b, 18), componentCount = Get16(b, 20),
                   variantCount = Get16(b, 22);
    image.extra = Get16(b, 24);
    // Once tableWords equals this sum, the reads through next() below stay inside the table,
    // because they consume exactly these words.
    const uint64_t sum = uint64_t{componentCount} + 2u * variantCount + 3u * codeCount + 3u * ruleCount;
    if (tableWords != sum) return Fail(&error, "table words differ from the counts");
    if (tableWords > 32767 || stringBytes > 65535) return Fail(&error, "table or string table too large");
    // Worked out in 64 bits so that a huge codeWords cannot wrap round and pass the length test.
    const uint64_t codeEnd = kHeaderBytes + 2 * uint64_t{codeWords};
    const uint64_t tableAt = codeEnd, stringsAt = codeEnd + 2 * uint64_t{tableWords};
    if (stringsAt + stringBytes > b.size()) return Fail(&error, "image cut short");
    image.strings.assign(b.substr(stringsAt, stringBytes));

    std::size_t t = tableAt;
    auto next = [&] {
        uint16_t v = Get16(b, t);
        t += 2;
        return v;
    };
    for (int i = 0; i < componentCount; ++i) {
        image.components.push_back(next());
        // With an empty string table even offset 0 is refused.
        if (image.components.back() >= stringBytes)
            return Fail(&error, "a component name lies outside the strings");
    }
    image.variants.resize(variantCount);
    for (auto& v : image.variants) {
        v.name = next();
        if (v.name >= stringBytes) return Fail(&error, "a variant name lies outside the strings");
    }
    int totalForms = 0;
    for (auto& v : image.variants) {
        v.forms = next();
        totalForms += static_cast<int16_t>(v.forms);
        // The counts are taken as signed, so 0x8000 is refused as negative. Testing the running
        // total at each step also keeps it far from overflow.
        if (static_cast<int16_t>(v.forms) < 0 || totalForms > 16383) return Fail(&error, "bad form counts");
    }
    // Shared by both readBlocks calls: codes and rules together may not hold more words than the
    // code area, even if blocks overlap.
    uint64_t blockWords = 0;
    auto readBlocks = [&](std::vector<std::vector<uint16_t>>& blocks, int count) {
        blocks.resize(count);
        for (auto& block : blocks) {
            const uint32_t offset = next() | (uint32_t{next()} << 16);
            const uint16_t n = next();
            // The offset of an empty block is not checked, as nothing is read from it.
            if (n == 0) continue;
            blockWords += n;
            // With 10 code words the area ends at byte 48, so a block of 3 words at 44 would reach
            // 50 and is refused.
            if (offset < kHeaderBytes || offset + 2 * uint64_t{n} > codeEnd || blockWords > codeWords)
                return Fail(&error, "a block lies outside the code area");
            for (uint16_t i = 0; i < n; ++i) block.push_back(Get16(b, offset + 2u * i));
        }
        return true;
    };
    // Codes first, since the cursor t goes on from one call to the next; a failure there leaves
    // the rules unread.
    return readBlocks(image.codes, codeCount) && readBlocks(image.rules, ruleCount);
}
