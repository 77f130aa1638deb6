// Writer of word databases (the file layout is tabulated in engine/reader.h): one language of a lexicon
// (tools/lexicon.h) as the optional header, the word list and the concept text, each text behind its
// record index.
//
// Word list: one line per head word, in FoldCompareExact order (which the reader's folded bisection
// relies on, and which keeps folded-equal head words adjacent); the line is the head word directly
// followed by its concept tokens in ascending concept number, separated by single blanks. A line that
// would reach 2020 characters goes on in a further line with the same head word. The index has the
// first-letter table (29 values) unless told otherwise.
//
// Concept text: record n for concept n of the lexicon, also for a concept without words in this
// language: the header items, " #", then the word-list positions of the lines that carry the concept's
// words, in the order in which the lexicon gives the words.
#pragma once

#include "tools/lexicon.h"

#include <cstdint>
#include <string>

struct WdbOptions {
    bool header = true;                // write the header (magic, versions, texts)
    bool letterTable = true;           // word-list index with the first-letter table ("TnX"), else "LpH"
    uint16_t wordLinesPerBlock = 0;    // 0: 8, raised until the index has at most 32767 blocks
    uint16_t conceptLinesPerBlock = 0; // 0: 1 (every record indexed), raised likewise
};

// What the writer chose and built, for reports and dumps.
struct WdbStats {
    int wordLines = 0;
    int records = 0;
    uint16_t wordLinesPerBlock = 0;
    uint16_t conceptLinesPerBlock = 0;
    size_t bytes = 0;
};

// Builds the database of one language (0 .. 5) into bytes. False with a message in error (naming the
// source file and line where there is one) when a line or record would reach 2020 characters, a word is
// given twice in one concept, the lines per block give more than 32767 index blocks, or a text does not
// fit the format: a word holding a digit, LF or NUL; a member info holding a blank, '|', LF or NUL, or
// without an 'r' before any 'm', or (the first of a word) beginning with a digit or '#'; header items
// holding '#', LF or NUL; header texts too long for the header.
bool BuildWordDatabase(const Lexicon& lexicon, int language, const WdbOptions& options, std::string& bytes,
                       std::string& error, WdbStats* stats = nullptr);

// The same, written to a file (created, or replaced whole: WriteAll in tools/fileio.h). False also when
// the file cannot be written, which then stays as it was.
bool WriteWordDatabase(const Lexicon& lexicon, int language, const WdbOptions& options,
                       const std::string& path, std::string& error, WdbStats* stats = nullptr);
