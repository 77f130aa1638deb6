// Test fixture of the record database: scratch files, and a decoder of the block files written from
// their layout tables, independent of the library's own field access.
#pragma once

#include "isam/btreev33.h"
#include "isam/flen3.h"
#include "isam/mu.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dbtest {

// Lock tries do not pause in tests.
inline const bool kNoLockPause = [] {
    dos::set_lock_pause(0);
    return true;
}();

inline std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline int32_t le32(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<int32_t>(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 |
                                uint32_t(b.at(at + 2)) << 16 | uint32_t(b.at(at + 3)) << 24);
}
inline int16_t le16(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<int16_t>(uint16_t(b.at(at)) | uint16_t(b.at(at + 1)) << 8);
}
inline void set32(std::vector<uint8_t>& b, std::size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
}
inline void set16(std::vector<uint8_t>& b, std::size_t at, int v) {
    b.at(at) = static_cast<uint8_t>(v & 0xff);
    b.at(at + 1) = static_cast<uint8_t>((v >> 8) & 0xff);
}

// Patches bytes of a file in place.
inline void patch32(const std::string& path, std::size_t at, int32_t v) {
    auto b = read_file(path);
    set32(b, at, v);
    write_file(path, b);
}
inline void patch16(const std::string& path, std::size_t at, int v) {
    auto b = read_file(path);
    set16(b, at, v);
    write_file(path, b);
}
inline void patch8(const std::string& path, std::size_t at, uint8_t v) {
    auto b = read_file(path);
    b.at(at) = v;
    write_file(path, b);
}

// Counts a write in the header of a block file, as every copy's change of a header does: a copy that has the
// file open sees a header patched by a test only with its write counter changed.
inline void count_write(const std::string& path) {
    auto b = read_file(path);
    set16(b, 60, le16(b, 60) + 1);
    write_file(path, b);
}

struct LockEntry {
    int32_t record;
    int16_t owner;
};

// One 250-byte header slot, field by field.
struct Slot {
    int32_t first_mark, header_size, member_count, end_offset;
    uint16_t user_size;
    int16_t header_mark, slot_count;
    int32_t live, freed, freed_head, key_count, root, serial;
    int16_t duplicates, direction, key_length, key_type, order, block_size, write_counter, open_count,
        exclusive_owner, lock_count;
    std::vector<LockEntry> locks; // the lock_count entries in use
};

inline Slot decode_slot(const std::vector<uint8_t>& file, int index) {
    std::size_t s = static_cast<std::size_t>(index) * 250;
    Slot r{};
    r.first_mark = le32(file, s + 0);
    r.header_size = le32(file, s + 4);
    r.member_count = le32(file, s + 8);
    r.end_offset = le32(file, s + 12);
    r.user_size = static_cast<uint16_t>(le16(file, s + 16));
    r.header_mark = le16(file, s + 18);
    r.slot_count = le16(file, s + 20);
    r.live = le32(file, s + 24);
    r.freed = le32(file, s + 28);
    r.freed_head = le32(file, s + 32);
    r.key_count = le32(file, s + 36);
    r.root = le32(file, s + 40);
    r.serial = le32(file, s + 44);
    r.duplicates = le16(file, s + 48);
    r.direction = le16(file, s + 50);
    r.key_length = le16(file, s + 52);
    r.key_type = le16(file, s + 54);
    r.order = le16(file, s + 56);
    r.block_size = le16(file, s + 58);
    r.write_counter = le16(file, s + 60);
    r.open_count = le16(file, s + 64);
    r.exclusive_owner = le16(file, s + 66);
    r.lock_count = le16(file, s + 68);
    for (int i = 0; i < r.lock_count && i < 30; ++i)
        r.locks.push_back({le32(file, s + 70 + 6 * i), le16(file, s + 74 + 6 * i)});
    return r;
}

inline Slot slot_of(const std::string& path, int index = 0) {
    return decode_slot(read_file(path), index);
}

struct NodeEntry {
    std::vector<uint8_t> key;
    int32_t child;
    int32_t record;
};

struct Node {
    int count;
    int32_t left;
    std::vector<NodeEntry> entries;
};

// A tree node at a file offset, for a tree of the key length.
inline Node decode_node(const std::vector<uint8_t>& file, int32_t offset, int key_length) {
    Node n{};
    std::size_t at = static_cast<std::size_t>(offset);
    n.count = file.at(at);
    n.left = le32(file, at + 1);
    for (int i = 0; i < n.count; ++i) {
        std::size_t e = at + 5 + static_cast<std::size_t>(i) * (key_length + 8);
        NodeEntry entry;
        entry.key.assign(file.begin() + static_cast<std::ptrdiff_t>(e),
                         file.begin() + static_cast<std::ptrdiff_t>(e + key_length));
        entry.child = le32(file, e + key_length);
        entry.record = le32(file, e + key_length + 4);
        n.entries.push_back(entry);
    }
    return n;
}

inline bool starts_with_delete_mark(const std::vector<uint8_t>& file, std::size_t at) {
    static const uint8_t mark[5] = {0x1B, 'd', 'e', 'l', 0x1B};
    for (int i = 0; i < 5; ++i)
        if (file.at(at + i) != mark[i]) return false;
    return true;
}

// The int32 keys of a node of a type-4 tree without duplicates.
inline std::vector<int32_t> int_keys(const Node& n) {
    std::vector<int32_t> keys;
    for (const auto& e : n.entries) keys.push_back(le32(e.key, 0));
    return keys;
}

// The error record's code, cleared before a call that is expected to fail or not.
inline void clear_error() {
    mu_error = MuError{nullptr, 0, 0, 0};
}

// A little-endian int32 key.
struct IntKey {
    uint8_t bytes[4];
    explicit IntKey(int32_t v) {
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
    }
    const uint8_t* data() const { return bytes; }
};

} // namespace dbtest

namespace dbtest {

// Another running copy that only holds its owner id until the end of the test (or until it is
// killed, after which its id belongs to a copy that no longer runs).
class OtherCopy {
public:
    OtherCopy()
        : child_([](dostest::Channel& ch) {
              int16_t id = mu_owner();
              ch.send(static_cast<char>(id & 0xff));
              ch.send(static_cast<char>((id >> 8) & 0xff));
              ch.receive(60000);
              return 0;
          }) {
        auto lo = static_cast<unsigned char>(child_.receive());
        auto hi = static_cast<unsigned char>(child_.receive());
        id_ = static_cast<int16_t>(lo | hi << 8);
    }
    ~OtherCopy() {
        child_.send('x');
        child_.wait();
    }
    int16_t id() const { return id_; }
    void kill() { child_.kill(); }

private:
    dostest::Child child_;
    int16_t id_ = 0;
};

} // namespace dbtest

namespace dbtest {

// Makes path an index file of one tree of 4-byte number keys whose nodes hold at most 4 entries (order 2, so
// that a few keys split and merge; the order is set back to 7 for the trees made after it), and opens it in
// mode. Null when the file cannot be made or opened.
inline FlenDesc* make_small_tree(const std::string& path, int mode) {
    btree_set_order(2);
    const int made = flen_create(path.c_str(), 4, 4, 0, 1);
    btree_set_order(7);
    return made == 0 ? flen_open(path.c_str(), mode) : nullptr;
}

} // namespace dbtest
