// A read-only stream buffer over a file that keeps every page it has read. The word-database reader
// seeks all over its file (a bisection, then the lines of a concept here and there); with the pages
// kept, a seek costs no system call and the file is read at most once, page by page, however often it
// is searched. The Huffman decoder takes its coded bytes straight from the pages (BytesAt), without
// copying them out through the stream.
//
// Pages are kPage bytes of the file from a multiple of kPage; each also holds the kOverlap bytes that
// follow it, so that the bytes from any offset on stand together for at least kOverlap bytes (fewer only
// at the end of the file), and kPadding bytes after the last one are readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <streambuf>
#include <vector>

class PagedFileBuffer : public std::streambuf {
public:
    static constexpr std::streamoff kPage = 16384;
    static constexpr std::streamoff kOverlap = 64;
    static constexpr std::size_t kPadding = 8;

    // False when path names no regular file (a directory reads as a file of endless size, a pipe would
    // block) or the file cannot be opened.
    bool Open(const char* path);
    std::streamoff Size() const { return size_; }

    // The bytes of the file from offset on, as they stand in the page that holds offset: at least
    // min(kOverlap, Size() - offset) of them, followed by kPadding readable bytes. Length 0 (and null)
    // past the end of the file or when the page cannot be read.
    struct Span {
        const uint8_t* bytes = nullptr;
        std::size_t length = 0;
    };
    Span BytesAt(std::streamoff offset);

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* s, std::streamsize n) override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    struct Page {
        std::unique_ptr<char[]> bytes;
        std::streamsize length = 0; // file bytes held (kPage + kOverlap, less at the end of the file)
    };

    // The file position of the next byte to be read.
    std::streamoff Position() const { return eback() ? pageStart_ + (gptr() - eback()) : pending_; }
    // The page that holds position, read on first use; null past the end or on a failed read.
    const Page* Load(std::streamoff position);
    // Makes the page holding position the get area; false at the end.
    bool Place(std::streamoff position);

    std::filebuf file_;
    std::streamoff size_ = 0;
    std::vector<Page> pages_;
    std::streamoff pageStart_ = 0; // file position of eback()
    std::streamoff pending_ = 0;   // the position while no page is the get area
};
