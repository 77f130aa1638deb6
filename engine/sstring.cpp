/*
 * Holds one heap copy of a text, with a null pointer standing for no text. The constructors and
 * Set get their copy from DupString, and buffers are released with delete[]. Write and Read carry
 * the text through a stream behind a 16-bit length.
 */
#include "engine/sstring.h"

#include <cstring>
#include <new>

#include "engine/textfuncs.h"

sString::sString(const char* text) : text(DupString(text)) {}

sString::sString(const sString& other) : text(DupString(other.text)) {}

sString::~sString() {
    delete[] text;
}

sString& sString::Set(const char* newText) {
    if (newText == text) return *this;
    // Copy before freeing: newText may point into the held text.
    char* copy = DupString(newText);
    delete[] text;
    text = copy;
    return *this;
}

int sString::Length() const {
    return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
}

void sString::Clear() {
    delete[] text;
    text = nullptr;
}

int16_t sString::Compare(const char* other) const {
    if (text == nullptr || other == nullptr) return text == other ? 0 : 1;
    const unsigned char* a = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other);
    while (*a != '\0' && *a == *b) ++a, ++b;
    // Bytes count as unsigned, and a text that ends first meets the other with its terminator:
    // "ab" against "abc" gives 0 - 99 = -99.
    return static_cast<int16_t>(*a - *b);
}

void sString::Write(std::ostream& out) const {
    int length = Length();
    if (length > INT16_MAX) length = INT16_MAX;
    int16_t field = static_cast<int16_t>(length);
    WriteShorts(out, &field, 1);
    if (length > 0) out.write(text, length);
}

void sString::Read(std::istream& in) {
    Clear();
    int16_t length = 0;
    ReadShorts(in, &length, 1);
    if (!in || length <= 0) return;
    char* bytes = new (std::nothrow) char[static_cast<size_t>(length) + 1];
    if (bytes == nullptr) {
        in.ignore(length); // keep the stream at the next field
        return;
    }
    in.read(bytes, length);
    // A partial text is dropped rather than kept, so text stays null as Clear left it.
    if (in.gcount() != length) {
        delete[] bytes;
        return;
    }
    bytes[length] = '\0';
    text = bytes;
}
