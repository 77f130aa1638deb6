#include "engine/huffman.h"

#include "engine/textfuncs.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr unsigned char kMagic[5] = {0x41, 0x68, 0x61, 0x21, 0x1A};
constexpr uint16_t kMinHeaderSize = 19;
constexpr uint16_t kInnerBase = 0x101; // child values from here on are inner nodes
constexpr uint16_t kEndCode = 0;
constexpr uint32_t kCacheCeiling = 65536; // cached data stays below 64 KB
constexpr uint16_t kNoStopMode = 2;

uint64_t LoadBigEndian64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
}

// Decoded bytes into a caller's line buffer.
struct LineSink {
    char* buffer;
    int count;
    int limit;
    int stop; // -1 when the stop character does not apply

    bool Deliver(int value) {
        if (value == stop) {
            buffer[count++] = '\0';
            return true;
        }
        buffer[count++] = static_cast<char>(value);
        if (count >= limit) {
            buffer[limit - 1] = '\0';
            return true;
        }
        return false;
    }
    void End() { buffer[count] = '\0'; }
};

// Decoded bytes into an output stream, in chunks.
struct StreamSink {
    explicit StreamSink(std::ostream& o) : out(o) {}
    std::ostream& out;
    char chunk[4096];
    std::size_t used = 0;

    bool Deliver(int value) {
        chunk[used++] = static_cast<char>(value);
        if (used == sizeof chunk) Flush();
        return false;
    }
    void End() { Flush(); }
    void Flush() {
        if (used) out.write(chunk, static_cast<std::streamsize>(used));
        used = 0;
    }
};

} // namespace

void H_UnCompress::Detach() {
    in_ = nullptr;
    nodes_.clear();
    DropCache();
    headerSize_ = treeBytes_ = 0;
    dataLength_ = 0;
    mode_ = root_ = 0;
    dataEnd_ = bitPos_ = 0;
    endOfData_ = false;
}

int H_UnCompress::Attach(std::istream& in) {
    Detach();
    in.clear();
    const std::streamoff start = in.tellg();
    if (start < 0 || start > std::numeric_limits<int32_t>::max()) return kBadBlock;
    in_ = &in;
    blockStart_ = static_cast<uint32_t>(start);
    const int result = ReadHeader();
    if (result != kOk) {
        Detach();
        in.clear();
        in.seekg(start);
    }
    return result;
}

int H_UnCompress::ReadHeader() {
    std::istream& in = *in_;
    in.seekg(blockStart_);
    for (unsigned char expected : kMagic) {
        const int c = in.get();
        if (c != expected) return kBadMagic;
    }

    uint16_t sizes[2] = {0, 0};
    uint32_t lengths[2] = {0, 0};
    uint16_t mode = 0;
    ReadShorts(in, sizes, 2);
    ReadLongs(in, lengths, 2);
    ReadShorts(in, &mode, 1);
    if (!in) return kBadBlock;
    headerSize_ = sizes[0];
    treeBytes_ = sizes[1];
    dataLength_ = lengths[0];
    mode_ = mode;
    if (headerSize_ < kMinHeaderSize || treeBytes_ == 0 || treeBytes_ % 4 != 0) return kBadBlock;

    // The whole block must lie in the stream, at 32-bit offsets.
    const uint64_t blockEnd = uint64_t(blockStart_) + headerSize_ + treeBytes_ + dataLength_;
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    if (end < 0 || blockEnd > static_cast<uint64_t>(end) || blockEnd > std::numeric_limits<int32_t>::max())
        return kBadBlock;
    dataStart_ = blockStart_ + headerSize_ + treeBytes_;

    const std::size_t nodeCount = treeBytes_ / 4;
    nodes_.assign(nodeCount * 2, 0);
    in.seekg(blockStart_ + headerSize_);
    ReadShorts(in, nodes_.data(), static_cast<int>(nodes_.size()));
    if (!in) return kBadBlock;
    for (uint16_t child : nodes_)
        if (child >= kInnerBase && static_cast<std::size_t>(child - kInnerBase) >= nodeCount)
            return kBadBlock;
    root_ = static_cast<uint16_t>(nodeCount - 1);
    BuildRootTable();

    bitPos_ = 0;
    dataEnd_ = dataLength_;
    endOfData_ = false;
    refillBytes_ = kFirstRefillBytes;
    DropCache();
    FillCache();
    return kOk;
}

