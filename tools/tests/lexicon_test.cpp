/*
 * Feeds small lexicon sources to a LexiconParser and checks the Lexicon it builds or the exact
 * place and wording of its complaint. Sources reach the parser as text under a made-up file name,
 * as one file, or as a directory whose files form one lexicon. Each parse starts from a new
 * parser, and its outcome is read back afterwards through Result() or Error(). Sources are written
 * in UTF-8, while the expected words and texts hold one byte per character, so the conversion is
 * tested along the way.
 */
#include "tools/lexicon.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Parses text as one file; the error message or "" on success.
std::string ParseError(const std::string& text) {
    // A new parser for each call keeps the cases apart: 'concept a' or a 'version' line of one
    // case must not count as given already in the next.
    LexiconParser parser;
    return parser.ParseText(text, "x.lex") ? "" : parser.Error();
}

} // namespace

TEST(LexiconParser, ConceptsWordsAndMemberInfos) {
    LexiconParser parser;
    ASSERT_TRUE(parser.ParseText("\xEF\xBB\xBF# a comment\r\n"
                                 "version 3 1 2\n"
                                 "text1 Demo \xC3\xA9\xC3\xA9n\n"
                                 "\n"
                                 "concept bank.n 7 11 j3 @2 S1,2;3-5 Xtra\n"
                                 "  nl bank : 1/3b h7 g4 m N12,x3 | 2 h7 #1\r\n"
                                 "en river bank : 2 h7\n"
                                 "de Stra\xC3\x9F"
                                 "e: 1 mV1-2\n"
                                 "nl bank : 4 h7\n"
                                 "concept empty.x\n"
                                 "es caf\xC3\xA9 : h7\n",
                                 "a.lex"))
        << parser.Error();
    const Lexicon& lexicon = parser.Result();
    EXPECT_EQ(lexicon.dataVersion, 3);
    EXPECT_EQ(lexicon.secondVersion, 1);
    EXPECT_EQ(lexicon.formatLevel, 2);
    // Two UTF-8 bytes C3 A9 become the single byte 82.
    EXPECT_EQ(lexicon.texts[0], "Demo \x82\x82n");
    ASSERT_EQ(lexicon.concepts.size(), 2u);

    const LexiconConcept& bank = lexicon.concepts[0];
    EXPECT_EQ(bank.name, "bank.n");
    EXPECT_EQ(bank.header, "7 11 j3 @2 S1,2;3-5 Xtra");
    EXPECT_EQ(bank.line, 5);
    ASSERT_EQ(bank.words[0].size(), 1u);
    const LexiconWord& nl = bank.words[0][0];
    EXPECT_EQ(nl.word, "bank");
    // The second line of the same word joins the first.
    EXPECT_EQ(nl.infos, (std::vector<std::string>{"r1/3bh7g4mN12,x3", "r2h7", "r4h7"}));
    EXPECT_EQ(nl.memberNumber, 1);
    EXPECT_EQ(nl.line, 6);
    ASSERT_EQ(bank.words[1].size(), 1u);
    EXPECT_EQ(bank.words[1][0].word, "river bank");
    EXPECT_EQ(bank.words[3][0].word, "Stra\xE1"
                                     "e");
    EXPECT_EQ(bank.words[3][0].infos, (std::vector<std::string>{"r1mV1-2"}));
    // -1 stands for a word with no '#' item on its line, so it can't be confused with a number
    // that was given.
    EXPECT_EQ(bank.words[3][0].memberNumber, -1);

    const LexiconConcept& empty = lexicon.concepts[1];
    EXPECT_EQ(empty.header, "");
    EXPECT_EQ(empty.words[4][0].word, "caf\x82");
    // With no sense codes before the items, the info is still written and starts with the bare
    // 'r'.
    EXPECT_EQ(empty.words[4][0].infos, (std::vector<std::string>{"rh7"}));
}

