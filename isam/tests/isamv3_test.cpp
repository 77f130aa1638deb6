// Indexed databases: key descriptions, create and open, find modes, navigation, insert, update, delete,
// batches, added indexes, and changes whose writes fail half way.
#include "isam/isamv3.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "isam/dbbytes.h"
#include "isam/ismu.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"
#include "isam/tests/isam_check.h"
#include "isam/tests/store_check.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace {

// Records of the tests: an 8-byte text key (index 0, duplicates allowed), an int32 id (index 1, unique), then
// a payload.
const int16_t kKeys[] = {0, 8, 0x81, 8, 4, 0x04, -1};
// Offset of the payload: 8 key bytes plus 4 id bytes. With it, a one-character payload makes a
// 13-byte record and a two-character payload 14, the lengths the tests expect back from reads and
// inserts.
constexpr int kPayload = 12;

// Fixture holding one database at a time in its own temporary directory, with one record buffer
// that both feeds and receives calls. A find or read overwrites rec, so tests call fill again
// before the next search or change. The helpers use ASSERT, which returns from the helper only; a
// test that loops checks HasFatalFailure to stop.
class IsamTest : public ::testing::Test {
protected:
    // The name has no extension; the library adds .mp, .st, .nx and the others itself, and tests
    // that patch bytes append them by hand.
    void SetUp() override {
        dos::set_lock_pause(0);
        name = dir.file("db");
    }
    // The write fault is disarmed before closing, since a test may stop early with it armed and
    // the close would then hit it.
    void TearDown() override {
        dos::fail_write_at(0);
        close();
    }
    // Creates the variable kind with records of min to max bytes in steps of step, then opens it.
    // A key list must end with -1, because no length is passed.
    void make(const int16_t* keys = kKeys, int min = 20, int max = 200, int step = 10) {
        ASSERT_EQ(isam_create_var(name.c_str(), keys, min, max, step), 0) << isam_error_text();
        open();
    }
    // Expects that no database is open: db and rec are overwritten without being released, so a
    // test that reopens calls close first.
    void open(int mode = kIsamReadWrite) {
        db = isam_open(name.c_str(), mode);
        ASSERT_NE(db, nullptr) << isam_error_text();
        // Capacity 0 leaves the size to the open database; in a fixed-kind database of 20-byte
        // records it comes out as 20.
        rec = isam_alloc_record(db, 0);
    }
    // Can be called twice: both pointers are nulled after release, so TearDown does nothing more
    // when the test has closed already. A failing isam_close is reported without stopping the
    // rest.
    void close() {
        if (rec) isam_free_record(rec);
        rec = nullptr;
        if (db) {
            EXPECT_EQ(isam_close(db), 0);
        }
        db = nullptr;
    }
    // Builds a record in rec and returns its length, 12 plus the payload; fill("d", 2, "d1") gives
    // 14. The same call prepares a search, where only the fields of the selected index matter and
    // the others may be empty or 0.
    int fill(const char* key, int32_t id, const std::string& payload) {
        // The buffer has 4 bytes ahead of rec, which are cleared too. One byte past the payload is
        // cleared as well, so no remains of an earlier, longer record follow directly.
        std::memset(rec - 4, 0, 4 + kPayload + payload.size() + 1);
        // strncpy pads a short key with zeros up to 8 bytes and leaves a key of 8 characters
        // without a terminator, so readers of the field must bound it by its length.
        std::strncpy(reinterpret_cast<char*>(rec), key, 8);
        db_put32(rec + 8, id);
        std::memcpy(rec + kPayload, payload.data(), payload.size());
        return kPayload + static_cast<int>(payload.size());
    }
    // Passes on the result of isam_insert_var: the record length when it went in, 0 when a unique
    // index already has the key, -1 on other failures such as a read-only store.
    int insert(const char* key, int32_t id, const std::string& payload = "") {
        int len = fill(key, id, payload);
        return isam_insert_var(db, rec, len);
    }
    // The record in rec as "key/id/payload".
    std::string text(int len) {
        // A result of 0 or -1 from a failed read also lands here, so a failure shows up as a text
        // mismatch and rec is not interpreted.
        if (len < kPayload) return "(none)";
        std::string key(reinterpret_cast<char*>(rec), strnlen(reinterpret_cast<char*>(rec), 8));
        return key + "/" + std::to_string(db_get32(rec + 8)) + "/" +
               std::string(reinterpret_cast<char*>(rec) + kPayload, len - kPayload);
    }
    // Five records: keys b, d, d, d, f (the three d's in insert order d1, d2, d3).
    void five() {
        // Record numbers follow the insert order, and later tests count on it: d1 is 1, b is 2, d2
        // is 3, f is 4 and d3 is 5. The ids differ from these numbers, so mixing up the two shows.
        ASSERT_EQ(insert("d", 2, "d1"), 14);
        ASSERT_EQ(insert("b", 1, "b"), 13);
        ASSERT_EQ(insert("d", 3, "d2"), 14);
        ASSERT_EQ(insert("f", 5, "f"), 13);
        ASSERT_EQ(insert("d", 4, "d3"), 14);
    }

    dostest::TempDir dir;
    std::string name;
    isam_db* db = nullptr;
    uint8_t* rec = nullptr;
};

// The flag 0x20 on the second triple makes it a further part of the first key, so two triples give
// one key. The stored form is the key count, the flags, an offset and length for each part, -1
// after the parts and -1 after the last key.
TEST(IsamKeys, ParseAndListRoundTrip) {
    const int16_t keys[] = {0, 10, 0x81, 20, 5, 0x20, -1};
    int16_t d[512] = {};
    ASSERT_EQ(isam_parse_keys(d, keys), 1);
    const int16_t stored[] = {1, 0x81, 0, 10, 20, 5, -1, -1};
    EXPECT_EQ(std::vector<int16_t>(d, d + 8), std::vector<int16_t>(stored, stored + 8));
    int16_t back[32] = {};
    // Seven words: two triples and the closing -1. The 0x20 flag is not in the stored form;
    // listing puts it back from the position of the part.
    EXPECT_EQ(isam_list_keys(d, back), 7);
    EXPECT_EQ(std::vector<int16_t>(back, back + 7), std::vector<int16_t>(keys, keys + 7));
}

