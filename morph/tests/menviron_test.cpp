/*
 * Checks the environment a run works in: numbered form slots, two word parts and a start code. A
 * slot is either empty, read as null, or holds a text, and FirstFreeForm finds the first empty
 * one.
 */
#include "morph/menviron.h"

#include <gtest/gtest.h>

namespace {

TEST(MEnvironTest, FormSlots) {
    MEnviron env;
    EXPECT_EQ(env.FormSlotCount(), 0);
    EXPECT_EQ(env.FirstFreeForm(), -1);
    env.AllocForms(3);
    EXPECT_EQ(env.FirstFreeForm(), 0);
    EXPECT_EQ(env.GetForm(0), nullptr);
    env.SetForm(0, "");
    EXPECT_EQ(env.FirstFreeForm(), 1); // an empty text fills the slot
    ASSERT_NE(env.GetForm(0), nullptr);
    EXPECT_STREQ(env.GetForm(0), "");
    env.SetForm(3, "x");
    env.SetForm(-1, "x");
    EXPECT_EQ(env.GetForm(3), nullptr);
    EXPECT_EQ(env.GetForm(-1), nullptr);
    EXPECT_EQ(env.FirstFreeForm(), 1);
    env.SetForm(1, "a");
    env.SetForm(1, "b");
    EXPECT_STREQ(env.GetForm(1), "b");
    env.SetForm(2, "c");
    EXPECT_EQ(env.FirstFreeForm(), -1);

    // A count of zero or less drops the three filled slots and leaves none.
    for (int n : {0, -2}) {
        env.AllocForms(n);
        EXPECT_EQ(env.FormSlotCount(), 0);
        EXPECT_EQ(env.FirstFreeForm(), -1);
    }
}

TEST(MEnvironTest, PartsResetAndBraces) {
    MEnviron env;
    env.SetPart1("lopen");
    env.SetPart2("ge");
    // GetPart counts from zero; other numbers give an empty text, not null.
    EXPECT_STREQ(env.GetPart(0), "lopen");
    EXPECT_STREQ(env.GetPart(1), "ge");
    EXPECT_STREQ(env.GetPart(2), "");
    EXPECT_STREQ(env.GetPart(-1), "");

    env.AllocForms(3);
    // Only the braces go and the text between them stays, unlike RemoveBracketed, which drops
    // both.
    env.SetForm(0, "ge{lo}pen");
    env.SetForm(2, "{}");
    env.StripBraces();
    EXPECT_STREQ(env.GetForm(0), "gelopen");
    EXPECT_EQ(env.GetForm(1), nullptr); // empty slots stay empty
    EXPECT_STREQ(env.GetForm(2), "");

    env.SetStartCode(7);
    env.Reset();
    EXPECT_EQ(env.GetStartCode(), -1);
    EXPECT_STREQ(env.GetPart1(), "");
    EXPECT_STREQ(env.GetPart2(), "");
    EXPECT_EQ(env.FormSlotCount(), 0);
}

} // namespace
