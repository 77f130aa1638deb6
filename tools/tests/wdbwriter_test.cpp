/*
 * Builds small lexicons in memory, turns one language at a time into word-database bytes or a
 * scratch file, and checks the result by reading it through Reader, by looking at byte offsets and
 * by printing it with DumpWordDatabase. Dumps are cut into lines so that order and exact spelling
 * can be compared. Expected concept records are computed with WordLinePositions from the word-list
 * lines, which ties the two sections together. Refusals are checked by message and by an emptied
 * output buffer. The last test sends generated source through LexiconParser and walks the members
 * read back in step with the parsed words.
 */
#include "tools/wdbwriter.h"

#include "engine/reader.h"
#include "engine/tests/wdbfixture.h"
#include "tools/lexgen.h"
#include "tools/wdbdump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace wdbtest;

namespace {

// std::getline drops the LF and yields nothing after a final one, so "a\nb\n" gives two lines. A
// blank line in the middle stays as an empty string and counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> WordList(Reader& reader) {
    std::ostringstream out;
    reader.DumpWordList(out);
    return Lines(out.str());
}

std::vector<std::string> Records(Reader& reader) {
    std::ostringstream out;
    reader.DumpConcepts(out);
    return Lines(out.str());
}

// Copies the two bytes because the offset need not be aligned for a uint16_t. The value is taken
// in the machine's byte order, and the caller must make sure that at + 2 lies within bytes.
uint16_t U16(const std::string& bytes, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
}

} // namespace

// Concepts are numbered from 1 in the order of the Concept calls, and only words of language 0
// reach this database, so "bench" (language 1) must not appear anywhere.
TEST(WdbWriter, WordListLinesAndConceptRecords) {
    ScratchDir dir;
    LexiconBuilder b;
    b.Concept("7 S*").Word(0, "bank", {"r1h7"}).Word(0, "oever", {"r2h7"});
    b.Concept("4").Word(0, "Bank", {"r2"}).Word(1, "bench");
    b.Concept("7 12 j3").Word(0, "zitbank").Word(0, "bank", {"r1", "r2bmN3"}, 1);
    b.Concept("9"); // no Dutch word: its record has no positions
    b.Concept("").Word(0, "ice cream");
    Reader reader(WriteDatabase(b.Get(), 0, dir.File("dutch.wdb")).c_str());
    ASSERT_NE(reader.GetStream(), nullptr);

    const std::vector<std::string> lines = WordList(reader);
    // The token "3#1r1|r2bmN3" is concept 3, member number 1, then two member infos joined by '|'.
    // "Bank" and "bank" keep separate lines because head words are gathered by exact spelling;
    // they differ only in case, so they sort next to each other.
    EXPECT_EQ(lines, (std::vector<std::string>{"Bank2r2", "bank1r1h7 3#1r1|r2bmN3", "ice cream5r1",
                                               "oever1r2h7", "zitbank3r1"}));
    // The records name the lines of their words in the order the lexicon gives them.
    const std::vector<uint32_t> positions = WordLinePositions(lines);
    const std::vector<std::string> records = Records(reader);
    ASSERT_EQ(records.size(), 5u);
    // Index 1 is the line of "bank" and index 3 that of "oever" in the sorted list above. In the
    // third record "zitbank" (index 4) comes before "bank" (index 1), which shows that the records
    // are not sorted by position.
    EXPECT_EQ(records[0], "7 S* #" + std::to_string(positions[1]) + " " + std::to_string(positions[3]));
    EXPECT_EQ(records[1], "4 #" + std::to_string(positions[0]));
    EXPECT_EQ(records[2], "7 12 j3 #" + std::to_string(positions[4]) + " " + std::to_string(positions[1]));
    EXPECT_EQ(records[3], "9 #");
    // With empty header items the record starts at '#' itself, without the blank that otherwise
    // stands before it.
    EXPECT_EQ(records[4], "#" + std::to_string(positions[2]));

    std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(3));
    ASSERT_NE(part, nullptr);
    // Members are counted per member info, not per word: one for "zitbank" and two for "bank". The
    // last one's info is "r2bmN3", and the text after its 'm' is the morphology.
    ASSERT_EQ(part->GetCount(), 3);
    EXPECT_STREQ(part->GetMember(0)->GetWord(), "zitbank");
    EXPECT_STREQ(part->GetMember(2)->GetMorphology(), "N3");
}

