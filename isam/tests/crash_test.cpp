// Changes cut short at every one of their writes, as by the death of the copy making them, on each layer of
// the record database: B-tree inserts and deletes, the store's changes, and the object layer's. After every
// cut the next copy that opens the files finds every structure sound, the cut change whole or absent, all
// that was there before still there, and the files taking the next change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "isam/btreev33.h"
#include "isam/dbbytes.h"
#include "isam/dbfile.h"
#include "isam/flen3.h"
#include "isam/isamv3.h"
#include "isam/journal.h"
#include "isam/mu.h"
#include "isam/tests/crash_point.h"
#include "isam/tests/dbfixture.h"
#include "isam/tests/isam_check.h"
#include "isam/tests/store_check.h"
#include "isam/tests/testcard.h"
#include "isam/tests/tree_check.h"
#include "isam/vlen3.h"

namespace {

using crashpoint::Outcome;
using dbtest::IntKey;

// B-trees --------------------------------------------------------------------------------------------------

// The tree's entries as key -> record, from the file's bytes; its shape is checked on the way.
std::map<int32_t, int32_t> tree_entries(const std::string& path) {
    std::vector<treecheck::Entry> entries;
    auto compare = [](const treecheck::Bytes& a, const treecheck::Bytes& b) {
        int32_t x = dbtest::le32(a, 0), y = dbtest::le32(b, 0);
        return (x > y) - (x < y);
    };
    std::string fault = treecheck::check(dbtest::read_file(path), 0, compare, &entries);
    EXPECT_EQ(fault, "");
    std::map<int32_t, int32_t> out;
    for (const auto& e : entries) out[dbtest::le32(e.key, 0)] = e.record;
    return out;
}

struct TreeChange {
    const char* what;
    std::vector<int32_t> inserted; // the tree before: these keys inserted in this order (record = key)
    std::vector<int32_t> deleted;  // ... then these deleted
    bool insert;                   // the change: insert key (else delete it)
    int32_t key;
    int nodes; // the change's effect on the number of nodes in use
};

TEST(CutShort, BtreeInsertAndDelete) {
    dos::set_lock_pause(0);
    auto tens = [](int n) { // 10, 20, ..., 10 n
        std::vector<int32_t> keys;
        for (int i = 1; i <= n; ++i) keys.push_back(10 * i);
        return keys;
    };
    const TreeChange changes[] = {
        {"insert into a leaf", tens(3), {}, true, 25, 0},
        {"insert splitting the root", tens(4), {}, true, 25, 2},
        {"insert splitting a leaf under the root", tens(7), {}, true, 65, 1},
        {"insert splitting a leaf and the root above it", tens(16), {}, true, 165, 3},
        {"insert splitting a leaf and an inner node", tens(25), {}, true, 215, 2},
        {"insert splitting into freed nodes", {1, 2, 3, 4, 5}, {1}, true, 6, 2},
        {"delete from a leaf", tens(3), {}, false, 20, 0},
        {"delete borrowing from the right sibling", {1, 2, 3, 4, 5, 6}, {}, false, 1, 0},
        {"delete merging into a new root", {1, 2, 3, 4, 5}, {}, false, 1, -2},
        {"delete merging a leaf and its parent", tens(17), {}, false, 10, -3},
        {"delete of an inner key, borrowing", tens(7), {}, false, 30, 0},
    };
    for (int mode : {kFlenShared, kFlenExclusive}) {
        for (const TreeChange& c : changes) {
            SCOPED_TRACE(testing::Message() << c.what << (mode == kFlenShared ? ", shared" : ", exclusive"));
            dostest::TempDir dir;
            std::string path = dir.file("t.nx");
            FlenDesc* d = dbtest::make_small_tree(path, mode);
            ASSERT_NE(d, nullptr);
            for (int32_t k : c.inserted) ASSERT_EQ(btree_insert(d, IntKey(k).data(), k), k);
            for (int32_t k : c.deleted) ASSERT_EQ(btree_delete(d, IntKey(k).data()), k);
            ASSERT_EQ(flen_close(d), 0);
            std::map<int32_t, int32_t> before = tree_entries(path);
            std::map<int32_t, int32_t> after = before;
            if (c.insert)
                after[c.key] = c.key;
            else
                after.erase(c.key);
            int32_t nodes = dbtest::slot_of(path).live;

            FlenDesc* cut = nullptr;
            crashpoint::Change change{[&] { cut = flen_open(path.c_str(), mode); },
                                      [&] {
                                          if (cut == nullptr) return false;
                                          return c.insert
                                                     ? btree_insert(cut, IntKey(c.key).data(), c.key) == c.key
                                                     : btree_delete(cut, IntKey(c.key).data()) == c.key;
                                      }};
            crashpoint::Files files({path});
            // Whole, the change has the effect on the nodes that the table gives.
            ASSERT_EQ(crashpoint::cut(change, 0), Outcome::done);
            EXPECT_EQ(tree_entries(path), after);
            EXPECT_EQ(dbtest::slot_of(path).live, nodes + c.nodes);

            crashpoint::sweep(files, change, [&](int, Outcome o) {
                FlenDesc* next = flen_open(path.c_str(), mode); // plays back what the cut change left
                ASSERT_NE(next, nullptr) << mu_error_text();
                EXPECT_FALSE(next->mode & kFlenReadOnly);
                ASSERT_EQ(flen_close(next), 0);
                EXPECT_FALSE(dos::exists((path + "-journal").c_str()));
                std::map<int32_t, int32_t> now = tree_entries(path);
                if (o == Outcome::done)
                    EXPECT_EQ(now, after);
                else
                    EXPECT_TRUE(now == before || now == after) << "neither before nor after the change";
                next = flen_open(path.c_str(), mode);
                ASSERT_NE(next, nullptr);
                EXPECT_EQ(btree_insert(next, IntKey(1000).data(), 1000), 1000);
                ASSERT_EQ(flen_close(next), 0);
                now[1000] = 1000;
                EXPECT_EQ(tree_entries(path), now);
            });
        }
    }
}

// A copy that freed nodes itself (a delete that merges) and then reuses them (an insert that splits), with
// its node cache in place: the old bytes its journal keeps of a reused node are the freed block's, so a cut
// insert leaves the freed chain and the tree as they were.
TEST(CutShort, BtreeInsertIntoNodesThisCopyFreed) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    std::string path = dir.file("t.nx");
    FlenDesc* d = dbtest::make_small_tree(path, kFlenShared);
    ASSERT_NE(d, nullptr);
    for (int32_t k = 1; k <= 5; ++k) ASSERT_EQ(btree_insert(d, IntKey(k).data(), k), k);
    ASSERT_EQ(flen_close(d), 0);
    std::map<int32_t, int32_t> before = tree_entries(path);
    before.erase(1);
    std::map<int32_t, int32_t> after = before;
    after[6] = 6;

