// Chunk files: a directory of named chunks followed by the chunks' bytes. The resource file and the
// morphology files are chunk files.
//
// Layout (little-endian):
//
// | part         | size            | content                                                              |
// |--------------|-----------------|----------------------------------------------------------------------|
// | preamble     | 0 or more       | optional: at least two bytes of text, then 0x1A; that 0x1A is the     |
// |              |                 | first one from offset 2 on and lies at offset 2 to 82                 |
// | magic        | 2               | FC CF                                                                |
// | entry count  | 2               | int16; 0 or less means none                                          |
// | entries      | variable        | per entry: name length n (int16, counting the NUL; 0 or less: no     |
// |              |                 | name), n bytes of name ending in NUL (the name is the text before     |
// |              |                 | the first NUL among them), chunk length (uint32)                      |
// | chunks       | sum of lengths  | the chunks' bytes, back to back in directory order                   |
//
// The directory ends after the last entry (the data start); chunk i begins at data start plus the
// lengths of chunks 0 .. i-1. No offsets or checksums are stored.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One directory entry: the chunk's name, its length and (once the directory is read) its offset.
class ChunkInfo {
public:
    ChunkInfo() = default;

    // No name, length 0, offset -1.
    void Clear();

    // Clears, then reads one directory entry. Returns false, leaving the entry cleared, when the
    // entry is cut short or its name bytes hold no NUL; the name is the text before the first NUL.
    bool Read(std::istream& in);
    // Writes the entry in the form Read takes (n = name length + 1, or 0 without a name).
    void Write(std::ostream& out) const;

    // The name, "" when the entry has none.
    const char* GetName() const { return name_ ? name_->c_str() : ""; }
    bool HasName() const { return name_.has_value(); }
    // A copy of text; null removes the name.
    void SetName(const char* text);

    int32_t GetOffset() const { return offset_; }
    void SetOffset(int32_t offset) { offset_ = offset; }
    uint32_t GetLength() const { return length_; }
    void SetLength(uint32_t length) { length_ = length; }

private:
    std::optional<std::string> name_;
    uint32_t length_ = 0;
    int32_t offset_ = -1;
};

// The directory of a chunk file.
class FileContents {
public:
    // Results of Read.
    static constexpr int kOk = 0;
    static constexpr int kNoMagic = 1;      // no FC CF, with or without preamble
    static constexpr int kBadDirectory = 2; // directory cut short, a name without NUL, chunks past the end

    explicit FileContents(int n = 0);

    // Deletes all entries; count 0, data start 0.
    void Clear();
    // Clear, then n empty entries (none for n <= 0).
    void Resize(int n);

    // Reads the directory at the stream's position. Returns kOk; kNoMagic or kBadDirectory with no
    // entries and the stream back at its starting position (its error state cleared). The stream's
    // end must be reachable by seeking: chunks that would run past it are refused.
    int Read(std::istream& in);
    // Writes FC CF, the entry count and every entry; no preamble, no chunk bytes. A failed write
    // shows in the stream's state.
    void Write(std::ostream& out) const;

    int Count() const { return static_cast<int>(entries_.size()); }
    // Entry i, null outside 0 .. Count()-1.
    ChunkInfo* GetEntry(int i);
    const ChunkInfo* GetEntry(int i) const;
    // The first entry whose name equals name byte for byte (entries without a name never match);
    // null when none or when name is null.
    const ChunkInfo* Find(const char* name) const;

    // Of entry i; -1 outside.
    int32_t GetOffset(int i) const;
    int64_t GetLength(int i) const;
    // The entry's name ("" when it has none); null outside.
    const char* GetName(int i) const;
    // Stream position just after the directory (0 before a read).
    int32_t DataStart() const { return dataStart_; }

private:
    int ReadDirectory(std::istream& in);

    std::vector<ChunkInfo> entries_;
    int32_t dataStart_ = 0;
};
