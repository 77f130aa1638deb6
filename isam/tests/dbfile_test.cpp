// The object layer: DBRecord's packing, CollateKeys, DBFile's statuses, record locks between running copies
// (also of a copy that was killed), a database without records, and four copies changing one database at
// once.
#include "isam/dbfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "isam/isamv3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"
#include "isam/tests/isam_check.h"
#include "isam/tests/testcard.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace {

using dostest::Channel;
using dostest::Child;

using dbtest::Card;

std::unique_ptr<DBFile> open_db(const std::string& name, int flags) {
    auto db = std::make_unique<DBFile>(nullptr, 0);
    Card prototype;
    db->Describe(prototype);
    db->Open(name.c_str(), flags);
    return db;
}

class DBFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dos::set_lock_pause(0);
        name = dir.file("private");
        db = open_db(name, 0x002);
        ASSERT_TRUE(db->IsOpen());
    }
    Card add(const std::string& key, const std::string& text) {
        Card c{key, text};
        EXPECT_EQ(db->Insert(c), 0);
        return c;
    }
    Card current() {
        Card c;
        db->Get(c);
        return c;
    }

    dostest::TempDir dir;
    std::string name;
    std::unique_ptr<DBFile> db;
};

TEST(DBRecordPacking, HelpersRoundTrip) {
    uint8_t buf[32] = {};
    uint8_t* p = DBRecord::PutShort(buf, -2);
    p = DBRecord::PutLong(p, 70000);
    p = DBRecord::PutChar(p, 0xAB);
    p = DBRecord::PutString(p, "huis");
    p = DBRecord::PutString(p, nullptr);
    EXPECT_EQ(p - buf, 2 + 4 + 1 + 5 + 1);
    int16_t s;
    int32_t l;
    uint8_t c;
    char* text = nullptr;
    char* empty = reinterpret_cast<char*>(1);
    const uint8_t* q = DBRecord::GetShort(buf, &s);
    q = DBRecord::GetLong(q, &l);
    q = DBRecord::GetChar(q, &c);
    q = DBRecord::GetString(q, &text);
    q = DBRecord::GetString(q, &empty);
    EXPECT_EQ(q, p);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(l, 70000);
    EXPECT_EQ(c, 0xAB);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "huis");
    EXPECT_EQ(empty, nullptr); // an empty text comes back as null
    delete[] text;
    EXPECT_EQ(DBRecord::DupString(nullptr), nullptr);
}

TEST(DBRecordPacking, PackToRefusesATooLargeRecordAndZeroesOtherwise) {
    Card big{std::string(60, 'x')};
    uint8_t buf[64];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(big.PackTo(buf, 40), 1);
    EXPECT_EQ(buf[0], '#'); // nothing written
    Card small{"ab"};
    EXPECT_EQ(small.PackTo(buf, 64), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(buf), "ab");
    EXPECT_EQ(buf[63], 0);
}

TEST(Collate, FoldedKeysCompareWithinTheirLength) {
    std::string a = std::string(50, 'a') + "b-beyond";
    std::string b = std::string(50, 'a') + "c-beyond";
    const uint8_t* x = reinterpret_cast<const uint8_t*>(a.data());
    const uint8_t* y = reinterpret_cast<const uint8_t*>(b.data());
    EXPECT_EQ(CollateKeys(50, 0x18, x, y), 0);
    EXPECT_LT(CollateKeys(51, 0x18, x, y), 0);
    const uint8_t* upper = reinterpret_cast<const uint8_t*>("Huis\0\0\0\0");
    const uint8_t* lower = reinterpret_cast<const uint8_t*>("huis\0\0\0\0");
    CollateExact = 0;
    EXPECT_EQ(CollateKeys(8, 0x98, upper, lower), 0);
    CollateExact = 1;
    EXPECT_NE(CollateKeys(8, 0x98, upper, lower), 0);
    EXPECT_EQ(CollateKeys(8, 0x05, upper, reinterpret_cast<const uint8_t*>("zzzz\0\0\0\0")),
              0); // not folded text
}

