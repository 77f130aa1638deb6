/*
 * Finds, cuts out and replaces pieces of text by pattern, first for plain C strings, then for
 * MString, whose text, length and mark must agree. A search splits the pattern into anchors and
 * core, and FindCore turns these into a single range. The free functions build their result from
 * that range in a WorkText and copy it out last, which is why dest may share storage with an
 * input. MString edits its own buffer directly where the arguments are plain and falls back on the
 * free functions for wildcards. Where a text may have shrunk, the length is set first and the mark
 * is then checked against it.
 */
#include "morph/mstring.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace {

// A bounded text under construction: holds at most kWorkBytes - 1 characters, always NUL-ended.
class WorkText {
public:
    WorkText() { buf_[0] = '\0'; }
    void Add(const char* s, std::size_t len) {
        // n_ never exceeds kWorkBytes - 1, so the subtraction cannot wrap; what does not fit is
        // dropped silently.
        std::size_t room = kWorkBytes - 1 - n_;
        len = std::min(len, room);
        std::memcpy(buf_ + n_, s, len);
        n_ += len;
        buf_[n_] = '\0';
    }
    void Add(const char* s) { Add(s, std::strlen(s)); }
    void Add(char c) { Add(&c, 1); }
    std::size_t Size() const { return n_; }
    const char* Text() const { return buf_; }
    // Copies the text into dest, cut to destSize - 1 bytes.
    char* CopyTo(char* dest, std::size_t destSize) const {
        // With destSize 0 there is no room even for the NUL, and destSize - 1 would wrap to a huge
        // count.
        if (destSize == 0) return dest;
        std::size_t len = std::min(n_, destSize - 1);
        std::memmove(dest, buf_, len);
        dest[len] = '\0';
        return dest;
    }

private:
    char buf_[kWorkBytes];
    std::size_t n_ = 0;
};

// A pattern taken apart: its anchors and its core (the pattern without them, at most kWorkBytes - 1
// characters), which stays in the pattern's own storage.
struct PatternCore {
    bool startAnchor = false;
    bool endAnchor = false;
    // Not NUL-ended at length: for "^ab$" it points at "ab$" with length 2, so it must be read by
    // length.
    const char* core = "";
    int length = 0;
};

void SplitPattern(const char* pattern, PatternCore& pc) {
    std::size_t len = std::strlen(pattern);
    pc.startAnchor = len > 0 && pattern[0] == '^';
    // The end anchor is decided on the whole pattern, before the "^" is taken off.
    pc.endAnchor = len > 0 && pattern[len - 1] == '$';
    pc.core = pattern + (pc.startAnchor ? 1 : 0);
    std::size_t coreLen = len - (pc.startAnchor ? 1 : 0);
    if (pc.endAnchor && coreLen > 0) --coreLen;
    pc.length = static_cast<int>(std::min(coreLen, kWorkBytes - 1));
}

// Capped because MRange stores positions as int16_t.
int SubjectLength(const char* subject) {
    return static_cast<int>(std::min<std::size_t>(std::strlen(subject), INT16_MAX));
}

MRange FindCore(const char* subject, int L, const PatternCore& pc) {
    const int m = pc.length;
    const char* core = pc.core;
    auto at = [&](int p) { return MRange{static_cast<int16_t>(p), static_cast<int16_t>(p + m - 1)}; };
    // Keeps L - m from going negative below, and keeps MatchWildcards, which does not stop at a
    // NUL, inside the subject.
    if (L < m) return kNoMatch;
    // With both anchors the core must cover the whole subject, so the lengths have to be equal:
    // "^go$" matches "go" but not "gone".
    if (pc.startAnchor && pc.endAnchor) {
        if (L == m && MatchWildcards(subject, core, m) == 0) return at(0);
        return kNoMatch;
    }
    if (pc.startAnchor) return MatchWildcards(subject, core, m) == 0 ? at(0) : kNoMatch;
    if (pc.endAnchor) return MatchWildcards(subject + L - m, core, m) == 0 ? at(L - m) : kNoMatch;
    // Rightmost first. A position can match only where the subject holds the core's first character that
    // is no "?" (or a "?"); a core of "?" alone matches at once.
    int first = 0;
    while (first < m && core[first] == '?') ++first;
    // An empty core also ends here and gives the range (L, L - 1), which is not valid, so callers
    // treat it as no match.
    if (first == m) return at(L - m);
    const char c = core[first];
    // For "an" in "banana" (L 6, m 2) p starts at 4, where "n" is skipped, and matches at 3,
    // giving the range 3..4. For a core such as "?n" the quick test looks at p + 1, the place of
    // the "n".
    for (int p = L - m; p >= 0; --p) {
        const char s = subject[p + first];
        if (s != c && s != '?') continue;
        if (MatchWildcards(subject + p, core, m) == 0) return at(p);
    }
    return kNoMatch;
}

} // namespace

