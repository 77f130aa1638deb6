// Random inserts, deletes and steps on B-trees of every key type, compared with an ordered model, with
// the tree's shape checked from the file's bytes after every step.
#include "isam/btreev33.h"

#include "isam/flen3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"
#include "isam/tests/tree_check.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The order of the installed comparator: bytes compared from the last to the first.
int16_t reversed_bytes(int16_t length, int16_t, const uint8_t* a, const uint8_t* b) {
    // The last byte weighs most: {1, 0} comes before {0, 1}, because the bytes at index 1 decide
    // first.
    for (int i = length - 1; i >= 0; --i)
        if (a[i] != b[i]) return static_cast<int16_t>(a[i] < b[i] ? -1 : 1);
    return 0;
}

struct Config {
    const char* name;
    int type; // key type without flags
    int user; // bytes of the caller's key part
    int order;
    // With dups, each stored key carries a 4-byte serial that keeps equal user keys apart: behind
    // the user part, or in front of it when front is set.
    bool dups;
    bool descending;
    bool front; // serial in front, supplied by the caller
    int mode;
    int steps;
};

// Lets the test framework print the configuration's name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const Config& c) {
    return os << c.name;
}

// The model's own comparisons, written from the key type table.
int compare_user(const Config& c, const uint8_t* a, const uint8_t* b) {
    switch (c.type) {
    case 1:
        // Bytes behind the first common zero do not count, so "ab" followed by different filler is
        // one and the same key.
        for (int i = 0; i < c.user; ++i) {
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
            if (a[i] == 0) return 0;
        }
        return 0;
    case 3: {
        // The cast to 16 bits restores the sign: the bytes FF FF give 65535 and then -1. Comparing
        // instead of subtracting also holds for the 32-bit case below, where INT32_MIN minus
        // INT32_MAX would overflow.
        int16_t x = static_cast<int16_t>(a[0] | a[1] << 8), y = static_cast<int16_t>(b[0] | b[1] << 8);
        return (x > y) - (x < y);
    }
    case 4: {
        int32_t x = dbtest::le32(Bytes(a, a + 4), 0), y = dbtest::le32(Bytes(b, b + 4), 0);
        return (x > y) - (x < y);
    }
    case 5:
        // memcmp promises only a sign, so the result is brought to -1, 0 or 1 like the other
        // cases. Zero bytes count here, unlike in type 1.
        return std::memcmp(a, b, static_cast<std::size_t>(c.user)) < 0   ? -1
               : std::memcmp(a, b, static_cast<std::size_t>(c.user)) > 0 ? 1
                                                                         : 0;
    default:
        return reversed_bytes(static_cast<int16_t>(c.user), 0, a, b);
    }
}

int direction(const Config& c) {
    return c.descending ? -1 : 1;
}
int user_at(const Config& c) {
    return c.front ? 4 : 0;
}

// The tree's order of whole stored keys: user parts by key type and direction, then the serials.
int compare_stored(const Config& c, const Bytes& a, const Bytes& b) {
    // Direction turns both the user parts and the serials. With equal user parts and serials 3 and
    // 8, a descending tree yields 1 for (3, 8), so serial 8 stands first.
    int r = direction(c) * compare_user(c, a.data() + user_at(c), b.data() + user_at(c));
    if (r != 0 || !c.dups) return r;
    int at = c.front ? 0 : c.user;
    int32_t sa = dbtest::le32(a, at), sb = dbtest::le32(b, at);
    return sa < sb ? -direction(c) : sa > sb ? direction(c) : 0;
}

// The model: a multimap from the caller's key part to the record number, in the tree's order. Equal
// keys keep their insertion order, newest last ascending and newest first descending, as the
// serials order them in the tree.
struct UserLess {
    // Points to the test's parameter, which must outlive the model.
    const Config* c;
    bool operator()(const Bytes& a, const Bytes& b) const {
        // Strictly less, as multimap requires; keys that compare 0 form one group even when their
        // ignored bytes differ.
        return direction(*c) * compare_user(*c, a.data(), b.data()) < 0;
    }
};
using Model = std::multimap<Bytes, int32_t, UserLess>;