TEST(DBFileOpen, ClosedDatabaseAnswersNine) {
    DBFile db(nullptr, 0x202);
    EXPECT_EQ(db.Open(nullptr, 0x202), 1);
    EXPECT_FALSE(db.IsOpen());
    Card c{"x"}, r;
    EXPECT_EQ(db.Find(c, r, 0), 9);
    EXPECT_EQ(db.First(), 9);
    EXPECT_EQ(db.Next(), 9);
    EXPECT_EQ(db.Insert(c), 9);
    EXPECT_EQ(db.Lock(&c), 9);
    EXPECT_EQ(db.Update(&c), 9);
    EXPECT_EQ(db.Delete(c), 9);
    EXPECT_EQ(db.Release(), 9);
    EXPECT_EQ(db.Get(c), 9);
    EXPECT_EQ(db.Count(), -1);
}

TEST(DBFileOpen, CreatesOnlyWhenAllowed) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    const struct {
        int flags;
        int status;
        bool created;
    } cases[] = {
        {0x202, 1, false}, // the private dictionary's: never create
        {0x001, 1, false}, // read only
        {0x002, 0, true},  {0x402, 0, true}, {0x802, 0, true},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << std::hex << c.flags);
        std::string name = dir.file("db" + std::to_string(i++));
        auto db = open_db(name, c.flags);
        EXPECT_EQ(db->Status(), c.status);
        EXPECT_EQ(db->IsOpen(), c.created);
        EXPECT_EQ(DBFile::Exists(name.c_str()), c.created);
        EXPECT_EQ(dos::exists((name + ".nx").c_str()), c.created);
    }
}

TEST_F(DBFileTest, InsertStatuses) {
    Card c{"huis", "house"};
    EXPECT_EQ(c.RecNo(), -1);
    EXPECT_EQ(db->Insert(c), 0);
    EXPECT_GT(c.RecNo(), 0);
    EXPECT_EQ(db->CurrentRecNo(), c.RecNo());
    Card big{"groot", std::string(801 - 7, 'x')}; // packed size 801
    ASSERT_EQ(big.PackedSize(), 801);
    EXPECT_EQ(db->Insert(big), 8);
    EXPECT_EQ(db->Status(), 0); // the stored status is unchanged
    Card fits{"groot", std::string(800 - 7, 'x')};
    EXPECT_EQ(db->Insert(fits), 0);
    EXPECT_EQ(db->Count(), 2);
    db->Close();
    auto reader = open_db(name, 0x001);
    ASSERT_TRUE(reader->IsOpen());
    EXPECT_EQ(reader->Insert(c), 9);
}

struct FindRow {
    const char* word;
    int exact;
    int status;
    const char* found; // second field of the card found
};

TEST_F(DBFileTest, FindStatuses) {
    Card none{"huis"}, r;
    EXPECT_EQ(db->Find(none, r, 0), 2); // empty
    add("boom", "tree");
    add("Huis", "house, capital");
    add("huis", "house");
    add("water", "water");
    const FindRow rows[] = {
        {"huis", 0, 0, "house, capital"}, // folded: the first that folds equal
        {"HUIS", 0, 0, "house, capital"}, {"huis", 1, 0, "house"},
        {"Huis", 1, 0, "house, capital"}, {"HUIS", 1, 2, nullptr}, // no exact match
        {"zee", 0, 0, "water"},                                    // above every key: the last card
        {"appel", 0, 0, "tree"},          {"boom", 1, 0, "tree"},
    };
    for (const FindRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.word << " exact " << row.exact);
        Card key{row.word}, result{"untouched"};
        EXPECT_EQ(db->Find(key, result, row.exact), row.status);
        EXPECT_EQ(CollateExact, 1);
        if (row.found) {
            EXPECT_EQ(result.second(), row.found);
            EXPECT_EQ(result.RecNo(), db->CurrentRecNo());
        } else {
            EXPECT_EQ(result.key(), "untouched");
        }
    }
    Card big{std::string(801, 'x')};
    EXPECT_EQ(db->Find(big, r, 0), 8);
}

