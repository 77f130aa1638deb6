/*
 * Keeps one process-wide table of reference-counted names and hands out 16-bit numbers for them.
 * Adding and finding both check the name, then try it as an integer atom, and go on to the table
 * only when that gives 0, so a "#n" name never takes an entry. Deleting and reading split the same
 * way by number: 1 to 0xBFFF is answered without the table.
 */
#include "platform/win/atom.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr ATOM kFirstStringAtom = 0xC000;
constexpr unsigned kIntegerAtomLimit = 0xC000;

struct AtomEntry {
    std::string name;
    int references = 0;
};

struct AtomTable {
    std::map<ATOM, AtomEntry> atoms;
    // Moves past each number handed out, so a freed number comes up again only after the count has
    // wrapped round.
    ATOM next = kFirstStringAtom;
};

AtomTable& Table() {
    static AtomTable table;
    return table;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// The value of an integer atom "#n"; -1 when name is "#" followed by anything but a number in range,
// 0 when name is no integer atom at all.
long IntegerAtom(std::string_view name) {
    if (name.empty() || name[0] != '#') return 0;
    // Six characters are "#" and five digits, so v stays at 99999 or less and cannot overflow.
    if (name.size() == 1 || name.size() > 6) return -1;
    long v = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    // "#49151" gives 49151; "#49152" and "#0" give -1, which callers turn into 0.
    return (v >= 1 && v < static_cast<long>(kIntegerAtomLimit)) ? v : -1;
}

// Scans every entry, because the map is ordered by number and not by name. 0 can stand for "none"
// since stored numbers start at 0xC000.
ATOM Find(std::string_view name) {
    for (auto& [atom, entry] : Table().atoms)
        if (SameName(entry.name, name)) return atom;
    return 0;
}

bool ValidName(const char* name) {
    return name != nullptr && name[0] != '\0' && std::strlen(name) <= static_cast<size_t>(kMaxAtomLength);
}

} // namespace

ATOM GlobalAddAtom(const char* name) {
    if (!ValidName(name)) return 0;
    if (long v = IntegerAtom(name); v != 0) return v > 0 ? static_cast<ATOM>(v) : 0;
    AtomTable& t = Table();
    if (ATOM a = Find(name)) {
        ++t.atoms[a].references;
        return a;
    }
    constexpr size_t kCapacity = 0x10000 - kFirstStringAtom;
    // There are 0x4000 (16384) numbers; refusing a full table here guarantees that the loop below
    // finds a free one and ends.
    if (t.atoms.size() >= kCapacity) return 0;
    for (;;) {
        ATOM a = t.next;
        t.next = t.next == 0xFFFF ? kFirstStringAtom : static_cast<ATOM>(t.next + 1);
        if (t.atoms.count(a) != 0) continue;
        t.atoms[a] = AtomEntry{name, 1};
        return a;
    }
}

ATOM GlobalFindAtom(const char* name) {
    if (!ValidName(name)) return 0;
    if (long v = IntegerAtom(name); v != 0) return v > 0 ? static_cast<ATOM>(v) : 0;
    return Find(name);
}

ATOM GlobalDeleteAtom(ATOM atom) {
    if (atom != 0 && atom < kIntegerAtomLimit) return 0;
    auto& atoms = Table().atoms;
    auto it = atoms.find(atom);
    if (it == atoms.end()) return atom;
    if (--it->second.references == 0) atoms.erase(it);
    return 0;
}

UINT GlobalGetAtomName(ATOM atom, char* buf, int size) {
    if (buf == nullptr || size <= 0) return 0;
    buf[0] = '\0';
    std::string name;
    if (atom != 0 && atom < kIntegerAtomLimit) {
        name = "#" + std::to_string(atom);
    } else {
        auto& atoms = Table().atoms;
        auto it = atoms.find(atom);
        if (it == atoms.end()) return 0;
        name = it->second.name;
    }
    // The NUL needs one byte: "#123" with size 4 is cut to "#12" and 3 is returned.
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buf, name.data(), n);
    buf[n] = '\0';
    return static_cast<UINT>(n);
}

namespace qvtest {
int GlobalAtomCount() {
    return static_cast<int>(Table().atoms.size());
}
} // namespace qvtest
