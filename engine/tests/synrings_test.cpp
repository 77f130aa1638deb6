/*
 * Tests SynRings, which parses a token text into a list of number rings split at a given
 * separator, or into one of the kinds all, none and not stated. Errors are recorded in the object
 * and show through Error and Valid. Printing gives the short form back, and Filter renumbers the
 * rings by a list of numbers.
 */
#include "engine/synrings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Printed(const SynRings& rings) {
    std::ostringstream out;
    out << rings;
    return out.str();
}

// Prints each ring by itself, so a test sees where the rings divide and which are empty.
std::vector<std::string> RingTexts(const SynRings& rings) {
    std::vector<std::string> texts;
    for (int i = 0; i < rings.Count(); ++i) {
        std::ostringstream out;
        rings.GetItem(i)->Print(out);
        texts.push_back(out.str());
    }
    return texts;
}

} // namespace

TEST(SynRings, KindsAndRingsOfTheTokenText) {
    // Parsing stops at the first bad ring and keeps those before it: in "1,2;5-3;7" the descending
    // range 5-3 is the error, and 7 is not reached. An empty text is a list of one empty ring, not
    // an empty list.
    struct Case {
        const char* text;
        int16_t kind;
        int16_t error;
        std::vector<std::string> rings;
    } cases[] = {
        {"*", SynRings::KindAll, 0, {}},
        {"*1,2", SynRings::KindAll, 0, {}},
        {"-", SynRings::KindNone, 0, {}},
        {"?", SynRings::KindNotStated, 0, {}},
        {"", SynRings::KindList, 0, {""}},
        {"1,2;3-5", SynRings::KindList, 0, {"1,2", "3-5"}},
        {"4;;7", SynRings::KindList, 0, {"4", "", "7"}},
        {"1,2;5-3;7", SynRings::KindList, 1, {"1,2"}},
        {"x", SynRings::KindList, 1, {}},
        {"1;2-", SynRings::KindList, 1, {"1"}},
    };
    for (const Case& c : cases) {
        SynRings rings(c.text, ';');
        EXPECT_EQ(rings.Kind(), c.kind) << c.text;
        EXPECT_EQ(rings.Error(), c.error) << c.text;
        EXPECT_EQ(rings.Valid() != nullptr, c.error == 0) << c.text;
        EXPECT_EQ(RingTexts(rings), c.rings) << c.text;
    }
}

TEST(SynRings, ParseOfANullTextChangesNothingAndAnotherTextReplaces) {
    SynRings rings("1;2", ';');
    EXPECT_EQ(rings.Parse(nullptr), 0);
    EXPECT_EQ(rings.Count(), 2);
    EXPECT_EQ(rings.Parse("3-4"), 0);
    EXPECT_EQ(RingTexts(rings), std::vector<std::string>{"3,4"});
    // A failed parse must not mark the object for good: the next valid text clears the error and
    // the old rings.
    EXPECT_EQ(rings.Parse("5-1"), 1);
    EXPECT_EQ(rings.Parse("*"), 0);
    EXPECT_EQ(rings.Count(), 0);
    EXPECT_NE(rings.Valid(), nullptr);
}

TEST(SynRings, PrintAndFilter) {
    EXPECT_EQ(Printed(SynRings("1,2,3,4;7", ';')), "1-4;7");
    // A blank separates numbers like a comma does, and the separator given at construction is used
    // again in printing.
    EXPECT_EQ(Printed(SynRings("2 1/8", '/')), "2,1/8");
    EXPECT_EQ(Printed(SynRings("*", ';')), "*");
    EXPECT_EQ(Printed(SynRings("-", ';')), "-");
    EXPECT_EQ(Printed(SynRings("?", ';')), "?");

    SynRings rings("3,9,5;0,4;7", ';');
    // A number becomes its position in this list, counted from 1. The 3 occurs at positions 2 and
    // 4, and the first one counts.
    sNumbers list("5,3,8,3");
    EXPECT_EQ(rings.Filter(list), 0);
    // 3 -> 2, 9 dropped, 5 -> 1; 0 stays, 4 dropped; 7 dropped.
    EXPECT_EQ(RingTexts(rings), (std::vector<std::string>{"2,1", "0", ""}));
}
