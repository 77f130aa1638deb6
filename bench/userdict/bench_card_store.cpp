// The private dictionary's card store as the program uses it (UserDict, opened shared and read-write, 0x202)
// side by side with SQLite as its users run it (WAL mode, a busy timeout of 5 s, every change committed on
// its own: synchronous=NORMAL, which like the card store survives the death of a process, and
// synchronous=OFF) and with a plain in-memory floor (the same keys in a sorted std::vector), on 100,000
// cards whose key words are Dutch words of a generated lexicon and variants of them. Both stores order keys
// by the folded comparison of dictionary texts (SQLite through a collation that calls FoldCompareExact).
//
// Rows, per card or keystroke:
//   insert       every card inserted into a new store (floor: appended, then sorted once)
//   find         every card found by its key word, in a shuffled order (floor: std::lower_bound)
//   update       20,000 cards changed: the store locks the card (reading it again), changes it and updates
//                it (releasing the lock); SQLite updates the row by its id (floor: lower_bound, overwrite)
//   two writers  two processes updating 10,000 cards each at once (their own cards), the count of updates
//                refused besides; the time per update is the wall time of both divided by 10,000
//   merged list  the main input line's 31-word list per keystroke (MergedWordList: the word database's
//                neighbours merged with the private dictionary's words around the typed one) beside the
//                shipped demo databases and beside a generated one of 131,068 words per language; SQLite
//                and the floor give the private part by an index walk of their own, which MergedWordList
//                merges in the same way
//   delete       every card deleted, in the shuffled order (floor: lower_bound, the entry marked gone)
// Each round runs every row for every store, the stores interleaved row by row; the table gives the medians
// of the rounds (QV_BENCH_ROUNDS, default 5), per operation, with the ratios to SQLite and to the floor, and
// checks the targets: every operation at most SQLite's time with synchronous=NORMAL, the merged list per
// keystroke at most 20 us, no update refused with two writers.
#include "engine/conceptlib.h"
#include "engine/fold.h"
#include "tools/lexgen.h"
#include "tools/lexicon.h"
#include "userdict/neighbours.h"
#include "userdict/userdict.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/dos.h"