// A position in the model: on an entry, or in the gap in front of an entry (or of the end) where a
// deleted entry was.
struct Cursor {
    // Multimap iterators survive inserts and the erasing of other entries, so only the erased
    // entry's iterator has to be replaced, by its successor.
    Model::iterator at;
    // When false, a step forward lands on the entry at the iterator itself, not on the one after
    // it.
    bool on_entry = false;
    // False when the model does not predict where the tree stands; the next navigation then starts
    // with btree_first.
    bool known = false;
};

using TreeEntry = treecheck::Entry;

// Walks the tree in the file from its root and checks its shape; its entries in key order.
std::string check_tree(const Bytes& file, const Config& c, std::vector<TreeEntry>* out) {
    return treecheck::check(
        file, 0, [&c](const Bytes& a, const Bytes& b) { return compare_stored(c, a, b); }, out);
}

class RandomTree : public ::testing::TestWithParam<Config> {};

TEST_P(RandomTree, AgreesWithTheModelAfterEveryStep) {
    const Config& c = GetParam();
    btree_set_comparator(reversed_bytes);
    dostest::TempDir dir;
    std::string path = dir.file("r.nx");
    // Setting 0 is used to learn the order in force, which is put back once the file is created,
    // so the next test starts with the same setting.
    int saved = btree_set_order(0);
    btree_set_order(c.order);
    // The flags sit above the key type: type 5 with all three gives 5 + 0x80 + 0x40 + 0x10 = 0xD5.
    int type = c.type | (c.dups ? 0x80 : 0) | (c.descending ? 0x40 : 0) | (c.front ? 0x10 : 0);
    // The length covers what the caller supplies. A serial in front adds 4 bytes, but one that the
    // tree appends itself is not counted.
    ASSERT_EQ(flen_create(path.c_str(), c.user + (c.front ? 4 : 0), type, 0, 1), 0);
    btree_set_order(saved);
    FlenDesc* d = flen_open(path.c_str(), c.mode);
    ASSERT_NE(d, nullptr);

    Model model(UserLess{&c});
    // Seeded from the configuration, so a failing step can be repeated: order 1 with type 1 gives
    // 12345 + 7 + 1 = 12353.
    std::mt19937 rng(12345 + c.order * 7 + c.type);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto user_key = [&]() {
        Bytes k(static_cast<std::size_t>(c.user), 0);
        switch (c.type) {
        case 1: {
            // At most user - 1 letters, so a terminating zero always fits. Only three letters are
            // used, to make equal keys frequent.
            int len = pick(c.user);
            for (int i = 0; i < len; ++i) k[i] = static_cast<uint8_t>('a' + pick(3));
            for (int i = len + 1; i < c.user; ++i) k[i] = static_cast<uint8_t>(pick(256)); // ignored bytes
            break;
        }
        case 3: {
            // One key in ten is an extreme of the range, the others lie in -40..40, which leaves
            // 83 different keys in all.
            int v = pick(10) == 0 ? (pick(2) ? 32767 : -32768) : pick(81) - 40;
            dbtest::set16(k, 0, v);
            break;
        }
        case 4: {
            static const int32_t values[] = {INT32_MIN, -70000, -1, 0, 1, 65536, INT32_MAX};
            dbtest::set32(k, 0, pick(4) == 0 ? values[pick(7)] : pick(401) - 200);
            break;
        }
        default: {
            // 0x80 and 0xFF would sort before 0x00 if bytes were compared as signed.
            static const uint8_t bytes[] = {0x00, 0x01, 0x80, 0xFF};
            for (auto& b : k) b = bytes[pick(4)];
        }
        }
        return k;
    };
    // The user part of a random entry of the model, or a random key.
    auto some_key = [&]() {
        if (model.empty() || pick(4) == 0) return user_key();
        return std::next(model.begin(), pick(static_cast<int>(model.size())))->first;
    };
    // Starts at 1 because record 0 means none. It advances even when an insert finds an existing
    // key, so a returned number identifies its insert.
    int32_t next_record = 1;
    int32_t next_serial = 1;
    // The caller's key: with the serial in front, a new serial for an insert, and for a search the
    // serial that comes before every equal key.
    auto caller_key = [&](const Bytes& user, bool for_search) {
        if (!c.front) return user;
        Bytes k(4, 0);
        // Given serials start at 1, so 0 precedes them in an ascending tree. In a descending tree
        // higher serials come first, which makes INT32_MAX the one in front.
        dbtest::set32(k, 0, for_search ? (c.descending ? INT32_MAX : 0) : next_serial++);
        k.insert(k.end(), user.begin(), user.end());
        return k;
    };
    // The first entry equal to the key in the tree's order.
    auto first_equal = [&](const Bytes& user) {
        // lower_bound gives the first entry not before the key; it is equal only if the key is not
        // before that entry either.
        auto it = model.lower_bound(user);
        return it != model.end() && !model.key_comp()(user, it->first) ? it : model.end();
    };
    Cursor cursor;
    std::size_t max_size = 0;
    int out_len = c.user + (c.front ? 4 : 0);
    // The four extra bytes are a guard that shows whether a call writes beyond the caller's key
    // length.
    Bytes out(static_cast<std::size_t>(out_len) + 4, 0xEE);
    // Call this only after the tree call has filled out, which is why the callers fetch r in a
    // statement of its own.
    auto land = [&](Model::iterator it) {
        cursor = {it, true, true};
        EXPECT_EQ(Bytes(out.begin() + user_at(c), out.begin() + out_len), it->first);
        EXPECT_EQ(out[static_cast<std::size_t>(out_len)], 0xEE); // key out gets the compared bytes only
        return it->second;
    };

    for (int step = 0; step < c.steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int op = pick(100);
        // Grow first, then mix, then shrink towards the end.
        int insert_share = step < c.steps / 3 ? 75 : step < 2 * c.steps / 3 ? 45 : 25;
        std::fill(out.begin(), out.end(), 0xEE);
        if (op < insert_share) {
            Bytes user = user_key();
            // Looked up before the insert. A tree without duplicates must answer with the record
            // already there and stand on it; a tree with duplicates takes each key.
            auto equal = c.dups ? model.end() : first_equal(user);
            int32_t r = btree_insert(d, caller_key(user, false).data(), next_record);
            if (equal != model.end()) {
                ASSERT_EQ(r, equal->second);
                cursor = {equal, true, true};
            } else {
                ASSERT_EQ(r, next_record);
                // The hint puts a new entry in front of its equals, while plain emplace puts it
                // behind them. Records 1 and 2 under one key thus stand as 1, 2 ascending and 2, 1
                // descending.
                auto it = c.descending ? model.emplace_hint(model.lower_bound(user), user, next_record)
                                       : model.emplace(user, next_record);
                cursor = {it, true, true};
            }
            ++next_record;
        } else if (op < insert_share + 15) {
            Bytes user = some_key();
            int32_t r = btree_delete(d, caller_key(user, true).data());
            auto it = first_equal(user);
            if (it == model.end()) {
                ASSERT_EQ(r, 0);
                cursor.known = false;
            } else {
                ASSERT_EQ(r, it->second);
                // erase returns the successor, which marks the gap the deleted entry leaves.
                cursor = {model.erase(it), false, true};
            }
        } else if (op < insert_share + 18 && cursor.known && cursor.on_entry) {
            // A null key deletes the entry at the position, so the branch requires a known
            // position on an entry.
            ASSERT_EQ(btree_delete(d, nullptr), cursor.at->second);
            cursor = {model.erase(cursor.at), false, true};
        } else if (model.empty()) {
            // On an empty tree btree_first reports none with 0, but a step is a failure with code
            // 238.
            EXPECT_EQ(btree_first(d, nullptr), 0);
            EXPECT_EQ(btree_next(d, nullptr), -1);
            EXPECT_EQ(mu_error.code, 238);
            continue;
        } else {
            int nav = pick(7);
            if (nav == 0 || !cursor.known) {
                int32_t r = btree_first(d, out.data());
                ASSERT_EQ(r, land(model.begin()));
            } else if (nav == 1) {
                int32_t r = btree_last(d, out.data());
                ASSERT_EQ(r, land(std::prev(model.end())));
            } else if (nav == 2 || nav == 3) {
                // A run of steps from the position; at either end the position stays.
                for (int k = 0; k < 4; ++k) {
                    Model::iterator to = cursor.at;
                    int32_t r;
                    if (nav == 2) {
                        // From a gap the iterator already is the next entry, so it moves only when
                        // standing on one. Past the end it goes back to the last entry, where the
                        // tree stays.
                        if (cursor.on_entry) ++to;
                        if (to == model.end()) to = std::prev(model.end());
                        r = btree_next(d, out.data());
                    } else {
                        if (to == model.begin())
                            to = model.begin();
                        else
                            --to;
                        r = btree_prev(d, out.data());
                    }
                    ASSERT_EQ(r, land(to)) << (nav == 2 ? "next " : "prev ") << k;
                }
            } else if (nav == 4) {
                Bytes user = user_key();
                auto it = model.lower_bound(user);
                // A search key behind all entries lands on the last one; the expected landing is
                // the same for both values of the final argument.
                if (it == model.end()) it = std::prev(model.end());
                int32_t r = btree_search(d, caller_key(user, true).data(), out.data(), pick(2));
                ASSERT_EQ(r, land(it));
            } else if (nav == 5) {
                Bytes user = some_key();
                auto it = first_equal(user);
                int32_t r = btree_find(d, caller_key(user, true).data());
                if (it != model.end()) {
                    ASSERT_EQ(r, it->second);
                    cursor = {it, true, true};
                } else {
                    ASSERT_EQ(r, 0);
                    cursor.known = false; // where a failed find stands is the walk's business
                }
            } else {
                Bytes user = some_key();
                auto range = model.equal_range(user);
                // -5 is a record number that is never given out, so locate must return 0. An empty
                // range is tested first, because pick needs a number above 0.
                int32_t wanted =
                    range.first == range.second || pick(3) == 0
                        ? -5
                        : std::next(range.first,
                                    pick(static_cast<int>(std::distance(range.first, range.second))))
                              ->second;
                ASSERT_EQ(btree_locate(d, caller_key(user, true).data(), wanted), wanted == -5 ? 0 : wanted);
                cursor.known = false;
            }
        }
        // An exclusive file is flushed first, because the check reads the bytes on disk and not
        // the descriptor's state.
        if (!(d->mode & kFlenShared)) {
            ASSERT_EQ(flen_flush(d), 0);
        }
        std::vector<TreeEntry> tree;
        ASSERT_EQ(check_tree(dbtest::read_file(path), c, &tree), "");
        ASSERT_EQ(tree.size(), model.size());
        max_size = std::max(max_size, tree.size());
        auto m = model.begin();
        for (std::size_t i = 0; i < tree.size(); ++i, ++m) {
            // Comparing records place by place also proves the order among equal keys, which the
            // user parts alone cannot show.
            ASSERT_EQ(tree[i].record, m->second) << "entry " << i;
            ASSERT_EQ(Bytes(tree[i].key.begin() + user_at(c), tree[i].key.begin() + user_at(c) + c.user),
                      m->first)
                << "entry " << i;
        }
    }
    EXPECT_EQ(btree_places_in_use(), 0);
    EXPECT_GE(max_size, 60u); // the run reached trees several levels deep
    ASSERT_EQ(flen_close(d), 0);
}

