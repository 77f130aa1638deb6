/*
 * Answers questions about an attribute text by walking it in place; no parsed list is kept, so
 * each question scans the text again. NextItem does the stepping, while ItemNumber and ItemLetter
 * decode the item at a position. The ownership flag decides whether SetText copies or borrows and
 * whether Free deletes, so it must match the text held whenever Free runs.
 */
#include "engine/attributes.h"

#include <algorithm>
#include <cstring>

#include "engine/textfuncs.h"

// The flag is set first because SetText reads it to choose between copying and borrowing.
Attributes::Attributes(const Attributes& other) : owns(other.owns) {
    SetText(other.text);
}

Attributes& Attributes::operator=(const Attributes& other) {
    if (&other == this) return *this;
    // Must run under the old flag: with other's flag, an owned copy could leak or a borrowed text
    // be deleted.
    Free();
    owns = other.owns;
    SetText(other.text);
    return *this;
}

void Attributes::Free() {
    if (owns) delete[] const_cast<char*>(text);
    text = nullptr;
}

void Attributes::SetText(const char* newText) {
    // Copy before freeing: newText may be, or point into, the text held now.
    const char* kept = owns ? DupString(newText) : newText;
    Free();
    text = kept;
}

// The flag changes only after Free, which would otherwise delete a borrowed text. Copying comes
// first since newText may be the text about to be freed.
void Attributes::SetOwnedText(const char* newText) {
    const char* copy = DupString(newText);
    Free();
    owns = 1;
    text = copy;
}

void Attributes::Print(std::ostream& out) const {
    if (text != nullptr) out << text;
}

const char* Attributes::NextItem(const char* position) {
    if (position == nullptr || *position == '\0') return position;
    // The first character is skipped whatever it is, so every step advances; "12h3" is the items
    // '?' 2 and h 3.
    ++position;
    while (IsAsciiDigit(static_cast<unsigned char>(*position))) ++position;
    return position;
}

// A bare letter gives 0, distinct from -1 for no item. Only a digit starts a number: "h-4" reads
// as h 0, then '-' 4.
int16_t Attributes::ItemNumber(const char* position) {
    if (position == nullptr || *position == '\0') return -1;
    int16_t number = 0;
    if (IsAsciiDigit(static_cast<unsigned char>(position[1]))) ParseShort(position + 1, number);
    return number;
}

char Attributes::ItemLetter(const char* position) {
    if (position == nullptr || *position == '\0') return '?';
    return IsAsciiDigit(static_cast<unsigned char>(*position)) ? '?' : *position;
}

int16_t Attributes::Count() const {
    int n = 0;
    for (const char* p = text; p != nullptr && *p != '\0'; p = NextItem(p)) ++n;
    return static_cast<int16_t>(n);
}

AttributeItem Attributes::GetItem(int n) const {
    if (n < 0) return {};
    const char* p = text;
    for (int i = 0; i < n && p != nullptr && *p != '\0'; ++i) p = NextItem(p);
    if (p == nullptr || *p == '\0') return {};
    return {ItemLetter(p), ItemNumber(p)};
}

// Searches raw characters, not items, so letter must not be a digit: '1' would match inside "f12".
// NUL is refused because strchr would find the terminator.
const char* Attributes::FindLetter(char letter) const {
    if (text == nullptr || letter == '\0') return nullptr;
    return std::strchr(text, letter);
}

int16_t Attributes::NumberOf(char letter) const {
    const char* p = FindLetter(letter);
    return p != nullptr ? ItemNumber(p) : -1;
}

char Attributes::LetterOf(int16_t number) const {
    for (const char* p = text; p != nullptr && *p != '\0'; p = NextItem(p))
        if (ItemNumber(p) == number) return ItemLetter(p);
    return '?';
}

bool Attributes::HasNumber(int16_t number) const {
    for (const char* p = text; p != nullptr && *p != '\0'; p = NextItem(p))
        if (ItemNumber(p) == number) return true;
    return false;
}

// A bare letter counts as 0, so "h4f12x" has minimum 0 and maximum 12.
int16_t Attributes::MinNumber() const {
    const char* p = text;
    if (p == nullptr || *p == '\0') return -1;
    int16_t least = ItemNumber(p);
    for (p = NextItem(p); *p != '\0'; p = NextItem(p)) least = std::min(least, ItemNumber(p));
    return least;
}

int16_t Attributes::MaxNumber() const {
    const char* p = text;
    if (p == nullptr || *p == '\0') return -1;
    int16_t most = ItemNumber(p);
    for (p = NextItem(p); *p != '\0'; p = NextItem(p)) most = std::max(most, ItemNumber(p));
    return most;
}

std::ostream& operator<<(std::ostream& out, const Attributes& attributes) {
    attributes.Print(out);
    return out;
}
