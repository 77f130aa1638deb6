// Neighbour lists: the private dictionary's own list with its bounds, and its merge with the word
// database's list, on the example dictionaries and against the window of the union of both word lists.
#include "userdict/neighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/fold.h"
#include "engine/tests/wdbfixture.h"
#include "userdict/tests/support/dictfixture.h"

namespace {

using udtest::TestDict;

constexpr int kDutch = 0, kEnglish = 1;
constexpr int kSlot = UserDict::kNeighbourSize;

const std::string kNames = "~@~the field names|Zoekwoord:|....";

// The example dictionary of the neighbour lists: 'appel' twice, the field-names card among the words.
const std::vector<std::string> kExample = {"zee",   "appel|1", "peer",    kNames,
                                           "Appel", "boom",    "appel|2", "aap"};

// 2n + 1 slots, filled with a marker so that untouched slots show.
struct Slots {
    explicit Slots(int n) : n(n), data(static_cast<std::size_t>(2 * n + 1)) {
        for (auto& slot : data) std::strcpy(slot.text, "#");
    }
    char (*get())[kSlot] { return reinterpret_cast<char(*)[kSlot]>(data.data()); }
    // The slots' texts up to the last non-empty one.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (const auto& slot : data) words.emplace_back(slot.text);
        while (!words.empty() && words.back().empty()) words.pop_back();
        return words;
    }
    bool AllEmptyFrom(std::size_t i) const {
        for (; i < data.size(); ++i)
            if (data[i].text[0] != '\0') return false;
        return true;
    }
    int n;
    struct Slot {
        char text[kSlot];
    };
    std::vector<Slot> data;
};

TEST(UserDictNeighbours, ExampleDictionaryWithBounds) {
    struct Case {
        const char* word;
        int16_t n;
        const char* lower;
        const char* upper;
        std::vector<std::string> words;
        int16_t result;
    };
    const std::vector<Case> cases = {
        {"appel", 2, nullptr, nullptr, {"aap", "Appel", "appel", "boom"}, 1},
        {"APPEL", 2, nullptr, nullptr, {"aap", "Appel", "appel", "boom"}, 1},
        {"appel", 2, nullptr, "b", {"aap", "Appel", "appel"}, 1},
        {"appel", 2, "aap", nullptr, {"Appel", "appel", "boom"}, 0},
        {"q", 2, nullptr, nullptr, {"boom", "peer", "zee"}, 2}, // the field-names card is passed over
        {"zz", 2, nullptr, nullptr, {"boom", "peer", "zee"}, 2},
        {"appel", 2, nullptr, "apen", {"aap"}, 1}, // the centre is beyond the upper bound: left empty
        {"appel", 2, nullptr, "appel", {"aap", "Appel"}, 1}, // bounds compare in key order: 'Appel' is below
        {"", 2, nullptr, nullptr, {"aap", "Appel", "appel"}, 0},
        {"boom", 0, nullptr, nullptr, {"boom"}, 0},
        {"boom", 15, nullptr, nullptr, {"aap", "Appel", "appel", "boom", "peer", "zee"}, 3},
        {"peer", 1, "boom", "zee", {"peer"}, 0},
    };
    TestDict dict(kExample);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.word << " n " << c.n << " lower " << (c.lower ? c.lower : "-")
                                        << " upper " << (c.upper ? c.upper : "-"));
        Slots slots(c.n);
        EXPECT_EQ(dict->NeighbourList(c.word, slots.get(), c.n, c.lower, c.upper), c.result);
        EXPECT_EQ(slots.Words(), c.words);
        EXPECT_TRUE(slots.AllEmptyFrom(c.words.size()));
    }
}

TEST(UserDictNeighbours, WithoutOrdinaryCardsTheSlotsStayAndLongWordsAreCut) {
    TestDict names({kNames});
    Slots slots(2);
    EXPECT_EQ(names->NeighbourList("a", slots.get(), 2, nullptr, nullptr), -1);
    EXPECT_EQ(slots.Words(), std::vector<std::string>(5, "#"));

    // Two cards of one 100-byte key: the slot holds its first 79 bytes, once.
    const std::string longKey(100, 'q');
    TestDict dict({"p", longKey + "|1", longKey + "|2", "r"});
    Slots three(3);
    EXPECT_EQ(dict->NeighbourList("q", three.get(), 3, nullptr, nullptr), 1);
    EXPECT_EQ(three.Words(), (std::vector<std::string>{"p", longKey.substr(0, 79), "r"}));
}

