// The user dictionary in one running copy: searches and navigation over example dictionaries, meta cards,
// the field-names card, changes under the record lock, deletes, the card list, and a database without any
// record.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "userdict/tests/support/dictfixture.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using udtest::KeyOf;
using udtest::TestDict;
using udtest::Walk;

const std::string kNames = "~@~the field names|Zoekwoord:|....";

// One question to a dictionary. For Next and Prev, arg is the text of the card inserted; expected is the
// text of the card that must come back (nullopt: none).
struct Query {
    enum Op { FindExact, FindNear, First, Last, Next, Prev, FindMeta } op;
    std::string arg;
    std::optional<std::string> expected;
};

struct Example {
    const char* name;
    std::vector<std::string> cards; // in insertion order
    std::vector<Query> queries;
};

std::unique_ptr<UserCard> Ask(TestDict& dict, const Query& q) {
    UserCard* card = nullptr;
    switch (q.op) {
    case Query::FindExact:
        card = dict->Find(q.arg.c_str(), true);
        break;
    case Query::FindNear:
        card = dict->Find(q.arg.c_str(), false);
        break;
    case Query::First:
        card = dict->First();
        break;
    case Query::Last:
        card = dict->Last();
        break;
    case Query::Next:
        card = dict->Next(dict.RecNo(q.arg));
        break;
    case Query::Prev:
        card = dict->Prev(dict.RecNo(q.arg));
        break;
    case Query::FindMeta:
        card = dict->FindMetaCard(q.arg.c_str());
        break;
    }
    return std::unique_ptr<UserCard>(card);
}

TEST(UserDictExamples, SearchesAndNavigationPassOverMetaCards) {
    const std::vector<Example> examples = {
        {"two folded-equal keys, the field names, zee",
         {"zee|sea", "appel|apple", kNames, "Appel|Apple"},
         {
             {Query::FindExact, "APPEL", "Appel|Apple"},
             {Query::FindExact, "appel", "Appel|Apple"},
             {Query::FindNear, "b", "zee|sea"},
             {Query::FindNear, "the", "zee|sea"},
             {Query::FindNear, "zz", "zee|sea"},
             {Query::FindNear, "", "Appel|Apple"},
             {Query::FindExact, "zz", std::nullopt},
             {Query::FindExact, "the field names", std::nullopt},
             {Query::First, "", "Appel|Apple"},
             {Query::Last, "", "zee|sea"},
             {Query::Next, "appel|apple", "zee|sea"},
             {Query::Next, "Appel|Apple", "appel|apple"},
             {Query::Next, "zee|sea", std::nullopt},
             {Query::Prev, "zee|sea", "appel|apple"},
             {Query::Prev, "Appel|Apple", std::nullopt},
             {Query::FindMeta, "~@~the field names", kNames},
             {Query::FindMeta, "~@~the field", std::nullopt},
         }},
        {"the meta card last",
         {"appel|apple", kNames},
         {
             {Query::FindNear, "tha", "appel|apple"},
             {Query::FindNear, "zz", "appel|apple"},
             {Query::FindExact, "tha", std::nullopt},
             {Query::Last, "", "appel|apple"},
             {Query::Next, "appel|apple", std::nullopt},
         }},
        {"only the field-names card",
         {kNames},
         {
             {Query::First, "", std::nullopt},
             {Query::Last, "", std::nullopt},
             {Query::FindNear, "a", std::nullopt},
             {Query::FindNear, "zz", std::nullopt},
             {Query::FindExact, "the field names", std::nullopt},
             {Query::FindMeta, "~@~the field names", kNames},
         }},
        {"an ordinary card keyed like the field-names card",
         {"the field names|ordinary", kNames, "~@~the field names|second"},
         {
             {Query::FindMeta, "~@~the field names", kNames},
             {Query::FindExact, "the field names", "the field names|ordinary"},
             {Query::FindExact, "THE FIELD-NAMES", "the field names|ordinary"},
             {Query::First, "", "the field names|ordinary"},
             {Query::Last, "", "the field names|ordinary"},
         }},
        {"a meta card amid the cards and one folding equal to an ordinary key",
         {"a|1", "~@~b|meta", "c|3", "\x84ppel|4", "~@~appel|meta"},
         {
             // '~' sorts before the byte of the a-umlaut: the search lands on the meta card first.
             {Query::FindExact, "appel", "\x84ppel|4"},
             {Query::FindNear, "b", "c|3"},
             {Query::Next, "a|1", "\x84ppel|4"},
             {Query::Next, "\x84ppel|4", "c|3"},
             {Query::Prev, "c|3", "\x84ppel|4"},
             {Query::FindMeta, "~@~b", "~@~b|meta"},
             {Query::FindMeta, "~@~appel", "~@~appel|meta"},
         }},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        TestDict dict(example.cards);
        EXPECT_EQ(dict->Count(), static_cast<int32_t>(example.cards.size()));
        for (const Query& q : example.queries) {
            SCOPED_TRACE(testing::Message() << "query " << q.op << " '" << q.arg << "'");
            std::unique_ptr<UserCard> card = Ask(dict, q);
            if (!q.expected) {
                EXPECT_EQ(card, nullptr) << KeyOf(card.get());
                continue;
            }
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->RecNo(), dict.RecNo(*q.expected)) << KeyOf(card.get());
            UserCard want;
            want.Parse(q.expected->c_str());
            for (int i = 0; i < want.FieldCount(); ++i) EXPECT_STREQ(card->Field(i), want.Field(i)) << i;
        }
    }
}

