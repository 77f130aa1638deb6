// Marked strings and the pattern operations of the morphology machine.
//
// An MString is a text of at most 79 bytes (code page 437, NUL-ended) with a marked range of characters.
// Every assignment cuts the text at 79 bytes. When the text shortens, a mark whose end lies past it is
// clamped to the text's last character, and a mark whose start lies past it is dropped, so a mark is
// always either "none" (-1, -1) or a range inside the text.
//
// Patterns: "?" matches any one character (a "?" in the subject also matches any pattern character), a
// leading "^" anchors the match at the start of the subject, a trailing "$" at its end; "^" elsewhere and
// "$" elsewhere are ordinary characters. Without an anchor the rightmost occurrence is found. Comparison is
// by exact byte value.
//
// The free functions write into a caller's buffer of destSize bytes (destSize >= 1); the result is cut to
// destSize - 1 bytes and always NUL-ended. dest may be the same storage as any input. Intermediate results
// are built in local work buffers of kWorkBytes bytes, so they hold at most kWorkBytes - 1 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

inline constexpr int kMStringMax = 79;         // characters an MString holds
inline constexpr std::size_t kWorkBytes = 100; // size of a work buffer, NUL included

// A range of character positions, both ends included; valid when start >= 0 and end >= start.
struct MRange {
    int16_t start = -1;
    int16_t end = -1;
    bool IsValid() const { return start >= 0 && end >= start; }
    bool operator==(const MRange&) const = default;
};

inline constexpr MRange kNoMatch{-1, -1};

// 1 when text begins with "^" or holds "?" or "$" anywhere, else 0.
int IsPattern(const char* text);
// 0 when each of the first n positions holds equal characters or a "?" on either side, else -1.
// Both a and b must have n readable bytes (the comparison does not stop at a NUL).
int MatchWildcards(const char* a, const char* b, int n);
// The range of the match of pattern in subject (see above); kNoMatch when none. A pattern whose core is
// empty gives the empty range at its anchor, which is not valid. Patterns longer than kWorkBytes - 1 are
// cut to that length.
MRange FindPattern(const char* subject, const char* pattern);
// dest := the characters of range r of text; "" when r is not valid or lies outside the text.
char* CopyRange(const char* text, MRange r, char* dest, std::size_t destSize);
// dest := a followed by b.
char* ConcatInto(const char* a, const char* b, char* dest, std::size_t destSize);
// dest := a followed by b; when b is a pattern, a followed by the part of a that b matches (nothing when
// it matches nothing).
char* AppendTextOrMatch(const char* a, const char* b, char* dest, std::size_t destSize);
// dest := text with range r replaced by replacement; a copy of text when r is not valid.
char* ReplaceRange(const char* text, MRange r, const char* replacement, char* dest, std::size_t destSize);
// dest := text with the match of pattern replaced by replacement, in which the n-th "?" stands for the
// character that the n-th "?" of the pattern matched (a "?" without partner is dropped); a copy of text
// when nothing matches.
char* ReplacePattern(const char* text, const char* pattern, const char* replacement, char* dest,
                     std::size_t destSize);
// ReplacePattern with the empty replacement.
char* DeletePattern(const char* text, const char* pattern, char* dest, std::size_t destSize);
// dest := text without the end-anchored match of suffix ("$" is added unless suffix ends in one).
char* RemoveSuffixPattern(const char* text, const char* suffix, char* dest, std::size_t destSize);
// 1 when some character of s occurs in t; 0 when none does or s is null.
int HasAnyCharOf(const char* s, const char* t);
// Removes, in place, every part of text between "[" "]" or "{" "}" (nesting counted, the brackets
// themselves removed); a text without "[" is left as it is. Returns text.
char* RemoveBracketed(char* text);

class MString {
public:
    MString() { text_[0] = '\0'; }
    explicit MString(const char* text) : MString() { SetText(text); }
    MString(const MString&) = default;
    MString& operator=(const MString&) = default;

    // Copies text and mark.
    MString& Assign(const MString& other) { return *this = other; }
    // Replaces the text (cut at 79 bytes; null reads as ""); the mark stays, clamped to the new text, while
    // its start lies inside it, else it is cleared.
    MString& SetText(const char* text);
    const char* Text() const { return text_; }

    // mark := FindPattern(text, pattern); no match clears it. Returns 0.
    int MarkMatch(const char* pattern);
    bool IsMarked() const { return MRange{markStart_, markEnd_}.IsValid(); }
    MRange Mark() const { return {markStart_, markEnd_}; }
    // A new MString holding the marked characters, no mark; "" when there is no mark.
    MString MarkedText() const;
    // Replaces the marked characters with replacement; no change without a mark. The mark keeps its
    // place, clamped to the text, while its start still lies inside the text.
    MString& ReplaceMarked(const char* replacement);
    // text := ReplacePattern(text, pattern, replacement), cut at 79 bytes; the mark is cleared.
    MString& Replace(const char* pattern, const char* replacement);
    int Length() const { return length_; }
    // Moves a valid mark by n; it stays only while start >= 0 and end < Length(), else it is cleared.
    MString& ShiftMark(int16_t n);
    MString& ClearMark();
    // text := AppendTextOrMatch(text, t).
    MString& Append(const char* t);
    // text := RemoveSuffixPattern(text, suffix).
    MString& RemoveSuffix(const char* suffix);
    // A new MString holding the one character at position n of text; "" for n outside 0 .. length - 1.
    static MString CharAt(const char* text, int16_t n);
    // Writes the text between double quotes.
    void Print(std::ostream& os) const;

private:
    // After the text was written in place: its length again, and the mark kept inside it.
    void TextChanged();
    // Clamps the mark's end to the text, and clears the mark when its start lies past the text.
    void KeepMarkInside();
    // text := the text before range r, replacement, the text after r, cut at 79 bytes (r valid, inside the
    // text); the mark is kept inside the new text.
    void ReplaceSpan(MRange r, const char* replacement);

    char text_[kMStringMax + 1]; // NUL-ended; the bytes after the NUL mean nothing
    uint8_t length_ = 0;
    int16_t markStart_ = -1;
    int16_t markEnd_ = -1;
};
