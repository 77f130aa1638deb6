/*
 * Keeps one flag byte for each letter of a borrowed letter table and converts between letters and
 * their positions in it. A position outside the table reads as '?' or 0 and is ignored on writing.
 */
#include "engine/language.h"

#include <cstring>

namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// count_ is computed from letters_ and flags_ from count_, so the class must go on declaring the
// three in this order.
LanguageID::LanguageID(const char* letters)
    : letters_(letters ? letters : kLanguageLetters), count_(static_cast<int16_t>(std::strlen(letters_))),
      flags_(static_cast<std::size_t>(count_), 0) {}

char LanguageID::LetterAt(int i) const {
    return i >= 0 && i < count_ ? letters_[i] : '?';
}

int16_t LanguageID::IndexOf(char c) const {
    for (int16_t i = 0; i < count_; ++i)
        if (letters_[i] == c || UpperAscii(letters_[i]) == UpperAscii(c)) return i;
    return -1;
}

uint8_t LanguageID::GetFlag(int i) const {
    return i >= 0 && i < count_ ? flags_[static_cast<std::size_t>(i)] : 0;
}

void LanguageID::SetFlag(int i, uint8_t v) {
    if (i >= 0 && i < count_) flags_[static_cast<std::size_t>(i)] = v;
}

void LanguageID::SetAll(uint8_t v) {
    for (uint8_t& f : flags_) f = v;
}

int16_t LanguageID::CountSet() const {
    int16_t n = 0;
    for (uint8_t f : flags_)
        if (f) ++n;
    return n;
}

void LanguageID::Toggle(const char* text) {
    if (!text) return;
    for (; *text; ++text) {
        const char upper = UpperAscii(*text);
        for (int16_t i = 0; i < count_; ++i) {
            if (letters_[i] != upper) continue;
            if (exclusive_) {
                // Clearing first makes the last matching character win: with the default letters,
                // "ED" leaves just D, index 3, set.
                SetAll(0);
                flags_[static_cast<std::size_t>(i)] = 1;
            } else {
                flags_[static_cast<std::size_t>(i)] = flags_[static_cast<std::size_t>(i)] ? 0 : 1;
            }
            break;
        }
    }
}
