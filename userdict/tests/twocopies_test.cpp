// Two running copies of the program on one private dictionary: the record lock of one refuses the other's
// change and delete, a change starts from what the other copy wrote, and a copy that dies holds nothing.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/fold.h"
#include "userdict/tests/support/dictfixture.h"
#include "userdict/tests/support/othercopy.h"

namespace {

using dostest::Channel;
using dostest::Child;
using udtest::TestDict;

// The other copy works on the card "huis" (udtest::OtherCopy: 'l' lock, 'u' change its second field, 'r'
// release, 'd' delete, 's' its second field's first letter).
int OtherCopy(Channel& ch, const std::string& name) {
    return udtest::OtherCopy(ch, name, "huis");
}

TEST(UserDictTwoCopies, TheRecordLockRefusesTheOthersChangeAndDelete) {
    TestDict dict({"huis|house", "boom|tree"});
    Child other([&](Channel& ch) { return OtherCopy(ch, dict.Name()); });
    ASSERT_EQ(other.receive(), 'o');

    // The other copy holds the lock ("Wijzigen" there): here the card can be neither changed nor deleted.
    other.send('l');
    ASSERT_EQ(other.receive(), '+');
    std::unique_ptr<UserCard> huis(dict->Find("huis", true));
    ASSERT_NE(huis, nullptr);
    EXPECT_EQ(dict->Lock(huis.get()), 1);
    huis->SetField(1, "mine");
    EXPECT_EQ(dict->Update(huis.get()), 1);
    EXPECT_EQ(dict->Delete(*huis), 1);
    EXPECT_EQ(dict->Count(), 2);
    // Other cards stay free, and a refused lock left nothing held here.
    std::unique_ptr<UserCard> boom(dict->Find("boom", true));
    EXPECT_EQ(dict->Lock(boom.get()), 0);
    EXPECT_EQ(dict->Release(boom.get()), 0);

    // Released there: the change goes ahead here.
    other.send('r');
    ASSERT_EQ(other.receive(), '+');
    ASSERT_EQ(dict->Lock(huis.get()), 0);
    huis->SetField(1, "mine");

    // Now the lock is held here: the other copy's change and delete are refused.
    other.send('u');
    EXPECT_EQ(other.receive(), '-');
    other.send('d');
    EXPECT_EQ(other.receive(), '-');
    ASSERT_EQ(dict->Update(huis.get()), 0);
    other.send('s');
    EXPECT_EQ(other.receive(), 'm');

    // With no lock held anywhere the other copy changes the card, and a lock here starts from its text.
    other.send('u');
    EXPECT_EQ(other.receive(), '+');
    EXPECT_STREQ(huis->Field(1), "mine");
    ASSERT_EQ(dict->Lock(huis.get()), 0);
    EXPECT_STREQ(huis->Field(1), "by the other copy");
    ASSERT_EQ(dict->Release(huis.get()), 0);

    other.send('d');
    EXPECT_EQ(other.receive(), '+');
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("huis", true)), nullptr);
    EXPECT_EQ(dict->Lock(huis.get()), 1); // gone
    other.send('q');
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(dict->Count(), 1);
}

TEST(UserDictTwoCopies, ACopyThatDiesHoldsNoLock) {
    TestDict dict({"huis|house"});
    Child other([&](Channel& ch) { return OtherCopy(ch, dict.Name()); });
    ASSERT_EQ(other.receive(), 'o');
    other.send('l');
    ASSERT_EQ(other.receive(), '+');
    std::unique_ptr<UserCard> huis(dict->Find("huis", true));
    EXPECT_EQ(dict->Lock(huis.get()), 1);
    other.kill();

    ASSERT_EQ(dict->Lock(huis.get()), 0);
    huis->SetField(1, "after the crash");
    EXPECT_EQ(dict->Update(huis.get()), 0);
    dict.Reopen();
    std::unique_ptr<UserCard> back(dict->Find("huis", true));
    EXPECT_STREQ(back->Field(1), "after the crash");
}

