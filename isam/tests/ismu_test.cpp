// Locks of an indexed database's parts and of its records.
#include "isam/ismu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "isam/isamv3.h"
#include "isam/mu.h"
#include "isam/vlmu.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace {

const int16_t kKeys[] = {0, 8, 0x81, -1};

class GlueTest : public ::testing::Test {
protected:
    void SetUp() override {
        dos::set_lock_pause(0);
        name = dir.file("db");
        ASSERT_EQ(isam_create_var(name.c_str(), kKeys, 20, 200, 10), 0);
        db = isam_open(name.c_str(), kIsamReadWrite);
        ASSERT_NE(db, nullptr);
        rec = isam_alloc_record(db, 0);
        std::memcpy(rec, "first", 6);
        ASSERT_EQ(isam_insert_var(db, rec, 20), 20);
    }
    void TearDown() override {
        dos::fail_write_at(0);
        isam_free_record(rec);
        isam_close(db);
    }
    // Whether another handle (as another program would) can take byte 0 of the file now.
    bool free_for_others(const std::string& file) {
        int h = dos::open_shared(file.c_str());
        bool free = dos::lock_byte0(h) == 0;
        dos::close_file(h);
        return free;
    }

    dostest::TempDir dir;
    std::string name;
    isam_db* db = nullptr;
    uint8_t* rec = nullptr;
};

TEST_F(GlueTest, NestedLocksAreLeftToTheOuterHolder) {
    int outer = ismu_lock(db, kIsmuData | kIsmuIndex);
    EXPECT_EQ(outer, kIsmuData | kIsmuIndex);
    EXPECT_FALSE(free_for_others(name + ".mp"));
    EXPECT_FALSE(free_for_others(name + ".nx"));
    EXPECT_EQ(ismu_lock(db, kIsmuData | kIsmuIndex), 0);
    EXPECT_EQ(ismu_unlock(db, 0), 0); // the inner unlock releases nothing
    EXPECT_FALSE(free_for_others(name + ".mp"));
    EXPECT_EQ(ismu_unlock(db, outer), 0);
    EXPECT_TRUE(free_for_others(name + ".mp"));
    EXPECT_TRUE(free_for_others(name + ".nx"));
    EXPECT_EQ(db->lock_depth, 0);
}

TEST_F(GlueTest, ARefusedIndexLockReleasesTheDataLock) {
    int other = dos::open_shared((name + ".nx").c_str());
    ASSERT_EQ(dos::lock_byte0(other), 0);
    EXPECT_EQ(ismu_lock(db, kIsmuData | kIsmuIndex), -1);
    EXPECT_EQ(db->store->header_locked, 0);
    EXPECT_TRUE(free_for_others(name + ".mp"));
    EXPECT_EQ(db->lock_depth, 0);
    // The operations report the refusal as a lock that was not had.
    std::memcpy(rec, "second", 7);
    EXPECT_EQ(isam_insert_var(db, rec, 20), -1);
    EXPECT_EQ(mu_error.code, 13);
    dos::close_file(other);
    EXPECT_EQ(isam_insert_var(db, rec, 20), 20);
}

// A database's change whose write-back fails, so that not even its undoing can be written: every lock is
// given up at once, and the next operation (any copy's) finds the database as it was before the change.
TEST_F(GlueTest, AFailedWriteBackGivesEveryLockUpAndTheChangeIsUndoneAfterwards) {
    int bits = ismu_lock(db, kIsmuData | kIsmuIndex);
    ASSERT_EQ(bits, kIsmuData | kIsmuIndex);
    uint8_t key[kIsamKeyBuffer] = {};
    std::memcpy(key + 4, "extra", 5);
    ASSERT_EQ(btree_insert(db->index[0], key, 1), 1); // an index entry, inside the database's change
    dos::fail_writes_from(1);
    EXPECT_EQ(ismu_unlock(db, bits), -1);
    dos::fail_writes_from(0);
    EXPECT_EQ(db->store->header_locked, 0);
    EXPECT_EQ(db->nx->header_locked, 0);
    EXPECT_TRUE(free_for_others(name + ".mp"));
    EXPECT_TRUE(free_for_others(name + ".nx"));
    EXPECT_EQ(db->lock_depth, 0);
    ASSERT_EQ(isam_first(db, rec), 20);
    EXPECT_STREQ(reinterpret_cast<char*>(rec), "first");
    EXPECT_EQ(isam_next(db, rec), 20);
    EXPECT_EQ(isam_position(db), kIsamAtEnd);
    EXPECT_EQ(flen_count(db->index[0]), 1);
    std::memcpy(rec, "second", 7);
    EXPECT_EQ(isam_insert_var(db, rec, 20), 20);
}

TEST_F(GlueTest, RecordLocksOfTheCurrentRecord) {
    isam_reset_position(db);
    mu_error = MuError{};
    EXPECT_EQ(ismu_lock_record(db), -1);
    EXPECT_EQ(mu_error.code, 348);
    mu_error = MuError{};
    EXPECT_EQ(ismu_unlock_record(db), -1);
    EXPECT_EQ(mu_error.code, 0); // nothing recorded

    ASSERT_EQ(isam_first(db, rec), 20);
    EXPECT_EQ(ismu_lock_record(db), 0);
    vlen_info_record info{};
    vlen_info(db->store, &info);
    EXPECT_EQ(info.lock_count, 1);
    dostest::Child other([&](dostest::Channel&) {
        isam_db* them = isam_open(name.c_str(), kIsamReadWrite);
        uint8_t* r = isam_alloc_record(them, 0);
        int result = 0;
        if (isam_first(them, r) != 20)
            result = 1;
        else if (ismu_lock_record(them) != -1)
            result = 2;
        else if (ismu_unlock_record(them) != -1)
            result = 3; // held by the other owner
        isam_free_record(r);
        isam_close(them);
        return result;
    });
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(ismu_unlock_record(db), 0);
    vlen_info(db->store, &info);
    EXPECT_EQ(info.lock_count, 0);

    EXPECT_EQ(ismu_lock_record(db), 0);
    EXPECT_EQ(ismu_reset(db), 0);
    vlen_info(db->store, &info);
    EXPECT_EQ(info.lock_count, 0);
    EXPECT_EQ(info.open_count, 1);
}

TEST_F(GlueTest, ReadingWithRecordLocksWritesTheLockTableBack) {
    ASSERT_GE(isam_set_mode(db, kIsamShared | kIsamLockOnRead), 0);
    ASSERT_EQ(isam_first(db, rec), 20); // the read locks the record; the end of the read writes it down
    vlen_info_record info{};
    vlen_info(db->store, &info); // rereads the header from the file
    EXPECT_EQ(info.lock_count, 1);
    isam_close(db);
    db = isam_open(name.c_str(), kIsamReadWrite);
    ASSERT_NE(db, nullptr);
    vlen_info(db->store, &info);
    EXPECT_EQ(info.lock_count, 0); // the close dropped this copy's locks
}

} // namespace
