// Huffman-coded blocks: one fuzzed block decoded by three decoders, one from its cache, one through its
// window on the stream and one whose cache limit changes as it goes; every result must be the same.
// Each decodes the whole block, reads it line by line and then runs the seeks, line reads of every
// limit and stop character, and position questions that the control part asks for.
//
// Input: the block, then (after the part separator) control bytes: the first gives the number of bytes
// (0 .. 15) in front of the block in its stream, the rest are operations.
#include "engine/huffman.h"
#include "fuzz/support/fuzzsupport.h"

#include <array>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int16_t kWholeLine = 32767;
constexpr uint8_t kUnwritten = 0xAA;

struct Decoder {
    std::istringstream in;
    H_UnCompress text;
    explicit Decoder(const std::string& bytes) : in(bytes, std::ios::binary) {}
};

class Trio {
public:
    Trio(const std::string& stream, size_t blockStart) {
        for (auto& d : decoders_) d = std::make_unique<Decoder>(stream);
        decoders_[0]->text.SetCacheLimit(65535);
        decoders_[1]->text.SetCacheLimit(0);
        for (auto& d : decoders_) {
            d->in.seekg(static_cast<std::streamoff>(blockStart));
            results_.push_back(d->text.Attach(d->in));
        }
    }

    int Attached() const {
        for (int r : results_)
            if (r != results_[0]) qvfuzz::Fail("the decoders disagree on the block");
        return results_[0];
    }
    H_UnCompress& First() { return decoders_[0]->text; }
    H_UnCompress& Changing() { return decoders_[2]->text; }

    void Seek(uint32_t position) {
        for (auto& d : decoders_) d->text.Seek(position);
    }
    int32_t Tell() {
        const int32_t t = decoders_[0]->text.Tell();
        for (auto& d : decoders_) qvfuzz::Check(d->text.Tell() == t, "the decoders disagree on Tell");
        return t;
    }
    // One GetLine on each; the common result, the line in line_ (limit bytes).
    int16_t GetLine(int16_t limit, int16_t stop) {
        const size_t room = limit > 0 ? static_cast<size_t>(limit) : 1;
        int16_t result = 0;
        for (size_t i = 0; i < decoders_.size(); ++i) {
            // Exactly limit bytes, so that a write past the limit is an overflow.
            std::vector<char> buffer(room, static_cast<char>(kUnwritten));
            const int16_t r = decoders_[i]->text.GetLine(buffer.data(), limit, stop);
            if (i == 0) {
                result = r;
                line_ = std::move(buffer);
                continue;
            }
            qvfuzz::Check(r == result && buffer == line_, "the decoders disagree on a line");
        }
        if (limit >= 1) {
            qvfuzz::Check(result <= limit, "GetLine counts past its limit");
            qvfuzz::Check(std::memchr(line_.data(), 0, line_.size()) != nullptr, "a line without NUL");
        } else {
            qvfuzz::Check(result == 0, "GetLine with a limit below 1");
        }
        return result;
    }
    std::string Decode() {
        std::string whole;
        for (size_t i = 0; i < decoders_.size(); ++i) {
            std::ostringstream out(std::ios::binary);
            decoders_[i]->text.DecodeToStream(out);
            if (i == 0)
                whole = out.str();
            else
                qvfuzz::Check(out.str() == whole, "the decoders disagree on the whole block");
        }
        return whole;
    }
    const std::vector<char>& Line() const { return line_; }

private:
    std::array<std::unique_ptr<Decoder>, 3> decoders_;
    std::vector<int> results_;
    std::vector<char> line_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parts = qvfuzz::SplitParts(data, size, 2);
    qvfuzz::Bytes control(parts.size() > 1 ? parts[1] : std::string_view());
    const size_t blockStart = control.Byte() % 16;
    const std::string stream = std::string(blockStart, 'x') + std::string(parts[0]);

    Trio trio(stream, blockStart);
    const int attached = trio.Attached();
    if (attached != H_UnCompress::kOk) {
        qvfuzz::Check(attached == H_UnCompress::kBadMagic || attached == H_UnCompress::kBadBlock,
                      "an unknown result of Attach");
        qvfuzz::Check(!trio.First().IsAttached() && trio.First().GetBlockLength() == 0 && trio.Tell() == -1,
                      "a refused block stays attached");
        return 0;
    }
    H_UnCompress& first = trio.First();
    qvfuzz::Check(blockStart + first.GetBlockLength() <= stream.size(), "the block runs past its stream");
    const uint16_t mode = first.GetMode();
    const uint64_t dataBits = uint64_t(first.GetDataLength()) * 8;

    // The whole block, and the same again line by line from its start (when no line needs cutting and
    // the text holds no NUL, which would make a line end ambiguous).
    const std::string whole = trio.Decode();
    trio.Seek(0);
    std::string joined;
    bool comparable = whole.find('\0') == std::string::npos;
    std::vector<int32_t> starts{trio.Tell()};
    std::vector<std::string> lines;
    for (uint64_t n = 0; n <= dataBits + 1; ++n) {
        const int16_t r = trio.GetLine(kWholeLine, '\n');
        qvfuzz::Check(r != 0, "GetLine gives 0 with a buffer");
        if (r < 0) break;
        const std::vector<char>& line = trio.Line();
        if (r == kWholeLine) comparable = false;
        const bool stopped = line[static_cast<size_t>(r) - 1] == '\0';
        std::string text(line.data(), stopped ? static_cast<size_t>(r) - 1 : static_cast<size_t>(r));
        lines.push_back(text);
        joined += text;
        if (stopped) joined += '\n';
        starts.push_back(trio.Tell());
        qvfuzz::Check(n < dataBits + 1, "line reads go on past the data");
    }
    if (comparable) qvfuzz::Check(joined == whole, "the lines differ from the whole block");
    qvfuzz::Check(trio.GetLine(kWholeLine, '\n') == -1, "a read after the end is not -1");

    // In line mode a line begins where Tell said after the line before it.
    if (mode == 1 && comparable) {
        for (size_t k = 0; k < lines.size() && k < 64; ++k) {
            trio.Seek(static_cast<uint32_t>(starts[k]));
            const int16_t r = trio.GetLine(kWholeLine, '\n');
            const std::vector<char>& line = trio.Line();
            const bool stopped = r > 0 && line[static_cast<size_t>(r) - 1] == '\0';
            const size_t length = r > 0 ? static_cast<size_t>(r) - (stopped ? 1 : 0) : 0;
            qvfuzz::Check(r > 0 && std::string(line.data(), length) == lines[k],
                          "a line read at its position differs from the line read in turn");
        }
    }

    // The operations of the control part.
    const uint32_t positions = mode == 1 ? first.GetDataLength() + 2 : static_cast<uint32_t>(dataBits + 9);
    for (int op = 0; op < 256 && !control.Empty(); ++op) {
        switch (control.Byte() % 6) {
        case 0:
            trio.Seek(control.Dword() % positions);
            break;
        case 1: {
            const int16_t limit = static_cast<int16_t>(1 + control.Word() % 2100);
            const uint8_t s = control.Byte();
            trio.GetLine(limit, s == 0xFF ? int16_t(-1) : int16_t(s == 0xFE ? '\n' : s));
            break;
        }
        case 2:
            trio.Tell();
            break;
        case 3:
            trio.Changing().SetCacheLimit(control.Word());
            break;
        case 4:
            qvfuzz::Check(trio.Decode() == whole, "a second decoding of the whole block differs");
            break;
        default:
            trio.GetLine(static_cast<int16_t>(-(control.Byte() % 2)), '\n');
            break;
        }
    }
    return 0;
}
