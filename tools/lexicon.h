// The lexicon source: the text from which mkwdb builds the six word databases.
//
// Plain UTF-8 text in one or more files, read in file-name order. Every character of a word or text must
// exist in code page 437 (the databases' character set); the parser converts them and refuses the line
// otherwise. Lines end in LF (a CR before it is dropped); a UTF-8 byte-order mark at a file's start is
// skipped. Blank lines and lines whose first non-blank character is '#' are ignored. Words of a line are
// separated by blanks or TABs.
//
//   version <data version> <second version> [<format level>]     first file only; default 1 0 1
//   text1 <text>      text2 <text>      text3 <text>               first file only; header texts
//   concept <name> <header items...>
//   <lang> <word> : <member info> [| <member info> ...] [#<member number>]
//
// concept: opens the next concept; concepts are numbered from 1 in the order they appear (1 .. 32767).
//   <name>: letters, digits, '.', '_', '-'; unique in the whole lexicon; used in messages and dumps only.
//   Header items, each a blank-separated token:
//     decimal number      the first is the part of speech (record item 'h'), further ones 'f' items
//     Upper-case token    a concept token (no '#', no control character); the one beginning with 'S'
//                         holds the synonym rings:
//                         S* all, S- none, S? not stated, or rings such as S1,2;3-5 (checked)
//     other item          one printable ASCII character (not a digit, an upper-case letter or '#')
//                         followed by decimal digits (0 .. 32767, or none), e.g. j3 or @2
//   The record is written as the items separated by single blanks, then " #" (just "#" without items)
//   and the word-list positions separated by blanks: "7 j3 S* #120 4031".
//
// <lang> <word>: a word of the open concept; <lang> is one of nl en fr de es it. The word (trimmed) is
//   not empty and holds no digit, control character, '|', '#' or ':'; inner blanks are kept. It holds
//   at least one character that counts in folded comparisons (not only blanks and punctuation, which
//   would match an empty typed word).
//   A word given twice in one concept and language is one word-list token: the member infos of both
//   lines are joined in order, and at most one member number may be given (or both equal).
// <member info>: blank-separated pieces
//     <sense codes>       optional: decimal codes 0 .. 32767 separated by '/', each optionally
//                         followed by 'b' (a secondary sense), e.g. 1, 1/3b, 2/4b/7
//     <attribute items>   a lower-case letter other than 'm' followed by decimal digits (a number
//                         0 .. 32767, or none), e.g. h7 g2;
//                         the first item directly after the sense codes may not be 'b' (the reader
//                         would take it for a sense mark)
//     m <code> or m<code> the morphology code: printable ASCII, no blank, '|' or '#'; nothing may follow
//   written into the word list as r<codes><items>[m<code>] without blanks, e.g. r1/3bh7mN12.
// #<member number>: 0 .. 32767, written as #n after the concept number of the word-list token.
//
// Errors are reported as "<file>:<line>: <message>" and stop the parse.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

constexpr int kLexiconLanguages = 6;

// The source codes of the languages, in language-index order (N E F D S I).
inline constexpr const char* kLexiconLanguageCodes[kLexiconLanguages] = {"nl", "en", "fr", "de", "es", "it"};

// One word of a concept in one language.
struct LexiconWord {
    std::string word;               // head word, code page 437
    std::vector<std::string> infos; // member infos in written form ("r1/3bh7mN12"), code page 437
    int16_t memberNumber = -1;      // -1: the token carries none
    std::string file;               // where the word was (first) given
    int line = 0;
};

struct LexiconConcept {
    std::string name;
    std::string header; // header items in record form, separated by single blanks; code page 437
    std::array<std::vector<LexiconWord>, kLexiconLanguages> words; // per language, in source order
    std::string file;
    int line = 0;
};

struct Lexicon {
    int16_t dataVersion = 1;
    int16_t secondVersion = 0;
    int16_t formatLevel = 1;
    std::array<std::string, 3> texts;     // header texts 1 to 3, code page 437
    std::vector<LexiconConcept> concepts; // concept n is concepts[n - 1]
};

class LexiconParser {
public:
    // Parses one more source file (the first one given may hold the version and text lines). Returns
    // false when the file cannot be read or a line is wrong; Error() then tells where and why, and the
    // lexicon keeps what was parsed before the faulty line.
    bool ParseFile(const std::string& path);
    // The same for a text in memory; name stands for the file in messages.
    bool ParseText(std::string_view text, const std::string& name);
    // Parses every "*.lex" file of a directory in file-name order. False when there is none.
    bool ParseDirectory(const std::string& dir);

    const Lexicon& Result() const { return lexicon_; }
    Lexicon& Result() { return lexicon_; }
    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& file, int line, const std::string& message);
    bool ParseLine(std::string_view line, const std::string& file, int lineNo, bool firstFile);
    bool ParseConcept(std::string_view rest, const std::string& file, int lineNo);
    bool ParseWord(int language, std::string_view rest, const std::string& file, int lineNo);

    Lexicon lexicon_;
    std::string error_;
    int filesParsed_ = 0;
    bool versionSeen_ = false;
    std::array<bool, 3> textSeen_{};
    std::unordered_set<std::string> names_; // concept names, for the uniqueness check
};

// "<file>:<line>: " for a word or concept, for the messages of later steps (the writer).
std::string LexiconPlace(const std::string& file, int line);
