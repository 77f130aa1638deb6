/*
 * Converts bytes between code pages 1252 and 437 by table lookup. The first conversion or query
 * builds four 256-entry tables, matching characters of the two pages through their Unicode values
 * and falling back on the best-fit functions where there is no match. The string, buffer and
 * bounded conversions all go byte by byte through the two single-byte functions, so a change to
 * the tables reaches every one of them.
 */
#include "platform/win/codepage.h"

#include "platform/dos/cp437.h"

#include <array>

namespace {

// Unicode of code page 1252 bytes 0x80 .. 0x9F (0: undefined); 0xA0 .. 0xFF are Latin-1.
constexpr char16_t kAnsiHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// b must be 0x80 .. 0xFF; a smaller value would index before the table. 0x80 gives 0x20AC from the
// table, while 0xE9 is its own Unicode value.
char16_t AnsiUnicode(int b) {
    return b < 0xA0 ? kAnsiHigh[b - 0x80] : static_cast<char16_t>(b);
}

// Best fits for ANSI bytes without an OEM counterpart (0 means '?').
unsigned char AnsiBestFit(int b) {
    switch (b) {
    case 0x80:
        return 'E';
    case 0x82:
        return ',';
    case 0x84:
    case 0x93:
    case 0x94:
    case 0xA8:
        return '"';
    case 0x85:
        return '.';
    case 0x86:
    case 0x87:
        return '+';
    case 0x88:
        return '^';
    case 0x89:
        return '%';
    case 0x8A:
        return 'S';
    case 0x8B:
        return '<';
    case 0x8C:
        return 'O';
    case 0x8E:
        return 'Z';
    case 0x91:
    case 0x92:
    case 0xB4:
        return '\'';
    case 0x95:
        // Results are bytes of the target page, so this is a code page 437 byte and not an ASCII
        // look-alike.
        return 0xF9;
    case 0x96:
    case 0x97:
    case 0xAD:
    case 0xAF:
        return '-';
    case 0x98:
        return '~';
    case 0x99:
        return 'T';
    case 0x9A:
        return 's';
    case 0x9B:
        return '>';
    case 0x9C:
        return 'o';
    case 0x9E:
        return 'z';
    case 0x9F:
        return 'Y';
    case 0xA6:
        return '|';
    case 0xA7:
        return 'S';
    case 0xA9:
        return 'c';
    case 0xAE:
        return 'r';
    case 0xB3:
        return '3';
    case 0xB6:
        return 'P';
    case 0xB8:
        return ',';
    case 0xB9:
        return '1';
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
        return 'A';
    case 0xC8:
    case 0xCA:
    case 0xCB:
        return 'E';
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
        return 'I';
    case 0xD0:
        return 'D';
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD8:
        return 'O';
    case 0xD7:
        return 'x';
    case 0xD9:
    case 0xDA:
    case 0xDB:
        return 'U';
    case 0xDD:
        return 'Y';
    case 0xDE:
        return 'T';
    case 0xE3:
        return 'a';
    case 0xF0:
        return 'd';
    case 0xF5:
    case 0xF8:
        return 'o';
    case 0xFD:
        return 'y';
    case 0xFE:
        return 't';
    default:
        // The constructor of Tables turns 0 into '?', which covers undefined bytes such as 0x81 as
        // well.
        return 0;
    }
}

// Best fits for OEM characters without an ANSI counterpart, by their Unicode value.
unsigned char OemBestFit(char16_t u) {
    // The exact tests must stay ahead of the range test below: 0x2500, 0x2550, 0x2502 and 0x2551
    // all lie in 0x2500 .. 0x257F and would otherwise become '+'.
    if (u == 0x2500) return '-';
    if (u == 0x2550) return '=';
    if (u == 0x2502 || u == 0x2551 || u == 0x2320 || u == 0x2321) return '|';
    if (u >= 0x2500 && u <= 0x257F) return '+';
    if ((u >= 0x2580 && u <= 0x259F) || u == 0x25A0) return '#';
    switch (u) {
    case 0x03B1:
        return 'a';
    case 0x0393:
        return 'G';
    case 0x03C0:
        return 'p';
    case 0x03A3:
        return 'S';
    case 0x03C3:
        return 's';
    case 0x03C4:
        return 't';
    case 0x03A6:
        return 'F';
    case 0x0398:
    case 0x03A9:
        return 'O';
    case 0x03B4:
        return 'd';
    case 0x221E:
        return '8';
    case 0x03C6:
        return 'f';
    case 0x03B5:
        return 'e';
    case 0x2229:
        return 'n';
    case 0x2261:
        return '=';
    case 0x2265:
        return '>';
    case 0x2264:
        return '<';
    case 0x2248:
        return '~';
    case 0x221A:
        return 'v';
    case 0x207F:
        return 'n';
    case 0x20A7:
        return 'P';
    case 0x2310:
        return '-';
    case 0x2219:
        // A code page 1252 byte, as this function's results belong to the ANSI side.
        return 0xB7;
    default:
        return '?';
    }
}

// The two bool arrays are kept apart from the conversions because a converted byte alone does not
// show whether it is the same character or just a best fit.
struct Tables {
    std::array<unsigned char, 256> toOem{};
    std::array<unsigned char, 256> toAnsi{};
    std::array<bool, 256> ansiHas{};
    std::array<bool, 256> oemHas{};
    Tables() {
        for (int b = 0; b < 0x80; ++b) {
            toOem[b] = toAnsi[b] = static_cast<unsigned char>(b);
            ansiHas[b] = oemHas[b] = true;
        }
        for (int a = 0x80; a < 0x100; ++a) {
            char16_t u = AnsiUnicode(a);
            // An undefined byte has u == 0, which is the code of NUL, so it is not looked up and
            // counts as having no counterpart.
            const int found = u != 0 ? Cp437FromUnicode(u) : -1;
            ansiHas[a] = found >= 0;
            if (found >= 0) {
                toOem[a] = static_cast<unsigned char>(found);
            } else {
                // For 0x8A (U+0160), which 437 lacks, the fit is 'S' and ansiHas stays false. For
                // 0xE9 the lookup succeeds with 0x82 and this branch is skipped.
                unsigned char fit = AnsiBestFit(a);
                toOem[a] = fit != 0 ? fit : '?';
            }
        }
        for (int o = 0x80; o < 0x100; ++o) {
            char16_t u = Cp437Unicode(static_cast<unsigned char>(o));
            int found = -1;
            // Searches the upper half of 1252 for the same character. Its defined characters are
            // all different, so at most one a matches and the loop needs no early exit. OEM 0x82
            // has u = 0x00E9 and ends with found = 0xE9.
            for (int a = 0x80; a < 0x100; ++a)
                if (AnsiUnicode(a) == u) found = a;
            oemHas[o] = found >= 0;
            toAnsi[o] = found >= 0 ? static_cast<unsigned char>(found) : OemBestFit(u);
        }
    }
};

const Tables& T() {
    // Built on the first call and constant afterwards, so the search above runs once per process.
    static const Tables tables;
    return tables;
}

} // namespace

