// Small word databases for the reader and concept-library tests: built from a lexicon with the tools'
// writer, or assembled from raw lines and records (for files the writer would never make), in a
// scratch directory of their own.
#pragma once

#include "engine/fold.h"
#include "tools/indexedtext.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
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

} // namespace wdbtest