TEST(IsamKeys, TreeOrderFollowsTheNodeSize) {
    EXPECT_EQ(isam_choose_order(54, 0x80, 1800), 12);
    EXPECT_EQ(isam_choose_order(100, 0x80, 1800), 8);
    // A node size of 0 gives the same order as 1800 for this key.
    EXPECT_EQ(isam_choose_order(100, 0x80, 0), 8);
    EXPECT_EQ(isam_choose_order(4, 0, 100), 4); // even order 5 does not fit: (4 + 8) x 10 + 6 > 100
}

// One refused key list and the mu_error code the create must leave behind.
struct BadKeys {
    const char* what;
    std::vector<int16_t> keys;
    int code;
};

TEST(IsamKeys, BadKeyListsAreRefused) {
    std::vector<int16_t> eleven;
    // Each of the eleven keys is valid alone, one byte at offsets 0 to 10 within the minimum
    // length of 20, so only their number can be the reason for 345.
    for (int i = 0; i < 11; ++i) eleven.insert(eleven.end(), {static_cast<int16_t>(i), 1, 5});
    eleven.push_back(-1);
    const BadKeys cases[] = {
        {"a further part first", {0, 4, 0x21, -1}, 344},
        {"eleven keys", eleven, 345},
        {"no key", {-1}, 345},
        {"a key of 0 bytes", {0, 0, 5, -1}, 344},
        {"a key of 101 bytes", {0, 101, 5, -1}, 344},
        {"a key longer than the minimum length", {0, 30, 5, -1}, 344},
        {"a negative offset", {-2, 4, 5, -1}, 344},
    };
    dostest::TempDir dir;
    dos::set_lock_pause(0);
    for (const BadKeys& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = dir.file("bad");
        // The cases share one name; removing it first keeps files of an earlier case from turning
        // the expected code into one for an existing database.
        isam_remove(name.c_str());
        EXPECT_EQ(isam_create_var(name.c_str(), c.keys.data(), 20, 200, 10), -1);
        EXPECT_EQ(mu_error.code, c.code);
    }
}