    FlenDesc* cut = nullptr;
    crashpoint::Change change{[&] {
                                  cut = flen_open(path.c_str(), kFlenShared);
                                  if (cut != nullptr && btree_delete(cut, IntKey(1).data()) != 1)
                                      cut = nullptr;
                              },
                              [&] { return cut != nullptr && btree_insert(cut, IntKey(6).data(), 6) == 6; }};
    crashpoint::Files files({path});
    crashpoint::sweep(files, change, [&](int, Outcome o) {
        FlenDesc* next = flen_open(path.c_str(), kFlenShared);
        ASSERT_NE(next, nullptr) << mu_error_text();
        ASSERT_EQ(flen_close(next), 0);
        std::map<int32_t, int32_t> now = tree_entries(path);
        if (o == Outcome::done)
            EXPECT_EQ(now, after);
        else
            EXPECT_TRUE(now == before || now == after) << "neither before nor after the change";
    });
}

// The journal --------------------------------------------------------------------------------------------

// Copies started from one process that had used the journal (as the copies of a program that forks are):
// one copy's change leaves its records in the journal file beside the files, the next copy's change is cut
// after its first records, laid out like the first ones of the change before. Only the cut change's own
// records are played back: the bytes it never touched keep what the change before wrote.
TEST(CutShort, OnlyTheCutChangesRecordsArePlayedBack) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    const std::string path = dir.file("blocks");
    constexpr int kHeader = 250, kMark = 18, kRun = 100;
    const int64_t offsets[] = {1000, 2000, 3000};
    std::vector<uint8_t> start(4096, 0);
    db_put16(start.data() + kMark, kJournalMarkClean);
    dbtest::write_file(path, start);
    // Writes fill over the first `writes` places, each with a write of its own; finish: the change's last
    // write (the header, its mark clean), else the copy dies with the change under way.
    auto change = [&](uint8_t fill, int writes, bool finish) {
        DbJournal j;
        journal_init(&j, path.c_str());
        journal_set_header(&j, kHeader, kMark);
        int h = dos::open_shared(path.c_str());
        if (h < 0) return false;
        int file = journal_add_file(&j, h, path.c_str(), kHeader);
        const std::vector<uint8_t> run(kRun, fill);
        for (int i = 0; i < writes; ++i)
            if (journal_write(&j, file, offsets[i], run.data(), run.size()) != kRun) return false;
        if (!finish) return true;
        std::vector<uint8_t> header(start.begin(), start.begin() + kHeader);
        header[100] = fill;
        bool done = journal_finish(&j, file, 0, header.data(), header.size()) == kHeader;
        dos::close_file(h);
        return done;
    };
    ASSERT_TRUE(change('p', 1, true)); // this process's own change, before the copies start
    auto in_copy = [&](uint8_t fill, int writes, bool finish) {
        dostest::Child copy([&](dostest::Channel&) { return change(fill, writes, finish) ? 10 : 11; });
        return copy.wait();
    };
    ASSERT_EQ(in_copy('a', 3, true), 10);
    const std::vector<uint8_t> before = dbtest::read_file(path);
    ASSERT_EQ(in_copy('b', 1, false), 10); // dies with its change under way, the file marked
    ASSERT_EQ(dbtest::le16(dbtest::read_file(path), kMark), kJournalMarkChanged);

    DbJournal next;
    journal_init(&next, path.c_str());
    journal_set_header(&next, kHeader, kMark);
    ASSERT_EQ(journal_recover(&next), 1) << mu_error_text();
    const std::vector<uint8_t> after = dbtest::read_file(path);
    ASSERT_EQ(after.size(), before.size());
    for (int64_t at : offsets)
        EXPECT_TRUE(std::equal(after.begin() + at, after.begin() + at + kRun, before.begin() + at))
            << "the bytes at " << at << " are not as the change before left them";
    EXPECT_TRUE(after == before) << "the file is not as the change before left it";
}

