/*
 * Checks PList, a growing array of pointers that deletes its items when it owns them. Card counts
 * its live objects and compares by identity, so the fixture can detect leaks and the tests can
 * tell a copy from the original; sNumbers compares by value and covers the other kind of search.
 * Append hands an item over to the list, while Remove hands it back to the caller.
 */
#include "engine/plist.h"

#include <gtest/gtest.h>

#include "engine/snumbers.h"

namespace {

// An item whose equality is identity, as for the word cards; it counts the live objects.
struct Card {
    static inline int live = 0;
    int id;
    explicit Card(int id) : id(id) { ++live; }
    Card(const Card& other) : id(other.id) { ++live; }
    ~Card() { --live; }
    bool operator==(const Card& other) const { return this == &other; }
};

class PListTest : public ::testing::Test {
protected:
    // The counter is static, so it is reset here to keep a leak in one test from failing the next.
    void SetUp() override { Card::live = 0; }
    void TearDown() override { EXPECT_EQ(Card::live, 0) << "cards leaked or deleted twice"; }
};

PList<Card>& Fill(PList<Card>& list, int n) {
    for (int i = 0; i < n; ++i) list.Append(new Card(i));
    return list;
}

TEST_F(PListTest, NewListOwnsAndHasRoomForSeven) {
    PList<Card> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 7);
    EXPECT_TRUE(list.Owns());
    EXPECT_EQ(list.GetItem(0), nullptr);
}

TEST_F(PListTest, GrowsByStepsOfEightAndAgainAfterClear) {
    PList<Card> list;
    Fill(list, 7);
    EXPECT_EQ(list.Capacity(), 7);
    list.Append(new Card(7));
    EXPECT_EQ(list.Capacity(), 15);
    EXPECT_EQ(list.GetItem(7)->id, 7);
    EXPECT_EQ(list.GetItem(8), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    list.Clear();
    EXPECT_EQ(Card::live, 0);
    EXPECT_EQ(list.Capacity(), 0);
    list.Append(new Card(0));
    EXPECT_EQ(list.Capacity(), 7);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(PListTest, RemoveShrinksWhenTheSmallerCapacityDiffers) {
    // Capacities are 7, 15, 23 and so on. Going from 8 items to 7 shrinks 15 to 7, but going from
    // 9 to 8 still needs 15; 17 items use 23 and the remaining 16 still do.
    const struct { int items, capacityAfter; } cases[] = {{8, 7}, {9, 15}, {1, 7}, {16, 15}, {17, 23}};
    for (const auto& c : cases) {
        PList<Card> list;
        Fill(list, c.items);
        // The modulo picks index 0 when there is only one item.
        Card* second = list.GetItem(1 % c.items);
        Card* taken = list.Remove(second);
        ASSERT_EQ(taken, second);
        EXPECT_EQ(list.Count(), c.items - 1);
        EXPECT_EQ(list.Capacity(), c.capacityAfter) << c.items << " items";
        EXPECT_EQ(list.IndexOf(taken), -1);
        for (int i = 0; i < list.Count(); ++i) EXPECT_NE(list.GetItem(i), taken);
        delete taken; // Remove gives it back undeleted
    }
}

TEST_F(PListTest, IndexOfByIdentityForCards) {
    PList<Card> list;
    Fill(list, 3);
    Card copy(*list.GetItem(1));
    EXPECT_EQ(list.IndexOf(list.GetItem(1)), 1);
    EXPECT_EQ(list.IndexOf(&copy), -1);
    EXPECT_EQ(list.Remove(&copy), nullptr);
    EXPECT_FALSE(list.Contains(nullptr));
}

TEST_F(PListTest, DeleteAndReplaceDeleteOnlyWhatTheyTakeOut) {
    PList<Card> list;
    Fill(list, 3);
    list.Delete(list.GetItem(0));
    EXPECT_EQ(Card::live, 2);
    EXPECT_EQ(list.GetItem(0)->id, 1);

    Card* fresh = new Card(9);
    list.Replace(list.GetItem(1), fresh);
    EXPECT_EQ(Card::live, 2);
    EXPECT_EQ(list.GetItem(1), fresh);
    list.Replace(fresh, fresh); // the slot already holds it: it must stay alive
    EXPECT_EQ(list.GetItem(1)->id, 9);
    Card stranger(5);
    Card* unused = new Card(6);
    list.Replace(&stranger, unused); // not found: the list does not take it
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(unused), -1);
    delete unused;
    // Two cards in the list plus stranger on the stack.
    EXPECT_EQ(Card::live, 3);
}

TEST_F(PListTest, ReserveGrowsOnlyWhenNeeded) {
    PList<Card> list;
    Fill(list, 3);
    EXPECT_EQ(list.Reserve(2), 7);
    EXPECT_EQ(list.Reserve(10), 15);
    EXPECT_EQ(list.GetItem(2)->id, 2);
}

TEST_F(PListTest, CopyingAnOwningListCopiesItsItems) {
    PList<Card> list;
    Fill(list, 9);
    PList<Card> copy(list);
    EXPECT_EQ(Card::live, 18);
    EXPECT_EQ(copy.Count(), 9);
    EXPECT_EQ(copy.Capacity(), 15);
    EXPECT_NE(copy.GetItem(4), list.GetItem(4));
    EXPECT_EQ(copy.GetItem(4)->id, 4);
    EXPECT_FALSE(copy == list); // cards compare by identity

    PList<Card> assigned;
    Fill(assigned, 2);
    // The two cards held before are deleted and nine copies made: 9 + 9 + 9 = 27.
    assigned = list;
    EXPECT_EQ(Card::live, 27);
    assigned = assigned;
    EXPECT_EQ(assigned.Count(), 9);
    EXPECT_EQ(assigned.GetItem(8)->id, 8);
}

TEST(PListNumbers, ItemsCompareByValue) {
    PList<sNumbers> rings;
    rings.Append(new sNumbers("1,2"));
    rings.Append(new sNumbers("3-5"));
    rings.Append(new sNumbers("1,2"));
    sNumbers probe("1,2");
    EXPECT_EQ(rings.IndexOf(&probe), 2);           // the search runs from the end
    EXPECT_EQ(rings.IndexOf(rings.GetItem(0)), 0); // the very pointer first
    sNumbers other("2,1");
    EXPECT_FALSE(rings.Contains(&other));

    PList<sNumbers> copy(rings);
    EXPECT_TRUE(copy == rings);
    // Duplicates are not counted: rings still contains all of copy after one of the two equal
    // items is gone from copy, although the lists then differ.
    EXPECT_TRUE(rings.ContainsAll(copy));
    copy.Delete(&probe);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_FALSE(copy == rings);
    EXPECT_TRUE(rings.ContainsAll(copy));
    PList<sNumbers> empty;
    EXPECT_FALSE(empty.ContainsAll(rings));

    // Subtracting a from b sorts in descending order of the first number, so the ring 3-5 moves
    // ahead of the two rings 1,2.
    rings.Sort([](const sNumbers* a, const sNumbers* b) { return (*b)[0] - (*a)[0]; });
    EXPECT_EQ((*rings.GetItem(0))[0], 3);
    EXPECT_EQ((*rings.GetItem(2))[0], 1);
}

} // namespace
