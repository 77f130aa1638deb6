/*
 * Drives a B-tree index through insert, delete, search and stepping, and checks both the returned
 * record numbers and the node layout in the file. Each test builds its tree in a temporary
 * directory and works on one open descriptor, which also holds the current position that stepping
 * and keyless deletes start from. For the layout checks the descriptor is flushed when it is not
 * shared, the file is read back, and its header slot and nodes are decoded from those bytes. Most
 * trees have order 2, so a node holds at most four keys and a handful of inserts forces a split, a
 * borrow or a merge.
 */
#include "isam/btreev33.h"

#include "isam/flen3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using dbtest::clear_error;
using dbtest::int_keys;
using dbtest::IntKey;
using dbtest::read_file;

// An index file of one tree, created with the given order and opened.
class TreeFile {
public:
    TreeFile(const std::string& path, int key_length, int type, int order, int mode = kFlenExclusive)
        : path_(path) {
        // An argument of 0 only asks for the order now in force. The order is a setting outside
        // any one file and flen_create takes no order argument, so it is set around the create and
        // then put back; otherwise one test's order would leak into the next.
        int saved = btree_set_order(0);
        btree_set_order(order);
        created_ = flen_create(path.c_str(), key_length, type, 0, 1) == 0;
        btree_set_order(saved);
        // Opened only after a successful create, so ok() answers for both steps and a test needs
        // just one ASSERT before using d().
        if (created_) desc_ = flen_open(path.c_str(), mode);
    }
    ~TreeFile() { close(); }
    bool ok() const { return desc_ != nullptr; }
    FlenDesc* d() { return desc_; }
    void close() {
        if (desc_ != nullptr) flen_close(desc_);
        desc_ = nullptr;
    }
    // The file as it stands, with the header written first when the file is not shared.
    std::vector<uint8_t> bytes() {
        if (desc_ != nullptr && !(desc_->mode & kFlenShared)) flen_flush(desc_);
        return read_file(path_);
    }
    // Decoded afresh on each call, so a result kept in a variable is a snapshot. Tests use that to
    // compare the slot before and after a change.
    dbtest::Slot slot() { return dbtest::decode_slot(bytes(), 0); }
    // The key length comes from the slot, not from the constructor's argument, because a tree with
    // duplicates stores longer keys than the caller passes. The offset must be that of a real
    // node: an empty tree has root 0, and there only slot() is of use.
    dbtest::Node node(int32_t offset) { return dbtest::decode_node(bytes(), offset, slot().key_length); }
    dbtest::Node root() { return node(slot().root); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool created_ = false;
    // Owned by this object. Null until the open succeeds and again after close(), which lets the
    // destructor run after an explicit close.
    FlenDesc* desc_ = nullptr;
};

// Returns the record number now stored under the key: the one passed in for a new key, the older
// one if the key was already there in a tree without duplicates.
int32_t insert_int(FlenDesc* d, int32_t key, int32_t record) {
    return btree_insert(d, IntKey(key).data(), record);
}
// Returns the record number of the entry removed, or 0 if the key is missing.
int32_t delete_int(FlenDesc* d, int32_t key) {
    return btree_delete(d, IntKey(key).data());
}

class BtreeTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) { return dir.file(name); }
    dostest::TempDir dir;
};

// The shapes of insert and delete --------------------------------------------------------------------