TEST_F(IsamTest, PrivateDictionaryLayout) {
    const int16_t keys[] = {0, 50, 0x88, -1};
    make(keys, 50, 800, 25);
    // 50 key bytes plus 4 for the serial that keeps equal keys apart in a tree with duplicates.
    EXPECT_EQ(flen_get16(db->index[0], flenslot::kKeyLength), 54);
    EXPECT_EQ(flen_get16(db->index[0], flenslot::kDuplicates), 1);
    // The type 8 from the flags 0x88 with 0x10 added, the bit that puts the serial in front of the
    // key bytes. The duplicates flag 0x80 is kept in its own field of the slot.
    EXPECT_EQ(flen_get16(db->index[0], flenslot::kKeyType), 0x18);
    vlen_info_record info{};
    vlen_info(db->store, &info);
    EXPECT_EQ(info.minimum, 50);
    // One step of 25 above the 800 asked for, so the store's largest size is not the largest
    // record length given at create.
    EXPECT_EQ(info.maximum, 825);
    EXPECT_EQ(info.step, 25);
    uint8_t user[1024];
    ASSERT_EQ(vlen_read_user(db->store, user), 1024);
    // Key count, flags, offset and length of the single part, the end of the parts, the end of the
    // list; all are 16-bit words, hence the factor 2 in the loop.
    const int16_t want[] = {1, 0x88, 0, 50, -1, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(db_get16(user + 2 * i), want[i]) << i;
}

// isam_exists answers 0 for no database and 2 for the variable kind; the fixed kind gives 1, which
// FixedKindDatabase checks.
TEST_F(IsamTest, OpenTellsTheKindsApartAndRefusesMismatches) {
    EXPECT_EQ(isam_open(name.c_str(), 1), nullptr);
    EXPECT_EQ(mu_error.code, 11);
    EXPECT_EQ(isam_exists(name.c_str()), 0);
    make();
    ASSERT_EQ(insert("a", 1), 12);
    close();
    EXPECT_EQ(isam_exists(name.c_str()), 2);

    open();
}

// An index whose key count differs from the store's record count (a program without a journal that died
// between the store's change and the index's left it so) is built again from the store at the open; a
// read-only database cannot be repaired and is refused.
TEST_F(IsamTest, IndexesThatDisagreeWithTheStoreAreRebuilt) {
    // Both cases make the counts differ, in opposite directions: 7 keys against 5 records in the
    // first, 5 keys against 6 records in the second.
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"a key counted that is not there", [&] { dbtest::patch32(name + ".nx", flenslot::kKeyCount, 7); }},
        {"a record without its key",
         [&] { // the store gets a sixth record the index never heard of
             // The store is opened by itself, below the index layer, so the new record gets its
             // number and its bytes but no index entry.
             vlen_store* s = vlen_open(name.c_str(), 1);
             ASSERT_NE(s, nullptr);
             int32_t n = vlen_new_recno(s);
             uint8_t r[40] = {0, 0, 0, 9, 'c'};
             // The stored form has 4 bytes ahead of the caller's record, so the id at offset 8
             // lies at 12. The value 77 is none of the ids 1 to 5; a repeated id would stop the
             // rebuild of the unique index.
             db_put32(r + 4 + 8, 77);
             ASSERT_EQ(vlen_write(s, n, r, 4 + kPayload + 1), 4 + kPayload + 1);
             ASSERT_EQ(vlen_close(s), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        isam_remove(name.c_str());
        make();
        five();
        close();
        c.damage();
        storecheck::Report store = storecheck::check(name);
        // The .mp file is kept whole so that its mark can be restored after the read-only attempt.
        std::vector<uint8_t> mp = storecheck::slurp(name + ".mp");
        dbtest::patch16(name + ".mp", vlen_field::kMark, 38); // read-only: refused, nothing repaired
        EXPECT_EQ(isam_open(name.c_str(), kIsamReadWrite), nullptr);
        EXPECT_EQ(mu_error.code, 362);
        // With the old mark back, the same disagreement is met by a writable open, which rebuilds
        // and succeeds. The count must then be the store's, 5 or 6, and not the one the index
        // claimed.
        dbtest::write_file(name + ".mp", mp);
        open();
        EXPECT_EQ(isam_count(db), store.live);
        close();
        isamcheck::expect_consistent(name);
    }
}

TEST_F(IsamTest, AKeyDescriptionReachingPastTheRecordsIsRefused) {
    make();
    close();
    // The first key's part {0, 8} becomes {900, 8}: the tree still fits it, the records do not.
    uint8_t offset[2];
    // 900 + 8 = 908 lies far beyond the 200 bytes these records may have. The open must notice
    // this itself, as the key length and with it the tree are unchanged.
    db_put16(offset, 900);
    FILE* f = std::fopen((name + ".st").c_str(), "r+b");
    // The user area starts at byte 6 of NAME.st, so word 2, the offset of the first part, is at
    // byte 10.
    std::fseek(f, 6 + 2 * 2, SEEK_SET); // user area: count, flags, offset, ...
    std::fwrite(offset, 1, 2, f);
    std::fclose(f);
    EXPECT_EQ(isam_open(name.c_str(), kIsamReadWrite), nullptr);
    EXPECT_EQ(mu_error.code, 344);
}

TEST_F(IsamTest, AStoreWithAnotherUserAreaSizeIsRefused) {
    make();
    // 30 records of 162 bytes are 4860 bytes, more than 6 + 4000. The file therefore really has
    // the bytes the altered size claims, and the refusal cannot come from a short read.
    for (int i = 0; i < 30; ++i) ASSERT_GT(insert("k", i, std::string(150, 'x')), 0); // data past 4006
    close();
    uint8_t size[2];
    db_put16(size, 4000); // more than the 1024 bytes of a key description
    FILE* f = std::fopen((name + ".mp").c_str(), "r+b");
    std::fseek(f, vlen_field::kUserSize, SEEK_SET);
    std::fwrite(size, 1, 2, f);
    std::fclose(f);
    EXPECT_EQ(isam_open(name.c_str(), kIsamReadWrite), nullptr);
    EXPECT_EQ(mu_error.code, dbcode::kStoreDamaged);
}

TEST_F(IsamTest, UncleanStoreOpensReadOnlyAndRefusesEveryChange) {
    make();
    five();
    close();
    uint8_t mark[2];
    // A store with the mark 38 opens read-only, while expect_consistent wants 42 after a normal
    // close.
    db_put16(mark, 38);
    FILE* f = std::fopen((name + ".mp").c_str(), "r+b");
    std::fseek(f, vlen_field::kMark, SEEK_SET);
    std::fwrite(mark, 1, 2, f);
    std::fclose(f);
    std::vector<uint8_t> nx = storecheck::slurp(name + ".nx");

    open();
    EXPECT_TRUE(db->store->mode & kVlenReadOnly);
    EXPECT_EQ(insert("z", 9), -1);
    EXPECT_EQ(mu_error.code, 21);
    // A record is read first, so that the delete and the update below fail with 21 for the store's
    // state and not with 348 for a missing current record.
    ASSERT_EQ(isam_first(db, rec), 13);
    EXPECT_EQ(isam_delete(db), -1);
    EXPECT_EQ(mu_error.code, 21);
    int len = fill("a", 1, "changed");
    EXPECT_EQ(isam_update_var(db, rec, len), -1);
    // The call reports the mode asked for even here, so its result does not tell whether the store
    // can be written; the insert after it shows that it cannot.
    EXPECT_EQ(isam_set_mode(db, kIsamReadWrite | kIsamShared), kIsamReadWrite | kIsamShared);
    EXPECT_EQ(insert("z", 9), -1); // still read-only
    EXPECT_EQ(isam_count(db), 5);
    close();
    EXPECT_EQ(storecheck::slurp(name + ".nx"), nx); // the index was not touched
}

// A create whose k-th write fails, for every k, removes every file it made: the name is free, and the next
// create makes a database that works. Both kinds.
TEST_F(IsamTest, AFailedCreateRemovesWhatItMade) {
    const struct {
        const char* what;
        std::function<int()> create;
        std::function<bool()> insert; // a record goes in
    } kinds[] = {
        {"variable kind", [&] { return isam_create_var(name.c_str(), kKeys, 20, 200, 10); },
         [&] { return insert("a", 1) == 12; }},
        {"fixed kind", [&] { return isam_create(name.c_str(), 20, kKeys); },
         [&] {
             // The fixed kind takes no length: isam_insert writes the full record and returns its
             // size of 20, whatever fill returned.
             fill("a", 1, "");
             return isam_insert(db, rec) == 20;
         }},
    };
    for (const auto& kind : kinds) {
        // k grows until a create finishes without reaching its k-th write, so each write of the
        // create fails once without the test knowing how many there are.
        for (int k = 1;; ++k) {
            SCOPED_TRACE(testing::Message() << kind.what << ", write " << k << " fails");
            dos::fail_at(dos::Fault::write, k);
            int r = kind.create();
            // Tells a fault that struck from one that was never reached; it is read while the
            // fault is still set.
            bool hit = dos::call_count(dos::Fault::write) >= k;
            dos::clear_faults();
            if (r != 0) {
                for (const char* ext :
                     {".mp", ".st", ".nx", ".dt", ".mp-journal", ".dt-journal", ".nx-journal"})
                    EXPECT_FALSE(dos::exists((name + ext).c_str())) << ext << " left behind";
                // The second create runs only after a failure and under the same name, so a file
                // left behind would make it fail. When the first create succeeded, its database is
                // the one opened below.
                ASSERT_EQ(kind.create(), 0) << isam_error_text();
            }
            open();
            EXPECT_TRUE(kind.insert());
            close();
            isam_remove(name.c_str());
            if (!hit) {
                EXPECT_EQ(r, 0);
                break;
            }
            // Ends the test if a helper failed fatally, as its ASSERT left only the helper, and
            // bounds the loop should k never outrun the writes.
            if (HasFatalFailure() || k > 100) return;
        }
    }
}

// Two copies making one database at once: one makes it, the other is refused (10: it exists; 13: the first
// is at work on it), and nobody's file is cut or shared: the database is whole and empty.
TEST_F(IsamTest, TwoCopiesMakingOneDatabaseAtOnce) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        isam_remove(name.c_str());
        std::vector<std::unique_ptr<dostest::Child>> makers;
        for (int i = 0; i < 2; ++i)
            makers.push_back(std::make_unique<dostest::Child>([&](dostest::Channel& ch) {
                // Settings such as the lock pause are made again inside the child, which then
                // waits for its signal. Both children exist before either is told to go, so their
                // creates overlap as far as possible.
                dos::set_lock_pause(0);
                if (ch.receive() != 'g') return 99;
                // Cleared so that a reported code comes from this create. The result is 0 for
                // success, else the code modulo 200: 10 and 13 pass unchanged, 357 would arrive as
                // 157, and 99 means the signal was wrong.
                mu_error = MuError{};
                return isam_create_var(name.c_str(), kKeys, 20, 200, 10) == 0 ? 0 : mu_error.code % 200;
            }));
        for (auto& m : makers) m->send('g');
        int made = 0;
        for (auto& m : makers) {
            int r = m->wait();
            made += r == 0;
            EXPECT_TRUE(r == 0 || r == 10 || r == 13) << "result " << r;
        }
        EXPECT_EQ(made, 1);
        open();
        EXPECT_EQ(isam_count(db), 0);
        EXPECT_EQ(insert("a", 1), 12);
        close();
        isamcheck::expect_consistent(name);
    }
}

