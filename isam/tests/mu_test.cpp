#include "isam/mu.h"

#include "isam/flen3.h"
#include "isam/tests/dbfixture.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using dbtest::clear_error;
using dbtest::OtherCopy;
using dbtest::slot_of;

// Builds a lock table from entries.
struct Table {
    uint8_t bytes[kMuTableBytes] = {};
    int16_t count = 0;
    Table(std::initializer_list<std::pair<int32_t, int16_t>> entries) {
        for (auto [record, owner] : entries) {
            uint8_t* e = bytes + count * kMuEntryBytes;
            for (int i = 0; i < 4; ++i) e[i] = static_cast<uint8_t>(uint32_t(record) >> (8 * i));
            e[4] = static_cast<uint8_t>(owner & 0xff);
            e[5] = static_cast<uint8_t>((owner >> 8) & 0xff);
            ++count;
        }
    }
    std::vector<std::pair<int32_t, int16_t>> entries() const {
        std::vector<std::pair<int32_t, int16_t>> r;
        for (int i = 0; i < count; ++i) {
            const uint8_t* e = bytes + i * kMuEntryBytes;
            int32_t rec = static_cast<int32_t>(e[0] | e[1] << 8 | e[2] << 16 | uint32_t(e[3]) << 24);
            r.push_back({rec, static_cast<int16_t>(e[4] | e[5] << 8)});
        }
        return r;
    }
    // The entry at a place, also one behind the count.
    std::pair<int32_t, int16_t> place(int at) const {
        const uint8_t* e = bytes + at * kMuEntryBytes;
        int32_t rec = static_cast<int32_t>(e[0] | e[1] << 8 | e[2] << 16 | uint32_t(e[3]) << 24);
        return {rec, static_cast<int16_t>(e[4] | e[5] << 8)};
    }
    bool zero_from(int place) const {
        for (int i = place * kMuEntryBytes; i < kMuTableBytes; ++i)
            if (bytes[i] != 0) return false;
        return true;
    }
};

using Entries = std::vector<std::pair<int32_t, int16_t>>;

TEST(MuErrorRecord, KeepsTheLastNonZeroCodeAndAlwaysFails) {
    clear_error();
    EXPECT_EQ(mu_set_error("flen3.cpp", 103, 142, 57), -1);
    // The result is -1 even for code 0, so a caller can return it directly and pass a failure up
    // without losing the place where it first happened.
    EXPECT_EQ(mu_set_error("btreev33.cpp", 200, 0, 99), -1); // passes a failure on: record unchanged
    EXPECT_STREQ(mu_error.source, "flen3.cpp");
    EXPECT_EQ(mu_error.function, 103);
    EXPECT_EQ(mu_error.code, 142);
    EXPECT_EQ(mu_error.line, 57);
    // Code and line are padded to four places here, but not in the printed form below.
    EXPECT_STREQ(mu_error_text(), "Error  142 (line   57, flen3.cpp)");
    testing::internal::CaptureStdout();
    int n = mu_print_error();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Error 142: line 57 of flen3.cpp\n");
    EXPECT_EQ(n, static_cast<int>(printed.size()));
}

TEST(MuErrorRecord, TextIsBoundedAndEmptyRecordReadsAsZero) {
    clear_error();
    EXPECT_STREQ(mu_error_text(), "Error    0 (line    0, )");
    // Uncut, this text would be 224 characters long: 23 before the name, 200 for the name and the
    // closing bracket.
    std::string long_name(200, 'x');
    mu_set_error(long_name.c_str(), 1, 5, 1);
    EXPECT_EQ(std::strlen(mu_error_text()), 64u);
    clear_error();
}