TEST(UserDictExamples, KeyOrderIsFoldedThenByBytesAndMetaCardsAreHidden) {
    TestDict dict({"peer", "zee", "appel|2", "boom", kNames, "aap", "appel|1", "Appel", "~@~", "\x82t\x82"});
    // Duplicates keep their insertion order; '~@~' alone sorts like the empty text and stays hidden.
    EXPECT_EQ(Walk(*dict), (std::vector<std::string>{"aap", "Appel", "appel | 2", "appel | 1", "boom",
                                                     "\x82t\x82", "peer", "zee"}));
    EXPECT_TRUE(UserDict::IsMetaCard(dict.Read("~@~").get()));
    EXPECT_FALSE(UserDict::IsMetaCard(dict.Read("aap").get()));
    EXPECT_FALSE(UserDict::IsMetaCard(nullptr));
    EXPECT_STREQ(UserDict::MetaPrefix(), "~@~");
    EXPECT_EQ(dict->Count(), 10);
}

TEST(UserDictFieldNames, SetGetAndCount) {
    TestDict dict({"huis|house"});
    char buffer[40] = "untouched";
    EXPECT_EQ(dict->GetFieldName(0, buffer, 40), 1); // no field-names card yet
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(dict->FieldNameCount(), 0);

    EXPECT_EQ(dict->SetFieldName(0, "Zoekwoord:"), 0); // creates the card
    EXPECT_EQ(dict->Count(), 2);
    EXPECT_EQ(dict->SetFieldName(3, "...."), 0); // changes the same card
    EXPECT_EQ(dict->SetFieldName(-1, "key"), 1);
    EXPECT_EQ(dict->Count(), 2);
    EXPECT_EQ(dict->FieldNameCount(), 5); // the key and four names, as stored

    struct Case {
        int field;
        int n;
        const char* name;
    };
    for (const Case& c : {Case{0, 40, "Zoekwoord:"}, Case{0, 5, "Zoek"}, Case{3, 40, "...."}, Case{1, 40, ""},
                          Case{20, 40, ""}, Case{-1, 40, ""}, Case{0, 1, ""}}) {
        char name[40];
        std::memset(name, 'x', sizeof name);
        EXPECT_EQ(dict->GetFieldName(c.field, name, c.n), 0);
        EXPECT_STREQ(name, c.name) << c.field << " " << c.n;
        for (int i = static_cast<int>(std::strlen(c.name)); i < c.n; ++i) EXPECT_EQ(name[i], '\0') << i;
    }
    // The names card is hidden, and the card keeps its names across a reopen.
    EXPECT_EQ(Walk(*dict), (std::vector<std::string>{"huis | house"}));
    dict.Reopen();
    char name[40];
    EXPECT_EQ(dict->GetFieldName(0, name, 40), 0);
    EXPECT_STREQ(name, "Zoekwoord:");
}