// One search on index 0 over the keys b, d, d, d, f. The payload tells which of the equal d
// records was found.
struct FindCase {
    int mode;
    const char* key;
    const char* want; // payload of the record found, null: not found
};

// Among equal keys the direction decides: below "e" gives d3, the last of the group, while above
// "c" gives d1, the first. An equal match gives d1 in the not-above mode too. kIsamFindGe falls
// back to the last entry, so "z" finds f where kIsamFindNotBelow finds nothing for "g".
TEST_F(IsamTest, FindModesOnAnIndexWithDuplicates) {
    make();
    five();
    const FindCase cases[] = {
        {kIsamFindBelow, "d", "b"},      {kIsamFindBelow, "e", "d3"},    {kIsamFindBelow, "b", nullptr},
        {kIsamFindBelow, "z", "f"},      {kIsamFindAbove, "d", "f"},     {kIsamFindAbove, "c", "d1"},
        {kIsamFindAbove, "a", "b"},      {kIsamFindAbove, "f", nullptr}, {kIsamFindAbove, "g", nullptr},
        {kIsamFindNotAbove, "d", "d1"},  {kIsamFindNotAbove, "c", "b"},  {kIsamFindNotAbove, "a", nullptr},
        {kIsamFindNotBelow, "d", "d1"},  {kIsamFindNotBelow, "c", "d1"}, {kIsamFindNotBelow, "g", nullptr},
        {kIsamFindEqual, "d", "d1"},     {kIsamFindEqual, "c", nullptr}, {kIsamFindEqual, "g", nullptr},
        {kIsamFindGe, "e", "f"},         {kIsamFindGe, "z", "f"},        {kIsamFindGe, "a", "b"},
        {kIsamFindComplement, "d", "f"}, // the complemented key lies above every key
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.key);
        // Filled anew for each case, because a successful find has replaced the key in rec by the
        // found record.
        fill(c.key, 0, "");
        int r = isam_find(db, rec, c.mode);
        if (!c.want) {
            EXPECT_EQ(r, 0);
            // A failed search also drops the position: no record is current afterwards, so a
            // following delete or update has nothing to act on.
            EXPECT_EQ(isam_current(db), 0);
            continue;
        }
        ASSERT_GT(r, 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(rec) + kPayload, r - kPayload), c.want);
        EXPECT_EQ(isam_position(db), kIsamPositioned);
    }
    fill("d", 0, "");
    // A mode outside the known ones is an error, -1 with code 20, and not a search without result,
    // which returns 0.
    EXPECT_EQ(isam_find(db, rec, 8), -1);
    EXPECT_EQ(mu_error.code, 20);
}

TEST_F(IsamTest, FindOnTheUniqueIndexAndPositionOnly) {
    make();
    five();
    ASSERT_EQ(isam_select_index(db, 1), 0);
    // The text key stays empty because index 1 looks at the id alone.
    fill("", 4, "");
    ASSERT_EQ(isam_find_exact(db, rec), 14);
    EXPECT_EQ(text(14), "d/4/d3");
    fill("", 4, "");
    // Moves to the entry without reading the record. The number becomes current but rec still
    // holds the search key, so the update below is refused with 349 until the record has been
    // read.
    EXPECT_GT(isam_find(db, rec, kIsamFindEqual | kIsamFindPositionOnly), 0);
    EXPECT_NE(isam_current(db), 0);
    int len = fill("x", 4, "x");
    EXPECT_EQ(isam_update_var(db, rec, len), -1); // only positioned on
    EXPECT_EQ(mu_error.code, 349);
    // Indexes count from 0, so with two of them 1 is the last valid number.
    EXPECT_EQ(isam_select_index(db, 2), -1);
    EXPECT_EQ(mu_error.code, 351);
}

// One move, the payload it must land on and the position state it must leave.
struct Step {
    int32_t n; // 0: first, 99: last, otherwise a skip count
    const char* want;
    int16_t position;
};

// The state compares the new entry with the one the move began at: d1 to d2 is kIsamPositioned, b
// to d1 is kIsamNewKey. The end states come from isam_first, isam_last or a step taken while
// already at the edge. So -3 from d3 reaches b with kIsamNewKey, and only the next -1 gives
// kIsamAtBeginning; likewise 10 from d3 stops at f with kIsamNewKey.
TEST_F(IsamTest, NavigationStates) {
    make();
    five();
    const Step steps[] = {
        {0, "b", kIsamAtBeginning}, {1, "d1", kIsamNewKey}, {1, "d2", kIsamPositioned},
        {1, "d3", kIsamPositioned}, {1, "f", kIsamNewKey},  {1, "f", kIsamAtEnd},
        {-1, "d3", kIsamNewKey},    {-3, "b", kIsamNewKey}, {-1, "b", kIsamAtBeginning},
        {3, "d3", kIsamNewKey},     {10, "f", kIsamNewKey}, {99, "f", kIsamAtEnd},
        {-2, "d2", kIsamNewKey},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << s.n << " to " << s.want);
        int r = s.n == 0 ? isam_first(db, rec) : s.n == 99 ? isam_last(db, rec) : isam_skip(db, rec, s.n);
        // Also holds for a step beyond the edge: it stays on the last entry and delivers that
        // record again, so a loop must test the position and not the result.
        ASSERT_GT(r, 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(rec) + kPayload, r - kPayload), s.want);
        EXPECT_EQ(isam_position(db), s.position);
    }
    // Reading by number positions the index on that record.
    ASSERT_EQ(isam_read(db, 2, rec), 13); // record 2 is "b"
    ASSERT_EQ(isam_next(db, rec), 14);
    EXPECT_EQ(text(14), "d/2/d1");
}

