// Damaged trees: every walk refuses them cleanly, without reading outside a node or looping.
#include "isam/btreev33.h"

#include "isam/flen3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using dbtest::clear_error;
using dbtest::IntKey;
using Bytes = std::vector<uint8_t>;

constexpr int kOrder = 2;
constexpr int kKeyLength = 4;
constexpr int kEntry = kKeyLength + 8;
// Comes to 12 * 2 * 2 + 6 = 54 bytes. The tests patch nodes by fixed offsets: the count in byte 0,
// the leftmost child at 1, the first entry at 5, and an entry's record number behind its key and
// four more bytes.
constexpr int kNodeSize = kEntry * kOrder * 2 + 6;
constexpr int kHeader = 250;

// A sound tree of order 2 over the keys 1..40 (three levels), in a one-slot index file.
Bytes sound_tree(const std::string& path) {
    // Order 2 is in force only while the file is created. The inserts below run with 7 set, so the
    // four-entry limit the tests rely on has to come from the file itself.
    btree_set_order(kOrder);
    flen_create(path.c_str(), kKeyLength, 4, 0, 1);
    btree_set_order(7);
    FlenDesc* d = flen_open(path.c_str(), kFlenExclusive);
    // The record number equals the key, so none is 0, which would mean "none".
    for (int k = 1; k <= 40; ++k) btree_insert(d, IntKey(k).data(), k);
    flen_close(d);
    return dbtest::read_file(path);
}

// Runs every reading and changing operation once; none may fail other than by its result.
void run_all(const std::string& path, std::vector<int>* codes) {
    // A refused open counts as a result too: its code joins the list and no operation runs.
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    if (d == nullptr) {
        codes->push_back(mu_error.code);
        return;
    }
    uint8_t out[kKeyLength];
    // The code is read right after each call because the error record keeps just the latest
    // failure. The place check follows each call as well: there are only 20 node places, so a walk
    // that kept some would make later walks fail with 236 for the wrong reason.
    auto note = [&](int32_t r) {
        if (r < 0) codes->push_back(mu_error.code);
        EXPECT_EQ(btree_places_in_use(), 0);
    };
    note(btree_first(d, out));
    for (int i = 0; i < 5; ++i) note(btree_next(d, out));
    note(btree_last(d, out));
    for (int i = 0; i < 5; ++i) note(btree_prev(d, out));
    note(btree_find(d, IntKey(17).data()));
    note(btree_search(d, IntKey(23).data(), out, 0));
    note(btree_locate(d, IntKey(30).data(), 30));
    // From here on the file may change, so callers write a fresh image before each run.
    note(btree_insert(d, IntKey(100).data(), 100));
    note(btree_delete(d, IntKey(5).data()));
    note(btree_delete(d, IntKey(21).data()));
    flen_close(d);
}

class HostileTree : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("h.nx");
        sound = sound_tree(path);
        auto s = dbtest::decode_slot(sound, 0);
        root = s.root;
        auto r = dbtest::decode_node(sound, root, kKeyLength);
        // These checks prove the three levels root, inner, leaf; the patches write at these
        // offsets and would otherwise hit the wrong bytes.
        ASSERT_GE(r.count, 1);
        inner = r.left;
        ASSERT_NE(inner, 0);
        leaf = dbtest::decode_node(sound, inner, kKeyLength).left;
        ASSERT_NE(leaf, 0);
        ASSERT_EQ(dbtest::decode_node(sound, leaf, kKeyLength).left, 0);
    }
    dostest::TempDir dir;
    std::string path;
    Bytes sound;
    int32_t root = 0, inner = 0, leaf = 0;
};