TEST(MuLockTable, FindAddRemoveAsTheLibraryKeepsThem) {
    // Adding: a new entry goes last; a record already held keeps its owner.
    Table t{{10, 1}, {20, 2}};
    EXPECT_EQ(mu_table_add(t.bytes, &t.count, 30, 3), 3);
    EXPECT_EQ(mu_table_add(t.bytes, &t.count, 20, 3), 2);
    EXPECT_EQ(t.entries(), (Entries{{10, 1}, {20, 2}, {30, 3}}));
    int index = -7;
    EXPECT_EQ(mu_table_find(t.bytes, t.count, 30, &index), 3);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(mu_table_find(t.bytes, t.count, 99, &index), -1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(mu_table_owner(t.bytes, t.count, 99, 42), 42);
    EXPECT_EQ(mu_table_owner(t.bytes, t.count, 10, 42), 1);

    // Removing the third of five moves the fifth into its place, whose bytes stay behind the count; removing
    // the last zeroes its place.
    Table u{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}};
    EXPECT_EQ(mu_table_remove(u.bytes, &u.count, 3, 7), 7);
    EXPECT_EQ(u.entries(), (Entries{{1, 7}, {2, 7}, {5, 7}, {4, 7}}));
    EXPECT_EQ(u.place(4), (std::pair<int32_t, int16_t>{5, 7}));
    EXPECT_EQ(mu_table_remove(u.bytes, &u.count, 4, 7), 7);
    EXPECT_EQ(u.entries(), (Entries{{1, 7}, {2, 7}, {5, 7}}));
    EXPECT_EQ(u.place(3), (std::pair<int32_t, int16_t>{0, 0}));
    EXPECT_EQ(u.place(4), (std::pair<int32_t, int16_t>{5, 7}));
    // Another owner's entry stays; a record without entry answers with the given owner.
    EXPECT_EQ(mu_table_remove(u.bytes, &u.count, 1, 8), 7);
    EXPECT_EQ(mu_table_remove(u.bytes, &u.count, 77, 8), 8);
    EXPECT_EQ(u.count, 3);
}

TEST(MuLockTable, RemoveOwnerLooksAgainAtAFilledPlace) {
    Table t{{1, 5}, {2, 6}, {3, 5}, {4, 5}};
    EXPECT_EQ(mu_table_remove_owner(t.bytes, &t.count, 5), 1);
    EXPECT_EQ(t.entries(), (Entries{{2, 6}}));
    // Each removal moved the last entry into place 0; the places it left keep their bytes.
    EXPECT_EQ(t.place(1), (std::pair<int32_t, int16_t>{2, 6}));
    EXPECT_EQ(t.place(2), (std::pair<int32_t, int16_t>{3, 5}));
    EXPECT_EQ(t.place(3), (std::pair<int32_t, int16_t>{4, 5}));
    Table last{{1, 6}, {2, 5}};
    EXPECT_EQ(mu_table_remove_owner(last.bytes, &last.count, 5), 1);
    EXPECT_TRUE(last.zero_from(1)); // the last entry itself went: its place is zeroed
    Table all{{1, 5}, {2, 6}};
    EXPECT_EQ(mu_table_remove_owner(all.bytes, &all.count, 0), 0);
    EXPECT_TRUE(all.zero_from(0));
}

TEST(MuLockTable, CountsOutsideTheTableAreClamped) {
    Table t{{1, 5}};
    t.count = 90; // a damaged count never reaches past the 30 entries
    EXPECT_EQ(mu_table_find(t.bytes, t.count, 12345, nullptr), -1);
    // 90 is taken as 30, so the table counts as full and nothing is added.
    EXPECT_EQ(mu_table_add(t.bytes, &t.count, 2, 5), -1);
    // A negative count is taken as 0, so the new entry goes to the first place and the count
    // becomes 1.
    t.count = -4;
    EXPECT_EQ(mu_table_add(t.bytes, &t.count, 2, 5), 5);
    EXPECT_EQ(t.count, 1);
}