TEST_F(IsamTest, ADatabaseWithoutRecordsEndsEveryLoop) {
    make();
    EXPECT_EQ(isam_first(db, rec), 0);
    EXPECT_EQ(isam_last(db, rec), 0);
    EXPECT_EQ(isam_current(db), 0);
    for (int mode = kIsamFindBelow; mode <= kIsamFindGe; ++mode) {
        fill("d", 0, "");
        EXPECT_EQ(isam_find(db, rec, mode), 0) << mode;
    }
    // A loop that steps until the end stops at once, forward and backward.
    int steps = 0;
    // The limit of 10 only keeps a wrong position state from hanging the test. An empty index may
    // report its end right after isam_first or after one step, and both are accepted.
    for (isam_first(db, rec); isam_position(db) != kIsamAtEnd && steps < 10; ++steps)
        EXPECT_EQ(isam_next(db, rec), 0);
    EXPECT_LE(steps, 1);
    isam_last(db, rec);
    EXPECT_EQ(isam_prev(db, rec), 0);
    EXPECT_EQ(isam_position(db), kIsamAtBeginning);
    isam_batch* b = isam_new_batch(4);
    EXPECT_EQ(isam_fill_batch(db, b), 0);
    b->direction = -1;
    EXPECT_EQ(isam_fill_batch(db, b), 0);
    isam_free_batch(b);
}

// An index that came damaged from outside: every walk over it ends, with a failure, within the records.
TEST_F(IsamTest, AWalkOverADamagedIndexEndsWithAFailure) {
    // One kind of damage to a leaf. apply gets the offset of the first entry and the size of an
    // entry, so it can address the second one too.
    struct Damage {
        const char* what;
        int index; // its tree's slot in NAME.nx
        std::function<void(std::vector<uint8_t>&, std::size_t entry, int entry_size)> apply;
    };
    const std::vector<Damage> damages = {
        {"record number 0 in an entry", 0,
         [](std::vector<uint8_t>& nx, std::size_t e, int size) { dbtest::set32(nx, e + 2 * size - 4, 0); }},
        {"the first key above the second", 1,
         [](std::vector<uint8_t>& nx, std::size_t e, int size) {
             // Index 1 holds the ids 1 to 5, so the first key becomes 2 + 1 = 3, above the 2 that
             // follows. The number of keys stays right, so the count comparison at the open does
             // not trigger a rebuild.
             dbtest::set32(nx, e, dbtest::le32(nx, e + size) + 1);
         }},
    };
    make();
    five();
    close();
    const std::vector<uint8_t> sound = dbtest::read_file(name + ".nx");
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> nx = sound;
        dbtest::Slot slot = dbtest::decode_slot(nx, d.index);
        // Five entries in the root mean that the tree is a single leaf; the offsets below are
        // valid only then.
        ASSERT_EQ(dbtest::decode_node(nx, slot.root, slot.key_length).count, 5); // one leaf
        // Entries start 5 bytes into the node and take the key plus 8 bytes: 12 + 8 = 20 in index
        // 0, where the key includes the serial, and 4 + 8 = 12 in index 1.
        d.apply(nx, static_cast<std::size_t>(slot.root) + 5, slot.key_length + 8);
        dbtest::write_file(name + ".nx", nx);
        open();
        ASSERT_EQ(isam_select_index(db, d.index), 0);
        for (bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "forward" : "backward");
            int r = forward ? isam_first(db, rec) : isam_last(db, rec);
            int steps = 0;
            // Three ways out: a failure, the end state of this direction, or more than 10 steps.
            // Only the first is accepted, because reaching the end state would pass off the
            // damaged index as complete.
            while (r >= 0 && isam_position(db) != (forward ? kIsamAtEnd : kIsamAtBeginning) && steps <= 10) {
                r = forward ? isam_next(db, rec) : isam_prev(db, rec);
                ++steps;
            }
            EXPECT_LE(steps, 5) << "the walk goes on past the records";
            EXPECT_EQ(r, -1) << "the walk ends as if the index were sound";
        }
        close();
    }
}

TEST_F(IsamTest, ADuplicateInAUniqueIndexLeavesNoTrace) {
    make();
    five();
    std::vector<uint8_t> nx = storecheck::slurp(name + ".nx");
    storecheck::Report before = storecheck::check(name);
    // The id 3 belongs to d2. A duplicate on insert is reported as 0 with code 357, not as -1.
    EXPECT_EQ(insert("a", 3, "dup"), 0);
    EXPECT_EQ(mu_error.code, 357);
    EXPECT_EQ(isam_count(db), 5);
    close();
    storecheck::Report after = storecheck::check(name);
    EXPECT_EQ(after.records, before.records);
    EXPECT_EQ(after.counted, before.counted);
    isamcheck::expect_consistent(name);
    open();
    // Index 0 would have accepted the key "a", so an entry there would be a leftover of the insert
    // that index 1 refused.
    fill("a", 0, "");
    EXPECT_EQ(isam_find_exact(db, rec), 0);
}