TEST_F(DBFileTest, NavigationStatuses) {
    add("b", "2");
    add("a", "1");
    add("c", "3");
    const struct {
        int (DBFile::*step)();
        int status;
        const char* key;
    } steps[] = {
        {&DBFile::First, 0, "a"}, {&DBFile::Prev, 1, "a"}, {&DBFile::Next, 0, "b"}, {&DBFile::Next, 0, "c"},
        {&DBFile::Next, 1, "c"},  {&DBFile::Last, 0, "c"}, {&DBFile::Prev, 0, "b"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ((db.get()->*s.step)(), s.status);
        EXPECT_EQ(current().key(), s.key); // at the ends the buffer still holds the last card
    }
    int32_t b = db->CurrentRecNo();
    EXPECT_EQ(db->GoTo(b), 0);
    EXPECT_EQ(current().key(), "b");
    EXPECT_EQ(db->GoTo(-1), 0);
    EXPECT_EQ(db->GoTo(99), 1);
}

TEST_F(DBFileTest, LockUpdateReleaseStatuses) {
    Card a = add("a", "old a");
    Card b = add("b", "old b");
    EXPECT_EQ(db->Lock(&a), 0);
    EXPECT_TRUE(db->IsLocked());
    EXPECT_EQ(db->Lock(&b), 1); // one lock at a time
    b.fields[1] = "new b";
    EXPECT_EQ(db->Update(&b), 11); // not the locked card: the lock goes
    EXPECT_FALSE(db->IsLocked());
    EXPECT_EQ(db->Lock(&a), 0);
    EXPECT_EQ(db->Release(), 0);
    EXPECT_EQ(db->Update(&a), 11); // after Release
    EXPECT_EQ(db->Lock(&a), 0);
    a.fields[1] = "new a";
    EXPECT_EQ(db->Update(&a), 0);
    EXPECT_FALSE(db->IsLocked());
    Card back;
    Card key{"a"};
    ASSERT_EQ(db->Find(key, back, 1), 0);
    EXPECT_EQ(back.second(), "new a");
    EXPECT_EQ(db->Lock(&b), 0);
    b.fields[1] = std::string(800, 'x');
    EXPECT_EQ(db->Update(&b), 8); // too long: nothing written, the lock stays
    EXPECT_TRUE(db->IsLocked());
    EXPECT_EQ(db->Release(), 0);
    Card kb{"b"};
    ASSERT_EQ(db->Find(kb, back, 1), 0);
    EXPECT_EQ(back.second(), "old b");
    EXPECT_EQ(db->Update(nullptr), 0); // the status is returned unchanged
}

TEST_F(DBFileTest, AnUpdateReportsAWriteOnlyForAStoredChange) {
    // From the n-th write of an update on, every write fails: the record's write, and with it the
    // release's write of the lock table. Status 0 or 2 (written, only the release failed) must mean
    // that the change is stored.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(testing::Message() << "writes fail from the " << n << "th on");
        auto copy = open_db(dir.file("update" + std::to_string(n)), 0x002);
        ASSERT_TRUE(copy->IsOpen());
        Card a{"a", "old a"};
        ASSERT_EQ(copy->Insert(a), 0);
        ASSERT_EQ(copy->Lock(&a), 0);
        a.fields[1] = "new a";
        dos::fail_writes_from(n);
        int status = copy->Update(&a);
        dos::fail_write_at(0);
        copy->Release();
        copy.reset();
        auto again = open_db(dir.file("update" + std::to_string(n)), 0x002);
        Card back;
        Card key{"a"};
        ASSERT_EQ(again->Find(key, back, 1), 0);
        const bool stored = back.second() == "new a";
        EXPECT_EQ(stored, status == 0 || status == 2) << "status " << status;
    }
}