// The store --------------------------------------------------------------------------------------------

struct StoreChange {
    const char* what;
    std::function<bool(vlen_store*)> run;
    int32_t recno;     // the record it changes
    std::string after; // its data afterwards; empty: deleted (or, for a new number, unchanged)
    int counted;       // the change's effect on the numbers given out and not freed
};

TEST(CutShort, StoreChanges) {
    dos::set_lock_pause(0);
    const std::string in_class(34, 'C'), other_class(70, 'O'), same(30, 'S'), appended(300, 'A');
    const StoreChange changes[] = {
        {"a new number from the freed list", [](vlen_store* s) { return vlen_new_recno(s) == 2; }, 0, "", 1},
        {"a write in place", [&](vlen_store* s) { return vlen_write(s, 3, same.data(), 30) == 30; }, 3, same,
         0},
        {"a write of another length in the same class",
         [&](vlen_store* s) { return vlen_write(s, 3, in_class.data(), 34) == 34; }, 3, in_class, 0},
        {"a write into another class, taking a freed area",
         [&](vlen_store* s) { return vlen_write(s, 3, other_class.data(), 70) == 70; }, 3, other_class, 0},
        {"a write into another class, appended",
         [&](vlen_store* s) { return vlen_write(s, 1, appended.data(), 300) == 300; }, 1, appended, 0},
        {"a first write of a number given out", [](vlen_store* s) { return vlen_write(s, 6, "new", 3) == 3; },
         6, "new", 0},
        {"a delete", [](vlen_store* s) { return vlen_delete(s, 4) == 60; }, 4, "", -1},
    };
    for (int mode : {0x81, 0x41}) {
        for (const StoreChange& c : changes) {
            SCOPED_TRACE(testing::Message() << c.what << ", mode " << mode);
            dostest::TempDir dir;
            std::string name = dir.file("cards");
            ASSERT_EQ(vlen_create(name.c_str(), 50, 800, 25, 1024), 0);
            vlen_store* s = vlen_open(name.c_str(), mode);
            ASSERT_NE(s, nullptr);
            for (const std::string& data : {std::string(30, '1'), std::string(30, '2'), std::string(30, '3'),
                                            std::string(60, '4'), std::string(60, '5')}) {
                int32_t n = vlen_new_recno(s);
                ASSERT_EQ(vlen_write(s, n, data.data(), static_cast<int>(data.size())),
                          static_cast<int>(data.size()));
            }
            ASSERT_EQ(vlen_new_recno(s), 6);  // given out, not yet written
            ASSERT_EQ(vlen_delete(s, 5), 60); // a freed area of class 75
            ASSERT_EQ(vlen_delete(s, 2), 30); // a freed area of class 50, number 2 reused first
            ASSERT_EQ(vlen_close(s), 0);
            storecheck::Report before = storecheck::check(name);
            ASSERT_TRUE(before.ok) << before.problem;
            auto after = before.records;
            if (c.recno != 0 && c.after.empty())
                after.erase(c.recno);
            else if (c.recno != 0)
                after[c.recno].assign(c.after.begin(), c.after.end());

            vlen_store* cut = nullptr;
            crashpoint::Change change{[&] { cut = vlen_open(name.c_str(), mode); },
                                      [&] { return cut != nullptr && c.run(cut); }};
            crashpoint::Files files({name + ".mp", name + ".st"});
            crashpoint::sweep(files, change, [&](int, Outcome o) {
                vlen_store* next = vlen_open(name.c_str(), mode); // plays back what the cut change left
                ASSERT_NE(next, nullptr) << mu_error_text();
                EXPECT_FALSE(vlen_mode(next) & kVlenReadOnly);
                ASSERT_EQ(vlen_close(next), 0);
                EXPECT_FALSE(dos::exists((name + ".mp-journal").c_str()));
                storecheck::Report now = storecheck::check(name);
                EXPECT_TRUE(now.ok) << now.problem;
                EXPECT_EQ(now.mark, 42);
                bool whole = now.records == after && now.counted == before.counted + c.counted;
                bool absent = now.records == before.records && now.counted == before.counted;
                if (o == Outcome::done)
                    EXPECT_TRUE(whole);
                else
                    EXPECT_TRUE(whole || absent) << "neither before nor after the change";
                next = vlen_open(name.c_str(), mode);
                ASSERT_NE(next, nullptr);
                int32_t more = vlen_new_recno(next);
                EXPECT_GT(more, 0);
                EXPECT_EQ(vlen_write(next, more, std::string(60, 'm').data(), 60), 60);
                ASSERT_EQ(vlen_close(next), 0);
                storecheck::Report last = storecheck::check(name);
                EXPECT_TRUE(last.ok) << last.problem;
                EXPECT_EQ(last.live, now.live + 1);
            });
        }
    }
}