TEST_F(IsamTest, UpdateChangesEveryIndexOrNone) {
    make();
    five();
    fill("", 3, "");
    ASSERT_EQ(isam_select_index(db, 1), 0);
    // The find reads the record, which makes it the current one that isam_update_var replaces.
    ASSERT_EQ(isam_find_exact(db, rec), 14); // d2, id 3
    int32_t n = isam_current(db);
    int len = fill("e", 7, "e-now");
    ASSERT_EQ(isam_update_var(db, rec, len), len);
    EXPECT_EQ(isam_current(db), n);
    // Both indexes now know the record by its new keys.
    fill("", 7, "");
    ASSERT_EQ(isam_find_exact(db, rec), 17);
    EXPECT_EQ(isam_current(db), n);
    ASSERT_EQ(isam_select_index(db, 0), 0);
    fill("e", 0, "");
    ASSERT_EQ(isam_find_exact(db, rec), 17);
    EXPECT_EQ(text(17), "e/7/e-now");
    // A new id that another record has: refused, and the old keys stay.
    len = fill("g", 5, "clash");
    EXPECT_EQ(isam_update_var(db, rec, len), -1);
    EXPECT_EQ(mu_error.code, 357);
    fill("g", 0, "");
    EXPECT_EQ(isam_find_exact(db, rec), 0);
    fill("e", 0, "");
    EXPECT_EQ(isam_find_exact(db, rec), 17);
    close();
    isamcheck::expect_consistent(name);
}

TEST_F(IsamTest, DeleteMovesToTheFollowingEntry) {
    make();
    five();
    fill("d", 0, "");
    ASSERT_EQ(isam_find_exact(db, rec), 14); // d1
    int32_t d1 = isam_current(db);
    ASSERT_EQ(isam_delete(db), 0);
    // The entry after d1 is now current, but only by number. A loop that deletes several records
    // has to read each one before deleting it.
    EXPECT_NE(isam_current(db), d1);
    EXPECT_EQ(isam_delete(db), -1); // the following record is current, not read
    EXPECT_EQ(mu_error.code, 349);
    ASSERT_EQ(isam_read(db, isam_current(db), rec), 14);
    EXPECT_EQ(text(14), "d/3/d2");
    // The number d1 is read directly here, so the record must be gone from the store and not
    // merely unreachable through an index.
    EXPECT_EQ(isam_read(db, d1, rec), -1); // gone from the store and the index
    EXPECT_EQ(isam_count(db), 4);
    // Deleting the last entry of the index leaves the deleted number current.
    ASSERT_EQ(isam_last(db, rec), 13);
    ASSERT_EQ(isam_delete(db), 0);
    EXPECT_EQ(isam_current(db), 5); // nothing follows f: the last entry, d3 (record 5)
    close();
    isamcheck::expect_consistent(name);
}

TEST_F(IsamTest, DeletingTheOnlyRecordLeavesAnEmptyIndex) {
    make();
    ASSERT_EQ(insert("a", 1), 12);
    int32_t n = isam_current(db);
    ASSERT_EQ(isam_delete(db), 0);
    // With no entry left to move to, the deleted number stays current. A current number other than
    // 0 is therefore no proof that the record exists.
    EXPECT_EQ(isam_current(db), n);
    EXPECT_EQ(isam_count(db), 0);
    EXPECT_EQ(isam_first(db, rec), 0);
}

TEST_F(IsamTest, ChangesNeedAReadCurrentRecord) {
    make();
    EXPECT_EQ(isam_delete(db), -1);
    // 348 stands for no current record at all, in contrast to 349 for one that is current but was
    // not read.
    EXPECT_EQ(mu_error.code, 348);
    int len = fill("a", 1, "");
    EXPECT_EQ(isam_update_var(db, rec, len), -1);
    EXPECT_EQ(mu_error.code, 348);
    EXPECT_EQ(isam_insert(db, rec), -1); // a variable-kind database
    EXPECT_EQ(mu_error.code, 359);
}

TEST_F(IsamTest, FetchIsBoundedByTheCallersBuffer) {
    make();
    ASSERT_EQ(insert("long", 1, std::string(150, 'x')), 162);
    int32_t n = isam_current(db);
    // Without a database the capacity has to be given. The buffer remembers it, which is how
    // isam_fetch knows its limit without a length argument.
    uint8_t* small = isam_alloc_record(nullptr, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(isam_record_capacity(small), 20);
    // The result is the number of bytes delivered, cut to 20, and not the length of the record;
    // isam_record_length gives the full 12 + 150 = 162.
    EXPECT_EQ(isam_fetch(db, n, small), 20);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small), 4), "long");
    isam_free_record(small);
    EXPECT_EQ(isam_record_length(db, n), 162);
}

TEST_F(IsamTest, KeyBytesCompareWithinTheirLength) {
    make();
    // Keys that fill their 8 bytes: the bytes after them (the id) do not count.
    ASSERT_EQ(insert("abcdefgh", 1, "one"), 15);
    ASSERT_EQ(insert("abcdefgh", 2, "two"), 15);
    fill("abcdefgh", 9, "");
    // The searched id is 9 and the records have 1 and 2. A comparison running past the 8 key bytes
    // would reach the id and find nothing.
    ASSERT_EQ(isam_find_exact(db, rec), 15);
    EXPECT_EQ(text(15), "abcdefgh/1/one");
    ASSERT_EQ(isam_next(db, rec), 15);
    EXPECT_EQ(text(15), "abcdefgh/2/two");
    EXPECT_EQ(isam_position(db), kIsamPositioned); // an equal key
    // A bare key of exactly 8 bytes without a terminator; the length comes from the index.
    uint8_t key[8];
    std::memcpy(key, "abcdefgh", 8);
    EXPECT_GT(isam_lookup_key(db, 0, key), 0);
}

TEST_F(IsamTest, BatchesReadPagesInIndexOrder) {
    make();
    five();
    // A batch of two slots: the five entries come as two full pages, one short page and an empty
    // one. The batch itself remembers where to go on, and a result of 0 ends the loop.
    isam_batch* b = isam_new_batch(2);
    ASSERT_NE(b, nullptr);
    std::vector<std::string> pages;
    for (int page = 0; page < 5; ++page) {
        int n = isam_fill_batch(db, b);
        ASSERT_GE(n, 0);
        std::string keys;
        for (int i = 0; i < n; ++i) keys += std::string(reinterpret_cast<char*>(b->keys[i]), 1);
        pages.push_back(keys);
        if (n == 0) break;
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"bd", "dd", "f", ""}));
    b->direction = -1;
    // Setting last to 0 makes the batch start over, here from the end because the direction is -1.
    // The page holds the last two entries, still in ascending order: "df", not "fd".
    b->last = 0;
    ASSERT_EQ(isam_fill_batch(db, b), 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b->keys[0]), 1) + reinterpret_cast<char*>(b->keys[1])[0],
              "df");
    fill("f", 0, "");
    ASSERT_GT(isam_find_exact(db, rec), 0);
    EXPECT_EQ(isam_batch_current(db, b), isam_current(db));
    isam_free_batch(b);
}