void H_UnCompress::BuildRootTable() {
    // The child reached from the root through the bits of pattern from bit `from` on, and the bits
    // used; an inner node when the pattern ends first.
    auto walk = [this](uint32_t pattern, int from, int& used) {
        uint16_t node = root_;
        for (int bit = from; bit < kRootBits; ++bit) {
            const uint16_t child = nodes_[2u * node + ((pattern >> (kRootBits - 1 - bit)) & 1u)];
            if (child < kInnerBase || bit == kRootBits - 1) {
                used = bit + 1 - from;
                return child;
            }
            node = static_cast<uint16_t>(child - kInnerBase);
        }
        used = 0;
        return static_cast<uint16_t>(kInnerBase + root_);
    };
    for (uint32_t pattern = 0; pattern < rootTable_.size(); ++pattern) {
        RootEntry& e = rootTable_[pattern];
        int used = 0;
        e.first = walk(pattern, 0, used);
        e.firstBits = static_cast<uint8_t>(used);
        e.second = kNoSecond;
        e.bothBits = e.firstBits;
        const bool pairs = e.first != kEndCode && e.first < kInnerBase &&
                           !(mode_ == kLineMode && e.first == '\n' + 1) && e.firstBits < kRootBits;
        if (!pairs) continue;
        const uint16_t second = walk(pattern, e.firstBits, used);
        if (second < kInnerBase) {
            e.second = second;
            e.bothBits = static_cast<uint8_t>(e.firstBits + used);
        }
    }
}

bool H_UnCompress::FillCache() {
    if (!in_ || cacheLimit_ == 0 || dataLength_ >= kCacheCeiling || dataLength_ > cacheLimit_)
        return hasCache_;
    std::vector<uint8_t> data(dataLength_ + kPadding, 0);
    in_->clear();
    in_->seekg(dataStart_);
    in_->read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(dataLength_));
    if (static_cast<uint64_t>(in_->gcount()) != dataLength_) {
        in_->clear();
        return hasCache_;
    }
    cache_ = std::move(data);
    hasCache_ = true;
    bytes_ = cache_.data();
    winStart_ = 0;
    winLen_ = dataLength_;
    return true;
}

void H_UnCompress::DropCache() {
    hasCache_ = false;
    cache_.clear();
    cache_.shrink_to_fit();
    bytes_ = nullptr;
    winStart_ = winLen_ = 0;
}

void H_UnCompress::SetCacheLimit(uint16_t n) {
    cacheLimit_ = n;
    if (!in_) return;
    const bool fits = n != 0 && dataLength_ < kCacheCeiling && dataLength_ <= n;
    if (!fits && hasCache_)
        DropCache();
    else if (fits && !hasCache_)
        FillCache();
}

uint32_t H_UnCompress::GetBlockLength() const {
    return in_ ? dataStart_ + dataLength_ - blockStart_ : 0;
}

void H_UnCompress::Seek(uint32_t position) {
    if (!in_) return;
    endOfData_ = false;
    bitPos_ = mode_ == kLineMode ? uint64_t(position) * 8 : position;
    refillBytes_ = kFirstRefillBytes;
}

int32_t H_UnCompress::Tell() const {
    if (!in_) return -1;
    return static_cast<int32_t>(std::min<uint64_t>((bitPos_ + 7) / 8, std::numeric_limits<int32_t>::max()));
}

// Reads the window of coded bytes that begins at byte (refillBytes_ of them, then twice as many for the
// next read); false when the stream has nothing there.
bool H_UnCompress::Refill(uint64_t byte) {
    if (window_.size() != kWindowBytes + kPadding) window_.assign(kWindowBytes + kPadding, 0);
    const uint64_t want = std::min<uint64_t>(refillBytes_, dataEnd_ - byte);
    refillBytes_ = std::min(2 * refillBytes_, kWindowBytes);
    in_->clear();
    in_->seekg(static_cast<std::streamoff>(dataStart_ + byte));
    in_->read(reinterpret_cast<char*>(window_.data()), static_cast<std::streamsize>(want));
    const uint64_t got = static_cast<uint64_t>(std::max<std::streamsize>(in_->gcount(), 0));
    in_->clear();
    // Whole-word loads read at most kPadding bytes past the last byte read.
    std::fill_n(window_.begin() + static_cast<std::ptrdiff_t>(got), kPadding, 0);
    bytes_ = window_.data();
    winStart_ = byte;
    winLen_ = got;
    if (got < want) dataEnd_ = byte + got; // the stream ends before the data does
    return got > 0;
}

int H_UnCompress::NextBit() {
    const uint64_t byte = bitPos_ >> 3;
    if (byte >= dataEnd_) return -1;
    if (byte < winStart_ || byte >= winStart_ + winLen_) {
        if (hasCache_ || !Refill(byte)) return -1;
    }
    const int bit = (bytes_[byte - winStart_] >> (7 - (bitPos_ & 7))) & 1;
    ++bitPos_;
    return bit;
}

