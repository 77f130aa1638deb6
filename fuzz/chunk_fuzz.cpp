// Chunk files: the directory of a fuzzed file, its entries and look-ups, and the directory written again
// and read back.
#include "engine/chunkfile.h"
#include "fuzz/support/fuzzsupport.h"

#include <cstring>
#include <sstream>
#include <string>

// Reads the input as a chunk directory and stops early when it is refused. An accepted directory
// is checked entry by entry against a running offset, then written out and read into a second
// object, whose entries must match the first but for one constant shift.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes, std::ios::binary);
    FileContents directory;
    const int result = directory.Read(in);
    if (result != FileContents::kOk) {
        qvfuzz::Check(result == FileContents::kNoMagic || result == FileContents::kBadDirectory,
                      "an unknown result of Read");
        qvfuzz::Check(directory.Count() == 0, "a refused directory keeps entries");
        // A refusal must leave neither eofbit nor failbit set and the position back at 0, so the
        // same stream can still be read from its start.
        qvfuzz::Check(in.good() && in.tellg() == 0, "a refused directory leaves the stream elsewhere");
        return 0;
    }

    // The chunks lie back to back from the data start, inside the file.
    int64_t offset = directory.DataStart();
    qvfuzz::Check(offset >= 4 && offset <= static_cast<int64_t>(size),
                  "the data start lies outside the file");
    for (int i = 0; i < directory.Count(); ++i) {
        qvfuzz::Check(directory.GetOffset(i) == offset, "a chunk does not follow the one before it");
        // Now the end of chunk i and the required start of the next: data start 20 with lengths 5
        // and 7 gives starts 20 and 25 and end 32.
        offset += directory.GetLength(i);
        qvfuzz::Check(offset <= static_cast<int64_t>(size), "a chunk runs past the end of the file");
        const ChunkInfo* entry = directory.GetEntry(i);
        if (entry->HasName()) {
            const ChunkInfo* found = directory.Find(entry->GetName());
            // Names may repeat, so Find may return an earlier entry than this one, but not a later
            // one.
            qvfuzz::Check(found != nullptr && found <= entry &&
                              std::strcmp(found->GetName(), entry->GetName()) == 0,
                          "Find misses the first chunk of a name");
        }
    }
    qvfuzz::Check(directory.GetEntry(directory.Count()) == nullptr && directory.GetOffset(-1) == -1 &&
                      directory.GetName(directory.Count()) == nullptr,
                  "an entry outside the directory");

    // The directory written again in front of the same chunk bytes reads back the same.
    std::ostringstream out(std::ios::binary);
    directory.Write(out);
    // The bound checked on DataStart keeps substr from throwing; a start equal to size adds
    // nothing.
    out << bytes.substr(static_cast<size_t>(directory.DataStart()));
    std::istringstream again(out.str(), std::ios::binary);
    FileContents copy;
    qvfuzz::Check(copy.Read(again) == FileContents::kOk, "a written directory is refused");
    qvfuzz::Check(copy.Count() == directory.Count(), "a written directory reads back with another count");
    // Signed, since the rewritten directory may be shorter: a data start moving from 40 to 36 puts
    // a chunk from 50 at 46.
    const int64_t shift = copy.DataStart() - directory.DataStart();
    for (int i = 0; i < directory.Count(); ++i) {
        const ChunkInfo* a = directory.GetEntry(i);
        const ChunkInfo* b = copy.GetEntry(i);
        // strcmp also runs for entries without a name, so GetName must give a text there too.
        qvfuzz::Check(a->HasName() == b->HasName() && std::strcmp(a->GetName(), b->GetName()) == 0 &&
                          a->GetLength() == b->GetLength() && b->GetOffset() == a->GetOffset() + shift,
                      "a written entry reads back changed");
    }
    return 0;
}
