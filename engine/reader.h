// The word-database reader: one language's word database ("dutch.wdb" and so on), its header, its word
// list and its concept text.
//
// File layout (integers little-endian; the sections follow each other without gaps):
//
// | section | content                                        | starts at                                  |
// |---------|------------------------------------------------|--------------------------------------------|
// | 1       | header (optional)                              | offset 0                                   |
// | 2       | word-list index block (engine/indexreader.h)   | the header length (0 without header)       |
// | 3       | word-list text: Huffman block (huffman.h)      | section 2 + its index length               |
// | 4       | concept index block                            | section 3 + its block length               |
// | 5       | concept text: Huffman block                    | section 4 + its index length               |
//
// Header (VersionInfo):
//
// | offset | width     | field                                                                    |
// |--------|-----------|--------------------------------------------------------------------------|
// | 0      | 4         | magic "MxW" and 0x1A                                                     |
// | 4      | int16     | header-format number (1)                                                 |
// | 6      | int16     | header length: bytes from offset 0 to the end of text 3 (or beyond)      |
// | 8      | int16     | data version                                                             |
// | 10     | int16     | second version number                                                    |
// | 12     | int16     | format level (the concept library refuses a level above 2)               |
// | 14     | variable  | text 1, text 2, text 3: each an int16 length n, then n bytes (sString)   |
//
// Both Huffman blocks are in line mode (a file with either in another mode is refused), so every line
// position is a byte offset.
//
// Without the magic the file has no header: data version 1, second version 0, format level -1, header
// length 0.
//
// Word list: LF-ended lines in ascending folded order (FoldCompare) of their head words; folded-equal
// head words stand in FoldCompareExact order. A line is its head word (every character before the
// first digit) followed by concept tokens separated by blanks; a token is
//   <concept number 1..32767> [#<member number>] <member info> [| <member info> ...]
// where the first member info begins directly after the concept number (so it holds the '#' part); a
// member info is read by ConceptMember::Set (engine/concept.h). The index addresses lines by entries:
// block k starts at line (k + 1) x S.
//
// Concept text: one LF-ended record per concept, record n for concept n (from 1), addressed by record
// numbers (group -1 holds records 1 .. S-1). A record is
//   <header items> # <positions>
// header items, separated by white space or directly adjacent: a decimal number (the first becomes the
// attribute item 'h', further ones 'f'); a token beginning with A-Z up to a blank, '#' or the end (a
// concept token; the one beginning with 'S' holds the synonym rings, engine/synrings.h); any other
// character with the digits that follow it (an attribute item). The positions, separated by blanks, are
// the word-list positions (Huffman addressing) of the lines that carry a token of the concept.
//
// Lines and records hold fewer than 2020 characters (a longer one is read in pieces of 2019).
//
// What a Reader keeps, so that look-ups and neighbour lists decode little: every page of the file read
// (engine/pagedfile.h, at most the file's size), from which the decoders take their bytes; the first
// head word of every word-list block and the head words of the groups of lines it has read whole
// (engine/headwords.h: for a database of 98,000 lines some 1.5 MB once every group is read); the last
// 64 concept records and the last 64 word-list lines that searches found; and of every concept whose
// record or part it has read, the record's header items and positions as parsed, and the packed texts
// of the part's members (ConceptMember::Pack), up to 16 MB in all (SetKeptLimit; for a database of
// 32,767 concepts some 5 MB once every part is read; past the limit records and parts are read anew). None
// of it changes a result: the lines, entries, attributes and parts are those that reading the texts
// line by line gives, and a part built from what is kept leaves the word list where reading its lines
// would have left it (the next-line position, and the decoder after the last line read).
#pragma once

