// Huffman-coded blocks of lines: the word lists and concept texts of the word databases and the
// language parts of the resource file. H_UnCompress reads one block from a borrowed binary stream and
// decodes from any addressed position one line into a caller's buffer, or the whole block into a stream.
//
// Block layout (little-endian; offsets from the block start):
//
// | offset | size  | field                                                                           |
// |--------|-------|---------------------------------------------------------------------------------|
// | 0      | 5     | magic 41 68 61 21 1A ("Aha!" and 0x1A)                                          |
// | 5      | 2     | header size H (uint16): offset of the node table; at least 19                   |
// | 7      | 2     | tree bytes T (uint16): size of the node table, a non-zero multiple of 4         |
// | 9      | 4     | data length L (uint32): size of the coded data                                  |
// | 13     | 4     | not used by the reader                                                          |
// | 17     | 2     | mode (uint16): 1 line mode; 2 bit positions, no stop character; other: bit      |
// |        |       | positions                                                                       |
// | 19     | H-19  | not read                                                                        |
// | H      | T     | node table: T/4 nodes of two uint16 children, first for bit 0, then for bit 1   |
// | H+T    | L     | coded data                                                                      |
//
// A child c >= 0x101 is the inner node c - 0x101 (which must lie in the table); 1 to 0x100 is the byte
// c - 1; 0 is the end code, which ends the data. The root is the last node. The coded data is read from
// the most significant bit of each byte down; each bit moves to the current node's child for that bit,
// and a byte or the end code returns to the root. In line mode each decoded LF also ends its input byte
// (the rest of the byte is padding), so every line begins on a byte boundary and positions are byte
// offsets into the coded data; in the other modes positions are bit offsets (byte = position / 8, bit =
// position % 8 counted from the top).
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

class PagedFileBuffer;

class H_UnCompress {
public:
    // Results of Attach.
    static constexpr int kOk = 0;
    static constexpr int kBadMagic = 5;
    // The header or node table is cut short or malformed (header size below 19, tree bytes 0 or not a
    // multiple of 4, an inner node past the node table), or the block runs past the stream's end.
    static constexpr int kBadBlock = 6;

    static constexpr uint16_t kDefaultCacheLimit = 20000;
    // The mode of a block whose positions are byte offsets of lines (every line begins on a byte
    // boundary); the readers of word lists, concept texts and resource parts take no other.
    static constexpr uint16_t kLineMode = 1;

    H_UnCompress() = default;
    explicit H_UnCompress(std::istream& in) { Attach(in); }
    H_UnCompress(const H_UnCompress&) = delete;
    H_UnCompress& operator=(const H_UnCompress&) = delete;

    // Attaches the block that starts at the stream's position: checks the header, loads the node table
    // and, when the data fits the cache limit, the coded data. Returns kOk; on kBadMagic or kBadBlock
    // nothing is attached and the stream is back at the block start. The stream is borrowed; it must be
    // seekable and must outlive the attachment.
    int Attach(std::istream& in);
    int AttachStream(std::istream& in) { return Attach(in); }
    bool IsAttached() const { return in_ != nullptr; }
    // Lets go of the stream, the node table and the cache: nothing attached afterwards.
    void Detach();

    // H + T + L, 0 when nothing is attached.
    uint32_t GetBlockLength() const;
    uint32_t GetDataLength() const { return dataLength_; }
    uint16_t GetMode() const { return mode_; }
    bool IsLineMode() const { return mode_ == kLineMode; }

    uint16_t GetCacheLimit() const { return cacheLimit_; }
    // Sets the limit; when attached, loads the coded data into memory if it now fits (below 65536
    // bytes and not above a non-zero limit), or drops a cache that no longer fits.
    void SetCacheLimit(uint16_t n);
    bool HasCache() const { return hasCache_; }

    // Goes to a byte offset of the coded data in line mode, to a bit offset otherwise; clears the
    // end-of-data state. Nothing happens when nothing is attached.
    void Seek(uint32_t position);
    // The byte offset of the next whole input byte, -1 when nothing is attached. In line mode, after a
    // line, this is the position of the line that follows. After a line that ended inside an input byte
    // (possible only in the bit-position modes or when a line was cut at the limit) it is the byte after
    // that one, while a following GetLine goes on with the next undecoded bit.
    int32_t Tell() const;
    // Asks the processor to fetch the coded bytes at a position (as Seek takes it) ahead of a read
    // there, so that the reads of several scattered lines wait for memory together rather than one by
    // one. Changes nothing else.
    void Prefetch(uint32_t position);
    // Tell is the very position of the next undecoded bit: decoding stands at a byte boundary, as it
    // does after every whole line in line mode.
    bool TellIsExact() const { return in_ && bitPos_ % 8 == 0; }