int IsPattern(const char* text) {
    // "^" counts only in front, but a "$" makes the text a pattern wherever it stands, even where
    // the search then treats it as an ordinary character.
    if (text[0] == '^') return 1;
    return std::strpbrk(text, "?$") != nullptr ? 1 : 0;
}

int MatchWildcards(const char* a, const char* b, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i] && a[i] != '?' && b[i] != '?') return -1;
    return 0;
}

MRange FindPattern(const char* subject, const char* pattern) {
    PatternCore pc;
    SplitPattern(pattern, pc);
    return FindCore(subject, SubjectLength(subject), pc);
}

namespace {

// FindPattern on a subject of known length.
MRange FindPatternIn(const char* subject, int length, const char* pattern) {
    PatternCore pc;
    SplitPattern(pattern, pc);
    return FindCore(subject, length, pc);
}

} // namespace

char* CopyRange(const char* text, MRange r, char* dest, std::size_t destSize) {
    WorkText out;
    int len = SubjectLength(text);
    // An end past the text is clamped to the last character; a start past it yields "".
    if (r.IsValid() && r.start < len) out.Add(text + r.start, std::min<int>(r.end, len - 1) - r.start + 1);
    return out.CopyTo(dest, destSize);
}

char* ConcatInto(const char* a, const char* b, char* dest, std::size_t destSize) {
    WorkText out;
    out.Add(a);
    out.Add(b);
    return out.CopyTo(dest, destSize);
}

char* AppendTextOrMatch(const char* a, const char* b, char* dest, std::size_t destSize) {
    if (!IsPattern(b)) return ConcatInto(a, b, dest, destSize);
    // The match needs a buffer of its own, since a is read again for the concatenation. With a
    // "walk" and b "?$" the match is "k" and the result "walkk".
    char matched[kWorkBytes];
    CopyRange(a, FindPattern(a, b), matched, sizeof matched);
    return ConcatInto(a, matched, dest, destSize);
}

char* ReplaceRange(const char* text, MRange r, const char* replacement, char* dest, std::size_t destSize) {
    WorkText out;
    int len = SubjectLength(text);
    // A start equal to the length is allowed: the replacement then lands behind the text.
    if (r.IsValid() && r.start <= len) {
        out.Add(text, r.start);
        out.Add(replacement);
        if (r.end + 1 < len) out.Add(text + r.end + 1);
    } else {
        out.Add(text);
    }
    return out.CopyTo(dest, destSize);
}

char* ReplacePattern(const char* text, const char* pattern, const char* replacement, char* dest,
                     std::size_t destSize) {
    PatternCore pc;
    SplitPattern(pattern, pc);
    const int L = SubjectLength(text);
    MRange r = FindCore(text, L, pc);
    // An empty core ends here too, so a bare "$" or "^" inserts nothing and the text is copied
    // unchanged.
    if (!r.IsValid()) return ReplaceRange(text, r, "", dest, destSize);

    // The n-th "?" of the replacement takes the character that the n-th "?" of the pattern matched.
    WorkText subst;
    const char* core = pc.core;
    const int m = pc.length;
    // pcur walks the core and scur the text in step, so text[scur] is the character that
    // core[pcur] matched. For "run", pattern "?n$" and replacement "?t", the range is 1..2, the
    // "?" takes "u", and the result is "rut".
    int pcur = 0;
    int scur = r.start;
    for (const char* c = replacement; *c; ++c) {
        if (*c != '?') {
            subst.Add(*c);
            continue;
        }
        while (pcur < m && core[pcur] != '?') ++pcur, ++scur;
        if (pcur < m) {
            if (scur < L) subst.Add(text[scur]);
            ++pcur, ++scur;
        }
    }
    return ReplaceRange(text, r, subst.Text(), dest, destSize);
}

