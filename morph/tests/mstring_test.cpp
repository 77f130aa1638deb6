/*
 * Checks the pattern matcher, the text functions that write into a caller's buffer, and MString, a
 * length-limited text that can carry a marked range. Most tests run a table of inputs with their
 * expected results. A range holds its first and last position, both included, so an empty match
 * has its end one below its start. The text functions are tested against literal results, and a
 * later test then uses them as the reference for the members of MString. Within the MString tests
 * the order of calls matters, since a call works on the text and mark left by the calls before it.
 */
#include "morph/mstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace {

// expected is a real range, an empty match such as {5, 4}, or {-1, -1} for no match. An empty
// match still tells where it lies, so it must stay distinct from a failure.
struct FindCase {
    const char* subject;
    const char* pattern;
    MRange expected;
};

TEST(FindPatternTest, AnchorsWildcardsAndRightmostMatch) {
    const FindCase cases[] = {
        {"banaan", "an", {4, 5}}, // rightmost occurrence
        {"banaan", "^ban", {0, 2}},    {"lopen", "?en$", {2, 4}}, {"lopen", "^lopen$", {0, 4}},
        {"lopen", "^lope$", {-1, -1}}, {"lo", "lopen", {-1, -1}}, {"lopen", "l?p", {0, 2}},
        {"l?pen", "lop", {0, 2}},     // a "?" in the subject matches too
        {"lopen", "^open", {-1, -1}}, // start anchor tries position 0 only
        {"lopen", "lop$", {-1, -1}},  // end anchor tries the end only
        {"a^b", "a^b", {0, 2}},       // "^" not first is ordinary
        {"a$b", "a$b", {0, 2}},       // "$" not last is ordinary
        {"lopen", "$", {5, 4}},       // empty core: empty range at the end, not valid
        {"lopen", "^", {0, -1}},       {"", "", {0, -1}},
    };
    for (const FindCase& c : cases) {
        // Names the row in a failure message, as the ranges alone would not tell which one failed.
        // The std::string is needed because + cannot join two char pointers.
        SCOPED_TRACE(std::string(c.subject) + " / " + c.pattern);
        EXPECT_EQ(FindPattern(c.subject, c.pattern), c.expected);
    }
}

struct TextCase {
    const char* a;
    const char* b;
    const char* expected;
};

// A plain operand is appended as it stands, while one with an anchor or wildcard appends the part
// of the first text that it matches. In "zet", "?$" matches the last "t" and "^?" the "z"; "x$"
// matches nothing, so nothing is added.
TEST(PatternTextTest, AppendTextOrMatch) {
    const TextCase cases[] = {
        {"zet", "?$", "zett"},
        {"zet", "je", "zetje"},
        {"zet", "x$", "zet"},
        {"zet", "^?", "zetz"},
    };
    for (const TextCase& c : cases) {
        char out[kWorkBytes];
        EXPECT_STREQ(AppendTextOrMatch(c.a, c.b, out, sizeof out), c.expected) << c.a << " + " << c.b;
    }
}

// The pattern is taken off only where it matches at the end, with or without a closing "$". "lo"
// does occur in "lopen", but at 0 to 1, so that text stays whole.
TEST(PatternTextTest, RemoveSuffixPattern) {
    const TextCase cases[] = {
        {"lopen", "en", "lop"}, {"lopen", "en$", "lop"},  {"lopen", "x", "lopen"},
        {"lopen", "?n", "lop"}, {"lopen", "lo", "lopen"}, // not at the end
    };
    for (const TextCase& c : cases) {
        char out[kWorkBytes];
        EXPECT_STREQ(RemoveSuffixPattern(c.a, c.b, out, sizeof out), c.expected) << c.a << " - " << c.b;
    }
}