TEST_F(IsamTest, AddedIndexesNeedExclusiveUse) {
    make();
    five();
    // The first two payload bytes as a key of type 5 with duplicates allowed.
    const int16_t by_payload[] = {12, 2, 0x85, -1};
    EXPECT_EQ(isam_add_index(db, by_payload, 0, nullptr), -1);
    EXPECT_EQ(mu_error.code, 21);
    close();
    open(kIsamReadWrite | kIsamExclusive);
    std::vector<int32_t> seen;
    // The callback captures nothing and reaches the vector through this static pointer, which is
    // set just before the call.
    static std::vector<int32_t>* progress;
    progress = &seen;
    ASSERT_EQ(isam_add_index(db, by_payload, 0, [](int32_t n) { progress->push_back(n); }), 0)
        << isam_error_text();
    // The callback ran once for each of the five records.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(dos::exists((name + ".nx$").c_str()));
    ASSERT_EQ(isam_select_index(db, 2), 0);
    fill("", 0, "d2");
    ASSERT_EQ(isam_find_exact(db, rec), 14);
    EXPECT_EQ(text(14), "d/3/d2");
    // The payload has one byte and the key of the added index takes two, so this record ends
    // inside that key and must be indexed all the same.
    ASSERT_EQ(insert("h", 8, "a"), 13); // a new record goes into all three indexes
    close();
    isamcheck::expect_consistent(name);

    open(kIsamReadWrite | kIsamExclusive);
    // The added index is found again through NAME.nx$ at the open, beside the two of NAME.nx.
    EXPECT_EQ(db->key_count, 3);
    ASSERT_EQ(isam_drop_added(db), 0);
    EXPECT_EQ(db->key_count, 2);
    EXPECT_FALSE(dos::exists((name + ".nx$").c_str()));
    EXPECT_EQ(isam_drop_added(db), -1);
    EXPECT_EQ(mu_error.code, 358);
    close();
    isamcheck::expect_consistent(name);
}

// Dropping the added indexes with its n-th write failing, for every n until it runs through: it either
// drops them (NAME.nx$ gone, the database reopens with the indexes of NAME.nx) or fails with -1 and keeps
// them (NAME.nx$ there, the database reopens with all its indexes).
TEST_F(IsamTest, ADropWhoseWriteFailsKeepsTheAddedIndexes) {
    const int16_t by_payload[] = {12, 2, 0x85, -1};
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        isam_remove(name.c_str());
        make();
        five();
        close();
        open(kIsamReadWrite | kIsamExclusive);
        ASSERT_EQ(isam_add_index(db, by_payload, 0, nullptr), 0) << isam_error_text();
        // Armed only after the index has been added, so the failing write belongs to the drop.
        dos::fail_write_at(n);
        int r = isam_drop_added(db);
        bool hit = dos::write_count() >= n;
        dos::fail_write_at(0);
        // The close must succeed even after a failed drop, and whether NAME.nx$ exists is looked
        // up only when the database is closed.
        close();
        bool added_there = dos::exists((name + ".nx$").c_str());
        if (r == 0) {
            EXPECT_FALSE(added_there);
        } else {
            EXPECT_EQ(r, -1);
            EXPECT_TRUE(added_there);
        }
        open(kIsamReadWrite | kIsamExclusive);
        // Two indexes from NAME.nx, plus the added one if the drop failed.
        EXPECT_EQ(db->key_count, r == 0 ? 2 : 3);
        close();
        isamcheck::expect_consistent(name);
        if (!hit) {
            EXPECT_EQ(r, 0);
            break;
        }
        if (HasFatalFailure() || n > 100) return;
    }
}

