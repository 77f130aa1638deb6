/*
 * Checks word folding through its table, its comparisons and its copying functions. A hand-written
 * table of byte ranges fixes what each byte folds to, and the comparison cases build on three
 * outcomes seen there: 0 ends a word, 255 is skipped, and other values are compared as unsigned
 * numbers. Results listed with a case are exact differences, not just signs, so a changed
 * magnitude fails too. The ß (0xE1) stands for two letters, which is why comparing, prefix
 * matching and copying each have cases for it. The tests share only constant data and can run in
 * any order.
 */
#include "engine/fold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The fold table as rows of byte ranges, written out independently of the table in the library.
enum class Rule { Value, Self, Lower, List };
// Both ends are inclusive. values stays empty for Self and Lower, whose result is computed from
// the byte itself. A List row needs exactly to - from + 1 entries, because the check indexes
// values[c - from] without testing the bound.
struct Row {
    int from, to;
    Rule rule;
    std::vector<int> values; // the one value for Value, one per byte for List
};

// 0 marks the bytes that end a word (NUL, LF, CR and the digits), 255 those that a comparison
// passes over, such as tab, space and punctuation. The rows run upwards without gap or overlap, so
// changing one byte in the middle of a range means splitting its row.
const std::vector<Row> kRows = {
    {0x00, 0x00, Rule::Value, {0}},
    {0x01, 0x08, Rule::Self, {}},
    {0x09, 0x09, Rule::Value, {255}},
    {0x0A, 0x0A, Rule::Value, {0}},
    {0x0B, 0x0C, Rule::Self, {}},
    {0x0D, 0x0D, Rule::Value, {0}},
    {0x0E, 0x1F, Rule::Self, {}},
    {0x20, 0x2F, Rule::Value, {255}},
    {0x30, 0x39, Rule::Value, {0}},
    {0x3A, 0x40, Rule::Value, {255}},
    {0x41, 0x5A, Rule::Lower, {}},
    {0x5B, 0x60, Rule::Value, {255}},
    {0x61, 0x7A, Rule::Self, {}},
    {0x7B, 0x7F, Rule::Value, {255}},
    {0x80,
     0x8F,
     Rule::List,
     {'c', 'u', 'e', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'i', 'i', 'i', 'a', 'a'}},
    {0x90,
     0x9F,
     Rule::List,
     {'e', 0x91, 0x91, 'o', 'o', 'o', 'u', 'u', 'y', 'o', 'u', 'c', 0x9C, 0x9D, 0x9E, 0x9F}},
    {0xA0, 0xA7, Rule::List, {'a', 'i', 'o', 'u', 'n', 'n', 'a', 'o'}},
    {0xA8, 0xA8, Rule::Value, {255}},
    {0xA9, 0xAC, Rule::Self, {}},
    {0xAD, 0xAD, Rule::Value, {255}},
    {0xAE, 0xDF, Rule::Self, {}},
    {0xE0, 0xE0, Rule::Self, {}},
    {0xE1, 0xE1, Rule::Value, {'s'}},
    {0xE2, 0xFE, Rule::Self, {}},
    {0xFF, 0xFF, Rule::Value, {255}},
};

// Goes by row rather than by byte, so the bytes reached have to be recorded on the way.
TEST(FoldTable, EveryByteMatchesItsRow) {
    std::vector<bool> seen(256, false);
    for (const Row& row : kRows) {
        for (int c = row.from; c <= row.to; ++c) {
            int expected = 0;
            switch (row.rule) {
            case Rule::Value:
                expected = row.values[0];
                break;
            case Rule::Self:
                expected = c;
                break;
            case Rule::Lower:
                // The distance between the two ASCII cases: 'A' 0x41 must give 0x61, 'a'.
                expected = c + 0x20;
                break;
            case Rule::List:
                // Byte 0x92 is entry 0x92 - 0x90 = 2 of its row and gives 0x91, the same as byte
                // 0x91 itself, so both cases of æ fold alike.
                expected = row.values[c - row.from];
                break;
            }
            EXPECT_EQ(FoldChar(static_cast<unsigned char>(c)), expected) << "byte 0x" << std::hex << c;
            seen[c] = true;
        }
    }
    // The loop tests only bytes that some row names; without this count a range missing from kRows
    // would go unnoticed.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "rows leave bytes out";
}

