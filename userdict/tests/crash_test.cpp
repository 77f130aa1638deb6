// The private dictionary's changes cut short at every one of their writes, as by the death of the copy
// making them: insert, update with and without a change of the key word, delete, the making of a new
// dictionary and an import. After every cut the next copy that opens the dictionary finds its files sound,
// the cut change whole or absent (for an import: each card), every card that was there before still there,
// and the dictionary taking the next card.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "isam/flen3.h"
#include "isam/tests/crash_point.h"
#include "isam/tests/isam_check.h"
#include "isam/vlen3.h"
#include "userdict/tests/support/dictfixture.h"

namespace {

using crashpoint::Outcome;
using udtest::Walk;

const std::string kNames = "~@~the field names|Zoekwoord:|....";
const std::vector<std::string> kCards = {"appel|apple|fruit", "boom|tree", "fiets|bicycle", "huis|house",
                                         "kaas|cheese",       "lamp|lamp", "muis|mouse",    "neus|nose",
                                         "oor|ear",           "pen|pen",   "raam|window",   "tafel|table"};

// The dictionary's cards (Print texts in key order), after an open that plays back what a cut change left;
// the files' structures are checked on the way.
std::vector<std::string> CardsOf(const std::string& name) {
    {
        UserDict opened(name.c_str());
        EXPECT_TRUE(opened.IsOpen());
        EXPECT_FALSE(opened.IsReadOnly());
    }
    EXPECT_FALSE(dos::exists((name + ".mp-journal").c_str()));
    isamcheck::expect_consistent(name);
    UserDict dict(name.c_str());
    return Walk(dict);
}

std::string Printed(const std::string& text) {
    UserCard card;
    card.Parse(text.c_str());
    std::ostringstream out;
    card.Print(out);
    return out.str();
}

// The Print texts of the given cards, in key order (the test cards' keys are plain lower-case words).
std::vector<std::string> Sorted(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& t : texts) out.push_back(Printed(t));
    std::sort(out.begin(), out.end());
    return out;
}

// A new dictionary of the name with its field-names card and the cards given.
void Make(const std::string& name, const std::vector<std::string>& cards) {
    UserDict maker(nullptr);
    ASSERT_EQ(maker.Create(name.c_str()), 0);
    UserDict dict(name.c_str());
    ASSERT_TRUE(dict.IsOpen());
    for (const std::string& text : std::vector<std::string>{kNames}) {
        UserCard card;
        card.Parse(text.c_str());
        ASSERT_EQ(dict.Insert(card), 0);
    }
    for (const std::string& text : cards) {
        UserCard card;
        card.Parse(text.c_str());
        ASSERT_EQ(dict.Insert(card), 0);
    }
}

struct DictChange {
    const char* what;
    std::function<bool(UserDict&)> run;
    std::vector<std::string> after; // the cards afterwards
};

bool Change(UserDict& dict, const char* key, const std::function<void(UserCard&)>& edit) {
    std::unique_ptr<UserCard> card(dict.Find(key, true));
    if (card == nullptr || dict.Lock(card.get()) != 0) return false;
    edit(*card);
    return dict.Update(card.get()) == 0;
}

std::vector<std::string> Replaced(const std::string& gone, const std::string& added) {
    std::vector<std::string> cards;
    for (const std::string& c : kCards)
        if (c.rfind(gone + "|", 0) != 0) cards.push_back(c);
    if (!added.empty()) cards.push_back(added);
    return Sorted(cards);
}

TEST(UserDictCutShort, EveryChange) {
    dos::set_lock_pause(0);
    const DictChange changes[] = {
        {"insert",
         [](UserDict& dict) {
             UserCard card;
             card.Parse("jas|coat|winter");
             return dict.Insert(card) == 0;
         },
         Replaced("", "jas|coat|winter")},
        {"update without a change of the key word",
         [](UserDict& dict) {
             return Change(dict, "kaas", [](UserCard& c) { c.SetField(2, std::string(200, 'g').c_str()); });
         },
         Replaced("kaas", "kaas|cheese|" + std::string(200, 'g'))},
        {"update with a change of the key word",
         [](UserDict& dict) { return Change(dict, "kaas", [](UserCard& c) { c.SetField(0, "zeep"); }); },
         Replaced("kaas", "zeep|cheese")},
        {"delete",
         [](UserDict& dict) {
             std::unique_ptr<UserCard> card(dict.Find("fiets", true));
             return card != nullptr && dict.Delete(*card) == 0;
         },
         Replaced("fiets", "")},
    };
    const std::vector<std::string> before = Sorted(kCards);
    for (const DictChange& c : changes) {
        SCOPED_TRACE(c.what);
        dostest::TempDir dir;
        const std::string name = dir.file("private");
        Make(name, kCards);
        ASSERT_EQ(CardsOf(name), before);
        std::unique_ptr<UserDict> cut;
        crashpoint::Change change{[&] { cut = std::make_unique<UserDict>(name.c_str()); },
                                  [&] { return cut->IsOpen() && c.run(*cut); }};
        crashpoint::Files files({name + ".mp", name + ".st", name + ".nx"});
        crashpoint::sweep(files, change, [&](int, Outcome o) {
            std::vector<std::string> now = CardsOf(name);
            if (o == Outcome::done)
                EXPECT_EQ(now, c.after);
            else
                EXPECT_TRUE(now == before || now == c.after) << "neither before nor after the change";
            {
                UserDict next(name.c_str());
                UserCard card;
                card.Parse("wolk|cloud");
                EXPECT_EQ(next.Insert(card), 0);
            }
            now.push_back(Printed("wolk|cloud"));
            std::sort(now.begin(), now.end());
            EXPECT_EQ(CardsOf(name), now);
        });
    }
}

