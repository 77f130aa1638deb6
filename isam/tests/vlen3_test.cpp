// Variable-length record store: limits, record numbers, area reuse, bounded reads, unclean and damaged
// stores, and failed writes in the middle of a change.
#include "isam/vlen3.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "isam/dbbytes.h"
#include "isam/mu.h"
#include "isam/tests/store_check.h"
#include "isam/vlmu.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace {

// Fixture that gives a test its own directory and one open handle, s, shared by the helpers.
// TearDown closes whatever s still names, so a test that closes the store itself has to set s to
// nullptr or open it again, or the same handle would be closed twice.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dos::set_lock_pause(0);
        name = dir.file("cards");
    }
    void TearDown() override {
        // Disarms a planned write failure before the close, so that the close's own writes cannot
        // hit it.
        dos::fail_write_at(0);
        if (s) vlen_close(s);
    }

    // Creates the store and leaves its handle in s without closing an earlier one. Creation
    // refuses an existing store, so a test that calls this repeatedly removes the files first. The
    // default limits become 50 to 825 in steps of 25, because 800 + 2 = 802 is raised to the next
    // multiple of 25.
    vlen_store* make(int min = 50, int max = 800, int step = 25, int mode = 0x81) {
        EXPECT_EQ(vlen_create(name.c_str(), min, max, step, 1024), 0);
        s = vlen_open(name.c_str(), mode);
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Takes a number first and then writes under it, the two steps a new record needs. The checks
    // are EXPECTs, so a failure is reported but the number is still returned and the test runs on.
    int32_t add(const std::string& text) {
        int32_t n = vlen_new_recno(s);
        EXPECT_GT(n, 0);
        EXPECT_EQ(vlen_write(s, n, text.data(), static_cast<int>(text.size())),
                  static_cast<int>(text.size()));
        return n;
    }
    // A failed read, an absent record and an empty one all come back as "", so this suits
    // comparisons with known text. The buffer exceeds the 823 data bytes that the default limits
    // allow.
    std::string get(int32_t n) {
        char buf[1024];
        int len = vlen_read(s, n, buf, sizeof buf);
        return len > 0 ? std::string(buf, len) : std::string();
    }
    vlen_dir_entry entry(int32_t n) {
        vlen_dir_entry e{};
        EXPECT_EQ(vlen_read_dir(s, n, &e), 0);
        return e;
    }
    // Checks the files by name and not through s, so it works with the store open or closed and
    // sees what has reached the files by then.
    void expect_consistent() {
        storecheck::Report r = storecheck::check(name);
        EXPECT_TRUE(r.ok) << r.problem;
    }
    // Changes bytes behind the store's back. Mode "r+b" keeps the rest of the file, where "wb"
    // would empty it. The ASSERT returns from this helper only; the calling test carries on.
    void patch(const std::string& file, long at, const void* bytes, std::size_t n) {
        FILE* f = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, at, SEEK_SET);
        std::fwrite(bytes, 1, n, f);
        std::fclose(f);
    }

    dostest::TempDir dir;
    std::string name;
    vlen_store* s = nullptr;
};

struct LimitCase {
    int min, max, step;
    int want_min, want_max, want_step;
};