// Texts are char strings, so bytes from 0x80 up arrive as negative chars where char is signed; every
// function reads them as unsigned bytes (a sign-extended byte would index before the table, or order
// é before 'a').
TEST(FoldTable, CharAboveSevenBitsIsNotSignExtended) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
        const std::string one(1, static_cast<char>(b));
        // Indexed with the int b, which is already 128 to 255, so the expectation itself does not
        // depend on the signedness of char.
        const int fold = FoldTable[b];
        const int folded = fold == FoldIgnored ? 0 : fold; // what a comparison sees of the text
        EXPECT_EQ(FoldCompare(one.c_str(), ""), folded);
        EXPECT_EQ(FoldCompare("", one.c_str()), -folded);
        // An ignored byte leaves an empty word, which gives 0 - 'a' = -97. Byte 0x82 folds to 'e'
        // and gives 101 - 97 = 4.
        EXPECT_EQ(FoldCompare(one.c_str(), "a"), folded == 0 ? -'a' : folded - 'a');
        EXPECT_EQ(FoldComparePrefix(one.c_str(), "", 1), folded);
        // No folding here, the raw byte counts: 0x82 gives 130 - 65 = 65.
        EXPECT_EQ(CompareWordBytes(one.c_str(), "A"), b - 'A');
        // The x in front makes the first folded letters differ, so the folded order decides before
        // raw bytes matter: 0x82 ('e') comes before x, 0x98 ('y') after it. An ignored byte leaves
        // an empty word, which comes before any letter.
        EXPECT_EQ(FoldCompareExact(one.c_str(), ("x" + one).c_str()) < 0, folded < 'x');
        // Enough for the longest result, the two letters of a ß and the NUL.
        char copy[4] = {};
        FoldCopy(copy, one.c_str());
        // The ß has to be asked for first: its table entry is a single 's', while the copy writes
        // two. An ignored byte is copied as it is, not dropped as in a comparison.
        const std::string expected = b == SharpS           ? "ss"
                                     : fold == FoldIgnored ? one
                                                           : std::string(1, static_cast<char>(fold));
        EXPECT_EQ(std::string(copy), expected);
    }
}

