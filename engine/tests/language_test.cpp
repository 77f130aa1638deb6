/*
 * Checks the table of language letters and the flag kept for each: lookup by letter and by index,
 * flags outside the table, and Toggle in its two modes. A new object is in exclusive mode, where
 * Toggle leaves one flag set; SetExclusive(0) makes it invert the flags instead.
 */
#include "engine/language.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageIDTest, DefaultLettersAndIndexes) {
    LanguageID id;
    EXPECT_EQ(id.Count(), 6);
    EXPECT_EQ(id.IndexOf('N'), 0);
    EXPECT_EQ(id.IndexOf('d'), 3);
    EXPECT_EQ(id.IndexOf('i'), 5);
    EXPECT_EQ(id.IndexOf('X'), -1);
    // The terminating zero of the letter string must not count as a letter.
    EXPECT_EQ(id.IndexOf('\0'), -1);
    EXPECT_EQ(id.LetterAt(4), 'S');
    EXPECT_EQ(id.LetterAt(6), '?');
    EXPECT_EQ(id.LetterAt(-1), '?');
}

TEST(LanguageIDTest, FlagsIgnoreIndexesOutsideTheTable) {
    LanguageID id;
    EXPECT_EQ(id.CountSet(), 0);
    id.SetFlag(1, 1);
    id.SetFlag(4, 1);
    id.SetFlag(6, 1);
    id.SetFlag(-1, 1);
    EXPECT_EQ(id.CountSet(), 2);
    EXPECT_EQ(id.GetFlag(-1), 0);
    EXPECT_EQ(id.GetFlag(6), 0);
    EXPECT_EQ(id.GetFlag(4), 1);
    id.SetAll(1);
    EXPECT_EQ(id.CountSet(), 6);
    id.SetAll(0);
    EXPECT_EQ(id.CountSet(), 0);
}

TEST(LanguageIDTest, ToggleExclusiveKeepsOnlyTheLastLetter) {
    LanguageID id;
    id.SetFlag(0, 1);
    // The letters are taken in turn and each clears the others, flag 0 included, so only f at
    // index 2 remains.
    id.Toggle("ef");
    EXPECT_EQ(id.CountSet(), 1);
    EXPECT_EQ(id.GetFlag(2), 1);
    id.Toggle("x?");
    EXPECT_EQ(id.GetFlag(2), 1) << "characters that are no letter change nothing";
    id.Toggle(nullptr);
    EXPECT_EQ(id.CountSet(), 1);
}

TEST(LanguageIDTest, ToggleNonExclusiveInverts) {
    LanguageID id;
    id.SetExclusive(0);
    id.SetFlag(1, 1);
    id.Toggle("ef");
    EXPECT_EQ(id.GetFlag(1), 0);
    EXPECT_EQ(id.GetFlag(2), 1);
    id.Toggle("FF");
    EXPECT_EQ(id.GetFlag(2), 1) << "two inversions cancel";
}

TEST(LanguageIDTest, OwnLetters) {
    const char letters[] = "ab";
    LanguageID id(letters);
    EXPECT_EQ(id.Count(), 2);
    EXPECT_EQ(id.IndexOf('B'), 1) << "both sides are upper-cased";
    EXPECT_EQ(id.LetterAt(1), 'b');
    EXPECT_EQ(id.LetterAt(2), '?');
}

} // namespace