namespace {

constexpr int kCards = 100000;
constexpr int kUpdates = 20000;
constexpr int kWriterUpdates = 10000; // per process
constexpr int kKeystrokes = 2000;
constexpr int kNeighbours = 15; // 31 words
constexpr int kSlot = UserDict::kNeighbourSize;
using Slot = char[kSlot];
using Clock = std::chrono::steady_clock;

[[noreturn]] void Die(const std::string& why) {
    std::cerr << "bench_card_store: " << why << '\n';
    std::exit(1);
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The cards and the work ------------------------------------------------------------------------------

struct Workload {
    std::string dir;
    std::vector<std::string> keys, texts;
    std::vector<int> order;            // a shuffled order of the cards
    std::vector<std::string> prefixes; // typed beginnings
};

Workload& Work() {
    static Workload w;
    return w;
}

void MakeWorkload() {
    Workload& w = Work();
    w.dir = (std::filesystem::temp_directory_path() /
             ("qv-bench-store-" + std::to_string(std::random_device{}())))
                .string();
    std::filesystem::create_directories(w.dir + "/generated");
    const LexGenOptions gen = LargeBenchmarkDatabases();
    Lexicon lexicon;
    std::vector<WdbStats> stats;
    std::string error;
    if (!BuildSyntheticDatabases(gen, w.dir + "/generated", lexicon, stats, error)) Die(error);
    std::mt19937 rng(11);
    const auto& concepts = lexicon.concepts;
    while (static_cast<int>(w.keys.size()) < kCards) {
        const auto& c = concepts[rng() % concepts.size()];
        if (c.words[0].empty() || c.words[1].empty()) continue;
        std::string key = c.words[0][rng() % c.words[0].size()].word;
        if (rng() % 2) key += static_cast<char>('a' + rng() % 26);
        w.texts.push_back(c.words[1][rng() % c.words[1].size()].word + ", note " +
                          std::to_string(w.keys.size()));
        w.keys.push_back(key);
    }
    w.order.resize(kCards);
    for (int i = 0; i < kCards; ++i) w.order[i] = i;
    std::shuffle(w.order.begin(), w.order.end(), std::mt19937(1995));
    while (w.prefixes.size() < kKeystrokes) {
        const auto& words = concepts[rng() % concepts.size()].words[0];
        if (words.empty()) continue;
        const std::string& word =
            w.prefixes.size() % 2 ? w.keys[rng() % w.keys.size()] : words[rng() % words.size()].word;
        w.prefixes.push_back(word.substr(0, 1 + rng() % word.size()));
    }
}

std::string UpdatedText(int i, int round) {
    return Work().texts[i] + " (changed " + std::to_string(round) + ")";
}

// Fills an own list (the private part of a merged list, as UserDict::NeighbourList gives it) from words in
// key order around a centre: previous() and next() give the next distinct word before the centre and from
// the centre on (null when there is none), as an index walk does.
int16_t FillOwnList(Slot* slots, int16_t nBefore, int16_t nAfter, const char* lower, const char* upper,
                    const std::function<const char*()>& previous, const std::function<const char*()>& next) {
    std::vector<std::string> before, after;
    std::string last;
    while (static_cast<int>(before.size()) < nBefore) {
        const char* w = previous();
        if (w == nullptr || (lower != nullptr && FoldCompareExact(w, lower) <= 0)) break;
        if (w[0] != '\0' && (before.empty() ? true : before.back() != w)) before.push_back(w);
    }
    while (static_cast<int>(after.size()) <= nAfter) {
        const char* w = next();
        if (w == nullptr || (upper != nullptr && FoldCompareExact(w, upper) >= 0)) break;
        if (w[0] != '\0' && (after.empty() || after.back() != w)) after.push_back(w);
    }
    if (before.empty() && after.empty()) return -1;
    int s = 0;
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        std::snprintf(slots[s++], kSlot, "%s", it->c_str());
    for (const std::string& w : after) std::snprintf(slots[s++], kSlot, "%s", w.c_str());
    for (; s < nBefore + 1 + nAfter; ++s) slots[s][0] = '\0';
    return static_cast<int16_t>(before.size());
}

// The stores -------------------------------------------------------------------------------------------

class Store {
public:
    virtual ~Store() = default;
    virtual const char* Name() const = 0;
    virtual void Make(const std::string& path) = 0; // a new, empty store at path, open
    virtual void Insert(int i) = 0;
    virtual void Find(int i) = 0;
    virtual void Update(int i, int round) = 0;
    virtual void Delete(int i) = 0;
    virtual void Close() = 0;
    // The record number (row id) of card i in this store.
    virtual int64_t Number(int i) const = 0;
    // Another process's view of the store: opens it and changes the cards of the numbers given (with their
    // key words) one after another; the changes refused.
    virtual int WriterUpdates(const std::string& path, const std::vector<int64_t>& numbers,
                              const std::vector<std::string>& keys) = 0;
    virtual int16_t Own(const char* word, Slot* slots, int16_t before, int16_t after, const char* lower,
                        const char* upper) = 0;
    virtual bool Shared() const { return true; }
};

class CardStore : public Store {
public:
    const char* Name() const override { return "card store"; }
    void Make(const std::string& path) override {
        DBFile::Remove(path.c_str());
        UserDict creator(nullptr);
        if (creator.Create(path.c_str()) != 0) Die("cannot create " + path);
        dict_ = std::make_unique<UserDict>(path.c_str());
        if (!dict_->IsOpen()) Die("cannot open " + path);
        recnos_.assign(kCards, 0);
    }
    void Insert(int i) override {
        UserCard card;
        card.SetField(0, Work().keys[i].c_str());
        card.SetField(1, Work().texts[i].c_str());
        if (dict_->Insert(card) != 0) Die("insert " + std::to_string(i));
        recnos_[i] = card.RecNo();
    }
    void Find(int i) override {
        std::unique_ptr<UserCard> card(dict_->Find(Work().keys[i].c_str(), true));
        if (!card) Die("find " + std::to_string(i));
    }
    void Update(int i, int round) override {
        if (!Change(*dict_, recnos_[i], UpdatedText(i, round))) Die("update " + std::to_string(i));
    }
    void Delete(int i) override {
        UserCard card;
        card.SetRecNo(recnos_[i]);
        if (dict_->Delete(card) != 0) Die("delete " + std::to_string(i));
    }
    void Close() override { dict_.reset(); }
    int64_t Number(int i) const override { return recnos_[i]; }
    int WriterUpdates(const std::string& path, const std::vector<int64_t>& numbers,
                      const std::vector<std::string>&) override {
        UserDict dict(path.c_str());
        if (!dict.IsOpen()) return static_cast<int>(numbers.size());
        int refused = 0;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            refused +=
                Change(dict, static_cast<int32_t>(numbers[k]), "changed by a writer " + std::to_string(k))
                    ? 0
                    : 1;
        return refused;
    }
    int16_t Own(const char* word, Slot* slots, int16_t before, int16_t after, const char* lower,
                const char* upper) override {
        return dict_->NeighbourList(word, slots, before, after, lower, upper);
    }
    UserDict& Dict() { return *dict_; }

private:
    static bool Change(UserDict& dict, int32_t recno, const std::string& text) {
        UserCard card;
        card.SetRecNo(recno);
        if (dict.Lock(&card) != 0) return false;
        card.SetField(1, text.c_str());
        return dict.Update(&card) == 0;
    }
    std::unique_ptr<UserDict> dict_;
    std::vector<int32_t> recnos_;
};

int FoldCollation(void*, int la, const void* a, int lb, const void* b) {
    std::string x(static_cast<const char*>(a), static_cast<std::size_t>(la));
    std::string y(static_cast<const char*>(b), static_cast<std::size_t>(lb));
    return FoldCompareExact(x.c_str(), y.c_str());
}

class Sqlite : public Store {
public:
    explicit Sqlite(bool normal) : normal_(normal) {}
    ~Sqlite() override { Close(); }
    const char* Name() const override { return normal_ ? "SQLite NORMAL" : "SQLite OFF"; }
    void Make(const std::string& path) override {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
        Connect(path);
        Exec("CREATE TABLE cards (id INTEGER PRIMARY KEY, key TEXT COLLATE FOLD, card BLOB);"
             "CREATE INDEX cards_key ON cards (key);");
        Prepare();
        ids_.assign(kCards, 0);
    }
    void Insert(int i) override {
        std::string card = Packed(Work().keys[i], Work().texts[i]);
        sqlite3_bind_text(insert_, 1, Work().keys[i].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_blob(insert_, 2, card.data(), static_cast<int>(card.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert_) != SQLITE_DONE) Die("sqlite insert");
        sqlite3_reset(insert_);
        ids_[i] = sqlite3_last_insert_rowid(db_);
    }
    void Find(int i) override {
        sqlite3_bind_text(find_, 1, Work().keys[i].c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(find_) != SQLITE_ROW) Die("sqlite find");
        std::string card(static_cast<const char*>(sqlite3_column_blob(find_, 1)),
                         static_cast<std::size_t>(sqlite3_column_bytes(find_, 1)));
        if (card.empty()) Die("sqlite find");
        sqlite3_reset(find_);
    }
    void Update(int i, int round) override {
        if (!Change(update_, ids_[i], Packed(Work().keys[i], UpdatedText(i, round)))) Die("sqlite update");
    }
    void Delete(int i) override {
        sqlite3_bind_int64(erase_, 1, ids_[i]);
        if (sqlite3_step(erase_) != SQLITE_DONE) Die("sqlite delete");
        sqlite3_reset(erase_);
    }
    void Close() override {
        for (sqlite3_stmt** s : {&insert_, &find_, &update_, &erase_, &after_, &before_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }
    int64_t Number(int i) const override { return ids_[i]; }
    int WriterUpdates(const std::string& path, const std::vector<int64_t>& numbers,
                      const std::vector<std::string>& keys) override {
        Close();
        Connect(path);
        Prepare();
        int refused = 0;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            refused +=
                Change(update_, numbers[k], Packed(keys[k], "changed by a writer " + std::to_string(k))) ? 0
                                                                                                         : 1;
        return refused;
    }
    int16_t Own(const char* word, Slot* slots, int16_t before, int16_t after, const char* lower,
                const char* upper) override {
        // The centre: the first key not below the word; the words before it and from it on, by two index
        // walks.
        sqlite3_bind_text(before_, 1, word, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(after_, 1, word, -1, SQLITE_TRANSIENT);
        auto walk = [](sqlite3_stmt* s) -> const char* {
            return sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                                                 : nullptr;
        };
        int16_t r = FillOwnList(
            slots, before, after, lower, upper, [&] { return walk(before_); }, [&] { return walk(after_); });
        sqlite3_reset(before_);
        sqlite3_reset(after_);
        return r;
    }

private:
    void Connect(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) Die("sqlite open");
        sqlite3_create_collation(db_, "FOLD", SQLITE_UTF8, nullptr, FoldCollation);
        sqlite3_busy_timeout(db_, 5000);
        Exec("PRAGMA journal_mode=WAL;");
        Exec(normal_ ? "PRAGMA synchronous=NORMAL;" : "PRAGMA synchronous=OFF;");
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(db_));
    }
    void Prepare() {
        sqlite3_prepare_v2(db_, "INSERT INTO cards (key, card) VALUES (?, ?)", -1, &insert_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT id, card FROM cards WHERE key = ? LIMIT 1", -1, &find_, nullptr);
        sqlite3_prepare_v2(db_, "UPDATE cards SET card = ? WHERE id = ?", -1, &update_, nullptr);
        sqlite3_prepare_v2(db_, "DELETE FROM cards WHERE id = ?", -1, &erase_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT key FROM cards WHERE key >= ? ORDER BY key", -1, &after_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT key FROM cards WHERE key < ? ORDER BY key DESC", -1, &before_,
                           nullptr);
    }
    bool Change(sqlite3_stmt* s, int64_t id, const std::string& card) {
        sqlite3_bind_blob(s, 1, card.data(), static_cast<int>(card.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, id);
        int r = sqlite3_step(s);
        sqlite3_reset(s);
        return r == SQLITE_DONE;
    }
    static std::string Packed(const std::string& key, const std::string& text) {
        std::string p = key;
        p += '\0';
        p += text;
        p += '\0';
        return p;
    }
    bool normal_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt *insert_ = nullptr, *find_ = nullptr, *update_ = nullptr, *erase_ = nullptr,
                 *after_ = nullptr, *before_ = nullptr;
    std::vector<int64_t> ids_;
};

// The floor: the keys in a sorted std::vector, in memory.
class Floor : public Store {
public:
    const char* Name() const override { return "floor"; }
    bool Shared() const override { return false; }
    void Make(const std::string&) override {
        cards_.clear();
        cards_.reserve(kCards);
        sorted_ = false;
    }
    void Insert(int i) override {
        cards_.push_back({Work().keys[i], Work().texts[i], false});
        if (static_cast<int>(cards_.size()) == kCards) Sort();
    }
    void Find(int i) override {
        auto it = Lookup(Work().keys[i]);
        if (it == cards_.end()) Die("floor find");
        volatile char c = it->text[0];
        (void)c;
    }
    void Update(int i, int round) override { Lookup(Work().keys[i])->text = UpdatedText(i, round); }
    void Delete(int i) override {
        auto it = Lookup(Work().keys[i]);
        while (it != cards_.end() && it->gone) ++it; // an equal key's card gone before
        if (it != cards_.end()) it->gone = true;
    }
    void Close() override {}
    int64_t Number(int i) const override { return i; }
    int WriterUpdates(const std::string&, const std::vector<int64_t>&,
                      const std::vector<std::string>&) override {
        return 0;
    }
    int16_t Own(const char* word, Slot* slots, int16_t before, int16_t after, const char* lower,
                const char* upper) override {
        auto centre = std::lower_bound(cards_.begin(), cards_.end(), word, [](const Card& c, const char* w) {
            return FoldCompareExact(c.key.c_str(), w) < 0;
        });
        auto back = centre, ahead = centre;
        return FillOwnList(
            slots, before, after, lower, upper,
            [&]() -> const char* { return back == cards_.begin() ? nullptr : (--back)->key.c_str(); },
            [&]() -> const char* { return ahead == cards_.end() ? nullptr : (ahead++)->key.c_str(); });
    }

private:
    struct Card {
        std::string key, text;
        bool gone;
    };
    void Sort() {
        std::stable_sort(cards_.begin(), cards_.end(), [](const Card& a, const Card& b) {
            return FoldCompareExact(a.key.c_str(), b.key.c_str()) < 0;
        });
        sorted_ = true;
    }
    std::vector<Card>::iterator Lookup(const std::string& key) {
        auto it =
            std::lower_bound(cards_.begin(), cards_.end(), key, [](const Card& c, const std::string& k) {
                return FoldCompareExact(c.key.c_str(), k.c_str()) < 0;
            });
        return it != cards_.end() && it->key == key ? it : cards_.end();
    }
    std::vector<Card> cards_;
    bool sorted_ = false;
};

// Two writers --------------------------------------------------------------------------------------------

// This program started again as one of the two writers (arguments: --writer, the store's kind, its path, the
// start file, the result file): reads the numbers and key words of its cards from the result file's ".cards"
// file, says it is ready, waits for the start file, changes its cards, and writes the changes refused and
// its seconds to the result file.
int RunWriter(char** argv) {
    const std::string kind = argv[2], path = argv[3], start = argv[4], result = argv[5];
    std::unique_ptr<Store> store;
    if (kind == "store")
        store = std::make_unique<CardStore>();
    else
        store = std::make_unique<Sqlite>(kind == "normal");
    std::ifstream cards(result + ".cards");
    std::vector<int64_t> numbers;
    std::vector<std::string> keys;
    for (std::string line; std::getline(cards, line);) {
        std::size_t space = line.find(' ');
        numbers.push_back(std::atoll(line.substr(0, space).c_str()));
        keys.push_back(space == std::string::npos ? std::string() : line.substr(space + 1));
    }
    if (numbers.size() != kWriterUpdates) Die("a writer's cards are not all there");
    std::ofstream(result + ".ready").put('r');
    while (!dos::exists(start.c_str())) std::this_thread::sleep_for(std::chrono::microseconds(100));
    const Clock::time_point t0 = Clock::now();
    int refused = store->WriterUpdates(path, numbers, keys);
    const double seconds = Seconds(t0);
    std::ofstream(result) << refused << ' ' << seconds << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 6 && std::string(argv[1]) == "--writer") return RunWriter(argv);
    dos::set_lock_pause(2000); // the program's default: a busy lock is waited for
    std::cerr << "making the cards and the generated word databases...\n";
    MakeWorkload();
    Workload& w = Work();
    const int rounds =
        std::max(1, std::atoi(dos::get_env("QV_BENCH_ROUNDS") ? dos::get_env("QV_BENCH_ROUNDS") : "5"));

    ConceptLib shipped, generated;
    shipped.SetDirectory(QV_PROGRAM_DIR);
    generated.SetDirectory((w.dir + "/generated").c_str());
    if (shipped.SelectLanguages(0, 1) != ConceptLib::kSelected) Die("the shipped databases do not open");
    if (generated.SelectLanguages(0, 1) != ConceptLib::kSelected) Die("the generated databases do not open");

    std::vector<std::unique_ptr<Store>> stores;
    stores.push_back(std::make_unique<CardStore>());
    stores.push_back(std::make_unique<Sqlite>(true));
    stores.push_back(std::make_unique<Sqlite>(false));
    stores.push_back(std::make_unique<Floor>());
    const std::vector<std::string> rows = {"insert",         "find",        "update", "two writers",
                                           "merged shipped", "merged 131k", "delete"};
    // times[row][store] per round, in microseconds per operation; refusals of the two-writer row.
    std::map<std::string, std::vector<std::vector<double>>> times;
    std::vector<std::vector<int>> refused(stores.size());
    for (const std::string& r : rows) times[r].assign(stores.size(), {});

    auto path_of = [&](std::size_t s) { return w.dir + "/store" + std::to_string(s); };
    for (int round = 0; round < rounds; ++round) {
        std::cerr << "round " << round + 1 << " of " << rounds << '\n';
        // Each row runs the stores in a rotated order, so that none always comes first.
        auto each = [&](const std::string& row, const std::function<double(Store&, std::size_t)>& run) {
            for (std::size_t k = 0; k < stores.size(); ++k) {
                std::size_t s = (k + static_cast<std::size_t>(round)) % stores.size();
                double us = run(*stores[s], s);
                if (us >= 0) times[row][s].push_back(us);
            }
        };
        each("insert", [&](Store& st, std::size_t s) {
            st.Make(path_of(s));
            Clock::time_point t0 = Clock::now();
            for (int i = 0; i < kCards; ++i) st.Insert(i);
            return Seconds(t0) * 1e6 / kCards;
        });
        each("find", [&](Store& st, std::size_t) {
            Clock::time_point t0 = Clock::now();
            for (int i : w.order) st.Find(i);
            return Seconds(t0) * 1e6 / kCards;
        });
        each("update", [&](Store& st, std::size_t) {
            Clock::time_point t0 = Clock::now();
            for (int k = 0; k < kUpdates; ++k) st.Update(w.order[k], round);
            return Seconds(t0) * 1e6 / kUpdates;
        });
        for (const auto& [row, lib] : {std::pair<std::string, ConceptLib*>{"merged shipped", &shipped},
                                       std::pair<std::string, ConceptLib*>{"merged 131k", &generated}}) {
            each(row, [&, lib = lib](Store& st, std::size_t) {
                Slot slots[2 * kNeighbours + 1];
                Clock::time_point t0 = Clock::now();
                for (const std::string& p : w.prefixes) {
                    int16_t at;
                    if (auto* card = dynamic_cast<CardStore*>(&st))
                        at = MergedWordList(*lib, card->Dict(), p.c_str(), slots, kNeighbours);
                    else
                        at = MergedWordList(
                            *lib,
                            [&](const char* word, Slot* own, int16_t before, int16_t after, const char* lo,
                                const char* up) { return st.Own(word, own, before, after, lo, up); },
                            p.c_str(), slots, kNeighbours);
                    if (at < 0) Die("an empty merged list");
                }
                return Seconds(t0) * 1e6 / kKeystrokes;
            });
        }
        each("two writers", [&](Store& st, std::size_t s) -> double {
            if (!st.Shared()) return -1;
            const std::string kind = s == 0 ? "store" : s == 1 ? "normal" : "off";
            const std::string start = w.dir + "/start" + std::to_string(s);
            std::filesystem::remove(start);
            std::vector<std::thread> writers;
            std::vector<std::string> results;
            for (int first : {0, 1}) {
                const std::string result =
                    w.dir + "/result" + std::to_string(s) + "-" + std::to_string(first);
                for (const char* x : {"", ".ready"}) std::filesystem::remove(result + x);
                results.push_back(result);
                // Each writer its own cards: every other one of the shuffled order.
                std::ofstream cards(result + ".cards");
                for (int k = 0; k < kWriterUpdates; ++k) {
                    int i = w.order[2 * k + first];
                    cards << st.Number(i) << ' ' << w.keys[i] << '\n';
                }
                cards.close();
                const std::string command = dos::executable_path() + " --writer " + kind + " " + path_of(s) +
                                            " " + start + " " + result;
                writers.emplace_back([command] {
                    if (std::system(command.c_str()) != 0) Die("a writer failed");
                });
            }
            for (const std::string& r : results)
                while (!dos::exists((r + ".ready").c_str()))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Clock::time_point t0 = Clock::now();
            std::ofstream(start).put('s');
            for (std::thread& t : writers) t.join();
            double wall = Seconds(t0);
            int count = 0;
            for (const std::string& r : results) {
                std::ifstream in(r);
                int n = 0;
                double seconds = 0;
                in >> n >> seconds;
                count += n;
            }
            refused[s].push_back(count);
            return wall * 1e6 / kWriterUpdates;
        });
        each("delete", [&](Store& st, std::size_t) {
            Clock::time_point t0 = Clock::now();
            for (int i : w.order) st.Delete(i);
            double us = Seconds(t0) * 1e6 / kCards;
            st.Close();
            return us;
        });
    }

    auto median = [](std::vector<double> v) {
        if (v.empty()) return -1.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf(
        "\nmedians of %d interleaved rounds, us per operation (100,000 cards, the card store shared)\n",
        rounds);
    std::printf("%-16s %12s %14s %12s %10s %10s %10s %10s  %s\n", "row", "card store", "SQLite NORMAL",
                "SQLite OFF", "floor", "/NORMAL", "/OFF", "/floor", "target");
    for (const std::string& row : rows) {
        double v[4];
        for (int s = 0; s < 4; ++s) v[s] = median(times[row][s]);
        const bool merged = row.rfind("merged", 0) == 0;
        const std::string target =
            merged ? (v[0] <= 20.0 ? "<= 20 us: met" : "<= 20 us: MISSED")
                   : (v[0] <= v[1] ? "<= SQLite NORMAL: met" : "<= SQLite NORMAL: MISSED");
        char floor[16] = "-", ratioFloor[16] = "-";
        if (v[3] >= 0) {
            std::snprintf(floor, sizeof floor, "%.2f", v[3]);
            std::snprintf(ratioFloor, sizeof ratioFloor, "%.1fx", v[0] / v[3]);
        }
        std::printf("%-16s %12.2f %14.2f %12.2f %10s %9.2fx %9.2fx %10s  %s\n", row.c_str(), v[0], v[1], v[2],
                    floor, v[0] / v[1], v[0] / v[2], ratioFloor, target.c_str());
    }
    auto refusals = [&](std::size_t s) {
        int total = 0, most = 0;
        for (int r : refused[s]) {
            total += r;
            most = std::max(most, r);
        }
        return std::to_string(total) + " in all, at most " + std::to_string(most) + " in a round";
    };
    std::printf(
        "\nupdates refused with two writers (of %d a round): card store %s (target: none: %s); SQLite NORMAL "
        "%s; SQLite OFF %s\n",
        2 * kWriterUpdates, refusals(0).c_str(),
        std::all_of(refused[0].begin(), refused[0].end(), [](int r) { return r == 0; }) ? "met" : "MISSED",
        refusals(1).c_str(), refusals(2).c_str());
    std::error_code ec;
    std::filesystem::remove_all(w.dir, ec);
    return 0;
}
