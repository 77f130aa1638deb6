/*
 * Opens, copies and closes files through small numeric handles, expanding compressed sources
 * during the copy. LZOpenFile puts each file in a free slot of one table shared by the process
 * and, for a plain read, looks for a compression header. CopyLZFile uses that finding to choose
 * between a straight copy and the szdd decoder, both writing through Output. LZClose frees the
 * slot. The table has no lock, so callers on several threads must take turns.
 */
#include "platform/lz/lzexpand.h"

#include "platform/lz/szdd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int kMaxHandles = 16;
constexpr size_t kBufferSize = 64 * 1024;

struct OpenFile {
    std::FILE* file = nullptr;
    bool readable = false;
    bool writable = false;
    bool compressed = false;
    szdd::Header header;
};

std::array<OpenFile, kMaxHandles>& Handles() {
    static std::array<OpenFile, kMaxHandles> handles;
    return handles;
}

// Handles are slot numbers plus one: 1 is slot 0 and 16 is slot 15. Zero, negative error codes and
// handles of free slots give null.
OpenFile* Lookup(HFILE h) {
    if (h < 1 || h > kMaxHandles) return nullptr;
    OpenFile& f = Handles()[static_cast<size_t>(h - 1)];
    return f.file != nullptr ? &f : nullptr;
}

void FillOfStruct(OFSTRUCT* of, const char* name, int error) {
    if (of == nullptr) return;
    *of = OFSTRUCT{};
    of->nErrCode = static_cast<WORD>(error);
    // Longer names are cut to leave room for the final '\0'.
    size_t n = std::min(std::strlen(name), static_cast<size_t>(OFS_MAXPATHNAME - 1));
    std::memcpy(of->szPathName, name, n);
    of->szPathName[n] = '\0';
}

// Reads the first bytes of a file opened for reading: whether it is compressed, and its header.
// Leaves the position after the header of a compressed file, at 0 otherwise.
int DetectCompression(OpenFile& f) {
    uint8_t head[szdd::kHeaderSize];
    // A file shorter than the header is no read error; ReadHeader gets the real count n and judges
    // it.
    size_t n = std::fread(head, 1, sizeof head, f.file);
    if (std::ferror(f.file)) return LZERROR_READ;
    szdd::Status s = szdd::ReadHeader(head, n, f.header);
    switch (s) {
    case szdd::Status::Ok:
        f.compressed = true;
        return 0;
    case szdd::Status::NotCompressed:
        f.compressed = false;
        // The bytes read for the test belong to the content of a plain file, so the position goes
        // back to the start.
        return std::fseek(f.file, 0, SEEK_SET) == 0 ? 0 : LZERROR_READ;
    case szdd::Status::UnknownMode:
        return LZERROR_UNKNOWNALG;
    default:
        return LZERROR_READ;
    }
}

// Buffered output to a destination file; counts the bytes taken.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file) { buffer_.reserve(kBufferSize); }
    bool Put(uint8_t c) {
        buffer_.push_back(c);
        ++count_;
        return buffer_.size() < kBufferSize || Flush();
    }
    bool Put(const uint8_t* data, size_t n) {
        count_ += n;
        // The buffered bytes go out first to keep the order; the block itself is then written
        // directly.
        return Flush() && std::fwrite(data, 1, n, file_) == n;
    }
    bool Flush() {
        if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
            return false;
        buffer_.clear();
        return true;
    }
    // fwrite may leave bytes in the stream's own buffer, so a full disk can show up only at
    // fflush.
    bool Finish() { return Flush() && std::fflush(file_) == 0 && !std::ferror(file_); }
    uint64_t Count() const { return count_; }

private:
    std::FILE* file_;
    std::vector<uint8_t> buffer_;
    uint64_t count_ = 0;
};

// Caps the count at 2147483647. A copy of 3 GB would otherwise turn negative and look like an
// error code.
int32_t Reported(uint64_t count) {
    return static_cast<int32_t>(std::min<uint64_t>(count, std::numeric_limits<int32_t>::max()));
}

int32_t CopyPlain(OpenFile& in, Output& out) {
    // Starting from 0 lets the same source handle be copied more than once.
    if (std::fseek(in.file, 0, SEEK_SET) != 0) return LZERROR_READ;
    std::vector<uint8_t> buffer(kBufferSize);
    for (;;) {
        size_t n = std::fread(buffer.data(), 1, buffer.size(), in.file);
        if (n > 0 && !out.Put(buffer.data(), n)) return LZERROR_WRITE;
        // A short read means the end or an error; ferror after the loop tells them apart.
        if (n < buffer.size()) break;
    }
    if (std::ferror(in.file)) return LZERROR_READ;
    return out.Finish() ? Reported(out.Count()) : LZERROR_WRITE;
}