// A journal as the earlier build wrote it: magic "QVJRNL02", each record's check FNV-1a (32-bit) of the salt
// (4 bytes) and the record's bytes. Rewrites a journal of this build so; false when there is none.
bool AsEarlierJournal(const std::string& path) {
    if (!dos::exists(path.c_str())) return false;
    std::vector<uint8_t> bytes = dbtest::read_file(path);
    if (bytes.size() < 16 || std::memcmp(bytes.data(), "QVJRNL03", 8) != 0) return false;
    bytes[7] = '2';
    uint8_t salt[4];
    std::memcpy(salt, bytes.data() + 8, 4);
    auto fnv = [](const uint8_t* p, std::size_t n, uint32_t h) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
        return h;
    };
    for (std::size_t at = 16; at + 20 <= bytes.size();) {
        std::size_t n = static_cast<uint32_t>(dbtest::le32(bytes, at + 4));
        if (at + 16 + n + 4 > bytes.size()) break;
        uint32_t check = fnv(bytes.data() + at, 16 + n, fnv(salt, 4, 2166136261u));
        for (int i = 0; i < 4; ++i) bytes[at + 16 + n + i] = static_cast<uint8_t>(check >> (8 * i));
        at += 16 + n + 4;
    }
    dbtest::write_file(path, bytes);
    return true;
}

// A change cut short whose journal the earlier build wrote is played back all the same.
TEST(CutShort, AJournalOfTheEarlierBuildIsPlayedBack) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    std::string name = dir.file("cards");
    ASSERT_EQ(vlen_create(name.c_str(), 50, 800, 25, 1024), 0);
    vlen_store* s = vlen_open(name.c_str(), 0x81);
    ASSERT_NE(s, nullptr);
    for (char c : std::string("12345")) {
        std::string data(30 + 10 * (c - '1'), c);
        ASSERT_EQ(vlen_write(s, vlen_new_recno(s), data.data(), static_cast<int>(data.size())),
                  static_cast<int>(data.size()));
    }
    ASSERT_EQ(vlen_close(s), 0);
    storecheck::Report before = storecheck::check(name);
    ASSERT_TRUE(before.ok) << before.problem;

    vlen_store* cut = nullptr;
    crashpoint::Change change{[&] { cut = vlen_open(name.c_str(), 0x81); },
                              [&] { return cut != nullptr && vlen_delete(cut, 4) == 60; }};
    crashpoint::Files files({name + ".mp", name + ".st"});
    int earlier = 0;
    crashpoint::sweep(files, change, [&](int, Outcome o) {
        const bool converted = AsEarlierJournal(name + ".mp-journal");
        earlier += converted ? 1 : 0;
        vlen_store* next = vlen_open(name.c_str(), 0x81);
        ASSERT_NE(next, nullptr) << mu_error_text();
        ASSERT_EQ(vlen_close(next), 0);
        storecheck::Report now = storecheck::check(name);
        EXPECT_TRUE(now.ok) << now.problem;
        EXPECT_EQ(now.mark, 42);
        if (converted && o == Outcome::failed) {
            EXPECT_EQ(now.records, before.records);
        }
    });
    EXPECT_GT(earlier, 0);
}