// An index whose filling stops (a unique index over keys that repeat) is taken out of its index file
// again, wherever it was to go: the database reopens with the indexes it had.
TEST_F(IsamTest, AnIndexThatCannotBeFilledLeavesTheFilesAsTheyWere) {
    const int16_t by_payload[] = {12, 2, 0x85, -1};
    const int16_t unique_key[] = {0, 8, 0x01, -1}; // the key field without duplicates: "d" repeats
    const struct {
        const char* what;
        bool added_first; // NAME.nx$ holds an added index already
        // Passed to isam_add_index: 1 puts the new index into NAME.nx, 0 into NAME.nx$.
        int into_nx;
    } cases[] = {
        {"into NAME.nx", false, 1},
        {"into a new NAME.nx$", false, 0},
        {"into NAME.nx$ beside another", true, 0},
        {"into NAME.nx beside NAME.nx$", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        isam_remove(name.c_str());
        make();
        five();
        close();
        open(kIsamReadWrite | kIsamExclusive);
        if (c.added_first) {
            ASSERT_EQ(isam_add_index(db, by_payload, 0, nullptr), 0) << isam_error_text();
        }
        // 2, or 3 when an index was added first. The failed call must leave this number both in
        // the open database and after the reopen.
        int keys = db->key_count;
        EXPECT_EQ(isam_add_index(db, unique_key, c.into_nx, nullptr), -1);
        EXPECT_EQ(db->key_count, keys);
        // The insert must go through the remaining indexes only; a half-built index still attached
        // would take part in it.
        ASSERT_EQ(insert("h", 8, "a"), 13) << isam_error_text(); // the database goes on working
        close();
        EXPECT_EQ(dos::exists((name + ".nx$").c_str()), c.added_first);
        isamcheck::expect_consistent(name);
        open();
        EXPECT_EQ(db->key_count, keys);
        close();
    }
}

TEST_F(IsamTest, NineIndexesRefuseAnother) {
    std::vector<int16_t> keys;
    // Nine one-byte keys at offsets 0 to 8. The one added below is valid in itself, so 346 can
    // only be about the number of indexes.
    for (int i = 0; i < 9; ++i) keys.insert(keys.end(), {static_cast<int16_t>(i), 1, 0x85});
    keys.push_back(-1);
    make(keys.data());
    close();
    open(kIsamReadWrite | kIsamExclusive);
    const int16_t one[] = {10, 1, 0x85, -1};
    EXPECT_EQ(isam_add_index(db, one, 0, nullptr), -1);
    EXPECT_EQ(mu_error.code, 346);
}

TEST_F(IsamTest, FixedKindDatabase) {
    ASSERT_EQ(isam_create(name.c_str(), 20, kKeys), 0) << isam_error_text();
    open();
    EXPECT_EQ(isam_exists(name.c_str()), 1);
    // Every record has 20 bytes here, and calls return 20 whatever the payload. The tests pass 15
    // to text themselves, 12 plus the three letters used.
    EXPECT_EQ(isam_record_capacity(rec), 20);
    fill("k", 1, "one");
    ASSERT_EQ(isam_insert(db, rec), 20);
    fill("j", 2, "two");
    ASSERT_EQ(isam_insert(db, rec), 20);
    fill("x", 2, "dup");
    EXPECT_EQ(isam_insert(db, rec), 0);
    EXPECT_EQ(mu_error.code, 357);
    EXPECT_EQ(isam_count(db), 2);
    ASSERT_EQ(isam_first(db, rec), 20);
    EXPECT_EQ(text(15), "j/2/two");
    // The current record j keeps its id 2, so the unique index must not take the record's own
    // entry for a duplicate. Its new key m sorts after k, which makes it the last.
    fill("m", 2, "new");
    ASSERT_EQ(isam_update(db, rec), 20);
    ASSERT_EQ(isam_last(db, rec), 20);
    EXPECT_EQ(text(15), "m/2/new");
    ASSERT_EQ(isam_delete(db), 0);
    EXPECT_EQ(isam_count(db), 1);
    close();
    open();
    ASSERT_EQ(isam_first(db, rec), 20);
    EXPECT_EQ(text(15), "k/1/one");
}

// One change tried with its n-th write failing, for every n until it runs through without a failure: the
// database stays consistent and reopenable, and holds the change whole or not at all.
enum class Kind { insert, update_same_class, update_other_class, update_new_keys, erase };

// Runs each change in both modes and with a fault at each write in turn. Every round builds the
// database anew, since the round before may have changed it. The change must then be found whole
// if the call reported success, and without any trace if it did not.
TEST_F(IsamTest, AWriteFailingHalfWayLeavesTheDatabaseConsistent) {
    const struct {
        const char* what;
        Kind kind;
    } changes[] = {
        {"insert", Kind::insert},
        {"update in place", Kind::update_same_class},
        {"update into another area", Kind::update_other_class},
        {"update of both keys", Kind::update_new_keys},
        {"delete", Kind::erase},
    };
    for (int mode : {kIsamReadWrite, kIsamReadWrite | kIsamExclusive}) {
        for (const auto& change : changes) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << change.what << ", mode " << mode << ", write " << n);
                isam_remove(name.c_str());
                make(kKeys, 20, 200, 10);
                // Keys run from k0 to k12 and repeat, ids from 100 to 139, payloads from p0 to
                // p39.
                for (int i = 0; i < 40; ++i) // enough records for splits and merges of order-7 trees
                    ASSERT_EQ(
                        insert(("k" + std::to_string(i % 13)).c_str(), 100 + i, "p" + std::to_string(i)),
                        kPayload + 1 + static_cast<int>(std::to_string(i).size()));
                close();
                open(mode);
                // Id 120 comes from i = 20: the key is k7, as 20 % 13 = 7, and the payload p20, 15
                // bytes in all. The update cases below are built around these values.
                fill("", 120, "");
                ASSERT_EQ(isam_select_index(db, 1), 0);
                ASSERT_GT(isam_find_exact(db, rec), 0);
                int32_t target = isam_current(db);
                // Taken before the fault is armed, as the state a failed change must leave.
                storecheck::Report before = storecheck::check(name);

                dos::fail_write_at(n);
                int len = 0;
                bool ok = false;
                switch (change.kind) {
                case Kind::insert:
                    len = fill("new", 999, "fresh");
                    ok = isam_insert_var(db, rec, len) == len;
                    break;
                case Kind::update_same_class:
                    // Same keys and same length as the stored record, so only the payload differs.
                    len = fill("k7", 120, "p2X");
                    ok = isam_update_var(db, rec, len) == len;
                    break;
                case Kind::update_other_class:
                    // 12 + 60 = 72 bytes in place of 15, with unchanged keys, so the record needs
                    // a larger slot while its number has to stay the same.
                    len = fill("k7", 120, std::string(60, 'L'));
                    ok = isam_update_var(db, rec, len) == len;
                    break;
                case Kind::update_new_keys:
                    // Both keys change and the length stays 15, so an old entry must go and a new
                    // one come in each of the two indexes.
                    len = fill("a-new", 998, "p20");
                    ok = isam_update_var(db, rec, len) == len;
                    break;
                case Kind::erase:
                    ok = isam_delete(db) == 0;
                    break;
                }
                // Success and a reached fault do not exclude each other; the branches below go by
                // ok alone, and hit only decides when the loop ends.
                bool hit = dos::write_count() >= n;
                dos::fail_write_at(0);
                close();

                isamcheck::expect_consistent(name);
                storecheck::Report after = storecheck::check(name);
                if (!ok) {
                    // Compares the stored records by number and content, so a half-written record
                    // shows even if the counts agree.
                    EXPECT_EQ(after.records, before.records);
                } else if (change.kind == Kind::insert) {
                    EXPECT_EQ(after.live, before.live + 1);
                } else if (change.kind == Kind::erase) {
                    EXPECT_EQ(after.live, before.live - 1);
                    EXPECT_EQ(after.records.count(target), 0u);
                } else {
                    ASSERT_TRUE(after.records.count(target));
                    // The store keeps 4 bytes ahead of the caller's record, hence len + 4: 76 for
                    // the long update. The record is still found under its old number.
                    EXPECT_EQ(after.records[target].size(), static_cast<std::size_t>(len) + 4);
                }
                if (!hit) {
                    EXPECT_TRUE(ok);
                    break;
                }
                // A fatal failure in a helper ends the whole test, and 400 bounds the rounds if
                // the change never runs without reaching the fault.
                if (HasFatalFailure() || n > 400) return;
            }
        }
    }
}

} // namespace
