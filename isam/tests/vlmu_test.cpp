// Locking of the variable-length store: header lock, record locks between running copies, owners that
// died, exclusive use and reset.
#include "isam/vlmu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "isam/mu.h"
#include "isam/tests/dbfixture.h"
#include "isam/tests/store_check.h"
#include "isam/vlen3.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace {

using dostest::Channel;
using dostest::Child;

// Starts each test with a shared store in which records 1 to 3 hold "old text". The handle s plays
// one running copy; the others are child processes that open the same files, so the copies meet
// only through the store.
class LockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dos::set_lock_pause(0);
        name = dir.file("cards");
        ASSERT_EQ(vlen_create(name.c_str(), 50, 800, 25, 1024), 0);
        s = vlen_open(name.c_str(), 0x81);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < 3; ++i) {
            int32_t n = vlen_new_recno(s);
            ASSERT_EQ(vlen_write(s, n, "old text", 8), 8);
        }
    }
    void TearDown() override {
        dos::fail_write_at(0);
        if (s) vlen_close(s);
    }
    // Counts the entries of the whole table, not just this copy's: an entry left behind by another
    // copy would show up here.
    int16_t locks() {
        vlen_info_record info{};
        vlen_info(s, &info);
        return info.lock_count;
    }
    std::string get(vlen_store* t, int32_t n) {
        char buf[64];
        int len = vlen_read(t, n, buf, sizeof buf);
        return len > 0 ? std::string(buf, len) : std::string();
    }

    dostest::TempDir dir;
    std::string name;
    vlen_store* s = nullptr;
};

// The child opens its own copy of the store (its own file descriptions and owner id) and answers
// the parent's requests: 'w' write record 1, 'd' delete record 2, 'r' read record 1, 'l' lock record 1,
// 'q' quit. Answers: '+' success, '-' refused with code 15 ('r': '+' when the old text was read).
int child_copy(Channel& ch, const std::string& name) {
    dos::set_lock_pause(0);
    vlen_store* t = vlen_open(name.c_str(), 0x81);
    if (!t) return 1;
    // Tells the parent that the open is done, so that its requests do not race with it.
    ch.send('o');
    for (;;) {
        char c = ch.receive();
        char answer = '?';
        if (c == 'w') {
            int r = vlen_write(t, 1, "new text", 8);
            // Only a refusal with code 15 counts as '-'. Failing for another reason gives '?',
            // which matches neither answer the tests expect.
            answer = r == 8 ? '+' : (r == -1 && mu_error.code == 15 ? '-' : '?');
        } else if (c == 'd') {
            int r = vlen_delete(t, 2);
            answer = r == 8 ? '+' : (r == -1 && mu_error.code == 15 ? '-' : '?');
        } else if (c == 'r') {
            char buf[16];
            int r = vlen_read(t, 1, buf, sizeof buf);
            answer = r > 0 ? (std::string(buf, r) == "old text" ? '+' : 'n') : '?';
        } else if (c == 'l') {
            answer = vlmu_lock_record(t, 1) == 0 ? '+' : '-';
        } else {
            break;
        }
        ch.send(answer);
    }
    vlen_close(t);
    return 0;
}

TEST_F(LockTest, ARecordLockedByAnotherCopyCanBeNeitherWrittenNorDeleted) {
    vlen_set_mode(s, 0x80 | kVlenLockOnRead);
    ASSERT_EQ(get(s, 1), "old text"); // reading locks it
    ASSERT_EQ(vlmu_lock_record(s, 2), 0);
    EXPECT_EQ(locks(), 2);

    Child other([&](Channel& ch) { return child_copy(ch, name); });
    ASSERT_EQ(other.receive(), 'o');
    other.send('w');
    EXPECT_EQ(other.receive(), '-');
    other.send('d');
    EXPECT_EQ(other.receive(), '-');
    other.send('l');
    EXPECT_EQ(other.receive(), '-');
    other.send('r');
    EXPECT_EQ(other.receive(), '+'); // reads still see the old text

    // Writing the record with locks-on-read unlocks it; unlocking frees the other.
    ASSERT_EQ(vlen_write(s, 1, "own text", 8), 8);
    ASSERT_EQ(vlmu_unlock_record(s, 2), 0);
    EXPECT_EQ(locks(), 0);
    other.send('w');
    EXPECT_EQ(other.receive(), '+');
    other.send('d');
    EXPECT_EQ(other.receive(), '+');
    other.send('q');
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(get(s, 1), "new text");
}

