/*
 * Validates the preamble and chunks, fills the directory and adds up the file size before the
 * first byte goes out, so refused arguments leave the stream untouched. Only then are the
 * preamble, the directory and the data written, in that order.
 */
#include "tools/chunkwriter.h"

#include "engine/chunkfile.h"

#include <limits>
#include <sstream>

namespace {

constexpr std::size_t kMaxPreamble = 82;
constexpr std::size_t kMaxNameBytes = 32766; // plus the NUL fits the signed 16-bit length
constexpr std::size_t kMaxChunks = 32767;

// The search starts at offset 2, so a 0x1A in the first two bytes is accepted.
bool ValidPreamble(std::string_view p) {
    if (p.empty()) return true;
    if (p.size() < 2 || p.size() > kMaxPreamble) return false;
    if (static_cast<unsigned char>(p[0]) == 0xFC && static_cast<unsigned char>(p[1]) == 0xCF) return false;
    return p.find('\x1A', 2) == std::string_view::npos;
}

} // namespace

ChunkWriteResult WriteChunkFile(std::ostream& out, const std::vector<Chunk>& chunks,
                                std::string_view preamble) {
    if (!ValidPreamble(preamble)) return ChunkWriteResult::BadPreamble;
    if (chunks.size() > kMaxChunks) return ChunkWriteResult::TooMany;

    FileContents directory(static_cast<int>(chunks.size()));
    uint64_t size = preamble.empty() ? 0 : preamble.size() + 1;
    size += 4; // magic and entry count
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& c = chunks[i];
        if (c.name.size() > kMaxNameBytes || c.name.find('\0') != std::string::npos)
            return ChunkWriteResult::BadName;
        // A directory entry takes a 2-byte length, the name with its NUL and a 4-byte data length:
        // name "AB" with 10 data bytes adds 2 + 2 + 1 + 4 + 10 = 19.
        size += 2 + c.name.size() + 1 + 4 + c.data.size();
        ChunkInfo* e = directory.GetEntry(static_cast<int>(i));
        e->SetName(c.name.c_str());
        // The cast could only cut a length that also pushes the 64-bit total over the limit
        // checked below, so a cut value is never written.
        e->SetLength(static_cast<uint32_t>(c.data.size()));
    }
    if (size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return ChunkWriteResult::TooLarge;

    if (!preamble.empty()) {
        out.write(preamble.data(), static_cast<std::streamsize>(preamble.size()));
        out.put('\x1A');
    }
    directory.Write(out);
    for (const Chunk& c : chunks) out.write(c.data.data(), static_cast<std::streamsize>(c.data.size()));
    // One test at the end is enough, because a failed stream stays failed and ignores further
    // writes.
    return out ? ChunkWriteResult::Ok : ChunkWriteResult::StreamFailed;
}

std::string BuildChunkFile(const std::vector<Chunk>& chunks, std::string_view preamble,
                           ChunkWriteResult* result) {
    std::ostringstream out(std::ios::binary);
    const ChunkWriteResult r = WriteChunkFile(out, chunks, preamble);
    if (result) *result = r;
    return r == ChunkWriteResult::Ok ? std::move(out).str() : std::string();
}
