// Attributes: an attribute text and the questions asked about its items.
//
// An attribute text is a run of items without separators. An item is one character (normally a letter)
// followed by any number of decimal digits; its number is the value of those digits (0 when there are
// none); an item whose character is a digit has the letter '?'. The letter 'h' carries the part of speech
// (4 verb, 7 noun, 9 and 10 adjective). So "h4f12x" holds h 4, f 12 and x 0.
//
// The text is either borrowed (the owner keeps it alive) or, when the object owns it, a private copy that
// the object frees. A missing item reads as the letter '?' and the number -1.
#pragma once

#include <cstdint>
#include <ostream>

struct AttributeItem {
    char letter = '?';
    int16_t number = -1;
};

class Attributes {
public:
    Attributes() = default;
    // Borrows text.
    explicit Attributes(const char* text) : text(text) {}
    // Takes other's ownership flag, then SetText with other's text (a copy when owning).
    Attributes(const Attributes& other);
    ~Attributes() { Free(); }
    // Free, take other's ownership flag, SetText with other's text. Assigning an object to itself leaves
    // it as it is.
    Attributes& operator=(const Attributes& other);

    // Frees the text when owning; no text afterwards in any case (the flag stays).
    void Free();
    // Replaces the text: a private copy when owning, the pointer itself when not; null leaves none. When
    // owning and the copy cannot be had, no text is left.
    void SetText(const char* newText);
    // Makes the object owning, then SetText: the object keeps its own copy of text.
    void SetOwnedText(const char* newText);

    // The text, "" when there is none.
    const char* GetText() const { return text != nullptr ? text : ""; }
    bool Owns() const { return owns != 0; }
    // Writes the text; nothing when there is none.
    void Print(std::ostream& out) const;

    int16_t Count() const;
    bool IsEmpty() const { return Count() == 0; }
    // Item n (from 0); ('?', -1) when there is no text or fewer than n + 1 items.
    AttributeItem GetItem(int n) const;
    int16_t GetNumber(int n) const { return GetItem(n).number; }
    char GetLetter(int n) const { return GetItem(n).letter; }
    // The number of the item at the first occurrence of letter in the text; -1 when it does not occur or
    // there is no text. The part of speech is NumberOf('h').
    int16_t NumberOf(char letter) const;
    // The letter of the first item with that number, '?' when none.
    char LetterOf(int16_t number) const;
    bool HasNumber(int16_t number) const;
    // The smallest and largest item number; -1 without items.
    int16_t MinNumber() const;
    int16_t MaxNumber() const;
    // Position of the first occurrence of letter in the text; null when none (also for the NUL).
    const char* FindLetter(char letter) const;

    // Walking the items by position: the position after the item at position (one character, then the
    // digits that follow it; the end of the text stays the end), and the item's number and letter (-1 and
    // '?' at the end of the text or for a null position).
    static const char* NextItem(const char* position);
    static int16_t ItemNumber(const char* position);
    static char ItemLetter(const char* position);

private:
    const char* text = nullptr;
    uint8_t owns = 0;
};

std::ostream& operator<<(std::ostream& out, const Attributes& attributes);