TEST(UserDictFieldNames, ALockedNamesCardIsNotChanged) {
    TestDict dict({kNames});
    std::unique_ptr<UserCard> names(dict->FindMetaCard(UserDict::FieldNamesKey()));
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(dict->Lock(names.get()), 0);
    EXPECT_EQ(dict->SetFieldName(0, "Key:"), 1);
    dict->Release(names.get());
    char name[40];
    dict->GetFieldName(0, name, 40);
    EXPECT_STREQ(name, "Zoekwoord:");
    EXPECT_EQ(dict->SetFieldName(0, "Key:"), 0);
    dict->GetFieldName(0, name, 40);
    EXPECT_STREQ(name, "Key:");
}

// A write that fails at any point of a change of the field-names card: the name is changed exactly when
// the result is 0, a refused lock gives 1 and a failed rewrite 3, and no lock is left held.
TEST(UserDictFieldNames, AFailedRewriteIsReported) {
    std::vector<int> results;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n << " fails");
        TestDict dict({kNames, "huis|house"});
        dos::fail_write_at(n);
        const int result = dict->SetFieldName(0, "Key:");
        const bool injected = dos::write_count() >= n;
        dos::fail_write_at(0);
        results.push_back(result);

        char name[40];
        ASSERT_EQ(dict->GetFieldName(0, name, 40), 0);
        EXPECT_STREQ(name, result == 0 ? "Key:" : "Zoekwoord:") << result;
        EXPECT_TRUE(result == 0 || result == 1 || result == 3) << result;
        std::unique_ptr<UserCard> huis(dict->Find("huis", true));
        EXPECT_EQ(dict->Lock(huis.get()), 0); // no lock is left held
        dict->Release(huis.get());
        if (!injected) {
            EXPECT_EQ(result, 0);
            break;
        }
    }
    EXPECT_NE(std::find(results.begin(), results.end(), 3), results.end());
}

TEST(UserDictChanges, OneLockAtATimeAndUpdateReleasesIt) {
    TestDict dict({"a|old a", "b|old b"});
    std::unique_ptr<UserCard> a(dict->Find("a", true)), b(dict->Find("b", true));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(dict->Lock(a.get()), 0);
    EXPECT_EQ(dict->Lock(b.get()), 1);
    EXPECT_EQ(dict->Lock(a.get()), 1); // also the same card again
    EXPECT_EQ(dict->Release(a.get()), 0);
    EXPECT_EQ(dict->Lock(b.get()), 0);

    // An update of a card that is not the locked one fails and leaves no lock held.
    a->SetField(1, "new a");
    EXPECT_EQ(dict->Update(a.get()), 1);
    EXPECT_EQ(dict->Lock(a.get()), 0); // rereads: the change was not written
    EXPECT_STREQ(a->Field(1), "old a");
    a->SetField(1, "new a");
    EXPECT_EQ(dict->Update(a.get()), 0);
    EXPECT_EQ(dict->Update(a.get()), 1); // the lock went with the update
    std::unique_ptr<UserCard> back(dict->Find("a", true));
    EXPECT_STREQ(back->Field(1), "new a");
    EXPECT_EQ(dict->Update(nullptr), 1);

    // A card that was never stored has no record to lock.
    UserCard fresh;
    fresh.SetField(0, "a");
    EXPECT_EQ(dict->Lock(&fresh), 1);
    EXPECT_EQ(dict->Lock(nullptr), 9);
}

TEST(UserDictChanges, LockStartsFromTheStoredCard) {
    TestDict dict({"huis|house"});
    std::unique_ptr<UserCard> mine(dict->Find("huis", true)), other(dict->Find("huis", true));
    ASSERT_EQ(dict->Lock(other.get()), 0);
    other->SetField(1, "home");
    ASSERT_EQ(dict->Update(other.get()), 0);
    mine->SetField(2, "typed before the lock");
    ASSERT_EQ(dict->Lock(mine.get()), 0);
    EXPECT_STREQ(mine->Field(1), "home");
    EXPECT_STREQ(mine->Field(2), "");
    dict->Release(mine.get());
}