TEST_F(BtreeTest, FifthKeySplitsTheRootOfOrderTwo) {
    TreeFile t(file("s.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    // Order 2 allows 2 * 2 = 4 keys in a node, so these four still fit in a single root that is
    // also a leaf.
    for (int k = 1; k <= 4; ++k) ASSERT_EQ(insert_int(t.d(), k, 100 + k), 100 + k);
    EXPECT_EQ(int_keys(t.root()), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(t.root().left, 0);
    ASSERT_EQ(insert_int(t.d(), 5, 105), 105);
    auto root = t.root();
    // The middle of 1 to 5 moves up together with its record number and stays in neither leaf:
    // inner entries carry data of their own here.
    ASSERT_EQ(int_keys(root), (std::vector<int32_t>{3}));
    EXPECT_EQ(root.entries[0].record, 103);
    auto left = t.node(root.left);
    auto right = t.node(root.entries[0].child);
    EXPECT_EQ(int_keys(left), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(int_keys(right), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(right.entries[1].record, 105);
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(left.entries[1].child, 0);
    auto s = t.slot();
    EXPECT_EQ(s.live, 3);
    EXPECT_EQ(s.key_count, 5);
    // The three nodes lie back to back after the first 250 bytes, with no gap between them.
    EXPECT_EQ(s.end_offset, 250 + 3 * s.block_size);
}

TEST_F(BtreeTest, DeleteMergesIntoANewRootAndFreesTwoNodes) {
    TreeFile t(file("m.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    for (int k = 1; k <= 5; ++k) insert_int(t.d(), k, 100 + k);
    auto before = t.slot();
    int32_t old_root = before.root;
    int32_t right_leaf = t.root().entries[0].child;
    int32_t left_leaf = t.root().left;
    // Taking 1 leaves {2}, below the minimum of two keys, and the right leaf {4, 5} has none to
    // spare. So 2, the separator 3 and 4, 5 join in the left leaf, the old root runs empty, and
    // the left leaf becomes the root.
    ASSERT_EQ(delete_int(t.d(), 1), 101);
    auto s = t.slot();
    EXPECT_EQ(s.root, left_leaf);
    EXPECT_EQ(int_keys(t.root()), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(t.root().left, 0);
    EXPECT_EQ(s.live, 1);
    EXPECT_EQ(s.freed, 2);
    EXPECT_EQ(s.key_count, 4);
    auto bytes = t.bytes();
    std::set<int32_t> chain;
    // A freed node keeps the offset of the next one at its byte 5, and 0 ends the chain. The
    // offsets go into a set because the order in which the nodes were freed is not part of the
    // check.
    for (int32_t at = s.freed_head; at != 0; at = dbtest::le32(bytes, at + 5)) {
        ASSERT_TRUE(dbtest::starts_with_delete_mark(bytes, at));
        chain.insert(at);
        ASSERT_LE(chain.size(), 2u);
    }
    EXPECT_EQ(chain, (std::set<int32_t>{old_root, right_leaf}));
    // The split of the next insert takes both freed nodes before the file grows.
    insert_int(t.d(), 6, 106);
    EXPECT_EQ(t.slot().freed, 0);
    EXPECT_EQ(t.slot().live, 3);
    EXPECT_EQ(t.slot().end_offset, s.end_offset);
}

TEST_F(BtreeTest, DeleteBorrowsFromTheRightSibling) {
    TreeFile t(file("b.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    // The sixth key goes to the right leaf, which then has three keys and can lend one.
    for (int k = 1; k <= 6; ++k) insert_int(t.d(), k, 100 + k);
    ASSERT_EQ(int_keys(t.root()), (std::vector<int32_t>{3}));
    ASSERT_EQ(int_keys(t.node(t.root().entries[0].child)), (std::vector<int32_t>{4, 5, 6}));
    // Leaf {2} is too small, so the separator 3 comes down to it and 4, the smallest key on the
    // right, goes up in its place. The node count stays at three and nothing is freed.
    ASSERT_EQ(delete_int(t.d(), 1), 101);
    auto root = t.root();
    EXPECT_EQ(int_keys(root), (std::vector<int32_t>{4}));
    EXPECT_EQ(root.entries[0].record, 104);
    EXPECT_EQ(int_keys(t.node(root.left)), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(int_keys(t.node(root.entries[0].child)), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(t.slot().live, 3);
    EXPECT_EQ(t.slot().freed, 0);
}

TEST_F(BtreeTest, DeleteOfAnInnerKeyTakesItsPredecessor) {
    TreeFile t(file("p.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    // The late 15 makes the left leaf {10, 15, 20}. It can therefore give up 20 as the replacement
    // for 30 and still hold two keys, so no rebalancing follows.
    for (int k : {10, 20, 30, 40, 50, 15}) insert_int(t.d(), k, 1000 + k);
    ASSERT_EQ(int_keys(t.root()), (std::vector<int32_t>{30}));
    ASSERT_EQ(delete_int(t.d(), 30), 1030);
    auto root = t.root();
    EXPECT_EQ(int_keys(root), (std::vector<int32_t>{20}));
    EXPECT_EQ(root.entries[0].record, 1020);
    EXPECT_EQ(int_keys(t.node(root.left)), (std::vector<int32_t>{10, 15}));
    EXPECT_EQ(int_keys(t.node(root.entries[0].child)), (std::vector<int32_t>{40, 50}));
}

TEST_F(BtreeTest, LastChildBorrowsFromTheLeftOrMergesIntoIt) {
    {
        TreeFile t(file("l1.nx"), 4, 4, 2);
        ASSERT_TRUE(t.ok());
        for (int k : {10, 20, 30, 40, 50, 15}) insert_int(t.d(), k, 1000 + k);
        // The right leaf drops to {40} and has no sibling to its right, so it turns to the left
        // one: 30 comes down and 20 goes up.
        ASSERT_EQ(delete_int(t.d(), 50), 1050);
        auto root = t.root();
        EXPECT_EQ(int_keys(root), (std::vector<int32_t>{20}));
        EXPECT_EQ(int_keys(t.node(root.left)), (std::vector<int32_t>{10, 15}));
        EXPECT_EQ(int_keys(t.node(root.entries[0].child)), (std::vector<int32_t>{30, 40}));
    }
    {
        TreeFile t(file("l2.nx"), 4, 4, 2);
        ASSERT_TRUE(t.ok());
        for (int k : {10, 20, 30, 40, 50}) insert_int(t.d(), k, 1000 + k);
        int32_t left_leaf = t.root().left;
        // Here the left leaf {10, 20} has no key to spare. It takes in 30 and 40 and survives as
        // the root, while the old root and the right leaf are freed.
        ASSERT_EQ(delete_int(t.d(), 50), 1050);
        EXPECT_EQ(t.slot().root, left_leaf);
        EXPECT_EQ(int_keys(t.root()), (std::vector<int32_t>{10, 20, 30, 40}));
        EXPECT_EQ(t.slot().freed, 2);
    }
}

TEST_F(BtreeTest, EqualKeysAndMissingKeys) {
    TreeFile t(file("e.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    for (int k = 1; k <= 5; ++k) insert_int(t.d(), k, 100 + k);
    // An equal key in a tree without duplicates: the stored number, nothing changes.
    auto before = t.bytes();
    EXPECT_EQ(insert_int(t.d(), 4, 999), 104);
    EXPECT_EQ(t.slot().key_count, 5);
    // A missing key: 0 and nothing written.
    EXPECT_EQ(delete_int(t.d(), 77), 0);
    auto after = t.bytes();
    // The comparison starts at offset 250, where the nodes begin, so it does not cover the header
    // bytes in front of them.
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 250, after.end()),
              std::vector<uint8_t>(before.begin() + 250, before.end()));
    // Deleting every key leaves root 0 and no nodes.
    for (int k = 1; k <= 5; ++k) ASSERT_EQ(delete_int(t.d(), k), 100 + k) << k;
    auto s = t.slot();
    EXPECT_EQ(s.root, 0);
    EXPECT_EQ(s.live, 0);
    EXPECT_EQ(s.key_count, 0);
    EXPECT_EQ(s.freed, 3);
    clear_error();
    // An empty tree answers differently by call: first gives 0 with code 238, find and next give
    // -1, and delete gives 0. In a tree that has keys, find gives 0 for a missing one.
    EXPECT_EQ(btree_first(t.d(), nullptr), 0);
    EXPECT_EQ(mu_error.code, 238);
    EXPECT_EQ(btree_find(t.d(), IntKey(1).data()), -1);
    EXPECT_EQ(btree_next(t.d(), nullptr), -1);
    EXPECT_EQ(btree_delete(t.d(), IntKey(1).data()), 0);
}

TEST_F(BtreeTest, DeleteWithoutAKeyTakesTheCurrentEntry) {
    TreeFile t(file("c.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    for (int k = 1; k <= 9; ++k) insert_int(t.d(), k * 10, k);
    uint8_t out[4];
    // Key 42 is not stored, so the search settles on the next one up, 50 with record 5, and makes
    // it the current entry that the keyless delete below removes.
    ASSERT_EQ(btree_search(t.d(), IntKey(42).data(), out, 0), 5);
    EXPECT_EQ(dbtest::le32(std::vector<uint8_t>(out, out + 4), 0), 50);
    EXPECT_EQ(btree_delete(t.d(), nullptr), 5);
    EXPECT_EQ(btree_find(t.d(), IntKey(50).data()), 0);
    // Without a position the next step starts from the deleted key.
    EXPECT_EQ(btree_delete(t.d(), IntKey(60).data()), 6);
    // With 50 and 60 gone, the step forward from 60 reaches 70, record 7, and the step back from
    // there reaches 40, record 4.
    EXPECT_EQ(btree_next(t.d(), nullptr), 7);
    EXPECT_EQ(btree_prev(t.d(), nullptr), 4);
}

// Orders and navigation ----------------------------------------------------------------------------

TEST_F(BtreeTest, NumberKeysInBothDirections) {
    for (int descending : {0, 1}) {
        // The bit 0x40 in the type turns the order round; the 4 below it is the signed four-byte
        // number.
        TreeFile t(file(descending ? "d4.nx" : "a4.nx"), 4, descending ? 0x44 : 0x04, 2);
        ASSERT_TRUE(t.ok());
        insert_int(t.d(), 5, 1);
        insert_int(t.d(), -3, 2);
        insert_int(t.d(), 70000, 3);
        std::vector<int32_t> seen;
        int32_t r = btree_first(t.d(), nullptr);
        for (int i = 0; i < 3; ++i, r = btree_next(t.d(), nullptr)) seen.push_back(r);
        EXPECT_EQ(seen, descending ? (std::vector<int32_t>{3, 1, 2}) : (std::vector<int32_t>{2, 1, 3}));
        // At the last entry a step forward stays there; at the first a step back does.
        EXPECT_EQ(btree_last(t.d(), nullptr), seen.back());
        EXPECT_EQ(btree_next(t.d(), nullptr), seen.back());
        EXPECT_EQ(btree_first(t.d(), nullptr), seen.front());
        EXPECT_EQ(btree_prev(t.d(), nullptr), seen.front());
    }
    TreeFile s(file("a3.nx"), 2, 0x03, 2);
    ASSERT_TRUE(s.ok());
    uint8_t hi[2] = {0x30, 0x75}; // 30000
    // Little-endian 0x8AD0, which read as unsigned would be 35536 and sort after 30000. The checks
    // below hold only if two-byte keys compare as signed.
    uint8_t lo[2] = {0xD0, 0x8A}; // -30000
    btree_insert(s.d(), hi, 1);
    btree_insert(s.d(), lo, 2);
    EXPECT_EQ(btree_first(s.d(), nullptr), 2);
    EXPECT_EQ(btree_last(s.d(), nullptr), 1);
}

TEST_F(BtreeTest, SearchFindsTheFirstEntryNotBelowOrTheLast) {
    TreeFile t(file("q.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    for (int k = 1; k <= 30; ++k) insert_int(t.d(), k * 10, k);
    // Key 11 leads to 20, record 2, and 301 lies above every key and ends on the last entry, 30. A
    // result other than 0 thus does not prove that the key itself is stored; the exact btree_find
    // below gives 0 for 155.
    for (auto [key, expected] : std::vector<std::pair<int, int>>{
             {5, 1}, {10, 1}, {11, 2}, {155, 16}, {300, 30}, {301, 30}, {99999, 30}}) {
        EXPECT_EQ(btree_search(t.d(), IntKey(key).data(), nullptr, 0), expected) << key;
        EXPECT_EQ(btree_find_ge(t.d(), IntKey(key).data(), nullptr), expected) << key;
    }
    EXPECT_EQ(btree_find(t.d(), IntKey(155).data()), 0);
    EXPECT_EQ(btree_find(t.d(), IntKey(160).data()), 16);
    // Locating needs the key and the record number to match together: 160 exists, but not with
    // record 17.
    EXPECT_EQ(btree_locate(t.d(), IntKey(160).data(), 16), 16);
    EXPECT_EQ(btree_locate(t.d(), IntKey(160).data(), 17), 0);
}

TEST_F(BtreeTest, EqualKeysKeepTheirInsertionOrder) {
    TreeFile t(file("dup.nx"), 3, 0x85, 2); // 3 raw bytes and a serial at the end
    ASSERT_TRUE(t.ok());
    // The 0x80 bit in the type allows duplicates and adds a four-byte serial to each stored key: 3
    // + 4 = 7.
    EXPECT_EQ(t.slot().key_length, 7);
    uint8_t k[3] = {'a', 'b', 'c'};
    uint8_t other[3] = {'a', 'b', 'a'};
    // Sorts just before "abc", so the find below must pass over a neighbour that differs only in
    // its last byte.
    btree_insert(t.d(), other, 9);
    // With duplicates allowed, each insert returns its own number instead of that of an equal key
    // already stored.
    for (int32_t r : {1, 2, 3}) ASSERT_EQ(btree_insert(t.d(), k, r), r);
    EXPECT_EQ(t.slot().key_count, 4);
    uint8_t out[8];
    std::memset(out, 0xEE, sizeof out);
    EXPECT_EQ(btree_find(t.d(), k), 1);
    EXPECT_EQ(btree_next(t.d(), out), 2);
    EXPECT_EQ(std::memcmp(out, k, 3), 0);
    EXPECT_EQ(out[3], 0xEE); // key out gets the user part only
    EXPECT_EQ(btree_next(t.d(), nullptr), 3);
    EXPECT_EQ(btree_locate(t.d(), k, 3), 3);
    EXPECT_EQ(btree_locate(t.d(), k, 9), 0);
    // Deleting by key takes the first of them.
    EXPECT_EQ(btree_delete(t.d(), k), 1);
    EXPECT_EQ(btree_find(t.d(), k), 2);
}

TEST_F(BtreeTest, EqualKeysOfADescendingTreeAreFoundAfterTheFirstWentAway) {
    TreeFile t(file("ddup.nx"), 4, 0xC4, 2);
    ASSERT_TRUE(t.ok());
    // Type 0xC4 joins duplicates (0x80), descending order (0x40) and four-byte numbers. The serial
    // takes part in the descending comparison too, which puts record 6, the last one inserted, in
    // front.
    for (int32_t r = 1; r <= 6; ++r) btree_insert(t.d(), IntKey(7).data(), r);
    btree_insert(t.d(), IntKey(8).data(), 20);
    btree_insert(t.d(), IntKey(6).data(), 30);
    // The newest equal key comes first in a descending tree.
    EXPECT_EQ(btree_find(t.d(), IntKey(7).data()), 6);
    ASSERT_EQ(btree_delete(t.d(), IntKey(7).data()), 6);
    EXPECT_EQ(btree_find(t.d(), IntKey(7).data()), 5);
    // With the first-inserted one (serial 0) gone the others are still found.
    std::vector<int32_t> order;
    int32_t r = btree_first(t.d(), nullptr);
    for (int i = 0; i < 7; ++i, r = btree_next(t.d(), nullptr)) order.push_back(r);
    // Key 8 comes first, then the five remaining entries of key 7 from newest to oldest, then key
    // 6. The loop's last step stays on that final entry, so the keyless delete below removes
    // record 30.
    EXPECT_EQ(order, (std::vector<int32_t>{20, 5, 4, 3, 2, 1, 30}));
    ASSERT_EQ(btree_delete(t.d(), nullptr), 30);
    EXPECT_EQ(btree_locate(t.d(), IntKey(7).data(), 1), 1);
    for (int32_t expected : {5, 4, 3, 2, 1}) ASSERT_EQ(btree_delete(t.d(), IntKey(7).data()), expected);
    EXPECT_EQ(btree_find(t.d(), IntKey(7).data()), 0);
}

TEST_F(BtreeTest, TextKeysStopAtTheFirstZeroByte) {
    TreeFile t(file("txt.nx"), 6, 0x01, 2);
    ASSERT_TRUE(t.ok());
    uint8_t a[6] = {'a', 'b', 0, 'x', 'y', 'z'};
    uint8_t b[6] = {'a', 'b', 0, 'q', 0, 0};
    uint8_t c[6] = {'a', 'b', 'c', 'd', 'e', 'f'}; // six bytes and no terminator
    EXPECT_EQ(btree_insert(t.d(), a, 1), 1);
    EXPECT_EQ(btree_insert(t.d(), b, 2), 1); // equal to a
    EXPECT_EQ(btree_insert(t.d(), c, 3), 3);
    EXPECT_EQ(btree_find(t.d(), b), 1);
    EXPECT_EQ(btree_find(t.d(), c), 3);
    EXPECT_EQ(btree_compare_keys(6, 1, a, b), 0);
    EXPECT_LT(btree_compare_keys(6, 1, a, c), 0);
    // With a length of 2 only "ab" is compared on both sides, so the third byte, where a ends and
    // c goes on, no longer counts.
    EXPECT_EQ(btree_compare_keys(2, 1, a, c), 0);
}

TEST_F(BtreeTest, SettingsAndSmallQueries) {
    // Relies on the default order of 7 being in force, which TreeFile preserves by restoring the
    // order it found.
    EXPECT_EQ(btree_set_order(0), 7);
    EXPECT_EQ(btree_set_order(12), 12);
    EXPECT_EQ(btree_set_order(0), 12);
    clear_error();
    // The value 12 was accepted just above, so 13 is the first one past the upper limit. Both bad
    // values give -1 and leave an error code and function number in mu_error.
    for (int bad : {13, -1}) {
        EXPECT_EQ(btree_set_order(bad), -1);
        EXPECT_EQ(mu_error.code, 20);
        EXPECT_EQ(mu_error.function, 212);
    }
    // Put back by hand, since this test changed the order directly and not through TreeFile.
    EXPECT_EQ(btree_set_order(7), 7);
    TreeFile t(file("k.nx"), 8, 0x81, 3);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(btree_allows_duplicates(t.d()), 1);
    // Each entry takes the 8 key bytes, a 4-byte serial and 8 bytes more, 20 in all. Order 3 gives
    // six entries, so the size is 20 * 6 + 6 = 126.
    EXPECT_EQ(btree_record_size(t.d()), (12 + 8) * 3 * 2 + 6);
    std::string data = file("k.dt");
    ASSERT_EQ(flen_create(data.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* f = flen_open(data.c_str(), kFlenShared);
    ASSERT_NE(f, nullptr);
    // A data file has no key order to ask about, so the answer is -1 with an error and not 0,
    // which would mean a tree without duplicates.
    EXPECT_EQ(btree_allows_duplicates(f), -1);
    EXPECT_EQ(mu_error.code, 20);
    EXPECT_EQ(mu_error.function, 229);
    flen_close(f);
}

TEST_F(BtreeTest, SavedPositionsLeadBack) {
    TreeFile t(file("pos.nx"), 4, 4, 2);
    ASSERT_TRUE(t.ok());
    for (int k = 1; k <= 40; ++k) insert_int(t.d(), k, k);
    ASSERT_EQ(btree_find(t.d(), IntKey(17).data()), 17);
    BtreePosition p;
    ASSERT_EQ(btree_save_position(t.d(), &p), 0);
    EXPECT_EQ(btree_first(t.d(), nullptr), 1);
    ASSERT_EQ(btree_restore_position(t.d(), &p), 0);
    // The move to the first entry would make this step give 2; getting 18 shows that the position
    // at 17 really came back.
    EXPECT_EQ(btree_next(t.d(), nullptr), 18);
    // A saved position whose depth is out of range is refused with -1.
    p.depth = 11;
    EXPECT_EQ(btree_restore_position(t.d(), &p), -1);
}

} // namespace