TEST_F(LockTest, TheLockOfACopyThatDiedIsFree) {
    Child dying([&](Channel& ch) {
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        if (!t || vlmu_lock_record(t, 1) != 0) return 1;
        // Sent after the lock is taken, so the parent's checks cannot come too early.
        ch.send('L');
        ch.receive(60000); // killed while it holds the lock
        return 0;
    });
    ASSERT_EQ(dying.receive(), 'L');
    EXPECT_EQ(vlmu_check_record(s, 1), -1);
    EXPECT_EQ(vlen_write(s, 1, "mine", 4), -1);
    // The child never reaches a close, so its entry stays in the table and has to be recognized as
    // belonging to a dead owner.
    dying.kill();

    EXPECT_EQ(vlmu_check_record(s, 1), 0);
    EXPECT_EQ(vlen_write(s, 1, "mine", 4), 4);
    EXPECT_EQ(vlmu_lock_record(s, 1), 0);
    EXPECT_EQ(locks(), 1); // the dead entry made room for this copy's
    EXPECT_EQ(vlmu_unlock_record(s, 1), 0);
}

TEST_F(LockTest, OneEntryPerRecordAndOwner) {
    EXPECT_EQ(vlmu_lock_record(s, 3), 0);
    // Locking again by the same owner succeeds without a second entry. Locks do not nest: the
    // single unlock below frees the record.
    EXPECT_EQ(vlmu_lock_record(s, 3), 0);
    EXPECT_EQ(locks(), 1);
    EXPECT_EQ(vlmu_unlock_record(s, 3), 0);
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(vlmu_unlock_record(s, 3), 0); // nobody holds it
}

TEST_F(LockTest, OnlyRecordsInUseAreLocked) {
    ASSERT_EQ(vlen_delete(s, 2), 8);
    int32_t unwritten = vlen_new_recno(s);
    for (int32_t n : {2, unwritten, 99}) {
        EXPECT_EQ(vlmu_lock_record(s, n), -1) << n;
        EXPECT_EQ(mu_error.code, 20);
    }
    // A refused lock must not leave an entry behind.
    EXPECT_EQ(locks(), 0);
}

TEST_F(LockTest, TheTableHoldsThirtyLocks) {
    while (vlen_count(s) < 31) ASSERT_EQ(vlen_write(s, vlen_new_recno(s), "more", 4), 4);
    // Fills the table from 1 to 30; record 31 exists and has data, so only the full table can be
    // the reason for its refusal.
    for (int32_t n = 1; n <= 30; ++n) ASSERT_EQ(vlmu_lock_record(s, n), 0);
    EXPECT_EQ(vlmu_lock_record(s, 31), -1);
    EXPECT_EQ(mu_error.code, 18);
    // Cleared so that the 18 below must come from the second call.
    mu_error.code = 0;
    // With room in the table, locking a record again returns 0; with 30 entries even that is
    // refused.
    EXPECT_EQ(vlmu_lock_record(s, 7), -1); // also a record already in the table
    EXPECT_EQ(mu_error.code, 18);
    // Record number 0 stands for the locks of this copy as a whole.
    EXPECT_EQ(vlmu_unlock_record(s, 0), 0); // all of this copy's
    EXPECT_EQ(locks(), 0);
}

TEST_F(LockTest, AStoreThatIsNotSharedHasNoRecordLocks) {
    vlen_close(s);
    s = vlen_open(name.c_str(), 0x41);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(vlmu_lock_record(s, 1), 0);
    // Succeeds although 12345 was never given out: without sharing, the number is not checked and
    // nothing is entered.
    EXPECT_EQ(vlmu_lock_record(s, 12345), 0);
    EXPECT_EQ(locks(), 0);
}