// Walks bit by bit from node to the first byte or end code; returns its child value, -1 when the
// input ends first.
int H_UnCompress::WalkFrom(uint16_t node) {
    for (;;) {
        const int bit = NextBit();
        if (bit < 0) return -1;
        const uint16_t child = nodes_[2u * node + static_cast<unsigned>(bit)];
        if (child < kInnerBase) return child;
        node = static_cast<uint16_t>(child - kInnerBase);
    }
}

template <class Sink>
H_UnCompress::RunEnd H_UnCompress::Run(Sink& sink) {
    const bool lineMode = mode_ == kLineMode;
    // The hot state lives in locals, since stores into the caller's buffer may alias the members. The
    // next bits stand left-aligned in acc, avail of them valid (it may dip below 0 after padding).
    const RootEntry* const table = rootTable_.data();
    uint64_t bit = bitPos_;
    uint64_t acc = 0;
    int avail = 0;
    const uint8_t* bytes = bytes_;
    uint64_t windowFirst = winStart_ * 8;
    uint64_t windowEnd = (winStart_ + winLen_) * 8;
    auto reloadWindow = [&] {
        bit = bitPos_;
        bytes = bytes_;
        windowFirst = winStart_ * 8;
        windowEnd = (winStart_ + winLen_) * 8;
        avail = 0;
    };
    auto consume = [&](int n) {
        bit += static_cast<unsigned>(n);
        acc <<= n;
        avail -= n;
    };
    // Delivers one child (a byte or the end code); true when decoding stops here.
    RunEnd end = RunEnd::Done;
    auto deliver = [&](int child) {
        if (child == kEndCode) {
            endOfData_ = true;
            sink.End();
            end = RunEnd::EndCode;
            return true;
        }
        const int value = child - 1;
        const bool done = sink.Deliver(value);
        if (value == '\n' && lineMode) consume(static_cast<int>((8 - (bit & 7)) & 7));
        end = RunEnd::Done;
        return done;
    };

    for (;;) {
        if (avail < kRootBits) {
            if (bit >= windowFirst && bit < windowEnd) {
                acc = LoadBigEndian64(bytes + ((bit - windowFirst) >> 3)) << (bit & 7);
                avail = static_cast<int>(std::min<uint64_t>(64 - (bit & 7), windowEnd - bit));
            } else {
                avail = 0;
            }
        }
        if (avail < kRootBits) {
            // Near the window's end or outside it: read the window at the current byte, or near the
            // data's end decode one child bit by bit.
            bitPos_ = bit;
            const uint64_t byte = bit >> 3;
            if (!hasCache_ && byte < dataEnd_ && (byte < winStart_ || winStart_ + winLen_ < dataEnd_)) {
                if (!Refill(byte)) {
                    sink.End();
                    return RunEnd::EndOfInput;
                }
                reloadWindow();
                continue;
            }
            const int child = WalkFrom(root_);
            reloadWindow();
            if (child < 0) {
                sink.End();
                return RunEnd::EndOfInput;
            }
            if (deliver(child)) {
                bitPos_ = bit;
                return end;
            }
            continue;
        }

        const RootEntry e = table[acc >> (64 - kRootBits)];
        if (e.first >= kInnerBase) {
            bitPos_ = bit + kRootBits;
            const int child = WalkFrom(static_cast<uint16_t>(e.first - kInnerBase));
            reloadWindow();
            if (child < 0) {
                sink.End();
                return RunEnd::EndOfInput;
            }
            if (deliver(child)) {
                bitPos_ = bit;
                return end;
            }
            continue;
        }
        consume(e.firstBits);
        if (deliver(e.first)) {
            bitPos_ = bit;
            return end;
        }
        if (e.second != kNoSecond) {
            consume(e.bothBits - e.firstBits);
            if (deliver(e.second)) {
                bitPos_ = bit;
                return end;
            }
        }
    }
}

int16_t H_UnCompress::GetLine(char* buffer, int16_t limit, int16_t stop) {
    if (!in_) return -1;
    if (!buffer || limit < 1) return 0;
    buffer[0] = '\0';
    if (endOfData_) return -1;
    LineSink sink{buffer, 0, limit, mode_ == kNoStopMode || stop < 0 || stop > 255 ? -1 : stop};
    const RunEnd end = Run(sink);
    if (end != RunEnd::Done && sink.count == 0) return -1;
    return static_cast<int16_t>(sink.count);
}

void H_UnCompress::DecodeToStream(std::ostream& out) {
    if (!in_) return;
    Seek(0);
    StreamSink sink(out);
    Run(sink);
}
