// Four running copies insert, update and delete cards of one private dictionary while copies are killed
// (SIGKILL) at random moments and started again. Each copy writes down every change before it starts and
// its result after it returns. Afterwards every card whose change was reported done is there once with its
// last text, nothing whose change was reported failed is half there (a change cut by the kill is whole or
// absent), the dictionary's files are sound, and it takes new cards.
//
// The run lasts QV_KILL_SECONDS seconds (default 8); `make stress` runs it for longer.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "isam/tests/dbfixture.h"
#include "isam/tests/isam_check.h"
#include "userdict/tests/support/dictfixture.h"

namespace {

using dostest::Channel;
using dostest::Child;

// A number below 26^4 as four letters (a digit would end a folded key word).
std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < 4; ++i, n /= 26) s += static_cast<char>('a' + n % 26);
    return s;
}

// Lines appended to a log file, each with one write: a kill leaves whole lines (or a last one cut short).
class Log {
public:
    explicit Log(const std::string& path) : handle_(dos::create_new(path.c_str(), 0644)) {}
    ~Log() { dos::close_file(handle_); }
    void Line(const std::string& line) {
        std::string text = line + "\n";
        dos::write_at(handle_, at_, text.data(), text.size());
        at_ += static_cast<int64_t>(text.size());
    }

private:
    int handle_;
    int64_t at_ = 0;
};

