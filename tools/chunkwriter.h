// Writer of chunk files (the layout is tabulated in engine/chunkfile.h): an optional preamble, the
// directory, then the chunks' bytes in directory order. The resource-file builder and the
// morphology assembler write their files through it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct Chunk {
    std::string name; // stored with its NUL; must not contain one
    std::string data;
};

enum class ChunkWriteResult {
    Ok,
    BadPreamble, // shorter than 2 bytes, longer than 82, holds 0x1A after its first two bytes, or
                 // begins with the magic FC CF
    BadName,     // holds a NUL, or is longer than 32766 bytes
    TooMany,     // more than 32767 chunks
    TooLarge,    // the file would pass 2^31 - 1 bytes
    StreamFailed,
};

// Writes a whole chunk file. The preamble, when not empty, is written first and followed by 0x1A
// (so that 0x1A lands at offset 2 to 82). Nothing is written unless the arguments are valid;
// StreamFailed when the stream went bad while writing.
ChunkWriteResult WriteChunkFile(std::ostream& out, const std::vector<Chunk>& chunks,
                                std::string_view preamble = {});

// The same into a byte string; empty on failure (result in *result when given).
std::string BuildChunkFile(const std::vector<Chunk>& chunks, std::string_view preamble = {},
                           ChunkWriteResult* result = nullptr);
