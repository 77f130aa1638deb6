/*
 * Reads and writes the directory of a chunk file: the magic, a 16-bit count, then a name and a
 * length for each chunk. Offsets are not stored; ReadDirectory adds up the lengths from the end of
 * the directory, so the chunks must follow it in entry order without gaps. FileContents::Read
 * wraps ReadDirectory and undoes a failed attempt. FileContents::Write puts out the directory
 * alone, with neither preamble nor chunk data, so the lengths must be set before it is called.
 */
#include "engine/chunkfile.h"

#include "engine/textfuncs.h"

#include <cstring>
#include <limits>

namespace {

constexpr unsigned char kMagic0 = 0xFC;
constexpr unsigned char kMagic1 = 0xCF;
constexpr unsigned char kPreambleEnd = 0x1A;
// The preamble's 0x1A lies at offset 2 to 82: after the first two bytes, at most 81 more are read.
constexpr int kPreambleSearch = 81;

bool ReadBytes(std::istream& in, unsigned char* bytes, std::size_t n) {
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(n));
    // A smaller count means that the stream ended or failed before n bytes came.
    return static_cast<std::size_t>(in.gcount()) == n;
}

bool ReadInt16(std::istream& in, int16_t& value) {
    ReadShorts(in, &value, 1);
    return static_cast<bool>(in);
}

bool ReadUint32(std::istream& in, uint32_t& value) {
    ReadLongs(in, &value, 1);
    return static_cast<bool>(in);
}

void WriteInt16(std::ostream& out, int16_t value) {
    WriteShorts(out, &value, 1);
}

void WriteUint32(std::ostream& out, uint32_t value) {
    WriteLongs(out, &value, 1);
}

// Reads two bytes and tells whether they are the magic; false also at the end of the stream.
bool ReadMagic(std::istream& in) {
    unsigned char b[2];
    return ReadBytes(in, b, 2) && b[0] == kMagic0 && b[1] == kMagic1;
}

// Positions the stream just after the magic, looking past a preamble when there is one.
bool SkipPreamble(std::istream& in) {
    unsigned char b[2];
    if (!ReadBytes(in, b, 2)) return false;
    if (b[0] == kMagic0 && b[1] == kMagic1) return true;
    for (int i = 0; i < kPreambleSearch; ++i) {
        // get returns the byte as 0 to 255, so a 0xFF byte is not mistaken for the end of the
        // stream.
        const int c = in.get();
        if (c == std::char_traits<char>::eof()) return false;
        // The first 0x1A decides: when the magic does not follow it, the search is not resumed.
        if (c == kPreambleEnd) return ReadMagic(in);
    }
    return false;
}

} // namespace

void ChunkInfo::Clear() {
    name_.reset();
    length_ = 0;
    // -1 marks a chunk without a known place; ReadDirectory sets the real offset.
    offset_ = -1;
}

void ChunkInfo::SetName(const char* text) {
    if (text)
        name_ = text;
    else
        name_.reset();
}

bool ChunkInfo::Read(std::istream& in) {
    Clear();
    int16_t n = 0;
    if (!ReadInt16(in, n)) return false;
    if (n > 0) {
        std::string bytes(static_cast<std::size_t>(n), '\0');
        if (!ReadBytes(in, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size())) return false;
        // The count includes the NUL, so "abc" is stored as 4 and four bytes. Bytes after the
        // first NUL are consumed but not kept.
        const std::size_t end = bytes.find('\0');
        if (end == std::string::npos) return false; // a name without its NUL
        bytes.resize(end);
        name_ = std::move(bytes);
    }
    uint32_t length = 0;
    if (!ReadUint32(in, length)) {
        // Drops the name read above, so a failed read leaves no half-filled entry.
        Clear();
        return false;
    }
    length_ = length;
    return true;
}

void ChunkInfo::Write(std::ostream& out) const {
    // An empty name is written as count 1 and a NUL, no name as count 0, so reading keeps the two
    // apart.
    if (name_) {
        WriteInt16(out, static_cast<int16_t>(name_->size() + 1));
        out.write(name_->c_str(), static_cast<std::streamsize>(name_->size() + 1));
    } else {
        WriteInt16(out, 0);
    }
    WriteUint32(out, length_);
}