// An import cut at any write: the dictionary holds the lines' first cards, each whole, and none after them.
TEST(UserDictCutShort, Import) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    const std::string name = dir.file("private");
    Make(name, {"boom|tree"});
    std::string lines;
    std::vector<std::string> imported;
    for (const std::string& text : kCards) {
        if (text.rfind("boom|", 0) == 0) continue;
        std::string key = text.substr(0, text.find('|')), rest = text.substr(text.find('|') + 1);
        std::string second = rest.substr(0, rest.find('|'));
        lines += "\"" + key + "\",\"" + second + "\"\n";
        imported.push_back(key + "|" + second);
    }
    std::unique_ptr<UserDict> cut;
    crashpoint::Change change{[&] { cut = std::make_unique<UserDict>(name.c_str()); },
                              [&] {
                                  std::istringstream in(lines);
                                  return cut->Import(in) == static_cast<int32_t>(imported.size());
                              }};
    crashpoint::Files files({name + ".mp", name + ".st", name + ".nx"});
    crashpoint::sweep(files, change, [&](int, Outcome o) {
        std::vector<std::string> now = CardsOf(name);
        bool prefix = false;
        for (std::size_t m = 0; m <= imported.size() && !prefix; ++m) {
            std::vector<std::string> want(imported.begin(),
                                          imported.begin() + static_cast<std::ptrdiff_t>(m));
            want.push_back("boom|tree");
            prefix = now == Sorted(want);
            if (o == Outcome::done && prefix) {
                EXPECT_EQ(m, imported.size());
            }
        }
        EXPECT_TRUE(prefix) << "not the import's first cards";
        UserDict next(name.c_str());
        UserCard card;
        card.Parse("wolk|cloud");
        EXPECT_EQ(next.Insert(card), 0);
    });
}

// Making a dictionary cut at any write: the name then holds a whole, empty dictionary, or none and can be
// made anew.
TEST(UserDictCutShort, Create) {
    dos::set_lock_pause(0);
    dostest::TempDir dir;
    const std::string name = dir.file("new");
    crashpoint::Change change{[] {},
                              [&] {
                                  UserDict maker(nullptr);
                                  return maker.Create(name.c_str()) == 0;
                              }};
    crashpoint::Files files({name + ".mp", name + ".st", name + ".nx"});
    crashpoint::sweep(files, change, [&](int, Outcome o) {
        // As the program goes about it: an existing dictionary is opened, a missing one made.
        auto dict = std::make_unique<UserDict>(name.c_str());
        if (o == Outcome::done) {
            EXPECT_TRUE(dict->IsOpen());
        }
        if (!dict->IsOpen()) {
            dict.reset();
            EXPECT_FALSE(UserDict::Exists(name.c_str()))
                << "the open left a dictionary that cannot be opened";
            UserDict maker(nullptr);
            ASSERT_EQ(maker.Create(name.c_str()), 0) << "the name is neither a dictionary nor free";
            dict = std::make_unique<UserDict>(name.c_str());
            ASSERT_TRUE(dict->IsOpen());
        }
        EXPECT_EQ(dict->Count(), 0);
        EXPECT_EQ(dict->SetFieldName(0, "Zoekwoord:"), 0);
        dict.reset();
        EXPECT_EQ(CardsOf(name), std::vector<std::string>{});
    });
}

// What a copy killed while making a dictionary leaves (an empty NAME.mp, killed right after making it; the
// store made but for its header; the store and the index made): the program's open of it fails once, and
// then the name is free and a new dictionary of it is made and works.
TEST(UserDictCutShort, LeftoversOfAMakingThatDied) {
    dos::set_lock_pause(0);
    const struct {
        const char* what;
        std::function<void(const std::string&)> die;
    } cases[] = {
        {"an empty NAME.mp",
         [](const std::string& name) { dos::close_file(dos::create_new((name + ".mp").c_str())); }},
        {"the store but for its header",
         [](const std::string& name) { vlen_begin_create(name.c_str(), 50, 804, 25, 1024, nullptr); }},
        {"the store and the index",
         [](const std::string& name) {
             vlen_store* s = vlen_begin_create(name.c_str(), 50, 804, 25, 1024, nullptr);
             if (s != nullptr) flen_create_within((name + ".nx").c_str(), 54, 0x98, 0, 10, &s->journal);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dostest::TempDir dir;
        const std::string name = dir.file("new");
        dostest::Child dying([&](dostest::Channel&) {
            c.die(name);
            return 0; // leaves through _exit: nothing is closed or undone
        });
        ASSERT_EQ(dying.wait(), 0);
        ASSERT_TRUE(UserDict::Exists(name.c_str()));
        {
            UserDict dict(name.c_str());
            EXPECT_FALSE(dict.IsOpen());
        }
        EXPECT_FALSE(UserDict::Exists(name.c_str()));
        UserDict maker(nullptr);
        ASSERT_EQ(maker.Create(name.c_str()), 0);
        UserDict dict(name.c_str());
        ASSERT_TRUE(dict.IsOpen());
        UserCard card;
        card.Parse("huis|house");
        EXPECT_EQ(dict.Insert(card), 0);
    }
}

} // namespace