TEST(MuLockTable, DeadOwnersEntriesAreRemoved) {
    OtherCopy alive;
    int16_t dead_id;
    {
        OtherCopy ended;
        // The id is fetched while the copy still runs, then the copy is killed so that its id
        // belongs to nobody running.
        dead_id = ended.id();
        ended.kill();
    }
    int16_t me = mu_owner();
    // Owner 0 never counts as running, so records 1, 4 and 5 go and two entries stay. Removal may
    // reorder the table, so the survivors are looked up by record.
    Table t{{1, dead_id}, {2, me}, {3, alive.id()}, {4, 0}, {5, dead_id}};
    EXPECT_EQ(mu_table_remove_dead(t.bytes, &t.count), 2);
    auto e = t.entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(mu_table_owner(t.bytes, t.count, 2, 0), me);
    EXPECT_EQ(mu_table_owner(t.bytes, t.count, 3, 0), alive.id());
    EXPECT_TRUE(mu_owner_running(me));
    EXPECT_TRUE(mu_owner_running(alive.id()));
    EXPECT_FALSE(mu_owner_running(dead_id));
    EXPECT_FALSE(mu_owner_running(0));
}

TEST(MuKeyedList, AscendingWithoutRepeatedKeys) {
    int a, b, c, d;
    int before = mu_keyed_count();
    // The list belongs to the process and nothing here empties it, so the positions below hold
    // only if no earlier test has added to it.
    ASSERT_EQ(before, 0);
    EXPECT_EQ(mu_keyed_add(&a, 30), 0);
    EXPECT_EQ(mu_keyed_add(&b, -5), 0);
    EXPECT_EQ(mu_keyed_add(&c, 12), 0);
    // Still answers 0, so the caller cannot tell that &d was not stored. Place 1 keeps &c, the
    // first pointer given for key 12.
    EXPECT_EQ(mu_keyed_add(&d, 12), 0); // dropped
    ASSERT_EQ(mu_keyed_count(), 3);
    EXPECT_EQ(mu_keyed_key(0), -5);
    EXPECT_EQ(mu_keyed_key(1), 12);
    EXPECT_EQ(mu_keyed_key(2), 30);
    EXPECT_EQ(mu_keyed_pointer(1), &c);
    EXPECT_EQ(mu_keyed_pointer(3), nullptr);
}

// A shared data file of 40-byte records, opened twice in this process (two handles).
class MuHeaderLock : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("d.dt");
        ASSERT_EQ(flen_create(path.c_str(), 40, kFlenDataKeyType, 0, 1), 0);
        // The two handles conflict over the header lock like two programs, but in the record lock
        // table they are one owner, because both belong to this process.
        a = flen_open(path.c_str(), kFlenShared);
        b = flen_open(path.c_str(), kFlenShared);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override {
        // Repeated here because a test that stops at a failed assertion would otherwise leave its
        // pause to the tests after it.
        dos::set_lock_pause(0);
        if (a != nullptr) flen_close(a);
        if (b != nullptr) flen_close(b);
    }
    dostest::TempDir dir;
    std::string path;
    FlenDesc* a = nullptr;
    FlenDesc* b = nullptr;
};

// A busy header lock is waited for as long as kMuLockWaitPauses lock pauses last, then refused with 13; with
// a lock pause of 0 the ten tries follow each other at once.
TEST_F(MuHeaderLock, ABusyLockIsWaitedForThenRefusedWithCode13) {
    ASSERT_EQ(mu_hold_header(a), 0);
    EXPECT_EQ(a->header_locked, 1);
    for (int pause : {100, 0}) {
        SCOPED_TRACE(pause);
        clear_error();
        dos::set_lock_pause(pause);
        auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(mu_lock_header(b), -1);
        auto waited = std::chrono::steady_clock::now() - t0;
        dos::set_lock_pause(0);
        EXPECT_EQ(mu_error.code, 13);
        EXPECT_EQ(mu_error.function, 232);
        EXPECT_STREQ(mu_error.source, "mu.cpp");
        if (pause > 0) {
            EXPECT_GE(waited, std::chrono::microseconds(pause * kMuLockWaitPauses));
        }
        EXPECT_EQ(b->header_locked, 0);
    }
    EXPECT_EQ(mu_end_hold(a), 0);
    EXPECT_EQ(a->header_locked, 0);
    EXPECT_EQ(mu_lock_header(b), 1);
    EXPECT_EQ(mu_unlock_header(b, 1), 0);
}

