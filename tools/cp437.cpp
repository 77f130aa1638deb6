/*
 * Converts text between UTF-8 and code page 437 one character at a time, using the platform
 * layer's mapping in both directions. Going to code page 437, each sequence is strictly decoded,
 * looked up and stored as one byte, and the first failure abandons the whole text. Going back,
 * each byte is looked up and encoded again.
 */
#include "tools/cp437.h"

#include "platform/dos/cp437.h"

#include <array>
#include <cstdio>

namespace {

// Writes at most three bytes, so cp must not exceed U+FFFF; the characters of code page 437 all
// lie below that. U+00E9, for example, becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; 0 on malformed input (bad lead or continuation bytes, overlong
// forms, surrogates, values past U+10FFFF), else the sequence's length.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t n;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // min is the smallest value that needs n bytes. C0 80 decodes to 0, which is below 0x80,
        // and so is refused as overlong.
        n = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop reads its
    // continuation bytes.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace

bool Utf8ToCp437(std::string_view utf8, std::string& out, std::string* error) {
    // utf8 must not be a view of out, which is cleared before the first read.
    out.clear();
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(utf8, i, cp);
        if (n == 0) {
            // The offset counts from 1 and names the first byte of the bad sequence.
            if (error) *error = "malformed UTF-8 at byte " + std::to_string(i + 1);
            out.clear();
            return false;
        }
        const int byte = Cp437FromUnicode(cp);
        if (byte < 0) {
            if (error) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
                *error = "character '" + std::string(utf8.substr(i, n)) + "' (" + code +
                         ") has no code-page-437 form";
            }
            out.clear();
            return false;
        }
        out.push_back(static_cast<char>(byte));
        i += n;
    }
    return true;
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    // Only an estimate: box-drawing characters take three bytes, and the string then grows as
    // needed.
    out.reserve(cp437.size() * 2);
    for (unsigned char c : cp437) AppendUtf8(out, Cp437Unicode(c));
    return out;
}