#include "engine/attributes.h"
#include "engine/concept.h"
#include "engine/headwords.h"
#include "engine/huffman.h"
#include "engine/indexreader.h"
#include "engine/sstring.h"
#include "engine/strlist.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VersionInfo {
public:
    static constexpr int16_t kRead = 0;
    static constexpr int16_t kNoMagic = 1;
    // The header is cut short, or its length field is below the bytes of its fields and texts or
    // reaches past the end of the stream.
    static constexpr int16_t kBadHeader = 2;

    // Versions and header length -1, texts empty, header-format number 1.
    VersionInfo() = default;

    // Reads a header at the stream's position and moves to its start plus the header length. kNoMagic:
    // the stream is put back and nothing changes. kBadHeader: the fields read so far are kept.
    int16_t Read(std::istream& in);
    // Writes the header at the stream's position and sets the header length to the bytes written
    // (patched into the written header); the stream ends after the header. Nothing else writes it.
    void Write(std::ostream& out);

    int16_t GetDataVersion() const { return dataVersion_; }
    int16_t GetSecondVersion() const { return secondVersion_; }
    int16_t GetFormatLevel() const { return formatLevel_; }
    const sString& GetText(int n) const; // n 1 .. 3; text 3 for any other n
    int32_t GetPosition() const { return position_; }
    int16_t GetHeaderLength() const { return headerLength_; }
    int16_t GetHeaderFormat() const { return headerFormat_; }

    void SetVersions(int16_t data, int16_t second, int16_t level);
    void SetText(int n, const char* text);
    void SetHeaderLength(int16_t length) { headerLength_ = length; }

private:
    int16_t dataVersion_ = -1;
    int16_t secondVersion_ = -1;
    int16_t formatLevel_ = -1;
    sString text1_, text2_, text3_;
    int32_t position_ = 0;
    int16_t headerLength_ = -1;
    int16_t headerFormat_ = 1;
};

class Reader {
public:
    // Results of Open.
    static constexpr int16_t kOk = 0;
    static constexpr int16_t kNoStream = 1;
    static constexpr int16_t kCannotOpen = 2; // also when the path names no regular file
    static constexpr int16_t kBadWordIndex = 3;
    static constexpr int16_t kBadWordText = 4; // also a text not in line mode
    static constexpr int16_t kBadConceptIndex = 5;
    static constexpr int16_t kBadConceptText = 6; // also a text not in line mode
    static constexpr int16_t kBadHeader = 7;      // a header with the magic that is cut short or inconsistent
    static constexpr int16_t kNoPath = 9;

    // Size of a line buffer: lines hold fewer than 2020 characters.
    static constexpr int kLineSize = 2020;

    // Init, then Open (path); callers test GetStream.
    explicit Reader(const char* path);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // No stream, line buffers ready, exact flag 0.
    void Init();
    // Opens a word database; kOk or one of the codes above. On failure the stream is deleted (null).
    int16_t Open(const char* path);

    // The stream of the open database, null after a failed Open. Its buffer keeps every page of the file
    // that has been read (at most the file's size), so repeated searches read the file once.
    std::istream* GetStream() const { return stream_.get(); }
    const VersionInfo& GetHeader() const { return header_; }
    // Non-zero: Find and Next compare with FoldCompareExact instead of FoldCompare.
    void SetExact(int16_t flag) { exact_ = flag; }
    // The line at which the last Find stopped: (block, line, lines per block).
    IndexEntry GetEntry() const { return entry_; }
    char* GetLineBuffer() { return lineA_.get(); }
    // Lines decoded from the word list and the concept text since the database was opened: what a
    // search or a part costs.
    int64_t LinesDecoded() const { return linesDecoded_; }
    // At most how many bytes of what is read of concepts are kept (kDefaultKeptLimit after
    // construction); past it records and parts are read anew each time. What is kept already stays.
    static constexpr std::size_t kDefaultKeptLimit = 16 * 1024 * 1024;
    void SetKeptLimit(std::size_t bytes) { keptLimit_ = bytes; }
    // The two record indexes as read (empty while no database is open).
    const IndexReader& GetWordIndex() const { return wordIndex_; }
    const IndexReader& GetConceptIndex() const { return conceptIndex_; }

    // What follows returns line buffer A (valid until the next read through this Reader) or null.
    // Every one of them returns null while no database is open.

    // The first word-list line whose head word compares equal to word; null when none. The current entry
    // then addresses the first line not below word, or the last line.
    char* Find(const char* word);
    // Where Find (word) stops, without reading that line into line buffer A: sets the current entry
    // and the next-line position as Find does and returns the entry.
    IndexEntry Locate(const char* word);
    // The line after the last one read, when its head word compares equal to word (with the comparison
    // of the last Find); else null (line buffer A then need not hold the line compared: after a Find
    // its head word may be known without reading it).
    char* Next(const char* word);
    // The word-list line at a position (Huffman addressing); a negative position reads on from where
    // the word list was left (after the last line read, or where SeekWordEntry put it). Null at the end
    // of the text.
    char* ReadLineAt(int32_t position);
    // The record of a concept; null for a number outside 1 .. the number of records.
    char* ReadConceptRecord(int16_t conceptNumber);

