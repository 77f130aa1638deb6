/*
 * Checks the conversion between the ANSI and OEM code pages, first byte by byte and then over
 * whole texts. Bytes with a true counterpart must survive the trip there and back, while others
 * only get a best fit that may not lead back. The last test covers converting in place, bounded
 * output and counted buffers.
 */
#include "platform/win/codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(CodePage, AsciiIsKeptBothWays) {
    for (int b = 0; b < 0x80; ++b) {
        EXPECT_EQ(AnsiToOemChar(static_cast<unsigned char>(b)), b);
        EXPECT_EQ(OemToAnsiChar(static_cast<unsigned char>(b)), b);
    }
}

TEST(CodePage, EveryByteWithACounterpartRoundTrips) {
    int ansiWith = 0, oemWith = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        auto c = static_cast<unsigned char>(b);
        // Bytes without a counterpart are left out because a best fit is not reversible: 0xC0
        // becomes 'A', which converts back to 'A'.
        if (AnsiHasOemCounterpart(c)) {
            ++ansiWith;
            EXPECT_TRUE(OemHasAnsiCounterpart(AnsiToOemChar(c))) << b;
            EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(c)), c) << "ANSI byte " << b;
        }
        if (OemHasAnsiCounterpart(c)) {
            ++oemWith;
            EXPECT_EQ(AnsiToOemChar(OemToAnsiChar(c)), c) << "OEM byte " << b;
        }
    }
    // The counterparts are one-to-one, so both sides count the same characters; 437 and 1252 share 54
    // characters above 0x7F (the Latin-1 letters and signs of 437, and the florin).
    EXPECT_EQ(ansiWith, oemWith);
    EXPECT_EQ(ansiWith, 54);
}

// Fixed pairs catch a table that is one-to-one but assigns the wrong characters, which the round
// trip alone would pass.
TEST(CodePage, KnownCounterparts) {
    struct Case {
        unsigned char ansi, oem;
    } cases[] = {{0xE9, 0x82}, {0xEB, 0x89}, {0xC7, 0x80}, {0xFC, 0x81}, {0xDF, 0xE1},
                 {0xA0, 0xFF}, {0x83, 0x9F}, {0xF1, 0xA4}, {0xB5, 0xE6}, {0xBD, 0xAB}};
    for (auto c : cases) {
        EXPECT_EQ(AnsiToOemChar(c.ansi), c.oem) << int(c.ansi);
        EXPECT_EQ(OemToAnsiChar(c.oem), c.ansi) << int(c.oem);
    }
}

TEST(CodePage, BestFitForCharactersWithoutCounterpart) {
    struct Case {
        unsigned char from, to;
    } ansiToOem[] = {{0xC0, 'A'}, {0xE3, 'a'}, {0xD8, 'O'}, {0x93, '"'}, {0x92, '\''}, {0x96, '-'},
                     {0x85, '.'}, {0x80, 'E'}, {0x81, '?'}, {0x8A, 'S'}, {0xA9, 'c'},  {0x95, 0xF9}};
    // A best fit may differ by direction: 0x95 goes to 0xF9, but 0xF9 goes back to 0xB7.
    for (auto c : ansiToOem) {
        EXPECT_FALSE(AnsiHasOemCounterpart(c.from)) << int(c.from);
        EXPECT_EQ(AnsiToOemChar(c.from), c.to) << int(c.from);
    }
    Case oemToAnsi[] = {{0xC4, '-'}, {0xCD, '='}, {0xB3, '|'}, {0xDA, '+'}, {0xCE, '+'},
                        {0xB1, '#'}, {0xDB, '#'}, {0xE0, 'a'}, {0xF2, '>'}, {0xF9, 0xB7}};
    for (auto c : oemToAnsi) {
        EXPECT_FALSE(OemHasAnsiCounterpart(c.from)) << int(c.from);
        EXPECT_EQ(OemToAnsiChar(c.from), c.to) << int(c.from);
    }
    // No byte converts to a NUL, which would cut a text short.
    for (int b = 1; b < 0x100; ++b) {
        EXPECT_NE(AnsiToOemChar(static_cast<unsigned char>(b)), 0);
        EXPECT_NE(OemToAnsiChar(static_cast<unsigned char>(b)), 0);
    }
}

TEST(CodePage, TextsInPlaceAndBounded) {
    char text[] = "Kopi\xEBren priv\xE9";
    // Source and destination may be the same buffer, as one byte becomes exactly one byte.
    AnsiToOem(text, text);
    EXPECT_STREQ(text, "Kopi\x89ren priv\x82");
    OemToAnsi(text, text);
    EXPECT_STREQ(text, "Kopi\xEBren priv\xE9");

    char small[6];
    std::memset(small, 'x', sizeof small);
    // Six bytes hold five characters and the terminator; the result counts the characters without
    // it.
    EXPECT_EQ(AnsiToOemBounded("caf\xE9-au-lait", small, sizeof small), 5u);
    EXPECT_STREQ(small, "caf\x82-");
    // With room for one byte only the terminator fits; with size 0, below, nothing is written at
    // all.
    EXPECT_EQ(OemToAnsiBounded("caf\x82", small, 1), 0u);
    EXPECT_STREQ(small, "");
    char untouched = 'z';
    EXPECT_EQ(OemToAnsiBounded("abc", &untouched, 0), 0u);
    EXPECT_EQ(untouched, 'z');

    char buff[4] = {'\xE9', '\0', '\x82', 'a'};
    // The count rules, not a NUL: the NUL at index 1 is passed over as data, and index 2 lies
    // beyond the count and keeps its value.
    AnsiToOemBuff(buff, buff, 2);
    EXPECT_EQ(buff[0], '\x82');
    EXPECT_EQ(buff[1], '\0');
    EXPECT_EQ(buff[2], '\x82');
    OemToAnsiBuff(buff, buff, 4);
    // The length is given because the data holds a NUL. The literal is split since \xE9a would be
    // read as one hex escape.
    EXPECT_EQ(std::string(buff, 4), std::string("\xE9\0\xE9"
                                                "a",
                                                4));
}

} // namespace
