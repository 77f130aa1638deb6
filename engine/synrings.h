// Synonym rings: the groups of sense codes within which a concept's words count as synonyms, read from
// the text of a concept's 'S' token (the text after the 'S'; it holds no blank).
//
// | first character          | kind             | rings                                                  |
// |--------------------------|------------------|--------------------------------------------------------|
// | '*'                      | 3, all           | none; every word is a synonym of every other           |
// | '-'                      | 2, none          | none                                                   |
// | '?'                      | 0, not stated    | none                                                   |
// | anything else, or empty  | 1, list          | rings separated by the separator (';' for the token),  |
// |                          |                  | each a number set in sNumbers text form: 1,3-5,7       |
//
// The rings are sNumbers owned by the list, in the order of the text.
#pragma once

#include "engine/plist.h"
#include "engine/snumbers.h"

#include <cstdint>
#include <ostream>

class SynRings : public PList<sNumbers> {
public:
    static constexpr int16_t KindNotStated = 0;
    static constexpr int16_t KindList = 1;
    static constexpr int16_t KindNone = 2;
    static constexpr int16_t KindAll = 3;

    // An empty owning list, kind 0, no error; then Parse (text).
    SynRings(const char* text, char separator);

    // Reads the kind and the rings of text, replacing those read before. A null text changes nothing
    // and gives 0. Otherwise returns the error flag: 1 when a ring is not a valid number set (or cannot
    // be stored); the rings before it stay, the faulty one and the rest of the text are dropped.
    int16_t Parse(const char* text);

    // This object when the error flag is 0, else null.
    SynRings* Valid() { return error_ ? nullptr : this; }
    const SynRings* Valid() const { return error_ ? nullptr : this; }

    // '*', '-' or '?' for the kinds 3, 2, 0; for kind 1 every ring's text form, separated by the
    // separator.
    void Print(std::ostream& out) const;

    // Re-expresses every ring by 1-based positions in numbers: a value found there becomes the position
    // of its first occurrence, values of 1 or more that are not found are dropped, other values stay.
    // Returns 0.
    int16_t Filter(const sNumbers& numbers);

    int16_t Kind() const { return kind_; }
    char Separator() const { return separator_; }
    int16_t Error() const { return error_; }

private:
    int16_t kind_ = KindNotStated;
    char separator_;
    int16_t error_ = 0;
};

std::ostream& operator<<(std::ostream& out, const SynRings& rings);