// Order 1 allows only 1 or 2 entries per node, so nodes split and merge most often there; order 7
// covers wide nodes. One configuration runs shared and is checked without a flush.
const Config kConfigs[] = {
    {"text_order1", 1, 6, 1, false, false, false, kFlenExclusive, 1500},
    {"text_dups_order2", 1, 6, 2, true, false, false, kFlenExclusive, 1500},
    {"int16_descending_order3", 3, 2, 3, false, true, false, kFlenExclusive, 1500},
    {"int16_dups_descending_order2", 3, 2, 2, true, true, false, kFlenExclusive, 1500},
    {"int32_order2_shared", 4, 4, 2, false, false, false, kFlenShared, 1200},
    {"int32_dups_front_order2", 4, 4, 2, true, false, true, kFlenExclusive, 1500},
    {"raw_dups_descending_front_order3", 5, 3, 3, true, true, true, kFlenExclusive, 1500},
    {"raw_order7", 5, 5, 7, false, false, false, kFlenExclusive, 1500},
    {"comparator_dups_order2", 8, 4, 2, true, false, false, kFlenExclusive, 1500},
    {"comparator_descending_order1", 8, 4, 1, false, true, false, kFlenExclusive, 1500},
};

INSTANTIATE_TEST_SUITE_P(KeyTypes, RandomTree, ::testing::ValuesIn(kConfigs),
                         [](const ::testing::TestParamInfo<Config>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

} // namespace
