/*
 * Exercises block files through the flen_ and btree_ calls and then decodes the bytes on disk, so
 * that a result is judged by the file as well as by the return value. A test creates its file,
 * opens a descriptor on it, changes it through that descriptor or patches it directly, and looks
 * at the header slot again. Failures show up as a return of -1 or null, with the reason in
 * mu_error, which the process shares and clear_error resets. The tree order and the default node
 * cache are process-wide too; a test that changes them puts back order 7 and cache (1, 5), since
 * files made or opened later take their shape from them.
 */
#include "isam/flen3.h"

#include "isam/btreev33.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dbtest::clear_error;
using dbtest::read_file;
using dbtest::slot_of;

// GoogleTest builds a new fixture object for every test, so each one has its own directory and
// names such as "x.dt" can recur without a clash.
class FlenFile : public ::testing::Test {
protected:
    std::string file(const std::string& name) { return dir.file(name); }
    dostest::TempDir dir;
};

// Follows a data file from creation to two written records. A block's place is computed, not
// stored: 250 header bytes, then the user area, then blocks counted from 1. With 100 user bytes
// and 40-byte blocks, block 2 lies at 250 + 100 + 1 * 40 = 390.
TEST_F(FlenFile, NewDataFileLayout) {
    std::string path = file("a.dt");
    ASSERT_EQ(flen_create(path.c_str(), 40, kFlenDataKeyType, 100, 7), 0);
    auto bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 350u); // header slot and zeroed user area
    auto s = dbtest::decode_slot(bytes, 0);
    EXPECT_EQ(s.first_mark, 310);
    EXPECT_EQ(s.header_size, 250);
    EXPECT_EQ(s.member_count, 1);
    EXPECT_EQ(s.end_offset, 350);
    EXPECT_EQ(s.user_size, 100);
    EXPECT_EQ(s.header_mark, 42);
    EXPECT_EQ(s.slot_count, 1); // the slot count asked for is ignored
    EXPECT_EQ(s.key_type, 6);
    EXPECT_EQ(s.block_size, 40);
    EXPECT_EQ(s.live, 0);
    EXPECT_EQ(s.open_count, 0);
    for (int i = 250; i < 350; ++i) EXPECT_EQ(bytes[i], 0) << i;

    // Opening is itself a write to the header: open_count goes from 0 to 1 here and returns to 0
    // at flen_close.
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(flen_slot_offset(d, 1), 350);
    EXPECT_EQ(flen_slot_offset(d, 2), 390);
    EXPECT_EQ(slot_of(path).open_count, 1);
    ASSERT_EQ(flen_alloc_slot(d), 1);
    // Allocation moves end_offset in the header at once, from 350 to 390. It is the later
    // flen_write that puts the block's bytes there.
    EXPECT_EQ(slot_of(path).end_offset, 390);
    ASSERT_EQ(flen_alloc_slot(d), 2);
    std::vector<uint8_t> a(40, 'A'), b(40, 'B');
    EXPECT_EQ(flen_write(d, 1, a.data()), 40);
    EXPECT_EQ(flen_write(d, 2, b.data()), 40);
    EXPECT_EQ(flen_count(d), 2);
    ASSERT_EQ(flen_close(d), 0);
    bytes = read_file(path);
    // 350 bytes of header and user area plus two blocks of 40.
    ASSERT_EQ(bytes.size(), 430u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 350, bytes.begin() + 390), a);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 390, bytes.end()), b);
    s = dbtest::decode_slot(bytes, 0);
    EXPECT_EQ(s.live, 2);
    EXPECT_EQ(s.open_count, 0);
    EXPECT_EQ(s.header_mark, 42);
}

