/*
 * Copies files from one handle to another, expanding those that begin with a compressed header.
 * Handles live in one process-wide table of 16 slots, and a slot counts as open only while it
 * holds a DOS file. LZOpenFile and LZInit fill a slot and record what the header says. CopyLZFile
 * looks up both slots and runs either the block copy or the decoder, with Input reading by offset
 * and Output passing bytes to the destination; LZClose empties the slot. The table has no lock, so
 * calls from several threads need one outside.
 */
#include "platform/lz/lzexpand.h"

#include "platform/dos/dos.h"
#include "platform/lz/szdd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int kMaxHandles = 16;
constexpr size_t kBufferSize = 64 * 1024;

// A slot whose file is kNoHandle is empty. The header has a meaning only when compressed is true.
struct OpenFile {
    int file = dos::kNoHandle;
    bool readable = false;
    bool writable = false;
    bool compressed = false;
    szdd::Header header;
};

std::array<OpenFile, kMaxHandles>& Handles() {
    static std::array<OpenFile, kMaxHandles> handles;
    return handles;
}

// Handle 1 is index 0 and 16 is index 15; zero, a negative error code or the number of an empty
// slot gives null.
OpenFile* Lookup(HFILE h) {
    if (h < 1 || h > kMaxHandles) return nullptr;
    OpenFile& f = Handles()[static_cast<size_t>(h - 1)];
    return f.file != dos::kNoHandle ? &f : nullptr;
}

OpenFile* FreeSlot() {
    auto& handles = Handles();
    auto slot = std::find_if(handles.begin(), handles.end(),
                             [](const OpenFile& f) { return f.file == dos::kNoHandle; });
    return slot == handles.end() ? nullptr : &*slot;
}

HFILE HandleOf(const OpenFile* slot) {
    return static_cast<HFILE>(slot - Handles().data()) + 1;
}

void FillOfStruct(OFSTRUCT* of, const char* name, int error) {
    if (of == nullptr) return;
    *of = OFSTRUCT{};
    of->nErrCode = static_cast<WORD>(error);
    size_t n = std::min(std::strlen(name), static_cast<size_t>(OFS_MAXPATHNAME - 1));
    std::memcpy(of->szPathName, name, n);
    of->szPathName[n] = '\0';
}

// Reads the header of a file opened for reading, from its start: whether it is compressed. 0, or an
// error code.
int DetectCompression(OpenFile& f) {
    uint8_t head[szdd::kHeaderSize];
    // A short file gives a small n: an empty one counts as not compressed, while a good magic with
    // fewer than 14 bytes ends in the default branch as a read error.
    int64_t n = dos::read_at(f.file, 0, head, sizeof head);
    if (n < 0) return LZERROR_READ;
    switch (szdd::ReadHeader(head, static_cast<size_t>(n), f.header)) {
    case szdd::Status::Ok:
        f.compressed = true;
        return 0;
    case szdd::Status::NotCompressed:
        f.compressed = false;
        return 0;
    case szdd::Status::UnknownMode:
        return LZERROR_UNKNOWNALG;
    default:
        return LZERROR_READ;
    }
}

// Buffered output to a destination at its position; counts the bytes taken.
class Output {
public:
    explicit Output(int file) : file_(file) { buffer_.reserve(kBufferSize); }
    bool Put(uint8_t c) {
        buffer_.push_back(c);
        ++count_;
        return buffer_.size() < kBufferSize || Flush();
    }
    // The pending bytes go out first, so the order is kept; the block itself then skips the
    // buffer.
    bool Put(const uint8_t* data, size_t n) {
        count_ += n;
        return Flush() && Write(data, n);
    }
    bool Flush() {
        if (!buffer_.empty() && !Write(buffer_.data(), buffer_.size())) return false;
        buffer_.clear();
        return true;
    }
    uint64_t Count() const { return count_; }

private:
    bool Write(const uint8_t* data, size_t n) {
        // A short write counts as a failure too.
        return dos::write_bytes(file_, data, n) == static_cast<int64_t>(n);
    }
    int file_;
    std::vector<uint8_t> buffer_;
    uint64_t count_ = 0;
};

// Clamps, since a cast of 3000000000 would come out negative and read as an error code; the result
// is 2147483647 instead.
int32_t Reported(uint64_t count) {
    return static_cast<int32_t>(std::min<uint64_t>(count, std::numeric_limits<int32_t>::max()));
}