TEST(WdbWriter, LongLinesContinueWithTheSameHeadWord) {
    ScratchDir dir;
    LexiconBuilder b;
    const std::string info = "r1/2/3/4/5/6/7/8/9h7g2mN12,x3-A7";
    // A token of "set" is the concept number and two infos of 32 characters joined by '|', so 66
    // to 68 characters. With three-digit numbers 29 of them fill a line to 3 + 29 * 68 + 28 = 2003
    // characters and a thirtieth would pass the limit, so 300 concepts need many lines. The second
    // word alternates between "other" and "otherx".
    for (int c = 0; c < 300; ++c)
        b.Concept("7").Word(1, "set", {info, info}).Word(1, "other" + std::string(c % 2, 'x'));
    Reader reader(WriteDatabase(b.Get(), 1, dir.File("english.wdb")).c_str());
    ASSERT_NE(reader.GetStream(), nullptr);

    int tokens = 0, setLines = 0;
    for (const std::string& line : WordList(reader)) {
        EXPECT_LT(line.size(), 2020u);
        if (line.compare(0, 3, "set") != 0) continue;
        ++setLines;
        // A continued line must repeat the head word and go straight on with a concept number; a
        // blank left over from the split would show here.
        EXPECT_TRUE(line[3] >= '1' && line[3] <= '9') << line;
        // Neither "set" nor its tokens hold a blank, so a line has one token more than it has
        // blanks. The sum over the lines shows that no token was lost or doubled at a split.
        for (char c : line) tokens += c == ' ';
        ++tokens;
    }
    EXPECT_EQ(tokens, 300);
    EXPECT_GT(setLines, 1);

    int found = 0;
    // The upper-case search must match by folding, and Next must step through every continued line
    // of the head word and stop before the lines of other words.
    for (const char* line = reader.Find("SET"); line; line = reader.Next("SET")) ++found;
    EXPECT_EQ(found, setLines);
    // The first, a middle and the last concept have their "set" tokens on different lines, so
    // their records must name the right continued line and not just the first. The three members
    // are two infos of "set" and one of the other word.
    for (int16_t c : {1, 150, 300}) {
        std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(c));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetCount(), 3) << c;
    }
}

TEST(WdbWriter, IndexKindsLetterTableAndHeaderOptions) {
    ScratchDir dir;
    LexiconBuilder b;
    b.Concept().Word(2, "arbre").Word(2, "zebre").Word(2, "\x91on");
    struct Case {
        bool header;
        bool letters;
        uint16_t perBlock;
    } cases[] = {{true, true, 0}, {false, true, 1}, {true, false, 2}, {false, false, 7}};
    // The cases pair both index kinds with and without a header. Two block counts matter for the
    // letter table: 8 lines per block give (3 - 1) / 8 = 0 blocks, and 1 line per block gives 2.
    for (const Case& c : cases) {
        WdbOptions options;
        options.header = c.header;
        options.letterTable = c.letters;
        options.wordLinesPerBlock = c.perBlock;
        std::string bytes, error;
        ASSERT_TRUE(BuildWordDatabase(b.Get(), 2, options, bytes, error)) << error;
        // The header keeps its own length at offset 6, and the word-list index starts right behind
        // it; without a header the index starts at byte 0.
        const size_t index = c.header ? U16(bytes, 6) : 0;
        EXPECT_EQ(bytes.compare(0, 3, "MxW") == 0, c.header);
        EXPECT_EQ(bytes.substr(index, 3), c.letters ? "TnX" : "LpH");
        EXPECT_EQ(U16(bytes, index + 8), c.perBlock ? c.perBlock : 8);
        if (c.letters) {
            // The 29 two-byte table values start at index + 12, so the block count follows at
            // index + 70 and the last table value stands just before it, at index + 68.
            ASSERT_EQ(U16(bytes, index + 10), 29);
            // Three lines: with one line per block, block 0 holds zebre, block 1 æon.
            const uint16_t blocks = U16(bytes, index + 12 + 2 * 29);
            EXPECT_EQ(U16(bytes, index + 12 + 2 * 28), static_cast<uint16_t>(blocks - 1)); // the sentinel
            // With no blocks the subtraction wraps, 0 - 1 giving 0xFFFF as a uint16_t.
            if (blocks == 0) {
                EXPECT_EQ(U16(bytes, index + 12 + 2 * 28), 0xFFFF);
            }
        }
        WriteBytes(dir.File("french.wdb"), bytes);
        Reader reader(dir.File("french.wdb").c_str());
        ASSERT_NE(reader.GetStream(), nullptr);
        EXPECT_EQ(reader.GetWordIndex().Kind(), c.letters ? 3 : 2);
        // "ZEBRE" and the word starting with byte 0x92 are the capital forms of stored words, so
        // both index kinds must search by folded letters.
        for (const char* w : {"arbre", "ZEBRE", "\x92on"}) EXPECT_NE(reader.Find(w), nullptr) << w;
        // No stored word starts with "b", while the next search shares its first letter with a
        // stored word but sorts after it; both must end without a match.
        EXPECT_EQ(reader.Find("b"), nullptr);
        EXPECT_EQ(reader.Find("\x91z"), nullptr);
    }
}

