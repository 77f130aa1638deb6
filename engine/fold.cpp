#include "engine/fold.h"

#include <cstring>
#include <new>

#include "engine/textfuncs.h"

// Indexed by a code-page-437 byte; see fold.h for the meaning of the entries.
const unsigned char FoldTable[256] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xFF, 0x00, 0x0B, 0x0C, 0x00, 0x0E, 0x0F, // 00-0F
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, // 10-1F
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // 20-2F
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // 30-3F
    0xFF, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, // 40-4F
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // 50-5F
    0xFF, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, // 60-6F
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // 70-7F
    0x63, 0x75, 0x65, 0x61, 0x61, 0x61, 0x61, 0x63, 0x65, 0x65, 0x65, 0x69, 0x69, 0x69, 0x61, 0x61, // 80-8F
    0x65, 0x91, 0x91, 0x6F, 0x6F, 0x6F, 0x75, 0x75, 0x79, 0x6F, 0x75, 0x63, 0x9C, 0x9D, 0x9E, 0x9F, // 90-9F
    0x61, 0x69, 0x6F, 0x75, 0x6E, 0x6E, 0x61, 0x6F, 0xFF, 0xA9, 0xAA, 0xAB, 0xAC, 0xFF, 0xAE, 0xAF, // A0-AF
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, // B0-BF
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, // C0-CF
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, // D0-DF
    0xE0, 0x73, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, // E0-EF
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, // F0-FF
};

namespace {

// One side of a folded comparison: the cursor and the pending second s of a ß.
struct FoldCursor {
    const unsigned char* next;
    bool pendingS = false;

    // Unsigned bytes, because a signed char of 0x80 or above would give a negative table index.
    explicit FoldCursor(const char* text) : next(reinterpret_cast<const unsigned char*>(text)) {}

    // The next folded character. Never moves past the text's NUL, whose fold value ends the skipping.
    unsigned Take() {
        if (pendingS) {
            pendingS = false;
            return FoldTable[SharpS];
        }
        unsigned char c;
        unsigned folded;
        do {
            c = *next++;
            folded = FoldTable[c];
        } while (folded == FoldIgnored);
        // ß is delivered a second time by the next call, so "straße" yields the same seven
        // characters as "strasse".
        pendingS = c == SharpS;
        return folded;
    }
};

} // namespace

int16_t FoldCompare(const char* a, const char* b) {
    // A common prefix of equal bytes folds equal on both sides (an ignored byte is skipped by both, a
    // ß yields "ss" on both), up to the first byte that ends a word, where both end together.
    while (*a == *b && FoldTable[static_cast<unsigned char>(*a)] != FoldEnd) {
        ++a;
        ++b;
    }
    if (*a == *b) return 0;
    FoldCursor left(a), right(b);
    for (;;) {
        unsigned fa = left.Take();
        unsigned fb = right.Take();
        if (fa != fb) return static_cast<int16_t>(static_cast<int>(fa) - static_cast<int>(fb));
        if (fa == FoldEnd) return 0;
    }
}

// A spent budget means a match so far, even if the word goes on: text "bank" against word "banker"
// gives 0 with n = 4, but a negative value with n = 5, where the NUL meets the "e".
int16_t FoldComparePrefix(const char* text, const char* word, int n) {
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(text);
    int used = 0; // raw bytes of text read so far
    bool pendingS = false;
    FoldCursor right(word);
    for (;;) {
        unsigned ft;
        // The second s of a ß is compared even when the budget is spent, since its raw byte has
        // been counted: "Spaß" with n = 4 matches "spass" but not "spas".
        if (pendingS) {
            pendingS = false;
            ft = FoldTable[SharpS];
        } else {
            // The budget is tested before every byte, also while ignored bytes are skipped.
            unsigned char c;
            do {
                if (used >= n) return 0;
                c = cursor[used++];
                ft = FoldTable[c];
            } while (ft == FoldIgnored);
            pendingS = c == SharpS;
        }
        unsigned fw = right.Take();
        if (ft != fw) return static_cast<int16_t>(static_cast<int>(ft) - static_cast<int>(fw));
        if (ft == FoldEnd) return 0;
    }
}

// A digit counts as the end of the word, so the list line "bank12" equals "bank".
int16_t CompareWordBytes(const char* a, const char* b) {
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b);
    for (;; ++pa, ++pb) {
        int ca = IsAsciiDigit(*pa) ? 0 : *pa;
        int cb = IsAsciiDigit(*pb) ? 0 : *pb;
        if (ca != cb || ca == 0) return static_cast<int16_t>(ca - cb);
    }
}

// Raw bytes decide just among words that fold alike, so this order refines that of FoldCompare:
// "Bank" and "bank" tie there, then 'B' - 'b' gives -32.
int16_t FoldCompareExact(const char* a, const char* b) {
    int16_t folded = FoldCompare(a, b);
    return folded != 0 ? folded : CompareWordBytes(a, b);
}

// dst needs strlen(src) + 1 bytes and one more for each ß, and must not overlap src, because the
// output can overtake the input.
char* FoldCopy(char* dst, const char* src) {
    unsigned char* out = reinterpret_cast<unsigned char*>(dst);
    for (const unsigned char* in = reinterpret_cast<const unsigned char*>(src); *in != '\0'; ++in) {
        unsigned char folded = FoldTable[*in];
        if (folded == FoldEnd || folded == FoldIgnored) {
            *out++ = *in;
        } else {
            *out++ = folded;
            if (*in == SharpS) *out++ = folded;
        }
    }
    *out = '\0';
    return dst;
}

char* FoldInPlace(char* text) {
    // Folding from a duplicate lets a ß grow over bytes that would otherwise still be unread; the
    // buffer behind text must have room for that growth. Without memory for the duplicate, text
    // comes back unfolded.
    char* copy = DupString(text);
    if (copy == nullptr) return text;
    FoldCopy(text, copy);
    delete[] copy;
    return text;
}