// An index file reserves its whole header at creation, here 10 slots of 250 bytes, though one tree
// exists. Nodes therefore start at offset 2500 whatever number of trees is added later.
TEST_F(FlenFile, NewIndexFileLayoutAndItsFirstNode) {
    std::string path = file("a.nx");
    ASSERT_EQ(flen_create(path.c_str(), 10, 1, 0, 10), 0);
    auto bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 2500u);
    auto s = dbtest::decode_slot(bytes, 0);
    EXPECT_EQ(s.first_mark, 310);
    EXPECT_EQ(s.header_size, 2500);
    EXPECT_EQ(s.member_count, 1);
    EXPECT_EQ(s.end_offset, 2500);
    EXPECT_EQ(s.slot_count, 10);
    EXPECT_EQ(s.header_mark, 42);
    EXPECT_EQ(s.key_length, 10);
    EXPECT_EQ(s.key_type, 1);
    EXPECT_EQ(s.order, 7);
    // An entry is the key plus a 4-byte child and a 4-byte record number, and a node has room for
    // twice the order: 18 * 14 + 6 = 258 bytes.
    EXPECT_EQ(s.block_size, (10 + 8) * 7 * 2 + 6);
    EXPECT_EQ(s.duplicates, 0);
    EXPECT_EQ(s.direction, 1);
    EXPECT_EQ(s.root, 0);
    EXPECT_EQ(s.open_count, 0);
    for (int i = 250; i < 2500; ++i) ASSERT_EQ(bytes[i], 0) << i;

    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    uint8_t key[10] = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(btree_insert(d, key, 77), 77);
    ASSERT_EQ(flen_close(d), 0);
    bytes = read_file(path);
    s = dbtest::decode_slot(bytes, 0);
    // A root is a file offset, unlike a record of a data file, which goes by its number. The value
    // 0 means an empty tree, which is unambiguous because offset 0 is inside the header.
    EXPECT_EQ(s.root, 2500);
    EXPECT_EQ(s.end_offset, 2500 + s.block_size);
    EXPECT_EQ(s.live, 1);
    EXPECT_EQ(s.key_count, 1);
    auto n = dbtest::decode_node(bytes, 2500, 10);
    ASSERT_EQ(n.count, 1);
    EXPECT_EQ(n.left, 0);
    EXPECT_EQ(std::memcmp(n.entries[0].key.data(), key, 10), 0);
    EXPECT_EQ(n.entries[0].child, 0);
    EXPECT_EQ(n.entries[0].record, 77);
}

// Adds one tree for each acceptable pair of length and type and checks what its slot records. A
// type carries flags in its high bits: 0x80 allows duplicates, 0x40 makes the order descending,
// and both are taken out of the stored type. 0x10 puts the serial in front and stays in it, so
// 0x95 is stored as 0x15. Duplicates without 0x10 lengthen the key by a 4-byte serial at the end.
TEST_F(FlenFile, AddedTreesTakeTheirSlotsAndShapes) {
    std::string path = file("t.nx");
    ASSERT_EQ(flen_create(path.c_str(), 12, 5, 0, 10), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenExclusive);
    ASSERT_NE(d, nullptr);
    // One call of flen_add_tree and its outcome. With a nonzero code only that code is compared,
    // so the four stored values of such a row are left 0.
    struct Case {
        int key_length, type;
        int code;                                  // 0: added
        int stored_length, stored_type, dups, dir; // when added
    };
    // Nine rows are accepted. Together with the tree made by flen_create they fill the ten slots
    // exactly, which the checks after the loop depend on; a new accepted row would not fit.
    const Case cases[] = {
        {97, 0x81, 135, 0, 0, 0, 0},   // 97 + 4 exceeds 100
        {20, 2, 143, 0, 0, 0, 0},      // text compared by the comparator: not for trees
        {0, 1, 20, 0, 0, 0, 0},        // no key bytes
        {10, 6, 20, 0, 0, 0, 0},       // would read as a data file
        {3, 0x84, 0, 8, 4, 1, 1},      // 32-bit key, duplicates, serial at the end
        {9, 0x03, 0, 2, 3, 0, 1},      // 16-bit key
        {96, 0x81, 0, 100, 1, 1, 1},   // longest key with a serial at the end
        {30, 0xC1, 0, 34, 1, 1, -1},   // descending with duplicates
        {14, 0x95, 0, 14, 0x15, 1, 1}, // serial in front, supplied by the caller
        {4, 0x95, 20, 0, 0, 0, 0},     // serial in front leaves nothing to compare
        {50, 0x08, 0, 50, 8, 0, 1},    // a type for the installed comparator
        {6, 0x93, 0, 6, 0x13, 1, 1},   // 16-bit key behind a serial in front
        {0, 0x04, 0, 4, 4, 0, 1},      // a number key takes its type's length, whatever is given
        {0, 0x83, 0, 6, 3, 1, 1},      // ... also with duplicates
    };
    // Tree 0 came with the file, so the first one added is 1. Refused rows leave the number alone,
    // which shows that a refusal uses up no slot.
    int expected_tree = 1;
    for (const Case& c : cases) {
        clear_error();
        int r = flen_add_tree(d, c.key_length, c.type);
        if (c.code != 0) {
            EXPECT_EQ(r, -1) << c.key_length << " " << c.type;
            EXPECT_EQ(mu_error.code, c.code) << c.key_length << " " << c.type;
            EXPECT_EQ(mu_error.function, 104);
            continue;
        }
        ASSERT_EQ(r, expected_tree) << c.key_length << " " << c.type;
        // The trees of a file are neighbours in one descriptor array: tree r is d[r], and d itself
        // is tree 0.
        FlenDesc* t = &d[r];
        EXPECT_EQ(flen_get16(t, flenslot::kKeyLength), c.stored_length);
        EXPECT_EQ(flen_get16(t, flenslot::kKeyType), c.stored_type);
        EXPECT_EQ(flen_get16(t, flenslot::kDuplicates), c.dups);
        EXPECT_EQ(flen_get16(t, flenslot::kDirection), c.dir);
        EXPECT_EQ(flen_get16(t, flenslot::kBlockSize), flen_node_size(7, c.stored_length));
        // The end of the file is kept in the first slot alone; an added slot holds 0 there.
        EXPECT_EQ(flen_get32(t, flenslot::kEndOffset), 0);
        ++expected_tree;
    }
    // Trees are added through the file's first descriptor; one of a later tree is refused.
    EXPECT_EQ(flen_add_tree(&d[1], 5, 1), -1);
    EXPECT_EQ(mu_error.code, 127);
    // Adds until the slots run out. With the table above they are full already, so the first call
    // fails and the loop only supplies the error checked next.
    while (flen_add_tree(d, 5, 1) >= 0) {
    }
    EXPECT_EQ(mu_error.code, 131);
    EXPECT_EQ(flen_first32(d, flenslot::kMemberCount), 10);
    ASSERT_EQ(flen_close(d), 0);
    // The shapes are on disk and the file reopens with all ten trees.
    auto bytes = read_file(path);
    // Slot 1 holds the first accepted row, a 4-byte number with a 4-byte serial, and slot 5 the
    // fifth, with the serial in front.
    EXPECT_EQ(dbtest::decode_slot(bytes, 1).key_length, 8);
    EXPECT_EQ(dbtest::decode_slot(bytes, 5).key_type, 0x15);
    d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(flen_open_tree_count(), 10);
    EXPECT_EQ(flen_close(d), 0);
    // One flen_close on the first descriptor closes all ten trees.
    EXPECT_EQ(flen_open_tree_count(), 0);
}

