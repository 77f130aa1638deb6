/*
 * Checks the conversion between UTF-8 and code page 437 in both directions: all 256 bytes, chosen
 * characters, refused input and single look-ups. A failed conversion must leave the output empty
 * and, when asked, explain itself.
 */
#include "tools/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437Test, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string back;
    ASSERT_TRUE(Utf8ToCp437(Cp437ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

TEST(Cp437Test, KnownCharacters) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    // A null cp437 marks text that must be refused. The literal for Straße is split because the
    // escape \xE1 would otherwise take the following e as another hex digit.
    const Case cases[] = {{"Straße", "Stra\xE1"
                                     "e"},
                          {"Ææøå", nullptr},
                          {"ÄÖÜäöü", "\x8E\x99\x9A\x84\x94\x81"},
                          {"Ç é ñ ¿", "\x80 \x82 \xA4 \xA8"},
                          {"αß µ ½ ° ²", "\xE0\xE1 \xE6 \xAB \xF8 \xFD"},
                          {"╔═╗ █", "\xC9\xCD\xBB \xDB"},
                          {"\xC2\xA0", "\xFF"},
                          {"tab\there", "tab\there"}};
    for (const Case& c : cases) {
        std::string out;
        std::string error;
        const bool ok = Utf8ToCp437(c.utf8, out, &error);
        if (!c.cp437) {
            EXPECT_FALSE(ok) << c.utf8;
            // Æ and æ exist in the code page, so the message must name ø, the first character that
            // does not.
            EXPECT_NE(error.find("U+00F8"), std::string::npos) << error;
            EXPECT_TRUE(out.empty());
            continue;
        }
        ASSERT_TRUE(ok) << c.utf8 << ": " << error;
        EXPECT_EQ(out, c.cp437) << c.utf8;
        EXPECT_EQ(Cp437ToUtf8(out), c.utf8);
    }
}

TEST(Cp437Test, RefusesMalformedUtf8AndMissingCharacters) {
    // In order: a cut-off sequence, a wrong continuation byte, an overlong slash, a surrogate, a
    // value above U+10FFFF, a byte that UTF-8 does not use, and two valid characters the code page
    // lacks.
    const char* bad[] = {"\xC3", "a\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "€", "😀"};
    for (const char* text : bad) {
        // Filled beforehand to show that failure clears old content.
        std::string out = "old";
        std::string error;
        EXPECT_FALSE(Utf8ToCp437(text, out, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.empty());
    }
    std::string out;
    EXPECT_FALSE(Utf8ToCp437("a\xC3(", out)) << "no message asked for";
}

TEST(Cp437Test, CodePointLookUps) {
    EXPECT_EQ(Cp437Unicode(0xE1), U'ß');
    EXPECT_EQ(Cp437Unicode('A'), U'A');
    EXPECT_EQ(Cp437FromUnicode(U'ƒ'), 0x9F);
    EXPECT_EQ(Cp437FromUnicode(U'€'), -1);
}

} // namespace