TEST(LexiconParser, ErrorsNameFileAndLine) {
    const std::string head = "concept c 7\n";
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"nl bank : 1\n", "x.lex:1: word before the first concept"},
        {"bogus 1\n", "x.lex:1: unknown line kind 'bogus'"},
        {"concept\n", "x.lex:1: concept name missing"},
        {"concept b@d\n", "x.lex:1: concept name missing"},
        {"concept a\nconcept a\n", "x.lex:2: concept name 'a' given twice"},
        {"concept a 7 s#\n", "x.lex:1: bad header item 's#'"},
        {"concept a 7 40000\n", "x.lex:1: number item above 32767"},
        {"concept a T#1\n", "x.lex:1: concept token with '#'"},
        {"concept a S1;5-3\n", "x.lex:1: bad synonym rings"},
        {"concept a S* S-\n", "x.lex:1: second synonym-ring token"},
        {head + "nl bank 1\n", "x.lex:2: missing ':'"},
        {head + "nl : 1\n", "x.lex:2: empty word"},
        {head + "nl bank2 : 1\n", "x.lex:2: a word holds no digit"},
        {head + "nl ba|nk : 1\n", "x.lex:2: a word holds no digit"},
        {head + "nl b\tank : 1\n", "x.lex:2: a word holds no digit"},
        {head + "nl \xE2\x82\xAC : 1\n", "x.lex:2: "},
        // words that fold to nothing would match an empty typed word
        {head + "nl ... : 1\n", "x.lex:2: a word needs a character that counts in comparisons"},
        {head + "nl - : 1\n", "x.lex:2: a word needs a character that counts in comparisons"},
        {head + "nl \xC2\xBF\xC2\xA1 ? : 1\n",
         "x.lex:2: a word needs a character that counts in comparisons"},
        // concept tokens end up in the record, where a control byte cuts or splits it
        {"concept a 7 T\x01x\n", "x.lex:1: concept token with a control character"},
        {std::string("concept a 7 Tx\0y\n", 18), "x.lex:1: concept token with a control character"},
        {std::string("concept a 7 S1,2\0\n", 18), "x.lex:1: concept token with a control character"},
        {"concept a Xy\x7F\n", "x.lex:1: concept token with a control character"},
        {"concept a X\x1B\n", "x.lex:1: concept token with a control character"},
        {"concept a\nconcept b Q\rR\n", "x.lex:2: concept token with a control character"},
        {head + "nl bank : 1//2\n", "x.lex:2: bad sense codes '1//2'"},
        {head + "nl bank : 2/40000b\n", "x.lex:2: bad sense codes '2/40000b'"},
        {head + "nl bank : 1 h32768\n", "x.lex:2: bad attribute item 'h32768'"},
        {"concept a 7 j99999\n", "x.lex:1: bad header item 'j99999'"},
        {head + "nl bank : 1 h\xC3\xA9\n", "x.lex:2: bad attribute item"},
        {head + "nl bank : 1 H7\n", "x.lex:2: bad attribute item 'H7'"},
        {head + "nl bank : 1 b2\n", "x.lex:2: an attribute item 'b' cannot follow"},
        {head + "nl bank : 1 m\n", "x.lex:2: 'm' without a morphology code"},
        {head + "nl bank : 1 mN1 h7\n", "x.lex:2: text after the morphology code"},
        {head + "nl bank : 1 #x\n", "x.lex:2: '#' must end the line"},
        {head + "nl bank : 1 #40000\n", "x.lex:2: '#' must end the line"},
        {head + "nl bank : 1 #1\nnl bank : 2 #2\n",
         "x.lex:3: member number differs from the one given at line 2"},
        {"concept a\nversion 1\n", "x.lex:2: 'version' needs two or three 16-bit numbers"},
        {"version 1 2\nversion 1 2\n", "x.lex:2: second 'version' line"},
        {"text1 a\ntext1 b\n", "x.lex:2: second 'text1' line"},
    };
    for (const Case& c : cases) {
        const std::string error = ParseError(c.text);
        // Only the start of the message is compared, so a case may leave the tail open, as the one
        // for E2 82 AC does after 'x.lex:2: '. A source that parses gives "" and fails here, since
        // no expected text is empty.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_GT(error.size(), c.error.size() - 1) << c.text;
    }
    // The accepted neighbours of the refused sources: 'b2' is fine once 'h7' precedes it, and the
    // part after '|' may do without sense codes.
    EXPECT_EQ(ParseError(head + "nl bank : 1 h7 b2 | h7 #3\n"), "");
    // One letter among the punctuation is enough for a word to count in comparisons.
    EXPECT_EQ(ParseError(head + "nl a. : 1\nnl -\xC3\x9F- : 1\nnl \xC2\xA1x! : 1\n"), "");
    // '~' is 7E, just below the refused 7F, and bytes of 80 and above are no control characters
    // either.
    EXPECT_EQ(ParseError("concept a 7 T\xC3\xA9t X~ S1,2\n"), "");
    // 32767 is the highest number taken, where 32768 is refused above. '@' and 'g' may stand
    // without a number.
    EXPECT_EQ(ParseError("concept a 7 j32767 @\nnl bank : 32767/0b h32767 g\n"), "");
}

TEST(LexiconParser, FilesInNameOrderAndFirstFileOnlyLines) {
    // The random number sets the directory apart from those of other processes, the counter from
    // those of earlier runs of this test in the same process.
    static std::atomic<int> serial{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("qv-lex-" + std::to_string(std::random_device{}()) + std::to_string(serial++));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a parser opens it.
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name) << text; };
    // Written before 1-a.lex, so that the order of creation differs from the order of names.
    write("2-b.lex", "concept second\nen two : 1\n");
    write("1-a.lex", "version 4 0\nconcept first\nen one : 1\n");
    write("notes.txt", "concept ignored\n");

    LexiconParser parser;
    ASSERT_TRUE(parser.ParseDirectory(dir.string())) << parser.Error();
    // A third concept here would mean that notes.txt was read too: its text is a valid concept
    // line.
    ASSERT_EQ(parser.Result().concepts.size(), 2u);
    EXPECT_EQ(parser.Result().concepts[0].name, "first");
    EXPECT_EQ(parser.Result().concepts[1].name, "second");
    EXPECT_EQ(parser.Result().dataVersion, 4);

    // The name sorts last, so the 'version' on its second line stands outside the first file. That
    // is the error reported, although 1-a.lex has already given a version.
    write("3-c.lex", "concept third\nversion 1 1\n");
    LexiconParser again;
    EXPECT_FALSE(again.ParseDirectory(dir.string()));
    EXPECT_EQ(again.Error(), (dir / "3-c.lex").string() + ":2: 'version' belongs in the first file");

    LexiconParser missing;
    EXPECT_FALSE(missing.ParseFile((dir / "none.lex").string()));
    EXPECT_NE(missing.Error().find("none.lex"), std::string::npos);
    std::filesystem::remove_all(dir);
}