// A tree added with the n-th write failing, for every n until it runs through: a tree number only for a tree
// that the file holds once the change has ended, -1 otherwise; no tree descriptor stays open for a tree that
// is not there.
TEST_F(FlenFile, ATreeWhoseAddingFailsIsNotReportedAsAdded) {
    // The file is made anew for each n, so that no round starts from what a failed one left
    // behind.
    std::string path = file("t.nx");
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        dos::remove_file(path.c_str());
        ASSERT_EQ(flen_create(path.c_str(), 8, 1, 0, 10), 0);
        FlenDesc* d = flen_open(path.c_str(), kFlenShared);
        ASSERT_NE(d, nullptr);
        // Armed only after the create and the open, so the n-th write is counted within
        // flen_add_tree.
        dos::fail_write_at(n);
        int r = flen_add_tree(d, 5, 1);
        // Tells whether the call got as far as the n-th write. If it did not, the call ran without
        // a failure and every write in it has had its turn.
        bool hit = dos::write_count() >= n;
        // Disarmed before the close, which has to write the header and must succeed in every
        // round.
        dos::fail_write_at(0);
        // The count in memory and the member count on disk are both tied to the result: 2 if a
        // tree number came back, 1 if not. A disagreement would mean a descriptor without a tree
        // or a tree nobody was told of.
        EXPECT_EQ(flen_open_tree_count(), r >= 0 ? 2 : 1);
        ASSERT_EQ(flen_close(d), 0) << "result " << r << ", " << mu_error_text();
        EXPECT_EQ(dbtest::slot_of(path).member_count, r >= 0 ? 2 : 1) << "result " << r;
        if (!hit) {
            EXPECT_EQ(r, 1);
            break;
        }
        // The bound of 50 ends the test should the adding never run through.
        if (HasFatalFailure() || n > 50) return;
    }
}

