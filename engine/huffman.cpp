/*
 * Decodes Huffman-coded data from a borrowed stream, one line at a time or as a whole. Attach
 * checks the header and node table, builds a look-up table over 13-bit patterns and tries to cache
 * the data. The decoding loops take up to three bytes per look-up and leave LF, the end code, long
 * codes and the last bits to OneCode, which walks the tree where the table does not settle a code.
 * Coded bytes are reached through one window (bytes_, winStart_, winLen_), which Reach moves when
 * needed. bitPos_ carries the position from one call to the next.
 */
#include "engine/huffman.h"

#include "engine/pagedfile.h"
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
constexpr int kLf = '\n';
constexpr uint16_t kLfChild = kLf + 1;

// The first byte lands in the top bits, matching the order in which codes are read. The memcpy
// allows a load from an unaligned address.
uint64_t LoadBigEndian64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
}

// Stores four bytes, the first from the lowest byte of v.
void StoreBytes4(char* p, uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    std::memcpy(p, &v, sizeof v);
}

// Bit 17 becomes 24, while 16 stays 16.
uint64_t RoundUpToByte(uint64_t bit) {
    return (bit + 7) & ~uint64_t{7};
}

} // namespace

// The cache limit, the decoding table's storage and the stream window's storage survive, so a
// later Attach reuses them.
void H_UnCompress::Detach() {
    in_ = nullptr;
    pages_ = nullptr;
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
    // Null for other kinds of stream buffer; Refill then reads through the stream.
    pages_ = dynamic_cast<PagedFileBuffer*>(in.rdbuf());
    blockStart_ = static_cast<uint32_t>(start);
    const int result = ReadHeader();
    if (result != kOk) {
        // Detach clears in_, so the stream is put back through the parameter.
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
    // The block end above is summed in 64 bits, so large header values cannot wrap around and pass
    // this test.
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
    // Checking the children once here lets BuildTable and WalkFrom index nodes_ without bounds
    // checks. With 10 nodes the largest inner child accepted is 0x10A.
    for (uint16_t child : nodes_)
        if (child >= kInnerBase && static_cast<std::size_t>(child - kInnerBase) >= nodeCount)
            return kBadBlock;
    // treeBytes_ is at least 4 here, so there is a last node.
    root_ = static_cast<uint16_t>(nodeCount - 1);
    BuildTable();

    bitPos_ = 0;
    dataEnd_ = dataLength_;
    endOfData_ = false;
    refillBytes_ = kFirstRefillBytes;
    DropCache();
    // The result is ignored on purpose of the fallback: without a cache, Reach fetches the bytes
    // as decoding needs them.
    FillCache();
    return kOk;
}

// Plays every 13-bit pattern through the tree and records what it yields. If the byte 0x61 has the
// one-bit code 0, the all-zero pattern gives three such bytes from 3 bits, and its entry is
// 0x616161C3: the bytes on top, then count 3 and bit count 3 in 0xC3.
void H_UnCompress::BuildTable() {
    constexpr uint32_t size = 1u << kTableBits;
    if (!table_) table_ = std::make_unique<Entry[]>(size);
    for (uint32_t pattern = 0; pattern < size; ++pattern) {
        uint32_t symbols = 0;
        int count = 0;
        int used = 0;     // bits of the pattern taken by the bytes so far
        Entry single = 0; // the entry of one code, when the first code needs one
        for (;;) {
            // The next code from bit `used` on.
            uint16_t node = root_;
            uint16_t child = 0;
            int bit = used;
            bool complete = false;
            while (bit < kTableBits) {
                // The pattern's highest bit comes first: bit 0 is reached with a shift of 12.
                child = nodes_[2u * node + ((pattern >> (kTableBits - 1 - bit)) & 1u)];
                ++bit;
                if (child < kInnerBase) {
                    complete = true;
                    break;
                }
                node = static_cast<uint16_t>(child - kInnerBase);
            }
            if (!complete) {
                // No code ends within the 13 bits, so the entry keeps the node reached and
                // WalkFrom can go on from there. If bytes were already found, the unfinished code
                // is left for the next look-up.
                if (count == 0) single = uint32_t{kTableBits} | (uint32_t{kInnerBase} + node) << kSymbolShift;
                break;
            }
            if (child == kEndCode || child == kLfChild) {
                // The end code, or an LF, which ends a line or its input byte: taken one by one.
                if (count == 0) single = static_cast<uint32_t>(bit) | uint32_t{child} << kSymbolShift;
                // Bytes collected before this code stay in the entry; used still ends before it,
                // so the next look-up begins with it.
                break;
            }
            symbols |= static_cast<uint32_t>(child - 1) << (kSymbolShift + 8 * count);
            ++count;
            // Advances only after a complete plain byte, so the entry never consumes bits of a
            // code it does not deliver.
            used = bit;
            if (count == 3 || used == kTableBits) break;
        }
        table_[pattern] =
            count == 0 ? single
                       : static_cast<uint32_t>(count) << kCountShift | static_cast<uint32_t>(used) | symbols;
    }
}

bool H_UnCompress::FillCache() {
    // Data that does not qualify leaves the present state as it is.
    if (!in_ || cacheLimit_ == 0 || dataLength_ >= kCacheCeiling || dataLength_ > cacheLimit_)
        return hasCache_;
    // The zeroed padding lets an eight-byte load start at the last data byte without leaving the
    // vector.
    std::vector<uint8_t> data(dataLength_ + kPadding, 0);
    in_->clear();
    in_->seekg(dataStart_);
    in_->read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(dataLength_));
    if (static_cast<uint64_t>(in_->gcount()) != dataLength_) {
        in_->clear();
        return hasCache_;
    }
    // The new bytes are installed only after a full read, so a short read leaves the earlier
    // window usable.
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
    // The window may point into the cache just freed. Its length of 0 makes the next Reach fetch a
    // new one.
    bytes_ = nullptr;
    winStart_ = winLen_ = 0;
}