int32_t CopyExpanded(OpenFile& in, Output& out) {
    if (std::fseek(in.file, static_cast<long>(szdd::kHeaderSize), SEEK_SET) != 0) return LZERROR_READ;
    std::vector<uint8_t> buffer(kBufferSize);
    size_t have = 0, at = 0;
    // Hands the decoder one byte at a time as 0..255, refilling the buffer when it is used up, and
    // -1 when nothing more comes.
    auto next = [&]() -> int {
        if (at == have) {
            have = std::fread(buffer.data(), 1, buffer.size(), in.file);
            at = 0;
            if (have == 0) return -1;
        }
        return buffer[at++];
    };
    szdd::Status s =
        szdd::DecodeStream(in.header.expandedLength, next, [&](uint8_t c) { return out.Put(c); });
    if (s == szdd::Status::WriteFailed) return LZERROR_WRITE;
    // next gives -1 for a read error as well as for the end, so the stream is checked besides the
    // decoder's status.
    if (s != szdd::Status::Ok || std::ferror(in.file)) return LZERROR_READ;
    return out.Finish() ? Reported(out.Count()) : LZERROR_WRITE;
}

} // namespace

int LZStart() {
    return 1;
}

// Files still open stay open; each needs its own LZClose.
void LZDone() {}

HFILE LZOpenFile(const char* fileName, OFSTRUCT* of, WORD style) {
    if (fileName == nullptr) return LZERROR_BADVALUE;
    WORD access = style & 0x0003;
    // The two lowest bits choose the access, and 3 is no valid choice. Bits in 0x0070 are accepted
    // but change nothing here.
    if (access == 0x0003 || (style & ~(OF_CREATE | OF_EXIST | 0x0073)) != 0) return LZERROR_BADVALUE;

    // Only tests that the file can be opened for reading, and comes before OF_CREATE so that
    // nothing is truncated. The 1 returned is an answer, not a handle: closing it would close
    // whatever file is in slot 0.
    if (style & OF_EXIST) {
        std::FILE* f = std::fopen(fileName, "rb");
        FillOfStruct(of, fileName, f == nullptr ? errno : 0);
        if (f == nullptr) return LZERROR_BADINHANDLE;
        std::fclose(f);
        return 1;
    }

    // The slot is found before the file is opened, so a full table cannot create or empty a file.
    auto& handles = Handles();
    auto slot =
        std::find_if(handles.begin(), handles.end(), [](const OpenFile& f) { return f.file == nullptr; });
    if (slot == handles.end()) return LZERROR_GLOBALLOC;

    const char* mode = "rb";
    if (style & OF_CREATE)
        mode = access == OF_READWRITE ? "w+b" : "wb";
    else if (access != OF_READ)
        mode = "r+b";
    std::FILE* file = std::fopen(fileName, mode);
    FillOfStruct(of, fileName, file == nullptr ? errno : 0);
    if (file == nullptr) return LZERROR_BADINHANDLE;

    OpenFile f;
    f.file = file;
    // OF_CREATE with OF_READ opens as "wb", so such a handle can be written but not read.
    f.readable = access != OF_WRITE && !((style & OF_CREATE) && access == OF_READ);
    f.writable = access != OF_READ || (style & OF_CREATE);
    // Files opened for reading and writing are not tested, so CopyLZFile copies them byte for byte
    // even when they are compressed.
    if (access == OF_READ && !(style & OF_CREATE)) {
        if (int r = DetectCompression(f); r < 0) {
            std::fclose(file);
            return r;
        }
    }
    *slot = f;
    return static_cast<HFILE>(slot - handles.begin()) + 1;
}

int32_t CopyLZFile(HFILE source, HFILE destination) {
    OpenFile* in = Lookup(source);
    if (in == nullptr || !in->readable) return LZERROR_BADINHANDLE;
    OpenFile* out = Lookup(destination);
    if (out == nullptr || !out->writable || out == in) return LZERROR_BADOUTHANDLE;
    // The destination is not rewound, so several sources copied to one handle follow one another.
    Output output(out->file);
    return in->compressed ? CopyExpanded(*in, output) : CopyPlain(*in, output);
}

// Unknown or already closed handles are ignored. Resetting the slot frees its number for a later
// open, so an old handle must not be used again.
void LZClose(HFILE handle) {
    if (OpenFile* f = Lookup(handle)) {
        std::fclose(f->file);
        *f = OpenFile{};
    }
}
