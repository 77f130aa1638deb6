// Two running copies of the program on one private dictionary: the record lock of one refuses the other's
// change and delete, a change starts from what the other copy wrote, and a copy that dies holds nothing.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

} // namespace