// Another copy takes the header locks away in the middle of a change (every lock try refused from the k-th
// on, for every k): Update and Delete answer 0 exactly when the change is there; and once the locks are free
// again, the next operation of this dictionary leaves no record lock of it behind.
TEST(UserDictTwoCopies, ResultsTellTheTruthWhenLocksAreRefusedMidWay) {
    for (const bool update : {true, false}) {
        for (int k = 1;; ++k) {
            SCOPED_TRACE(testing::Message()
                         << (update ? "update" : "delete") << ", locks refused from try " << k);
            TestDict dict({"boom|tree", "huis|house", "kaas|cheese"});
            std::unique_ptr<UserCard> huis(dict->Find("huis", true));
            ASSERT_NE(huis, nullptr);
            if (update) {
                ASSERT_EQ(dict->Lock(huis.get()), 0);
                huis->SetField(1, "changed");
            }
            dos::fail_from(dos::Fault::lock, k);
            const int result = update ? dict->Update(huis.get()) : dict->Delete(*huis);
            const bool refused = dos::call_count(dos::Fault::lock) >= k;
            dos::clear_faults();

            EXPECT_GE(dict->Count(), 2); // the next operation, with the locks free again
            std::unique_ptr<UserCard> now(dict->Find("huis", true));
            if (update) {
                ASSERT_NE(now, nullptr);
                EXPECT_EQ(result == 0, std::string(now->Field(1)) == "changed") << "result " << result;
            } else {
                EXPECT_EQ(result == 0, now == nullptr) << "result " << result;
            }
            if (now != nullptr) {
                Child other([&](Channel& ch) { return OtherCopy(ch, dict.Name()); });
                ASSERT_EQ(other.receive(), 'o');
                other.send('l');
                EXPECT_EQ(other.receive(), '+') << "a record lock was left behind";
                other.send('q');
                EXPECT_EQ(other.wait(), 0);
            }
            if (!refused) {
                EXPECT_EQ(result, 0);
                break;
            }
            if (HasFatalFailure() || k > 200) return;
        }
    }
}

// A dictionary large enough for an index of several levels, each of whose nodes this copy has read (and
// keeps) before the other copy changes anything.
std::vector<std::string> ManyCards() {
    std::vector<std::string> cards;
    for (int i = 0; i < 600; ++i) {
        std::string word = "w";
        for (int v = i; v > 0 || word.size() < 4; v /= 26) word += static_cast<char>('a' + v % 26);
        cards.push_back(word + "|card " + std::to_string(i));
    }
    return cards;
}

std::vector<std::string> Neighbours(UserDict& dict, const char* word) {
    char slots[7][UserDict::kNeighbourSize];
    std::vector<std::string> words;
    if (dict.NeighbourList(word, slots, 3, nullptr, nullptr) < 0) return words;
    for (auto& slot : slots)
        if (slot[0] != '\0') words.push_back(slot);
    return words;
}

