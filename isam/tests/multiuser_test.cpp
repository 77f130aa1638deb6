// Two running copies on one file: the header lock, the record lock table, exclusive use, copies that
// die, and tree positions after another copy's changes.
#include "isam/btreev33.h"
#include "isam/flen3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dbtest::clear_error;
using dbtest::IntKey;
using dbtest::read_file;
using dbtest::slot_of;
using dostest::Channel;
using dostest::Child;

constexpr int kRecord = 20;

// A shared data file with five records of 20 bytes ('1'..'5').
std::string data_file(const dostest::TempDir& dir) {
    std::string path = dir.file("d.dt");
    flen_create(path.c_str(), kRecord, kFlenDataKeyType, 16, 1);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    std::vector<uint8_t> rec(kRecord);
    for (int i = 1; i <= 5; ++i) {
        std::fill(rec.begin(), rec.end(), static_cast<uint8_t>('0' + i));
        flen_alloc_slot(d);
        flen_write(d, i, rec.data());
    }
    flen_close(d);
    return path;
}

// The changing and reading operations of a data file, each with the code it records when the
// header lock is refused.
struct Operation {
    const char* name;
    std::function<int(FlenDesc*)> run;
};

std::vector<Operation> data_operations() {
    static std::vector<uint8_t> rec(kRecord, 'x');
    static std::vector<uint8_t> user(16, 'u');
    return {
        {"alloc", [](FlenDesc* d) { return flen_alloc_slot(d); }},
        {"free", [](FlenDesc* d) { return flen_free_slot(d, 2); }},
        {"write", [](FlenDesc* d) { return flen_write(d, 1, rec.data()); }},
        {"read", [](FlenDesc* d) { return flen_read(d, 1, rec.data()); }},
        {"count", [](FlenDesc* d) { return flen_count(d); }},
        {"flush", [](FlenDesc* d) { return flen_flush(d); }},
        {"write user", [](FlenDesc* d) { return flen_write_user(d, user.data()); }},
        {"read user", [](FlenDesc* d) { return flen_read_user(d, user.data()); }},
        {"lock record", [](FlenDesc* d) { return mu_lock_record(d, 3); }},
        {"unlock record", [](FlenDesc* d) { return mu_unlock_record(d, 3); }},
        {"reset", [](FlenDesc* d) { return mu_reset(d); }},
    };
}

// While the holder keeps the header lock every operation of the other is refused after its ten tries
// and changes nothing on disk; a flush that has nothing to write (this copy holds no record lock) needs no
// lock and succeeds.
void expect_all_refused(FlenDesc* d, const std::string& path) {
    auto before = read_file(path);
    for (const Operation& op : data_operations()) {
        clear_error();
        bool nothing_to_write = std::string(op.name) == "flush";
        EXPECT_EQ(op.run(d), nothing_to_write ? 0 : -1) << op.name;
        EXPECT_EQ(mu_error.code, nothing_to_write ? 0 : 13) << op.name;
        EXPECT_EQ(d->header_locked, 0) << op.name;
        EXPECT_EQ(read_file(path), before) << op.name;
    }
}

TEST(MultiUser, HeaderLockOfAnotherCopyRefusesEveryOperation) {
    dostest::TempDir dir;
    std::string path = data_file(dir);
    // Opened before the other copy starts: an open while that copy holds the header lock is refused.
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    Child holder([&](Channel& ch) {
        FlenDesc* d = flen_open(path.c_str(), kFlenShared);
        if (d == nullptr || mu_hold_header(d) != 0) return 1;
        ch.send('H');
        if (ch.receive() != 'R') return 2;
        if (mu_end_hold(d) != 0) return 3;
        ch.send('D');
        ch.receive();
        return flen_close(d) == 0 ? 0 : 4;
    });
    ASSERT_EQ(holder.receive(), 'H');
    expect_all_refused(d, path);
    holder.send('R');
    ASSERT_EQ(holder.receive(), 'D');
    EXPECT_EQ(flen_alloc_slot(d), 6);
    EXPECT_EQ(flen_count(d), 6);
    holder.send('x');
    EXPECT_EQ(holder.wait(), 0);
    EXPECT_EQ(flen_close(d), 0);
    EXPECT_EQ(slot_of(path).open_count, 0);
}