TEST_F(LockTest, TheHeaderLockIsRefusedAfterTenTries) {
    int other = dos::open_shared((name + ".mp").c_str());
    ASSERT_GE(other, 0);
    ASSERT_EQ(dos::lock_byte0(other), 0); // another handle holds byte 0, like another program
    EXPECT_EQ(vlmu_lock_header(s), -1);
    EXPECT_EQ(mu_error.code, 13);
    EXPECT_EQ(mu_error.function, 428);
    // Giving out a number needs the header lock, so it fails too, and the handle must not believe
    // afterwards that it holds the lock.
    EXPECT_EQ(vlen_new_recno(s), -1);
    EXPECT_EQ(s->header_locked, 0);
    dos::close_file(other);
    // Returns 1 when this call took the lock and 0 when the handle had it already. Passing that
    // value to the unlock lets nested code leave the outer lock in place, as the two unlocks below
    // show.
    EXPECT_EQ(vlmu_lock_header(s), 1);
    EXPECT_EQ(vlmu_lock_header(s), 0); // held already
    EXPECT_EQ(vlmu_unlock_header(s, 0), 0);
    EXPECT_EQ(s->header_locked, 1);
    EXPECT_EQ(vlmu_unlock_header(s, 1), 0);
    EXPECT_EQ(s->header_locked, 0);
}

// A change whose header write-back (its last write) fails is a failed change: -1 with code 16, the store as
// it was, and the lock free for the other copies at once.
TEST_F(LockTest, AFailedWriteBackFailsTheChangeAndGivesTheLockUp) {
    const std::string big(100, 'b');
    // The last write is the header's write-back (16 when it fails), but for a write in place, whose area
    // is the change's one write (5).
    const struct {
        const char* what;
        std::function<bool(vlen_store*)> run; // true when the change reports success
        int code;
    } changes[] = {
        {"new number", [](vlen_store* t) { return vlen_new_recno(t) > 0; }, 16},
        {"write in place", [](vlen_store* t) { return vlen_write(t, 2, "new text", 8) == 8; }, 5},
        {"write into another class", [&](vlen_store* t) { return vlen_write(t, 2, big.data(), 100) == 100; },
         16},
        {"delete", [](vlen_store* t) { return vlen_delete(t, 2) == 8; }, 16},
    };
    ASSERT_EQ(vlen_close(s), 0);
    s = nullptr;
    const auto mp = storecheck::slurp(name + ".mp"), st = storecheck::slurp(name + ".st");
    auto restore = [&] {
        dbtest::write_file(name + ".mp", mp);
        dbtest::write_file(name + ".st", st);
    };
    const storecheck::Report before = storecheck::check(name);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        restore();
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        ASSERT_NE(t, nullptr);
        dos::clear_faults();
        ASSERT_TRUE(change.run(t));
        const int last = dos::call_count(dos::Fault::write);
        ASSERT_EQ(vlen_close(t), 0);

        restore();
        t = vlen_open(name.c_str(), 0x81);
        ASSERT_NE(t, nullptr);
        dos::fail_at(dos::Fault::write, last);
        mu_error = MuError{};
        EXPECT_FALSE(change.run(t));
        dos::clear_faults();
        EXPECT_EQ(mu_error.code, change.code);
        EXPECT_EQ(t->header_locked, 0);
        int other = dos::open_shared((name + ".mp").c_str());
        EXPECT_EQ(dos::lock_byte0(other), 0);
        dos::close_file(other);
        EXPECT_EQ(vlen_count(t), before.counted); // the image was read again
        ASSERT_EQ(vlen_close(t), 0);
        storecheck::Report after = storecheck::check(name);
        EXPECT_TRUE(after.ok) << after.problem;
        EXPECT_EQ(after.records, before.records);
    }
}

// Opened for exclusive use without the shared bit (mode 0x41, as the object layer asks for it), the store
// records this copy as its exclusive owner like a switch from shared use: refused while another copy holds a
// record lock, and keeping the other copies out while it is open.
TEST_F(LockTest, AnExclusiveOpenRecordsItsOwner) {
    vlen_close(s);
    s = nullptr;
    Child holder([&](Channel& ch) {
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        if (t == nullptr || vlmu_lock_record(t, 2) != 0) return 1;
        ch.send('L');
        ch.receive(60000);
        return vlen_close(t) == 0 ? 0 : 2;
    });
    ASSERT_EQ(holder.receive(), 'L');
    mu_error = MuError{};
    EXPECT_EQ(vlen_open(name.c_str(), 0x41), nullptr); // the other copy's record lock stands
    EXPECT_EQ(mu_error.code, 13);
    holder.send('x');
    EXPECT_EQ(holder.wait(), 0);

    s = vlen_open(name.c_str(), 0x41);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(vlen_mode(s) & kVlenExclusive);
    EXPECT_FALSE(vlen_mode(s) & kVlenShared);
    EXPECT_EQ(vlen_get16(s, vlen_field::kExclusiveOwner), mu_owner());
    Child other([&](Channel&) {
        mu_error = MuError{};
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        return t == nullptr && mu_error.code == 13 ? 0 : 1;
    });
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(vlen_close(s), 0);
    s = vlen_open(name.c_str(), 0x81);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(vlen_get16(s, vlen_field::kExclusiveOwner), 0); // cleared by the close
}

