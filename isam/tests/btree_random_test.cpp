// Random inserts, deletes and steps on B-trees of every key type, compared with an ordered model, with
// the tree's shape checked from the file's bytes after every step.
#include "isam/btreev33.h"

#include "isam/flen3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The order of the installed comparator: bytes compared from the last to the first.
int16_t reversed_bytes(int16_t length, int16_t, const uint8_t* a, const uint8_t* b) {
    for (int i = length - 1; i >= 0; --i)
        if (a[i] != b[i]) return static_cast<int16_t>(a[i] < b[i] ? -1 : 1);
    return 0;
}

struct Config {
    const char* name;
    int type; // key type without flags
    int user; // bytes of the caller's key part
    int order;
    bool dups;
    bool descending;
    bool front; // serial in front, supplied by the caller
    int mode;
    int steps;
};

std::ostream& operator<<(std::ostream& os, const Config& c) {
    return os << c.name;
}

// The model's own comparisons, written from the key type table.
int compare_user(const Config& c, const uint8_t* a, const uint8_t* b) {
    switch (c.type) {
    case 1:
        for (int i = 0; i < c.user; ++i) {
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
            if (a[i] == 0) return 0;
        }
        return 0;
    case 3: {
        int16_t x = static_cast<int16_t>(a[0] | a[1] << 8), y = static_cast<int16_t>(b[0] | b[1] << 8);
        return (x > y) - (x < y);
    }
    case 4: {
        int32_t x = dbtest::le32(Bytes(a, a + 4), 0), y = dbtest::le32(Bytes(b, b + 4), 0);
        return (x > y) - (x < y);
    }
    case 5:
        return std::memcmp(a, b, static_cast<std::size_t>(c.user)) < 0   ? -1
               : std::memcmp(a, b, static_cast<std::size_t>(c.user)) > 0 ? 1
                                                                         : 0;
    default:
        return reversed_bytes(static_cast<int16_t>(c.user), 0, a, b);
    }
}

class Model {
public:
    explicit Model(const Config& c) : c_(c) {}

    int key_length() const { return c_.user + (c_.dups ? 4 : 0); }
    int user_at() const { return c_.front ? 4 : 0; }
    int serial_at() const { return c_.front ? 0 : c_.user; }
    int dir() const { return c_.descending ? -1 : 1; }

    int parts(const Bytes& a, const Bytes& b) const {
        return dir() * compare_user(c_, a.data() + user_at(), b.data() + user_at());
    }
    int full(const Bytes& a, const Bytes& b) const {
        int r = parts(a, b);
        if (r != 0 || !c_.dups) return r;
        int32_t sa = dbtest::le32(a, serial_at()), sb = dbtest::le32(b, serial_at());
        return sa < sb ? -dir() : sa > sb ? dir() : 0;
    }

    struct Entry {
        Bytes key;
        int32_t record;
    };
    std::vector<Entry> entries;
    int32_t serial_counter = 0;

    // The entry the tree would hold for a caller's key; the serial at the end is the tree's choice.
    Bytes stored(const Bytes& caller) {
        Bytes k = caller;
        if (c_.dups && !c_.front) {
            k.resize(static_cast<std::size_t>(key_length()), 0);
            bool equal = std::any_of(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return parts(e.key, k) == 0; });
            dbtest::set32(k, serial_at(), equal ? ++serial_counter : 0);
        }
        return k;
    }
    std::size_t lower(const Bytes& k) const {
        return std::partition_point(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return full(e.key, k) < 0; }) -
               entries.begin();
    }
    std::size_t upper(const Bytes& k) const {
        return std::partition_point(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return full(e.key, k) <= 0; }) -
               entries.begin();
    }
    // The search key of a caller's key: in front of every equal key.
    Bytes search_key(const Bytes& caller) const {
        Bytes k = caller;
        k.resize(static_cast<std::size_t>(key_length()), 0);
        if (c_.dups && !c_.front) dbtest::set32(k, serial_at(), c_.descending ? INT32_MAX : 0);
        return k;
    }
    // What btree_find answers: an equal entry's index, or entries.size().
    std::size_t find(const Bytes& caller) const {
        Bytes k = search_key(caller);
        std::size_t i = lower(k);
        if (c_.dups) {
            if (i < entries.size() && full(entries[i].key, k) == 0) return i;
            i = upper(k);
            return i < entries.size() && parts(entries[i].key, k) == 0 ? i : entries.size();
        }
        return i < entries.size() && parts(entries[i].key, k) == 0 ? i : entries.size();
    }
    std::size_t first_not_below(const Bytes& caller) const {
        Bytes k = search_key(caller);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (parts(entries[i].key, k) >= 0) return i;
        return entries.size() - 1;
    }