TEST(MultiUser, TwoHandlesInOneProcessConflictLikeTwoCopies) {
    dostest::TempDir dir;
    std::string path = data_file(dir);
    FlenDesc* a = flen_open(path.c_str(), kFlenShared);
    FlenDesc* b = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(slot_of(path).open_count, 2);
    ASSERT_EQ(mu_hold_header(a), 0);
    expect_all_refused(b, path);
    ASSERT_EQ(mu_end_hold(a), 0);
    EXPECT_EQ(flen_alloc_slot(b), 6);
    // Closing one handle leaves the other's lock in place.
    ASSERT_EQ(mu_hold_header(b), 0);
    FlenDesc* c = flen_open(path.c_str(), kFlenShared | kFlenReadOnly); // takes no lock
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(flen_close(c), 0);
    clear_error();
    EXPECT_EQ(flen_alloc_slot(a), -1);
    EXPECT_EQ(mu_error.code, 13);
    ASSERT_EQ(mu_end_hold(b), 0);
    EXPECT_EQ(flen_close(a), 0);
    EXPECT_EQ(flen_close(b), 0);
}

TEST(MultiUser, RecordLocksBetweenCopies) {
    dostest::TempDir dir;
    std::string path = data_file(dir);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared | kFlenLockOnRead);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> rec(kRecord);
    ASSERT_EQ(flen_read(d, 2, rec.data()), kRecord); // now locked by this copy
    // The other copy reports each result as one byte: 'y' for what the test expects.
    Child other([&](Channel& ch) {
        FlenDesc* o = flen_open(path.c_str(), kFlenShared | kFlenLockOnRead);
        if (o == nullptr) return 1;
        std::vector<uint8_t> mine(kRecord, 'o');
        std::vector<uint8_t> scratch(kRecord);
        clear_error();
        ch.send(flen_write(o, 2, mine.data()) == -1 && mu_error.code == 15 ? 'y' : 'n');
        clear_error();
        ch.send(flen_read(o, 2, scratch.data()) == -1 && mu_error.code == 13 ? 'y' : 'n');
        clear_error();
        ch.send(mu_lock_record(o, 2) == -1 && mu_error.code == 15 ? 'y' : 'n');
        ch.send(mu_unlock_record(o, 2) == -1 ? 'y' : 'n');
        ch.send(flen_write(o, 3, mine.data()) == kRecord ? 'y' : 'n');
        ch.send(mu_lock_record(o, 4) == 0 ? 'y' : 'n');
        if (ch.receive() != 'W') return 2;
        ch.send(flen_write(o, 2, mine.data()) == kRecord ? 'y' : 'n');
        ch.receive();
        return flen_close(o) == 0 ? 0 : 3;
    });
    for (const char* what :
         {"write refused", "read refused", "lock refused", "unlock refused", "other record", "own lock"})
        EXPECT_EQ(other.receive(), 'y') << what;
    auto bytes = read_file(path);
    EXPECT_EQ(bytes[250 + 16 + kRecord], '2'); // record 2 is unchanged
    EXPECT_EQ(bytes[250 + 16 + 2 * kRecord], 'o');
    auto s = slot_of(path);
    ASSERT_EQ(s.lock_count, 2);
    EXPECT_EQ(mu_table_owner(read_file(path).data() + flenslot::kLockTable, 2, 2, 0), mu_owner());
    // This copy may not write the record the other holds.
    clear_error();
    EXPECT_EQ(flen_write(d, 4, rec.data()), -1);
    EXPECT_EQ(mu_error.code, 15);
    // Writing record 2 unlocks it; then the other copy may write it.
    ASSERT_EQ(flen_write(d, 2, rec.data()), kRecord);
    other.send('W');
    EXPECT_EQ(other.receive(), 'y');
    other.send('x');
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(read_file(path)[250 + 16 + kRecord], 'o');
    EXPECT_EQ(slot_of(path).lock_count, 0); // the other's close dropped its locks
    EXPECT_EQ(flen_close(d), 0);
}