// May be called between reads: bitPos_ is untouched, so decoding goes on at the same bit from the
// new source.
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
    // Position 5 means bit 40 in line mode and bit 5 otherwise. Nothing is read here, and a window
    // that covers the new position is used again.
    bitPos_ = mode_ == kLineMode ? uint64_t(position) * 8 : position;
    refillBytes_ = kFirstRefillBytes;
}

void H_UnCompress::Prefetch(uint32_t position) {
    if (!in_) return;
    const uint64_t byte = mode_ == kLineMode ? position : position / 8;
    if (byte >= dataEnd_) return;
    const uint8_t* at = nullptr;
    if (hasCache_) {
        at = cache_.data() + byte;
    } else if (pages_) {
        at = pages_->BytesAt(static_cast<std::streamoff>(dataStart_ + byte)).bytes;
    }
    if (at) __builtin_prefetch(at);
}

int32_t H_UnCompress::Tell() const {
    if (!in_) return -1;
    // Rounds up to a whole byte: bit 16 gives 2, bit 17 gives 3. The result is capped to fit the
    // signed type.
    return static_cast<int32_t>(std::min<uint64_t>((bitPos_ + 7) / 8, std::numeric_limits<int32_t>::max()));
}

// The window at `byte`: from the file's pages, or read from the stream (refillBytes_ bytes, then twice
// as many for the next read).
bool H_UnCompress::Refill(uint64_t byte) {
    if (pages_) {
        const PagedFileBuffer::Span span = pages_->BytesAt(static_cast<std::streamoff>(dataStart_ + byte));
        if (span.length == 0) {
            // Lowering the end makes later calls of Reach at or past this byte fail at once.
            dataEnd_ = byte; // the file ends before the data does
            return false;
        }
        bytes_ = span.bytes;
        winStart_ = byte;
        // A page may run on past the coded data, so the window is cut at dataEnd_.
        winLen_ = std::min<uint64_t>(span.length, dataEnd_ - byte);
        return true;
    }
    if (window_.size() != kWindowBytes + kPadding) window_.assign(kWindowBytes + kPadding, 0);
    const uint64_t want = std::min<uint64_t>(refillBytes_, dataEnd_ - byte);
    // Successive reads take 64, 128, 256 and so on up to 4096 bytes; Seek starts the row again.
    refillBytes_ = std::min(2 * refillBytes_, kWindowBytes);
    // An earlier read may have left the stream at its end or failed, which would make the next
    // read fail too.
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

// A byte inside the window is not always enough: with fewer than kPadding bytes left and more data
// to come, the window is moved to start at this byte, so that Loaded can fill its word.
bool H_UnCompress::Reach(uint64_t byte) {
    if (byte >= dataEnd_) return false;
    const uint64_t windowEnd = winStart_ + winLen_;
    if (byte >= winStart_ && byte < windowEnd) {
        // Near the window's end a new window starting here gives the bytes that follow.
        if (windowEnd - byte >= kPadding || windowEnd >= dataEnd_ || hasCache_) return true;
    }
    if (hasCache_) return false;
    return Refill(byte);
}

int H_UnCompress::BitAt(uint64_t bit) {
    const uint64_t byte = bit >> 3;
    if (byte < winStart_ || byte >= winStart_ + winLen_) {
        if (!Reach(byte)) return -1;
    }
    // Bits count from the top of a byte: bit 10 is in byte 1 and is shifted down by 5.
    return (bytes_[byte - winStart_] >> (7 - (bit & 7))) & 1;
}

// Each step consumes one bit, so the walk ends at a leaf or at the end of the input, whatever the
// shape of the tree.
H_UnCompress::Code H_UnCompress::WalkFrom(uint16_t node, uint64_t bit) {
    for (;;) {
        const int b = BitAt(bit);
        if (b < 0) return {-1, bit};
        ++bit;
        const uint16_t child = nodes_[2u * node + static_cast<unsigned>(b)];
        if (child < kInnerBase) return {child, bit};
        node = static_cast<uint16_t>(child - kInnerBase);
    }
}

// An avail of 0 on return means that no coded byte is left at the cursor.
H_UnCompress::Cursor H_UnCompress::Loaded(Cursor c) {
    c.avail = 0;
    const uint64_t byte = c.bit >> 3;
    if (!Reach(byte)) return c;
    // For bit 13 the load starts at byte 1 and drops 5 bits, leaving 59 valid ones.
    c.acc = LoadBigEndian64(bytes_ + (byte - winStart_)) << (c.bit & 7);
    // Near the end the word also takes in bytes past the data. Limiting avail to the bits left
    // keeps them from being decoded as codes.
    const uint64_t left = (winStart_ + winLen_) * 8 - c.bit;
    c.avail = static_cast<int>(std::min<uint64_t>(64 - (c.bit & 7), left));
    return c;
}

inline void H_UnCompress::TopUp(Cursor& c, Window& w) {
    const uint64_t byte = c.bit >> 3;
    // The load takes eight whole bytes, so all of them must lie in the window; otherwise Loaded
    // decides how many count.
    if (byte >= w.start && byte + 8 <= w.end) {
        c.acc = LoadBigEndian64(w.bytes + (byte - w.start)) << (c.bit & 7);
        c.avail = 64 - static_cast<int>(c.bit & 7);
    } else {
        c = Loaded(c);
        w = CurrentWindow();
    }
}

H_UnCompress::Code H_UnCompress::OneCode(Cursor c) {
    if (c.avail >= kTableBits) {
        const Entry e = table_[c.acc >> (64 - kTableBits)];
        // An entry with a count gives only the total bits of its bytes, not where the first code
        // ends, so that case is walked from the root.
        if (((e >> kCountShift) & 3) == 0) {
            const uint16_t code = static_cast<uint16_t>(e >> kSymbolShift);
            if (code < kInnerBase) return {code, c.bit + (e & kBitsMask)};
            // The table has already followed 13 bits to this inner node, so the walk resumes
            // behind them.
            return WalkFrom(static_cast<uint16_t>(code - kInnerBase), c.bit + kTableBits);
        }
    }
    return WalkFrom(root_, c.bit);
}

// Runs a fast path that copies table bytes and a slow path that takes one code and applies the
// stop, end and limit rules. Both keep count below limit at the top of the loop, so there is room
// for a NUL. bitPos_ is written only on the way out; the cursor holds the position until then.
int16_t H_UnCompress::GetLine(char* buffer, int16_t limit, int16_t stop) {
    if (!in_) return -1;
    if (!buffer || limit < 1) return 0;
    buffer[0] = '\0';
    if (endOfData_) return -1;
    const bool lineMode = mode_ == kLineMode;
    const int stopChar = mode_ == kNoStopMode || stop < 0 || stop > 255 ? -1 : stop;
    // The table's bytes are never LF: they go in four bytes at a time while four more fit before the
    // NUL, unless another stop character could be among them.
    const int fastMax = stopChar < 0 || stopChar == kLf ? limit - 1 - 4 : -1;
    const Entry* const table = table_.get();
    Window w = CurrentWindow();
    int count = 0;
    Cursor c{bitPos_, 0, 0};
    for (;;) {
        if (c.avail < kTableBits) TopUp(c, w);
        if (c.avail >= kTableBits) {
            const Entry e = table[c.acc >> (64 - kTableBits)];
            const int n = static_cast<int>((e >> kCountShift) & 3);
            if (n != 0 && count <= fastMax) {
                // Four bytes are written though only n count; the surplus is overwritten by the
                // next store or lies behind the NUL.
                StoreBytes4(buffer + count, e >> kSymbolShift);
                count += n;
                c.acc <<= (e & 63); // the bit count stands lowest
                c.bit += e & kBitsMask;
                c.avail -= static_cast<int>(e & kBitsMask);
                continue;
            }
            // Clearing the bit count leaves the code and the count field, so this matches only an
            // entry for a single LF.
            if ((e & ~kBitsMask) == uint32_t{kLfChild} << kSymbolShift && stopChar == kLf) {
                // The LF that ends the line (and, in line mode, its input byte).
                const uint64_t end = c.bit + (e & kBitsMask);
                bitPos_ = lineMode ? RoundUpToByte(end) : end;
                buffer[count++] = '\0';
                return static_cast<int16_t>(count);
            }
        }
        // One code with every rule: near the data's end or the limit, a long code, the end code.
        const Code code = OneCode(c);
        // OneCode may have moved the window, so the local copy is taken again before the next
        // TopUp.
        w = CurrentWindow();
        if (code.child < 0) { // the input ends
            bitPos_ = code.end;
            buffer[count] = '\0';
            // Characters already decoded are returned first; the next call finds nothing more and
            // gives -1.
            return static_cast<int16_t>(count ? count : -1);
        }
        if (code.child == kEndCode) {
            // Makes further calls return -1 without decoding the bits behind the end code; Seek
            // clears it.
            endOfData_ = true;
            bitPos_ = code.end;
            buffer[count] = '\0';
            return static_cast<int16_t>(count ? count : -1);
        }
        const int value = code.child - 1;
        // In line mode an LF also ends its input byte.
        const uint64_t after = lineMode && value == kLf ? RoundUpToByte(code.end) : code.end;
        // Tested before the limit, because the stop becomes the NUL: with a limit of 10, nine
        // characters and the stop still fit.
        if (value == stopChar) {
            buffer[count++] = '\0';
            bitPos_ = after;
            return static_cast<int16_t>(count);
        }
        if (count == limit - 1 && limit > 1) {
            // The byte does not fit: it stays for the next call.
            buffer[count] = '\0';
            // c.bit is still the start of this code, so the next call decodes the same byte again.
            bitPos_ = c.bit;
            return limit;
        }
        buffer[count++] = static_cast<char>(value);
        // The zero avail forces a reload, since acc still begins with the code just taken and the
        // position may have skipped padding.
        c = Cursor{after, 0, 0};
        if (count >= limit) { // a limit of 1: the byte is dropped
            buffer[limit - 1] = '\0';
            bitPos_ = c.bit;
            return limit;
        }
    }
}

void H_UnCompress::DecodeToStream(std::ostream& out) {
    if (!in_) return;
    Seek(0);
    const bool lineMode = mode_ == kLineMode;
    const Entry* const table = table_.get();
    // The spare bytes take the overhang of a four-byte store: with used at 4095 it reaches index
    // 4098.
    char chunk[4096 + 4];
    std::size_t used = 0;
    auto flush = [&] {
        if (used) out.write(chunk, static_cast<std::streamsize>(used));
        used = 0;
    };
    Window w = CurrentWindow();
    Cursor c{bitPos_, 0, 0};
    for (;;) {
        // Flushing here, before either path stores, keeps used below 4096 for both.
        if (used >= 4096) flush();
        if (c.avail < kTableBits) TopUp(c, w);
        if (c.avail >= kTableBits) {
            const Entry e = table[c.acc >> (64 - kTableBits)];
            const int n = static_cast<int>((e >> kCountShift) & 3);
            // No limit or stop character applies here, so table bytes are stored whenever there
            // are some. An LF has no count and goes through OneCode, where line mode can skip the
            // rest of its input byte.
            if (n != 0) {
                StoreBytes4(chunk + used, e >> kSymbolShift);
                used += static_cast<std::size_t>(n);
                c.acc <<= (e & 63);
                c.bit += e & kBitsMask;
                c.avail -= static_cast<int>(e & kBitsMask);
                continue;
            }
        }
        const Code code = OneCode(c);
        w = CurrentWindow();
        if (code.child < 0) {
            bitPos_ = code.end;
            break;
        }
        if (code.child == kEndCode) {
            endOfData_ = true;
            bitPos_ = code.end;
            break;
        }
        const int value = code.child - 1;
        chunk[used++] = static_cast<char>(value);
        c = Cursor{lineMode && value == kLf ? RoundUpToByte(code.end) : code.end, 0, 0};
    }
    // Both ways out of the loop come here, so the last partly filled chunk is written even when
    // the data ends without an end code.
    flush();
}