bool Has(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Runs one change in a second open of the files, in a child: 0 when it was done.
int InOtherCopy(const std::string& name, const std::function<bool(UserDict&)>& change) {
    Child other([&](Channel&) {
        UserDict there(name.c_str());
        return there.IsOpen() && change(there) ? 0 : 1;
    });
    return other.wait();
}

// Every change of the other copy (an insert, an update that changes the key word, a delete) is seen by the
// next find and by the next neighbour list and step here, although this copy keeps the index nodes it read.
TEST(UserDictTwoCopies, AChangeOfTheOtherCopyIsSeenByTheNextFindAndStep) {
    TestDict dict(ManyCards());
    for (const std::string& card : ManyCards()) {
        std::string word = card.substr(0, card.find('|'));
        ASSERT_NE(std::unique_ptr<UserCard>(dict->Find(word.c_str(), true)), nullptr) << word;
    }
    ASSERT_EQ(Neighbours(*dict, "wmango").size(), 7u);
    std::unique_ptr<UserCard> before(dict->Find("wmango", false));
    ASSERT_NE(before, nullptr);
    before.reset(dict->Prev(before->RecNo())); // the card just below "wmango"
    ASSERT_NE(before, nullptr);
    ASSERT_LT(FoldCompare(before->Field(0), "wmango"), 0);

    auto next_word = [&] {
        std::unique_ptr<UserCard> next(dict->Next(before->RecNo()));
        return std::string(next ? next->Field(0) : "");
    };
    ASSERT_EQ(InOtherCopy(dict.Name(),
                          [](UserDict& there) {
                              UserCard card;
                              card.Parse("wmango|fruit");
                              return there.Insert(card) == 0;
                          }),
              0);
    EXPECT_NE(std::unique_ptr<UserCard>(dict->Find("wmango", true)), nullptr);
    EXPECT_TRUE(Has(Neighbours(*dict, "wmango"), "wmango"));
    EXPECT_EQ(next_word(), "wmango");

    ASSERT_EQ(InOtherCopy(dict.Name(),
                          [](UserDict& there) {
                              std::unique_ptr<UserCard> card(there.Find("wmango", true));
                              if (!card || there.Lock(card.get()) != 0) return false;
                              card->SetField(0, "wmangp");
                              return there.Update(card.get()) == 0;
                          }),
              0);
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("wmango", true)), nullptr);
    EXPECT_NE(std::unique_ptr<UserCard>(dict->Find("wmangp", true)), nullptr);
    std::vector<std::string> around = Neighbours(*dict, "wmango");
    EXPECT_FALSE(Has(around, "wmango"));
    EXPECT_TRUE(Has(around, "wmangp"));
    EXPECT_EQ(next_word(), "wmangp");

    ASSERT_EQ(InOtherCopy(dict.Name(),
                          [](UserDict& there) {
                              std::unique_ptr<UserCard> card(there.Find("wmangp", true));
                              return card && there.Delete(*card) == 0;
                          }),
              0);
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("wmangp", true)), nullptr);
    EXPECT_FALSE(Has(Neighbours(*dict, "wmango"), "wmangp"));
    EXPECT_NE(next_word(), "wmangp");
    EXPECT_EQ(dict->Count(), 600);
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reading writes nothing: finds, steps, neighbour lists, a card list, a refused lock and a lock given up
// again leave every byte of the three files as it was.
TEST(UserDictTwoCopies, ReadingLeavesEveryByteOfTheFiles) {
    TestDict dict(ManyCards());
    std::unique_ptr<UserCard> warm(dict->Find("wabc", false)); // the files as a copy in use leaves them
    const std::vector<std::string> files = {dict.Name() + ".mp", dict.Name() + ".st", dict.Name() + ".nx"};
    std::vector<std::string> old;
    for (const std::string& f : files) old.push_back(Bytes(f));

    std::unique_ptr<UserCard> found(dict->Find("wmango", false));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("wmango", true)), nullptr);
    std::unique_ptr<UserCard> next(dict->Next(found->RecNo()));
    std::unique_ptr<UserCard> prev(dict->Prev(found->RecNo()));
    EXPECT_NE(next, nullptr);
    EXPECT_NE(prev, nullptr);
    EXPECT_EQ(Neighbours(*dict, "wmango").size(), 7u);
    EXPECT_EQ(dict->FillCardList(found->Field(0)), 1);
    std::unique_ptr<UserCard> first(dict->First());
    std::unique_ptr<UserCard> last(dict->Last());
    EXPECT_EQ(dict->Count(), 600);
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(Bytes(files[i]), old[i]) << files[i];
}

// A record lock whose copy died is taken over, while the lock of a copy that runs is still refused.
TEST(UserDictTwoCopies, ADeadCopysLockIsTakenOverAndALiveOnesRefused) {
    TestDict dict({"huis|house", "boom|tree"});
    // One copy opens after the other: opens that meet would refuse each other (tests wait for no lock).
    Child live([&](Channel& ch) { return udtest::OtherCopy(ch, dict.Name(), "huis"); });
    ASSERT_EQ(live.receive(), 'o');
    Child dying([&](Channel& ch) { return udtest::OtherCopy(ch, dict.Name(), "boom"); });
    ASSERT_EQ(dying.receive(), 'o');
    live.send('l');
    ASSERT_EQ(live.receive(), '+');
    dying.send('l');
    ASSERT_EQ(dying.receive(), '+');
    std::unique_ptr<UserCard> huis(dict->Find("huis", true));
    std::unique_ptr<UserCard> boom(dict->Find("boom", true));
    EXPECT_EQ(dict->Lock(boom.get()), 1);
    dying.kill();

    EXPECT_EQ(dict->Lock(huis.get()), 1);
    ASSERT_EQ(dict->Lock(boom.get()), 0);
    boom->SetField(1, "taken over");
    EXPECT_EQ(dict->Update(boom.get()), 0);
    EXPECT_EQ(dict->Lock(huis.get()), 1);
    EXPECT_EQ(dict->Delete(*huis), 1);
    live.send('r');
    EXPECT_EQ(live.receive(), '+');
    EXPECT_EQ(dict->Lock(huis.get()), 0);
    EXPECT_EQ(dict->Release(huis.get()), 0);
    live.send('q');
    EXPECT_EQ(live.wait(), 0);
    std::unique_ptr<UserCard> back(dict->Find("boom", true));
    EXPECT_STREQ(back->Field(1), "taken over");
}

} // namespace