// The object layer --------------------------------------------------------------------------------------

using dbtest::Card;

std::unique_ptr<DBFile> open_db(const std::string& name, int flags) {
    auto db = std::make_unique<DBFile>(nullptr, 0);
    Card prototype;
    db->Describe(prototype);
    db->Open(name.c_str(), flags);
    return db;
}

// The cards of the database in key order, as "key=text"; the files' structures are checked on the way,
// after an open has played back what a change cut short left.
std::vector<std::string> cards_of(const std::string& name) {
    open_db(name, 0x202);
    EXPECT_FALSE(dos::exists((name + ".mp-journal").c_str()));
    isamcheck::expect_consistent(name);
    std::vector<std::string> out;
    auto db = open_db(name, 0x202);
    EXPECT_TRUE(db->IsOpen());
    if (!db->IsOpen()) return out;
    for (int s = db->First(); s == 0 && db->Count() > 0;) {
        Card c;
        db->Get(c);
        out.push_back(c.fields.at(0) + "=" + (c.fields.size() > 1 ? c.fields[1] : ""));
        if (db->Next() != 0) break;
    }
    EXPECT_EQ(static_cast<int32_t>(out.size()), db->Count());
    return out;
}

struct DBChange {
    const char* what;
    std::function<bool(DBFile&)> run;
    std::vector<std::string> after; // the cards afterwards
};

// Finds the card of the key and locks it; false when that fails.
bool lock_card(DBFile& db, const std::string& key, Card* card) {
    Card k{key};
    return db.Find(k, *card, 1) == 0 && db.Lock(card) == 0;
}

TEST(CutShort, ObjectLayerChanges) {
    dos::set_lock_pause(0);
    const std::vector<std::string> keys = {"appel", "boom", "fiets", "huis", "kaas",  "lamp",  "muis",
                                           "neus",  "oor",  "pen",   "raam", "stoel", "tafel", "vis"};
    std::vector<std::string> before;
    for (const std::string& k : keys) before.push_back(k + "=" + k + " text");
    auto with = [&](std::vector<std::string> cards, const std::string& gone, const std::string& added) {
        std::vector<std::string> out;
        for (const std::string& c : cards)
            if (c.rfind(gone + "=", 0) != 0) out.push_back(c);
        if (!added.empty()) out.push_back(added);
        std::sort(out.begin(), out.end());
        return out;
    };
    const DBChange changes[] = {
        {"insert",
         [](DBFile& db) {
             Card c{"jas", "coat"};
             return db.Insert(c) == 0;
         },
         with(before, "", "jas=coat")},
        {"update without a key change",
         [](DBFile& db) {
             Card c;
             if (!lock_card(db, "kaas", &c)) return false;
             c.fields[1] = std::string(120, 'K'); // into another size class
             return db.Update(&c) == 0;
         },
         with(before, "kaas", "kaas=" + std::string(120, 'K'))},
        {"update with a key change",
         [](DBFile& db) {
             Card c;
             if (!lock_card(db, "kaas", &c)) return false;
             c.fields = {"zeep", "soap"};
             return db.Update(&c) == 0;
         },
         with(before, "kaas", "zeep=soap")},
        {"delete",
         [](DBFile& db) {
             Card k{"fiets"}, c;
             return db.Find(k, c, 1) == 0 && db.Delete(c) == 0;
         },
         with(before, "fiets", "")},
    };
    for (const DBChange& c : changes) {
        SCOPED_TRACE(c.what);
        dostest::TempDir dir;
        std::string name = dir.file("private");
        {
            auto db = open_db(name, 0x002);
            ASSERT_TRUE(db->IsOpen());
            for (const std::string& k : keys) {
                Card card{k, k + " text"};
                ASSERT_EQ(db->Insert(card), 0);
            }
        }
        ASSERT_EQ(cards_of(name), before);
        std::unique_ptr<DBFile> cut;
        crashpoint::Change change{[&] { cut = open_db(name, 0x202); },
                                  [&] { return cut->IsOpen() && c.run(*cut); }};
        crashpoint::Files files({name + ".mp", name + ".st", name + ".nx"});
        crashpoint::sweep(files, change, [&](int, Outcome o) {
            std::vector<std::string> now = cards_of(name);
            if (o == Outcome::done)
                EXPECT_EQ(now, c.after);
            else
                EXPECT_TRUE(now == before || now == c.after) << "neither before nor after the change";
            EXPECT_FALSE(dos::exists((name + ".mp-journal").c_str()));
            auto next = open_db(name, 0x202);
            ASSERT_TRUE(next->IsOpen());
            Card more{"wolk", "cloud"};
            EXPECT_EQ(next->Insert(more), 0);
            next.reset();
            now.push_back("wolk=cloud");
            std::sort(now.begin(), now.end());
            EXPECT_EQ(cards_of(name), now);
        });
    }
}