// Creation never replaces a file, and parameters are checked before the file is made: the refused
// "bad.nx" does not exist afterwards. Its 11 slots are one more than a header can have.
TEST_F(FlenFile, CreatingAnExistingPathLeavesItUntouched) {
    std::string path = file("x.dt");
    dbtest::write_file(path, {1, 2, 3});
    clear_error();
    EXPECT_EQ(flen_create(path.c_str(), 40, kFlenDataKeyType, 0, 1), -1);
    EXPECT_EQ(mu_error.code, 10);
    EXPECT_EQ(read_file(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(flen_create(file("bad.nx").c_str(), 10, 1, 0, 11), -1);
    EXPECT_EQ(mu_error.code, 20);
    // A freed block has to hold a 5-byte delete mark and a 4-byte link, 9 bytes in all, so a block
    // of 8 could not be put on the freed chain.
    EXPECT_EQ(flen_create(file("bad.dt").c_str(), 8, kFlenDataKeyType, 0, 1), -1); // below the freed image
    EXPECT_EQ(mu_error.code, 20);
    EXPECT_FALSE(dos::exists(file("bad.nx").c_str()));
}

// Freed blocks form a stack linked through the blocks themselves: freed_head names the last one
// freed, and each holds the number of the one freed before it, 0 at the end. Freeing 3 and then 5
// gives head 5, 5 to 3, 3 to 0; allocation takes 5, then 3, and only then extends the file with
// block 6.
TEST_F(FlenFile, FreedBlocksAreReusedLastFreedFirst) {
    std::string path = file("f.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> rec(20, 'r');
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(flen_alloc_slot(d), i);
        ASSERT_EQ(flen_write(d, i, rec.data()), 20);
    }
    ASSERT_EQ(flen_free_slot(d, 3), 0);
    auto bytes = read_file(path);
    // Block 3 follows two blocks of 20 bytes after the header: offset 290.
    std::size_t at3 = 250 + 2 * 20;
    EXPECT_TRUE(dbtest::starts_with_delete_mark(bytes, at3));
    EXPECT_EQ(dbtest::le32(bytes, at3 + 5), 0);
    // What remains of the block after mark and link is zeroed, so nothing of the old record stays
    // in the file.
    for (std::size_t i = at3 + 9; i < at3 + 20; ++i) EXPECT_EQ(bytes[i], 0);
    auto s = dbtest::decode_slot(bytes, 0);
    EXPECT_EQ(s.live, 4);
    EXPECT_EQ(s.freed, 1);
    EXPECT_EQ(s.freed_head, 3);
    // The chain's head cannot be freed twice.
    clear_error();
    EXPECT_EQ(flen_free_slot(d, 3), -1);
    EXPECT_EQ(mu_error.code, 20);
    ASSERT_EQ(flen_free_slot(d, 5), 0);
    EXPECT_EQ(dbtest::le32(read_file(path), 250 + 4 * 20 + 5), 3); // 5 links to 3
    EXPECT_EQ(flen_alloc_slot(d), 5);
    EXPECT_EQ(flen_alloc_slot(d), 3);
    s = slot_of(path);
    // The live count rises when a block is allocated, not when it is written: blocks 5 and 3 count
    // again although they still hold their freed images.
    EXPECT_EQ(s.live, 5);
    EXPECT_EQ(s.freed, 0);
    EXPECT_EQ(s.freed_head, 0);
    EXPECT_TRUE(dbtest::starts_with_delete_mark(read_file(path), at3)); // until it is rewritten
    EXPECT_EQ(flen_alloc_slot(d), 6);
    EXPECT_EQ(slot_of(path).end_offset, 250 + 6 * 20);
    EXPECT_EQ(flen_close(d), 0);
}

TEST_F(FlenFile, AChainHeadThatIsNoFreedBlockIsRefused) {
    std::string path = file("c.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> rec(20, 'r');
    for (int i = 1; i <= 2; ++i) {
        ASSERT_EQ(flen_alloc_slot(d), i);
        ASSERT_EQ(flen_write(d, i, rec.data()), 20);
    }
    // Three kinds of wrong head: 2 is a block of the file that carries no delete mark, 9 lies past
    // the two blocks there are, and -4 is no block number. The patched counts still add up to two
    // blocks, so the head is the one thing wrong. Accepting head 2 would hand out a record in use.
    for (int32_t head : {2, 9, -4}) {
        dbtest::patch32(path, flenslot::kFreedHead, head);
        dbtest::patch32(path, flenslot::kFreedCount, 1); // the counts as if record 2 had been freed
        dbtest::patch32(path, flenslot::kLiveCount, 1);
        auto before = read_file(path);
        clear_error();
        EXPECT_EQ(flen_alloc_slot(d), -1) << head;
        EXPECT_EQ(mu_error.code, 144) << head;
        EXPECT_EQ(read_file(path), before);
    }
    EXPECT_EQ(flen_close(d), 0);
}

// Opening sorts files into three groups: those refused, those opened with an error recorded, and
// those opened but forced to read-only. A caller therefore can't take a non-null descriptor to
// mean that mu_error is clear, nor that it may write.
TEST_F(FlenFile, OpenRecordsTheStateOfTheFile) {
    std::string path = file("o.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);

    // Not closed cleanly: read-only, nothing written, no lock taken.
    dbtest::patch16(path, flenslot::kHeaderMark, 38);
    auto before = read_file(path);
    clear_error();
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(mu_error.code, 142);
    EXPECT_TRUE(d->mode & kFlenReadOnly);
    EXPECT_TRUE(d->mode & kFlenShared);
    std::vector<uint8_t> rec(20, 'r');
    // The refusals carry two codes: 21 from allocating and writing a block, 129 from freeing one
    // and writing the user area.
    EXPECT_EQ(flen_alloc_slot(d), -1);
    EXPECT_EQ(mu_error.code, 21);
    EXPECT_EQ(flen_write(d, 1, rec.data()), -1);
    EXPECT_EQ(mu_error.code, 21);
    EXPECT_EQ(flen_free_slot(d, 1), -1);
    EXPECT_EQ(mu_error.code, 129);
    EXPECT_EQ(flen_write_user(d, rec.data()), -1);
    EXPECT_EQ(mu_error.code, 129);
    EXPECT_EQ(flen_count(d), 0);
    EXPECT_EQ(flen_close(d), 0);
    // Not even open_count was changed by the open and the close, so the state of the file stays as
    // it was found.
    EXPECT_EQ(read_file(path), before);
    dbtest::patch16(path, flenslot::kHeaderMark, 42);

    // A first mark other than 310 is recorded; the open goes on.
    dbtest::patch32(path, flenslot::kFirstMark, 999);
    clear_error();
    d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(mu_error.code, 22);
    EXPECT_EQ(flen_close(d), 0);

    // Too short, or absent.
    auto bytes = read_file(path);
    // One byte less than a single header slot.
    bytes.resize(249);
    dbtest::write_file(path, bytes);
    EXPECT_EQ(flen_open(path.c_str(), kFlenShared), nullptr);
    EXPECT_EQ(mu_error.code, 137);
    EXPECT_EQ(flen_open(file("none").c_str(), kFlenShared), nullptr);
    EXPECT_EQ(mu_error.code, 126);
}

// A damaged header is refused cleanly; the patches break one field each.
TEST_F(FlenFile, DamagedHeadersAreRefused) {
    std::string index = file("h.nx");
    // The order is a setting for trees made afterwards, so it goes back to 7 as soon as this file
    // exists. With order 3 the sound node size is 18 * 6 + 6 = 114, which the "node size" patch
    // contradicts with 100.
    btree_set_order(3);
    ASSERT_EQ(flen_create(index.c_str(), 10, 1, 0, 10), 0);
    btree_set_order(7);
    std::string data = file("h.dt");
    ASSERT_EQ(flen_create(data.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    auto index_bytes = read_file(index);
    auto data_bytes = read_file(data);
    struct Patch {
        const char* what;
        bool on_index;
        int offset, width, value;
    };
    // Offsets count from the start of the file, so 250 + 68 is the lock count of the second slot,
    // which is checked although the file has one tree. The limit of 30 locks comes from the slot's
    // size: entries of 6 bytes from offset 70 on end at 70 + 30 * 6 = 250, and a 31st would run
    // into the next slot. A slot count of 9 gives 2250 header bytes and so disagrees with the
    // stored 2500.
    const Patch patches[] = {
        {"slot count 0", true, 20, 2, 0},
        {"slot count 11", true, 20, 2, 11},
        {"slot count 9, header of 10", true, 20, 2, 9},
        {"header size", true, 4, 4, 250},
        {"member count 11", true, 8, 4, 11},
        {"member count -1", true, 8, 4, -1},
        {"end before the nodes", true, 12, 4, 100},
        {"key length 0", true, 52, 2, 0},
        {"key length 101", true, 52, 2, 101},
        {"order 0", true, 56, 2, 0},
        {"order 13", true, 56, 2, 13},
        {"node size", true, 58, 2, 100},
        {"key type 2", true, 54, 2, 2},
        {"direction 0", true, 50, 2, 0},
        {"duplicates 2", true, 48, 2, 2},
        {"lock count 31", true, 68, 2, 31},
        {"lock count -1", true, 68, 2, -1},
        {"lock count of a later slot", true, 250 + 68, 2, 40},
        {"data slot count 2", false, 20, 2, 2},
        {"data block size 5", false, 58, 2, 5},
        {"data member count 2", false, 8, 4, 2},
        {"data end before the user area", false, 12, 4, 10},
        {"data lock count 31", false, 68, 2, 31},
        {"data live count without a block", false, 24, 4, 1}, // the next record would overwrite one
        {"data live count -1", false, 24, 4, -1},
        {"data freed count without a block", false, 28, 4, 1},
        {"data freed head without a freed count", false, 32, 4, 1},
    };
    for (const Patch& p : patches) {
        const std::string& path = p.on_index ? index : data;
        auto bytes = p.on_index ? index_bytes : data_bytes;
        // The width must be that of the field: a 4-byte store into a 2-byte field would break its
        // neighbour as well.
        if (p.width == 4)
            dbtest::set32(bytes, p.offset, p.value);
        else
            dbtest::set16(bytes, p.offset, p.value);
        dbtest::write_file(path, bytes);
        clear_error();
        EXPECT_EQ(flen_open(path.c_str(), kFlenShared), nullptr) << p.what;
        EXPECT_EQ(mu_error.code, 144) << p.what;
        EXPECT_EQ(flen_open_tree_count(), 0) << p.what;
    }
    // The sound files still open.
    dbtest::write_file(index, index_bytes);
    FlenDesc* d = flen_open(index.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(flen_close(d), 0);
}

TEST_F(FlenFile, AHeaderDamagedWhileOpenIsRefusedAndTheImageKept) {
    std::string path = file("w.nx");
    ASSERT_EQ(flen_create(path.c_str(), 10, 1, 0, 10), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    uint8_t key[10] = {'k'};
    ASSERT_EQ(btree_insert(d, key, 1), 1);
    dbtest::patch16(path, flenslot::kKeyLength, 60); // the key buffer was made for 10 bytes
    clear_error();
    EXPECT_EQ(btree_insert(d, key, 2), -1);
    EXPECT_EQ(mu_error.code, 13);
    // flen_get16 answers from the descriptor's own image, which still says 10 while the file says
    // 60.
    EXPECT_EQ(flen_get16(d, flenslot::kKeyLength), 10);
    dbtest::patch16(path, flenslot::kKeyLength, 10);
    EXPECT_EQ(btree_find(d, key), 1);
    EXPECT_EQ(flen_close(d), 0);
}

// The user area is the fixed block between header and records, read and written whole. Index files
// have none, and both calls refuse them with code 128.
TEST_F(FlenFile, UserAreaOfADataFile) {
    std::string path = file("u.dt");
    ASSERT_EQ(flen_create(path.c_str(), 30, kFlenDataKeyType, 100, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> user(100);
    // The values 1 to 100 differ from the zeros of a new user area, so a byte left unwritten would
    // show.
    for (int i = 0; i < 100; ++i) user[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(flen_write_user(d, user.data()), 100);
    std::vector<uint8_t> back(100, 0);
    // Without a buffer the call only returns the size, by which a caller can size one.
    EXPECT_EQ(flen_read_user(d, nullptr), 100);
    EXPECT_EQ(flen_read_user(d, back.data()), 100);
    EXPECT_EQ(back, user);
    EXPECT_EQ(flen_close(d), 0);
    auto bytes = read_file(path);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 250, bytes.begin() + 350), user);

    std::string index = file("u.nx");
    ASSERT_EQ(flen_create(index.c_str(), 10, 1, 0, 10), 0);
    FlenDesc* t = flen_open(index.c_str(), kFlenShared);
    ASSERT_NE(t, nullptr);
    clear_error();
    EXPECT_EQ(flen_read_user(t, back.data()), -1);
    EXPECT_EQ(mu_error.code, 128);
    EXPECT_EQ(mu_error.function, 101);
    EXPECT_EQ(flen_write_user(t, back.data()), -1);
    EXPECT_EQ(mu_error.code, 128);
    EXPECT_EQ(flen_close(t), 0);
}

// Reads and writes are held to the blocks that have been allocated. Data blocks are addressed by
// number and tree nodes by file offset, so the limits are tried in both forms.
TEST_F(FlenFile, BlocksOutsideTheFileAreRefused) {
    std::string path = file("b.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(flen_alloc_slot(d), 1);
    std::vector<uint8_t> rec(20, 'q');
    // One block is allocated, so 2 is the first number past the end. At 20 bytes a block,
    // 200000000 gives an offset of 4,000,000,000, more than a signed 32-bit integer holds; an
    // offset that wrapped must not slip through the check.
    for (int32_t n : {0, -1, 2, 200000000}) {
        clear_error();
        EXPECT_EQ(flen_read(d, n, rec.data()), -1) << n;
        EXPECT_EQ(flen_write(d, n, rec.data()), -1) << n;
        EXPECT_EQ(mu_error.code, 20) << n;
    }
    EXPECT_EQ(read_file(path).size(), 250u); // nothing was written past the end
    EXPECT_EQ(flen_close(d), 0);

    std::string index = file("b.nx");
    ASSERT_EQ(flen_create(index.c_str(), 10, 1, 0, 10), 0);
    FlenDesc* t = flen_open(index.c_str(), kFlenShared);
    ASSERT_NE(t, nullptr);
    std::vector<uint8_t> node(btree_record_size(t));
    // 0, 10 and 2499 lie within the header, which a node written there would destroy. 2500 is
    // where the first node will go, but none has been allocated yet and the file ends there.
    for (int32_t n : {0, 10, 2499, 2500}) {
        clear_error();
        EXPECT_EQ(flen_write_raw(t, n, node.data()), -1) << n;
        EXPECT_EQ(mu_error.code, 20) << n;
    }
    EXPECT_EQ(read_file(index).size(), 2500u);
    EXPECT_EQ(flen_close(t), 0);
}

// With kFlenLockOnRead a read enters the record and this copy's owner id in the header's lock
// table. The lock ends with a write of that record, with its freeing, or with a flush, which drops
// them all.
TEST_F(FlenFile, LocksOnReadAndTheirRelease) {
    std::string path = file("l.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared | kFlenLockOnRead);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> rec(20, 'z');
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(flen_alloc_slot(d), i);
        ASSERT_EQ(flen_write(d, i, rec.data()), 20);
    }
    ASSERT_EQ(flen_read(d, 2, rec.data()), 20);
    auto s = slot_of(path);
    // The allocations and writes before left no lock; the one entry comes from the read of record
    // 2.
    ASSERT_EQ(s.lock_count, 1);
    EXPECT_EQ(s.locks[0].record, 2);
    EXPECT_EQ(s.locks[0].owner, mu_owner());
    ASSERT_EQ(flen_write(d, 2, rec.data()), 20);
    EXPECT_EQ(slot_of(path).lock_count, 0);
    // A flush drops every lock of this copy.
    ASSERT_EQ(flen_read(d, 1, rec.data()), 20);
    ASSERT_EQ(flen_read(d, 3, rec.data()), 20);
    EXPECT_EQ(slot_of(path).lock_count, 2);
    ASSERT_EQ(flen_flush(d), 0);
    EXPECT_EQ(slot_of(path).lock_count, 0);
    // Freeing drops the record's lock.
    ASSERT_EQ(flen_read(d, 3, rec.data()), 20);
    ASSERT_EQ(flen_free_slot(d, 3), 0);
    EXPECT_EQ(slot_of(path).lock_count, 0);
    EXPECT_EQ(flen_close(d), 0);
}

// Exclusive use is a claim in the header: the owner's id stands in exclusive_owner until the close
// sets it to 0. A header mark other than 42 in between would make the next open read-only if this
// copy ended without closing.
TEST_F(FlenFile, ExclusiveUseIsRecordedAndClearedOnClose) {
    std::string path = file("x.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenExclusive);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mode & (kFlenExclusive | kFlenShared), kFlenExclusive);
    auto s = slot_of(path);
    EXPECT_EQ(s.exclusive_owner, mu_owner());
    EXPECT_EQ(s.open_count, 1);
    EXPECT_EQ(s.header_mark, 42);
    // Each change ends with the header written back (mark 42) also in exclusive use: the file on disk is
    // whole after every change, and another copy finds it clean once this one is gone.
    std::vector<uint8_t> rec(20, 'e');
    ASSERT_EQ(flen_alloc_slot(d), 1);
    s = slot_of(path);
    EXPECT_EQ(s.header_mark, 42);
    EXPECT_EQ(s.live, 1);
    ASSERT_EQ(flen_write(d, 1, rec.data()), 20);
    EXPECT_EQ(slot_of(path).header_mark, 42);
    ASSERT_EQ(flen_close(d), 0);
    s = slot_of(path);
    EXPECT_EQ(s.exclusive_owner, 0);
    EXPECT_EQ(s.open_count, 0);
    EXPECT_EQ(s.header_mark, 42);
    EXPECT_EQ(s.live, 1);

    // With mode bit 0x08 the header stays 42 after each write.
    d = flen_open(path.c_str(), kFlenExclusive | kFlenHeaderEach);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(flen_write(d, 1, rec.data()), 20);
    EXPECT_EQ(slot_of(path).header_mark, 42);
    ASSERT_EQ(flen_close(d), 0);
}

TEST_F(FlenFile, ModeSwitchesBetweenSharedAndExclusive) {
    std::string path = file("m.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    // Mode 0 changes nothing and returns the mode in force.
    EXPECT_EQ(btree_set_mode(d, 0), d->mode);
    EXPECT_EQ(btree_set_mode(d, 0x01), -1);
    EXPECT_EQ(mu_error.code, 20);
    int m = btree_set_mode(d, kFlenExclusive);
    // Switching to exclusive also turns kFlenWriteNow on, though it was not asked for; the shared
    // bit has to be gone.
    EXPECT_EQ(m & (kFlenExclusive | kFlenShared | kFlenWriteNow), kFlenExclusive | kFlenWriteNow);
    EXPECT_EQ(slot_of(path).exclusive_owner, mu_owner());
    m = btree_set_mode(d, kFlenShared);
    EXPECT_TRUE(m & kFlenShared);
    EXPECT_EQ(slot_of(path).exclusive_owner, 0);
    EXPECT_EQ(flen_close(d), 0);
}

// flen_set_cache with null sets only the default for trees opened later; with a tree it replaces
// that tree's buffers and becomes the default as well. A refused call changes neither.
TEST_F(FlenFile, NodeCacheSetUp) {
    std::string path = file("n.nx");
    ASSERT_EQ(flen_create(path.c_str(), 10, 1, 0, 10), 0);
    ASSERT_EQ(flen_set_cache(nullptr, 1, 5), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenExclusive);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cache_kind, 1);
    EXPECT_EQ(*d->buffer_count, 5);
    // Each buffer costs its node plus 16 bytes of bookkeeping: for nodes of 258 bytes, 274 * 5 =
    // 1370.
    EXPECT_EQ(flen_cache_size(d, 1, 5), (btree_record_size(d) + 16) * 5);
    ASSERT_EQ(flen_set_cache(d, 2, 3), 0);
    EXPECT_EQ(d->cache_kind, 2);
    EXPECT_EQ(*d->buffer_count, 3);
    EXPECT_EQ(flen_default_cache_kind(), 2);
    EXPECT_EQ(flen_default_cache_count(), 3);
    // A cache that does not fit 65,535 bytes is refused and the tree keeps the buffers it had.
    clear_error();
    // 1000 buffers of 274 bytes come to 274,000.
    EXPECT_EQ(flen_set_cache(d, 1, 1000), -1);
    EXPECT_EQ(mu_error.code, 6);
    EXPECT_EQ(d->cache_kind, 2);
    EXPECT_EQ(flen_default_cache_count(), 3);
    uint8_t key[10] = {'c'};
    // An insert and a find go through the buffers, so they show that the kept ones still work.
    EXPECT_EQ(btree_insert(d, key, 4), 4);
    EXPECT_EQ(btree_find(d, key), 4);
    EXPECT_EQ(flen_close(d), 0);

    d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(flen_set_cache(d, 1, 8), 0);
    EXPECT_EQ(d->cache_kind, 2); // a shared file always gets one pooled buffer
    EXPECT_EQ(*d->buffer_count, 1);
    EXPECT_EQ(flen_close(d), 0);
    std::string data = file("n.dt");
    ASSERT_EQ(flen_create(data.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* f = flen_open(data.c_str(), kFlenShared);
    ASSERT_NE(f, nullptr);
    // A data file has no nodes, so no cache size can be given for it.
    EXPECT_EQ(flen_cache_size(f, 1, 5), -1);
    EXPECT_EQ(mu_error.code, 20);
    EXPECT_EQ(flen_close(f), 0);
    flen_set_cache(nullptr, 1, 5);
}

TEST_F(FlenFile, CachedNodesOfSeveralTreesStayTheirOwn) {
    // Two exclusive files whose trees share a pool of few buffers; their nodes must never be mixed up,
    // also after one file closes and another opens at the same place.
    std::string p1 = file("p1.nx"), p2 = file("p2.nx");
    // Both files have one slot and the same key shape, so their nodes lie at the same offsets from
    // 250 on. A cache that went by offset alone would give one tree the other's node.
    ASSERT_EQ(flen_create(p1.c_str(), 4, 4, 0, 1), 0);
    ASSERT_EQ(flen_create(p2.c_str(), 4, 4, 0, 1), 0);
    ASSERT_EQ(flen_set_cache(nullptr, 2, 3), 0);
    for (int round = 0; round < 3; ++round) {
        FlenDesc* a = flen_open(p1.c_str(), kFlenExclusive);
        FlenDesc* b = flen_open(p2.c_str(), kFlenExclusive);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // A node of order 7 holds at most 14 entries, so 60 keys need five nodes or more in each
        // tree, too many for three buffers, and nodes have to be replaced all the time.
        for (int i = 0; i < 60; ++i) {
            // Steps of 1000 keep the keys of the rounds apart, since these trees take no
            // duplicates and the files live on from round to round.
            int v = round * 1000 + i;
            // The same v gets record v + 1 in one tree and v + 2 in the other, so even key 0,
            // which both hold, tells them apart. Starting from 1 also keeps records distinct from
            // 0, the answer for a key that is not found.
            ASSERT_EQ(btree_insert(a, dbtest::IntKey(v).data(), v + 1), v + 1);
            ASSERT_EQ(btree_insert(b, dbtest::IntKey(-v).data(), v + 2), v + 2);
        }
        for (int i = 0; i < 60; ++i) {
            int v = round * 1000 + i;
            ASSERT_EQ(btree_find(a, dbtest::IntKey(v).data()), v + 1);
            ASSERT_EQ(btree_find(b, dbtest::IntKey(-v).data()), v + 2);
            // Negative keys are put in b only. A hit in a would mean that a search had strayed
            // into a node of the other tree.
            ASSERT_EQ(btree_find(a, dbtest::IntKey(-v - 1).data()), 0);
        }
        ASSERT_EQ(flen_close(a), 0);
        ASSERT_EQ(flen_close(b), 0);
    }
    flen_set_cache(nullptr, 1, 5);
}

} // namespace
