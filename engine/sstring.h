// sString: an owned byte string that may be empty without a buffer.
//
// A string built from null, cleared, or read with a length of 0 or less holds no buffer: Ptr is null and
// Text reads "". A string built from a non-null "" holds a buffer of one byte. Comparison is null-safe,
// so the two kinds of empty string are unequal.
//
// Stream form (Write/Read):
//   offset  size    field
//   0       2       length, signed 16-bit little-endian (0 for an empty string)
//   2       length  the bytes of the text, no terminator
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

class sString {
public:
    sString(const char* text = nullptr); // copies text; null gives an empty string
    sString(const sString& other);
    ~sString();

    // Copies text in place of the held one, unless it is the very pointer already held; null empties the
    // string. When the copy cannot be had, the string becomes empty.
    sString& Set(const char* text);
    sString& operator=(const char* text) { return Set(text); }
    sString& operator=(const sString& other) { return Set(other.text); }

    const char* Text() const { return text != nullptr ? text : ""; }
    const char* Ptr() const { return text; }
    int Length() const;
    void Clear();

    // Both held and given text non-null: their unsigned byte difference at the first difference (0 when
    // equal). Both null: 0. Exactly one null: 1.
    int16_t Compare(const char* other) const;
    bool operator==(const char* other) const { return Compare(other) == 0; }
    bool operator!=(const char* other) const { return Compare(other) != 0; }
    bool operator==(const sString& other) const { return Compare(other.text) == 0; }
    bool operator!=(const sString& other) const { return Compare(other.text) != 0; }

    // Writes the stream form. A text longer than 32767 bytes, which the length field cannot hold, is
    // written cut to its first 32767 bytes.
    void Write(std::ostream& out) const;
    // Frees the held text and reads the stream form. An unreadable length, a length of 0 or less, or
    // bytes that cannot all be read leave the string empty (the stream's state shows a short read).
    void Read(std::istream& in);

private:
    char* text = nullptr;
};