// The maximum gets 2 added for the bytes stored with a record and is then raised to a multiple of
// the step: 804 + 2 = 806 becomes 825, and 100 + 2 = 102 stays 102 with step 1 but becomes 110
// with step 10.
TEST_F(StoreTest, CreateCorrectsTheLimits) {
    const LimitCase cases[] = {
        {50, 804, 25, 50, 825, 25},     // the private dictionary's limits
        {5, 100, 1, 11, 102, 1},        // a minimum below 9 becomes 11
        {5, 100, 10, 20, 110, 10},      // ... then the next multiple of the step
        {50, 800, 0, 50, 810, 10},      // step 0 becomes 10
        {50, 800, 2000, 50, 810, 10},   // so does a step above 1024
        {50, 29999, 25, 50, 10000, 25}, // above 30000 once 2 is added: 10000
        {30, 100, 25, 50, 125, 25},     // raised to the next multiple of the step
        {20, 100, 25, 25, 125, 25},     // below the step: the step
        {10, 100, 5, 15, 105, 5},       // too small for a freed area's mark: raised
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << "/" << c.max << "/" << c.step);
        // Removing the .mp file is enough for the next create to go through. The .st file of the
        // previous case is still there, and the exact size check below shows that it is started
        // afresh.
        std::filesystem::remove(name + ".mp");
        ASSERT_EQ(vlen_create(name.c_str(), c.min, c.max, c.step, 1024), 0);
        vlen_store* t = vlen_open(name.c_str(), 1);
        ASSERT_NE(t, nullptr);
        vlen_info_record info{};
        ASSERT_NE(vlen_info(t, &info), nullptr);
        EXPECT_EQ(info.minimum, c.want_min);
        EXPECT_EQ(info.maximum, c.want_max);
        EXPECT_EQ(info.step, c.want_step);
        // One chain head of 4 bytes for each size class: 50 to 825 by 25 gives 775 / 25 + 1 = 32
        // heads.
        int heads = (c.want_max - c.want_min) / c.want_step + 1;
        // The + 1 inside the division matters only for step 1. With 11 to 102 there are 92 heads,
        // ending at 234 + 368 = 602, but the directory starts at 93 * 4 + 234 = 606. With larger
        // steps the range is a multiple of the step and both values agree.
        int32_t base = ((c.want_max - c.want_min + 1) / c.want_step + 1) * 4 + 234;
        EXPECT_EQ(vlen_get32(t, vlen_field::kDirBase), base);
        EXPECT_EQ(dos::file_size((name + ".mp").c_str()), 234 + 4 * heads);
        // The data file starts with the three limits of 2 bytes each and the user area of 1024, so
        // the first record area will lie at 1030.
        EXPECT_EQ(info.end_of_data, 6 + 1024);
        std::vector<uint8_t> st = storecheck::slurp(name + ".st");
        ASSERT_EQ(st.size(), 6u + 1024u);
        EXPECT_EQ(db_get16(&st[0]), c.want_min);
        EXPECT_EQ(db_get16(&st[2]), c.want_max);
        EXPECT_EQ(db_get16(&st[4]), c.want_step);
        EXPECT_EQ(vlen_close(t), 0);
    }
}

TEST_F(StoreTest, PrivateDictionaryLimitsGiveDirectoryBase362) {
    make(50, 804, 25);
    EXPECT_EQ(vlen_get32(s, vlen_field::kDirBase), 362);
    EXPECT_EQ(dos::file_size((name + ".mp").c_str()), 234 + 32 * 4);
}

TEST_F(StoreTest, CreateRefusesAnExistingStoreAndLeavesItAlone) {
    make();
    add("kept");
    ASSERT_EQ(vlen_close(s), 0);
    s = nullptr;
    std::vector<uint8_t> before = storecheck::slurp(name + ".mp");
    EXPECT_EQ(vlen_create(name.c_str(), 50, 800, 25, 1024), -1);
    EXPECT_EQ(mu_error.code, 10);
    EXPECT_EQ(mu_error.function, 400);
    EXPECT_EQ(storecheck::slurp(name + ".mp"), before);
}