// A card whose fields are longer than any edit shows, and more of them than the card window has rows: a
// change of one field rewrites every other field whole.
TEST(UserDictChanges, ChangingOneFieldKeepsEveryOtherWhole) {
    TestDict dict;
    UserCard card;
    card.SetField(0, std::string(49, 'k').append("tail of a long key").c_str());
    for (int i = 1; i <= 9; ++i) card.SetField(i, std::string(70, static_cast<char>('a' + i)).c_str());
    ASSERT_TRUE(card.Fits());
    ASSERT_EQ(dict->Insert(card), 0);
    UserCard stored(card);

    std::unique_ptr<UserCard> current(dict->First());
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(dict->Lock(current.get()), 0);
    current->SetField(4, "changed");
    ASSERT_EQ(dict->Update(current.get()), 0);

    dict.Reopen();
    std::unique_ptr<UserCard> back(dict->Find(stored.Field(0), true));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FieldCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_STREQ(back->Field(i), i == 4 ? "changed" : stored.Field(i)) << i;
}

TEST(UserDictChanges, AFailedUpdateReleasesTheLock) {
    TestDict dict({"a|1", "b|2"});
    std::unique_ptr<UserCard> a(dict->Find("a", true)), b(dict->Find("b", true));
    ASSERT_EQ(dict->Lock(a.get()), 0);
    a->SetField(1, std::string(800, 'x').c_str()); // too long to be stored
    EXPECT_FALSE(a->Fits());
    EXPECT_EQ(dict->Update(a.get()), 1);
    EXPECT_EQ(dict->Lock(b.get()), 0); // no lock is left held
    dict->Release(b.get());
    std::unique_ptr<UserCard> back(dict->Find("a", true));
    EXPECT_STREQ(back->Field(1), "1");
}

TEST(UserDictChanges, AFailedRereadReleasesTheLock) {
    TestDict dict({"a|1"});
    dict.Add("z|" + std::string(600, 'z'));
    std::unique_ptr<UserCard> a(dict->Find("a", true)), z(dict->Find("z", true));
    ASSERT_EQ(dict->Lock(z.get()), 0);
    // The store loses the locked card's record (the last one written) before the update rereads it.
    const std::string store = dict.Name() + ".st";
    std::filesystem::resize_file(store, std::filesystem::file_size(store) - 300);
    z->SetField(1, "changed");
    EXPECT_EQ(dict->Update(z.get()), 1);
    EXPECT_EQ(dict->Lock(a.get()), 0); // no lock is left held
    EXPECT_EQ(dict->Release(a.get()), 0);
}

// A write that fails at any point of an update: the update reports success exactly when the change was
// stored, holds no lock afterwards either way, and the card list follows only a stored change.
TEST(UserDictChanges, AnUpdateReportsSuccessOnlyForAStoredChange) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n << " fails");
        TestDict dict({"a|old", "b|other"});
        ASSERT_EQ(dict->FillCardList("a"), 1);
        std::unique_ptr<UserCard> a(dict->Find("a", true)), b(dict->Find("b", true));
        ASSERT_EQ(dict->Lock(a.get()), 0);
        a->SetField(1, "new");
        dos::fail_write_at(n);
        const int result = dict->Update(a.get());
        const bool injected = dos::write_count() >= n;
        dos::fail_write_at(0);

        const std::unique_ptr<UserCard> stored = dict.Read("a|old");
        ASSERT_NE(stored, nullptr);
        const bool changed = std::strcmp(stored->Field(1), "new") == 0;
        EXPECT_EQ(result == 0, changed) << result;
        EXPECT_STREQ(dict->CardListItem(0)->Field(1), result == 0 ? "new" : "old");
        EXPECT_EQ(dict->Lock(b.get()), 0); // no lock is left held
        dict->Release(b.get());
        if (!injected) {
            EXPECT_EQ(result, 0);
            break;
        }
    }
}