TEST(DBFileLifetime, ADatabaseClosedByAStaticObjectAtProgramEnd) {
    // Declared before the library's first use in this process (each case runs in a process of its own),
    // so it is destroyed after the library's own program-wide state would be: closing must not need it.
    static std::unique_ptr<DBFile> late;
    static dostest::TempDir dir;
    dos::set_lock_pause(0);
    late = open_db(dir.file("late"), 0x002);
    ASSERT_TRUE(late->IsOpen());
    Card a{"a", "text"};
    EXPECT_EQ(late->Insert(a), 0);
    EXPECT_EQ(late->Lock(&a), 0);
}

TEST_F(DBFileTest, DeleteStatuses) {
    Card a = add("a", "1");
    Card b = add("b", "2");
    Card never{"b", "2"}; // never stored: its number is -1, not the current card's
    EXPECT_EQ(db->Delete(never), 1);
    EXPECT_EQ(db->Lock(&never), 1);
    EXPECT_EQ(db->Count(), 2);
    EXPECT_EQ(db->Delete(a), 0); // the following card becomes current and is read
    EXPECT_EQ(current().key(), "b");
    EXPECT_FALSE(db->IsLocked());
    EXPECT_EQ(db->Count(), 1);
    EXPECT_EQ(db->Delete(a), 1); // gone: it cannot be read to be locked
    EXPECT_EQ(db->Delete(b), 1); // the only card: gone, but no card follows it
    EXPECT_EQ(db->Count(), 0);
    isamcheck::expect_consistent(name);
}

TEST_F(DBFileTest, ADatabaseWithoutCardsEndsEveryLoop) {
    EXPECT_EQ(db->First(), 0); // an empty card
    EXPECT_EQ(db->LastLength(), 0);
    int cards = 0;
    while (db->Next() == 0 && cards < 10) ++cards;
    EXPECT_EQ(cards, 0);
    EXPECT_EQ(db->Last(), 0);
    cards = 0;
    while (db->Prev() == 0 && cards < 10) ++cards;
    EXPECT_EQ(cards, 0);
    // A loop that deletes every card ends too.
    add("x", "1");
    add("y", "2");
    cards = 0;
    for (int s = db->First(); s == 0 && db->Count() > 0 && cards < 10; ++cards) {
        Card c = current();
        db->Delete(c);
    }
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(db->Count(), 0);
}

// A walk of steps passes each record once. A store whose header counts fewer records than its index holds
// entries (damaged from outside) makes a walk fail once it has taken as many steps as there are records,
// forward and backward; steps back and forth within the records go on.
TEST_F(DBFileTest, AWalkLongerThanTheRecordsFails) {
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) add(key, "x");
    db->First();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(i % 2 ? db->Prev() : db->Next(), 0) << i;
    db->Close();
    // Two of the six numbers counted as freed: four records.
    std::string map = name + ".mp";
    dbtest::patch32(map, 12, 2);
    dbtest::patch32(map, 8, 6);
    db = open_db(name, 0x002);
    ASSERT_TRUE(db->IsOpen());
    ASSERT_EQ(db->Count(), 4);
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "backward");
        ASSERT_EQ(forward ? db->First() : db->Last(), 0);
        int steps = 0;
        while ((forward ? db->Next() : db->Prev()) == 0 && steps < 10) ++steps;
        EXPECT_EQ(steps, 4);
        EXPECT_EQ(db->LastLength(), -1) << "the walk ends as if it had reached the end";
    }
}

