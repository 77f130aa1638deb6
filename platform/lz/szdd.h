// The "SZDD" compressed file format, which the expansion library reads (lzexpand.h) and the project's
// compressor writes (tools/szdd.h).
//
// | offset | size | field                                                                 |
// |--------|------|-----------------------------------------------------------------------|
// | 0      | 8    | magic 53 5A 44 44 88 F0 27 33 ("SZDD" and four further bytes)         |
// | 8      | 1    | compression mode: 'A' (0x41), the only one there is                   |
// | 9      | 1    | the last character of the file's name, replaced by '_' in the         |
// |        |      | compressed file's name (0 when not recorded); not used for expansion |
// | 10     | 4    | expanded length in bytes, unsigned 32-bit little-endian               |
// | 14     | ...  | the compressed stream                                                 |
//
// The stream is LZSS over a ring window of 4096 bytes that starts filled with blanks (0x20), with the
// write position at 4080. A control byte governs the next eight items, least significant bit first:
// bit 1 is one literal byte, bit 0 a match of two bytes b0 b1 that copies (b1 & 0x0F) + 3 bytes
// (3 .. 18) from window position b0 | ((b1 & 0xF0) << 4). A match copies byte by byte, so it may read
// bytes it has itself just written; every output byte also goes into the window at the write position,
// which then moves on by one (modulo 4096). Every position is inside the window, which is full of
// blanks before the first byte is written: a match into the part not yet written reads blanks.
//
// Expansion stops when the expanded length has been produced; the last control byte may govern fewer
// than eight items, and its unused bits do not matter. A stream that ends before the expanded length is
// reached, or in the middle of a match, is truncated; one that holds more than the expanded length (a
// match that runs past it, or bytes after the item that reaches it) is damaged: its header's length is
// wrong, and the output would be cut. Both are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace szdd {

inline constexpr uint8_t kMagic[8] = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
inline constexpr uint8_t kModeA = 0x41;
inline constexpr size_t kHeaderSize = 14;
inline constexpr int kWindowSize = 4096;
inline constexpr int kWindowStart = 4096 - 16;
inline constexpr uint8_t kWindowFill = 0x20;
inline constexpr int kMinMatch = 3;
inline constexpr int kMaxMatch = 18;

struct Header {
    uint8_t mode = kModeA;
    uint8_t missingChar = 0;
    uint32_t expandedLength = 0;
};

enum class Status {
    Ok,
    NotCompressed, // the first eight bytes are not the magic
    Truncated,     // the header or the stream ends early
    UnknownMode,   // a mode other than 'A'
    Damaged,       // the stream holds more than the header's length
    WriteFailed,   // the output could not take the bytes
};

// Whether data begins with the eight magic bytes.
bool HasMagic(const uint8_t* data, size_t size);

// Reads the header from the first 14 bytes: Ok, NotCompressed, Truncated (fewer than 14 bytes after a
// good magic) or UnknownMode.
Status ReadHeader(const uint8_t* data, size_t size, Header& header);

// Expands a whole compressed file held in memory into out (replaced); on any status but Ok, out holds
// what was expanded before the fault.
Status Expand(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
inline Status Expand(const std::vector<uint8_t>& data, std::vector<uint8_t>& out) {
    return Expand(data.data(), data.size(), out);
}

// The stream decoder, fed from a byte source: next() returns the next byte (0 .. 255) or -1 at the end
// of the input; put(byte) takes one output byte and returns false when it cannot. Decodes until length
// bytes have been put and the input has ended: Ok, Truncated, Damaged or WriteFailed.
template <typename Next, typename Put>
Status DecodeStream(uint32_t length, Next&& next, Put&& put) {
    uint8_t window[kWindowSize];
    for (uint8_t& b : window) b = kWindowFill;
    unsigned pos = kWindowStart;
    uint32_t produced = 0;
    auto emit = [&](uint8_t c) {
        window[pos] = c;
        pos = (pos + 1) & (kWindowSize - 1);
        ++produced;
        return put(c);
    };
    while (produced < length) {
        int control = next();
        if (control < 0) return Status::Truncated;
        for (int bit = 0; bit < 8 && produced < length; ++bit) {
            if (control & (1 << bit)) {
                int c = next();
                if (c < 0) return Status::Truncated;
                if (!emit(static_cast<uint8_t>(c))) return Status::WriteFailed;
                continue;
            }
            int b0 = next();
            int b1 = next();
            if (b0 < 0 || b1 < 0) return Status::Truncated;
            unsigned from = static_cast<unsigned>(b0) | ((static_cast<unsigned>(b1) & 0xF0u) << 4);
            int count = (b1 & 0x0F) + kMinMatch;
            if (static_cast<uint32_t>(count) > length - produced) return Status::Damaged;
            for (int i = 0; i < count; ++i) {
                uint8_t c = window[(from + static_cast<unsigned>(i)) & (kWindowSize - 1)];
                if (!emit(c)) return Status::WriteFailed;
            }
        }
    }
    return next() < 0 ? Status::Ok : Status::Damaged;
}

} // namespace szdd