unsigned char AnsiToOemChar(unsigned char c) {
    return T().toOem[c];
}
unsigned char OemToAnsiChar(unsigned char c) {
    return T().toAnsi[c];
}
bool AnsiHasOemCounterpart(unsigned char c) {
    return T().ansiHas[c];
}
bool OemHasAnsiCounterpart(unsigned char c) {
    return T().oemHas[c];
}

BOOL AnsiToOem(const char* src, char* dst) {
    size_t i = 0;
    // One byte becomes one byte, and src[i] is read before dst[i] is written, which is what lets
    // both be the same buffer.
    for (; src[i] != '\0'; ++i) dst[i] = static_cast<char>(AnsiToOemChar(static_cast<unsigned char>(src[i])));
    dst[i] = '\0';
    return TRUE;
}

BOOL OemToAnsi(const char* src, char* dst) {
    size_t i = 0;
    for (; src[i] != '\0'; ++i) dst[i] = static_cast<char>(OemToAnsiChar(static_cast<unsigned char>(src[i])));
    dst[i] = '\0';
    return TRUE;
}

void AnsiToOemBuff(const char* src, char* dst, DWORD len) {
    // Does not stop at a NUL, which the tables map to itself, and adds none at the end.
    for (DWORD i = 0; i < len; ++i)
        dst[i] = static_cast<char>(AnsiToOemChar(static_cast<unsigned char>(src[i])));
}

void OemToAnsiBuff(const char* src, char* dst, DWORD len) {
    for (DWORD i = 0; i < len; ++i)
        dst[i] = static_cast<char>(OemToAnsiChar(static_cast<unsigned char>(src[i])));
}

namespace {
// Taking the converter as a template argument lets both directions share one loop and one set of
// limits.
template <unsigned char (*Convert)(unsigned char)>
size_t Bounded(const char* src, char* dst, size_t dstSize) {
    // With no room even for the NUL, the write after the loop would fall outside dst.
    if (dstSize == 0) return 0;
    size_t i = 0;
    // Comparing i + 1 keeps the last byte free for the NUL: with dstSize 4, "abcde" converts three
    // bytes, puts the NUL at index 3 and returns 3. A result of dstSize - 1 may thus mean an exact
    // fit or a cut text.
    for (; i + 1 < dstSize && src[i] != '\0'; ++i)
        dst[i] = static_cast<char>(Convert(static_cast<unsigned char>(src[i])));
    dst[i] = '\0';
    return i;
}
} // namespace

size_t AnsiToOemBounded(const char* src, char* dst, size_t dstSize) {
    return Bounded<AnsiToOemChar>(src, dst, dstSize);
}
size_t OemToAnsiBounded(const char* src, char* dst, size_t dstSize) {
    return Bounded<OemToAnsiChar>(src, dst, dstSize);
}
