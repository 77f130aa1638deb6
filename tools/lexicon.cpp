/*
 * Turns lexicon source text into a Lexicon, one line at a time, and stops at the first wrong line.
 * ParseDirectory hands sorted files to ParseFile, which loads a file for ParseText; that cuts
 * lines for ParseLine, which goes by the first word to ParseConcept or ParseWord, or handles the
 * version and header-text lines itself. Line errors go through Fail, whose false travels up
 * unchanged. The file count, the seen-flags, the concept names and the open concept stay in the
 * parser between calls, so the order of the sources decides the concept numbers.
 */
#include "tools/lexicon.h"

#include "engine/fold.h"
#include "engine/synrings.h"
#include "tools/cp437.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
// A blank (0x20) does not count. Bytes from 0x80 up fail one of the two comparisons whether char
// is signed or not, so no part of a multi-byte UTF-8 character passes.
bool IsPrintableAscii(char c) {
    return c > 0x20 && c < 0x7F;
}
// The test c >= 0 keeps bytes from 0x80 up, which are negative where char is signed, from being
// taken for control characters.
bool IsControl(char c) {
    return (c >= 0 && c < 0x20) || c == 0x7F;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of blanks.
std::vector<std::string_view> SplitBlanks(std::string_view s) {
    // The pieces are views into s, so the text must outlive them. None is empty, which lets
    // ParseWord read pieces[p][0] and ParseConcept item[0] without a check; a blank s gives no
    // pieces.
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) parts.push_back(s.substr(start, i - start));
    }
    return parts;
}

// The first blank-separated word of s and the rest after it (trimmed).
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
    s = Trim(s);
    size_t i = 0;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    rest = Trim(s.substr(i));
    return s.substr(0, i);
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// A decimal number of at most five digits in 0 .. limit.
bool ParseNumber(std::string_view s, int limit, int& value) {
    // Five digits cap the value at 99999, so the sum cannot overflow an int. Leading zeros count
    // as digits: 00012 passes, 000012 does not.
    if (!AllDigits(s) || s.size() > 5) return false;
    value = 0;
    for (char c : s) value = value * 10 + (c - '0');
    return value <= limit;
}

// A signed 16-bit decimal number.
bool ParseSigned16(std::string_view s, int16_t& value) {
    // The limit is wider by one for negatives: -32768 passes and 32768 is refused. A lone '-'
    // leaves no digits and fails, and so does a leading '+'.
    bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    int v = 0;
    if (!ParseNumber(s, negative ? 32768 : 32767, v)) return false;
    value = static_cast<int16_t>(negative ? -v : v);
    return true;
}

bool IsConceptName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return IsDigit(c) || IsUpper(c) || IsLower(c) || c == '.' || c == '_' || c == '-';
    });
}

// Digits that read as a signed 16-bit number, 0 .. 32767 (the reader's sense codes and item numbers).
bool IsNumber16(std::string_view digits) {
    int value = 0;
    return ParseNumber(digits, 32767, value);
}

// Sense codes: digits separated by '/', each optionally followed by 'b'; each code 0 .. 32767.
bool IsSenseCodes(std::string_view s) {
    // Each round takes one code, an optional 'b', then the end or a '/'. For 2/4b the first round
    // stops at '/', the second takes 4 and b and reaches the end. 2/ fails because the second
    // round finds no digit.
    size_t i = 0;
    while (true) {
        size_t start = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == start || !IsNumber16(s.substr(start, i - start))) return false;
        if (i < s.size() && s[i] == 'b') ++i;
        if (i == s.size()) return true;
        if (s[i] != '/') return false;
        ++i;
    }
}

// The digits of an item after its letter: none, or a number 0 .. 32767.
bool IsItemNumber(std::string_view digits) {
    return digits.empty() || IsNumber16(digits);
}

// A member attribute item: a lower-case letter other than 'm', then digits.
bool IsMemberItem(std::string_view s) {
    return !s.empty() && IsLower(s[0]) && s[0] != 'm' && IsItemNumber(s.substr(1));
}

// A concept header item other than a number or a concept token.
bool IsHeaderItem(std::string_view s) {
    // Digits and capitals belong to the other two branches in ParseConcept, and '#' opens the word
    // positions in the record.
    return !s.empty() && IsPrintableAscii(s[0]) && !IsDigit(s[0]) && !IsUpper(s[0]) && s[0] != '#' &&
           IsItemNumber(s.substr(1));
}

} // namespace

std::string LexiconPlace(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

bool LexiconParser::Fail(const std::string& file, int line, const std::string& message) {
    error_ = LexiconPlace(file, line) + message;
    return false;
}

bool LexiconParser::ParseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = path + ": cannot be read";
        return false;
    }
    // An empty file sets failbit on text but not badbit on in, so it counts as a source without
    // lines.
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error_ = path + ": cannot be read";
        return false;
    }
    return ParseText(text.str(), path);
}