// The "?" marks of the replacement are filled in order with what those of the pattern matched. In
// "lopen", "?en$" matches 2 to 4 with "?" standing for "p", so "?t" becomes "pt" and the result is
// "lo" plus "pt".
TEST(PatternTextTest, ReplacePatternSubstitutesWildcards) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"lopen", "?en$", "?t", "lopt"},  {"lopen", "en$", "?", "lop"}, // "?" without partner is dropped
        {"kopen", "^?o", "?", "kpen"},    {"lopen", "x", "y", "lopen"}, // no match: unchanged
        {"bakken", "??en$", "?", "bak"}, // the first "?" of the pattern matched "k"
        {"lopen", "l?p?n", "?-?", "o-e"}, {"maken", "a", "aa", "maaken"},
    };
    for (const Case& c : cases) {
        char out[kWorkBytes];
        EXPECT_STREQ(ReplacePattern(c.text, c.pattern, c.replacement, out, sizeof out), c.expected)
            << c.text << " " << c.pattern << " -> " << c.replacement;
    }
    char out[kWorkBytes];
    EXPECT_STREQ(DeletePattern("lopen", "p", out, sizeof out), "loen");
}

TEST(PatternTextTest, RemoveBracketedAndOthers) {
    // Braces alone stay, as "a{b}c" shows, but a brace part right after a square-bracketed one
    // goes with it. In "a]b[c" the "]" comes first, so the later "[" does not bring the count
    // above 0 and "c" stays.
    const TextCase cases[] = {
        {"huis[je]", "", "huis"}, {"a[b]{c}d", "", "ad"}, {"a{b}c", "", "a{b}c"},
        {"x[y[z]w]v", "", "xv"},  {"a]b[c", "", "abc"}, // the counters only hide text while above 0
    };
    for (const TextCase& c : cases) {
        // RemoveBracketed works in place and needs writable memory, hence the copy of the literal.
        // Writing through data() does not change the string's size, so the check reads the
        // returned pointer up to its NUL.
        std::string text = c.a;
        EXPECT_STREQ(RemoveBracketed(text.data()), c.expected) << c.a;
    }
    // A "$" in the middle counts here although FindPattern takes it as ordinary there, while a "^"
    // after the first place does not count.
    EXPECT_EQ(IsPattern("a$b"), 1);
    EXPECT_EQ(IsPattern("x^"), 0);
    EXPECT_EQ(IsPattern("^"), 1);
    EXPECT_EQ(IsPattern("a?"), 1);
    EXPECT_EQ(IsPattern("abc"), 0);
    // One shared character is enough, and an empty text on either side shares none. The byte 0x82
    // covers characters above ASCII, which are negative where char is signed.
    const struct {
        const char* s;
        const char* t;
        int any;
    } anyOf[] = {{"xyz", "abcz", 1}, {"xyz", "abc", 0}, {"z", "abcz", 1},
                 {"q", "abcz", 0},   {"abcz", "z", 1},  {"abc", "z", 0},
                 {"", "abc", 0},     {"abc", "", 0},    {"\x82", "a\x82", 1}};
    for (const auto& c : anyOf) EXPECT_EQ(HasAnyCharOf(c.s, c.t), c.any) << c.s << " in " << c.t;
    EXPECT_EQ(HasAnyCharOf(nullptr, "abc"), 0);
    char out[kWorkBytes];
    EXPECT_STREQ(CopyRange("lopen", {1, 3}, out, sizeof out), "ope");
    EXPECT_STREQ(CopyRange("lopen", {3, 9}, out, sizeof out), "en"); // cut at the text's end
    EXPECT_STREQ(CopyRange("lopen", {-1, -1}, out, sizeof out), "");
    // Position 1 alone is replaced: "l", then "aa", then "pen". The new text need not be as long
    // as the range.
    EXPECT_STREQ(ReplaceRange("lopen", {1, 1}, "aa", out, sizeof out), "laapen");
    EXPECT_STREQ(ReplaceRange("lopen", {2, 1}, "aa", out, sizeof out), "lopen"); // not valid: a copy
}