TEST(UserDictChanges, InsertResults) {
    TestDict dict;
    UserCard card;
    card.SetField(0, "huis");
    EXPECT_EQ(dict->Insert(card), 0);
    EXPECT_GT(card.RecNo(), 0);
    UserCard big;
    big.SetField(0, std::string(800, 'x').c_str());
    EXPECT_EQ(dict->Insert(big), 8);
    EXPECT_EQ(dict->Count(), 1);
    UserDict closed(nullptr);
    EXPECT_EQ(closed.Insert(card), 9);
}

TEST(UserDictDelete, ResultsAndTheCurrentCard) {
    TestDict dict({"a|1", "b|2", "c|3"});
    std::unique_ptr<UserCard> b(dict->Find("b", true));
    EXPECT_EQ(dict->Delete(*b), 0);
    EXPECT_EQ(Walk(*dict), (std::vector<std::string>{"a | 1", "c | 3"}));
    EXPECT_EQ(dict->Delete(*b), 1); // gone already

    // A card that was never stored deletes nothing (the database reads -1 as its current record).
    UserCard fresh;
    fresh.SetField(0, "c");
    std::unique_ptr<UserCard> current(dict->Find("c", true));
    EXPECT_EQ(dict->Delete(fresh), 1);
    EXPECT_EQ(Walk(*dict), (std::vector<std::string>{"a | 1", "c | 3"}));

    // While this dictionary holds a lock, no card is deleted.
    std::unique_ptr<UserCard> a(dict->Find("a", true)), c(dict->Find("c", true));
    ASSERT_EQ(dict->Lock(a.get()), 0);
    EXPECT_EQ(dict->Delete(*c), 1);
    EXPECT_EQ(dict->Delete(*a), 1);
    dict->Release(a.get());
    EXPECT_EQ(dict->Count(), 2);

    // Deleting the last card of the index, and then the only record left, succeeds and says so.
    EXPECT_EQ(dict->Delete(*c), 0);
    EXPECT_EQ(dict->Delete(*a), 0);
    EXPECT_EQ(dict->Count(), 0);
    EXPECT_EQ(Walk(*dict), std::vector<std::string>{});
}

TEST(UserDictCardList, FillFollowsUpdatesAndDeletes) {
    TestDict dict({"appelboom|tree", "appel|2", "Appel|1", "boom"});
    EXPECT_EQ(dict->CardListCount(), 0);
    EXPECT_EQ(dict->FillCardList("APPEL"), 2);
    ASSERT_EQ(dict->CardListCount(), 2);
    EXPECT_EQ(dict->CardListItem(0)->RecNo(), dict.RecNo("Appel|1"));
    EXPECT_EQ(dict->CardListItem(1)->RecNo(), dict.RecNo("appel|2"));
    EXPECT_EQ(dict->CardListItem(2), nullptr);
    EXPECT_EQ(dict->CardListItem(-1), nullptr);

    // A card read separately: its update changes the list's card, its delete takes that out.
    std::unique_ptr<UserCard> second(dict->Find("appel", true));
    std::unique_ptr<UserCard> other(dict->Next(second->RecNo()));
    ASSERT_EQ(other->RecNo(), dict.RecNo("appel|2"));
    ASSERT_EQ(dict->Lock(other.get()), 0);
    other->SetField(1, "changed");
    ASSERT_EQ(dict->Update(other.get()), 0);
    EXPECT_STREQ(dict->CardListItem(1)->Field(1), "changed");
    EXPECT_NE(dict->CardListItem(1), other.get());
    EXPECT_EQ(dict->Delete(*other), 0);
    ASSERT_EQ(dict->CardListCount(), 1);
    EXPECT_EQ(dict->CardListItem(0)->RecNo(), dict.RecNo("Appel|1"));

    EXPECT_EQ(dict->FillCardList("peer"), 0);
    EXPECT_EQ(dict->CardListCount(), 0);
}