    // Ask for the bytes that ReadConceptHeader (PrefetchRecord) or BuildConceptPart (PrefetchPart) of a
    // concept will read, ahead of the call (see H_UnCompress::Prefetch), so that the reads of several
    // concepts wait for memory together; change nothing else.
    void PrefetchRecord(int16_t conceptNumber);
    void PrefetchPart(int16_t conceptNumber);

    // A new part (the caller owns it) with the concept's words in this language, in the order of the
    // record's positions and, within a line, of its member infos; null when the record is not found or has
    // no '#'. The record may be given (it is copied first; nothing is kept of it), else it is read, or
    // the part is made from what was kept when it was read before. The members share one block of
    // storage (ConceptPart::AppendPacked) and need nothing of the Reader afterwards.
    ConceptPart* BuildConceptPart(int16_t conceptNumber, const char* record = nullptr);
    // Parses the record's header items into attributes (an owned copy) and tokens (parsed once, then
    // taken from what is kept). 0; 1 when the record is not found or has no '#' (both left unchanged).
    int16_t ReadConceptHeader(int16_t conceptNumber, Attributes& attributes, StrList& tokens);

    // Seeks text to the line an entry addresses (after normalising it): the position of its block, then
    // one line read and dropped per line of the entry. 0; 1 when the block lies past the last or the text
    // ends before the line.
    int16_t SeekEntry(H_UnCompress& text, const IndexReader& index, IndexEntry entry);
    int16_t SeekWordEntry(IndexEntry entry);
    // Seeks the word list to the line of record number n (IndexReader::RecordEntry).
    int16_t SeekWordRecord(int32_t n);
    // The head words of up to count lines from the line that an entry addresses (as SeekWordEntry finds
    // it) into count buffers of size bytes laid end to end, each cut to size - 1 bytes and NUL-ended;
    // the next-line position ends after the last of them. Returns the number read: 0 when the entry
    // addresses no line.
    int ReadHeadWords(IndexEntry from, int count, char* buffers, int size);

    // Decode the whole word list or concept text into out.
    void DumpWordList(std::ostream& out);
    void DumpConcepts(std::ostream& out);

private:
    // Reads one line of text into a line buffer (H_UnCompress::GetLine with the limit kLineSize).
    int ReadLine(H_UnCompress& text, char* buffer);
    // The record read from the concept text (ReadConceptRecord without the kept records).
    char* ReadRecord(int16_t conceptNumber);

    // A concept's record as parsed once: the attribute text of its header items, its concept tokens and
    // its positions (those not below 0, in order), in one block: this head, the positions, then the
    // attribute text and the tokens, each NUL-ended.
    struct RecordForm {
        uint32_t textBytes;
        uint16_t tokenCount;
        uint16_t positionCount;
        const uint32_t* Positions() const { return reinterpret_cast<const uint32_t*>(this + 1); }
        const char* Text() const { return reinterpret_cast<const char*>(Positions() + positionCount); }
    };
    // A concept's part as built once: the packed texts of its members, and the next-line position that
    // reading its lines left (when it read any).
    struct PartForm {
        uint32_t textBytes;
        int32_t nextLine;
        int16_t count;
        bool readLines; // some position was read (so Next no longer follows the last line found)
        bool movedOn;   // some line was read whole: nextLine holds where the word list was left
        const char* Texts() const { return reinterpret_cast<const char*>(this + 1); }
    };
    struct KeptConcept {
        const RecordForm* record = nullptr;
        const PartForm* part = nullptr;
    };
    // Parses a record (NUL-ended) into recordScratch_: false when it has no '#'.
    bool ParseRecord(const char* record);
    // The record form of a concept: kept, else read and parsed (and kept while the limit allows; else
    // it stands in recordScratch_ until the next call). Null when the record is not found or has no '#'.
    const RecordForm* RecordOf(int16_t conceptNumber);
    // The packed members of a concept's part from the lines at the positions, into packed_; the count.
    // readWhole: some line was read (the next-line position then follows the last of them).
    int BuildMembers(int16_t conceptNumber, const uint32_t* positions, int count, bool& readWhole);
    // Room for size bytes in the kept store, aligned for any field; null past its limit.
    void* KeepRoom(std::size_t size);
    // What is kept of a concept (nothing for a number below 1); the place for it (a number from 1).
    KeptConcept KeptOf(int16_t conceptNumber) const;
    KeptConcept& KeptFor(int16_t conceptNumber);
    // The word-list line at a position into line buffer A, the decoder after it: from the kept lines,
    // or read (and kept when asked: the lines that a search finds). Null when the read meets the end
    // of the text.
    char* WordLineAt(uint32_t position, bool keep);
    // Where a search stopped: the line at which the comparison gave c <= 0, or the text's end.
    struct Stop {
        int c;
        bool atEnd;
        uint32_t line;  // the stop line's position; at the end, the position after the last line
        uint32_t after; // the next-line position (at the end, where the read that met it left off)
    };
    // The search from the kept head words; false (nothing changed) when the word list is unsound.
    bool LocateKept(const char* word, Stop& stop);
    // The search line by line, as the index alone tells; the line where it stopped is in line buffer A.
    // True when that line's head word equals word.
    bool LocateByLines(const char* word);
    void SetEntry(int lo, int k);
    int ReadHeadWordsKept(IndexEntry from, int count, char* buffers, int size);
    bool IsOpen() const { return stream_ != nullptr; }
    int16_t Compare(const char* a, const char* b) const;
    int16_t Fail(int16_t code);