TEST(PatternTextTest, ResultsAreBoundedAndDestMayBeAnInput) {
    const std::string long79(79, 'a');
    char out[kWorkBytes];
    // The two texts make 158 characters, of which 99 and the closing NUL are kept.
    EXPECT_EQ(std::string(ConcatInto(long79.c_str(), long79.c_str(), out, sizeof out)), std::string(99, 'a'));
    char small[6];
    EXPECT_STREQ(ConcatInto("abc", "defgh", small, sizeof small), "abcde");
    const std::string longPattern = std::string(150, 'b') + "?$";
    EXPECT_EQ(FindPattern("abc", longPattern.c_str()), kNoMatch);
    // "ab" and 200 times "x" would be 202 characters; 99 are kept, so 97 of the "x" remain.
    EXPECT_STREQ(ReplacePattern("abc", "c$", std::string(200, 'x').c_str(), out, sizeof out),
                 ("ab" + std::string(97, 'x')).c_str());
    // Source and destination are the same array here, so the input must not be overwritten before
    // it has been used. The second call continues from "lopt", whose last "t" is matched by "?$"
    // and added again.
    char same[kWorkBytes] = "lopen";
    EXPECT_STREQ(ReplacePattern(same, "?en$", "?t", same, sizeof same), "lopt");
    EXPECT_STREQ(AppendTextOrMatch(same, "?$", same, sizeof same), "loptt");
}

TEST(MStringTest, AssignmentsCutAt79Bytes) {
    const std::string long100(100, 'x');
    MString m(long100.c_str());
    EXPECT_EQ(m.Length(), 79);
    m.SetText("ab");
    // With "ab" in place only 77 of the 100 characters fit: the old text stays and the new one is
    // cut.
    m.Append(long100.c_str());
    EXPECT_EQ(m.Length(), 79);
    EXPECT_EQ(std::string(m.Text()).substr(0, 3), "abx");
    m.SetText(nullptr);
    EXPECT_STREQ(m.Text(), "");
}

TEST(MStringTest, MarkMovesAndNeverPointsPastTheText) {
    MString m("lopen");
    m.MarkMatch("en$");
    EXPECT_EQ(m.Mark(), (MRange{3, 4}));
    m.ShiftMark(-1);
    EXPECT_EQ(m.Mark(), (MRange{2, 3}));
    m.ShiftMark(2); // end 5 is not below the length 5
    EXPECT_EQ(m.Mark(), kNoMatch);
    m.ShiftMark(1); // no mark: stays none
    EXPECT_EQ(m.Mark(), kNoMatch);
    // The mark {0, 1} would become {-1, 0}. A mark that leaves the text at the front is dropped,
    // not cut to what is left.
    m.MarkMatch("^lo");
    m.ShiftMark(-1);
    EXPECT_FALSE(m.IsMarked());

    m.MarkMatch("$"); // empty match is no mark
    EXPECT_FALSE(m.IsMarked());

    m.SetText("lopen");
    m.MarkMatch("^lo");
    m.ReplaceMarked("LO");
    EXPECT_STREQ(m.Text(), "LOpen");
    EXPECT_EQ(m.Mark(), (MRange{0, 1}));
}

