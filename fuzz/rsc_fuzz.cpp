// Resource files: a fuzzed resource file opened twice, once decoding its parts from memory and once
// from the file; every part selected and keys looked up in both, which must agree. Where a part is well
// formed (sorted unique keys, lines within the limit, an index whose blocks begin where its lines
// begin), every key that its lines hold is found, with its value.
//
// Input: the resource file, then (after the part separator) keys to look up, one a line.
#include "engine/chunkfile.h"
#include "engine/huffman.h"
#include "engine/indexreader.h"
#include "engine/rscman.h"
#include "fuzz/support/fuzzsupport.h"

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::optional<std::string> Text(const char* found) {
    return found ? std::optional<std::string>(found) : std::nullopt;
}

// The keys and values of a part read line by line from the file, when the part is well formed.
std::optional<std::map<std::string, std::string>> WellFormedPart(const std::string& path,
                                                                 const ChunkInfo& entry) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(entry.GetOffset());
    IndexReader index;
    if (index.Read(in) != IndexReader::kOk) return std::nullopt;
    const int64_t textStart = int64_t(entry.GetOffset()) + index.GetLength();
    const int64_t chunkEnd = int64_t(entry.GetOffset()) + entry.GetLength();
    in.clear();
    in.seekg(textStart);
    H_UnCompress text;
    if (text.Attach(in) != H_UnCompress::kOk || text.GetMode() != 1) return std::nullopt;
    if (textStart + text.GetBlockLength() > chunkEnd) return std::nullopt;

    std::map<std::string, std::string> values;
    std::vector<int32_t> starts;
    std::string previous;
    std::vector<char> line(RscMan::kLineSize);
    for (;;) {
        starts.push_back(text.Tell());
        const int16_t r = text.GetLine(line.data(), RscMan::kLineSize, '\n');
        if (r < 0) break;
        // A line ended by its LF, without NUL inside, shorter than the limit.
        if (r == RscMan::kLineSize || line[static_cast<size_t>(r) - 1] != '\0') return std::nullopt;
        const std::string current(line.data(), static_cast<size_t>(r) - 1);
        if (current.find('\0') != std::string::npos) return std::nullopt;
        if (!values.empty() && !(previous < current)) return std::nullopt;
        const size_t colon = current.find(':');
        if (colon == std::string::npos) return std::nullopt;
        if (!values.emplace(current.substr(0, colon + 1), current.substr(colon + 1)).second)
            return std::nullopt;
        previous = current;
    }
    const uint32_t s = index.LinesPerBlock();
    for (int b = 0; b < index.Count(); ++b) {
        const uint64_t first = uint64_t(b + 1) * s;
        if (first >= starts.size() - 1 ||
            index.EntryPosition({static_cast<int16_t>(b), 0, 1}) != starts[first])
            return std::nullopt;
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    const auto parts = qvfuzz::SplitParts(data, size, 2);
    const std::string path = qvfuzz::WorkFile("quilvera.rsc");
    qvfuzz::WriteFile(path, parts[0]);

    RscMan cached, uncached;
    uncached.SetCacheLimit(0);
    const int opened = cached.Open(path.c_str());
    qvfuzz::Check(uncached.Open(path.c_str()) == opened, "two opens of one resource file disagree");
    if (opened != 0) {
        qvfuzz::Check(opened == 1 && !cached.IsOpen() && cached.Find("0n:") == nullptr,
                      "a refused file is open");
        return 0;
    }
    uncached.SetCacheLimit(0);

    std::vector<std::string> keys = qvfuzz::Lines(parts.size() > 1 ? parts[1] : std::string_view(), 64);
    for (const char* key : {"", ":", "0n:", "21h:", "4h:", "N_ev:", "V_inf:", "\xff"}) keys.push_back(key);

    FileContents directory;
    {
        std::ifstream in(path, std::ios::binary);
        qvfuzz::Check(directory.Read(in) == FileContents::kOk, "an opened resource file has no directory");
    }
    for (int language = -1; language <= cached.PartCount(); ++language) {
        const int selected = cached.SelectPart(language);
        qvfuzz::Check(uncached.SelectPart(language) == selected, "the parts selected differ");
        qvfuzz::Check(selected == language || selected == -1 || selected == -2,
                      "an unknown result of SelectPart");
        if (language < 0 || language >= cached.PartCount())
            qvfuzz::Check(selected == -1, "a part outside the languages is selected");
        uncached.SetCacheLimit(0);

        for (const std::string& key : keys) {
            const auto a = Text(cached.Find(key.c_str()));
            qvfuzz::Check(a == Text(uncached.Find(key.c_str())), "cached and uncached look-ups differ");
            if (a) qvfuzz::Check(a->size() < RscMan::kLineSize, "a value longer than a line");
            char buffer[6];
            std::memset(buffer, 'x', sizeof buffer);
            if (cached.GetText(key.c_str(), buffer, 4) == 0)
                qvfuzz::Check(std::memchr(buffer, 0, 4) != nullptr && buffer[4] == 'x', "GetText");
        }
        for (int16_t number : {0, 1, 4, 12, -5, 32767}) {
            const auto a = Text(cached.FindItem('h', number));
            qvfuzz::Check(a == Text(uncached.FindItem('h', number)),
                          "cached and uncached item look-ups differ");
        }

        if (language < 0 || language >= cached.PartCount() || selected != language) continue;
        const ChunkInfo* entry = cached.FindPart(language);
        qvfuzz::Check(entry != nullptr, "a selected part has no chunk");
        const auto values = WellFormedPart(path, *entry);
        if (!values) continue;
        int looked = 0;
        for (const auto& [key, value] : *values) {
            if (++looked > 200) break;
            const auto found = Text(cached.Find(key.c_str()));
            qvfuzz::Check(found == value, "a key of a well-formed part is not found with its value");
        }
    }
    return 0;
}
