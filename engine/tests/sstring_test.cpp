/*
 * Pins down how sString holds, compares and streams its text. A string without a buffer and one
 * holding "" read alike through Length and Text but differ in Ptr and in comparison. Further tests
 * check that the held text is a private copy that survives being set from itself. The last ones
 * check the stream form: a 16-bit little-endian length, then that many bytes.
 */
#include "engine/sstring.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(sString, NullAndEmptyTextAreDifferentEmptyStrings) {
    sString fromNull(nullptr);
    sString fromEmpty("");
    for (const sString* s : {&fromNull, &fromEmpty}) {
        EXPECT_EQ(s->Length(), 0);
        EXPECT_STREQ(s->Text(), "");
    }
    EXPECT_EQ(fromNull.Ptr(), nullptr);
    EXPECT_NE(fromEmpty.Ptr(), nullptr);
    // Null against a text gives 1 in both directions, so the result means "different" here and not
    // "greater". A sort by Compare would need to keep null strings out.
    EXPECT_EQ(fromNull.Compare(fromEmpty.Ptr()), 1);
    EXPECT_EQ(fromEmpty.Compare(fromNull.Ptr()), 1);
    EXPECT_TRUE(fromNull != fromEmpty);
    EXPECT_TRUE(fromNull == sString());
    EXPECT_TRUE(fromEmpty == "");
    EXPECT_FALSE(fromNull == "");
}

TEST(sString, CompareIsUnsignedAndNullSafe) {
    const struct {
        const char* held;
        const char* other;
        int sign;
    } cases[] = {
        {"abc", "abc", 0}, {"ab", "abc", -1},     {"abd", "abc", 1}, {"\x82", "e", 1},
        {"e", "\x82", -1}, {nullptr, nullptr, 0}, {"a", nullptr, 1}, {nullptr, "a", 1},
    };
    for (const auto& c : cases) {
        int result = sString(c.held).Compare(c.other);
        // Only the sign is compared, since the size of a nonzero result depends on the bytes:
        // "abd" against "abc" needs just a positive number.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << (c.held ? c.held : "(null)") << " vs " << (c.other ? c.other : "(null)");
    }
    // The bytes count as unsigned: 130 - 101 = 29. As signed chars 0x82 would be -126 and would
    // sort before 'e'.
    EXPECT_EQ(sString("\x82").Compare("e"), 0x82 - 'e');
}

TEST(sString, SetCopiesAndSurvivesItsOwnText) {
    char source[] = "word";
    sString s(source);
    EXPECT_NE(s.Ptr(), source);
    source[0] = 'X';
    EXPECT_STREQ(s.Text(), "word");

    const char* held = s.Ptr();
    s.Set(held);
    // Setting the held pointer again must keep the buffer; freeing it first would leave nothing to
    // copy.
    EXPECT_EQ(s.Ptr(), held);
    EXPECT_STREQ(s.Text(), "word");

    s.Set(s.Ptr() + 2); // a text inside the held one
    EXPECT_STREQ(s.Text(), "rd");

    sString copy(s);
    EXPECT_NE(copy.Ptr(), s.Ptr());
    EXPECT_TRUE(copy == s);
    s = nullptr;
    EXPECT_EQ(s.Ptr(), nullptr);
    s = copy;
    EXPECT_STREQ(s.Text(), "rd");
    s = s;
    EXPECT_STREQ(s.Text(), "rd");
    s.Clear();
    EXPECT_EQ(s.Ptr(), nullptr);
}

TEST(sString, WritesLengthAndBytes) {
    const struct {
        const char* text;
        // The explicit sizes are needed because the bytes contain zeros, at which a plain literal
        // would end.
        std::string bytes;
    } cases[] = {
        {nullptr, std::string("\0\0", 2)},
        {"", std::string("\0\0", 2)},
        {"ab", std::string("\x02\0ab", 4)},
        {"\xE1\x82", std::string("\x02\0\xE1\x82", 4)},
    };
    for (const auto& c : cases) {
        std::ostringstream out(std::ios::binary);
        sString(c.text).Write(out);
        EXPECT_EQ(out.str(), c.bytes);
    }
    std::string long300(300, 'x');
    std::ostringstream out(std::ios::binary);
    sString(long300.c_str()).Write(out);
    // 300 is 0x012C, so the low byte 2C comes first.
    EXPECT_EQ(out.str(), std::string("\x2C\x01", 2) + long300);
}

TEST(sString, ReadsLengthAndBytes) {
    // The length is read as signed: FF FF is -1 and 00 80 is -32768, and both give an empty string
    // and leave "z" unread. A zero byte inside the text is consumed with the rest, yet the text
    // ends there.
    const struct {
        std::string bytes;
        const char* text; // null: an empty string without buffer
        bool failed;
        std::string rest;
    } cases[] = {
        {std::string("\0\0z", 3), nullptr, false, "z"},
        {std::string("\xFF\xFFz", 3), nullptr, false, "z"},
        {std::string("\x00\x80z", 3), nullptr, false, "z"},
        {std::string("\x02\0abc", 5), "ab", false, "c"},
        {std::string("\x03\0\xE1\x00"
                     "b",
                     5),
         "\xE1", false, ""},
        {std::string("\x01", 1), nullptr, true, ""},
        {std::string("\x03\0a", 3), nullptr, true, ""},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes, std::ios::binary);
        // The old text shows that Read replaces the content even when the stream runs short.
        sString s("old");
        s.Read(in);
        if (c.text == nullptr) {
            EXPECT_EQ(s.Ptr(), nullptr);
        } else {
            EXPECT_STREQ(s.Text(), c.text);
        }
        EXPECT_EQ(in.fail(), c.failed);
        in.clear();
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(sString, TextTooLongForTheLengthFieldIsWrittenCut) {
    std::string huge(40000, 'q');
    std::stringstream io(std::ios::in | std::ios::out | std::ios::binary);
    sString(huge.c_str()).Write(io);
    // The largest signed 16-bit length is 32767, so the last 7233 of the 40000 bytes are dropped
    // and the length still matches the bytes that follow.
    EXPECT_EQ(io.str().size(), 2u + 32767u);
    sString back;
    back.Read(io);
    EXPECT_EQ(back.Length(), 32767);
}

} // namespace
