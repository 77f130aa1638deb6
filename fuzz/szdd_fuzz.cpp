// SZDD expansion: a fuzzed compressed file expanded in memory and copied through the expansion library,
// which must give the same bytes and the same verdict; what expands is compressed again by the project's
// compressor and must expand to the same bytes.
#include "fuzz/support/fuzzsupport.h"
#include "platform/lz/lzexpand.h"
#include "platform/lz/szdd.h"
#include "tools/szdd.h"

#include <string>
#include <vector>

// The in-memory expansion runs first, and its status decides what the library must do with the
// same bytes: refuse to open the file, copy it expanded, copy it unchanged, or fail during the
// copy.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    std::vector<uint8_t> expanded;
    const szdd::Status status = szdd::Expand(data, size, expanded);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string source = qvfuzz::WorkFile("quilvera.ex_");
    const std::string target = qvfuzz::WorkFile("quilvera.exe");
    qvfuzz::WriteFile(source, input);

    LZStart();
    OFSTRUCT of;
    const HFILE in = LZOpenFile(source.c_str(), &of, OF_READ);
    if (status == szdd::Status::UnknownMode) {
        // A stream too short for its header must already fail at the open. One cut after the
        // header opens normally and is refused only by the copy, in the default case below.
        qvfuzz::Check(in == LZERROR_UNKNOWNALG, "a compressed file of another mode is opened");
    } else if (status == szdd::Status::Truncated && size < szdd::kHeaderSize) {
        qvfuzz::Check(in == LZERROR_READ, "a compressed file with a cut header is opened");
    } else {
        qvfuzz::Check(in > 0, "a readable file is not opened");
        const HFILE out = LZOpenFile(target.c_str(), &of, OF_CREATE | OF_WRITE);
        qvfuzz::Check(out > 0, "the destination is not created");
        const int32_t copied = CopyLZFile(in, out);
        // The destination is closed before it is read back through its path.
        LZClose(out);
        const std::string bytes = qvfuzz::ReadFile(target);
        const std::string memory(expanded.begin(), expanded.end());
        switch (status) {
        case szdd::Status::Ok:
            qvfuzz::Check(copied == static_cast<int32_t>(memory.size()) && bytes == memory,
                          "the copy differs from the expansion in memory");
            break;
        case szdd::Status::NotCompressed:
            qvfuzz::Check(copied == static_cast<int32_t>(size) && bytes == input,
                          "a file that is not compressed is not copied unchanged");
            break;
        default:
            qvfuzz::Check(copied == LZERROR_READ, "a truncated stream is not refused");
            // The library may stop earlier than the expansion in memory, so the file need only be
            // a prefix of it: with abcdef in memory, a file of abcd passes and one of abx fails.
            qvfuzz::Check(bytes.size() <= memory.size() && memory.compare(0, bytes.size(), bytes) == 0,
                          "a refused copy wrote bytes that the expansion does not give");
            break;
        }
    }
    LZClose(in);
    LZDone();

    if (status == szdd::Status::Ok) {
        std::vector<uint8_t> compressed, again;
        // Byte 9 of the input is handed to the compressor, with 0 in its place when the input has
        // fewer than ten bytes.
        qvfuzz::Check(szddpack::Compress(expanded, size > 9 ? data[9] : 0, compressed), "cannot compress");
        // The expanded bytes are compared, not the compressed ones, as the same content can be
        // packed in more than one way.
        qvfuzz::Check(szdd::Expand(compressed, again) == szdd::Status::Ok && again == expanded,
                      "compressed bytes do not expand to themselves");
    }
    return 0;
}