bool LexiconParser::ParseDirectory(const std::string& dir) {
    std::vector<std::string> files;
    std::error_code ec;
    // With ec given, a directory that cannot be opened yields an empty range and sets ec instead
    // of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".lex")
            files.push_back(entry.path().string());
    }
    if (ec) {
        error_ = dir + ": cannot be read";
        return false;
    }
    if (files.empty()) {
        error_ = dir + ": no .lex file";
        return false;
    }
    // directory_iterator gives no fixed order, while concept numbers and the 'first file' rule
    // depend on it. The order is by character codes, so a10.lex comes before a2.lex.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        if (!ParseFile(f)) return false;
    }
    return true;
}

bool LexiconParser::ParseText(std::string_view text, const std::string& name) {
    bool firstFile = filesParsed_ == 0;
    // Counted before any line is read, so a later source is never the first one, even if this one
    // is empty or fails.
    ++filesParsed_;
    // Left in place, the byte-order mark would become part of the first line's keyword.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!ParseLine(line, name, lineNo, firstFile)) return false;
    }
    return true;
}

bool LexiconParser::ParseLine(std::string_view line, const std::string& file, int lineNo, bool firstFile) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return true;
    std::string_view rest;
    std::string_view keyword = FirstWord(line, rest);

    if (keyword == "concept") return ParseConcept(rest, file, lineNo);
    for (int i = 0; i < kLexiconLanguages; ++i) {
        if (keyword == kLexiconLanguageCodes[i]) return ParseWord(i, rest, file, lineNo);
    }
    if (keyword == "version") {
        if (!firstFile) return Fail(file, lineNo, "'version' belongs in the first file");
        if (versionSeen_) return Fail(file, lineNo, "second 'version' line");
        std::vector<std::string_view> parts = SplitBlanks(rest);
        if (parts.size() < 2 || parts.size() > 3 || !ParseSigned16(parts[0], lexicon_.dataVersion) ||
            !ParseSigned16(parts[1], lexicon_.secondVersion) ||
            (parts.size() == 3 && !ParseSigned16(parts[2], lexicon_.formatLevel)))
            return Fail(file, lineNo, "'version' needs two or three 16-bit numbers");
        versionSeen_ = true;
        return true;
    }
    if (keyword == "text1" || keyword == "text2" || keyword == "text3") {
        int n = keyword[4] - '1';
        if (!firstFile) return Fail(file, lineNo, "'" + std::string(keyword) + "' belongs in the first file");
        if (textSeen_[n]) return Fail(file, lineNo, "second '" + std::string(keyword) + "' line");
        std::string converted, why;
        if (!Utf8ToCp437(rest, converted, &why)) return Fail(file, lineNo, why);
        if (converted.size() > 4000) return Fail(file, lineNo, "header text longer than 4000 bytes");
        lexicon_.texts[n] = converted;
        textSeen_[n] = true;
        return true;
    }
    return Fail(file, lineNo, "unknown line kind '" + std::string(keyword) + "'");
}

bool LexiconParser::ParseConcept(std::string_view rest, const std::string& file, int lineNo) {
    std::string_view items;
    std::string_view name = FirstWord(rest, items);
    if (!IsConceptName(name))
        return Fail(file, lineNo, "concept name missing or not made of letters, digits, '.', '_', '-'");
    if (lexicon_.concepts.size() >= 32767) return Fail(file, lineNo, "more than 32767 concepts");
    if (!names_.insert(std::string(name)).second)
        return Fail(file, lineNo, "concept name '" + std::string(name) + "' given twice");

    std::string header;
    bool sawRings = false;
    // The kind of an item is judged on the UTF-8 text, while its converted form goes into the
    // header. A token that begins with an accented capital is neither digits nor IsUpper, so it
    // ends in IsHeaderItem and is refused.
    for (std::string_view item : SplitBlanks(items)) {
        std::string converted, why;
        if (!Utf8ToCp437(item, converted, &why)) return Fail(file, lineNo, why);
        if (AllDigits(item)) {
            int v = 0;
            if (!ParseNumber(item, 32767, v)) return Fail(file, lineNo, "number item above 32767");
        } else if (IsUpper(item[0])) {
            if (item.find('#') != std::string_view::npos)
                return Fail(file, lineNo, "concept token with '#': " + std::string(item));
            if (std::any_of(item.begin(), item.end(), IsControl))
                return Fail(file, lineNo, "concept token with a control character");
            if (item[0] == 'S') {
                if (sawRings) return Fail(file, lineNo, "second synonym-ring token");
                sawRings = true;
                SynRings rings(converted.c_str() + 1, ';');
                if (!rings.Valid()) return Fail(file, lineNo, "bad synonym rings: " + std::string(item));
            }
        } else if (!IsHeaderItem(item)) {
            return Fail(file, lineNo, "bad header item '" + std::string(item) + "'");
        }
        // A run of blanks in the source becomes one blank: "7   j3  S*" is stored as "7 j3 S*".
        if (!header.empty()) header += ' ';
        header += converted;
    }

    // The concept is added only after all its items have passed, so a faulty line leaves no
    // half-filled entry. From here on ParseWord adds words to it until the next concept line.
    LexiconConcept entry;
    entry.name = std::string(name);
    entry.header = std::move(header);
    entry.file = file;
    entry.line = lineNo;
    lexicon_.concepts.push_back(std::move(entry));
    return true;
}

