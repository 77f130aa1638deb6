#include "tools/wdbwriter.h"

#include "engine/fold.h"
#include "engine/reader.h"
#include "tools/fileio.h"
#include "tools/indexedtext.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr size_t kLineLimit = Reader::kLineSize; // a line or record holds fewer characters
constexpr int kMaxBlocks = 32767;

// The first two members lead back to the entry of lineOf that is set once the token has been
// placed on a line.
struct TokenRef {
    int conceptIndex; // index into the lexicon's concepts
    int slot;         // the word's place among the concept's words of this language
    std::string token;
};

// One exact spelling with the tokens of the concepts that use it. first points into the lexicon,
// which must stay unchanged while the heads are in use.
struct HeadWord {
    const LexiconWord* first; // for messages
    std::string word;
    std::vector<TokenRef> tokens;
};

// The first block is not counted: at 8 per block, 8 lines give 0 and 9 lines give 1. Without the
// test, no lines would enter the division as -1.
int BlocksForEntries(int lines, int perBlock) {
    return lines > 0 ? (lines - 1) / perBlock : 0;
}
// Unlike the count for entries, a full block counts at once: 8 records at 8 per block give 1.
int BlocksForRecords(int records, int perBlock) {
    return records / perBlock;
}

// The lines per block: the one asked for, or the automatic one (start, raised until the blocks fit).
bool ChooseLinesPerBlock(uint16_t asked, uint16_t start, int lines, int (*blocks)(int, int), uint16_t& chosen,
                         const char* what, std::string& error) {
    if (asked == 0) {
        // Raising by one finds the smallest value from start on that fits. With 300000 entry
        // lines, 8 gives 37499 blocks and 9 gives 33333, both too many; 10 gives 29999 and is
        // chosen.
        int perBlock = start;
        while (blocks(lines, perBlock) > kMaxBlocks) ++perBlock;
        chosen = static_cast<uint16_t>(perBlock);
        return true;
    }
    // A value asked for is taken or refused, not adjusted. Zero was handled above, so blocks does
    // not divide by it.
    if (asked > 32767 || blocks(lines, asked) > kMaxBlocks) {
        error =
            std::string(what) + ": " + std::to_string(asked) + " lines per block give more than 32767 blocks";
        return false;
    }
    chosen = asked;
    return true;
}

// One section's text behind its index, with its lines per block chosen as ChooseLinesPerBlock does (and
// kept in options); none (with a message in error) when no choice fits or the text does not fit the
// format.
std::optional<IndexedText> BuildSection(const std::vector<std::string>& lines, IndexedTextOptions& options,
                                        uint16_t asked, uint16_t start, int (*blocks)(int, int),
                                        const char* what, std::string& error) {
    if (!ChooseLinesPerBlock(asked, start, static_cast<int>(lines.size()), blocks, options.linesPerBlock,
                             what, error))
        return std::nullopt;
    std::optional<IndexedText> text = BuildIndexedText(lines, options);
    if (!text) error = std::string("the ") + what + " does not fit the format";
    return text;
}

bool HasAny(const std::string& text, std::string_view bytes) {
    return text.find_first_of(bytes) != std::string::npos;
}

// A head word ends at its first digit, a line at LF (and its text at a NUL).
bool WordFits(const std::string& word) {
    return !HasAny(word, std::string_view("0123456789\n\0", 12));
}

// A member info stands in a token (no blank), between '|' separators, and carries the 'r' before any
// 'm' (what follows the first 'm' is the morphology text); the first one of a token follows the concept
// or member number directly, so it begins with neither a digit nor '#'.
bool MemberInfoFits(const std::string& info, bool first) {
    if (HasAny(info, std::string_view(" |\n\0", 4))) return false;
    const size_t r = info.find('r');
    if (r == std::string::npos || r > info.find('m')) return false;
    return !(first && (info[0] == '#' || (info[0] >= '0' && info[0] <= '9')));
}

// The header items stand before the record's '#', on the record's line.
bool HeaderFits(const std::string& header) {
    return !HasAny(header, std::string_view("#\n\0", 3));
}

// The first text of a concept's words that the format cannot hold, as a message; "" when all fit.
std::string Misfit(const LexiconConcept& entry, int language) {
    if (!HeaderFits(entry.header))
        return LexiconPlace(entry.file, entry.line) + "the header items of concept '" + entry.name +
               "' hold '#', LF or NUL";
    for (const LexiconWord& w : entry.words[language]) {
        if (!WordFits(w.word))
            return LexiconPlace(w.file, w.line) + "the word '" + w.word + "' holds a digit, LF or NUL";
        for (size_t i = 0; i < w.infos.size(); ++i) {
            if (!MemberInfoFits(w.infos[i], i == 0))
                return LexiconPlace(w.file, w.line) + "the member info '" + w.infos[i] + "' of '" + w.word +
                       "' does not fit a token (it needs an 'r' before any 'm', no blank, '|', LF or NUL, "
                       "and "
                       "the first does not begin with a digit or '#')";
        }
    }
    return "";
}

// Concept 12, member 3 and the infos A and B give 12#3A|B; without member number and infos the
// token is 12r. Member number 0 is written as #0, only negative ones are left out.
std::string Token(int conceptNumber, const LexiconWord& word) {
    std::string token = std::to_string(conceptNumber);
    if (word.memberNumber >= 0) token += "#" + std::to_string(word.memberNumber);
    for (size_t i = 0; i < word.infos.size(); ++i) {
        if (i > 0) token += '|';
        token += word.infos[i];
    }
    if (word.infos.empty()) token += 'r'; // every member info carries the 'r'
    return token;
}

} // namespace

