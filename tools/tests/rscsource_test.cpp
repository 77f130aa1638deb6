/*
 * Parses resource source text into parts, one per language, and looks at the stored lines, the
 * errors and finally the answers of the engine's own reader. The text goes in as UTF-8 and the
 * lines come out in code page 437, with the short @ form of a key already expanded. One parser may
 * take several sources in turn; parts and errors add up over the Parse calls. BuildResourceFile
 * then makes the file that RscMan opens.
 */
#include "tools/rscsource.h"

#include "engine/rscman.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

TEST(RscSourceTest, ReadsAllLineForms) {
    RscSourceParser parser;
    ASSERT_TRUE(parser.Parse("# Dutch\r\n"
                             "[part0]\r\n"
                             "\r\n"
                             "  \t\n"
                             "@h12:zelfstandig naamwoord\r\n"
                             "@x0:nul\n"
                             "@q-7:negatief\n"
                             "Verleden tijd: met blank\n"
                             "Straße:groß\n"
                             "\\@raw:at\n"
                             "\\#hash:h\n"
                             "a:b:c\n"
                             "[part5]   \n"
                             "\\\\x:tab\there",
                             "nl.txt"))
        << parser.Errors().front();
    ASSERT_EQ(parser.Parts().size(), 2u);
    EXPECT_EQ(parser.Parts()[0].language, 0);
    // An @ key is stored backwards, number first: h12 becomes "21h" and q-7 becomes "7-q". A
    // leading backslash lets a key begin with @, # or a backslash, and the first colon ends the
    // key, so a:b:c keeps its second one in the text. The literal is broken after \xE1 because the
    // following e would be read as another hex digit.
    EXPECT_EQ(parser.Parts()[0].lines, (std::vector<std::string>{"21h:zelfstandig naamwoord", "0x:nul",
                                                                 "7-q:negatief", "Verleden tijd: met blank",
                                                                 "Stra\xE1"
                                                                 "e:gro\xE1",
                                                                 "@raw:at", "#hash:h", "a:b:c"}));
    EXPECT_EQ(parser.Parts()[1].language, 5);
    EXPECT_EQ(parser.Parts()[1].lines, std::vector<std::string>{"\\x:tab\there"});
}

TEST(RscSourceTest, ErrorsNameFileAndLine) {
    struct Case {
        const char* source;
        const char* where;
        const char* says;
    };
    const Case cases[] = {
        {"a:b\n", "f.txt:1:", "outside a part"},
        {"[part0]\nno colon here\n", "f.txt:2:", "no ':'"},
        {"[part0]\n:empty\n", "f.txt:2:", "empty key"},
        {"[part0]\n@1:x\n", "f.txt:2:", "letter"},
        {"[part0]\n@h:x\n", "f.txt:2:", "number"},
        {"[part0]\n@h40000:x\n", "f.txt:2:", "number"},
        {"[part0]\n@h+4:x\n", "f.txt:2:", "number"},
        {"[part0]\n@h4 :x\n", "f.txt:2:", "':'"},
        {"[part0]\n\n\nprice:5 €\n", "f.txt:4:", "U+20AC"},
        {"[part0]\nbad:\xC3(\n", "f.txt:2:", "malformed UTF-8"},
        {"[part0]\nctl:a\x01"
         "b\n",
         "f.txt:2:", "control character"},
        {"[part6]\n", "f.txt:1:", "unknown section"},
        {"[Part0]\n", "f.txt:1:", "unknown section"},
        {"[part0]\n[part0]\n", "f.txt:2:", "second time"},
        {"[part0]\nk:1\nK:2\nk:3\n", "f.txt:4:", "given twice (first at f.txt:2)"},
        {"[part0]\n@h12:a\n\\21h:b\n", "f.txt:3:", "given twice"},
    };
    for (const Case& c : cases) {
        RscSourceParser parser;
        EXPECT_FALSE(parser.Parse(c.source, "f.txt")) << c.source;
        ASSERT_EQ(parser.Errors().size(), 1u) << c.source;
        const std::string& e = parser.Errors()[0];
        EXPECT_EQ(e.rfind(c.where, 0), 0u) << e;
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
    }
}

TEST(RscSourceTest, LineLengthCountsCodePage437Bytes) {
    // 'é' takes two bytes in UTF-8 and one in code page 437.
    std::string ok = "[part0]\nk:";
    // With "k:" this makes 2 + 997 = 999 bytes after conversion, the longest line accepted, though
    // it is 1996 bytes in UTF-8. One more x reaches 1000 and is refused.
    for (int i = 0; i < 997; ++i) ok += "é";
    RscSourceParser a;
    EXPECT_TRUE(a.Parse(ok, "ok.txt"));
    RscSourceParser b;
    EXPECT_FALSE(b.Parse(ok + "x", "long.txt"));
    EXPECT_NE(b.Errors()[0].find("long.txt:2:"), std::string::npos);
}

TEST(RscSourceTest, SeveralSourcesShareTheParts) {
    RscSourceParser parser;
    EXPECT_TRUE(parser.Parse("[part0]\na:1\n", "nl.txt"));
    EXPECT_FALSE(parser.Parse("a:2\n[part1]\na:3\n[part0]\nb:4\n", "en.txt"));
    ASSERT_EQ(parser.Errors().size(), 2u);
    EXPECT_EQ(parser.Errors()[0].rfind("en.txt:1:", 0), 0u) << "each source opens its own part first";
    EXPECT_EQ(parser.Errors()[1].rfind("en.txt:4:", 0), 0u);
    EXPECT_EQ(parser.Parts().size(), 2u);
}

TEST(RscSourceTest, BuiltFileAnswersTheLookUps) {
    RscSourceParser parser;
    ASSERT_TRUE(parser.Parse("[part0]\n@h4:werkwoord\n@h12:x\nStraße:groß\n[part1]\n@h4:verb\n", "src.txt"));
    std::string error;
    const auto file = BuildResourceFile(parser.Parts(), {}, &error);
    ASSERT_TRUE(file) << error;
    const auto path =
        std::filesystem::temp_directory_path() / ("qv_rscsource_" + std::to_string(std::random_device{}()));
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before RscMan opens it.
    std::ofstream(path, std::ios::binary) << *file;
    RscMan rsc(path.c_str());
    ASSERT_EQ(rsc.SelectPart(0), 0);
    EXPECT_STREQ(rsc.FindItem('h', 4), "werkwoord");
    EXPECT_STREQ(rsc.FindItem('h', 12), "x");
    // Look-ups take code page 437 bytes, not UTF-8.
    EXPECT_STREQ(rsc.FindName("Stra\xE1"
                              "e"),
                 "gro\xE1");
    ASSERT_EQ(rsc.SelectPart(1), 1);
    EXPECT_STREQ(rsc.FindItem('h', 4), "verb");
    // Closed first, since some platforms refuse to remove an open file.
    rsc.Close();
    std::filesystem::remove(path);
}

} // namespace
