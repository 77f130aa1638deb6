// Small word databases for the reader and concept-library tests: built from a lexicon with the tools'
// writer, or assembled from raw lines and records (for files the writer would never make), in a
// scratch directory of their own; and what a database's texts say of a concept, read record by record
// and line by line, to hold parts against.
#pragma once

#include "engine/concept.h"
#include "engine/fold.h"
#include "engine/reader.h"
#include "tools/indexedtext.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace wdbtest {

class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> serial{0};
        static const unsigned run = std::random_device{}();
        path_ = std::filesystem::temp_directory_path() /
                ("qv-wdb-" + std::to_string(run) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A lexicon built in code: concepts in order (numbered from 1), words per language.
class LexiconBuilder {
public:
    // Opens concept number Count() + 1 with its header items in record form.
    LexiconBuilder& Concept(const std::string& header = "7") {
        LexiconConcept c;
        c.name = "c" + std::to_string(lexicon_.concepts.size() + 1);
        c.header = header;
        c.file = "test.lex";
        c.line = static_cast<int>(lexicon_.concepts.size()) + 1;
        lexicon_.concepts.push_back(std::move(c));
        return *this;
    }
    // Adds a word (code page 437) to the open concept; infos in written form ("r1h7").
    LexiconBuilder& Word(int language, const std::string& word, std::vector<std::string> infos = {"r1"},
                         int memberNumber = -1) {
        LexiconWord w;
        w.word = word;
        w.infos = std::move(infos);
        w.memberNumber = static_cast<int16_t>(memberNumber);
        w.file = "test.lex";
        w.line = static_cast<int>(lexicon_.concepts.size());
        lexicon_.concepts.back().words[language].push_back(std::move(w));
        return *this;
    }
    Lexicon& Get() { return lexicon_; }

private:
    Lexicon lexicon_;
};

// Writes one language of a lexicon; fails the test when the writer refuses.
inline std::string WriteDatabase(const Lexicon& lexicon, int language, const std::string& path,
                                 const WdbOptions& options = {}) {
    std::string error;
    EXPECT_TRUE(WriteWordDatabase(lexicon, language, options, path, error)) << error;
    return path;
}

struct RawOptions {
    std::string header; // bytes put in front (a header or anything else)
    bool letterTable = true;
    uint16_t wordLinesPerBlock = 4;
    uint16_t conceptLinesPerBlock = 4;
};

// A database from raw word-list lines and concept records (without line ends). The positions a record
// needs are those of WordLinePositions.
inline std::string AssembleDatabase(const std::vector<std::string>& lines,
                                    const std::vector<std::string>& records, const RawOptions& options = {}) {
    IndexedTextOptions words;
    words.linesPerBlock = options.wordLinesPerBlock;
    words.letterTable = options.letterTable;
    IndexedTextOptions concepts;
    concepts.linesPerBlock = options.conceptLinesPerBlock;
    concepts.addressing = LineAddressing::Records;
    auto w = BuildIndexedText(lines, words);
    auto c = BuildIndexedText(records, concepts);
    EXPECT_TRUE(w && c);
    if (!w || !c) return {};
    return options.header + w->bytes + c->bytes;
}

// The Huffman positions of the lines of a word list as AssembleDatabase encodes it.
inline std::vector<uint32_t> WordLinePositions(const std::vector<std::string>& lines) {
    IndexedTextOptions words;
    auto w = BuildIndexedText(lines, words);
    return w ? w->lineStarts : std::vector<uint32_t>{};
}

// What a member reads, field by field.
inline std::vector<std::string> Fields(const ConceptMember& m) {
    auto text = [](const char* t) { return t ? std::string(t) : std::string("(null)"); };
    return {text(m.GetText(0)),
            text(m.GetText(1)),
            text(m.GetText(2)),
            text(m.GetText(3)),
            text(m.GetMorphology()),
            std::to_string(m.GetTag()) + "/" + std::to_string(m.GetGrade()) + "/" +
                std::to_string(m.IsSynonym())};
}

// A concept as its texts give it, read through a reader of its own record by record and line by line.
struct ConceptFromTexts {
    bool found = false;
    std::string record;
    std::vector<std::pair<std::string, std::string>> members; // (head word, member info), in order
    std::string attributes;
    std::vector<std::string> tokens;
    bool anyLine = false;             // some position names a line
    std::optional<std::string> after; // then the line after the last of them
};

inline ConceptFromTexts FromTexts(Reader& plain, int16_t number) {
    ConceptFromTexts c;
    const char* record = plain.ReadConceptRecord(number);
    if (!record || !std::strchr(record, '#')) return c;
    c.found = true;
    c.record = record;
    const std::string items = c.record.substr(0, c.record.find('#'));
    std::istringstream header(items);
    bool first = true;
    for (std::string item; header >> item;) {
        if (std::isdigit(static_cast<unsigned char>(item[0]))) {
            c.attributes += (first ? "h" : "f") + item;
            first = false;
        } else if (item[0] >= 'A' && item[0] <= 'Z') {
            c.tokens.push_back(item);
        } else {
            c.attributes += item;
        }
    }
    std::istringstream positions(c.record.substr(c.record.find('#') + 1));
    int32_t last = -1;
    for (int32_t position; positions >> position;) {
        const char* at = plain.ReadLineAt(position);
        if (!at) continue;
        last = position;
        const std::string line = at;
        const size_t wordEnd = line.find_first_of("0123456789");
        std::istringstream tokens(line.substr(wordEnd));
        for (std::string token; tokens >> token;) {
            if (std::stoi(token.substr(0, token.find_first_not_of("0123456789"))) != number) continue;
            for (size_t start = 0;;) {
                const size_t bar = token.find('|', start);
                c.members.emplace_back(line.substr(0, wordEnd), token.substr(start, bar - start));
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
            break;
        }
    }
    if (last >= 0) {
        c.anyLine = true;
        plain.ReadLineAt(last);
        if (const char* next = plain.ReadLineAt(-1)) c.after = next;
    }
    return c;
}

inline void ExpectMembers(const ConceptPart* part, const ConceptFromTexts& want, int16_t number) {
    ASSERT_NE(part, nullptr) << number;
    ASSERT_EQ(part->GetCount(), static_cast<int>(want.members.size())) << number;
    const ConceptMember* m = part->GetFirst();
    for (const auto& [word, info] : want.members) {
        EXPECT_EQ(Fields(*m), Fields(ConceptMember(word.c_str(), info.c_str()))) << number << " " << info;
        m = m->GetNext();
    }
    EXPECT_EQ(m, nullptr);
}

} // namespace wdbtest