TEST_F(StoreTest, OpenModes) {
    make();
    EXPECT_EQ(vlen_mode(s), 0x81);
    vlen_close(s);
    s = vlen_open(name.c_str(), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(vlen_mode(s), 0x80);
    vlen_info_record info{};
    vlen_info(s, &info);
    // The count is 1 and not 2 because closing the first handle took its own use off again.
    EXPECT_EQ(info.open_count, 1);
}

// Deleting returns the length of the data removed, 8 for "record 3". Number 5 was freed last and
// comes back first, then 3; with the list empty the next number is one above the highest, 6.
TEST_F(StoreTest, FreedNumbersAreReusedNewestFirst) {
    make();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(add("record " + std::to_string(i)), i);
    EXPECT_EQ(vlen_delete(s, 3), 8);
    EXPECT_EQ(vlen_delete(s, 5), 8);
    EXPECT_EQ(vlen_count(s), 3);
    EXPECT_EQ(vlen_new_recno(s), 5);
    EXPECT_EQ(vlen_new_recno(s), 3);
    EXPECT_EQ(vlen_new_recno(s), 6);
    expect_consistent();
}

// The class is chosen by the stored length, which is the data plus 2 bytes. So 30 and 40 bytes (32
// and 42 stored) share class 50, while 60 bytes (62 stored) need class 75.
TEST_F(StoreTest, AreasAreKeptOrReusedBySizeClass) {
    make(); // classes 50, 75, ...
    int32_t a = add(std::string(30, 'a'));
    int32_t area = entry(a).offset;
    vlen_info_record info{};

    ASSERT_EQ(vlen_write(s, a, std::string(30, 'b').data(), 30), 30); // same length: same area
    EXPECT_EQ(entry(a).offset, area);
    ASSERT_EQ(vlen_write(s, a, std::string(40, 'c').data(), 40), 40); // same class: same area
    EXPECT_EQ(entry(a).offset, area);
    EXPECT_EQ(entry(a).stored, 42);
    EXPECT_EQ(get(a), std::string(40, 'c'));

    ASSERT_EQ(vlen_write(s, a, std::string(60, 'd').data(), 60), 60); // class 75: a new area
    EXPECT_NE(entry(a).offset, area);
    vlen_info(s, &info);
    // The heap counts the freed area at its full class size, 50, not at the 42 bytes last stored
    // in it.
    EXPECT_EQ(info.delete_heap, 50);
    EXPECT_EQ(info.end_of_data, 6 + 1024 + 50 + 75);
    expect_consistent();

    int32_t b = add(std::string(20, 'e')); // class 50 takes the freed area
    EXPECT_EQ(entry(b).offset, area);
    vlen_info(s, &info);
    EXPECT_EQ(info.delete_heap, 0);
    EXPECT_EQ(info.end_of_data, 6 + 1024 + 50 + 75);
    EXPECT_EQ(get(a), std::string(60, 'd'));
    EXPECT_EQ(get(b), std::string(20, 'e'));
    expect_consistent();
}

TEST_F(StoreTest, DeletingANumberWithoutDataChangesNothing) {
    make();
    add("one");
    int32_t unwritten = vlen_new_recno(s);
    EXPECT_EQ(vlen_delete(s, unwritten), 0);
    ASSERT_EQ(vlen_delete(s, 1), 3);
    // Taken after the first delete, so the comparison shows that the two empty deletes leave the
    // map byte for byte as it was, freed list and counts included.
    std::vector<uint8_t> map = storecheck::slurp(name + ".mp");
    EXPECT_EQ(vlen_delete(s, 1), 0);  // twice
    EXPECT_EQ(vlen_delete(s, 99), 0); // never given out
    EXPECT_EQ(storecheck::slurp(name + ".mp"), map);
}

TEST_F(StoreTest, WritesGoOnlyToNumbersInUse) {
    make();
    add("one");
    add("two");
    ASSERT_EQ(vlen_delete(s, 2), 3);
    EXPECT_EQ(vlen_write(s, 2, "x", 1), -1); // freed: its entry carries the freed list
    EXPECT_EQ(mu_error.code, 20);
    EXPECT_EQ(vlen_write(s, 7, "x", 1), -1); // never given out
    EXPECT_EQ(vlen_write(s, 0, "x", 1), -1);
    expect_consistent();
}

TEST_F(StoreTest, ReadsAreBoundedByTheCallersMaximum) {
    make();
    std::string text(30, 'r');
    int32_t n = add(text);
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(vlen_read(s, n, buf, 10), 10);
    EXPECT_EQ(std::string(buf, 10), std::string(10, 'r'));
    EXPECT_EQ(buf[10], '#');
    // A maximum of 0 gives the record's full length, with or without a buffer, so a caller can ask
    // for the size first. In the next call buf has room for all 30 bytes.
    EXPECT_EQ(vlen_read(s, n, nullptr, 0), 30);
    EXPECT_EQ(vlen_read(s, n, buf, 0), 30);
    EXPECT_EQ(vlen_read(s, 0, buf, 10), 0);
    // Number 2 has not been given out yet, and below it is given out but not written. Both read as
    // 0, which means no data, not an error (-1).
    EXPECT_EQ(vlen_read(s, 2, buf, 10), 0);
    int32_t empty = vlen_new_recno(s);
    EXPECT_EQ(vlen_read(s, empty, buf, 10), 0);
}

// 823 + 2 = 825 just fits the largest class and 824 + 2 = 826 does not. The refused write leaves
// the number usable, as the second write shows.
TEST_F(StoreTest, RecordAboveTheMaximumIsRefused) {
    make(); // maximum 825: data up to 823 bytes
    int32_t n = vlen_new_recno(s);
    std::string big(824, 'x');
    EXPECT_EQ(vlen_write(s, n, big.data(), 824), -1);
    EXPECT_EQ(mu_error.code, 437);
    EXPECT_EQ(vlen_write(s, n, big.data(), 823), 823);
}

TEST_F(StoreTest, UserAreaRoundTrips) {
    make();
    std::vector<uint8_t> user(1024), back(1024);
    for (int i = 0; i < 1024; ++i) user[i] = static_cast<uint8_t>(i * 7);
    EXPECT_EQ(vlen_write_user(s, user.data()), 1024);
    EXPECT_EQ(vlen_read_user(s, back.data()), 1024);
    EXPECT_EQ(user, back);
}

// The refused close leaves the original open, so TearDown can still close it through s.
TEST_F(StoreTest, HandleFailingItsSelfCheckIsRefused) {
    make();
    vlen_store copy = *s; // a copy's self pointer names the original
    EXPECT_EQ(vlen_new_recno(&copy), -1);
    EXPECT_EQ(mu_error.code, 439);
    EXPECT_EQ(vlen_close(&copy), -1);
    EXPECT_EQ(mu_error.function, 405);
}

// A store closed in order carries mark 42; any handle opened on this one with mark 38 has to stay
// read-only. The open still succeeds, so a caller learns of the state from the error code or the
// mode, not from a null handle. Record changes then return 0, while writing the user area returns
// -1.
TEST_F(StoreTest, UncleanStoreOpensReadOnlyAndRefusesEveryChange) {
    make();
    int32_t n = add("before");
    ASSERT_EQ(vlen_close(s), 0);
    uint8_t mark[2];
    db_put16(mark, 38);
    patch(name + ".mp", vlen_field::kMark, mark, 2);

    s = vlen_open(name.c_str(), 0x81);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(mu_error.code, 435);
    EXPECT_TRUE(vlen_mode(s) & kVlenReadOnly);
    EXPECT_EQ(vlen_new_recno(s), 0);
    EXPECT_EQ(vlen_write(s, n, "after", 5), 0);
    EXPECT_EQ(vlen_delete(s, n), 0);
    std::vector<uint8_t> user(1024);
    EXPECT_EQ(vlen_write_user(s, user.data()), -1);
    EXPECT_EQ(mu_error.code, 21);
    vlen_set_mode(s, 0x81); // a mode change does not make it writable
    EXPECT_EQ(vlen_write(s, n, "after", 5), 0);
    EXPECT_EQ(get(n), "before");
    EXPECT_EQ(vlen_count(s), 1);
    std::vector<uint8_t> map = storecheck::slurp(name + ".mp");
    EXPECT_EQ(vlen_close(s), 0);
    s = nullptr;
    EXPECT_EQ(storecheck::slurp(name + ".mp"), map); // closing writes nothing
}

// One field to overwrite in the map. A width of 2 writes just the first two of the four bytes that
// db_put32 lays out, so the value's low half has to come first.
struct Damage {
    const char* what;
    bool in_map;
    long at;
    int32_t value;
    int width;
};

TEST_F(StoreTest, DamagedHeadersAreRefused) {
    // The values contradict a store with one record: base 100 lies inside the 234-byte header, 9
    // freed numbers exceed the highest number 1, and an end of data at 3 falls before 1030.
    const Damage cases[] = {
        {"step 0", true, vlen_field::kStep, 0, 2},
        {"directory base", true, vlen_field::kDirBase, 100, 4},
        {"freed count above highest", true, vlen_field::kFreedCount, 9, 4},
        {"end of data before the user area", true, vlen_field::kEndOfData, 3, 4},
        {"lock count 31", true, vlen_field::kLockCount, 31, 2},
    };
    make();
    add("x");
    ASSERT_EQ(vlen_close(s), 0);
    s = nullptr;
    std::vector<uint8_t> good = storecheck::slurp(name + ".mp");
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        uint8_t bytes[4];
        db_put32(bytes, d.value);
        patch(name + ".mp", d.at, bytes, d.width);
        EXPECT_EQ(vlen_open(name.c_str(), 0x81), nullptr);
        EXPECT_EQ(mu_error.code, dbcode::kStoreDamaged);
        // Puts the whole map back, so that the next case meets its own damage alone.
        patch(name + ".mp", 0, good.data(), good.size());
    }
}

