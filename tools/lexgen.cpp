/*
 * Makes up a dictionary source from a seed and, on request, word databases from it. A WordMaker
 * per language fills a vocabulary of distinct words; these are dealt out over the concepts as
 * indices, and then concepts and words are printed in the grammar that LexiconParser reads.
 * Vocabulary and dealing draw from the language's own random stream, headers and member infos from
 * a separate one. BuildSyntheticDatabases runs the text through the real parser, so generator and
 * parser must change together.
 */
#include "tools/lexgen.h"

#include "engine/conceptlib.h"

#include "tools/cp437.h"
#include "tools/lexicon.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace {

// The entries begin with a lower-case ASCII letter, which Word relies on when it changes case by
// adding or subtracting 32 on the first byte.
const std::vector<std::string> kOnsets = {"b",  "c",  "d",  "f",   "g", "h",  "k",  "l",  "m",  "n",
                                          "p",  "r",  "s",  "t",   "v", "w",  "z",  "br", "st", "tr",
                                          "kl", "gr", "pl", "sch", "j", "qu", "ch", "sp", "fl", "dr"};
// Code page 437: é ü ä ö è à â ç ñ.
const std::vector<std::string> kVowels = {"a",
                                          "e",
                                          "i",
                                          "o",
                                          "u",
                                          "aa",
                                          "ee",
                                          "oo",
                                          "ie",
                                          "ei",
                                          "au",
                                          "ou",
                                          "\x82",
                                          "\x81",
                                          "\x84",
                                          "\x94",
                                          "\x8A",
                                          "\x85",
                                          "\x83",
                                          "\x87"
                                          "a",
                                          "\xA4"
                                          "o"};
const std::vector<std::string> kCodas = {"",  "",  "",   "n",  "r",    "s",  "t", "l",
                                         "k", "m", "nd", "st", "\xE1", "ng", "x"};

class WordMaker {
public:
    // Unsigned arithmetic wraps here. The language term gives the languages of one seed different
    // streams: with seed 1, language 0 starts from 7919 and language 1 from 112648.
    WordMaker(uint32_t seed, int language)
        : rng_(seed * 7919u + static_cast<uint32_t>(language) * 104729u), language_(language) {}

    // About a third of the onsets come from the whole list, the others from eight neighbours
    // starting at language * 5. Language 1 draws from indices 5 to 12, language 5 from 25 to 29
    // and, wrapped, 0 to 2.
    std::string Syllables(int n) {
        std::string w;
        for (int i = 0; i < n; ++i) {
            // Each language prefers its own slice of the onsets, so the vocabularies differ.
            const size_t onset = rng_() % 3 == 0
                                     ? rng_() % kOnsets.size()
                                     : (static_cast<size_t>(language_) * 5 + rng_() % 8) % kOnsets.size();
            w += kOnsets[onset];
            w += kVowels[rng_() % kVowels.size()];
            w += kCodas[rng_() % kCodas.size()];
        }
        return w;
    }

    // One roll decides the sort of word: below 2 a case variant, 2 to 4 two parts with a blank
    // between, otherwise a single part. The result may repeat an earlier word; the caller has to
    // settle that.
    std::string Word(const std::vector<std::string>& earlier) {
        const uint32_t roll = rng_() % 100;
        if (roll < 2 && !earlier.empty()) {
            // A folded-equal spelling variant of an earlier word: another case of its first letter.
            std::string w = earlier[rng_() % earlier.size()];
            if (w[0] >= 'a' && w[0] <= 'z')
                w[0] = static_cast<char>(w[0] - 32);
            else if (w[0] >= 'A' && w[0] <= 'Z')
                w[0] = static_cast<char>(w[0] + 32);
            return w;
        }
        std::string w = Syllables(1 + static_cast<int>(rng_() % 4));
        if (roll < 5) w += " " + Syllables(1 + static_cast<int>(rng_() % 2));
        const bool capital = language_ == 3 ? rng_() % 10 < 6 : rng_() % 20 == 0;
        if (capital && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 32);
        return w;
    }

    std::mt19937& Rng() { return rng_; }

private:
    std::mt19937 rng_;
    int language_;
};

// Gives a code of 1 to 3 and, one time in four, a second of 4 to 6 that may carry a 'b', such as
// 1/5b.
std::string SenseCodes(std::mt19937& rng) {
    std::string codes = std::to_string(1 + rng() % 3);
    if (rng() % 4 == 0) codes += "/" + std::to_string(4 + rng() % 3) + (rng() % 2 ? "b" : "");
    return codes;
}

} // namespace

