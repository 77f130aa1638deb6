// Folded comparison of dictionary texts (code page 437): case, accents and punctuation do not count, and
// a digit ends the word. Word-database lines, neighbour lists and private-dictionary keys are all ordered
// by these rules, so the table and the comparisons must not change.
//
// Fold table entries: 0 = the byte ends a word (NUL, LF, CR, digits); 255 = the byte is ignored (blank,
// TAB, ASCII punctuation, ¿, ¡, no-break space); any other value = the byte's folded form (upper case to
// lower case, accented letters to their base letter). The sharp s (0xE1) folds to 's' and yields it
// twice, so that it compares as "ss".
//
// All texts are NUL-ended byte strings; no function here accepts a null text. Comparison results are the
// difference of the first differing folded bytes, taken as unsigned values (-255 to 255).
#pragma once

#include <cstdint>

constexpr unsigned char FoldEnd = 0;       // fold value of a byte that ends a word
constexpr unsigned char FoldIgnored = 255; // fold value of a byte that folded comparisons skip
constexpr unsigned char SharpS = 0xE1;     // ß, which folds to "ss"

extern const unsigned char FoldTable[256];

// The fold-table entry of byte c.
inline int16_t FoldChar(unsigned char c) {
    return FoldTable[c];
}

// 0 when a and b are folded-equal, else (folded byte of a) - (folded byte of b) at the first difference.
// Ignored bytes are skipped wherever they stand; the comparison ends at the first word end that both
// sides reach together, so nothing after a digit counts.
int16_t FoldCompare(const char* a, const char* b);

// Whether the first n raw bytes of text (ignored ones included; the second s of a ß costs nothing),
// folded, match the beginning of word. 0 on a match (the word may go on), else the difference as for
// FoldCompare. n <= 0 always matches; a word that ends within the n bytes gives a positive result.
int16_t FoldComparePrefix(const char* text, const char* word, int n);

// FoldCompare(a, b) when that is not 0, else CompareWordBytes(a, b): folded-equal words ordered by their
// raw bytes.
int16_t FoldCompareExact(const char* a, const char* b);

// Raw comparison of unsigned bytes in which a digit ends a text like its NUL: (byte of a) - (byte of b)
// at the first difference, 0 when both texts end together.
int16_t CompareWordBytes(const char* a, const char* b);

// Writes the folded form of src into dst and returns dst. Bytes that end a word or are ignored are
// copied as they are; ß becomes "ss". dst needs room for strlen(src), one more byte per ß, and the NUL.
char* FoldCopy(char* dst, const char* src);

// Folds text into itself through a temporary copy and returns text. Its storage must have room for one
// more byte per ß. When the temporary copy cannot be had, the text is left as it is.
char* FoldInPlace(char* text);