TEST_F(StoreTest, DamagedEntriesAndChainsAreNotFollowed) {
    make();
    int32_t a = add(std::string(30, 'a'));
    int32_t b = add(std::string(30, 'b'));
    ASSERT_EQ(vlen_close(s), 0);
    s = nullptr;
    // The directory starts at 362 with 6 bytes per number, the area's offset in the first four:
    // number 1 at 362, number 2 at 368.
    int32_t base = ((825 - 50 + 1) / 25 + 1) * 4 + 234;
    std::vector<uint8_t> good = storecheck::slurp(name + ".mp");

    // An entry that points past the end of the data.
    uint8_t far[4];
    // 1 << 20 is 1048576, far beyond the data's end at 1030 + 2 * 50 = 1130.
    db_put32(far, 1 << 20);
    patch(name + ".mp", base + 6 * (a - 1), far, 4);
    s = vlen_open(name.c_str(), 0x81);
    ASSERT_NE(s, nullptr);
    char buf[64];
    EXPECT_EQ(vlen_read(s, a, buf, sizeof buf), -1);
    EXPECT_EQ(mu_error.code, dbcode::kStoreDamaged);
    vlen_close(s);
    patch(name + ".mp", 0, good.data(), good.size());

    // A chain head that names a live area (no freed mark): the area is not handed out again.
    s = vlen_open(name.c_str(), 0x81);
    ASSERT_NE(s, nullptr);
    int32_t live = entry(b).offset;
    // Makes the header count 50 freed bytes, matching the false chain planted next. The head at
    // 234 is that of class 50, the class "new" needs with its 5 stored bytes.
    vlen_put32(s, vlen_field::kDeleteHeap, 50);
    ASSERT_EQ(vlen_write_header(s, 1), 0);
    uint8_t head[4];
    db_put32(head, live);
    patch(name + ".mp", 234, head, 4);
    int32_t c = vlen_new_recno(s);
    EXPECT_EQ(vlen_write(s, c, "new", 3), -1);
    EXPECT_EQ(mu_error.code, dbcode::kStoreDamaged);
    EXPECT_EQ(get(b), std::string(30, 'b'));
}