TEST(MultiUser, LocksAndExclusiveUseOfACopyThatDiedAreFree) {
    dostest::TempDir dir;
    std::string path = data_file(dir);
    Child doomed([&](Channel& ch) {
        FlenDesc* o = flen_open(path.c_str(), kFlenShared | kFlenLockOnRead);
        std::vector<uint8_t> rec(kRecord);
        if (o == nullptr || flen_read(o, 2, rec.data()) != kRecord || mu_lock_record(o, 4) != 0) return 1;
        ch.send('L');
        ch.receive(60000);
        return 0;
    });
    ASSERT_EQ(doomed.receive(), 'L');
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> rec(kRecord, 'p');
    clear_error();
    EXPECT_EQ(flen_write(d, 2, rec.data()), -1);
    EXPECT_EQ(mu_error.code, 15);
    EXPECT_EQ(mu_lock_record(d, 4), -1);
    doomed.kill(); // ends without closing: its entries stay in the header
    EXPECT_EQ(slot_of(path).lock_count, 2);
    EXPECT_EQ(flen_write(d, 2, rec.data()), kRecord);
    EXPECT_EQ(mu_lock_record(d, 4), 0);
    auto s = slot_of(path);
    ASSERT_EQ(s.lock_count, 1);
    EXPECT_EQ(s.locks[0].record, 4);
    EXPECT_EQ(s.locks[0].owner, mu_owner());
    EXPECT_EQ(flen_close(d), 0);

    // A copy that holds the file exclusively keeps the others out while it runs, not after.
    Child exclusive([&](Channel& ch) {
        FlenDesc* o = flen_open(path.c_str(), kFlenExclusive);
        if (o == nullptr) return 1;
        ch.send('X');
        ch.receive(60000);
        return 0;
    });
    ASSERT_EQ(exclusive.receive(), 'X');
    clear_error();
    EXPECT_EQ(flen_open(path.c_str(), kFlenShared), nullptr);
    EXPECT_EQ(mu_error.code, 13);
    exclusive.kill();
    EXPECT_NE(slot_of(path).exclusive_owner, 0);
    d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(slot_of(path).exclusive_owner, 0);
    EXPECT_EQ(flen_alloc_slot(d), 6);
    EXPECT_EQ(flen_close(d), 0);
}

TEST(MultiUser, AnotherCopysChangesMoveATreePositionAlong) {
    dostest::TempDir dir;
    std::string path = dir.file("t.nx");
    FlenDesc* d = dbtest::make_small_tree(path, kFlenShared);
    ASSERT_NE(d, nullptr);
    for (int k = 1; k <= 30; ++k) ASSERT_EQ(btree_insert(d, IntKey(k * 10).data(), k * 10), k * 10);
    ASSERT_EQ(btree_find(d, IntKey(100).data()), 100);
    Child other([&](Channel& ch) {
        FlenDesc* o = flen_open(path.c_str(), kFlenShared);
        if (o == nullptr) return 1;
        // Enough new keys around the position to split its leaf and its parents, and the
        // key after it gone.
        for (int k = 101; k <= 109; ++k)
            if (btree_insert(o, IntKey(k).data(), k) != k) return 2;
        for (int k = 0; k < 40; ++k)
            if (btree_insert(o, IntKey(1000 + k).data(), 1000 + k) < 0) return 3;
        if (btree_delete(o, IntKey(110).data()) != 110) return 4;
        if (btree_delete(o, IntKey(90).data()) != 90) return 5;
        ch.send('C');
        return flen_close(o) == 0 ? 0 : 6;
    });
    ASSERT_EQ(other.receive(), 'C');
    EXPECT_EQ(other.wait(), 0);
    std::vector<int32_t> forward;
    for (int i = 0; i < 11; ++i) forward.push_back(btree_next(d, nullptr));
    EXPECT_EQ(forward, (std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 120, 130}));
    ASSERT_EQ(btree_find(d, IntKey(101).data()), 101);
    EXPECT_EQ(btree_prev(d, nullptr), 100);
    EXPECT_EQ(btree_prev(d, nullptr), 80);
    EXPECT_EQ(flen_count(d), 30 + 9 + 40 - 2);
    EXPECT_EQ(flen_close(d), 0);
}

TEST(MultiUser, AnotherCopysHeaderLockRefusesTreeChanges) {
    dostest::TempDir dir;
    std::string path = dir.file("u.nx");
    ASSERT_EQ(flen_create(path.c_str(), 4, 4, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenShared);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(btree_insert(d, IntKey(1).data(), 1), 1);
    Child holder([&](Channel& ch) {
        FlenDesc* o = flen_open(path.c_str(), kFlenShared);
        if (o == nullptr || mu_hold_header(o) != 0) return 1;
        ch.send('H');
        ch.receive(60000);
        return 0;
    });
    ASSERT_EQ(holder.receive(), 'H');
    auto before = read_file(path);
    for (auto run : std::vector<std::function<int32_t()>>{
             [&] { return btree_insert(d, IntKey(2).data(), 2); },
             [&] { return btree_delete(d, IntKey(1).data()); },
             [&] { return btree_find(d, IntKey(1).data()); }, [&] { return btree_first(d, nullptr); },
             [&] { return btree_next(d, nullptr); }, [&] { return flen_add_tree(d, 4, 4); }}) {
        clear_error();
        EXPECT_EQ(run(), -1);
        EXPECT_EQ(mu_error.code, 13);
    }
    EXPECT_EQ(read_file(path), before);
    holder.kill(); // a copy that dies holding the header lock holds nothing any more
    EXPECT_EQ(btree_insert(d, IntKey(2).data(), 2), 2);
    EXPECT_EQ(flen_close(d), 0);
}

} // namespace