bool BuildWordDatabase(const Lexicon& lexicon, int language, const WdbOptions& options, std::string& bytes,
                       std::string& error, WdbStats* stats) {
    bytes.clear();
    if (language < 0 || language >= kLexiconLanguages) {
        error = "no language " + std::to_string(language);
        return false;
    }
    const int conceptCount = static_cast<int>(lexicon.concepts.size());
    if (conceptCount > 32767) {
        error = "more than 32767 concepts";
        return false;
    }

    // Head words with their tokens in ascending concept number.
    std::vector<HeadWord> heads;
    std::unordered_map<std::string, size_t> headIndex;
    std::vector<std::vector<int>> lineOf(conceptCount); // per concept and word slot: its word-list line
    for (int c = 0; c < conceptCount; ++c) {
        const std::string misfit = Misfit(lexicon.concepts[c], language);
        if (!misfit.empty()) {
            error = misfit;
            return false;
        }
        const auto& words = lexicon.concepts[c].words[language];
        lineOf[c].assign(words.size(), -1);
        for (size_t slot = 0; slot < words.size(); ++slot) {
            const LexiconWord& w = words[slot];
            auto [it, added] = headIndex.try_emplace(w.word, heads.size());
            if (added) heads.push_back(HeadWord{&w, w.word, {}});
            HeadWord& head = heads[it->second];
            if (!head.tokens.empty() && head.tokens.back().conceptIndex == c) {
                error = LexiconPlace(w.file, w.line) + "'" + w.word + "' given twice in concept '" +
                        lexicon.concepts[c].name + "'";
                return false;
            }
            head.tokens.push_back(TokenRef{c, static_cast<int>(slot), Token(c + 1, w)});
        }
    }
    std::vector<size_t> order(heads.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&heads](size_t a, size_t b) {
        return FoldCompareExact(heads[a].word.c_str(), heads[b].word.c_str()) < 0;
    });

    // The word list.
    std::vector<std::string> lines;
    for (size_t h : order) {
        const HeadWord& head = heads[h];
        std::string line = head.word;
        bool hasToken = false;
        for (const TokenRef& t : head.tokens) {
            const size_t added = t.token.size() + (hasToken ? 1 : 0);
            if (line.size() + added >= kLineLimit) {
                if (!hasToken || head.word.size() + t.token.size() >= kLineLimit) {
                    error = LexiconPlace(head.first->file, head.first->line) + "the line of '" + head.word +
                            "' would reach 2020 characters";
                    return false;
                }
                lines.push_back(std::move(line));
                line = head.word;
                hasToken = false;
            }
            if (hasToken) line += ' ';
            line += t.token;
            hasToken = true;
            lineOf[t.conceptIndex][t.slot] = static_cast<int>(lines.size());
        }
        lines.push_back(std::move(line));
    }

    IndexedTextOptions wordOptions;
    wordOptions.letterTable = options.letterTable;
    wordOptions.addressing = LineAddressing::Entries;
    std::optional<IndexedText> wordText =
        BuildSection(lines, wordOptions, options.wordLinesPerBlock, 8, BlocksForEntries, "word list", error);
    if (!wordText) return false;

    // The concept text.
    std::vector<std::string> records;
    records.reserve(conceptCount);
    for (int c = 0; c < conceptCount; ++c) {
        const LexiconConcept& entry = lexicon.concepts[c];
        std::string record = entry.header;
        record += record.empty() ? "#" : " #";
        for (size_t slot = 0; slot < lineOf[c].size(); ++slot) {
            if (slot > 0) record += ' ';
            record += std::to_string(wordText->lineStarts[lineOf[c][slot]]);
        }
        if (record.size() >= kLineLimit) {
            error = LexiconPlace(entry.file, entry.line) + "the record of concept '" + entry.name +
                    "' would reach 2020 characters";
            return false;
        }
        records.push_back(std::move(record));
    }
    IndexedTextOptions conceptOptions;
    conceptOptions.addressing = LineAddressing::Records;
    std::optional<IndexedText> conceptText = BuildSection(
        records, conceptOptions, options.conceptLinesPerBlock, 1, BlocksForRecords, "concept text", error);
    if (!conceptText) return false;

    std::ostringstream out(std::ios::binary);
    if (options.header) {
        size_t textBytes = 0;
        for (const std::string& text : lexicon.texts) textBytes += text.size() + 2;
        if (14 + textBytes > 32767) {
            error = "the header texts are too long for the header";
            return false;
        }
        VersionInfo header;
        header.SetVersions(lexicon.dataVersion, lexicon.secondVersion, lexicon.formatLevel);
        for (int n = 1; n <= 3; ++n) header.SetText(n, lexicon.texts[n - 1].c_str());
        header.SetHeaderLength(0);
        header.Write(out);
    }
    out.write(wordText->bytes.data(), static_cast<std::streamsize>(wordText->bytes.size()));
    out.write(conceptText->bytes.data(), static_cast<std::streamsize>(conceptText->bytes.size()));
    bytes = std::move(out).str();

    if (stats) {
        stats->wordLines = static_cast<int>(lines.size());
        stats->records = conceptCount;
        stats->wordLinesPerBlock = wordOptions.linesPerBlock;
        stats->conceptLinesPerBlock = conceptOptions.linesPerBlock;
        stats->bytes = bytes.size();
    }
    return true;
}

bool WriteWordDatabase(const Lexicon& lexicon, int language, const WdbOptions& options,
                       const std::string& path, std::string& error, WdbStats* stats) {
    std::string bytes;
    if (!BuildWordDatabase(lexicon, language, options, bytes, error, stats)) return false;
    if (!WriteAll(path, bytes)) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}