char* DeletePattern(const char* text, const char* pattern, char* dest, std::size_t destSize) {
    return ReplacePattern(text, pattern, "", dest, destSize);
}

char* RemoveSuffixPattern(const char* text, const char* suffix, char* dest, std::size_t destSize) {
    std::size_t len = std::strlen(suffix);
    WorkText pattern;
    // A "$" already there is not doubled, as the first of two would become an ordinary character
    // of the core. An empty suffix becomes a bare "$" and removes nothing.
    if (len > 0 && suffix[len - 1] == '$') {
        pattern.Add(suffix, len);
    } else {
        pattern.Add(suffix, std::min(len, kWorkBytes - 2)); // room for the "$"
        pattern.Add('$');
    }
    return ReplacePattern(text, pattern.Text(), "", dest, destSize);
}

int HasAnyCharOf(const char* s, const char* t) {
    if (s == nullptr || t == nullptr || s[0] == '\0' || t[0] == '\0') return 0;
    // When either side is a single character, one strchr answers without filling the table.
    if (t[1] == '\0') return std::strchr(s, t[0]) != nullptr ? 1 : 0;
    if (s[1] == '\0') return std::strchr(t, s[0]) != nullptr ? 1 : 0;
    bool inT[256] = {};
    // The cast matters where char is signed: bytes above 127 would otherwise index before the
    // table.
    for (; *t; ++t) inT[static_cast<unsigned char>(*t)] = true;
    for (; *s; ++s)
        if (inT[static_cast<unsigned char>(*s)]) return 1;
    return 0;
}

char* RemoveBracketed(char* text) {
    if (std::strchr(text, '[') == nullptr) return text;
    int square = 0;
    int brace = 0;
    // out never overtakes in, so the text can be compacted in its own storage. "ab[c{d}]e" becomes
    // "abe": "c" and "d" are skipped while a counter is above 0.
    char* out = text;
    for (const char* in = text; *in; ++in) {
        switch (*in) {
        case '[':
            ++square;
            break;
        case ']':
            --square;
            break;
        case '{':
            ++brace;
            break;
        case '}':
            --brace;
            break;
        default:
            if (square <= 0 && brace <= 0) *out++ = *in;
        }
    }
    *out = '\0';
    return text;
}

MString& MString::SetText(const char* text) {
    if (text == nullptr) text = "";
    std::size_t len = 0;
    while (len < static_cast<std::size_t>(kMStringMax) && text[len] != '\0') ++len;
    // memmove, since text may point into this string's own buffer.
    std::memmove(text_, text, len);
    text_[len] = '\0';
    length_ = static_cast<uint8_t>(len);
    KeepMarkInside();
    return *this;
}

void MString::TextChanged() {
    // Needed after a free function wrote into text_, because those know nothing of length_.
    length_ = static_cast<uint8_t>(std::strlen(text_));
    KeepMarkInside();
}

// Relies on length_ being up to date. A mark 2..5 becomes 2..3 in a text of length 4 and is
// cleared in one of length 2. A range that is not valid is reset to -1, -1.
void MString::KeepMarkInside() {
    if (!IsMarked() || markStart_ >= length_)
        ClearMark();
    else if (markEnd_ >= length_)
        markEnd_ = static_cast<int16_t>(length_ - 1);
}

int MString::MarkMatch(const char* pattern) {
    MRange r = FindPatternIn(text_, length_, pattern);
    // An empty core gives a range such as (3, 2) for "$" on "abc"; it is stored as the one form of
    // "no mark".
    if (!r.IsValid()) r = kNoMatch;
    markStart_ = r.start;
    markEnd_ = r.end;
    return 0;
}

MString MString::MarkedText() const {
    MString result;
    if (IsMarked()) { // a mark always lies inside the text
        const int n = markEnd_ - markStart_ + 1;
        std::memcpy(result.text_, text_ + markStart_, static_cast<std::size_t>(n));
        result.text_[n] = '\0';
        result.length_ = static_cast<uint8_t>(n);
    }
    return result;
}

MString& MString::ReplaceMarked(const char* replacement) {
    if (IsMarked()) ReplaceSpan(Mark(), replacement);
    return *this;
}