// A text that shortens keeps its mark clamped to its end; the mark goes only when its start lies past the
// end.
TEST(MStringTest, MarkIsClampedWhenTheTextShortens) {
    // The change runs on a string marked by pattern. In the first row "aan$" marks 3 to 5 of
    // "banaan"; "bane" has only positions 0 to 3, so the mark becomes {3, 3}. With "lop" a mark
    // starting at 3 has no character left and goes.
    struct Case {
        const char* text;
        const char* pattern;
        std::function<void(MString&)> change;
        const char* after;
        MRange mark;
    } cases[] = {
        {"banaan", "aan$", [](MString& m) { m.ReplaceMarked("e"); }, "bane", {3, 3}},
        {"lopen", "en$", [](MString& m) { m.ReplaceMarked(""); }, "lop", kNoMatch},
        {"banaan", "na", [](MString& m) { m.RemoveSuffix("aan"); }, "ban", {2, 2}},
        {"banaan", "na", [](MString& m) { m.RemoveSuffix("naan"); }, "ba", kNoMatch},
        {"lopen", "^lo", [](MString& m) { m.SetText("x"); }, "x", {0, 0}},
        {"lopen", "^lo", [](MString& m) { m.SetText(""); }, "", kNoMatch},
        {"lopen", "pen", [](MString& m) { m.SetText("lopje"); }, "lopje", {2, 4}}, // inside: unchanged
        {"lopen", "pen", [](MString& m) { m.Append("s"); }, "lopens", {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.pattern + " -> " + c.after);
        MString m(c.text);
        m.MarkMatch(c.pattern);
        c.change(m);
        EXPECT_STREQ(m.Text(), c.after);
        EXPECT_EQ(m.Mark(), c.mark);
    }
}

// The members that change a marked string in place give what the text functions give, for plain texts
// and patterns, with "?" in the subject and in the replacement, and at the 79-character limit.
TEST(MStringTest, AppendRemoveSuffixAndReplaceAgreeWithTheTextFunctions) {
    const std::string long78(78, 'x');
    const char* texts[] = {"lopen", "lo?en", "", "en", long78.c_str()};
    const char* operands[] = {"en", "pen", "?$", "^lo", "n$", "", "x", "^", "?", "abc", "$en", "lopen!"};
    for (const char* text : texts) {
        for (const char* operand : operands) {
            SCOPED_TRACE(std::string(text) + " / " + operand);
            // The buffer has the capacity of an MString, so both sides cut at the same character
            // and long results can be compared.
            char expected[kMStringMax + 1];
            MString m(text);
            AppendTextOrMatch(text, operand, expected, sizeof expected);
            EXPECT_STREQ(m.Append(operand).Text(), expected);
            EXPECT_EQ(m.Length(), static_cast<int>(std::strlen(expected)));
            // The operation before has changed m, so the text is set afresh before each
            // comparison.
            m.SetText(text);
            RemoveSuffixPattern(text, operand, expected, sizeof expected);
            EXPECT_STREQ(m.RemoveSuffix(operand).Text(), expected);
            EXPECT_EQ(m.Length(), static_cast<int>(std::strlen(expected)));
            for (const char* replacement : {"", "ab", "?", "?x?", long78.c_str()}) {
                m.SetText(text);
                // Sets a mark first, where the text has a first character, so that the check below
                // shows Replace dropping it, even when operand matches nothing.
                m.MarkMatch("^?");
                ReplacePattern(text, operand, replacement, expected, sizeof expected);
                EXPECT_STREQ(m.Replace(operand, replacement).Text(), expected) << replacement;
                EXPECT_EQ(m.Length(), static_cast<int>(std::strlen(expected)));
                EXPECT_FALSE(m.IsMarked());
            }
        }
    }
}

// Without a mark, MarkedText is empty and ReplaceMarked changes nothing. The string that
// MarkedText returns carries no mark of its own.
TEST(MStringTest, MarkedTextReplaceMarkedCharAtPrint) {
    MString m("lopen");
    EXPECT_STREQ(m.MarkedText().Text(), "");
    m.ReplaceMarked("zz");
    EXPECT_STREQ(m.Text(), "lopen");
    m.MarkMatch("op");
    MString marked = m.MarkedText();
    EXPECT_STREQ(marked.Text(), "op");
    EXPECT_FALSE(marked.IsMarked());
    m.ReplaceMarked("aa");
    EXPECT_STREQ(m.Text(), "laaen");

    EXPECT_STREQ(MString::CharAt("abc", 1).Text(), "b");
    // Index 3 is the place of the closing NUL and already counts as outside, like -1 and 50; each
    // gives an empty string.
    EXPECT_STREQ(MString::CharAt("abc", 3).Text(), "");
    EXPECT_STREQ(MString::CharAt("abc", -1).Text(), "");
    EXPECT_STREQ(MString::CharAt("abc", 50).Text(), "");

    std::ostringstream os;
    MString("ab").Print(os);
    EXPECT_EQ(os.str(), "\"ab\"");

    MString copy;
    // Assign takes over the mark along with the text.
    copy.Assign(m);
    EXPECT_STREQ(copy.Text(), "laaen");
    EXPECT_EQ(copy.Mark(), m.Mark());
    m.RemoveSuffix("en");
    EXPECT_STREQ(m.Text(), "laa");
}

} // namespace