// A card whose key word is empty (saved with only its other fields filled) is no word: it never stands
// in a slot, where it would end the list for its callers.
TEST(UserDictNeighbours, ACardWithoutKeyWordIsPassedOver) {
    TestDict dict({"|no key", "a", "b", "|no key either", "c"});
    struct Case {
        const char* word;
        int16_t n;
        std::vector<std::string> words;
        int16_t result;
    };
    const std::vector<Case> cases = {
        {"b", 2, {"a", "b", "c"}, 1},
        {"a", 2, {"a", "b", "c"}, 0},
        {"zz", 1, {"b", "c"}, 1},
        {"~", 2, {"a", "b", "c"}, 0}, // folds to the empty text: the nearest card has no key word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.word << " n " << c.n);
        Slots slots(c.n);
        EXPECT_EQ(dict->NeighbourList(c.word, slots.get(), c.n, nullptr, nullptr), c.result);
        EXPECT_EQ(slots.Words(), c.words);
        EXPECT_TRUE(slots.AllEmptyFrom(c.words.size()));
    }
    TestDict keyless({"|no key", kNames});
    Slots slots(2);
    EXPECT_EQ(keyless->NeighbourList("a", slots.get(), 2, nullptr, nullptr), 0);
    EXPECT_TRUE(slots.AllEmptyFrom(0));
}

// Word databases (Dutch and English alike) from a list of head words, one concept each.
void WriteWordDatabases(const wdbtest::ScratchDir& dir, const std::vector<std::string>& words) {
    wdbtest::LexiconBuilder b;
    for (const std::string& w : words) b.Concept("7").Word(kDutch, w).Word(kEnglish, w);
    wdbtest::WriteDatabase(b.Get(), kDutch, dir.File("dutch.wdb"));
    wdbtest::WriteDatabase(b.Get(), kEnglish, dir.File("english.wdb"));
}

