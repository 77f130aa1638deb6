// The private dictionary's card workload on the record database (through DBFile, as the program uses it)
// and on SQLite side by side: insert 100,000 cards, find each by its key word, update 20,000 of them, delete
// them all. Both sides compare keys by the folded comparison of dictionary texts (SQLite through a collation
// that calls FoldCompareExact) and commit every change on its own (SQLite in autocommit, one statement a
// change). SQLite runs as its users run it, in WAL mode, with synchronous=NORMAL (argument 1: a commit
// survives the death of the process, only checkpoints sync) and with synchronous=OFF (argument 0); the
// card store, like SQLite with NORMAL, survives the death of a process and syncs nothing. Each benchmark
// reports cards/s; one iteration is one whole pass.
#include "isam/dbfile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/fold.h"
#include "isam/isamv3.h"

namespace {

// Also the length of every per-card vector below; the generated words stay distinct as long as
// this does not exceed 26^5 = 11,881,376.
constexpr int kCards = 100000;
// The update passes take cards 0 to 19,999 in insertion order, not in the shuffled one.
constexpr int kUpdates = 20000;

// A benchmark that cannot do its work stops with the cause.
[[noreturn]] void give_up(const char* what, int i) {
    std::fprintf(stderr, "%s failed at card %d: %s\n", what, i, isam_error_text());
    std::abort();
}

// A word card: NUL-ended fields; the key is the first 50 bytes, folded text.
class Card : public DBRecord {
public:
    Card() = default;
    Card(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}
    ~Card() = default;
    // PutString returns the position after what it wrote, so the text follows the key's NUL. The
    // buffer's size is not checked here: it has to hold PackedSize() bytes.
    int Pack(uint8_t* buffer, int) override {
        buffer = PutString(buffer, key.c_str());
        PutString(buffer, text.c_str());
        return 0;
    }
    // Reverses Pack. Both scans are bounded by length, so a record that lacks a NUL is not read
    // past its end.
    int Unpack(const uint8_t* buffer, int length) override {
        const char* p = reinterpret_cast<const char*>(buffer);
        key.assign(p, strnlen(p, static_cast<std::size_t>(length)));
        std::size_t at = key.size() + 1;
        // Without this test a key filling the whole record would make the unsigned length - at
        // wrap round to a huge count. The text is then left empty.
        text = at < static_cast<std::size_t>(length)
                   ? std::string(p + at, strnlen(p + at, static_cast<std::size_t>(length) - at))
                   : std::string();
        return 0;
    }
    // The single key lies at offset 0, so Pack has to write the key word first. Key words here
    // have 8 to 10 letters, so the 50 key bytes also take in the NUL and the start of the text.
    int KeyCount() override { return 1; }
    int KeyOffset(int) override { return 0; }
    int KeyLength(int) override { return 50; }
    int KeyType(int) override { return 3; }
    int MinLength() override { return 50; }
    int MaxLength() override { return 800; }
    int SizeStep() override { return 25; }
    // The 2 counts the NULs. Card 0 has a key of 10 letters and a text of 49: 10 + 49 + 2 = 61
    // bytes, above MinLength().
    int PackedSize() override { return static_cast<int>(key.size() + text.size() + 2); }
    int Parse(const char*) override { return 0; }
    int Print(std::ostream&) override { return 0; }
    std::string key, text;
};

// Key words of letters (a digit would end a folded word), in a shuffled order.
struct Workload {
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    // A permutation of the card indices, shared by the find and delete passes of both databases so
    // that they visit the cards in the same order.
    std::vector<int> find_order;
    Workload() {
        // i * 7919 is a bijection modulo 26^5, so the words differ; their order looks random.
        for (int i = 0; i < kCards; ++i) {
            // For i = 0, v is 12345; its base-26 digits, lowest first, are 21, 6, 18, 0, 0, which
            // gives "wvgsaa" and, with the ending for i % 3 == 0, "wvgsaaheid".
            int64_t v = (static_cast<int64_t>(i) * 7919 + 12345) % 11881376;
            std::string k = "w";
            for (int d = 0; d < 5; ++d, v /= 26) k += static_cast<char>('a' + v % 26);
            keys.push_back(k + (i % 3 == 0 ? "heid" : i % 3 == 1 ? "ing" : "en"));
            texts.push_back("translation of " + keys.back() + ", a longer gloss; a note");
        }
        find_order.resize(kCards);
        for (int i = 0; i < kCards; ++i) find_order[i] = i;
        // The fixed seed repeats the same order from run to run with the same standard library.
        std::shuffle(find_order.begin(), find_order.end(), std::mt19937(1995));
    }
};

// Built on the first call and kept until the process ends. The SQLite statements rely on that
// lifetime, as they bind pointers straight into keys.
const Workload& workload() {
    static const Workload w;
    return w;
}

// Makes up a path in the temporary directory and creates nothing. The random number separates
// processes, the serial number separates calls within one.
std::string scratch(const std::string& stem) {
    static int serial = 0;
    std::random_device rd;
    return (std::filesystem::temp_directory_path() /
            ("qv-bench-" + std::to_string(rd()) + "-" + stem + std::to_string(++serial)))
        .string();
}

// The record database ------------------------------------------------------------------------------

struct IsamSide {
    std::string name = scratch("cards");
    std::unique_ptr<DBFile> db;
    // recnos[i] is the record number of card i, filled by insert_all(); updates and deletes
    // address a card by it, so they need insert_all() first.
    std::vector<int32_t> recnos;
    explicit IsamSide(int flags) {
        db = std::make_unique<DBFile>(nullptr, 0);
        Card prototype;
        db->Describe(prototype);
        // Open is tried only when Create returned 0. The flags apply to this Open alone, and are
        // what the two arguments of each benchmark vary.
        if (db->Create(name.c_str()) != 0 || db->Open(name.c_str(), flags) != 0) give_up("open", 0);
    }
    ~IsamSide() {
        // The database is closed before its files are removed.
        db.reset();
        DBFile::Remove(name.c_str());
    }
    void insert_all() {
        const Workload& w = workload();
        recnos.resize(kCards);
        for (int i = 0; i < kCards; ++i) {
            Card c(w.keys[i], w.texts[i]);
            if (db->Insert(c) != 0) give_up("insert", i);
            // The number is available only after Insert, which sets it in the card; c itself is
            // gone at the end of the step.
            recnos[i] = c.RecNo();
        }
    }
};

// DBFile flags: 0x202 is the program's (shared, read-write); 0x802 opens the database exclusively.
void BM_IsamInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A new database for each pass, so that every pass inserts into an empty one; creating,
        // closing and removing it happen with the clock stopped.
        auto side = std::make_unique<IsamSide>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        side->insert_all();
        state.PauseTiming();
        side.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_IsamFind(benchmark::State& state) {
    IsamSide side(static_cast<int>(state.range(0)));
    side.insert_all();
    const Workload& w = workload();
    for (auto _ : state) {
        for (int i = 0; i < kCards; ++i) {
            // The look-up card carries only a key word. Building both cards is part of the
            // measured time, as is the copy of the blob on the SQLite side.
            Card key(w.keys[w.find_order[i]], ""), found;
            if (side.db->Find(key, found, 1) != 0) give_up("find", i);
            benchmark::DoNotOptimize(found.text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_IsamUpdate(benchmark::State& state) {
    IsamSide side(static_cast<int>(state.range(0)));
    side.insert_all();
    const Workload& w = workload();
    // Changes the letter appended to the text from pass to pass: the first pass writes "(b)", the
    // 26th "(a)".
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kUpdates; ++i) {
            Card c(w.keys[i], "");
            // The record number picks the card to lock. The new text is set between Lock and
            // Update, and each card goes through the whole sequence before the next is touched.
            c.SetRecNo(side.recnos[i]);
            if (side.db->Lock(&c) != 0) give_up("lock", i);
            c.text = w.texts[i] + " (" + std::string(1, static_cast<char>('a' + round % 26)) + ")";
            if (side.db->Update(&c) != 0) give_up("update", i);
        }
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}

void BM_IsamDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<IsamSide>(static_cast<int>(state.range(0)));
        side->insert_all();
        state.ResumeTiming();
        for (int i = 0; i < kCards; ++i) {
            // An empty card is enough, since the record number alone names the card to delete.
            Card c;
            c.SetRecNo(side->recnos[workload().find_order[i]]);
            side->db->Delete(c); // 1 after the last card, which no card follows
        }
        state.PauseTiming();
        // Stands in for a check of each Delete's result, which is not 0 for the last card even on
        // success. kCards here is no card's index.
        if (side->db->Count() != 0) give_up("delete", kCards);
        side.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

// SQLite -------------------------------------------------------------------------------------------

int fold_collation(void*, int la, const void* a, int lb, const void* b) {
    // SQLite passes lengths and does not promise a closing NUL, while FoldCompareExact takes C
    // strings, hence the copies. They are made for every comparison and count in SQLite's time.
    std::string x(static_cast<const char*>(a), static_cast<std::size_t>(la));
    std::string y(static_cast<const char*>(b), static_cast<std::size_t>(lb));
    return FoldCompareExact(x.c_str(), y.c_str());
}

// The counterpart of IsamSide: it owns one database file, its connection and four statements
// prepared once, so that parsing SQL stays out of the timed loops. Each use of a statement is
// bind, step, reset.
struct SqliteSide {
    std::string path = scratch("cards") + ".sqlite";
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* erase = nullptr;
    // ids[i] is the row id of card i, the counterpart of recnos.
    std::vector<int64_t> ids;
    // normal: synchronous=NORMAL, else OFF; both in WAL mode.
    explicit SqliteSide(bool normal) {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
        // A collation belongs to the connection, so it has to be registered before the table, the
        // index and the statements that use FOLD.
        sqlite3_create_collation(db, "FOLD", SQLITE_UTF8, nullptr, fold_collation);
        if (sqlite3_exec(db, normal ? "PRAGMA synchronous=NORMAL;" : "PRAGMA synchronous=OFF;", nullptr,
                         nullptr, nullptr) != SQLITE_OK)
            std::abort();
        if (sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        // The index takes over the column's FOLD collation, so a search by key can use it. As
        // INTEGER PRIMARY KEY, id is the row id itself.
        sqlite3_exec(db,
                     "CREATE TABLE cards (id INTEGER PRIMARY KEY, key TEXT COLLATE FOLD, card BLOB);"
                     "CREATE INDEX cards_key ON cards (key);",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO cards (key, card) VALUES (?, ?)", -1, &insert, nullptr);
        sqlite3_prepare_v2(db, "SELECT id, card FROM cards WHERE key = ? LIMIT 1", -1, &find, nullptr);
        sqlite3_prepare_v2(db, "UPDATE cards SET card = ? WHERE id = ?", -1, &update, nullptr);
        sqlite3_prepare_v2(db, "DELETE FROM cards WHERE id = ?", -1, &erase, nullptr);
    }
    ~SqliteSide() {
        // sqlite3_close refuses to close a connection with unfinalized statements, so they go
        // first; finalizing a null statement does nothing.
        for (sqlite3_stmt* s : {insert, find, update, erase}) sqlite3_finalize(s);
        sqlite3_close(db);
        // WAL mode keeps two companion files beside the database. Removing one that is already
        // gone is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    }
    // Gives the blob the layout of Card::Pack, so both databases store the same bytes: 61 for card
    // 0.
    static std::string packed(const std::string& key, const std::string& text) {
        std::string p = key;
        p += '\0';
        p += text;
        p += '\0';
        return p;
    }
    void insert_all() {
        const Workload& w = workload();
        ids.resize(kCards);
        for (int i = 0; i < kCards; ++i) {
            std::string card = packed(w.keys[i], w.texts[i]);
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying, which the workload's
            // lifetime permits. The blob is bound SQLITE_TRANSIENT, because card is destroyed at
            // the end of each step.
            sqlite3_bind_text(insert, 1, w.keys[i].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_blob(insert, 2, card.data(), static_cast<int>(card.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
            // A stepped statement has to be reset before new values can be bound to it.
            sqlite3_reset(insert);
            // Reads the connection's latest insert, so it has to come before the next one.
            ids[i] = sqlite3_last_insert_rowid(db);
        }
    }
};

void BM_SqliteInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Argument 1 selects synchronous=NORMAL, 0 selects OFF.
        auto side = std::make_unique<SqliteSide>(state.range(0) != 0);
        state.ResumeTiming();
        side->insert_all();
        state.PauseTiming();
        side.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_SqliteFind(benchmark::State& state) {
    SqliteSide side(state.range(0) != 0);
    side.insert_all();
    const Workload& w = workload();
    for (auto _ : state) {
        for (int i = 0; i < kCards; ++i) {
            sqlite3_bind_text(side.find, 1, w.keys[w.find_order[i]].c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(side.find) != SQLITE_ROW) std::abort();
            // The column's memory is valid only until the statement is stepped or reset, so the
            // blob is copied before the reset below.
            std::string card(static_cast<const char*>(sqlite3_column_blob(side.find, 1)),
                             static_cast<std::size_t>(sqlite3_column_bytes(side.find, 1)));
            benchmark::DoNotOptimize(card.data());
            sqlite3_reset(side.find);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_SqliteUpdate(benchmark::State& state) {
    SqliteSide side(state.range(0) != 0);
    side.insert_all();
    const Workload& w = workload();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kUpdates; ++i) {
            // The blob holds key and text together, so the key is packed again although only the
            // text changes. The key column, and with it the index, is left alone.
            std::string card =
                SqliteSide::packed(w.keys[i], w.texts[i] + " (" + std::string(1, 'a' + round % 26) + ")");
            sqlite3_bind_blob(side.update, 1, card.data(), static_cast<int>(card.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(side.update, 2, side.ids[i]);
            if (sqlite3_step(side.update) != SQLITE_DONE) std::abort();
            sqlite3_reset(side.update);
        }
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}

void BM_SqliteDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<SqliteSide>(state.range(0) != 0);
        side->insert_all();
        state.ResumeTiming();
        for (int i = 0; i < kCards; ++i) {
            // Deletes by row id in the same shuffled order as BM_IsamDelete; each step commits on
            // its own.
            sqlite3_bind_int64(side->erase, 1, side->ids[workload().find_order[i]]);
            if (sqlite3_step(side->erase) != SQLITE_DONE) std::abort();
            sqlite3_reset(side->erase);
        }
        state.PauseTiming();
        side.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

} // namespace

// Iterations(1) fixes every benchmark at a single pass over the cards, so the library does not
// repeat passes to reach a minimum time. For the record database the argument is the flags of
// Open.
BENCHMARK(BM_IsamInsert)->Arg(0x202)->Arg(0x802)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteInsert)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsamFind)->Arg(0x202)->Arg(0x802)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteFind)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsamUpdate)->Arg(0x202)->Arg(0x802)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteUpdate)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsamDelete)->Arg(0x202)->Arg(0x802)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteDelete)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
