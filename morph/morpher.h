// The morphology facade: generates the inflected forms of a word of a given language, word class and
// morphology code.
//
// A morphology code is one or two groups separated by the first "-": the first group selects the paradigm
// of the first book, the second (adjectives) that of the second book. A group is a list of fields separated
// by ","; each field is one paradigm code, and the fields are the word's alternatives. A paradigm code is
// an optional class letter ("V", "N", "A", upper or lower case, first character), then numbers: one followed
// by "x" or "X" is the word number (which blank-separated word of the text to inflect, from 1), one followed
// by "!" the split length, and the last number followed by neither is the code number that the run starts
// with. Blanks are skipped; any other character makes the field bad (code -1).
//
// Morphology files: the file of language i is the directory, the language's stem ("dutch", "english",
// "french", "german", "spanish", "italian") and ".mrf". It is a chunk file (engine/chunkfile.h) whose
// chunks are book images (morph/mbook.h) named "M", the language digit, the class letter and "1" or "2"
// ("M0V1" the Dutch verb book, "M3A2" the second German adjective book). Only adjectives have a second book.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "engine/chunkfile.h"
#include "engine/language.h"
#include "engine/sstring.h"
#include "morph/mbook.h"
#include "morph/menviron.h"

// 0 for a null or empty text, else 1 + the number of ",".
int16_t CountCommaFields(const char* text);

class ParadigmCode {
public:
    ParadigmCode() = default;
    ParadigmCode(const char* text, int field) { Parse(text, field); }

    // Parses field n of text (the text is not changed). Returns the code; -5 for a null text, -1 when the
    // text has fewer than n + 1 fields or the field has no code number or is bad.
    int16_t Parse(const char* text, int n);

    int16_t code = -1;        // the code number a run starts with; -1 when none or bad
    int16_t wordNumber = -1;  // the number before "x"; -1 when absent
    int16_t splitLength = -1; // the number before "!"; -1 when absent
    char wordClass = '?';     // "V", "N", "A" from the first character; "?" when absent
};

class Morpher {
public:
    // Results of LoadBook.
    static constexpr int kLoadOk = 0;
    static constexpr int kLoadNoFile = 1; // no morphology file, not a chunk file, or an invalid language
    static constexpr int kLoadNoChunk = 2;

    Morpher() = default;
    ~Morpher() { Clear(); }
    Morpher(const Morpher&) = delete;
    Morpher& operator=(const Morpher&) = delete;

    // Releases the directory, the path buffer and both books.
    void Clear();
    // directory := a copy of text with "/" appended unless it ends in "\", "/" or ":" (an empty text stays
    // empty: the current directory); null leaves no directory. Languages must be looked up again.
    void SetDirectory(const char* text);
    // Return the new length.
    int SetWord(const char* text);
    int SetMorphCode(const char* text);
    // "V" for part of speech 4, "N" for 7, "A" for 9 and 10, "?" otherwise; returns it.
    char SetWordClass(int16_t partOfSpeech);
    // The letter upper-cased when it is "A", "N" or "V", else "?"; returns it.
    char SetWordClassLetter(char c);
    // The index when it lies in 0 .. 5, else -1; returns the stored value.
    int16_t SetLanguage(int16_t index);
    // The index of the letter among "NEFDSI" (case ignored), -1 when none; returns it.
    int16_t SetLanguageLetter(char c);
    // A program read from a file of its own, and an explicit morphology file for every language.
    void SetProgramFile(const char* path) { programFile_.Set(path); }
    void SetMrfFile(const char* path) {
        mrfFile_.Set(path);
        ForgetMissingChunks();
    }

    const char* GetWord() const { return word_.Text(); }
    const char* GetMorphCode() const { return morphCode_.Text(); }
    char GetWordClass() const { return wordClass_; }
    int16_t GetLanguage() const { return language_; }
    const MBook* Book1() const { return book1_.get(); }
    const MBook* Book2() const { return book2_.get(); }

    // The morphology file when one is set; "" for an index outside 0 .. 5; else directory, stem and ".mrf".
    // The text lives until the next call.
    const char* GetMrfPath(int16_t language);
    // Opens path and reads its chunk directory: 0, or 1 when path names no regular file, the file cannot be
    // opened or is no chunk file.
    int OpenMrf(std::ifstream& in, const char* path);
    // Seeks in to the chunk of exactly that name: 0, or 1 when there is none.
    int SeekChunk(std::istream& in, const char* name);
    // Loads book `which` (0 first, 1 second) of the language and class into slot, reusing the book there
    // when it has that chunk name: kLoadOk, kLoadNoFile, kLoadNoChunk. A chunk whose image is refused gives
    // an empty book (whose run fails). A chunk found missing is remembered for its `which`, so that it is
    // not looked up in the file again (kLoadNoChunk at once) until the directory or the morphology file is
    // set anew: an adjective language without a second book reads its file once, as others do.
    int LoadBook(std::unique_ptr<MBook>& slot, int16_t language, char wordClass, int which);
    // 0, or 1 when book 1 cannot be loaded (book 2 is then released as well).
    int LoadBooks();
    // LoadBooks when a program file is set or class, language, word and code are all set; else 1.
    int LoadIfReady();

    // Alternatives of the morphology code: c1 x max(1, c2) for the field counts of the two groups; 0 when
    // the first group has none.
    int16_t ParadigmCount() const;
    // A new environment holding all forms of alternative n; null when the code has no such field, the
    // books cannot be loaded, or the first book's run does not give 0. The caller owns the result.
    std::unique_ptr<MEnviron> Generate(int n);
    // Prepares env for code c (start code, parts of the word) and runs book: 1 when c has no code number,
    // else MBook::Run's result.
    int RunBook(MEnviron& env, const ParadigmCode& c, const MBook& book);

    // The shape of the form table of the books loaded: rows are book 1's variants, then book 2's.
    int16_t VariantCount() const;
    int16_t FormCount(int i) const;
    int16_t TotalForms() const;
    // Row i's name (a resource key); null without the book or outside its rows.
    const char* VariantName(int i) const;
    // The environment slot of form j of row i; -1 without the book of that row or outside the rows.
    int FormSlot(int i, int j) const;

    // Whether the language's morphology file exists (0 outside 0 .. 5); looked up for every language at
    // the first call after a new directory.
    int HasMorphology(int16_t language);
    void ForgetLanguages() { languagesLookedUp_ = false; }

private:
    void ForgetMissingChunks() {
        missingChunk_[0].clear();
        missingChunk_[1].clear();
    }

    FileContents chunks_;
    std::unique_ptr<MBook> book1_;
    std::unique_ptr<MBook> book2_;
    sString word_;
    sString morphCode_;
    char wordClass_ = 0;
    int16_t language_ = 0;
    sString programFile_;
    sString mrfFile_;
    std::string pathBuffer_;
    std::optional<std::string> directory_;
    bool languagesLookedUp_ = false;
    std::string missingChunk_[2]; // per `which`: the chunk name last found missing, "" for none
    LanguageID languages_;
};
