/*
 * Checks the parts of the resource file and packs them, one chunk for each language given, into a
 * chunk file. BuildResourceFile first validates all parts through CheckPart and files them by
 * language, then sorts and indexes each one, and last adds the extra chunks and builds the file. A
 * failure at any stage gives no bytes at all, with the reason in error if the caller passed one.
 */
#include "tools/rscwriter.h"

#include "engine/rscman.h"
#include "tools/indexedtext.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kPartCount = 6;

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Repeats checks that RscSourceParser makes, since parts may also be put together without it. It
// stops at the first bad line.
bool CheckPart(const ResourcePart& part, std::string* error) {
    const std::string where = "part" + std::to_string(part.language) + ": ";
    std::set<std::string> keys;
    for (const std::string& line : part.lines) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) return Fail(error, where + "line without ':': " + line);
        if (colon == 0) return Fail(error, where + "line with an empty key: " + line);
        if (line.size() >= static_cast<std::size_t>(RscMan::kLineSize))
            return Fail(error, where + "line of 1000 or more bytes: " + line.substr(0, colon + 1));
        if (line.find('\n') != std::string::npos || line.find('\0') != std::string::npos)
            return Fail(error, where + "line holding LF or NUL: " + line.substr(0, colon + 1));
        // The set holds keys with their ':' and not whole lines, so "a:1" and "a:2" clash.
        if (!keys.insert(line.substr(0, colon + 1)).second)
            return Fail(error, where + "key given twice: " + line.substr(0, colon + 1));
    }
    return true;
}

} // namespace

std::optional<std::string> BuildResourceFile(const std::vector<ResourcePart>& parts,
                                             const ResourceFileOptions& options, std::string* error) {
    // Points into parts, which is not copied here; a null entry is a language that was not given.
    std::vector<const ResourcePart*> byLanguage(kPartCount, nullptr);
    for (const ResourcePart& part : parts) {
        if (part.language < 0 || part.language >= kPartCount) {
            Fail(error, "no language index " + std::to_string(part.language));
            return std::nullopt;
        }
        if (byLanguage[static_cast<std::size_t>(part.language)]) {
            Fail(error, "part" + std::to_string(part.language) + " given twice");
            return std::nullopt;
        }
        if (!CheckPart(part, error)) return std::nullopt;
        byLanguage[static_cast<std::size_t>(part.language)] = &part;
    }

    std::vector<Chunk> chunks;
    IndexedTextOptions textOptions;
    textOptions.linesPerBlock = options.linesPerBlock;
    textOptions.letterTable = options.letterTable;
    // Chunks come out in language order whatever the order of parts, and a language not given gets
    // no chunk.
    for (int language = 0; language < kPartCount; ++language) {
        const ResourcePart* part = byLanguage[static_cast<std::size_t>(language)];
        if (!part) continue;
        // Sorted in a copy, as the caller's part is const and its lines may be in any order.
        std::vector<std::string> lines = part->lines;
        std::sort(lines.begin(), lines.end()); // char_traits<char> orders by unsigned bytes
        const std::optional<IndexedText> text = BuildIndexedText(lines, textOptions);
        if (!text) {
            Fail(error, "part" + std::to_string(language) + " cannot be indexed");
            return std::nullopt;
        }
        chunks.push_back({"part" + std::to_string(language), text->bytes});
    }
    // Added after the language parts without any check of their names here.
    chunks.insert(chunks.end(), options.extraChunks.begin(), options.extraChunks.end());

    ChunkWriteResult result;
    std::string file = BuildChunkFile(chunks, options.preamble, &result);
    if (result != ChunkWriteResult::Ok) {
        Fail(error, "the chunk file cannot be written");
        return std::nullopt;
    }
    return file;
}

// Leaves the form of the key to RscMan::MakeItemKey, so item lines of the source get their keys
// from the engine's own routine. The ':' is added here because keys are compared and stored with
// it.
std::string ResourceItemKey(char letter, int16_t number) {
    char key[RscMan::kItemKeySize];
    RscMan::MakeItemKey(letter, number, key);
    return std::string(key) + ":";
}