    std::unique_ptr<std::streambuf> buffer_; // the stream's file buffer, which keeps the pages read
    std::unique_ptr<std::istream> stream_;
    VersionInfo header_;
    IndexReader wordIndex_;
    std::optional<H_UnCompress> wordText_;
    HeadWordBlocks heads_; // of the word list
    IndexReader conceptIndex_;
    std::optional<H_UnCompress> conceptText_;
    int32_t nextLine_ = 0;
    IndexEntry entry_{-1, -1, 1};
    std::unique_ptr<char[]> lineA_;
    std::unique_ptr<char[]> lineB_;
    int16_t exact_ = 0;
    bool exactFind_ = false; // the comparison that the last Find chose
    int64_t linesDecoded_ = 0;
    // Where the lines of one group of the concept text begin, as far as they have been read (the group
    // of the last record read); open while further starts may be added.
    struct GroupStarts {
        int32_t block = -2;
        bool open = true;
        std::vector<uint32_t> starts;
    };
    GroupStarts conceptGroup_;
    // The records read last, by concept number: those that ReadConceptRecord read, and those whose
    // form the kept store had no room for (a look-up reads each result's record for its attributes and
    // again for its part).
    struct KeptRecord {
        int16_t conceptNumber = 0;
        std::string text;
    };
    static constexpr int kKeptRecords = 64;
    std::vector<KeptRecord> keptRecords_;
    // The word-list lines that searches found last, by position, with the position after each: a
    // look-up reads the looked-up word's line, and each of its parts reads it again.
    struct KeptLine {
        uint32_t position = UINT32_MAX;
        uint32_t end = 0;
        std::string text;
    };
    static constexpr int kKeptLines = 64;
    std::vector<KeptLine> keptLines_;
    // The line at which the last Find stopped, or the last line that Next then read: (group, line in
    // the group) of the kept head words; valid only right after Find and Next.
    struct LastLine {
        int group = 0;
        int line = 0;
        bool valid = false;
    };
    LastLine lastLine_;

    // What is kept of the concepts, by concept number, in blocks of at least kKeptBlock bytes, up to
    // keptLimit_ bytes in all.
    static constexpr std::size_t kKeptBlock = 64 * 1024;
    std::size_t keptLimit_ = kDefaultKeptLimit;
    std::vector<KeptConcept> keptConcepts_;
    std::vector<std::unique_ptr<char[]>> keptBlocks_;
    std::size_t keptBlockUsed_ = 0, keptBlockSize_ = 0, keptBytes_ = 0;
    std::vector<uint32_t> recordScratch_;   // a record form being made (aligned for its positions)
    std::string recordText_, recordTokens_; // its texts while they are parsed
    std::string packed_;                    // the packed members of a part being built
};