TEST_F(HostileTree, DamagedNodesAreRefusedByEveryWalk) {
    struct Patch {
        const char* what;
        std::function<void(Bytes&)> apply;
        // 0 leaves the result of btree_first unchecked for that patch.
        int first_code; // what btree_first records
    };
    const int32_t end = dbtest::decode_slot(sound, 0).end_offset;
    // Limits are hit from both sides: a count of 5 is one above 2 * 2, and a child at end - 3
    // starts inside the file but its 54 bytes run past it. The two cycles use offsets of real
    // nodes, so range checks pass and the limit on depth stops them, hence 236 instead of 239.
    // Offset 40 holds the tree's root.
    const std::vector<Patch> patches = {
        {"count above 2 x order", [&](Bytes& b) { b[root] = 5; }, 239},
        {"negative count", [&](Bytes& b) { b[root] = 0x80; }, 239},
        {"leaf count above 2 x order", [&](Bytes& b) { b[leaf] = 0x7F; }, 239},
        {"child in the header", [&](Bytes& b) { dbtest::set32(b, root + 1, 10); }, 239},
        {"child past the end", [&](Bytes& b) { dbtest::set32(b, root + 1, end); }, 239},
        {"child straddling the end", [&](Bytes& b) { dbtest::set32(b, inner + 1, end - 3); }, 239},
        {"negative child", [&](Bytes& b) { dbtest::set32(b, inner + 1, -kNodeSize); }, 239},
        {"node its own child", [&](Bytes& b) { dbtest::set32(b, inner + 1, inner); }, 236},
        {"child back to the root", [&](Bytes& b) { dbtest::set32(b, inner + 1, root); }, 236},
        {"root past the end", [&](Bytes& b) { dbtest::set32(b, 40, end + 100); }, 239},
        {"root in the header", [&](Bytes& b) { dbtest::set32(b, 40, 4); }, 239},
        {"empty inner node", [&](Bytes& b) { b[inner] = 0; }, 0},
        {"record number 0 in a leaf", [&](Bytes& b) { dbtest::set32(b, leaf + 5 + kKeyLength + 4, 0); }, 239},
        {"negative record number in the root",
         [&](Bytes& b) { dbtest::set32(b, root + 5 + kKeyLength + 4, -3); }, 239},
        {"a leaf's first key above its second",
         [&](Bytes& b) { dbtest::set32(b, leaf + 5, dbtest::le32(b, leaf + 5 + kEntry) + 1); }, 239},
        {"a leaf's two first keys equal (no duplicates)",
         [&](Bytes& b) { dbtest::set32(b, leaf + 5, dbtest::le32(b, leaf + 5 + kEntry)); }, 239},
        {"an inner node's last key below its first",
         [&](Bytes& b) {
             // Needs two entries or more; with one, the last key is also the first and lowering it
             // breaks no order.
             int count = b[inner];
             dbtest::set32(b, inner + 5 + (count - 1) * kEntry, dbtest::le32(b, inner + 5) - 1);
         },
         239},
    };
    for (const Patch& p : patches) {
        SCOPED_TRACE(p.what);
        Bytes b = sound;
        p.apply(b);
        dbtest::write_file(path, b);
        FlenDesc* d = flen_open(path.c_str(), kFlenShared);
        ASSERT_NE(d, nullptr);
        // The library never clears the record, so a code left by an earlier patch or by the open
        // could pass for this call's.
        clear_error();
        int32_t r = btree_first(d, nullptr);
        if (p.first_code != 0) {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(mu_error.code, p.first_code);
        }
        flen_close(d);
        std::vector<int> codes;
        run_all(path, &codes);
        // Besides the two node codes, a failed walk (23) and a refused lock (13) are accepted.
        for (int code : codes) EXPECT_TRUE(code == 236 || code == 239 || code == 23 || code == 13) << code;
    }
}

TEST_F(HostileTree, TreesDeeperThanThePathAreRefused) {
    // Twelve nodes, each the leftmost child of the one before, under the root.
    Bytes b = sound;
    int32_t first = static_cast<int32_t>(b.size());
    for (int i = 0; i < 12; ++i) {
        Bytes node(kNodeSize, 0);
        node[0] = 1;
        // Node i points to the next one 54 bytes on; the twelfth has child 0 and ends the chain,
        // so this is no cycle, merely two levels more than the 10 allowed.
        dbtest::set32(node, 1, i < 11 ? first + (i + 1) * kNodeSize : 0);
        dbtest::set32(node, 5, 1000 + i);                  // its key
        // A nonzero record keeps each node acceptable by itself; a 0 would bring 239 before the
        // depth limit is reached.
        dbtest::set32(node, 5 + kKeyLength + 4, 1000 + i); // its record
        b.insert(b.end(), node.begin(), node.end());
    }
    dbtest::set32(b, 40, first);
    // The end offset must move with the appended nodes, or the first child would count as past the
    // end.
    dbtest::set32(b, 12, static_cast<int32_t>(b.size()));
    dbtest::set32(b, 24, dbtest::le32(b, 24) + 12);
    dbtest::write_file(path, b);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    clear_error();
    EXPECT_EQ(btree_first(d, nullptr), -1);
    EXPECT_EQ(mu_error.code, 236);
    // Key 0 is below 1000 and up, so the search goes left at each node and meets the same limit.
    EXPECT_EQ(btree_find(d, IntKey(0).data()), -1);
    EXPECT_EQ(mu_error.code, 236);
    EXPECT_EQ(btree_insert(d, IntKey(0).data(), 5), -1);
    EXPECT_EQ(mu_error.code, 236);
    EXPECT_EQ(btree_delete(d, nullptr), -1);
    EXPECT_EQ(btree_places_in_use(), 0);
    flen_close(d);
}

TEST_F(HostileTree, RandomDamageNeverCrashesOrHangs) {
    // The fixed seed repeats the same damage on each run.
    std::mt19937 rng(99);
    const int32_t end = dbtest::decode_slot(sound, 0).end_offset;
    for (int round = 0; round < 300; ++round) {
        Bytes b = sound;
        int flips = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < flips; ++i) {
            // Offsets run from 250 to end - 1, so the header stays intact and the damage lands in
            // nodes.
            std::size_t at = kHeader + rng() % static_cast<unsigned>(end - kHeader);
            b[at] = static_cast<uint8_t>(rng() % 4 == 0 ? 0 : rng());
        }
        // Every tenth round the root also points anywhere in the node area, usually into the
        // middle of a node.
        if (round % 10 == 0) dbtest::set32(b, 40, static_cast<int32_t>(kHeader + rng() % (end - kHeader)));
        dbtest::write_file(path, b);
        std::vector<int> codes;
        // The codes aren't judged, since a flip may leave a valid tree; the place check inside
        // run_all still applies.
        run_all(path, &codes);
    }
}

} // namespace
