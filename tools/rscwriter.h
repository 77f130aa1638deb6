// Builder of the resource file (the format is described in engine/rscman.h): one chunk "part0" ..
// "part5" per language given, each an index block without letter table (or, on request, with one)
// followed by the Huffman block of the part's lines sorted by their bytes.
#pragma once

#include "tools/chunkwriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ResourcePart {
    int language = 0;               // 0 .. 5, the chunk "part<language>"
    std::vector<std::string> lines; // "key:value" in code page 437, in any order; key up to the first ':'
};

struct ResourceFileOptions {
    uint16_t linesPerBlock = 8;
    bool letterTable = false;       // tag "TnX" instead of "LpH"; the reader ignores the table
    std::string preamble;           // see WriteChunkFile
    std::vector<Chunk> extraChunks; // written after the parts
};

// The file's bytes, or empty with a message in *error: a language outside 0 .. 5 or given twice, a
// line without ':' or with an empty key, a line of 1000 or more bytes, a line holding LF or NUL, a
// key given twice in one part, or a chunk file that cannot be written.
std::optional<std::string> BuildResourceFile(const std::vector<ResourcePart>& parts,
                                             const ResourceFileOptions& options,
                                             std::string* error = nullptr);

// The item key of (letter, number) with its ':', as the resource texts store it ("21h:" for h 12).
std::string ResourceItemKey(char letter, int16_t number);