TEST(WdbWriter, RefusesWhatTheFormatCannotHold) {
    std::string bytes, error;
    // The buffer and the message are shared by all cases, so after a build that succeeded the
    // emptiness check also shows that a refused build clears the earlier bytes.
    auto refuses = [&](const Lexicon& lexicon, const WdbOptions& options, const std::string& message) {
        EXPECT_FALSE(BuildWordDatabase(lexicon, 0, options, bytes, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_TRUE(bytes.empty());
    };
    {
        LexiconBuilder b;
        b.Concept().Word(0, "bank").Word(0, "bank");
        refuses(b.Get(), {}, "test.lex:1: 'bank' given twice in concept 'c1'");
    }
    {
        LexiconBuilder b;
        // The first token is "1r1h7h7h7h7h7", 13 characters, and 2010 + 13 = 2023 passes the
        // limit. Going on in a further line cannot help, since that line would start with the same
        // head word.
        b.Concept().Word(0, std::string(2010, 'a'), {"r1h7h7h7h7h7"});
        refuses(b.Get(), {}, "would reach 2020 characters");
    }
    {
        // Each word gets a short line of its own, but the one record has to name 500 positions
        // with 499 blanks between them, and a record cannot go on in a further line.
        LexiconBuilder b;
        b.Concept();
        for (int i = 0; i < 500; ++i)
            b.Word(0, "w" + std::string(i / 26 + 1, static_cast<char>('a' + i % 26)));
        refuses(b.Get(), {}, "the record of concept 'c1' would reach 2020 characters");
    }
    {
        LexiconBuilder b;
        // A new concept every 100 words keeps the records short and the concept count at 330, so
        // only the number of word-list lines can cause the refusal. The four letters are the
        // base-26 digits of i, lowest first, which keeps the words distinct.
        for (int i = 0; i < 33000; ++i) {
            if (i % 100 == 0) b.Concept();
            std::string w;
            for (int k = i, n = 0; n < 4; ++n, k /= 26) w += static_cast<char>('a' + k % 26);
            b.Word(0, w);
        }
        WdbOptions one;
        one.wordLinesPerBlock = 1;
        // One line per block needs (33000 - 1) / 1 = 32999 blocks. The automatic choice below
        // starts at 8 lines, where 32999 / 8 = 4124 blocks fit, so it is not raised.
        refuses(b.Get(), one, "1 lines per block give more than 32767 blocks");
        WdbStats stats;
        ASSERT_TRUE(BuildWordDatabase(b.Get(), 0, {}, bytes, error, &stats)) << error;
        EXPECT_EQ(stats.wordLinesPerBlock, 8);
        EXPECT_EQ(stats.wordLines, 33000);
    }
    // Texts that would break the lines and records they go into: a head word ends at its first digit
    // and a line at LF or NUL; member infos are separated by '|', tokens by blanks, and the first
    // member info follows the concept or member number directly; the record's header items end at '#'.
    {
        // Strings with a NUL are built with an explicit length, as a plain literal would be cut
        // there. A member of -1 means no member number. The info "5r1" shows why a leading digit
        // is refused: in concept 1 the line would be "bank15r1", which looks like concept 15.
        const struct {
            std::string word;
            std::vector<std::string> infos;
            int member;
            std::string header;
            std::string message;
        } cases[] = {
            {"ban4k", {"r1"}, -1, "7", "test.lex:1: the word 'ban4k' holds a digit, LF or NUL"},
            {"ba\nnk", {"r1"}, -1, "7", "holds a digit, LF or NUL"},
            {std::string("ba\0nk", 5), {"r1"}, -1, "7", "holds a digit, LF or NUL"},
            {"bank", {"r1 h7"}, -1, "7", "test.lex:1: the member info 'r1 h7' of 'bank'"},
            {"bank", {"r1|r2"}, -1, "7", "the member info 'r1|r2' of 'bank'"},
            {"bank", {"r1\n"}, -1, "7", "the member info"},
            {"bank", {std::string("r1\0", 3)}, -1, "7", "the member info"},
            {"bank", {"h7"}, -1, "7", "the member info 'h7' of 'bank'"},
            {"bank", {"mNr1"}, -1, "7", "the member info 'mNr1' of 'bank'"},
            {"bank", {""}, -1, "7", "the member info '' of 'bank'"},
            {"bank", {"5r1"}, -1, "7", "the member info '5r1' of 'bank'"},
            {"bank", {"#r1"}, 2, "7", "the member info '#r1' of 'bank'"},
            {"bank", {"r1", ""}, -1, "7", "the member info '' of 'bank'"},
            {"bank", {"r1"}, -1, "7 #2", "test.lex:1: the header items of concept 'c1'"},
            {"bank", {"r1"}, -1, "7\nS*", "the header items of concept 'c1'"},
            {"bank", {"r1"}, -1, std::string("7 T\0", 5), "the header items of concept 'c1'"},
        };
        for (const auto& c : cases) {
            LexiconBuilder b;
            b.Concept(c.header).Word(0, c.word, c.infos, c.member);
            refuses(b.Get(), {}, c.message);
        }
        // What the texts may hold.
        LexiconBuilder b;
        // The line becomes "a b-c |#1#3xr1/2bh7mN1,2/3|r": blanks, '|' and '#' are allowed in a
        // head word because only its first digit ends it, and an info may have other letters
        // before its 'r'.
        b.Concept("7 j3 S1,2;3 @ Xa-b").Word(0, "a b-c |#", {"xr1/2bh7mN1,2/3", "r"}, 3);
        b.Concept("").Word(0, "\x01", {"r"});
        EXPECT_TRUE(BuildWordDatabase(b.Get(), 0, {}, bytes, error)) << error;
    }
    {
        LexiconBuilder b;
        b.Concept().Word(0, "a");
        // The text alone is longer than the 32767 bytes a header may have. The same lexicon builds
        // once the header is left out, since the texts are then not written.
        b.Get().texts[0] = std::string(33000, 'x');
        refuses(b.Get(), {}, "header texts");
        WdbOptions bare;
        bare.header = false;
        EXPECT_TRUE(BuildWordDatabase(b.Get(), 0, bare, bytes, error)) << error;
        // Languages run from 0 to 5, and the headerless options make sure that the language number
        // is what is refused here.
        EXPECT_FALSE(BuildWordDatabase(b.Get(), 6, bare, bytes, error));
    }
}

TEST(WdbWriter, DumpPrintsHeaderWordListAndRecords) {
    ScratchDir dir;
    LexiconBuilder b;
    b.Get().dataVersion = 3;
    // The header length of 28 in the dump is 14 fixed bytes plus each text's size and 2 more: 6 +
    // 2 + 6. Byte 0x82 is the one-byte form of the letter that the dump prints as the UTF-8 pair
    // C3 A9.
    b.Get().texts = {"Demo", "", "caf\x82"};
    b.Concept("7 S*").Word(0, "caf\x82", {"r1h7"});
    b.Concept("4").Word(0, "aap");
    WriteDatabase(b.Get(), 0, dir.File("dutch.wdb"));
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(DumpWordDatabase(dir.File("dutch.wdb"), out, error)) << error;
    // Positions count stored bytes, so the lines are given with the one-byte letter and not as the
    // dump prints them. The literal is split because a digit after \x82 would be read as part of
    // the escape.
    const std::vector<uint32_t> at = WordLinePositions({"aap2r1", "caf\x82"
                                                                  "1r1h7"});
    EXPECT_EQ(out.str(), "file " + dir.File("dutch.wdb") +
                             "\n"
                             "header: format 1, length 28, data version 3, second version 0, format level 1\n"
                             "text1: Demo\ntext2: \ntext3: caf\xC3\xA9\n"
                             "word list: with letter table, 8 lines per block, 0 blocks\n"
                             "aap2r1\ncaf\xC3\xA9"
                             "1r1h7\n"
                             "concepts: without letter table, 1 lines per block, 2 blocks\n"
                             "1: 7 S* #" +
                             std::to_string(at[1]) + "\n2: 4 #" + std::to_string(at[0]) +
                             "\n"
                             "2 word-list lines, 2 concept records\n");

    WriteBytes(dir.File("junk.wdb"), "junk");
    EXPECT_FALSE(DumpWordDatabase(dir.File("junk.wdb"), out, error));
    EXPECT_NE(error.find("junk.wdb"), std::string::npos);
}

// A generated lexicon in all six languages goes through the parser and the writer and reads back: every
// concept's part in every language holds the lexicon's words and member infos in order, and its header
// items.
TEST(WdbWriter, GeneratedLexiconReadsBack) {
    ScratchDir dir;
    LexGenOptions gen;
    gen.concepts = 250;
    gen.wordsPerLanguage = 1000;
    gen.seed = 99;
    const std::string source = SyntheticLexicon(gen);
    EXPECT_EQ(source, SyntheticLexicon(gen)); // deterministic
    LexiconParser parser;
    ASSERT_TRUE(parser.ParseText(source, "gen.lex")) << parser.Error();
    const Lexicon& lexicon = parser.Result();
    ASSERT_EQ(lexicon.concepts.size(), 250u);

    for (int language = 0; language < kLexiconLanguages; ++language) {
        SCOPED_TRACE(language);
        // Each language overwrites the same file; the Reader lives only for one pass, so it is
        // gone before the next write.
        Reader reader(WriteDatabase(lexicon, language, dir.File("x.wdb")).c_str());
        ASSERT_NE(reader.GetStream(), nullptr);
        for (int c = 0; c < 250; ++c) {
            std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(static_cast<int16_t>(c + 1)));
            ASSERT_NE(part, nullptr);
            // The member list is walked in step with the lexicon, one member per info, so a
            // missing, additional or reordered member shows at the place where it occurs.
            const ConceptMember* m = part->GetFirst();
            for (const LexiconWord& w : lexicon.concepts[c].words[language]) {
                for (const std::string& info : w.infos) {
                    ASSERT_NE(m, nullptr) << c;
                    // The expected member is made from the lexicon's own word and info, so the
                    // comparison covers the texts as ConceptMember splits them.
                    ConceptMember expected(w.word.c_str(), info.c_str());
                    for (int t = 0; t < 4; ++t) EXPECT_STREQ(m->GetText(t), expected.GetText(t)) << c;
                    m = m->GetNext();
                }
            }
            // The list must end exactly with the last info; anything left over is a member the
            // lexicon does not have.
            EXPECT_EQ(m, nullptr) << c;
            Attributes attributes;
            StrList tokens;
            ASSERT_EQ(reader.ReadConceptHeader(static_cast<int16_t>(c + 1), attributes, tokens), 0);
            // std::stoi reads the number at the start of the header items and ignores the rest, so
            // "7 S*" would give 7.
            EXPECT_EQ(attributes.NumberOf('h'), std::stoi(lexicon.concepts[c].header)) << c;
        }
    }
}