    // Decodes from the current position into buffer (room for limit bytes) until the stop character,
    // the limit or the end code:
    // - a line of k characters ended by the stop character: k + 1, the stop replaced by a NUL; in mode 2
    //   the stop character is stored like any other byte; a line fits when k + 1 <= limit;
    // - a line ended by the end code or by the end of the data: k, NUL-ended; 0 characters there: -1,
    //   and -1 again on every call until the next Seek;
    // - a line that does not fit: limit, its first limit - 1 characters and a NUL; the byte that did not
    //   fit is left undecoded, so the next call goes on with it (with a limit of 1, where no byte fits,
    //   the byte is taken and dropped, so that reading goes on).
    // The buffer always ends in a NUL. -1 when nothing is attached; 0 (nothing decoded, nothing
    // stored) for a null buffer or a limit below 1.
    int16_t GetLine(char* buffer, int16_t limit, int16_t stop);

    // Seeks to position 0 and decodes the whole block, LF bytes included, into out until the end code.
    // A failing write shows in out's state. Nothing happens when nothing is attached.
    void DecodeToStream(std::ostream& out);

private:
    // The decoding table: for each pattern of the next kTableBits bits from the root, one 32-bit entry.
    // Bits 6..7 hold a count n of 1 to 3 bytes that need no further look (neither LF nor the end
    // code), in bits 8..31 (the first in the lowest of those bytes), and bits 0..5 the bits of all n.
    // With n = 0 the entry is one code: bits 8..23 a byte + 1 or the end code (of the bits in 0..5), or
    // an inner node + 0x101 reached after all kTableBits bits. (The bit count stands lowest, so that a
    // shift by the entry itself consumes the bits.)
    using Entry = uint32_t;
    static constexpr int kTableBits = 13;
    static constexpr int kCountShift = 6;
    static constexpr uint32_t kBitsMask = 0x3F;
    static constexpr int kSymbolShift = 8;
    // The child value of a code and the bit after it; child -1 when the input ends first (end is then
    // the bit where it ended).
    struct Code {
        int child;
        uint64_t end;
    };
    // Where a line stands between the table look-ups: the next bit, and up to 64 bits from it
    // left-aligned in acc (avail of them valid).
    struct Cursor {
        uint64_t bit;
        uint64_t acc;
        int avail;
    };

    int ReadHeader();
    bool FillCache();
    void DropCache();
    void BuildTable();
    // Makes the window hold the coded byte at `byte` with as many bytes after it as the source gives;
    // false when there is none (past the data's end, or the stream's).
    bool Reach(uint64_t byte);
    bool Refill(uint64_t byte);
    // The bit at `bit` of the coded data, -1 past the input's end.
    int BitAt(uint64_t bit);
    // The code that begins at bit, walked bit by bit from node.
    Code WalkFrom(uint16_t node, uint64_t bit);
    // The cursor with the bits from c.bit on in acc: at least kTableBits of them unless the coded data
    // ends first.
    Cursor Loaded(Cursor c);
    // The one code at c.bit: by the table entry where it gives one code, else bit by bit.
    Code OneCode(Cursor c);
    // The coded bytes of the window, held in a decoding loop's locals (stores into the caller's buffer
    // could otherwise alias the members).
    struct Window {
        const uint8_t* bytes;
        uint64_t start;
        uint64_t end;
    };
    Window CurrentWindow() const { return Window{bytes_, winStart_, winStart_ + winLen_}; }
    // Tops the cursor up to at least kTableBits bits: from the window when the 8 bytes at the cursor lie
    // in it, else through Loaded, which may move the window (w follows).
    void TopUp(Cursor& c, Window& w);

    // Without a cache the coded bytes come from the file's pages when the stream is a PagedFileBuffer
    // (engine/pagedfile.h), else through a window read from the stream. The first read after a seek
    // takes about one line, and each further read of the same run twice as much up to the whole
    // window, so that a seek for one line copies only what that line needs.
    static constexpr uint32_t kWindowBytes = 4096;
    static constexpr uint32_t kFirstRefillBytes = 64;
    static constexpr std::size_t kPadding = 8; // readable bytes after the data, for whole-word loads

    std::istream* in_ = nullptr;
    PagedFileBuffer* pages_ = nullptr;
    std::vector<uint16_t> nodes_;
    uint16_t headerSize_ = 0;
    uint16_t treeBytes_ = 0;
    uint32_t dataLength_ = 0;
    uint32_t blockStart_ = 0;
    uint32_t dataStart_ = 0;
    uint16_t mode_ = 0;
    uint16_t root_ = 0;
    bool endOfData_ = false;
    uint16_t cacheLimit_ = kDefaultCacheLimit;

    // The next bit to decode, as a bit offset into the coded data.
    uint64_t bitPos_ = 0;
    // Where decoding ends: the data length, or less when the stream turned out shorter.
    uint64_t dataEnd_ = 0;
    // The coded bytes at hand: the whole data (cache), a page of the file, or a window read from the
    // stream; bytes_ points at coded byte winStart_.
    bool hasCache_ = false;
    std::vector<uint8_t> cache_;
    std::vector<uint8_t> window_;
    const uint8_t* bytes_ = nullptr;
    uint64_t winStart_ = 0;
    uint64_t winLen_ = 0;
    uint32_t refillBytes_ = kFirstRefillBytes; // how much the next window read from the stream takes

    std::unique_ptr<Entry[]> table_;
};