// The result is completed in out before text_ is touched, so replacement may point into text_. For
// "walked", range 4..5 and "ing", n goes from 4 to 7, no tail is left, and the text is "walking".
// The mark is not stretched over a longer replacement.
void MString::ReplaceSpan(MRange r, const char* replacement) {
    char out[kMStringMax + 1];
    std::size_t n = static_cast<std::size_t>(r.start);
    std::memcpy(out, text_, n);
    for (const char* c = replacement; *c != '\0' && n < static_cast<std::size_t>(kMStringMax); ++c)
        out[n++] = *c;
    // r.end must lie below length_; otherwise this count would wrap to a huge value.
    const std::size_t tail = static_cast<std::size_t>(length_ - r.end - 1);
    const std::size_t take = std::min(tail, static_cast<std::size_t>(kMStringMax) - n);
    std::memcpy(out + n, text_ + r.end + 1, take);
    n += take;
    std::memcpy(text_, out, n);
    text_[n] = '\0';
    length_ = static_cast<uint8_t>(n);
    KeepMarkInside();
}

MString& MString::Replace(const char* pattern, const char* replacement) {
    // Cleared before the edit, so both routes below leave the string without a mark.
    ClearMark();
    if (std::strchr(replacement, '?') != nullptr) { // a "?" of the replacement takes a matched character
        char buf[kWorkBytes];
        return SetText(ReplacePattern(text_, pattern, replacement, buf, sizeof buf));
    }
    PatternCore pc;
    SplitPattern(pattern, pc);
    const MRange r = FindCore(text_, length_, pc);
    if (r.IsValid()) ReplaceSpan(r, replacement);
    return *this;
}

MString& MString::ShiftMark(int16_t n) {
    if (!IsMarked()) return ClearMark();
    // Computed as int, because a position plus a large n can exceed int16_t. In a text of length 5
    // a mark 1..2 moves to 3..4 for n = 2; for n = 3 it would end at 5 and is cleared, not
    // clamped.
    int start = markStart_ + n;
    int end = markEnd_ + n;
    if (start >= 0 && end >= 0 && end < Length()) {
        markStart_ = static_cast<int16_t>(start);
        markEnd_ = static_cast<int16_t>(end);
    } else {
        ClearMark();
    }
    return *this;
}

MString& MString::ClearMark() {
    markStart_ = -1;
    markEnd_ = -1;
    return *this;
}

MString& MString::Append(const char* t) {
    // A pattern appends what it matches in the present text, and nothing when it matches nothing.
    if (IsPattern(t)) {
        AppendTextOrMatch(text_, t, text_, sizeof text_);
        TextChanged();
        return *this;
    }
    // A plain text: copied behind the text, as far as there is room; the mark stays where it is.
    std::size_t n = 0;
    // Zero for a full string, which then stays as it is. The text only grows here, so the mark
    // needs no check.
    const std::size_t room = static_cast<std::size_t>(kMStringMax - length_);
    while (n < room && t[n] != '\0') ++n;
    std::memcpy(text_ + length_, t, n);
    length_ = static_cast<uint8_t>(length_ + n);
    text_[length_] = '\0';
    return *this;
}

MString& MString::RemoveSuffix(const char* suffix) {
    const std::size_t m = std::strlen(suffix);
    // These cases need the general search: "^" in front makes the suffix match only a text that
    // equals the rest of it, so "^go" empties "go" but leaves "cargo" alone.
    if (m == 0 || m > static_cast<std::size_t>(kMStringMax) || suffix[0] == '^' ||
        std::strpbrk(suffix, "?$") != nullptr) {
        RemoveSuffixPattern(text_, suffix, text_, sizeof text_);
        TextChanged();
        return *this;
    }
    // A plain suffix: the end-anchored match is a comparison of the text's last m characters, in which
    // a "?" of the text matches any character.
    if (m > length_) return *this;
    const int at = length_ - static_cast<int>(m);
    if (MatchWildcards(text_ + at, suffix, static_cast<int>(m)) != 0) return *this;
    text_[at] = '\0';
    length_ = static_cast<uint8_t>(at);
    KeepMarkInside();
    return *this;
}

MString MString::CharAt(const char* text, int16_t n) {
    MString result;
    if (n >= 0 && n < SubjectLength(text)) {
        result.text_[0] = text[n];
        result.text_[1] = '\0';
        result.length_ = 1;
    }
    return result;
}

void MString::Print(std::ostream& os) const {
    os << '"' << text_ << '"';
}
