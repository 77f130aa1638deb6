// Small text functions of the dictionary engine: plain ASCII character classes, trimming and stripping
// in place, decimal field parsers, string duplication, and the transfer of 16-bit and 32-bit word arrays
// between memory and byte streams.
//
// All texts are NUL-ended byte strings (code page 437). None of these functions accepts a null text,
// except DupString. None reports a failure: a missing digit shows as the value -1, stream failures stay
// in the stream's state.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

// White space: TAB, LF, VT, FF, CR (0x09-0x0D) and blank. No byte from 0x80 up is white space.
inline bool IsAsciiSpace(unsigned char c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}

// Decimal digits 0x30-0x39 only.
inline bool IsAsciiDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Removes leading and trailing white space in place (the rest moves to the start of text).
// Returns the remaining length, 0 for a text of white space only.
int16_t TrimSpace(char* text);

// Removes in place every byte of text that occurs in the NUL-ended set. Returns text.
char* StripChars(char* text, const char* set);

// Reads the run of decimal digits at the start of text (no sign, no leading blanks) into value,
// accumulated modulo 2^16, and returns the position just after the digits. Without a digit, value is -1
// and the start of text is returned.
const char* ParseShort(const char* text, int16_t& value);
inline char* ParseShort(char* text, int16_t& value) {
    return const_cast<char*>(ParseShort(static_cast<const char*>(text), value));
}

// As ParseShort, into a signed 32-bit value accumulated modulo 2^32.
const char* ParseLong(const char* text, int32_t& value);
inline char* ParseLong(char* text, int32_t& value) {
    return const_cast<char*>(ParseLong(static_cast<const char*>(text), value));
}

// A new copy of text (length plus one bytes, allocated with new[]; the caller frees it with delete[]).
// Null when text is null or the storage cannot be had.
char* DupString(const char* text);

// Read n 16-bit or 32-bit words stored little-endian (2n or 4n bytes) into array, whatever the host's
// byte order. A short read shows only in the stream's state; the words it could not fill are set to 0.
// Nothing is read for n <= 0. Return 0.
int16_t ReadShorts(std::istream& in, int16_t* array, int n);
int16_t ReadShorts(std::istream& in, uint16_t* array, int n);
int16_t ReadLongs(std::istream& in, int32_t* array, int n);
int16_t ReadLongs(std::istream& in, uint32_t* array, int n);

// Write n 16-bit or 32-bit words as 2n or 4n little-endian bytes. Nothing is written for n <= 0.
// Return 0; a failing write shows in the stream's state.
int16_t WriteShorts(std::ostream& out, const int16_t* array, int n);
int16_t WriteShorts(std::ostream& out, const uint16_t* array, int n);
int16_t WriteLongs(std::ostream& out, const int32_t* array, int n);
int16_t WriteLongs(std::ostream& out, const uint32_t* array, int n);