// The child: its own copy of the program on the same database. Requests: 'u' lock and update "huis",
// 'U' update "huis" in the indexed layer directly (past the object layer's lock), 'd' delete it, 'D' delete
// it directly, 'r' read it (answers with the second field's first letter), 'l' lock it and keep the lock,
// 'q' quit. Answers '+' done, '-' refused.
int copy_of_program(Channel& ch, const std::string& name) {
    dos::set_lock_pause(0);
    auto db = open_db(name, 0x202);
    if (!db->IsOpen()) return 1;
    ch.send('o');
    for (;;) {
        char c = ch.receive();
        Card key{"huis"}, card;
        if (db->Find(key, card, 1) != 0) return 2;
        char answer = '?';
        switch (c) {
        case 'u':
            if (db->Lock(&card) != 0) {
                answer = '-';
                break;
            }
            card.fields[1] = "by the child";
            answer = db->Update(&card) == 0 ? '+' : '?';
            break;
        case 'U': {
            isam_db* raw = isam_open(name.c_str(), kIsamReadWrite);
            uint8_t* rec = isam_alloc_record(raw, 0);
            std::memcpy(rec, "huis", 5);
            int r = isam_find_exact(raw, rec);
            std::memcpy(rec + 5, "X", 2);
            int u = r > 0 ? isam_update_var(raw, rec, r) : -2;
            answer = u == -1 && mu_error.code == 15 ? '-' : (u == r ? '+' : '?');
            isam_free_record(rec);
            isam_close(raw);
            break;
        }
        case 'd':
            answer = db->Delete(card) == 1 ? '-' : '+';
            break;
        case 'D': {
            isam_db* raw = isam_open(name.c_str(), kIsamReadWrite);
            uint8_t* rec = isam_alloc_record(raw, 0);
            std::memcpy(rec, "huis", 5);
            int r = isam_find_exact(raw, rec);
            int d = r > 0 ? isam_delete(raw) : -2;
            answer = d == -1 && mu_error.code == 15 ? '-' : (d == 0 ? '+' : '?');
            isam_free_record(rec);
            isam_close(raw);
            break;
        }
        case 'r':
            answer = card.second().empty() ? '?' : card.second()[0];
            break;
        case 'l':
            answer = db->Lock(&card) == 0 ? '+' : '-';
            break;
        default:
            return 0;
        }
        ch.send(answer);
    }
}

TEST_F(DBFileTest, ACardLockedByAnotherCopyCannotBeChanged) {
    Card huis = add("huis", "old text");
    ASSERT_EQ(db->Lock(&huis), 0);

    Child other([&](Channel& ch) { return copy_of_program(ch, name); });
    ASSERT_EQ(other.receive(), 'o');
    for (char request : {'u', 'U', 'd', 'D'}) {
        SCOPED_TRACE(request);
        other.send(request);
        EXPECT_EQ(other.receive(), '-');
    }
    other.send('r');
    EXPECT_EQ(other.receive(), 'o'); // the old text
    Card key{"huis"}, seen;
    ASSERT_EQ(db->Find(key, seen, 1), 0);
    EXPECT_EQ(seen.second(), "old text");
    EXPECT_EQ(db->Count(), 1);

    huis.fields[1] = "mine";
    ASSERT_EQ(db->Update(&huis), 0); // writes and releases
    other.send('r');
    EXPECT_EQ(other.receive(), 'm');
    other.send('u');
    EXPECT_EQ(other.receive(), '+');
    other.send('q');
    EXPECT_EQ(other.wait(), 0);
    ASSERT_EQ(db->Find(key, seen, 1), 0);
    EXPECT_EQ(seen.second(), "by the child");
    db->Close();
    isamcheck::expect_consistent(name);
}

TEST_F(DBFileTest, ACopyKilledWhileHoldingALockLeavesNoCardLocked) {
    Card huis = add("huis", "old text");
    Child dying([&](Channel& ch) { return copy_of_program(ch, name); });
    ASSERT_EQ(dying.receive(), 'o');
    dying.send('l');
    ASSERT_EQ(dying.receive(), '+');
    EXPECT_EQ(db->Lock(&huis), 1); // held by the other copy
    dying.kill();

    EXPECT_EQ(db->Lock(&huis), 0);
    huis.fields[1] = "after the crash";
    EXPECT_EQ(db->Update(&huis), 0);
    add("boom", "tree");
    EXPECT_EQ(db->Delete(huis), 0);
    db->Close();
    isamcheck::expect_consistent(name);
}

