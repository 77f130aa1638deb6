/*
 * Turns bytes into an SZDD stream and files into their packed counterparts. Compress writes the
 * header, then lays the data behind one window of blanks so that matches can reach in front of the
 * first byte. Hash chains over three-byte groups find earlier occurrences, and TokenWriter packs
 * the chosen literals and matches. CompressFile reads the whole input, takes the target name and
 * the recorded character from CompressedName, and packs in memory before it opens the target, so
 * refused input leaves an existing target untouched.
 */
#include "tools/szdd.h"

#include "platform/lz/szdd.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace szddpack {
namespace {

constexpr int kHashBits = 15;
// Limits the chain walk per position, since long runs of equal bytes put thousands of candidates
// in one chain. A longer match beyond the 512th candidate is missed; the stream then grows a
// little but stays valid.
constexpr int kMaxProbes = 512;

// Reads p[0] to p[2], so the caller must have three bytes left. The mask drops the top bits of
// p[0]: "ABC" gives 0x10C03, masked to 0x0C03. Collisions do no harm because Compress compares the
// bytes themselves.
unsigned Hash3(const uint8_t* p) {
    return ((static_cast<unsigned>(p[0]) << 10) ^ (static_cast<unsigned>(p[1]) << 5) ^ p[2]) &
           ((1u << kHashBits) - 1);
}

// Collects items into groups of eight behind their control byte.
class TokenWriter {
public:
    explicit TokenWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Literal(uint8_t c) {
        Item(true);
        out_.push_back(c);
    }
    // Packs a 12-bit slot and a 4-bit length: slot 0xABC with length 5 becomes BC A2, the low
    // nibble being 5 - 3. A length outside 3 .. 18 would spill into the slot bits.
    void Match(unsigned windowPos, int length) {
        Item(false);
        out_.push_back(static_cast<uint8_t>(windowPos & 0xFF));
        out_.push_back(static_cast<uint8_t>(((windowPos >> 4) & 0xF0) |
                                            static_cast<unsigned>(length - szdd::kMinMatch)));
    }

private:
    void Item(bool literal) {
        if (bit_ == 8) {
            // Kept as an index, because later push_backs may move the vector's storage.
            control_ = out_.size();
            out_.push_back(0);
            bit_ = 0;
        }
        // A set bit means literal, lowest bit first; a match leaves its bit 0. Literal, match,
        // literal gives 0x05.
        if (literal) out_[control_] = static_cast<uint8_t>(out_[control_] | (1u << bit_));
        ++bit_;
    }
    std::vector<uint8_t>& out_;
    size_t control_ = 0;
    // Starts at 8, a full group, so that the first item opens a control byte and an empty input
    // writes none.
    int bit_ = 8;
};

} // namespace

bool Compress(const uint8_t* data, size_t size, uint8_t missingChar, std::vector<uint8_t>& out) {
    out.clear();
    if (size > std::numeric_limits<uint32_t>::max()) return false;
    out.insert(out.end(), std::begin(szdd::kMagic), std::end(szdd::kMagic));
    out.push_back(szdd::kModeA);
    out.push_back(missingChar);
    // The length goes out lowest byte first: 0x01020304 becomes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((size >> shift) & 0xFF));

    // The data behind the window's initial blanks: position kWindowSize + p holds data[p].
    const size_t prefix = szdd::kWindowSize;
    std::vector<uint8_t> b(prefix, szdd::kWindowFill);
    if (size > 0) b.insert(b.end(), data, data + size);
    const size_t total = b.size();
    std::vector<int64_t> head(size_t{1} << kHashBits, -1);
    std::vector<int64_t> prev(total, -1);
    auto insert = [&](size_t pos) {
        // The last two positions have no three bytes to hash and stay out of the chains.
        if (pos + 2 >= total) return;
        unsigned h = Hash3(&b[pos]);
        // Each link leads to an older position, so a walk meets the nearest candidate first and
        // can stop at the first one out of reach.
        prev[pos] = head[h];
        head[h] = static_cast<int64_t>(pos);
    };
    for (size_t pos = 0; pos < prefix; ++pos) insert(pos);

    TokenWriter tokens(out);
    size_t pos = prefix;
    while (pos < total) {
        size_t room = std::min<size_t>(szdd::kMaxMatch, total - pos);
        size_t bestLength = 0, bestFrom = 0;
        if (room >= static_cast<size_t>(szdd::kMinMatch)) {
            const size_t lowest = pos - prefix; // a distance of at most 4096
            int64_t cand = head[Hash3(&b[pos])];
            // The end mark -1 also fails this test, since lowest is at least 0.
            for (int probes = 0; cand >= static_cast<int64_t>(lowest) && probes < kMaxProbes; ++probes) {
                size_t from = static_cast<size_t>(cand);
                size_t n = 0;
                while (n < room && b[from + n] == b[pos + n]) ++n;
                // Strictly greater, so the nearest of equally long matches is kept.
                if (n > bestLength) {
                    bestLength = n;
                    bestFrom = from;
                    if (n == room) break;
                }
                cand = prev[from];
            }
        }
        if (bestLength >= static_cast<size_t>(szdd::kMinMatch)) {
            // The window slot of position q is (kWindowStart + q - prefix) modulo the window size.
            unsigned slot = static_cast<unsigned>((szdd::kWindowStart + bestFrom) % szdd::kWindowSize);
            tokens.Match(slot, static_cast<int>(bestLength));
            // Positions inside the match are entered too, so later matches can start there.
            for (size_t i = 0; i < bestLength; ++i) insert(pos + i);
            pos += bestLength;
        } else {
            tokens.Literal(b[pos]);
            insert(pos);
            ++pos;
        }
    }
    return true;
}

std::string CompressedName(const std::string& name, uint8_t* missingChar) {
    if (missingChar != nullptr) *missingChar = 0;
    size_t base = name.rfind('/');
    base = base == std::string::npos ? 0 : base + 1;
    size_t dot = name.rfind('.');
    // A dot in a directory name or at the start of the file name does not begin an extension:
    // a.b/readme becomes a.b/readme._ and .rc becomes .rc._
    if (dot == std::string::npos || dot <= base) return name + "._";
    size_t extension = name.size() - dot - 1;
    if (extension < 3) return name + "_";
    if (missingChar != nullptr) *missingChar = static_cast<uint8_t>(name.back());
    return name.substr(0, name.size() - 1) + "_";
}

bool CompressFile(const std::string& input, const std::string& output, std::string& error) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        error = "cannot open " + input;
        return false;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + input;
        return false;
    }
    uint8_t missing = 0;
    std::string derived = CompressedName(input, &missing);
    const std::string& target = output.empty() ? derived : output;
    std::vector<uint8_t> packed;
    if (!Compress(data, missing, packed)) {
        error = input + " is too large for the compressed format";
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    // Closing flushes the buffer, so the test below also catches a write that fails this late, as
    // well as a failed open.
    out.close();
    if (!out) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

} // namespace szddpack