// A change cut short leaves a journal that holds bytes of the index file too; another copy holds the index
// file's own header lock (as a flush does) at the moment the next copy would play the journal back: the
// playback waits for that lock rather than write the index under it, and the open is refused as busy until
// the lock is free.
TEST(CutShort, ThePlaybackWaitsForTheIndexFilesLock) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    std::string name = dir.file("private");
    {
        auto db = open_db(name, 0x002);
        ASSERT_TRUE(db->IsOpen());
        for (const char* key : {"appel", "boom", "fiets"}) {
            Card card{key, "text"};
            ASSERT_EQ(db->Insert(card), 0);
        }
    }
    std::unique_ptr<DBFile> cut;
    crashpoint::Change change{[&] { cut = open_db(name, 0x202); },
                              [&] {
                                  Card card{"huis", "house"};
                                  return cut->Insert(card) == 0;
                              }};
    int writes = 0;
    crashpoint::Files files({name + ".mp", name + ".st", name + ".nx"});
    ASSERT_EQ(crashpoint::cut(change, 0, &writes), Outcome::done);
    files.restore();
    ASSERT_EQ(crashpoint::cut(change, writes - 1),
              Outcome::failed); // the index is written, the change not ended
    ASSERT_TRUE(dos::exists((name + ".mp-journal").c_str()));

    dostest::Child holder([&](dostest::Channel& ch) {
        int h = dos::open_shared((name + ".nx").c_str());
        if (h < 0 || dos::lock_byte0(h) != 0) return 1;
        ch.send('H');
        ch.receive();
        dos::close_file(h);
        return 0;
    });
    ASSERT_EQ(holder.receive(), 'H');
    mu_error = MuError{};
    EXPECT_EQ(isam_open(name.c_str(), kIsamReadWrite), nullptr);
    EXPECT_EQ(mu_error.code, 13);
    EXPECT_TRUE(dos::exists((name + ".mp-journal").c_str()));
    holder.send('x');
    EXPECT_EQ(holder.wait(), 0);
    EXPECT_EQ(cards_of(name), (std::vector<std::string>{"appel=text", "boom=text", "fiets=text"}));
}

// Making a database: cut at any write, the name then holds a whole, empty database or none at all, and can be
// made (or opened) and used.
TEST(CutShort, ObjectLayerCreate) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    std::string name = dir.file("new");
    crashpoint::Change change{[] {},
                              [&] {
                                  DBFile db(nullptr, 0);
                                  Card prototype;
                                  db.Describe(prototype);
                                  return db.Create(name.c_str()) == 0;
                              }};
    crashpoint::Files files({name + ".mp", name + ".st", name + ".nx"});
    crashpoint::sweep(files, change, [&](int, Outcome o) {
        // A database that opens is whole; one that does not leaves the name free.
        auto db = open_db(name, 0x202);
        if (o == Outcome::done) {
            EXPECT_TRUE(db->IsOpen());
        }
        if (!db->IsOpen()) {
            db = open_db(name, 0x002); // creates it
            ASSERT_TRUE(db->IsOpen()) << mu_error_text();
        }
        EXPECT_EQ(db->Count(), 0);
        Card card{"eerste", "first"};
        EXPECT_EQ(db->Insert(card), 0);
        db.reset();
        EXPECT_EQ(cards_of(name), std::vector<std::string>{"eerste=first"});
    });
}

} // namespace
