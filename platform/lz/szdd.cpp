/*
 * Checks the header of a compressed file held in memory and expands its body. Expansion validates
 * the header first and then runs the shared stream decoder, which pulls bytes from the buffer and
 * pushes them into the output vector through two callbacks. A refused header leaves the output
 * empty.
 */
#include "platform/lz/szdd.h"

#include <algorithm>
#include <cstring>

namespace szdd {

bool HasMagic(const uint8_t* data, size_t size) {
    return data != nullptr && size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

Status ReadHeader(const uint8_t* data, size_t size, Header& header) {
    if (!HasMagic(data, size)) return Status::NotCompressed;
    if (size < kHeaderSize) return Status::Truncated;
    header.mode = data[8];
    header.missingChar = data[9];
    header.expandedLength = static_cast<uint32_t>(data[10]) | (static_cast<uint32_t>(data[11]) << 8) |
                            (static_cast<uint32_t>(data[12]) << 16) | (static_cast<uint32_t>(data[13]) << 24);
    return header.mode == kModeA ? Status::Ok : Status::UnknownMode;
}

Status Expand(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    out.clear();
    Header header;
    Status s = ReadHeader(data, size, header);
    if (s != Status::Ok) return s;
    // Each stream byte yields at most 18 output bytes: no more than that is reserved for a length that
    // the header may overstate.
    size_t body = size - kHeaderSize;
    // A header claiming 4 GB over a body of 3 bytes reserves just 3 * 18 = 54 bytes.
    out.reserve(std::min<size_t>(header.expandedLength, body * kMaxMatch));
    size_t at = kHeaderSize;
    return DecodeStream(
        header.expandedLength, [&]() -> int { return at < size ? data[at++] : -1; },
        [&](uint8_t c) {
            out.push_back(c);
            return true;
        });
}

} // namespace szdd