// One change of a store, tried with its n-th write failing for every n until it runs through: record
// `recno` holds `after` once the change is done (empty: the record is gone).
struct Change {
    const char* what;
    int32_t recno;
    std::string after;
};

// Returns true only if the change ran to its end; a short count is a failure too. Deleting has to
// report 30, the length of record 1 in the test's store.
bool run_change(vlen_store* s, const Change& c) {
    if (c.after.empty()) return vlen_delete(s, c.recno) == 30;
    int32_t n = c.recno;
    if (n == 2) { // a new number: the freed number 2 comes back
        n = vlen_new_recno(s);
        if (n != 2) return false;
    }
    int len = static_cast<int>(c.after.size());
    if (vlen_write(s, n, c.after.data(), len) == len) return true;
    if (c.recno == 2) { // give the number back, as the indexed layer does
        // The number is given back between locking and unlocking the header, and what the lock
        // call returned goes to the unlock call. Without this step a failed write would leave
        // number 2 taken but empty, and the count would differ from before.
        int taken = vlmu_lock_header(s);
        vlen_free_recno(s, n);
        vlmu_unlock_header(s, taken);
    }
    return false;
}

// A move into a freed area of another class reads what it changes once: the header, the directory entry,
// the old area's mark, the head of each of the two classes and the area it takes (whose mark the taking
// checks), although its journal, the taking and the chaining of the old area each want most of them.
TEST_F(StoreTest, AMoveReadsEachHeadAndTheTakenAreaOnce) {
    make(); // classes 50, 75, ...
    int32_t a = add(std::string(30, 'a'));
    add(std::string(30, 'b'));
    int32_t c = add(std::string(60, 'c'));
    add(std::string(30, 'd'));
    const int32_t freed = entry(c).offset;
    ASSERT_EQ(vlen_delete(s, c), 60); // a freed area of class 75
    ASSERT_EQ(vlen_close(s), 0);
    // The fresh handle has read neither the heads nor the areas for the changes above, so the
    // count below does not profit from them.
    s = vlen_open(name.c_str(), 0x81);
    ASSERT_NE(s, nullptr);

    // Position 0 lets every read succeed and starts the count, which has to be taken before
    // entry() and get() do reads of their own.
    dos::fail_at(dos::Fault::read, 0);
    ASSERT_EQ(vlen_write(s, a, std::string(60, 'A').data(), 60), 60);
    EXPECT_EQ(dos::call_count(dos::Fault::read), 6);
    dos::clear_faults();

    EXPECT_EQ(entry(a).offset, freed);
    EXPECT_EQ(get(a), std::string(60, 'A'));
    vlen_info_record info{};
    vlen_info(s, &info);
    EXPECT_EQ(info.delete_heap, 50); // the old area on the chain of class 50
    ASSERT_EQ(vlen_close(s), 0);
    s = nullptr;
    expect_consistent();
}

