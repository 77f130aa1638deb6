// Test support: an independent check of a variable-length store's files, read raw from disk.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace storecheck {

// A file that cannot be opened gives an empty vector, the same as an empty file, so check()
// reports a missing map as a short header.
inline std::vector<uint8_t> slurp(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(f);
    }
    return bytes;
}

// Puts the bytes together low byte first, whatever the byte order of the host. A position past the
// end gives -1, which check() then rejects: as an offset it lies below the start of the data.
inline int32_t get32(const std::vector<uint8_t>& b, std::size_t at) {
    if (at + 4 > b.size()) return -1;
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                static_cast<uint32_t>(b[at + 3]) << 24);
}
inline int16_t get16(const std::vector<uint8_t>& b, std::size_t at) {
    if (at + 2 > b.size()) return -1;
    return static_cast<int16_t>(b[at] | b[at + 1] << 8);
}

struct Report {
    bool ok = true;
    std::string problem; // the first inconsistency found
    // Recorded here but not judged: a caller that needs a cleanly closed store compares it itself.
    int16_t mark = 0;
    int32_t live = 0;                                // records with data
    int32_t counted = 0;                             // highest - freed count
    std::map<int32_t, std::vector<uint8_t>> records; // record number -> data
    // The first message stays and later calls leave it alone, so the checks can go on after a
    // failure.
    void fail(const std::string& what) {
        if (ok) problem = what;
        ok = false;
    }
};

// Checks every structure of the store NAME.mp / NAME.st: the header, the directory, the freed-number list,
// the chains of freed areas and the delete-heap count, and that no two areas overlap.
inline Report check(const std::string& name) {
    Report r;
    std::vector<uint8_t> mp = slurp(name + ".mp"), st = slurp(name + ".st");
    if (mp.size() < 234) {
        r.fail("map header short");
        return r;
    }
    int32_t highest = get32(mp, 4), freed_head = get32(mp, 8), freed_count = get32(mp, 12);
    int32_t end = get32(mp, 16), heap = get32(mp, 20);
    int min = get16(mp, 30), max = get16(mp, 32), step = get16(mp, 34), user = get16(mp, 40);
    int32_t base = get32(mp, 36);
    r.mark = get16(mp, 24);
    r.counted = highest - freed_count;
    if (step < 1 || min < 1 || max < min) {
        r.fail("bad limits");
        return r;
    }
    // Size class of a stored size. With minimum 50 and step 25, 42 gives 50 and 62 gives 86 / 25 *
    // 25 = 75.
    auto round = [&](int s) { return s < min ? min : (s + step - 1) / step * step; };
    int32_t data_start = 6 + user;
    if (end < data_start || static_cast<std::size_t>(end) > st.size())
        r.fail("end of data outside the store file");

    std::vector<std::pair<int32_t, int32_t>> areas; // [start, end)
    std::set<int32_t> freed_numbers;
    for (int32_t n = 1; n <= highest; ++n) {
        std::size_t at = static_cast<std::size_t>(base) + 6 * static_cast<std::size_t>(n - 1);
        int32_t off = get32(mp, at);
        int16_t stored = get16(mp, at + 4);
        if (at + 6 > mp.size()) {
            r.fail("directory entry " + std::to_string(n) + " missing");
            return r;
        }
        // Size 0 means a number without data, either freed or given out and not yet written. Both
        // pass here; the list walk below finds the freed ones.
        if (stored == 0) continue;
        int c = round(stored);
        // The stored size includes the 2-byte size field in front of the data, so 30 bytes of data
        // are stored as 32. The whole class must end before the end of data, not just the bytes in
        // use.
        if (stored < 2 || stored > max || off < data_start || off + c > end) {
            r.fail("directory entry " + std::to_string(n) + " out of range");
            continue;
        }
        if (get16(st, off) != c) r.fail("area of record " + std::to_string(n) + " has a wrong size field");
        areas.push_back({off, off + c});
        r.records[n] = std::vector<uint8_t>(st.begin() + off + 2, st.begin() + off + stored);
        ++r.live;
    }
    // Freed numbers.
    int32_t n = freed_head, walked = 0;
    while (n != 0) {
        // A number met before means that the list runs in a circle, and the walk would not end
        // without this test.
        if (n < 1 || n > highest || freed_numbers.count(n) || walked > highest) {
            r.fail("freed-number list broken at " + std::to_string(n));
            break;
        }
        freed_numbers.insert(n);
        std::size_t at = static_cast<std::size_t>(base) + 6 * static_cast<std::size_t>(n - 1);
        if (get16(mp, at + 4) != 0) {
            r.fail("freed number " + std::to_string(n) + " has data");
            break;
        }
        // The offset field of a freed number holds the next freed number, with 0 at the end.
        n = get32(mp, at);
        ++walked;
    }
    if (walked != freed_count) r.fail("freed count differs from the freed-number list");
    // Chains of freed areas.
    int64_t chained = 0;
    for (int c = min; c <= max; c += step) {
        // The chain heads start at offset 234, 4 bytes for each class: with limits 50 and 25,
        // class 75 has its head at 238.
        int32_t off = get32(mp, 234 + 4 * static_cast<std::size_t>((c - min) / step));
        int guard = 0;
        while (off != 0) {
            // The guard ends the walk of a chain that leads back into itself.
            if (off < data_start || off + c > end || ++guard > 1000000) {
                r.fail("chain of class " + std::to_string(c) + " leaves the data");
                break;
            }
            // In a freed area the five mark bytes follow the 2-byte size field, and the link to
            // the next area follows at +7. The smallest class must therefore hold 11 bytes.
            if (std::memcmp(&st[off + 2], "\033del\033", 5) != 0) {
                r.fail("chained area without mark at " + std::to_string(off));
                break;
            }
            areas.push_back({off, off + c});
            chained += c;
            off = get32(st, off + 7);
        }
    }
    if (chained != heap) r.fail("delete-heap count differs from the chains");
    std::sort(areas.begin(), areas.end());
    // Once sorted by start, comparing neighbours is enough to find an overlap. Ends are exclusive,
    // so [1030, 1080) and [1080, 1155) may touch. Bytes that belong to no area are not reported.
    for (std::size_t i = 1; i < areas.size(); ++i)
        if (areas[i].first < areas[i - 1].second)
            r.fail("two areas overlap at " + std::to_string(areas[i].first));
    return r;
}

} // namespace storecheck