// One copy at work until the stop file appears: inserts its own cards, changes and deletes them. Log
// lines: "I key text", "U key text" or "X key" before a change, "D" (done) or "F" (failed) after it.
int Worker(const std::string& name, const std::string& log_path, const std::string& stop, int copy,
           int generation) {
    dos::set_lock_pause(300);
    std::unique_ptr<UserDict> dict;
    for (int i = 0; i < 5000; ++i) { // another copy may hold the lock, or repair, for a moment
        dict = std::make_unique<UserDict>(name.c_str());
        if (dict->IsOpen()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!dict->IsOpen()) return 1;
    Log log(log_path);
    std::mt19937 random(static_cast<unsigned>(copy * 7919 + generation));
    std::vector<std::pair<std::string, std::string>> mine; // this generation's cards as it knows them
    for (int seq = 0; !dos::exists(stop.c_str()); ++seq) {
        int what = static_cast<int>(random() % 10);
        std::string text = "text " + std::to_string(seq) + " " + std::string(random() % 300, 'x');
        if (what < 5 || mine.empty()) {
            std::string key = "w" + Letters(copy) + "g" + Letters(generation) + "n" + Letters(seq);
            log.Line("I " + key + " " + text);
            UserCard card;
            card.SetField(0, key.c_str());
            card.SetField(1, text.c_str());
            bool done = dict->Insert(card) == 0;
            log.Line(done ? "D" : "F");
            if (done) mine.push_back({key, text});
        } else if (what < 8) {
            std::size_t i = random() % mine.size();
            log.Line("U " + mine[i].first + " " + text);
            std::unique_ptr<UserCard> card(dict->Find(mine[i].first.c_str(), true));
            bool done = false;
            if (card != nullptr && dict->Lock(card.get()) == 0) {
                card->SetField(1, text.c_str());
                done = dict->Update(card.get()) == 0;
            }
            log.Line(done ? "D" : "F");
            if (done) mine[i].second = text;
        } else {
            std::size_t i = random() % mine.size();
            log.Line("X " + mine[i].first);
            std::unique_ptr<UserCard> card(dict->Find(mine[i].first.c_str(), true));
            bool done = card != nullptr && dict->Delete(*card) == 0;
            log.Line(done ? "D" : "F");
            if (done) mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return 0;
}

// What the logs say a card must be: there with a text, or not there; for the change a kill cut, one of two.
struct Expected {
    bool present = false;
    std::string text;
    bool uncertain = false; // the change in flight when the copy was killed
    bool other_present = false;
    std::string other_text;
    std::string history; // the log's lines about the card, for a failure's report
};

void ReadLog(const std::string& path, std::map<std::string, Expected>* cards) {
    const std::vector<uint8_t> bytes = dbtest::read_file(path);
    const std::string all(bytes.begin(), bytes.end());
    std::istringstream in(all);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    if (!all.empty() && all.back() != '\n') lines.pop_back(); // a last line cut by the kill is no line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& action = lines[i];
        if (action.size() < 3 || (action[0] != 'I' && action[0] != 'U' && action[0] != 'X')) {
            ADD_FAILURE() << "log line out of place: " << action;
            return;
        }
        std::string rest = action.substr(2);
        std::string key = rest.substr(0, rest.find(' '));
        std::string text = rest.find(' ') == std::string::npos ? "" : rest.substr(rest.find(' ') + 1);
        Expected& e = (*cards)[key];
        e.history +=
            action.substr(0, 14) + (i + 1 < lines.size() ? " -> " + lines[i + 1] : " -> (killed)") + "; ";
        Expected changed = e;
        changed.present = action[0] != 'X';
        changed.text = action[0] == 'X' ? "" : text;
        bool known = i + 1 < lines.size();
        if (!known) { // cut by the kill: before or after
            e.uncertain = true;
            e.other_present = changed.present;
            e.other_text = changed.text;
            return;
        }
        const std::string& result = lines[++i];
        if (result == "D")
            e = changed;
        else if (result != "F")
            ADD_FAILURE() << "result line out of place: " << result;
    }
}

int Seconds() {
    const char* s = dos::get_env("QV_KILL_SECONDS");
    int n = s != nullptr ? std::atoi(s) : 0;
    return n > 0 ? n : 8;
}

TEST(UserDictKilled, FourCopiesKilledAtRandomLoseNothing) {
    dostest::TempDir dir;
    const std::string name = dir.file("private");
    const std::string stop = dir.file("stop");
    {
        UserDict maker(nullptr);
        ASSERT_EQ(maker.Create(name.c_str()), 0);
        UserDict dict(name.c_str());
        ASSERT_EQ(dict.SetFieldName(0, "Zoekwoord:"), 0);
    }
    std::vector<std::string> logs;
    int generation = 0;
    auto start = [&](int copy) {
        std::string log = dir.file("log" + std::to_string(copy) + "-" + std::to_string(generation));
        logs.push_back(log);
        int gen = generation++;
        return std::make_unique<Child>([=](Channel&) { return Worker(name, log, stop, copy, gen); });
    };
    std::vector<std::unique_ptr<Child>> copies;
    for (int copy = 0; copy < 4; ++copy) copies.push_back(start(copy));

    std::mt19937 random(1995);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds());
    int kills = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 40000));
        int copy = static_cast<int>(random() % 4);
        copies[copy]->kill();
        ++kills;
        copies[copy] = start(copy);
    }
    dbtest::write_file(stop, {});
    for (auto& c : copies) EXPECT_EQ(c->wait(), 0);
    EXPECT_GT(kills, 10);

    std::map<std::string, Expected> expected;
    for (const std::string& log : logs)
        if (dos::exists(log.c_str())) ReadLog(log, &expected);

    UserDict dict(name.c_str()); // plays back what the last kill left, when nobody has since
    ASSERT_TRUE(dict.IsOpen());
    EXPECT_FALSE(dict.IsReadOnly());
    std::map<std::string, std::vector<std::string>> found; // key -> texts
    for (UserCard* card = dict.First(); card != nullptr;) {
        if (card->FieldCount() == 0) {
            delete card;
            break;
        }
        found[card->Field(0)].push_back(card->Field(1));
        UserCard* next = dict.Next(card->RecNo());
        delete card;
        card = next;
    }
    int certain = 0;
    for (const auto& [key, e] : expected) {
        SCOPED_TRACE(key);
        auto it = found.find(key);
        bool present = it != found.end();
        if (present) {
            EXPECT_EQ(it->second.size(), 1u) << "there more than once";
        }
        std::string text = present ? it->second.front() : "";
        bool as_expected = present == e.present && (!present || text == e.text);
        bool as_other = e.uncertain && present == e.other_present && (!present || text == e.other_text);
        EXPECT_TRUE(as_expected || as_other)
            << (present ? "there with \"" + text.substr(0, 12) + "\"" : "not there") << "; expected "
            << (e.present ? "\"" + e.text.substr(0, 12) + "\"" : "none")
            << (e.uncertain ? " or " + (e.other_present ? "\"" + e.other_text.substr(0, 12) + "\"" : "none")
                            : "")
            << "; its log: " << e.history;
        if (!e.uncertain) ++certain;
    }
    for (const auto& [key, texts] : found) EXPECT_TRUE(expected.count(key)) << key << " is in no log";
    EXPECT_GT(certain, 100);

    UserCard card;
    card.SetField(0, "afterwards");
    EXPECT_EQ(dict.Insert(card), 0);
    dict.Close();
    isamcheck::expect_consistent(name);
}

} // namespace