TEST_F(LockTest, ExclusiveUseKeepsOtherCopiesOut) {
    ASSERT_GT(vlen_set_mode(s, 0x40), 0);
    EXPECT_FALSE(vlen_mode(s) & kVlenShared);
    Child other([&](Channel&) {
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        return t == nullptr && mu_error.code == 13 ? 0 : 1;
    });
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(vlen_set_mode(s, 0x80), 0);
    Child later([&](Channel&) {
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        return t != nullptr ? 0 : 1;
    });
    EXPECT_EQ(later.wait(), 0);
}

TEST_F(LockTest, ExclusiveUseIsRefusedWhileAnotherCopyHoldsLocks) {
    Child holder([&](Channel& ch) {
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        if (!t || vlmu_lock_record(t, 2) != 0) return 1;
        ch.send('L');
        // Waits with the lock held until the parent has been refused. Any character lets the child
        // go on to close its handle.
        ch.receive();
        vlen_close(t);
        return 0;
    });
    ASSERT_EQ(holder.receive(), 'L');
    EXPECT_EQ(vlen_set_mode(s, 0x40), -1);
    EXPECT_EQ(mu_error.code, 13);
    holder.send('q');
    EXPECT_EQ(holder.wait(), 0);
    // The same request succeeds once the other copy has closed its handle, so the earlier refusal
    // was due to its lock.
    EXPECT_GT(vlen_set_mode(s, 0x40), 0);
}

TEST_F(LockTest, AnExclusiveOwnerThatDiedHoldsNothing) {
    Child owner([&](Channel& ch) {
        vlen_store* t = vlen_open(name.c_str(), 0x81);
        if (!t || vlen_set_mode(t, 0x40) < 0) return 1;
        ch.send('X');
        ch.receive(60000);
        return 0;
    });
    ASSERT_EQ(owner.receive(), 'X');
    EXPECT_EQ(vlmu_lock_header(s), -1);
    EXPECT_EQ(mu_error.code, 19);
    EXPECT_EQ(vlen_new_recno(s), -1);
    owner.kill();
    EXPECT_GT(vlen_new_recno(s), 0);
    EXPECT_EQ(vlen_get16(s, vlen_field::kExclusiveOwner), 0);
}

TEST_F(LockTest, ResetClearsTheLockState) {
    ASSERT_EQ(vlmu_lock_record(s, 1), 0);
    int taken = vlmu_lock_header(s);
    vlen_put16(s, vlen_field::kReserved46, 5);
    ASSERT_EQ(vlmu_unlock_header(s, taken), 0);
    ASSERT_EQ(vlmu_reset(s), 0);
    vlen_info_record info{};
    vlen_info(s, &info);
    EXPECT_EQ(info.lock_count, 0);
    EXPECT_EQ(info.open_count, 1);
    EXPECT_EQ(vlen_get16(s, vlen_field::kExclusiveOwner), 0);
    EXPECT_EQ(vlen_get16(s, vlen_field::kReserved46), 0);
}

// A read that locks the record it read, with its n-th write failing, for every n until it runs through: the
// data length only when the record's lock is in the store's lock table, -1 otherwise.
TEST_F(LockTest, AReadWhoseRecordLockIsUndoneFails) {
    ASSERT_GE(vlen_set_mode(s, kVlenShared | kVlenLockOnRead | kVlenReadWrite), 0);
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        char buf[64];
        dos::fail_write_at(n);
        int r = vlen_read(s, 1, buf, sizeof buf);
        bool hit = dos::write_count() >= n;
        dos::fail_write_at(0);
        // The lock count of the map header on disk.
        EXPECT_EQ(dbtest::le16(dbtest::read_file(name + ".mp"), 52), r >= 0 ? 1 : 0) << "result " << r;
        ASSERT_EQ(vlmu_unlock_record(s, 1), 0);
        if (!hit) {
            EXPECT_EQ(r, 8);
            break;
        }
        if (HasFatalFailure() || n > 50) return;
    }
}

} // namespace