// Reads the source from an offset on, in blocks; next() gives a byte or -1 at the end, failed() tells
// whether the end was a read error.
class Input {
public:
    Input(int file, int64_t offset) : file_(file), offset_(offset), buffer_(kBufferSize) {}
    int Next() {
        if (at_ == have_ && !Fill()) return -1;
        return buffer_[at_++];
    }
    // The next block; false at the end or on an error.
    bool Fill() {
        // After a read error no further read is tried, so the failure stays visible to Failed().
        if (failed_) return false;
        int64_t n = dos::read_at(file_, offset_, buffer_.data(), buffer_.size());
        if (n < 0) failed_ = true;
        have_ = n > 0 ? static_cast<size_t>(n) : 0;
        at_ = 0;
        offset_ += static_cast<int64_t>(have_);
        return have_ > 0;
    }
    const uint8_t* Data() const { return buffer_.data(); }
    size_t Size() const { return have_; }
    bool Failed() const { return failed_; }

private:
    int file_;
    int64_t offset_;
    std::vector<uint8_t> buffer_;
    size_t have_ = 0, at_ = 0;
    bool failed_ = false;
};

int32_t CopyPlain(OpenFile& in, Output& out) {
    Input input(in.file, 0);
    while (input.Fill())
        if (!out.Put(input.Data(), input.Size())) return LZERROR_WRITE;
    if (input.Failed()) return LZERROR_READ;
    return out.Flush() ? Reported(out.Count()) : LZERROR_WRITE;
}

int32_t CopyExpanded(OpenFile& in, Output& out) {
    Input input(in.file, static_cast<int64_t>(szdd::kHeaderSize));
    szdd::Status s = szdd::DecodeStream(
        in.header.expandedLength, [&] { return input.Next(); }, [&](uint8_t c) { return out.Put(c); });
    if (s == szdd::Status::WriteFailed) return LZERROR_WRITE;
    // The decoder takes a read error for the end of input and answers Ok when it falls right after
    // the last item, so Failed() is asked as well.
    if (s != szdd::Status::Ok || input.Failed()) return LZERROR_READ;
    // Output does not flush when it is destroyed, so the bytes still waiting must go out here; for
    // an expansion below 64 KiB this is the first real write.
    return out.Flush() ? Reported(out.Count()) : LZERROR_WRITE;
}

} // namespace

int LZStart() {
    return 1;
}

void LZDone() {}

HFILE LZOpenFile(const char* fileName, OFSTRUCT* of, WORD style) {
    if (fileName == nullptr) return LZERROR_BADVALUE;
    WORD access = style & 0x0003;
    if (access == 0x0003 || (style & ~(OF_CREATE | OF_EXIST | 0x0073)) != 0) return LZERROR_BADVALUE;

    // Tested before OF_CREATE, so a style with both creates nothing. The 1 returned is only a yes,
    // not a handle to close.
    if (style & OF_EXIST) {
        int h = dos::open_read(fileName);
        FillOfStruct(of, fileName, h < 0 ? errno : 0);
        if (h < 0) return LZERROR_BADINHANDLE;
        dos::close_file(h);
        return 1;
    }

    // A slot is found before the file is touched: with a full table, an existing file is not
    // truncated.
    OpenFile* slot = FreeSlot();
    if (slot == nullptr) return LZERROR_GLOBALLOC;
    bool create = (style & OF_CREATE) != 0;
    int file = create              ? dos::create_file(fileName)
               : access == OF_READ ? dos::open_read(fileName)
                                   : dos::open_shared(fileName);
    FillOfStruct(of, fileName, file < 0 ? errno : 0);
    if (file < 0) return LZERROR_BADINHANDLE;

    OpenFile f;
    f.file = file;
    // OF_CREATE alone has access 0 and gives a write-only handle; OF_CREATE | OF_READWRITE gives
    // one for both.
    f.readable = access != OF_WRITE && !(create && access == OF_READ);
    f.writable = access != OF_READ || create;
    if (access == OF_READ && !create) {
        if (int r = DetectCompression(f); r < 0) {
            dos::close_file(file);
            return r;
        }
    }
    *slot = f;
    return HandleOf(slot);
}

HFILE LZInit(int file) {
    if (file < 0) return LZERROR_BADINHANDLE;
    OpenFile* slot = FreeSlot();
    if (slot == nullptr) return LZERROR_GLOBALLOC;
    OpenFile f;
    f.file = file;
    f.readable = true;
    f.writable = true;
    if (int r = DetectCompression(f); r < 0) return r;
    *slot = f;
    return HandleOf(slot);
}

int32_t CopyLZFile(HFILE source, HFILE destination) {
    // The source is checked first, so its error is the one returned when both handles are bad.
    OpenFile* in = Lookup(source);
    if (in == nullptr || !in->readable) return LZERROR_BADINHANDLE;
    OpenFile* out = Lookup(destination);
    if (out == nullptr || !out->writable || out == in) return LZERROR_BADOUTHANDLE;
    Output output(out->file);
    return in->compressed ? CopyExpanded(*in, output) : CopyPlain(*in, output);
}

void LZClose(HFILE handle) {
    if (OpenFile* f = Lookup(handle)) {
        dos::close_file(f->file);
        *f = OpenFile{};
    }
}