void WriteSyntheticLexicon(std::ostream& out, const LexGenOptions& options) {
    const int concepts = std::clamp(options.concepts, 1, 32767);
    const int languages = std::clamp(options.languages, 0, kLexiconLanguages);
    const int memberships = std::max(options.wordsPerLanguage, 0);
    std::mt19937 rng(options.seed);

    // Per language: the words of each concept (word indices into the vocabulary).
    std::vector<std::vector<std::string>> vocabulary(languages);
    std::vector<std::vector<std::vector<int>>> members(languages, std::vector<std::vector<int>>(concepts));
    for (int l = 0; l < languages; ++l) {
        WordMaker maker(options.seed, l);
        const int distinct = std::max(1, memberships * 3 / 4);
        std::unordered_set<std::string> seen;
        auto& words = vocabulary[l];
        words.reserve(distinct);
        while (static_cast<int>(words.size()) < distinct) {
            // A clash grows by a syllable until it is new. The set compares exact bytes, so
            // variants that differ in case can stand side by side.
            std::string w = maker.Word(words);
            while (!seen.insert(w).second) w += maker.Syllables(1);
            words.push_back(std::move(w));
        }
        std::vector<int> ids(memberships);
        // The first ids take each word once. Of the rest about a quarter go to the first sixteenth
        // of the vocabulary: 400000 memberships leave 100000 repeats, some 25000 of them drawn
        // from 18750 words.
        for (int i = 0; i < memberships; ++i) {
            if (i < distinct)
                ids[i] = i;
            else if (maker.Rng()() % 4 == 0)
                ids[i] = static_cast<int>(maker.Rng()() % std::max(1, distinct / 16)); // much-used words
            else
                ids[i] = static_cast<int>(maker.Rng()() % distinct);
        }
        // Unshuffled, the repeated words would all land in the last concepts.
        std::shuffle(ids.begin(), ids.end(), maker.Rng());
        for (int i = 0; i < memberships; ++i) {
            // The product needs 64 bits: 399999 * 32767 is over 13 thousand million, and divided
            // by 400000 it gives 32766, the last index.
            auto& list = members[l][static_cast<int64_t>(i) * concepts / std::max(memberships, 1)];
            // A word dealt twice to one concept is listed once, so a language may get slightly
            // fewer memberships than asked for.
            if (std::find(list.begin(), list.end(), ids[i]) == list.end()) list.push_back(ids[i]);
        }
    }

    static const int kPartsOfSpeech[] = {7, 7, 7, 7, 4, 4, 9, 9, 10, 5};
    out << "# synthetic lexicon: " << concepts << " concepts, " << memberships << " words per language, seed "
        << options.seed << "\n";
    out << "version 1 0 1\ntext1 synthetic\n";
    for (int c = 0; c < concepts; ++c) {
        const int pos = kPartsOfSpeech[rng() % 10];
        out << "concept g" << c + 1 << ' ' << pos;
        if (rng() % 3 == 0) out << ' ' << 1 + rng() % 20;
        switch (rng() % 4) {
        case 0:
            out << " S*";
            break;
        case 1:
            out << " S1,2;3";
            break;
        case 2:
            out << " S-";
            break;
        default:
            break;
        }
        out << '\n';
        for (int l = 0; l < languages; ++l) {
            for (int id : members[l][c]) {
                // The vocabulary is held in code page 437 and the source format is UTF-8; the
                // parser converts the word back.
                out << kLexiconLanguageCodes[l] << ' ' << Cp437ToUtf8(vocabulary[l][id]) << " : "
                    << SenseCodes(rng) << " h" << pos;
                if (pos == 7 && l != 1) out << " g" << 1 + rng() % 3;
                // The morphology code must close its member info, and the member number below must
                // close the line; ParseWord refuses other orders.
                if (rng() % 3 == 0) out << " m " << (pos == 4 ? 'V' : 'N') << 1 + rng() % 40;
                if (rng() % 6 == 0) out << " | " << SenseCodes(rng) << " h" << pos;
                if (rng() % 20 == 0) out << " #" << rng() % 3;
                out << '\n';
            }
        }
    }
}

std::string SyntheticLexicon(const LexGenOptions& options) {
    std::ostringstream out;
    WriteSyntheticLexicon(out, options);
    return out.str();
}

bool BuildSyntheticDatabases(const LexGenOptions& options, const std::string& dir, Lexicon& lexicon,
                             std::vector<WdbStats>& stats, std::string& error) {
    LexiconParser parser;
    if (!parser.ParseText(SyntheticLexicon(options), "synthetic.lex")) {
        error = parser.Error();
        return false;
    }
    // After a failure stats lists the databases finished so far, while lexicon is replaced at the
    // very end and keeps its old content.
    stats.clear();
    for (int language = 0; language < options.languages; ++language) {
        WdbStats one;
        const std::string path = dir + "/" + ConceptLib::LanguageStem(language) + ".wdb";
        if (!WriteWordDatabase(parser.Result(), language, WdbOptions{}, path, error, &one)) return false;
        stats.push_back(one);
    }
    lexicon = std::move(parser.Result());
    return true;
}