// Every pass builds a new store, so failures do not add up. The n-th write fails for n = 1, 2, ...
// until a pass makes fewer than n writes; that last pass also checks the undisturbed change.
TEST_F(StoreTest, AFailedWriteLeavesTheStoreConsistent) {
    // With 2 bytes added, 60 needs class 75 and finds the area of record 5, 100 needs class 125
    // and has no freed area, 35 stays in class 50, and "fresh" takes the class 50 area of record
    // 2.
    const Change changes[] = {
        {"write into a freed area of another class", 1, std::string(60, 'N')},
        {"write appended in another class", 1, std::string(100, 'N')},
        {"write of the same class", 1, std::string(35, 'N')},
        {"write of the same length", 1, std::string(30, 'N')},
        {"new number into a freed area", 2, "fresh"},
        {"delete", 1, ""},
    };
    for (int mode : {0x81, 0x41}) {
        for (const Change& change : changes) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << change.what << ", mode " << mode << ", write " << n);
                std::filesystem::remove(name + ".mp");
                std::filesystem::remove(name + ".st");
                make(50, 800, 25, mode);
                add(std::string(30, '1'));
                add(std::string(30, '2'));
                add(std::string(30, '3'));
                add(std::string(60, '4'));
                add(std::string(60, '5'));
                ASSERT_EQ(vlen_delete(s, 5), 60); // a freed area of class 75
                ASSERT_EQ(vlen_delete(s, 2), 30); // a freed area of class 50; number 2 is reused first
                ASSERT_EQ(vlen_close(s), 0);
                storecheck::Report before = storecheck::check(name);
                ASSERT_TRUE(before.ok) << before.problem;

                s = vlen_open(name.c_str(), mode);
                ASSERT_NE(s, nullptr);
                // Armed after the open, so that n counts the writes of the change and not those of
                // opening.
                dos::fail_write_at(n);
                bool ok = run_change(s, change);
                // A change may succeed although a write failed, so whether the failure was reached
                // is judged by the count, read before disarming.
                bool hit = dos::write_count() >= n;
                dos::fail_write_at(0);
                ASSERT_EQ(vlen_close(s), 0);
                s = nullptr;

                storecheck::Report after = storecheck::check(name);
                EXPECT_TRUE(after.ok) << after.problem;
                EXPECT_EQ(after.mark, 42);
                if (ok) {
                    std::map<int32_t, std::vector<uint8_t>> want = before.records;
                    if (change.after.empty())
                        want.erase(change.recno);
                    else
                        want[change.recno].assign(change.after.begin(), change.after.end());
                    EXPECT_EQ(after.records, want);
                    // The comparisons count as 0 or 1: a new number 2 adds one, a delete takes one
                    // off, and a rewrite leaves the count alone.
                    EXPECT_EQ(after.counted, before.counted + (change.recno == 2) - change.after.empty());
                } else { // nothing of the change is there
                    EXPECT_EQ(after.records, before.records);
                    EXPECT_EQ(after.counted, before.counted);
                }
                if (!hit) {
                    EXPECT_TRUE(ok);
                }

                s = vlen_open(name.c_str(), mode); // reopenable and writable
                ASSERT_NE(s, nullptr);
                EXPECT_FALSE(vlen_mode(s) & kVlenReadOnly);
                // Taking a number and a class 75 area once more uses the lists the failed change
                // may have touched; damage there would show in this write or in the last check.
                int32_t more = vlen_new_recno(s);
                EXPECT_GT(more, 0);
                EXPECT_EQ(vlen_write(s, more, std::string(60, 'm').data(), 60), 60);
                ASSERT_EQ(vlen_close(s), 0);
                s = nullptr;
                storecheck::Report last = storecheck::check(name);
                EXPECT_TRUE(last.ok) << last.problem;
                if (!hit) break;
            }
        }
    }
}

} // namespace