FileContents::FileContents(int n) {
    Resize(n);
}

void FileContents::Clear() {
    entries_.clear();
    dataStart_ = 0;
}

void FileContents::Resize(int n) {
    // Without this, resize would keep the old entries and their names.
    Clear();
    if (n > 0) entries_.resize(static_cast<std::size_t>(n));
}

// The pointer leads into the vector itself and is good only until Clear, Resize or Read.
ChunkInfo* FileContents::GetEntry(int i) {
    return i >= 0 && i < Count() ? &entries_[static_cast<std::size_t>(i)] : nullptr;
}

const ChunkInfo* FileContents::GetEntry(int i) const {
    return i >= 0 && i < Count() ? &entries_[static_cast<std::size_t>(i)] : nullptr;
}

const ChunkInfo* FileContents::Find(const char* name) const {
    if (!name) return nullptr;
    // Case counts here, and of several entries with one name the first is found.
    for (const ChunkInfo& e : entries_)
        if (e.HasName() && std::strcmp(e.GetName(), name) == 0) return &e;
    return nullptr;
}

int32_t FileContents::GetOffset(int i) const {
    const ChunkInfo* e = GetEntry(i);
    return e ? e->GetOffset() : -1;
}

int64_t FileContents::GetLength(int i) const {
    const ChunkInfo* e = GetEntry(i);
    // The wider type keeps -1 apart from every 32-bit length.
    return e ? static_cast<int64_t>(e->GetLength()) : -1;
}

const char* FileContents::GetName(int i) const {
    const ChunkInfo* e = GetEntry(i);
    return e ? e->GetName() : nullptr;
}

int FileContents::Read(std::istream& in) {
    Clear();
    // tellg gives -1 on a stream in a failed state, so old error flags go before the start is
    // noted.
    in.clear();
    const std::streampos start = in.tellg();
    const int result = ReadDirectory(in);
    if (result != kOk) {
        Clear();
        // The failed read may have set the fail flag, under which seekg would not move the stream.
        in.clear();
        if (start != std::streampos(-1)) in.seekg(start);
    }
    return result;
}

int FileContents::ReadDirectory(std::istream& in) {
    if (!SkipPreamble(in)) return kNoMagic;

    int16_t count = 0;
    if (!ReadInt16(in, count)) return kBadDirectory;
    if (count > 0) {
        entries_.resize(static_cast<std::size_t>(count));
        for (ChunkInfo& e : entries_)
            if (!e.Read(in)) return kBadDirectory;
    }

    const std::streamoff dataStart = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    // A negative dataStart means that the stream cannot tell its position.
    if (dataStart < 0 || end < dataStart || dataStart > std::numeric_limits<int32_t>::max())
        return kBadDirectory;
    // Back from measuring the end: on success the stream stands at the first chunk's data.
    in.seekg(dataStart);

    // Offsets are 32-bit file positions; every chunk must lie inside the stream.
    int64_t offset = dataStart;
    for (ChunkInfo& e : entries_) {
        e.SetOffset(static_cast<int32_t>(offset));
        offset += e.GetLength();
        // With dataStart 100 and lengths 30 and 50 the offsets are 100 and 130, and the sum 180
        // may equal end but not pass it. Checking after each addition also ensures that the next
        // offset fits 32 bits.
        if (offset > end || offset > std::numeric_limits<int32_t>::max()) return kBadDirectory;
    }
    dataStart_ = static_cast<int32_t>(dataStart);
    return kOk;
}

void FileContents::Write(std::ostream& out) const {
    const char magic[2] = {static_cast<char>(kMagic0), static_cast<char>(kMagic1)};
    out.write(magic, 2);
    WriteInt16(out, static_cast<int16_t>(entries_.size()));
    for (const ChunkInfo& e : entries_) e.Write(out);
}