// The wait ends as soon as the holder lets the lock go: when it ends its hold, and when it dies holding it.
TEST_F(MuHeaderLock, AWaitedLockIsHadOnceItsHolderLetsItGoOrDies) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "the holder dies" : "the holder ends its hold");
        dostest::Child holder([&](dostest::Channel& ch) {
            FlenDesc* d = flen_open(path.c_str(), kFlenShared);
            if (d == nullptr || mu_hold_header(d) != 0) return 1;
            ch.send('H');
            ch.receive();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            if (dies) std::_Exit(9);
            mu_end_hold(d);
            ch.send('R');
            ch.receive();
            return flen_close(d) == 0 ? 0 : 2;
        });
        ASSERT_EQ(holder.receive(), 'H');
        dos::set_lock_pause(2000); // a wait of up to 2 s
        holder.send('g');
        auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(mu_lock_header(b), 1) << mu_error_text();
        auto waited = std::chrono::steady_clock::now() - t0;
        dos::set_lock_pause(0);
        EXPECT_GE(waited, std::chrono::milliseconds(20));
        EXPECT_LT(waited, std::chrono::milliseconds(1500));
        EXPECT_EQ(mu_unlock_header(b, 1), 0);
        if (!dies) {
            EXPECT_EQ(holder.receive(), 'R');
            holder.send('x');
        }
        EXPECT_EQ(holder.wait(), dies ? 9 : 0);
    }
}

TEST_F(MuHeaderLock, ASecondLockWhileHeldNeitherRereadsNorWrites) {
    ASSERT_EQ(mu_lock_header(a), 1);
    int16_t counter = slot_of(path).write_counter;
    dbtest::patch32(path, flenslot::kLiveCount,
                    77); // another writer would be locked out; this shows no reread
    EXPECT_EQ(mu_lock_header(a), 0);
    EXPECT_EQ(flen_get32(a, flenslot::kLiveCount), 0);
    EXPECT_EQ(mu_unlock_header(a, 0), 0);
    EXPECT_EQ(slot_of(path).live, 77);
    EXPECT_EQ(slot_of(path).write_counter, counter);
    // The outer unlock writes the image back only when it changed: as read, nothing is written and no
    // write counted.
    EXPECT_EQ(mu_unlock_header(a, 1), 0);
    EXPECT_EQ(slot_of(path).live, 77);
    EXPECT_EQ(slot_of(path).write_counter, counter);
    EXPECT_EQ(a->header_locked, 0);
    dbtest::patch32(path, flenslot::kLiveCount, 0);
    dbtest::count_write(path);
    ASSERT_EQ(mu_lock_header(a), 1);
    flen_put32(a, flenslot::kSerial, 1234);
    EXPECT_EQ(mu_unlock_header(a, 1), 0);
    EXPECT_EQ(slot_of(path).serial, 1234);
    EXPECT_EQ(slot_of(path).header_mark, 42);
    EXPECT_EQ(static_cast<uint16_t>(slot_of(path).write_counter - counter), 3); // the test's count, and two
    EXPECT_EQ(a->header_locked, 0);
}