TEST(MergedWordList, ExampleDictionaryAmongTheWordDatabaseWords) {
    wdbtest::ScratchDir dir;
    WriteWordDatabases(dir, {"aa", "aanval", "appartement", "appel", "appelboom", "april", "zebra"});
    ConceptLib library;
    library.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(library.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    TestDict dict(kExample);
    TestDict empty({kNames});

    struct Case {
        const char* word;
        TestDict* dict;
        std::vector<std::string> words;
        int16_t result;
    };
    const std::vector<Case> cases = {
        // The private list, bounded by 'aanval' and 'april', is 'aap', 'Appel', 'appel'; 'appel' stands once.
        {"appel", &dict, {"aap", "appartement", "Appel", "appel", "appelboom"}, 2},
        {"Appel", &dict, {"aap", "appartement", "Appel", "appel", "appelboom"}, 2},
        {"aap", &dict, {"aa", "aanval", "aap", "appartement", "Appel"}, 2},
        {"", &dict, {"aa", "aanval", "aap", "appartement", "Appel"}, 0},
        // Beyond every word: the last words of both, placed by collation.
        {"zz", &dict, {"peer", "zebra", "zee"}, 2},
        {"q", &dict, {"boom", "peer", "zebra", "zee"}, 2},
        // Without ordinary cards: the word database's list as it is.
        {"appel", &empty, {"aanval", "appartement", "appel", "appelboom", "april"}, 2},
        {"zz", &empty, {"appelboom", "april", "zebra"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Slots slots(2);
        EXPECT_EQ(MergedWordList(library, **c.dict, c.word, slots.get(), 2), c.result);
        EXPECT_EQ(slots.Words(), c.words);
        EXPECT_TRUE(slots.AllEmptyFrom(c.words.size()));
    }
}

// Windows at the edges of the word database's list: private words that fold equal to its first or last
// word but sort after or before it, and a word database shorter than the window.
TEST(MergedWordList, WordsAtTheEdgesOfTheWordDatabasesWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> mainWords;
        std::vector<std::string> cards;
        const char* word;
        int16_t n;
        std::vector<std::string> words;
        int16_t result;
    };
    const std::vector<Case> cases = {
        {"folded equal to the first and the last word",
         {"cafe", "dak", "ei", "fiets", "gras", "huis"},
         {"caf\x82", "Gras"},
         "ei",
         2,
         {"caf\x82", "dak", "ei", "fiets", "Gras"},
         2},
        {"a word database shorter than the window", {"b", "c", "d"}, {"e"}, "a", 2, {"b", "c", "d", "e"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wdbtest::ScratchDir dir;
        WriteWordDatabases(dir, c.mainWords);
        ConceptLib library;
        library.SetDirectory(dir.Path().c_str());
        ASSERT_EQ(library.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
        std::vector<std::string> cards = c.cards;
        cards.push_back(kNames);
        TestDict dict(cards);
        Slots slots(c.n);
        EXPECT_EQ(MergedWordList(library, *dict, c.word, slots.get(), c.n), c.result);
        EXPECT_EQ(slots.Words(), c.words);
        EXPECT_TRUE(slots.AllEmptyFrom(c.words.size()));
    }
}

TEST(MergedWordList, WithoutAWordDatabase) {
    ConceptLib library; // no language open: its list is empty
    TestDict dict(kExample);
    Slots slots(2);
    // Near the start of the list the window holds 2n + 1 words, as the word database's list does.
    EXPECT_EQ(MergedWordList(library, *dict, "appel", slots.get(), 2), 1);
    EXPECT_EQ(slots.Words(), (std::vector<std::string>{"aap", "Appel", "appel", "boom", "peer"}));

    TestDict names({kNames});
    Slots none(2);
    EXPECT_EQ(MergedWordList(library, *names, "appel", none.get(), 2), -1);
    EXPECT_TRUE(none.AllEmptyFrom(0));
}

// With words whose folded form is their own (lower-case letters only), the merged list is the window of
// 2n + 1 words of the union of both word lists around the first word not below the typed one.
TEST(MergedWordList, IsTheWindowOfTheUnionOfBothLists) {
    std::mt19937 rng(20240601);
    auto randomWord = [&] {
        std::string w;
        for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k)
            w.push_back(static_cast<char>('a' + rng() % 3));
        return w;
    };
    auto below = [](const std::string& a, const std::string& b) {
        return FoldCompareExact(a.c_str(), b.c_str()) < 0;
    };

    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        std::set<std::string, decltype(below)> mainWords(below);
        for (int k = 1 + static_cast<int>(rng() % 25); k > 0; --k) mainWords.insert(randomWord());
        std::vector<std::string> cards = {kNames, "~@~" + randomWord(), "|no key word"};
        for (int k = static_cast<int>(rng() % 25); k > 0; --k)
            cards.push_back(randomWord() + "|" + std::to_string(k));

        wdbtest::ScratchDir dir;
        WriteWordDatabases(dir, std::vector<std::string>(mainWords.begin(), mainWords.end()));
        ConceptLib library;
        library.SetDirectory(dir.Path().c_str());
        ASSERT_EQ(library.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
        TestDict dict(cards);

        std::set<std::string, decltype(below)> all(mainWords);
        for (std::size_t i = 3; i < cards.size(); ++i) all.insert(cards[i].substr(0, cards[i].find('|')));
        const std::vector<std::string> merged(all.begin(), all.end());

        std::vector<std::string> probes(merged);
        for (int k = 0; k < 8; ++k) probes.push_back(randomWord());
        probes.push_back("");
        probes.push_back("zzz");
        for (int16_t n : {0, 1, 2, 3, 15}) {
            for (const std::string& probe : probes) {
                SCOPED_TRACE(testing::Message() << "n " << n << " word '" << probe << "'");
                std::size_t m = 0;
                while (m < merged.size() && FoldCompare(merged[m].c_str(), probe.c_str()) < 0) ++m;
                if (m == merged.size()) m = merged.size() - 1;
                const std::size_t start = m > static_cast<std::size_t>(n) ? m - n : 0;
                std::vector<std::string> expected;
                for (std::size_t u = start;
                     u < merged.size() && expected.size() < static_cast<std::size_t>(2 * n + 1); ++u)
                    expected.push_back(merged[u]);

                Slots slots(n);
                ASSERT_EQ(MergedWordList(library, *dict, probe.c_str(), slots.get(), n),
                          static_cast<int16_t>(m - start));
                ASSERT_EQ(slots.Words(), expected);
                ASSERT_TRUE(slots.AllEmptyFrom(expected.size()));
            }
        }
    }
}

} // namespace
