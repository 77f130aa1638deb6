/*
 * Implements in-place editing of C strings, parsing of leading digits, string duplication, and
 * transfer of word arrays to and from streams. The public parse and array functions are thin
 * overloads: the templates in the unnamed namespace do the work, and the argument types pick the
 * word width. The array functions return 0 in every case, so success has to be read from the
 * stream.
 */
#include "engine/textfuncs.h"

#include <cstring>
#include <new>

int16_t TrimSpace(char* text) {
    // Bytes above 0x7F must reach the test as positive values. The loop relies on the terminating
    // NUL not counting as white space.
    const unsigned char* start = reinterpret_cast<const unsigned char*>(text);
    while (IsAsciiSpace(*start)) ++start;
    size_t length = std::strlen(reinterpret_cast<const char*>(start));
    // Source and target overlap, which memmove allows and memcpy does not. The extra byte moves
    // the NUL along; "  a b \t" becomes "a b \t" and then loses its last two bytes.
    std::memmove(text, start, length + 1);
    while (length > 0 && IsAsciiSpace(static_cast<unsigned char>(text[length - 1]))) text[--length] = '\0';
    return static_cast<int16_t>(length);
}

char* StripChars(char* text, const char* set) {
    // The write position never passes the read position, so the text can be compacted in its own
    // storage.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        // strchr would also find the NUL that ends the set, but the loop stops before a NUL is
        // looked up.
        if (std::strchr(set, *in) == nullptr) *out++ = *in;
    }
    *out = '\0';
    return text;
}

namespace {

// Accumulates the digits at text modulo 2^bits of Unsigned; -1 and the start when there are none.
template <class Unsigned, class Signed>
const char* ParseDigits(const char* text, Signed& value) {
    const char* cursor = text;
    Unsigned accumulated = 0;
    while (IsAsciiDigit(static_cast<unsigned char>(*cursor))) {
        // Unsigned arithmetic makes the overflow well defined. With 16 bits, "65537" reaches 6553
        // * 10 + 7 and the cast keeps 1.
        accumulated = static_cast<Unsigned>(accumulated * 10u + static_cast<unsigned>(*cursor - '0'));
        ++cursor;
    }
    value = cursor == text ? Signed(-1) : static_cast<Signed>(accumulated);
    return cursor;
}

// Bytes are assembled and split explicitly, so the stream order is little-endian on any host.
template <class Word>
int16_t ReadWords(std::istream& in, Word* array, int n) {
    constexpr int size = sizeof(Word);
    constexpr int chunkWords = 256;
    unsigned char bytes[chunkWords * size];
    int done = 0;
    while (done < n) {
        int words = n - done < chunkWords ? n - done : chunkWords;
        in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(words) * size);
        // Whole words only: 3 bytes read for 16-bit words give 1, and the odd byte is dropped.
        int got = static_cast<int>(in.gcount()) / size;
        for (int i = 0; i < got; ++i) {
            uint32_t value = 0;
            // Starts at the highest byte, so 34 12 builds up as 0x12 and then 0x1234.
            for (int b = size - 1; b >= 0; --b) value = (value << 8) | bytes[i * size + b];
            array[done + i] = static_cast<Word>(value);
        }
        done += got;
        // Fewer words than asked for means the stream has ended or failed, so another read would
        // bring nothing.
        if (got < words) break;
    }
    // Clears what was not read, so the caller never sees old content after a short read.
    for (int i = done; i < n; ++i) array[i] = 0;
    return 0;
}

template <class Word>
int16_t WriteWords(std::ostream& out, const Word* array, int n) {
    constexpr int size = sizeof(Word);
    constexpr int chunkWords = 256;
    unsigned char bytes[chunkWords * size];
    // Stops at the first chunk after the stream has failed.
    for (int done = 0; done < n && out;) {
        int words = n - done < chunkWords ? n - done : chunkWords;
        for (int i = 0; i < words; ++i) {
            // A negative short is sign-extended here, which does no harm: -2 becomes FFFFFFFE and
            // only its low bytes FE FF are written.
            uint32_t value = static_cast<uint32_t>(array[done + i]);
            for (int b = 0; b < size; ++b) bytes[i * size + b] = static_cast<unsigned char>(value >> (8 * b));
        }
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(words) * size);
        done += words;
    }
    return 0;
}

} // namespace

const char* ParseShort(const char* text, int16_t& value) {
    // The unsigned type fixes where the value wraps; the signed one follows from the argument.
    return ParseDigits<uint16_t>(text, value);
}

const char* ParseLong(const char* text, int32_t& value) {
    return ParseDigits<uint32_t>(text, value);
}

// The caller owns the result and frees it with delete[]. Null comes back for a null text and also
// when memory runs out, since the allocation does not throw.
char* DupString(const char* text) {
    if (text == nullptr) return nullptr;
    size_t size = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[size];
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

// Here and in the overloads below, n counts words and not bytes, and the array must have room for
// n of them.
int16_t ReadShorts(std::istream& in, int16_t* array, int n) {
    return ReadWords(in, array, n);
}
int16_t ReadShorts(std::istream& in, uint16_t* array, int n) {
    return ReadWords(in, array, n);
}
int16_t ReadLongs(std::istream& in, int32_t* array, int n) {
    return ReadWords(in, array, n);
}
int16_t ReadLongs(std::istream& in, uint32_t* array, int n) {
    return ReadWords(in, array, n);
}

int16_t WriteShorts(std::ostream& out, const int16_t* array, int n) {
    return WriteWords(out, array, n);
}
int16_t WriteShorts(std::ostream& out, const uint16_t* array, int n) {
    return WriteWords(out, array, n);
}
// Signed and unsigned arrays of the same bits give the same bytes, so either reader can take them
// back.
int16_t WriteLongs(std::ostream& out, const int32_t* array, int n) {
    return WriteWords(out, array, n);
}
int16_t WriteLongs(std::ostream& out, const uint32_t* array, int n) {
    return WriteWords(out, array, n);
}
