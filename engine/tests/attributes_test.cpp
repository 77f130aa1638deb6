/*
 * Exercises Attributes, which reads a text as items of one letter with an optional number. The
 * tests compare whole item lists, lookups in both directions, stepping by pointer, and the
 * difference between a borrowed and an owned text. Items turns an object into letter and number
 * pairs, so that one comparison covers count, order and content.
 */
#include "engine/attributes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<char, int>> Items(const Attributes& a) {
    std::vector<std::pair<char, int>> items;
    for (int i = 0; i < a.Count(); ++i) items.emplace_back(a.GetLetter(i), a.GetNumber(i));
    return items;
}

TEST(Attributes, ReadsItemsOfLettersAndNumbers) {
    // The first character of an item is used up as its letter even when it is a digit: "12b" gives
    // '?' with 2, and then 'b'. A letter without digits has number 0.
    const struct {
        const char* text;
        std::vector<std::pair<char, int>> items;
        int min, max;
    } cases[] = {
        {"h4f12x", {{'h', 4}, {'f', 12}, {'x', 0}}, 0, 12},
        {"h7", {{'h', 7}}, 7, 7},
        {"abc", {{'a', 0}, {'b', 0}, {'c', 0}}, 0, 0},
        {"7h3", {{'?', 0}, {'h', 3}}, 0, 3},
        {"12b", {{'?', 2}, {'b', 0}}, 0, 2},
        {"a10b9c10", {{'a', 10}, {'b', 9}, {'c', 10}}, 9, 10},
        {"", {}, -1, -1},
    };
    for (const auto& c : cases) {
        Attributes a(c.text);
        EXPECT_EQ(Items(a), c.items) << c.text;
        EXPECT_EQ(a.MinNumber(), c.min) << c.text;
        EXPECT_EQ(a.MaxNumber(), c.max) << c.text;
        EXPECT_EQ(a.IsEmpty(), c.items.empty());
        // The index just past the last item must give the pair '?' and -1, which for the empty
        // text is index 0.
        AttributeItem past = a.GetItem(static_cast<int>(c.items.size()));
        EXPECT_EQ(past.letter, '?');
        EXPECT_EQ(past.number, -1);
    }
}

TEST(Attributes, AnswersByLetterAndNumber) {
    Attributes a("h4f12x");
    EXPECT_EQ(a.NumberOf('h'), 4);
    EXPECT_EQ(a.NumberOf('f'), 12);
    // A letter without digits answers 0, which keeps it apart from the -1 of an absent letter.
    EXPECT_EQ(a.NumberOf('x'), 0);
    EXPECT_EQ(a.NumberOf('z'), -1);
    EXPECT_EQ(a.LetterOf(12), 'f');
    EXPECT_EQ(a.LetterOf(99), '?');
    EXPECT_TRUE(a.HasNumber(0));
    EXPECT_FALSE(a.HasNumber(5));
    EXPECT_EQ(a.GetItem(-1).number, -1);
    EXPECT_EQ(a.FindLetter('f'), a.GetText() + 2);
    // The terminator must not count as a letter of the text.
    EXPECT_EQ(a.FindLetter('\0'), nullptr);
    EXPECT_EQ(Attributes("h9f10").LetterOf(10), 'f');
}

TEST(Attributes, WithoutTextEverythingIsMissing) {
    Attributes none;
    EXPECT_STREQ(none.GetText(), "");
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.NumberOf('h'), -1);
    EXPECT_EQ(none.LetterOf(0), '?');
    EXPECT_EQ(none.MinNumber(), -1);
    EXPECT_EQ(none.GetItem(0).letter, '?');
    EXPECT_EQ(none.FindLetter('h'), nullptr);
    std::ostringstream out;
    out << none << Attributes("h7");
    EXPECT_EQ(out.str(), "h7");
}

TEST(Attributes, WalksItemsByPosition) {
    const char* text = "h4f12x";
    const char* p = text;
    std::string walked;
    for (; *p != '\0'; p = Attributes::NextItem(p))
        walked += std::string(1, Attributes::ItemLetter(p)) + std::to_string(Attributes::ItemNumber(p)) + ";";
    EXPECT_EQ(walked, "h4;f12;x0;");
    // Here p is at the terminator, where NextItem must stay put instead of running past the text.
    EXPECT_EQ(Attributes::NextItem(p), p);
    EXPECT_EQ(Attributes::ItemNumber(p), -1);
    EXPECT_EQ(Attributes::ItemLetter(p), '?');
    EXPECT_EQ(Attributes::ItemLetter("3a"), '?');
}

TEST(Attributes, BorrowsOrKeepsItsOwnCopy) {
    char text[] = "h7";
    Attributes borrowed(text);
    EXPECT_EQ(borrowed.GetText(), text);
    Attributes borrowedCopy(borrowed);
    EXPECT_EQ(borrowedCopy.GetText(), text);

    Attributes owned;
    owned.SetOwnedText(text);
    EXPECT_TRUE(owned.Owns());
    EXPECT_NE(owned.GetText(), text);
    // Changing the caller's buffer tells the two apart: the borrower sees 4, the owner keeps 7.
    text[1] = '4';
    EXPECT_EQ(borrowed.NumberOf('h'), 4);
    EXPECT_EQ(owned.NumberOf('h'), 7);

    Attributes ownedCopy(owned);
    EXPECT_NE(ownedCopy.GetText(), owned.GetText());
    EXPECT_STREQ(ownedCopy.GetText(), "h7");

    borrowed = owned; // takes the flag: a copy of its own
    EXPECT_TRUE(borrowed.Owns());
    EXPECT_NE(borrowed.GetText(), owned.GetText());
    // Self-assignment must leave the held text intact, so it cannot be freed before it is copied.
    owned = owned;
    EXPECT_STREQ(owned.GetText(), "h7");
    owned.SetText(owned.GetText() + 1); // a text inside the held one
    EXPECT_STREQ(owned.GetText(), "7");
    owned.SetOwnedText(owned.GetText());
    EXPECT_STREQ(owned.GetText(), "7");

    owned.Free();
    EXPECT_STREQ(owned.GetText(), "");
    // Free drops the text but not the ownership flag.
    EXPECT_TRUE(owned.Owns());
    owned.SetText(nullptr);
    EXPECT_EQ(owned.Count(), 0);
}

} // namespace