TEST_F(MuHeaderLock, ARunningExclusiveOwnerRefusesWithTheByteUnlockedAgain) {
    OtherCopy other;
    dbtest::patch16(path, flenslot::kExclusiveOwner, other.id());
    dbtest::count_write(path);
    clear_error();
    EXPECT_EQ(mu_lock_header(a), -1);
    EXPECT_EQ(mu_error.code, 19);
    EXPECT_EQ(a->header_locked, 0);
    int h = dos::open_shared(path.c_str());
    EXPECT_EQ(dos::lock_byte0(h), 0); // nobody holds byte 0
    dos::close_file(h);
    dbtest::patch16(path, flenslot::kExclusiveOwner, 0);
}

TEST_F(MuHeaderLock, AnExclusiveOwnerThatDiedIsCleared) {
    int16_t dead;
    {
        OtherCopy other;
        dead = other.id();
        other.kill();
    }
    dbtest::patch16(path, flenslot::kExclusiveOwner, dead);
    dbtest::count_write(path);
    ASSERT_EQ(mu_lock_header(a), 1);
    EXPECT_EQ(flen_first16(a, flenslot::kExclusiveOwner), 0);
    ASSERT_EQ(mu_unlock_header(a, 1), 0);
    EXPECT_EQ(slot_of(path).exclusive_owner, 0);
}

TEST_F(MuHeaderLock, RecordLocksInTheTable) {
    OtherCopy other;
    int16_t me = mu_owner();
    EXPECT_EQ(mu_lock_record(a, 5), 0);
    EXPECT_EQ(mu_lock_record(a, 5), 0); // again by the same owner: one entry
    auto s = slot_of(path);
    ASSERT_EQ(s.lock_count, 1);
    EXPECT_EQ(s.locks[0].record, 5);
    EXPECT_EQ(s.locks[0].owner, me);

    // A record held by another running copy.
    dbtest::patch32(path, flenslot::kLockTable + 6, 9);
    dbtest::patch16(path, flenslot::kLockTable + 10, other.id());
    dbtest::patch16(path, flenslot::kLockCount, 2);
    dbtest::count_write(path);
    auto before = dbtest::read_file(path);
    clear_error();
    EXPECT_EQ(mu_lock_record(a, 9), -1);
    EXPECT_EQ(mu_error.code, 15);
    EXPECT_EQ(mu_error.function, 230);
    EXPECT_EQ(dbtest::read_file(path), before);
    clear_error();
    mu_set_error("x", 1, 99, 1);
    EXPECT_EQ(mu_unlock_record(a, 9), -1);
    EXPECT_EQ(mu_error.code, 99);            // reports nothing of its own
    EXPECT_EQ(mu_unlock_record(a, 1234), 0); // no entry: counts as unlocked
    EXPECT_EQ(mu_unlock_record(a, 5), 0);
    s = slot_of(path);
    ASSERT_EQ(s.lock_count, 1);
    EXPECT_EQ(s.locks[0].record, 9);
}

TEST_F(MuHeaderLock, AFullTableRefusesEvenARecordInIt) {
    OtherCopy other;
    auto file = dbtest::read_file(path);
    for (int i = 0; i < 29; ++i) {
        dbtest::set32(file, flenslot::kLockTable + 6 * i, 100 + i);
        dbtest::set16(file, flenslot::kLockTable + 6 * i + 4, other.id());
    }
    dbtest::set32(file, flenslot::kLockTable + 6 * 29, 7);
    dbtest::set16(file, flenslot::kLockTable + 6 * 29 + 4, mu_owner());
    dbtest::set16(file, flenslot::kLockCount, 30);
    dbtest::write_file(path, file);
    dbtest::count_write(path);
    file = dbtest::read_file(path);
    for (int32_t record : {7, 500}) {
        clear_error();
        EXPECT_EQ(mu_lock_record(a, record), -1) << record;
        EXPECT_EQ(mu_error.code, 18);
    }
    EXPECT_EQ(dbtest::read_file(path), file);
}