private:
    const Config& c_;
};

// Walks the tree in the file from its root and checks its shape; its entries in key order.
std::string check_tree(const Bytes& file, const Model& model, int order, std::vector<Model::Entry>* out) {
    auto s = dbtest::decode_slot(file, 0);
    int kl = s.key_length;
    int32_t header = s.slot_count * 250;
    if (s.root == 0) {
        if (s.key_count != 0 || s.live != 0) return "empty tree with keys or nodes";
    }
    std::set<int32_t> seen;
    int leaf_depth = -1;
    std::string error;
    std::function<void(int32_t, int, bool)> walk = [&](int32_t at, int depth, bool is_root) {
        if (!error.empty()) return;
        if (at < header || (at - header) % s.block_size != 0 || at + s.block_size > s.end_offset) {
            error = "node offset out of place: " + std::to_string(at);
            return;
        }
        if (!seen.insert(at).second) {
            error = "node reached twice";
            return;
        }
        auto n = dbtest::decode_node(file, at, kl);
        if (n.count > 2 * order || (is_root ? n.count < 1 : n.count < order)) {
            error = "fill of node " + std::to_string(at) + ": " + std::to_string(n.count);
            return;
        }
        bool leaf = n.left == 0;
        for (const auto& e : n.entries)
            if ((e.child == 0) != leaf) error = "leaf and inner children mixed";
        if (leaf) {
            if (leaf_depth < 0) leaf_depth = depth;
            if (leaf_depth != depth) error = "leaves at different depths";
        }
        if (!leaf) walk(n.left, depth + 1, false);
        for (const auto& e : n.entries) {
            out->push_back({e.key, e.record});
            if (!leaf) walk(e.child, depth + 1, false);
        }
    };
    if (s.root != 0) walk(s.root, 0, true);
    if (!error.empty()) return error;
    for (std::size_t i = 1; i < out->size(); ++i)
        if (model.full((*out)[i - 1].key, (*out)[i].key) >= 0)
            return "keys out of order at " + std::to_string(i);
    if (static_cast<std::size_t>(s.key_count) != out->size()) return "key count differs from the entries";
    if (static_cast<std::size_t>(s.live) != seen.size()) return "live count differs from the nodes";
    int freed = 0;
    for (int32_t at = s.freed_head; at != 0 && freed <= s.freed; at = dbtest::le32(file, at + 5), ++freed) {
        if (!dbtest::starts_with_delete_mark(file, at) || seen.count(at))
            return "freed chain holds a live node";
    }
    if (freed != s.freed) return "freed chain length differs from the freed count";
    if ((s.end_offset - header) / s.block_size != s.live + s.freed) return "nodes lost";
    return "";
}

class RandomTree : public ::testing::TestWithParam<Config> {};