// Four copies insert, update and delete their own cards at once, retrying what a busy lock refused. Each
// writes down the cards it saw saved; afterwards every one of them is there exactly once, with its last text.
int busy_copy(const std::string& name, const std::string& out, int copy) {
    dos::set_lock_pause(300);
    auto db = open_db(name, 0x202);
    for (int i = 0; i < 2000 && !db->IsOpen(); ++i) { // another copy may hold the database for a moment
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        db->Open(name.c_str(), 0x202);
    }
    if (!db->IsOpen()) return 1;
    std::map<std::string, std::string> saved; // key -> text
    auto retry = [](auto op) {
        for (int i = 0; i < 2000; ++i) {
            if (op()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    };
    auto present = [&](const std::string& key, std::string* text) {
        int status = 2;
        Card k{key}, r;
        retry([&] {
            mu_error.code = 0;
            status = db->Find(k, r, 1);
            return status == 0 || mu_error.code != 13;
        });
        if (text) *text = r.second();
        return status == 0;
    };
    // Keys of letters only: a digit ends a folded word.
    auto key_of = [copy](int i) {
        return std::string("card") + char('a' + copy) + char('a' + i / 26) + char('a' + i % 26);
    };
    for (int i = 0; i < 60; ++i) {
        std::string key = key_of(i);
        std::string text = "text " + std::to_string(i);
        Card c{key, text};
        if (!retry([&] { return db->Insert(c) == 0; })) return 2;
        saved[key] = text;
        if (i % 3 == 1) { // update an earlier card of this copy
            std::string earlier = key_of(i - 1);
            Card k{earlier}, card;
            std::string changed = "changed " + std::to_string(i);
            bool done = retry([&] {
                if (db->Find(k, card, 1) != 0) return false;
                int s = db->Lock(&card);
                if (s == 0) {
                    card.fields[1] = changed;
                    s = db->Update(&card); // 2: written, the lock not yet released
                    if (s == 2) s = 0;
                }
                while (db->IsLocked()) db->Release(); // a refused reread keeps the lock
                return s == 0;
            });
            if (!done) return 3;
            saved[earlier] = changed;
        }
        if (i % 5 == 4) { // delete an earlier card of this copy
            std::string victim = key_of(i - 2);
            Card k{victim}, card;
            bool done = retry([&] {
                if (db->Find(k, card, 1) != 0) return !present(victim, nullptr);
                db->Delete(card);
                while (db->IsLocked()) db->Release();
                return !present(victim, nullptr);
            });
            if (!done) return 4;
            saved.erase(victim);
        }
    }
    std::ofstream file(out);
    for (const auto& [key, text] : saved) file << key << "\t" << text << "\n";
    return file ? 0 : 5;
}

TEST_F(DBFileTest, FourCopiesChangingAtOnceLoseNothing) {
    std::vector<std::unique_ptr<Child>> copies;
    for (int copy = 0; copy < 4; ++copy) {
        std::string out = dir.file("saved" + std::to_string(copy));
        copies.push_back(std::make_unique<Child>([=, this](Channel&) { return busy_copy(name, out, copy); }));
    }
    for (auto& c : copies) EXPECT_EQ(c->wait(), 0);

    std::map<std::string, std::string> expected;
    for (int copy = 0; copy < 4; ++copy) {
        std::ifstream in(dir.file("saved" + std::to_string(copy)));
        std::string line;
        while (std::getline(in, line)) {
            std::size_t tab = line.find('\t');
            expected[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    EXPECT_EQ(expected.size(), 4u * (60 - 12));
    std::map<std::string, int> times;
    std::map<std::string, std::string> found;
    for (int s = db->First(); s == 0 && db->Count() > 0;) {
        Card c = current();
        ++times[c.key()];
        found[c.key()] = c.second();
        if (db->Next() != 0) break;
    }
    for (const auto& [key, text] : expected) {
        EXPECT_EQ(times[key], 1) << key;
        EXPECT_EQ(found[key], text) << key;
    }
    EXPECT_EQ(db->Count(), static_cast<int32_t>(expected.size()));
    db->Close();
    isamcheck::expect_consistent(name);
}

} // namespace