TEST(UserDictEmpty, ADatabaseWithoutAnyRecord) {
    TestDict dict;
    EXPECT_EQ(dict->Count(), 0);
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("a", false)), nullptr);
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("a", true)), nullptr);
    // The database reports its first and last position of an empty index as an empty record.
    for (UserCard* card : {dict->First(), dict->Last()}) {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->FieldCount(), 0);
        EXPECT_EQ(std::unique_ptr<UserCard>(dict->Next(card->RecNo())), nullptr);
        EXPECT_EQ(std::unique_ptr<UserCard>(dict->Prev(card->RecNo())), nullptr);
        EXPECT_EQ(dict->Lock(card), 1);
        EXPECT_EQ(dict->Delete(*card), 1);
        delete card;
    }
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->FindMetaCard(UserDict::FieldNamesKey())), nullptr);
}

TEST(UserDictOpen, CreateOpenExistsAndAClosedDictionary) {
    dostest::TempDir dir;
    const std::string name = dir.file("words");
    EXPECT_FALSE(UserDict::Exists(name.c_str()));
    UserDict missing(name.c_str()); // never created by the open
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(UserDict::Exists(name.c_str()));
    EXPECT_EQ(missing.Open(nullptr), 1);

    EXPECT_EQ(missing.Count(), -1);
    EXPECT_EQ(std::unique_ptr<UserCard>(missing.Find("a", false)), nullptr);
    EXPECT_EQ(std::unique_ptr<UserCard>(missing.First()), nullptr);
    EXPECT_EQ(std::unique_ptr<UserCard>(missing.ReadCurrent()), nullptr);
    UserCard card;
    card.SetField(0, "a");
    card.SetRecNo(1);
    EXPECT_EQ(missing.Get(card), 9);
    EXPECT_EQ(missing.Lock(&card), 9);
    EXPECT_EQ(missing.Release(&card), 9);
    EXPECT_EQ(missing.Update(&card), 1);
    EXPECT_EQ(missing.Delete(card), 1);
    EXPECT_EQ(missing.SetFieldName(0, "x"), 2);

    EXPECT_EQ(missing.Create(name.c_str()), 0);
    EXPECT_TRUE(UserDict::Exists(name.c_str()));
    EXPECT_FALSE(missing.IsOpen()); // created, not opened
    EXPECT_EQ(missing.Open(name.c_str()), 0);
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(missing.Insert(card), 0);
    missing.Close();
    EXPECT_EQ(missing.Count(), -1);
    UserDict again(name.c_str());
    EXPECT_EQ(again.Count(), 1);
    EXPECT_FALSE(again.IsReadOnly());
}

// A store that a program without a journal left marked as changed (mark 38 in NAME.mp's header) opens for
// reading only, and the dictionary says so; its cards are read, every change fails and writes nothing.
TEST(UserDictOpen, AStoreLeftUncleanOpensReadOnlyAndSaysSo) {
    TestDict dict({"boom|tree", "huis|house"});
    dict->Close();
    const std::string mp = dict.Name() + ".mp";
    std::fstream f(mp, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(24); // the header mark
    f.put(38).put(0);
    f.close();
    const std::string before = ReadAll(mp) + ReadAll(dict.Name() + ".st") + ReadAll(dict.Name() + ".nx");

    UserDict reopened(dict.Name().c_str());
    ASSERT_TRUE(reopened.IsOpen());
    EXPECT_TRUE(reopened.IsReadOnly());
    EXPECT_EQ(Walk(reopened), (std::vector<std::string>{"boom | tree", "huis | house"}));
    UserCard fresh;
    fresh.SetField(0, "kaas");
    EXPECT_NE(reopened.Insert(fresh), 0);
    std::unique_ptr<UserCard> huis(reopened.Find("huis", true));
    ASSERT_NE(huis, nullptr);
    EXPECT_NE(reopened.Delete(*huis), 0);
    reopened.Close();
    EXPECT_EQ(ReadAll(mp) + ReadAll(dict.Name() + ".st") + ReadAll(dict.Name() + ".nx"), before);
}

} // namespace