// expected is the folded byte of a minus that of b at the first place where they differ, with 0
// standing for a word that has ended: "ab" against "abc" gives 0 - 99.
struct Pair {
    const char* a;
    const char* b;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pair.
// Without it a failing case would be shown as the bytes of the struct, pointers included.
void PrintTo(const Pair& p, std::ostream* os) {
    *os << "'" << p.a << "' vs '" << p.b << "'";
}

class FoldCompareCases : public ::testing::TestWithParam<Pair> {};

TEST_P(FoldCompareCases, GivesTheFoldedDifference) {
    const Pair& p = GetParam();
    EXPECT_EQ(FoldCompare(p.a, p.b), p.expected) << "'" << p.a << "' vs '" << p.b << "'";
}

// Literals are split after an escape such as "\xE1" when a hex digit follows, since a \x escape
// takes all the hex digits it can: "\xE1e" would be read as one number too large for a char. To
// trace a ß, write it as ss: "\xE1t" against "st" compares s with s, then s with t, and gives -1;
// against "ssa" the first word ends at the a, which gives -97.
INSTANTIATE_TEST_SUITE_P(Words, FoldCompareCases,
                         ::testing::Values(
                             // case, accents, æ
                             Pair{"Stra\xE1"
                                  "e",
                                  "STRASSE", 0},
                             Pair{"\x91"
                                  "ble",
                                  "\x92"
                                  "ble",
                                  0},
                             Pair{"\x82te", "ete", 0}, Pair{"\x8E\x99\x9A", "aou", 0}, Pair{"\xA4", "n", 0},
                             Pair{"ABC", "abd", -1},
                             // ignored bytes wherever they stand, also at the end
                             Pair{"a-b c", "abc", 0}, Pair{"", "!?", 0}, Pair{" ", "", 0}, Pair{"!?", " ", 0},
                             Pair{"a\tb", "ab", 0},
                             Pair{"a\xFF"
                                  "b\xA8",
                                  "ab", 0},
                             Pair{"ab...", "ab", 0},
                             // word ends: digits, CR, LF
                             Pair{"abc12", "abc7", 0}, Pair{"ab 1", "ab", 0}, Pair{"ab1", "abc", -99},
                             Pair{"ab\r\nzz", "ab", 0}, Pair{"ab\nzz", "ab\rqq", 0},
                             // plain differences
                             Pair{"abc", "abd", -1}, Pair{"ab", "abc", -99}, Pair{"abc", "ab", 99},
                             // sharp s on either or both sides
                             Pair{"\xE1", "\xE1", 0},
                             Pair{"\xE1"
                                  "a",
                                  "ssa", 0},
                             Pair{"s\xE1", "sss", 0}, Pair{"\xE1", "s", 's'}, Pair{"s", "\xE1", -'s'},
                             Pair{"\xE1t", "st", 's' - 't'}, Pair{"\xE1", "ssa", -'a'},
                             Pair{"Ma\xE1", "Mass", 0},
                             Pair{"ma\xE1"
                                  "e",
                                  "masse", 0},
                             Pair{"ma\xE1"
                                  "e",
                                  "mast", 's' - 't'},
                             // bytes from 0x80 up compare as unsigned values
                             Pair{"\x9C", "a", 0x9C - 'a'}, Pair{"\xE0", "a", 0xE0 - 'a'},
                             Pair{"a", "\xFE", 'a' - 0xFE}, Pair{"\x82", "z", 'e' - 'z'},
                             Pair{"\xDB", "", 0xDB}));

TEST(FoldCompare, IsAntisymmetricOverMixedWords) {
    // Mixes words that fold alike (the empty word and a space, "a-b" and "ab", "zz" and "Z!z")
    // with prefixes of each other and with ß at the end, in the middle and alone.
    const std::vector<std::string> words = {"",
                                            " ",
                                            "a",
                                            "A",
                                            "ab",
                                            "a-b",
                                            "abc",
                                            "abc1",
                                            "Stra\xE1"
                                            "e",
                                            "strasse",
                                            "strast",
                                            "stras",
                                            "\xE1",
                                            "ss",
                                            "s",
                                            "\x91"
                                            "ble",
                                            "\x92"
                                            "ble",
                                            "\x82t\x82",
                                            "ete",
                                            "\x9C",
                                            "zz",
                                            "Z!z"};
    for (const auto& a : words) {
        for (const auto& b : words) {
            // Pairs come up in both orders, as sorting code needs. A word also meets itself, where
            // 0 is the one result equal to its own negative.
            EXPECT_EQ(FoldCompare(a.c_str(), b.c_str()), -FoldCompare(b.c_str(), a.c_str()))
                << "'" << a << "' vs '" << b << "'";
        }
    }
}

// n is a budget of raw bytes of text, not of folded letters. word has no budget, so it may go on
// after text's share is used up and still match.
struct PrefixCase {
    const char* text;
    int n;
    const char* word;
    int expected;
};

// Shows n with the strings, since several cases differ in nothing else.
void PrintTo(const PrefixCase& p, std::ostream* os) {
    *os << "'" << p.text << "' (n " << p.n << ") vs '" << p.word << "'";
}

class FoldComparePrefixCases : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(FoldComparePrefixCases, MatchesTheFirstRawBytes) {
    const PrefixCase& p = GetParam();
    EXPECT_EQ(FoldComparePrefix(p.text, p.word, p.n), p.expected)
        << "'" << p.text << "' (n " << p.n << ") vs '" << p.word << "'";
}

// For "a  b" against "ac", n = 3 is spent on the a and the two blanks, so b is not compared and
// the result is 0. With n = 4 the b is reached and gives 'b' - 'c' = -1. A budget of zero or less
// matches any word.
INSTANTIATE_TEST_SUITE_P(
    Typing, FoldComparePrefixCases,
    ::testing::Values(
        PrefixCase{"Stra", 4,
                   "stra\xE1"
                   "e",
                   0},
        PrefixCase{"stra\xE1", 5, "strasse", 0}, PrefixCase{"x", 0, "y", 0}, PrefixCase{"abc", -3, "x", 0},
        PrefixCase{"abc", 3, "ab", 99}, PrefixCase{"ab1", 3, "abc", -99}, PrefixCase{"abc", 2, "abx", 0},
        PrefixCase{"abd", 3, "abc", 1}, PrefixCase{"AB", 2, "abc", 0},
        // the budget counts ignored bytes and is tested before each of them
        PrefixCase{"ab ", 3, "abc", 0}, PrefixCase{"a  b", 2, "ac", 0}, PrefixCase{"a  b", 3, "ac", 0},
        PrefixCase{"a  b", 4, "ac", 'b' - 'c'}, PrefixCase{"-a", 1, "b", 0},
        // the second s of a ß costs nothing and is still compared
        PrefixCase{"\xE1", 1, "ss", 0}, PrefixCase{"\xE1", 1, "st", 's' - 't'},
        PrefixCase{"\xE1", 1, "s", 's'}, PrefixCase{"ma\xE1", 3, "masse", 0},
        PrefixCase{"mass", 4,
                   "ma\xE1"
                   "e",
                   0},
        // n beyond the text: its NUL is a word end
        PrefixCase{"ab", 10, "ab", 0}, PrefixCase{"ab", 10, "abc", -99}, PrefixCase{"ab", 10, "ab7", 0}));

// Used for two functions with different rules: FoldCompareExact, which looks at raw bytes only
// when the folded words are equal, and CompareWordBytes, which looks at nothing else.
struct ExactCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(FoldCompareExact, OrdersFoldedEqualWordsByRawBytes) {
    // "abd" against "Abc" shows the order of the two steps: the folded d and c differ, so the
    // result is 1, although the raw 'a' - 'A' would give 32. "Abc" and "abc" fold alike, so the
    // raw 'A' - 'a' = -32 decides. Digits end the word for the raw step too, hence 0 for "abc1"
    // and "abc2".
    const ExactCase cases[] = {
        {"Abc", "abc", -32},
        {"abc1", "abc2", 0},
        {"a-b", "ab", '-' - 'b'},
        {"abc", "abd", -1},
        {"\x82", "e", 0x82 - 'e'},
        {"Stra\xE1"
         "e",
         "strasse", 'S' - 's'},
        {"abd", "Abc", 'd' - 'c'},
        {"ab c", "abc", ' ' - 'c'},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldCompareExact(c.a, c.b), c.expected) << c.a << " vs " << c.b;