TEST_F(MuHeaderLock, LocksOfACopyThatDiedAreFree) {
    int16_t dead;
    {
        OtherCopy other;
        dead = other.id();
        other.kill();
    }
    auto file = dbtest::read_file(path);
    for (int i = 0; i < 30; ++i) {
        dbtest::set32(file, flenslot::kLockTable + 6 * i, 1 + i);
        dbtest::set16(file, flenslot::kLockTable + 6 * i + 4, dead);
    }
    dbtest::set16(file, flenslot::kLockCount, 30);
    dbtest::write_file(path, file);
    dbtest::count_write(path);
    // The dead copy's entry of the record gives way; whether an owner runs is asked only of the entry in
    // the way, so the others stay.
    EXPECT_EQ(mu_lock_record(a, 3), 0);
    auto s = slot_of(path);
    ASSERT_EQ(s.lock_count, 30);
    std::vector<int32_t> mine;
    for (const dbtest::LockEntry& e : s.locks)
        if (e.owner == mu_owner()) mine.push_back(e.record);
    EXPECT_EQ(mine, std::vector<int32_t>{3});
    // In a full table every entry stands in the way: the dead copy's all go.
    EXPECT_EQ(mu_lock_record(a, 100), 0);
    s = slot_of(path);
    ASSERT_EQ(s.lock_count, 2);
    for (const dbtest::LockEntry& e : s.locks) EXPECT_EQ(e.owner, mu_owner());
}

TEST_F(MuHeaderLock, ResetClearsTheLockState) {
    ASSERT_EQ(mu_lock_record(a, 4), 0);
    ASSERT_EQ(mu_lock_record(a, 8), 0);
    EXPECT_EQ(mu_reset(a), 0);
    auto s = slot_of(path);
    EXPECT_EQ(s.lock_count, 0);
    // Both a and b are open, but the count becomes 1: reset counts the calling handle alone and so
    // suits only a file nobody else is using.
    EXPECT_EQ(s.open_count, 1);
    EXPECT_EQ(s.exclusive_owner, 0);
    // The entries themselves are wiped, not just the count.
    auto file = dbtest::read_file(path);
    for (int i = 0; i < kMuTableBytes; ++i) EXPECT_EQ(file[flenslot::kLockTable + i], 0) << i;
}

TEST_F(MuHeaderLock, AFailedWriteBackIsAFailedChangeAndGivesTheLockUp) {
    // A change: a new record (the header's live count and end offset change in the image).
    ASSERT_EQ(mu_lock_header(a), 1);
    ASSERT_EQ(flen_alloc_slot(a), 1);
    dos::fail_write_at(1);
    clear_error();
    EXPECT_EQ(mu_unlock_header(a, 1), -1);
    dos::fail_write_at(0);
    EXPECT_EQ(mu_error.code, 4);
    EXPECT_EQ(a->header_locked, 0);
    EXPECT_EQ(flen_get32(a, flenslot::kLiveCount), 0); // the image was read again
    EXPECT_EQ(slot_of(path).live, 0);
    EXPECT_EQ(mu_lock_header(b), 1); // another copy has the lock at once
    EXPECT_EQ(mu_unlock_header(b, 1), 0);
    EXPECT_EQ(flen_alloc_slot(a), 1);
}

TEST(MuRecordLock, NothingToDoInAFileThatIsNotShared) {
    dostest::TempDir dir;
    std::string path = dir.file("e.dt");
    ASSERT_EQ(flen_create(path.c_str(), 20, kFlenDataKeyType, 0, 1), 0);
    FlenDesc* d = flen_open(path.c_str(), kFlenExclusive);
    ASSERT_NE(d, nullptr);
    // Succeeds without an entry, in the image as well as in the file, because an exclusive open
    // already keeps other users out.
    EXPECT_EQ(mu_lock_record(d, 3), 0);
    EXPECT_EQ(flen_get16(d, flenslot::kLockCount), 0);
    EXPECT_EQ(flen_close(d), 0);
    EXPECT_EQ(slot_of(path).lock_count, 0);
}

} // namespace