bool LexiconParser::ParseWord(int language, std::string_view rest, const std::string& file, int lineNo) {
    // The open concept is the last one added, and it stays open into the next source, so a file
    // may begin with words for it.
    if (lexicon_.concepts.empty()) return Fail(file, lineNo, "word before the first concept");
    // The first ':' ends the word, so a word cannot hold one, while a morphology code after it
    // can.
    size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return Fail(file, lineNo, "missing ':' after the word");
    std::string_view word = Trim(rest.substr(0, colon));
    std::string_view infosText = Trim(rest.substr(colon + 1));
    if (word.empty()) return Fail(file, lineNo, "empty word");
    for (unsigned char c : word) {
        if (IsDigit(c) || c < 0x20 || c == 0x7F || c == '|' || c == '#')
            return Fail(file, lineNo, "a word holds no digit, control character, '|', '#' or ':'");
    }
    std::string headWord, why;
    if (!Utf8ToCp437(word, headWord, &why)) return Fail(file, lineNo, why);
    // A word that folds to nothing would match an empty typed word.
    if (std::all_of(headWord.begin(), headWord.end(),
                    [](char c) { return FoldChar(static_cast<unsigned char>(c)) == FoldIgnored; }))
        return Fail(file, lineNo,
                    "a word needs a character that counts in comparisons, not only blanks and punctuation");

    int16_t memberNumber = -1;
    // The last '#' on the line counts, and what follows it must be a number. In "1 h7 #12" the
    // number is 12 and "1 h7" is left for the infos.
    size_t hash = infosText.rfind('#');
    if (hash != std::string_view::npos) {
        int n = 0;
        if (!ParseNumber(Trim(infosText.substr(hash + 1)), 32767, n))
            return Fail(file, lineNo, "'#' must end the line with a member number 0 .. 32767");
        memberNumber = static_cast<int16_t>(n);
        infosText = Trim(infosText.substr(0, hash));
    }

    std::vector<std::string> infos;
    size_t start = 0;
    while (true) {
        size_t bar = infosText.find('|', start);
        std::string_view infoText =
            infosText.substr(start, bar == std::string_view::npos ? bar : bar - start);
        std::vector<std::string_view> pieces = SplitBlanks(infoText);
        // Each info starts with 'r' even when no pieces follow, so a word with nothing after ':'
        // gets the single info "r". The pieces 1/3b, h7, m and N12 become r1/3bh7mN12.
        std::string info = "r";
        size_t p = 0;
        if (p < pieces.size() && IsDigit(pieces[p][0])) {
            if (!IsSenseCodes(pieces[p]))
                return Fail(file, lineNo, "bad sense codes '" + std::string(pieces[p]) + "'");
            info += pieces[p++];
        }
        bool firstItem = true;
        for (; p < pieces.size() && pieces[p][0] != 'm'; ++p) {
            if (!IsMemberItem(pieces[p]))
                return Fail(file, lineNo, "bad attribute item '" + std::string(pieces[p]) + "'");
            if (firstItem && pieces[p][0] == 'b')
                return Fail(file, lineNo, "an attribute item 'b' cannot follow the sense codes directly");
            firstItem = false;
            info += pieces[p];
        }
        if (p < pieces.size()) {
            // Both spellings end here: mN12 leaves N12 as the code, while a lone m leaves nothing
            // and takes the next piece.
            std::string_view code = pieces[p].substr(1);
            ++p;
            if (code.empty() && p < pieces.size()) code = pieces[p++];
            if (code.empty()) return Fail(file, lineNo, "'m' without a morphology code");
            if (!std::all_of(code.begin(), code.end(), IsPrintableAscii))
                return Fail(file, lineNo, "morphology code of printable ASCII without blanks");
            if (p < pieces.size()) return Fail(file, lineNo, "text after the morphology code");
            info += 'm';
            info += code;
        }
        infos.push_back(std::move(info));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }

    LexiconConcept& current = lexicon_.concepts.back();
    auto& words = current.words[language];
    // Words are compared as converted bytes, not folded, so Huis and huis stay two words of the
    // concept.
    auto same =
        std::find_if(words.begin(), words.end(), [&](const LexiconWord& w) { return w.word == headWord; });
    if (same != words.end()) {
        // A number given on just one of the lines is kept, whichever comes first; two different
        // ones are an error, raised before the infos are joined.
        if (memberNumber >= 0 && same->memberNumber >= 0 && memberNumber != same->memberNumber)
            return Fail(file, lineNo,
                        "member number differs from the one given at line " + std::to_string(same->line));
        if (memberNumber >= 0) same->memberNumber = memberNumber;
        same->infos.insert(same->infos.end(), infos.begin(), infos.end());
        return true;
    }
    LexiconWord entry;
    entry.word = std::move(headWord);
    entry.infos = std::move(infos);
    entry.memberNumber = memberNumber;
    entry.file = file;
    entry.line = lineNo;
    words.push_back(std::move(entry));
    return true;
}