    std::vector<std::string> words = {"abc",
                                      "a-bc",
                                      "Abd",
                                      "ABC",
                                      "Abc",
                                      "\x83"
                                      "bc",
                                      "ab"};
    // No two of these words compare as 0, so std::sort, which does not keep the order of equal
    // elements, still has just one possible result.
    std::sort(words.begin(), words.end(), [](const std::string& x, const std::string& y) {
        return FoldCompareExact(x.c_str(), y.c_str()) < 0;
    });
    // "ab" comes first as the shorter word and "Abd" last by its folded d. The five between all
    // fold to "abc" and stand in raw order: 0x41 0x42, 0x41 0x62, 0x61 0x2D, 0x61 0x62, 0x83.
    const std::vector<std::string> expected = {"ab",
                                               "ABC",
                                               "Abc",
                                               "a-bc",
                                               "abc",
                                               "\x83"
                                               "bc",
                                               "Abd"};
    EXPECT_EQ(words, expected);
}

TEST(CompareWordBytes, StopsAtDigitsAndComparesUnsigned) {
    // Case and accents count here: "A" against "a" gives -32, and 0x82 against "e" gives 130 - 101
    // = 29 because the byte is taken as unsigned. "ab1x" and "ab2y" are equal since both words end
    // at their digit.
    const ExactCase cases[] = {
        {"abc", "abd", -1},  {"ab1x", "ab2y", 0},       {"ab1", "ab", 0}, {"ab", "abc", -99},
        {"ab5", "abc", -99}, {"\x82", "e", 0x82 - 'e'}, {"", "", 0},      {"A", "a", -32},
    };
    for (const auto& c : cases) EXPECT_EQ(CompareWordBytes(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

// In the table digits, CR and LF fold to 0, which would cut a copied text short, and ignored bytes
// to 255. The copy therefore has to keep such bytes unchanged; only the NUL ends it.
TEST(FoldCopy, FoldsLettersAndKeepsEndsAndIgnoredBytes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Stra\xE1"
         "e Nr. 5",
         "strasse nr. 5"},
        {"\x8E\x99\x9A", "aou"},
        {"A\tB\r\n", "a\tb\r\n"},
        {"\xA8Qu\x82?", "\xA8que?"},
        {"\x92"
         "BLE\xFF",
         "\x91"
         "ble\xFF"},
        {"\xE1\xE1", "ssss"},
        {"", ""},
    };
    for (const auto& c : cases) {
        char out[32];
        // With the buffer full of X, a missing final NUL shows up as extra letters in the
        // comparison below.
        std::memset(out, 'X', sizeof out);
        // The destination comes back as the result, so a call can be used directly as an argument.
        EXPECT_EQ(FoldCopy(out, c.in), out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

TEST(FoldInPlace, GrowsBySharpSInTheSameStorage) {
    // The text takes 9 bytes and its NUL, and each ß adds one, so the result needs 11 + 1 = 12 of
    // the 16. The caller has to provide that room. The bytes behind a ß must also be moved or read
    // before they are overwritten.
    char text[16] = "Gro\xE1"
                    "e Ma\xE1";
    EXPECT_EQ(FoldInPlace(text), text);
    EXPECT_STREQ(text, "grosse mass");
}

} // namespace