TEST_P(RandomTree, AgreesWithTheModelAfterEveryStep) {
    const Config& c = GetParam();
    btree_set_comparator(reversed_bytes);
    dostest::TempDir dir;
    std::string path = dir.file("r.nx");
    int saved = btree_set_order(0);
    btree_set_order(c.order);
    int type = c.type | (c.dups ? 0x80 : 0) | (c.descending ? 0x40 : 0) | (c.front ? 0x10 : 0);
    ASSERT_EQ(flen_create(path.c_str(), c.user + (c.front ? 4 : 0), type, 0, 1), 0);
    btree_set_order(saved);
    FlenDesc* d = flen_open(path.c_str(), c.mode);
    ASSERT_NE(d, nullptr);

    Model model(c);
    std::mt19937 rng(12345 + c.order * 7 + c.type);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto user_key = [&]() {
        Bytes k(static_cast<std::size_t>(c.user), 0);
        switch (c.type) {
        case 1: {
            int len = pick(c.user);
            for (int i = 0; i < len; ++i) k[i] = static_cast<uint8_t>('a' + pick(3));
            for (int i = len + 1; i < c.user; ++i) k[i] = static_cast<uint8_t>(pick(256)); // ignored bytes
            break;
        }
        case 3: {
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
            static const uint8_t bytes[] = {0x00, 0x01, 0x80, 0xFF};
            for (auto& b : k) b = bytes[pick(4)];
        }
        }
        return k;
    };
    int32_t next_record = 1;
    int32_t next_serial = 1;
    // The caller's key: with the serial in front, a fresh serial before the user part.
    auto caller_key = [&](const Bytes& user, bool for_search) {
        if (!c.front) return user;
        Bytes k(4, 0);
        dbtest::set32(k, 0, for_search ? (c.descending ? INT32_MAX : 0) : next_serial++);
        k.insert(k.end(), user.begin(), user.end());
        return k;
    };
    Bytes cursor;
    std::size_t max_size = 0;
    bool positioned = false;
    int out_len = c.front ? c.user + 4 : c.user;
    Bytes out(static_cast<std::size_t>(out_len) + 4, 0xEE);
    auto expect_out = [&](const Model::Entry& e) {
        EXPECT_EQ(Bytes(out.begin(), out.begin() + out_len), Bytes(e.key.begin(), e.key.begin() + out_len));
        EXPECT_EQ(out[static_cast<std::size_t>(out_len)], 0xEE);
    };
    auto land = [&](std::size_t i) {
        cursor = model.entries[i].key;
        positioned = true;
        return model.entries[i].record;
    };

    for (int step = 0; step < c.steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int op = pick(100);
        bool empty = model.entries.empty();
        // Grow first, then mix, then shrink towards the end.
        int insert_share = step < c.steps / 3 ? 75 : step < 2 * c.steps / 3 ? 45 : 25;
        if (op < insert_share) {
            Bytes key = caller_key(user_key(), false);
            std::size_t equal = c.dups ? model.entries.size() : model.find(key);
            int32_t r = btree_insert(d, key.data(), next_record);
            if (equal < model.entries.size()) {
                ASSERT_EQ(r, model.entries[equal].record);
                cursor = model.search_key(key);
            } else {
                ASSERT_EQ(r, next_record);
                Bytes stored = model.stored(key);
                model.entries.insert(model.entries.begin() + static_cast<std::ptrdiff_t>(model.upper(stored)),
                                     {stored, next_record});
                cursor = stored;
            }
            positioned = true;
            ++next_record;
        } else if (op < insert_share + 15) {
            // Mostly the key of an entry in the tree, as the caller would pass it.
            Bytes user = user_key();
            if (!empty && pick(4) != 0) {
                const Bytes& k =
                    model.entries[static_cast<std::size_t>(pick(static_cast<int>(model.entries.size())))].key;
                user.assign(k.begin() + model.user_at(), k.begin() + model.user_at() + c.user);
            }
            Bytes key = caller_key(user, true);
            int32_t r = btree_delete(d, key.data());
            std::size_t i = empty ? 0 : model.find(key);
            if (empty || i == model.entries.size()) {
                ASSERT_EQ(r, 0);
                positioned = false;
            } else {
                ASSERT_EQ(r, model.entries[i].record);
                cursor = model.entries[i].key;
                model.entries.erase(model.entries.begin() + static_cast<std::ptrdiff_t>(i));
                positioned = true;
            }
        } else if (op < insert_share + 18 && positioned && !empty) {
            // Delete at the position: the entry the cursor stands on, if it still exists.
            std::size_t i = model.lower(cursor);
            if (i < model.entries.size() && model.full(model.entries[i].key, cursor) == 0) {
                ASSERT_EQ(btree_delete(d, nullptr), model.entries[i].record);
                model.entries.erase(model.entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
        } else {
            int nav = pick(7);
            if (empty) {
                EXPECT_EQ(btree_first(d, nullptr), 0);
                EXPECT_EQ(btree_next(d, nullptr), -1);
                EXPECT_EQ(mu_error.code, 238);
                continue;
            }
            std::fill(out.begin(), out.end(), 0xEE);
            if (nav == 0 || !positioned) {
                ASSERT_EQ(btree_first(d, out.data()), land(0));
                expect_out(model.entries[0]);
            } else if (nav == 1) {
                ASSERT_EQ(btree_last(d, out.data()), land(model.entries.size() - 1));
                expect_out(model.entries.back());
            } else if (nav == 2 || nav == 3) {
                // A run of steps forward or back from the position.
                for (int k = 0; k < 4; ++k) {
                    std::size_t i;
                    int32_t r;
                    if (nav == 2) {
                        i = model.upper(cursor);
                        if (i == model.entries.size()) i = model.entries.size() - 1;
                        r = btree_next(d, out.data());
                    } else {
                        i = model.lower(cursor);
                        i = i == 0 ? 0 : i - 1;
                        r = btree_prev(d, out.data());
                    }
                    ASSERT_EQ(r, land(i)) << (nav == 2 ? "next" : "prev") << " " << k;
                    expect_out(model.entries[i]);
                }
            } else if (nav == 4) {
                Bytes user = user_key();
                Bytes key = caller_key(user, true);
                std::size_t i = model.first_not_below(key);
                ASSERT_EQ(btree_search(d, key.data(), out.data(), pick(2)), land(i));
                expect_out(model.entries[i]);
            } else if (nav == 5) {
                Bytes key = caller_key(user_key(), true);
                std::size_t i = model.find(key);
                int32_t r = btree_find(d, key.data());
                if (i < model.entries.size()) {
                    ASSERT_EQ(r, land(i));
                } else {
                    ASSERT_EQ(r, 0);
                    positioned = false; // where it stands depends on the walk: not modelled
                }
            } else {
                std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(model.entries.size())));
                Bytes user(model.entries[i].key.begin() + model.user_at(),
                           model.entries[i].key.begin() + model.user_at() + c.user);
                Bytes key = caller_key(user, true);
                int32_t wanted = pick(3) == 0 ? -5 : model.entries[i].record;
                ASSERT_EQ(btree_locate(d, key.data(), wanted), wanted == -5 ? 0 : wanted);
                positioned = false;
            }
        }
        if (!(d->mode & kFlenShared)) {
            ASSERT_EQ(flen_flush(d), 0);
        }
        std::vector<Model::Entry> tree;
        ASSERT_EQ(check_tree(dbtest::read_file(path), model, c.order, &tree), "");
        ASSERT_EQ(tree.size(), model.entries.size());
        max_size = std::max(max_size, tree.size());
        for (std::size_t i = 0; i < tree.size(); ++i) {
            ASSERT_EQ(tree[i].record, model.entries[i].record) << "entry " << i;
            ASSERT_EQ(tree[i].key, model.entries[i].key) << "entry " << i;
        }
    }
    EXPECT_EQ(btree_places_in_use(), 0);
    EXPECT_GE(max_size, 60u); // the run reached trees several levels deep
    ASSERT_EQ(flen_close(d), 0);
}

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
                             return std::string(info.param.name);
                         });

} // namespace
