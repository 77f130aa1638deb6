/*
 * Checks a growable list of 16-bit numbers through its values, count, capacity and status. SetOf
 * fills a set with Append, so order and duplicates survive, and Values reads it back by index
 * below Count, which leaves the status alone. Errors are kept as a status number, set by a bad
 * index or a failed parse, cleared by the next parse and not copied. The last tests feed in text
 * and check that printed text parses back to an equal set.
 */
#include "engine/snumbers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<int> Values(const sNumbers& set) {
    std::vector<int> values;
    for (int i = 0; i < set.Count(); ++i) values.push_back(set[i]);
    return values;
}

sNumbers SetOf(std::initializer_list<int> values) {
    sNumbers set;
    for (int v : values) set.Append(static_cast<int16_t>(v));
    return set;
}

std::string Printed(const sNumbers& set) {
    std::ostringstream out;
    out << set;
    return out.str();
}

// Capacities are multiples of 16 less 2, and a count gets the smallest that holds it: 15 does not
// fit 14, so it takes 30. The top step, 16 * 2048 - 2 = 32766, still fits int16_t. A negative
// count means no storage.
TEST(sNumbers, CapacityForFillsStepsOfSixteen) {
    const int cases[][2] = {{-1, 0}, {0, 14}, {14, 14}, {15, 30}, {30, 30}, {31, 46}, {32766, 32766}};
    for (const auto& c : cases) EXPECT_EQ(sNumbers::CapacityFor(c[0]), c[1]) << c[0];
    EXPECT_EQ(sNumbers(-1).Capacity(), 0);
    EXPECT_EQ(sNumbers().Capacity(), 14);
    EXPECT_EQ(sNumbers(20).Capacity(), 30);
}

TEST(sNumbers, GrowsAndShrinksByTheCapacityRule) {
    sNumbers set(-1);
    set.Append(1);
    EXPECT_EQ(set.Capacity(), 14);
    for (int v = 2; v <= 15; ++v) set.Append(static_cast<int16_t>(v));
    EXPECT_EQ(set.Capacity(), 30);
    set.Append(16);
    set.Remove(16); // 15 values: CapacityFor(15) is still 30
    EXPECT_EQ(set.Capacity(), 30);
    set.Remove(1); // 14 values fit 14 slots
    EXPECT_EQ(set.Capacity(), 14);
    EXPECT_EQ(Values(set), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    set.Remove(99);
    EXPECT_EQ(set.Count(), 14);
}

TEST(sNumbers, StopsGrowingAtTheSixteenBitLimit) {
    sNumbers set;
    for (int v = 0; v < 32766; ++v) ASSERT_TRUE(set.Append(static_cast<int16_t>(v)));
    EXPECT_EQ(set.Capacity(), 32766);
    // All 32766 slots are taken, so Append must refuse and leave the count and the last value as
    // they were.
    EXPECT_FALSE(set.Append(-1));
    EXPECT_EQ(set.Count(), 32766);
    EXPECT_EQ(set[32765], 32765);
}

TEST(sNumbers, DuplicatesAndTheLastOccurrence) {
    sNumbers set = SetOf({4, 5, 4});
    // IndexOf gives the last match, so Remove(4) takes the 4 at index 2 and leaves the first one.
    EXPECT_EQ(set.IndexOf(4), 2);
    EXPECT_EQ(set.IndexOf(6), -1);
    set.Remove(4);
    EXPECT_EQ(Values(set), (std::vector<int>{4, 5}));
    set.AddUnique(5);
    set.AddUnique(6);
    EXPECT_EQ(Values(set), (std::vector<int>{4, 5, 6}));
}

TEST(sNumbers, EqualityKeepsOrderContainmentDoesNot) {
    EXPECT_TRUE(SetOf({1, 2}).Equals(SetOf({1, 2})));
    EXPECT_FALSE(SetOf({1, 2}) == SetOf({2, 1}));
    EXPECT_FALSE(SetOf({1, 2}) == SetOf({1, 2, 3}));
    EXPECT_TRUE(SetOf({1, 2}).ContainsAll(SetOf({2, 1})));
    EXPECT_FALSE(SetOf({1, 2}).ContainsAll(SetOf({3})));
    // Capacity plays no part in equality: 14 empty slots equal none.
    EXPECT_TRUE(SetOf({}).Equals(sNumbers(-1)));
}

TEST(sNumbers, CopiesTakeValuesButNotStatus) {
    sNumbers bad("5x");
    ASSERT_EQ(bad.Status(), 2);
    sNumbers source = SetOf({1, 2, 3});
    source[7];
    ASSERT_EQ(source.Status(), 1);
    sNumbers copy(source);
    EXPECT_EQ(Values(copy), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copy.Status(), 0);
    EXPECT_EQ(copy.Capacity(), 14);
    bad = source;
    EXPECT_EQ(Values(bad), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bad.Status(), 0);
    bad = bad;
    EXPECT_EQ(Values(bad), (std::vector<int>{1, 2, 3}));
}

TEST(sNumbers, ElementAccessOutsideFlagsABadIndex) {
    // Even on a const set a read outside the values records its status.
    const sNumbers set = SetOf({7, 8});
    EXPECT_EQ(set[1], 8);
    EXPECT_EQ(set.Status(), 0);
    set[2];
    EXPECT_EQ(set.Status(), sNumbers::BadIndex);
    sNumbers other = SetOf({7});
    other[-1];
    EXPECT_EQ(other.Status(), 1);
}

TEST(sNumbers, SortComparesValuesFarApart) {
    // 30000 - (-30000) is 60000, which wraps to -5536 in 16 bits, so a comparison by a narrowed
    // difference would sort these wrongly.
    sNumbers set = SetOf({30000, -30000, 0, 5, -1, 32767, -32768});
    set.Sort();
    EXPECT_EQ(Values(set), (std::vector<int>{-32768, -30000, -1, 0, 5, 30000, 32767}));
}

TEST(sNumbers, NegationHelpers) {
    sNumbers set = SetOf({3, 1, 3, -4});
    set.ReplaceByNegative(3, 7);
    EXPECT_EQ(Values(set), (std::vector<int>{-7, 1, -7, -4}));
    set.MakePositive();
    EXPECT_EQ(Values(set), (std::vector<int>{7, 1, 7, 4}));
}

struct ParseCase {
    const char* text;
    int status;
    std::vector<int> values;
};

// GoogleTest picks this up to show the parameter; null needs its own text because streaming a null
// char pointer is undefined.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "'" << (c.text ? c.text : "(null)") << "'";
}

class sNumbersParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(sNumbersParse, GivesValuesAndStatus) {
    const ParseCase& c = GetParam();
    sNumbers set(c.text);
    EXPECT_EQ(set.Status(), c.status);
    EXPECT_EQ(Values(set), c.values);
    sNumbers again;
    EXPECT_EQ(again.Parse(c.text), c.status);
}

// Status 1 means no number where one must start, 2 a bad character after a number, 3 a range end
// that is no number or is below the start, and 9 a text that ends after the hyphen. A number
// followed by an error is not added: "1,5;6" keeps only 1. Values already there are skipped, so
// "5,3-6" gives 5,3,4,6. The range up to 32767 would trap a 16-bit loop counter.
INSTANTIATE_TEST_SUITE_P(
    Texts, sNumbersParse,
    ::testing::Values(ParseCase{nullptr, 0, {}}, ParseCase{"", 0, {}}, ParseCase{" \t", 0, {}},
                      ParseCase{"1,3-5 7", 0, {1, 3, 4, 5, 7}}, ParseCase{"5,3-6", 0, {5, 3, 4, 6}},
                      ParseCase{"1,1", 0, {1}}, ParseCase{",,2", 0, {2}}, ParseCase{"2,", 0, {2}},
                      ParseCase{"3 - 5", 0, {3, 4, 5}}, ParseCase{"1 2\t3\r\n", 0, {1, 2, 3}},
                      ParseCase{"9,1", 0, {9, 1}}, ParseCase{"4-4", 0, {4}},
                      ParseCase{"32765-32767", 0, {32765, 32766, 32767}},
                      // errors keep what was added before them
                      ParseCase{"-5", 1, {}}, ParseCase{"7,x", 1, {7}}, ParseCase{"3-5-7", 1, {3, 4, 5}},
                      ParseCase{"5x", 2, {}}, ParseCase{"1,5;6", 2, {1}}, ParseCase{"5-3", 3, {}},
                      ParseCase{"5-x", 3, {}}, ParseCase{"5--6", 3, {}}, ParseCase{"1 5-", 9, {1}},
                      ParseCase{"5- ", 9, {}}));

TEST(sNumbers, ParseAddsToTheValuesThere) {
    sNumbers set("1,2");
    EXPECT_EQ(set.Parse("2,3"), 0);
    EXPECT_EQ(Values(set), (std::vector<int>{1, 2, 3}));
    set[9];
    EXPECT_EQ(set.Parse("4"), 0); // a parse starts with a clear status
}

// A set holds at most 32766 values: a text that stands for more is a failed parse, which keeps the
// values that fit, in order.
TEST(sNumbers, ParseOfMoreValuesThanTheSetHoldsFails) {
    // Only new values need a slot, so "1-32766,1-5" succeeds on a full set while "1-32766,0"
    // fails. In "100-200,0-32766" the first range takes 101 slots and 0-99 another 100; the 32565
    // left hold 201 to 32765, so 32766 is the one that fails.
    const struct {
        const char* text;
        int16_t status;
        int count;
        int last;
    } cases[] = {
        {"0-32767", sNumbers::ParseTooMany, 32766, 32765},
        {"1-32766", 0, 32766, 32766},
        {"1-32766,1-5", 0, 32766, 32766},
        {"1-32766,0", sNumbers::ParseTooMany, 32766, 32766},
        {"2-32767 1", sNumbers::ParseTooMany, 32766, 32767},
        {"100-200,0-32766", sNumbers::ParseTooMany, 32766, 32765},
    };
    for (const auto& c : cases) {
        sNumbers set(c.text);
        EXPECT_EQ(set.Status(), c.status) << c.text;
        ASSERT_EQ(set.Count(), c.count) << c.text;
        EXPECT_EQ(set[c.count - 1], c.last) << c.text;
    }
}

TEST(sNumbers, PrintShowsRunsOfThreeOrMore) {
    const struct {
        std::vector<int> values;
        const char* text;
    } cases[] = {
        {{1, 2, 4}, "1,2,4"},
        {{3, 4, 5, 1}, "3-5,1"},
        {{}, ""},
        {{1, 3, 4, 5, 7}, "1,3-5,7"},
        {{5, 6, 7, 8, 10, 11}, "5-8,10,11"},
        {{32766, 32767}, "32766,32767"},
        {{7}, "7"},
        {{3, 2, 1}, "3,2,1"},
    };
    for (const auto& c : cases) {
        sNumbers set;
        for (int v : c.values) set.Append(static_cast<int16_t>(v));
        EXPECT_EQ(Printed(set), c.text);
        // The round trip works because these values are unique and not negative: Parse drops
        // duplicates and rejects a leading minus.
        sNumbers back(Printed(set).c_str());
        EXPECT_TRUE(back.Equals(set)) << c.text;
    }
}

} // namespace
