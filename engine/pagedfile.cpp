#include "engine/pagedfile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

bool PagedFileBuffer::Open(const char* path) {
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(path, ec)) return false;
    if (!file_.open(path, std::ios::in | std::ios::binary)) return false;
    const std::streamoff size = file_.pubseekoff(0, std::ios::end, std::ios::in);
    if (size < 0) return false;
    size_ = size;
    pages_.resize(static_cast<std::size_t>((size_ + kPage - 1) / kPage));
    return true;
}

const PagedFileBuffer::Page* PagedFileBuffer::Load(std::streamoff position) {
    if (position < 0 || position >= size_) return nullptr;
    const std::size_t index = static_cast<std::size_t>(position / kPage);
    Page& page = pages_[index];
    if (!page.bytes) {
        const std::streamoff start = static_cast<std::streamoff>(index) * kPage;
        const std::streamsize want = std::min<std::streamoff>(kPage + kOverlap, size_ - start);
        std::unique_ptr<char[]> bytes(new (std::nothrow) char[static_cast<std::size_t>(want) + kPadding]);
        if (!bytes || file_.pubseekpos(start, std::ios::in) != start) return nullptr;
        const std::streamsize got = file_.sgetn(bytes.get(), want);
        if (got <= 0) return nullptr;
        std::memset(bytes.get() + got, 0, kPadding);
        page.bytes = std::move(bytes);
        page.length = got;
    }
    return &page;
}

PagedFileBuffer::Span PagedFileBuffer::BytesAt(std::streamoff offset) {
    const Page* page = Load(offset);
    if (!page) return {};
    const std::streamoff within = offset - offset / kPage * kPage;
    if (within >= page->length) return {};
    return {reinterpret_cast<const uint8_t*>(page->bytes.get()) + within,
            static_cast<std::size_t>(page->length - within)};
}

bool PagedFileBuffer::Place(std::streamoff position) {
    const Page* page = Load(position);
    if (!page) return false;
    const std::streamoff start = position / kPage * kPage;
    if (position - start >= page->length) return false;
    pageStart_ = start;
    char* bytes = page->bytes.get();
    setg(bytes, bytes + (position - start), bytes + page->length);
    return true;
}

PagedFileBuffer::int_type PagedFileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    return Place(Position()) ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

std::streamsize PagedFileBuffer::xsgetn(char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        if (gptr() == egptr() && underflow() == traits_type::eof()) break;
        const std::streamsize step = std::min<std::streamsize>(n - done, egptr() - gptr());
        std::memcpy(s + done, gptr(), static_cast<std::size_t>(step));
        gbump(static_cast<int>(step));
        done += step;
    }
    return done;
}

PagedFileBuffer::pos_type PagedFileBuffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which) {
    if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
    const std::streamoff base = dir == std::ios_base::beg   ? 0
                                : dir == std::ios_base::cur ? Position()
                                                            : size_;
    const std::streamoff target = base + off;
    if (target < 0 || target > size_) return pos_type(off_type(-1));
    if (eback() && target >= pageStart_ && target < pageStart_ + (egptr() - eback())) {
        setg(eback(), eback() + (target - pageStart_), egptr());
    } else {
        setg(nullptr, nullptr, nullptr);
        pending_ = target;
    }
    return pos_type(target);
}

PagedFileBuffer::pos_type PagedFileBuffer::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}
