#include "tools/szdd.h"

#include "platform/dos/dos.h"
#include "platform/lz/szdd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>

namespace szddpack {
namespace {

constexpr int kHashBits = 15;
constexpr int kMaxProbes = 512;
// The bytes the encoder holds: the window behind the position and the longest match ahead of it (and
// the two bytes a hash of its last position reads), in a ring of a power of two.
constexpr size_t kRingSize = 8192;
constexpr size_t kRingMask = kRingSize - 1;
static_assert(kRingSize >= szdd::kWindowSize + szdd::kMaxMatch + 2);
constexpr size_t kBlockSize = 64 * 1024;

enum class Outcome { Ok, ReadFailed, WriteFailed, SizeChanged };

// Collects items into groups of eight behind their control byte; each group goes to the sink whole.
template <typename Sink>
class TokenWriter {
public:
    explicit TokenWriter(Sink& sink) : sink_(sink) {}
    void Literal(uint8_t c) {
        Begin();
        group_[0] = static_cast<uint8_t>(group_[0] | (1u << bit_));
        group_[size_++] = c;
        End();
    }
    void Match(unsigned windowPos, int length) {
        Begin();
        group_[size_++] = static_cast<uint8_t>(windowPos & 0xFF);
        group_[size_++] =
            static_cast<uint8_t>(((windowPos >> 4) & 0xF0) | static_cast<unsigned>(length - szdd::kMinMatch));
        End();
    }
    // Hands the last, partial group to the sink; false when the sink refused a group.
    bool Finish() {
        Flush();
        return ok_;
    }

private:
    void Begin() {
        if (size_ == 0) {
            group_[0] = 0;
            size_ = 1;
            bit_ = 0;
        }
    }
    void End() {
        if (++bit_ == 8) Flush();
    }
    void Flush() {
        if (size_ > 0 && ok_) ok_ = sink_(group_, size_);
        size_ = 0;
    }
    Sink& sink_;
    uint8_t group_[1 + 8 * 2] = {};
    size_t size_ = 0;
    int bit_ = 0;
    bool ok_ = true;
};

// Compresses size bytes that source(buffer, n) delivers (it returns the bytes read, 0 at the end, -1 on
// an error) into sink(bytes, n) (false when it cannot take them). Holds a fixed amount of memory
// whatever the size. The stream is the one described in szdd.h: greedy, longest and nearest match.
template <typename Source, typename Sink>
Outcome Encode(uint64_t size, uint8_t missingChar, Source&& source, Sink&& sink) {
    uint8_t header[szdd::kHeaderSize];
    std::memcpy(header, szdd::kMagic, sizeof szdd::kMagic);
    header[8] = szdd::kModeA;
    header[9] = missingChar;
    for (int i = 0; i < 4; ++i) header[10 + i] = static_cast<uint8_t>((size >> (8 * i)) & 0xFF);
    if (!sink(header, sizeof header)) return Outcome::WriteFailed;

    // Position p counts from the start of the window's initial blanks: data byte i is position
    // kWindowSize + i, and the ring holds position p at p & kRingMask.
    const uint64_t prefix = szdd::kWindowSize;
    const uint64_t total = prefix + size;
    std::vector<uint8_t> ring(kRingSize, szdd::kWindowFill);
    std::vector<int64_t> head(size_t{1} << kHashBits, -1);
    std::vector<int64_t> prev(kRingSize, -1);
    std::vector<uint8_t> block(kBlockSize);
    size_t blockHave = 0, blockAt = 0;
    uint64_t loaded = prefix; // positions below this are in the ring
    bool readFailed = false;

    // Loads positions up to (not including) end, or to the end of the data.
    auto load = [&](uint64_t end) {
        end = std::min(end, total);
        while (loaded < end) {
            if (blockAt == blockHave) {
                int64_t n = source(block.data(), block.size());
                if (n <= 0) {
                    readFailed = n < 0;
                    return false;
                }
                blockHave = static_cast<size_t>(n);
                blockAt = 0;
            }
            ring[loaded & kRingMask] = block[blockAt++];
            ++loaded;
        }
        return true;
    };
    auto at = [&](uint64_t p) { return ring[p & kRingMask]; };
    auto hash3 = [&](uint64_t p) {
        return ((static_cast<unsigned>(at(p)) << 10) ^ (static_cast<unsigned>(at(p + 1)) << 5) ^ at(p + 2)) &
               ((1u << kHashBits) - 1);
    };
    auto insert = [&](uint64_t p) {
        if (p + 2 >= total) return;
        unsigned h = hash3(p);
        prev[p & kRingMask] = head[h];
        head[h] = static_cast<int64_t>(p);
    };
    const uint64_t lookahead = szdd::kMaxMatch + 2;

    if (!load(prefix + lookahead)) return readFailed ? Outcome::ReadFailed : Outcome::SizeChanged;
    for (uint64_t p = 0; p < prefix; ++p) insert(p);

    TokenWriter<Sink> tokens(sink);
    uint64_t pos = prefix;
    while (pos < total) {
        if (!load(pos + lookahead)) return readFailed ? Outcome::ReadFailed : Outcome::SizeChanged;
        size_t room = static_cast<size_t>(std::min<uint64_t>(szdd::kMaxMatch, total - pos));
        size_t bestLength = 0;
        uint64_t bestFrom = 0;
        if (room >= static_cast<size_t>(szdd::kMinMatch)) {
            const int64_t lowest = static_cast<int64_t>(pos - prefix); // a distance of at most 4096
            int64_t cand = head[hash3(pos)];
            for (int probes = 0; cand >= lowest && probes < kMaxProbes; ++probes) {
                uint64_t from = static_cast<uint64_t>(cand);
                size_t n = 0;
                while (n < room && at(from + n) == at(pos + n)) ++n;
                if (n > bestLength) {
                    bestLength = n;
                    bestFrom = from;
                    if (n == room) break;
                }
                cand = prev[from & kRingMask];
            }
        }
        if (bestLength >= static_cast<size_t>(szdd::kMinMatch)) {
            // The window slot of position q is (kWindowStart + q - prefix) modulo the window size.
            unsigned slot = static_cast<unsigned>((szdd::kWindowStart + bestFrom) % szdd::kWindowSize);
            tokens.Match(slot, static_cast<int>(bestLength));
            for (size_t i = 0; i < bestLength; ++i) insert(pos + i);
            pos += bestLength;
        } else {
            tokens.Literal(at(pos));
            insert(pos);
            ++pos;
        }
    }
    if (!tokens.Finish()) return Outcome::WriteFailed;
    // The source must end where its size said.
    if (blockAt != blockHave) return Outcome::SizeChanged;
    uint8_t extra;
    int64_t more = source(&extra, 1);
    if (more < 0) return Outcome::ReadFailed;
    return more == 0 ? Outcome::Ok : Outcome::SizeChanged;
}

// Buffered output to a DOS file handle.
class FileSink {
public:
    explicit FileSink(int file) : file_(file) { buffer_.reserve(kBlockSize); }
    bool operator()(const uint8_t* data, size_t n) {
        if (buffer_.size() + n > kBlockSize && !Flush()) return false;
        buffer_.insert(buffer_.end(), data, data + n);
        return true;
    }
    bool Flush() {
        bool ok = buffer_.empty() || dos::write_bytes(file_, buffer_.data(), buffer_.size()) ==
                                         static_cast<int64_t>(buffer_.size());
        buffer_.clear();
        return ok;
    }

private:
    int file_;
    std::vector<uint8_t> buffer_;
};

std::string SystemError() {
    return std::strerror(errno);
}

} // namespace

bool Compress(const uint8_t* data, size_t size, uint8_t missingChar, std::vector<uint8_t>& out) {
    out.clear();
    if (size > std::numeric_limits<uint32_t>::max()) return false;
    size_t read = 0;
    auto source = [&](uint8_t* buffer, size_t n) -> int64_t {
        n = std::min(n, size - read);
        if (n > 0) std::memcpy(buffer, data + read, n);
        read += n;
        return static_cast<int64_t>(n);
    };
    auto sink = [&](const uint8_t* bytes, size_t n) {
        out.insert(out.end(), bytes, bytes + n);
        return true;
    };
    return Encode(size, missingChar, source, sink) == Outcome::Ok;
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
    if (dos::is_directory(input.c_str())) {
        error = input + " is a directory";
        return false;
    }
    int in = dos::open_read(input.c_str());
    if (in < 0) {
        error = "cannot open " + input + ": " + SystemError();
        return false;
    }
    int64_t size = dos::handle_size(in);
    if (size < 0 || static_cast<uint64_t>(size) > std::numeric_limits<uint32_t>::max()) {
        error = size < 0 ? "cannot read " + input + ": " + SystemError()
                         : input + " is too large for the compressed format (4 GB at most)";
        dos::close_file(in);
        return false;
    }
    uint8_t missing = 0;
    std::string derived = CompressedName(input, &missing);
    const std::string& target = output.empty() ? derived : output;
    if (dos::is_directory(target.c_str())) {
        error = "cannot write " + target + ": it is a directory";
        dos::close_file(in);
        return false;
    }
    // The output is written beside its place and renamed over it when whole.
    std::string temp;
    int out = dos::create_temp_beside(target.c_str(), &temp, 0666);
    if (out < 0) {
        error = "cannot write " + target + ": " + SystemError();
        dos::close_file(in);
        return false;
    }
    auto source = [&](uint8_t* buffer, size_t n) { return dos::read_bytes(in, buffer, n); };
    FileSink sink(out);
    Outcome outcome = Encode(static_cast<uint64_t>(size), missing, source, sink);
    if (outcome == Outcome::Ok && !sink.Flush()) outcome = Outcome::WriteFailed;
    std::string reason = SystemError();
    dos::close_file(in);
    bool closed = dos::close_file(out) == 0;
    if (outcome == Outcome::Ok && !closed) outcome = Outcome::WriteFailed;
    if (outcome == Outcome::Ok && dos::replace_file(temp.c_str(), target.c_str()) == 0) return true;
    if (outcome == Outcome::Ok) reason = SystemError();
    dos::remove_file(temp.c_str());
    switch (outcome) {
    case Outcome::ReadFailed:
        error = "cannot read " + input + ": " + reason;
        break;
    case Outcome::SizeChanged:
        error = input + " changed while it was read";
        break;
    default:
        error = "cannot write " + target + ": " + reason;
        break;
    }
    return false;
}

} // namespace szddpack
