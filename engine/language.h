// Language identities: a table of language letters with one flag per letter. The resource texts and
// the morphology facade record with it which languages' parts or files are present.
//
// A language's index is the position of its letter; with the program's letters "NEFDSI": N 0 Dutch,
// E 1 English, F 2 French, D 3 German, S 4 Spanish, I 5 Italian. This is the language index used
// throughout the system.
#pragma once

#include <cstdint>
#include <vector>

// The program's language letters, in language-index order.
inline constexpr char kLanguageLetters[] = "NEFDSI";

class LanguageID {
public:
    // The letters are borrowed and must outlive the object; null gives kLanguageLetters. All flags 0,
    // exclusive mode on.
    explicit LanguageID(const char* letters = nullptr);

    int16_t Count() const { return count_; }
    // Letter i, '?' outside 0 .. Count()-1.
    char LetterAt(int i) const;
    // The first index whose letter equals c exactly or after ASCII upper-casing of both; -1 when none.
    int16_t IndexOf(char c) const;

    // Flag i, 0 outside.
    uint8_t GetFlag(int i) const;
    // Sets flag i; an index outside 0 .. Count()-1 is ignored.
    void SetFlag(int i, uint8_t v);
    void SetAll(uint8_t v);
    // The number of non-zero flags.
    int16_t CountSet() const;

    void SetExclusive(uint8_t v) { exclusive_ = v; }
    uint8_t IsExclusive() const { return exclusive_; }
    // For every character of text whose ASCII upper-case form equals a letter: in exclusive mode all
    // flags are cleared and that letter's flag set, otherwise that letter's flag is inverted. A null
    // text changes nothing.
    void Toggle(const char* text);

private:
    const char* letters_;
    int16_t count_;
    std::vector<uint8_t> flags_;
    uint8_t exclusive_ = 1;
};
