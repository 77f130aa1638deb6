// DosFileBuf: an output stream buffer that writes into a file handle of platform/dos, so that a word
// list is written like every other file of the program. The bytes go out in blocks of kBlockSize; once
// a write fails, every later one fails too, and so does the stream on it (its badbit is set at the
// failing write or at the next flush). The handle stays the caller's: it is neither closed nor synced.
#pragma once

#include <array>
#include <streambuf>

namespace quilvera {

class DosFileBuf : public std::streambuf {
public:
    static constexpr int kBlockSize = 4096;

    explicit DosFileBuf(int handle);
    ~DosFileBuf() override;
    DosFileBuf(const DosFileBuf&) = delete;
    DosFileBuf& operator=(const DosFileBuf&) = delete;

    // Whether every byte given so far has been written (after the last flush).
    bool Failed() const { return Failed_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    // Writes the buffered bytes; false (and Failed) when the handle takes fewer.
    bool WriteOut();

    int Handle;
    bool Failed_ = false;
    std::array<char, kBlockSize> Block{};
};

} // namespace quilvera
