/*
 * Checks how a paradigm code is parsed, how a word is split for a book, and how Morpher finds,
 * loads, reuses and drops the books it runs. The tests without files drive the setters and RunBook
 * directly. The others assemble small sources into morphology files in a directory of their own,
 * set language, word class, word and code, and compare the forms that Generate returns. Loaded
 * books stay in the Morpher between calls, so the order of writing a file, changing a setting and
 * generating decides what a test sees.
 */
#include "morph/morpher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "morph/mopcodes.h"
#include "morph/tests/support/bookmaker.h"
#include "tools/chunkwriter.h"
#include "tools/mrfasm.h"

namespace {

namespace fs = std::filesystem;

// A field may hold a class letter, a number before x, a number before ! and the code itself.
// "2!3x8" gives split length 2, word number 3 and code 8; "12,N3X7" field 1 gives class N, word 3,
// code 7. A part that is absent stays at -1, or '?' for the class. Letters are accepted in either
// case, but a leading space hides the class letter and the code, as in " V4".
TEST(ParadigmCodeTest, Fields) {
    struct Case {
        const char* text;
        int field;
        int16_t result;
        char wordClass;
        int16_t wordNumber, splitLength;
    } cases[] = {
        {"N12", 0, 12, 'N', -1, -1},   {"A3!5", 0, 5, 'A', -1, 3},    {"2x14", 0, 14, '?', 2, -1},
        {"7 9", 0, 9, '?', -1, -1},    {"5x", 0, -1, '?', 5, -1},     {"V1;", 0, -1, 'V', -1, -1},
        {"v4", 0, 4, 'V', -1, -1},     {" V4", 0, -1, '?', -1, -1},   {"12,15", 1, 15, '?', -1, -1},
        {"12,15", 2, -1, '?', -1, -1}, {"12,N3X7", 1, 7, 'N', 3, -1}, {"", 0, -1, '?', -1, -1},
        {"a,,b", 1, -1, '?', -1, -1},  {"2!3x8", 0, 8, '?', 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " field " + std::to_string(c.field));
        // The constructor has already parsed the field, so the call to Parse runs on a filled
        // object and must arrive at the same values again.
        ParadigmCode p(c.text, c.field);
        EXPECT_EQ(p.Parse(c.text, c.field), c.result);
        // The return value can tell failures apart, the code member cannot: null text returns -5,
        // a field without a code returns -1, and code is -1 in both cases.
        EXPECT_EQ(p.code, c.result < 0 ? -1 : c.result);
        EXPECT_EQ(p.wordClass, c.wordClass);
        EXPECT_EQ(p.wordNumber, c.wordNumber);
        EXPECT_EQ(p.splitLength, c.splitLength);
    }
    ParadigmCode none;
    EXPECT_EQ(none.Parse(nullptr, 0), -5);
    EXPECT_EQ(none.code, -1);

    // The count is the number of commas plus one, so the empty field after the last comma of
    // "1,2," counts as the third. Null and empty text are the exception, with 0 fields.
    EXPECT_EQ(CountCommaFields(nullptr), 0);
    EXPECT_EQ(CountCommaFields(""), 0);
    EXPECT_EQ(CountCommaFields("7"), 1);
    EXPECT_EQ(CountCommaFields("1,2,"), 3);
}

TEST(MorpherTest, SettingsAndAlternatives) {
    Morpher m;
    EXPECT_EQ(m.GetWordClass(), 0);
    EXPECT_EQ(m.GetLanguage(), 0);
    // Several numbers can share a letter, as 9 and 10 do for adjectives, and a number without a
    // class gives '?' instead of an error.
    const std::pair<int16_t, char> classes[] = {{4, 'V'}, {7, 'N'}, {9, 'A'}, {10, 'A'}, {1, '?'}};
    for (auto [pos, letter] : classes) EXPECT_EQ(m.SetWordClass(pos), letter);
    EXPECT_EQ(m.SetWordClassLetter('a'), 'A');
    EXPECT_EQ(m.SetWordClassLetter('x'), '?');
    // Language numbers run from 0 to 5; anything outside is answered with -1. The letter setter
    // returns the same numbers, so 'd' gives 3.
    EXPECT_EQ(m.SetLanguage(6), -1);
    EXPECT_EQ(m.SetLanguage(-1), -1);
    EXPECT_EQ(m.SetLanguage(5), 5);
    EXPECT_EQ(m.SetLanguageLetter('d'), 3);
    EXPECT_EQ(m.SetLanguageLetter('X'), -1);
    EXPECT_EQ(m.SetWord("lopen"), 5);

    // The count is the fields before the dash times the fields after it: "12,15-3,4,5" gives 2 * 3
    // = 6. A missing or empty second group counts as one, an empty first group leaves nothing to
    // generate, and a second dash adds no alternatives.
    const std::pair<const char*, int16_t> codes[] = {
        {"12,15", 2}, {"12,15-3,4,5", 6}, {"-3", 0}, {"7", 1}, {"7-", 1}, {"", 0}, {"1-2-3", 1}};
    for (auto [code, count] : codes) {
        m.SetMorphCode(code);
        EXPECT_EQ(m.ParadigmCount(), count) << code;
    }
    m.SetMorphCode("");
    EXPECT_EQ(m.Generate(0), nullptr);
}

TEST(MorpherTest, PathsOfTheMorphologyFiles) {
    Morpher m;
    EXPECT_STREQ(m.GetMrfPath(1), "english.mrf");
    // A slash is inserted only when the directory does not already end in a slash, a backslash or
    // a drive colon. An empty directory must not get one, or the path would point at the root.
    const std::pair<const char*, const char*> dirs[] = {
        {"/data/words", "/data/words/english.mrf"},
        {"/data/words/", "/data/words/english.mrf"},
        {"C:\\WORDS\\", "C:\\WORDS\\english.mrf"},
        {"C:", "C:english.mrf"},
        {"", "english.mrf"},
    };
    for (auto [dir, path] : dirs) {
        m.SetDirectory(dir);
        EXPECT_STREQ(m.GetMrfPath(1), path) << dir;
    }
    // A language out of range yields an empty string and not null, so the result can be used as a
    // string without a check.
    EXPECT_STREQ(m.GetMrfPath(6), "");
    EXPECT_STREQ(m.GetMrfPath(-1), "");
    m.SetDirectory(nullptr);
    EXPECT_STREQ(m.GetMrfPath(0), "dutch.mrf");
    // A file set by name replaces the directory and the file name of the language, whichever
    // language is asked for.
    m.SetMrfFile("/x/own.mrf");
    EXPECT_STREQ(m.GetMrfPath(3), "/x/own.mrf");
}

// The number before x picks a space-separated word, the number before ! cuts it. An adjective
// keeps the head in part 1: "groot" cut at 3 gives "gro" and "ot". The noun and verb cases put the
// tail in part 1 and the head in part 2, so "op zetten" with "2x2!1" gives "tten" and "ze". A cut
// past the end takes the whole word as head, a word number past the last word gives two empty
// parts, and a leading space counts as a separator after an empty first word.
TEST(MorpherTest, RunBookSplitsTheWord) {
    struct Case {
        const char* word;
        const char* code;
        char wordClass;
        const char* part1;
        const char* part2;
        int16_t start;
    } cases[] = {
        {"groot", "A3!5", 'A', "gro", "ot", 5}, {"groot", "3!5", 'N', "ot", "gro", 5},
        {"de man", "2x4", 'N', "man", "", 4},   {"de man", "3x4", 'N', "", "", 4},
        {" de man", "2x4", 'N', "de", "", 4},   {"op zetten", "2x2!1", 'V', "tten", "ze", 1},
        {"ab", "9!1", 'V', "", "ab", 1},        {"de man", "4", 'N', "de man", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.code);
        Morpher m;
        m.SetWord(c.word);
        m.SetWordClassLetter(c.wordClass);
        MEnviron env;
        MBook empty;
        // The book has no code blocks, so the run ends with kRunBadStart, but only after the parts
        // and the start code were put into the environment, where they can be inspected.
        EXPECT_EQ(m.RunBook(env, ParadigmCode(c.code, 0), empty), kRunBadStart);
        EXPECT_STREQ(env.GetPart1(), c.part1);
        EXPECT_STREQ(env.GetPart2(), c.part2);
        EXPECT_EQ(env.GetStartCode(), c.start);
    }
    Morpher m;
    MEnviron env;
    MBook empty;
    // "5x" has a word number but no code, so RunBook returns before it touches the environment.
    EXPECT_EQ(m.RunBook(env, ParadigmCode("5x", 0), empty), 1);
    EXPECT_EQ(env.GetStartCode(), -1); // nothing was prepared
}

// A morphology directory of its own for each test.
class MorpherFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and a random number keep tests that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("qv_morpher_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        morpher_.SetDirectory(dir_.c_str());
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteFile(const char* name, const std::string& bytes) {
        // Binary mode keeps the bytes as given on platforms that translate line ends. The stream
        // closes when the function returns, so the file is complete before a Morpher opens it.
        std::ofstream out(dir_ / name, std::ios::binary);
        out << bytes;
    }
    void WriteMrf(const char* name, const std::string& source) {
        AsmOutput out = AssembleMorphology(source, name);
        // An assembler message fails the test but does not stop it; the file is still written from
        // the books that were produced.
        for (const AsmMessage& m : out.messages) ADD_FAILURE() << m.Format();
        WriteFile(name, BuildMorphologyFile(out.books));
    }
    std::vector<std::string> Forms(int alternative) {
        auto env = morpher_.Generate(alternative);
        if (!env) return {"<null>"};
        std::vector<std::string> forms;
        for (int i = 0; i < env->FormSlotCount(); ++i)
            forms.push_back(env->GetForm(i) ? env->GetForm(i) : "<none>");
        return forms;
    }

    fs::path dir_;
    // GoogleTest builds a new fixture for each test, so this starts without loaded books or
    // settings.
    Morpher morpher_;
};

// A book whose code block N stores "<tag>N" in each of its forms, for N from 0 to 15.
std::string TaggedBook(const std::string& name, const std::string& tag, int forms = 1) {
    std::string src =
        "book " + name + "\ncomponent c\nvariant " + tag + "row " + std::to_string(forms) + "\n";
    // Sixteen blocks are enough for the highest code used with these books, 15. The number in a
    // form shows which block ran, the tag shows which book it came from.
    for (int n = 0; n < 16; ++n)
        src += "code " + std::to_string(n) + "\n    loadstr \"" + tag + std::to_string(n) + "\"\n    ret\n";
    return src;
}

TEST_F(MorpherFileTest, AlternativesSelectTheFieldsOfBothBooks) {
    WriteMrf("dutch.mrf", TaggedBook("M0A1", "a", 2) + TaggedBook("M0A2", "b") + TaggedBook("M0N1", "n"));
    morpher_.SetLanguage(0);
    morpher_.SetWordClassLetter('A');
    morpher_.SetWord("groot");
    morpher_.SetMorphCode("12,15-3,4,5");
    ASSERT_EQ(morpher_.ParadigmCount(), 6);
    // The first group varies fastest: with 2 fields in it, alternative 4 takes field 4 % 2 = 0 of
    // group 1 (12) and field 4 / 2 = 2 of group 2 (5). Alternative 7 gives field 1 and field 3;
    // the latter does not exist, so only the second book's slot stays empty, although 7 lies
    // beyond the count of 6.
    EXPECT_EQ(Forms(4), (std::vector<std::string>{"a12", "a12", "b5"}));
    EXPECT_EQ(Forms(1), (std::vector<std::string>{"a15", "a15", "b3"}));
    EXPECT_EQ(Forms(7), (std::vector<std::string>{"a15", "a15", "<none>"})); // no field 3 in group 2
    EXPECT_EQ(Forms(-1), std::vector<std::string>{"<null>"});

    // The shape of the form table: book 1's rows, then book 2's.
    EXPECT_EQ(morpher_.VariantCount(), 2);
    EXPECT_EQ(morpher_.TotalForms(), 3);
    EXPECT_EQ(morpher_.FormCount(0), 2);
    EXPECT_EQ(morpher_.FormCount(1), 1);
    EXPECT_EQ(morpher_.FormCount(2), 0);
    EXPECT_STREQ(morpher_.VariantName(0), "arow");
    EXPECT_STREQ(morpher_.VariantName(1), "brow");
    EXPECT_EQ(morpher_.VariantName(2), nullptr);
    // Slots are numbered through both books: variant 0 has 2 forms in slots 0 and 1, so variant 1
    // starts at slot 2. A variant out of range gives -1.
    EXPECT_EQ(morpher_.FormSlot(0, 1), 1);
    EXPECT_EQ(morpher_.FormSlot(1, 0), 2);
    EXPECT_EQ(morpher_.FormSlot(2, 0), -1);
    EXPECT_EQ(morpher_.FormSlot(-1, 0), -1);

    // A class letter in the field overrides the class, and it stays so.
    morpher_.SetWordClassLetter('V');
    morpher_.SetMorphCode("N12");
    // The file has no verb book, so this form can only come from the class letter in the field.
    EXPECT_EQ(Forms(0), std::vector<std::string>{"n12"});
    EXPECT_EQ(morpher_.GetWordClass(), 'N');
    EXPECT_STREQ(morpher_.Book1()->GetName(), "M0N1");
    EXPECT_EQ(morpher_.Book2(), nullptr); // a noun has no second book
    EXPECT_EQ(morpher_.VariantCount(), 1);
}

TEST_F(MorpherFileTest, BooksAreReadOnceAndReleasedWhenALoadFails) {
    WriteMrf("dutch.mrf", TaggedBook("M0A1", "a") + TaggedBook("M0A2", "b"));
    morpher_.SetLanguage(0);
    morpher_.SetWordClassLetter('A');
    morpher_.SetWord("groot");
    morpher_.SetMorphCode("1-2");
    EXPECT_EQ(Forms(0), (std::vector<std::string>{"a1", "b2"}));
    // With the file gone, a second read could not succeed, so equal forms prove that the books in
    // memory were used.
    fs::remove(dir_ / "dutch.mrf");
    EXPECT_EQ(Forms(0), (std::vector<std::string>{"a1", "b2"})); // the loaded books are reused

    // A class whose book is missing: no book of the adjective stays counted or named.
    WriteMrf("dutch.mrf", TaggedBook("M0A1", "a") + TaggedBook("M0A2", "b"));
    morpher_.SetWordClassLetter('V');
    morpher_.SetMorphCode("1");
    EXPECT_EQ(Forms(0), std::vector<std::string>{"<null>"});
    EXPECT_EQ(morpher_.Book1(), nullptr);
    EXPECT_EQ(morpher_.Book2(), nullptr);
    EXPECT_EQ(morpher_.VariantCount(), 0);
    EXPECT_EQ(morpher_.TotalForms(), 0);
    EXPECT_EQ(morpher_.VariantName(0), nullptr);
    EXPECT_EQ(morpher_.FormSlot(0, 0), -1);

    // Back to the adjective, then an invalid language, then a language without a file.
    for (int16_t language : {-1, 1}) {
        // Both books are loaded again in each round, so that there is something to release when
        // the language changes.
        morpher_.SetLanguage(0);
        morpher_.SetWordClassLetter('A');
        morpher_.SetMorphCode("1-2");
        EXPECT_EQ(Forms(0), (std::vector<std::string>{"a1", "b2"}));
        // The rejected value -1 does not leave the previous language in force: Generate fails
        // right after it worked for language 0.
        morpher_.SetLanguage(language);
        EXPECT_EQ(Forms(0), std::vector<std::string>{"<null>"}) << language;
        EXPECT_EQ(morpher_.VariantCount(), 0);
        EXPECT_EQ(morpher_.Book2(), nullptr);
    }
}

// An adjective language without a second book: the file is read once, like a language with both books,
// and not again at every generation to find the second book still missing. A new directory reads anew.
TEST_F(MorpherFileTest, AMissingSecondBookIsLookedUpOnce) {
    WriteMrf("dutch.mrf", TaggedBook("M0A1", "a"));
    morpher_.SetLanguage(0);
    morpher_.SetWordClassLetter('A');
    morpher_.SetWord("groot");
    morpher_.SetMorphCode("1-2");
    EXPECT_EQ(Forms(0), std::vector<std::string>{"a1"});
    EXPECT_EQ(morpher_.Book2(), nullptr);

    // The first book now carries the tag x, so reading it again would show up as "x1".
    WriteMrf("dutch.mrf", TaggedBook("M0A1", "x") + TaggedBook("M0A2", "b"));
    EXPECT_EQ(Forms(0), std::vector<std::string>{"a1"}); // neither book read again
    EXPECT_EQ(morpher_.Book2(), nullptr);

    // The path is the same as before; the call itself, not a change of path, makes the missing
    // second book worth another look.
    morpher_.SetDirectory(dir_.c_str());
    EXPECT_EQ(Forms(0), (std::vector<std::string>{"a1", "b2"})); // book 1 is kept, book 2 is found now
    ASSERT_NE(morpher_.Book2(), nullptr);
}

TEST_F(MorpherFileTest, LoadBookResults) {
    WriteMrf("dutch.mrf", TaggedBook("M0N1", "n"));
    WriteFile("english.mrf", "not a chunk file at all");
    std::unique_ptr<MBook> slot;
    // The last argument picks the first (0) or second (1) book of the class. The slot owns the
    // book, and a request for the book it already holds leaves it in place.
    EXPECT_EQ(morpher_.LoadBook(slot, 0, 'N', 0), Morpher::kLoadOk);
    ASSERT_NE(slot, nullptr);
    const MBook* first = slot.get();
    EXPECT_EQ(morpher_.LoadBook(slot, 0, 'N', 0), Morpher::kLoadOk);
    EXPECT_EQ(slot.get(), first); // reused, not read again
    EXPECT_EQ(morpher_.LoadBook(slot, 0, 'V', 0), Morpher::kLoadNoChunk);
    EXPECT_EQ(slot, nullptr); // the old book went first
    EXPECT_EQ(morpher_.LoadBook(slot, 0, 'N', 1), Morpher::kLoadNoChunk);
    // A file that is not a chunk file gives the same result as an absent file and a language out
    // of range; kLoadNoChunk is kept for a readable file that lacks the book.
    EXPECT_EQ(morpher_.LoadBook(slot, 1, 'N', 0), Morpher::kLoadNoFile);
    EXPECT_EQ(morpher_.LoadBook(slot, 2, 'N', 0), Morpher::kLoadNoFile);
    EXPECT_EQ(morpher_.LoadBook(slot, 6, 'N', 0), Morpher::kLoadNoFile);
}

TEST_F(MorpherFileTest, DamagedMorphologyFilesFailCleanly) {
    const std::string good = "book M0N1\ncomponent c\nvariant v 1\ncode 0\n    loadstr \"ok\"\n    ret\n";
    AsmOutput out = AssembleMorphology(good, "good");
    ASSERT_FALSE(out.HasErrors());
    const std::string image = BuildImage(out.books[0].image);
    morpher_.SetLanguage(0);
    morpher_.SetWordClassLetter('N');
    morpher_.SetWord("w");
    morpher_.SetMorphCode("0");

    struct Case {
        const char* name;
        std::vector<Chunk> chunks;
    } cases[] = {
        {"image cut short", {{"M0N1", image.substr(0, image.size() - 4)}}},
        {"garbage", {{"M0N1", std::string(200, '\xA5')}}},
        {"no magic", {{"M0N1", "MORE" + image.substr(4)}}},
        {"image longer than its chunk", {{"M0N1", image.substr(0, 40)}, {"X", image.substr(40)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("dutch.mrf", BuildChunkFile(c.chunks));
        // A new Morpher for each case, because one that already holds a book would reuse it and
        // not read the damaged file.
        Morpher m;
        m.SetDirectory(dir_.c_str());
        m.SetLanguage(0);
        m.SetWordClassLetter('N');
        m.SetWord("w");
        m.SetMorphCode("0");
        EXPECT_EQ(m.Generate(0), nullptr);
        ASSERT_NE(m.Book1(), nullptr); // an empty book: its run fails
        EXPECT_EQ(m.Book1()->CodeCount(), 0);
    }
    // A directory that promises a chunk past the end of the file.
    std::string file = BuildChunkFile({{"M0N1", image}});
    WriteFile("dutch.mrf", file.substr(0, file.size() - 10));
    Morpher cut;
    cut.SetDirectory(dir_.c_str());
    cut.SetLanguage(0);
    cut.SetWordClassLetter('N');
    cut.SetWord("w");
    cut.SetMorphCode("0");
    EXPECT_EQ(cut.Generate(0), nullptr);

    // The same image in an intact file does generate, which shows that the failures above come
    // from the damage and not from the source or the settings.
    WriteFile("dutch.mrf", BuildChunkFile({{"M0N1", image}}));
    EXPECT_EQ(Forms(0), std::vector<std::string>{"ok"});
}

// Only a regular file is opened: a pipe at the path of the morphology file or of a program file would
// block the load for ever, a directory reads as a file without end.
TEST_F(MorpherFileTest, PipesAndDirectoriesAreNoMorphologyFiles) {
    // Opening a pipe without a writer blocks, so a load that skips the check on the file type
    // hangs here instead of failing an expectation.
    ASSERT_EQ(std::system(("mkfifo " + (dir_ / "dutch.mrf").string()).c_str()), 0);
    morpher_.SetLanguage(0);
    morpher_.SetWordClassLetter('N');
    morpher_.SetWord("w");
    morpher_.SetMorphCode("0");
    EXPECT_EQ(morpher_.Generate(0), nullptr);
    std::unique_ptr<MBook> slot;
    EXPECT_EQ(morpher_.LoadBook(slot, 0, 'N', 0), Morpher::kLoadNoFile);
    fs::create_directory(dir_ / "english.mrf");
    EXPECT_EQ(morpher_.LoadBook(slot, 1, 'N', 0), Morpher::kLoadNoFile);

    // Reading an image directly and loading through a program file reach the file by other routes
    // than LoadBook, and each has to refuse the pipe too.
    MBook fromPipe;
    EXPECT_EQ(fromPipe.ReadFile((dir_ / "dutch.mrf").c_str()), MBook::kBookNoFile);
    Morpher own;
    own.SetProgramFile((dir_ / "dutch.mrf").c_str());
    own.SetWord("w");
    own.SetMorphCode("0");
    EXPECT_EQ(own.Generate(0), nullptr);
}

TEST_F(MorpherFileTest, ProgramFileAndLanguagesPresent) {
    AsmOutput out = AssembleMorphology(TaggedBook("ANY", "p"), "p");
    ASSERT_FALSE(out.HasErrors());
    // A program file is a bare image without the chunk wrapper. Its book is used whatever its
    // name, and neither language nor word class has to be set.
    WriteFile("own.img", BuildImage(out.books[0].image));
    morpher_.SetProgramFile((dir_ / "own.img").c_str());
    morpher_.SetWord("w");
    morpher_.SetMorphCode("3");
    EXPECT_EQ(morpher_.LoadIfReady(), 0);
    EXPECT_EQ(Forms(0), std::vector<std::string>{"p3"});
    EXPECT_STREQ(morpher_.Book1()->GetFilePath(), (dir_ / "own.img").c_str());

    Morpher m;
    m.SetDirectory(dir_.c_str());
    EXPECT_EQ(m.LoadIfReady(), 1); // nothing set
    // One byte is no valid morphology file: HasMorphology only reports that a file is there, not
    // that it can be loaded.
    WriteFile("dutch.mrf", "x");
    WriteFile("german.mrf", "x");
    EXPECT_EQ(m.HasMorphology(0), 1);
    EXPECT_EQ(m.HasMorphology(1), 0);
    EXPECT_EQ(m.HasMorphology(3), 1);
    EXPECT_EQ(m.HasMorphology(6), 0);
    // The answer for language 1 was stored while the file was absent, so it stays 0 until
    // ForgetLanguages drops it.
    WriteFile("english.mrf", "x");
    EXPECT_EQ(m.HasMorphology(1), 0); // looked up once
    m.ForgetLanguages();
    EXPECT_EQ(m.HasMorphology(1), 1);
    fs::remove(dir_ / "english.mrf");
    // Setting the directory drops the stored answers as well; otherwise the 1 found just before
    // would outlive the removed file.
    m.SetDirectory(dir_.c_str());
    EXPECT_EQ(m.HasMorphology(1), 0);
}

} // namespace
