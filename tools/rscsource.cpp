/*
 * Turns the readable resource source into parts of stored lines and collects every error instead
 * of stopping at the first. Parse cuts the text into lines and hands each to Section or Entry;
 * Section opens a part and Entry adds one checked line to it. The parts, their key maps and the
 * errors live on between calls, so several sources can fill one set of parts, while the current
 * part is forgotten at the start of each source.
 */
#include "tools/rscsource.h"

#include "engine/rscman.h"
#include "tools/cp437.h"

#include <charconv>

namespace {

// An empty line counts as blank too, which lets Parse look at line[0] after this test.
bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Used for error messages and also stored in keys_, so that a duplicate can name the place of the
// first.
std::string Where(const std::string& file, int line) {
    return file + ":" + std::to_string(line);
}

} // namespace

void RscSourceParser::Error(const std::string& file, int line, const std::string& message) {
    errors_.push_back(Where(file, line) + ": " + message);
}

bool RscSourceParser::Parse(std::string_view text, const std::string& fileName) {
    // errors_ may already hold errors of earlier sources, so success means that this call added
    // none.
    const std::size_t errorsBefore = errors_.size();
    current_ = -1; // every source names its part before its first entry
    skipping_ = false;
    int lineNo = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The comment sign counts only as the very first character; a line with blanks before '#'
        // goes on to Entry.
        if (IsBlankLine(line) || line[0] == '#') continue;
        if (line[0] == '[')
            Section(line, fileName, lineNo);
        else
            Entry(line, fileName, lineNo);
    }
    return errors_.size() == errorsBefore;
}

bool RscSourceParser::Section(std::string_view line, const std::string& file, int lineNo) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // The length is tested first, so the reads at 5 and 6 stay inside the line.
    if (line.size() != 7 || line.substr(0, 5) != "[part" || line[5] < '0' || line[5] > '5' ||
        line[6] != ']') {
        Error(file, lineNo, "unknown section " + std::string(line) + " (expected [part0] .. [part5])");
        current_ = -1;
        skipping_ = true;
        return false;
    }
    const int language = line[5] - '0';
    // parts_ covers all sources parsed so far, so a part opened in one file cannot be opened again
    // in another.
    for (const ResourcePart& part : parts_) {
        if (part.language == language) {
            Error(file, lineNo, "[part" + std::to_string(language) + "] opened a second time");
            current_ = -1;
            // The entries below the bad heading are then passed over in silence, which leaves one
            // error instead of one for each line.
            skipping_ = true;
            return false;
        }
    }
    parts_.push_back({language, {}});
    // keys_ grows together with parts_, so current_ indexes both.
    keys_.emplace_back();
    current_ = static_cast<int>(parts_.size()) - 1;
    skipping_ = false;
    return true;
}

// The line is stored only after all checks pass; a failed check records one error and leaves the
// part as it was.
void RscSourceParser::Entry(std::string_view line, const std::string& file, int lineNo) {
    if (skipping_) return;
    if (current_ < 0) {
        Error(file, lineNo, "entry outside a part: a [part0] .. [part5] line must come first");
        return;
    }
    std::string key; // UTF-8, with its ':'
    std::string_view value;
    if (line[0] == '@') {
        std::size_t i = 1;
        if (i >= line.size() || !IsAsciiLetter(line[i])) {
            Error(file, lineNo, "an item line needs a letter after '@'");
            return;
        }
        const char letter = line[i++];
        const std::size_t numberStart = i;
        // The sign and digits are measured by hand so that from_chars must use up exactly that
        // stretch. "@h-:x" and "@h:x" fail for lack of digits, "@h70000:x" for the range.
        if (i < line.size() && line[i] == '-') ++i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
        int number = 0;
        const auto [end, ec] = std::from_chars(line.data() + numberStart, line.data() + i, number);
        if (ec != std::errc() || end != line.data() + i || number < -32768 || number > 32767) {
            Error(file, lineNo, "an item line needs a number from -32768 to 32767 after its letter");
            return;
        }
        if (i >= line.size() || line[i] != ':') {
            Error(file, lineNo, "an item line needs ':' right after its number");
            return;
        }
        key = ResourceItemKey(letter, static_cast<int16_t>(number));
        value = line.substr(i + 1);
    } else {
        // Only one backslash is dropped, and the rest is read as a name text, so "\\x:y" gives a
        // key that itself begins with a backslash.
        if (line[0] == '\\') line.remove_prefix(1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            Error(file, lineNo, "no ':' in the line");
            return;
        }
        if (colon == 0) {
            Error(file, lineNo, "empty key");
            return;
        }
        // The first ':' ends the key: "a:b:c" gives the key "a:" and the value "b:c".
        key = std::string(line.substr(0, colon + 1));
        value = line.substr(colon + 1);
    }

    std::string stored;
    std::string conversionError;
    // Converted before the length test, because the limit counts stored bytes: an "é" is two bytes
    // in UTF-8 but one in code page 437.
    if (!Utf8ToCp437(key + std::string(value), stored, &conversionError)) {
        Error(file, lineNo, conversionError);
        return;
    }
    // Read as unsigned, or code page 437 bytes from 0x80 up could pass for control characters.
    for (unsigned char c : stored) {
        if (c < 0x20 && c != '\t') {
            Error(file, lineNo, "control character in the line");
            return;
        }
    }
    if (stored.size() >= static_cast<std::size_t>(RscMan::kLineSize)) {
        Error(file, lineNo, "line of " + std::to_string(stored.size()) + " bytes; at most 999 are stored");
        return;
    }
    // Comes last so that a rejected line does not claim its key. Item lines and name lines share
    // the map: "@h4:x" and "4h:y" both give the key "4h:", and the second is an error.
    const auto [it, added] = keys_[static_cast<std::size_t>(current_)].try_emplace(key, Where(file, lineNo));
    if (!added) {
        Error(file, lineNo, "key '" + key + "' given twice (first at " + it->second + ")");
        return;
    }
    parts_[static_cast<std::size_t>(current_)].lines.push_back(std::move(stored));
}
