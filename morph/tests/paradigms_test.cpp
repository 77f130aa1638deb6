// Real paradigms: Dutch and English books written in the assembler's notation, assembled into morphology
// files and run through the facade.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "morph/morpher.h"
#include "morph/tests/support/samplebooks.h"
#include "tools/mrfasm.h"

namespace {

namespace fs = std::filesystem;

using Forms = std::vector<std::string>;

// Assembles the sample books once for the whole suite and gives each test a fresh Morpher to read
// them. The morpher is reused between the cases of one test, so a case also shows that nothing of
// the previous word, code or book lingers.
class ParadigmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The random number keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("qv_paradigms_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The three Dutch sources become one file of four books; each literal starts and ends with
        // a line break, so the "book" lines stay on lines of their own when joined.
        Write("dutch.mrf", std::string(kDutchNouns) + kDutchVerbs + kDutchAdjectives);
        Write("english.mrf", kEnglish);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Turns one assembler source into a morphology file. The stream closes when the function
    // returns, so the file is complete before a test opens it.
    static void Write(const char* name, const std::string& source) {
        AsmOutput out = AssembleMorphology(source, name);
        // Whatever the assembler reports fails the suite, which keeps a mistake in a sample book
        // from showing up only as odd word forms.
        for (const AsmMessage& m : out.messages) ADD_FAILURE() << m.Format();
        // Binary mode keeps line-end translation from changing bytes of the image on platforms
        // that do it.
        std::ofstream file(dir_ / name, std::ios::binary);
        file << BuildMorphologyFile(out.books);
    }

    // All forms of alternative `alternative` of a word, in the order of the form table.
    Forms Generate(int16_t language, int16_t partOfSpeech, const char* word, const char* code,
                   int alternative = 0) {
        // All settings are given anew for each call, so a case doesn't depend on the language or
        // word class of the one before.
        morpher_.SetDirectory(dir_.c_str());
        morpher_.SetLanguage(language);
        morpher_.SetWordClass(partOfSpeech);
        morpher_.SetWord(word);
        morpher_.SetMorphCode(code);
        auto env = morpher_.Generate(alternative);
        // A refused code yields one marker entry, which a table can expect like any other list of
        // forms.
        if (!env) return {"<null>"};
        Forms forms;
        // Rows are variants, counted across both books when two are open. FormSlot turns row and
        // form into the index under which the environment keeps the text.
        for (int row = 0; row < morpher_.VariantCount(); ++row)
            for (int j = 0; j < morpher_.FormCount(row); ++j) {
                // An empty slot is a null pointer, which can't be put in a std::string, so it gets
                // its own marker, distinct from "<null>" for a failed run.
                const char* form = env->GetForm(morpher_.FormSlot(row, j));
                forms.push_back(form ? form : "<none>");
            }
        return forms;
    }

    // Static because the suite set-up fills it before any test object exists; morpher_ below is
    // created anew for each test.
    static fs::path dir_;
    Morpher morpher_;
};

fs::path ParadigmTest::dir_;

constexpr int16_t kVerb = 4, kNoun = 7, kAdjective = 9;

// The expected order is word, diminutive, plural, plural of the diminutive. For "bal" with code 2
// the last letter is doubled to "ball", then "etje" and "en" give "balletje" and "ballen"; the
// plain singular skips the doubling.
TEST_F(ParadigmTest, DutchNouns) {
    struct Case {
        const char* word;
        const char* code;
        Forms forms;
    } cases[] = {
        {"boek", "0", {"boek", "boekje", "boeken", "boekjes"}},
        {"tafel", "1", {"tafel", "tafeltje", "tafels", "tafeltjes"}},
        {"bal", "2", {"bal", "balletje", "ballen", "balletjes"}},
        {"boom", "3", {"boom", "boompje", "bomen", "boompjes"}},
        {"brief", "4", {"brief", "briefje", "brieven", "briefjes"}},
        {"huis", "4", {"huis", "huisje", "huizen", "huisjes"}},
        {"boek", "N0", {"boek", "boekje", "boeken", "boekjes"}},
        {"boek", "5", {"<null>"}}, // no code block 5
        {"boek", "9", {"<null>"}}, // past the last code block
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generate(0, kNoun, c.word, c.code), c.forms) << c.word << " " << c.code;
    // The last two cases gave no forms, yet the variant names are still there: a missing code
    // block leaves the noun book open.
    EXPECT_STREQ(morpher_.VariantName(0), "N_ev");
    EXPECT_STREQ(morpher_.VariantName(1), "N_mv");

    // Two alternatives: appels and appelen.
    ASSERT_EQ(Generate(0, kNoun, "appel", "1,6", 0), (Forms{"appel", "appeltje", "appels", "appeltjes"}));
    // The comma separates alternatives: index 0 runs code block 1 with plural "s", index 1 runs
    // block 6 with plural "en". The diminutives are the same in both.
    EXPECT_EQ(morpher_.ParadigmCount(), 2);
    EXPECT_EQ(Generate(0, kNoun, "appel", "1,6", 1), (Forms{"appel", "appeltje", "appelen", "appeltjes"}));
}

// The seven forms fill slots 0 to 6, with the participle last. "verhuizen" shows several rules at
// once: the stem "verhuiz" takes d in the past because of its z, the z is then written s, giving
// "verhuisde", and the prefix "ver" keeps "ge" off the participle.
TEST_F(ParadigmTest, DutchVerbs) {
    struct Case {
        const char* word;
        const char* code;
        Forms forms;
    } cases[] = {
        // infinitive | ik, jij, wij | past singular, plural | participle
        {"werken", "0", {"werken", "werk", "werkt", "werken", "werkte", "werkten", "gewerkt"}},
        {"verhuizen",
         "0",
         {"verhuizen", "verhuis", "verhuist", "verhuizen", "verhuisde", "verhuisden", "verhuisd"}},
        {"lachen", "0", {"lachen", "lach", "lacht", "lachen", "lachte", "lachten", "gelacht"}},
        {"branden", "0", {"branden", "brand", "brandt", "branden", "brandde", "brandden", "gebrand"}},
        {"horen", "1", {"horen", "hoor", "hoort", "horen", "hoorde", "hoorden", "gehoord"}},
        {"leven", "1", {"leven", "leef", "leeft", "leven", "leefde", "leefden", "geleefd"}},
        {"zetten", "2", {"zetten", "zet", "zet", "zetten", "zette", "zetten", "gezet"}},
        {"vertellen",
         "2",
         {"vertellen", "vertel", "vertelt", "vertellen", "vertelde", "vertelden", "verteld"}},
        {"blijven", "10", {"blijven", "blijf", "blijft", "blijven", "bleef", "bleven", "gebleven"}},
        {"kijken", "10", {"kijken", "kijk", "kijkt", "kijken", "keek", "keken", "gekeken"}},
        {"drinken", "11", {"drinken", "drink", "drinkt", "drinken", "dronk", "dronken", "gedronken"}},
        {"lopen", "12", {"lopen", "loop", "loopt", "lopen", "liep", "liepen", "gelopen"}},
        {"ontlopen",
         "12",
         {"ontlopen", "ontloop", "ontloopt", "ontlopen", "ontliep", "ontliepen", "ontlopen"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generate(0, kVerb, c.word, c.code), c.forms) << c.word << " " << c.code;
    // Four variants with 1, 3, 2 and 1 forms, so row 3 is the participle.
    EXPECT_EQ(morpher_.VariantCount(), 4);
    EXPECT_STREQ(morpher_.VariantName(3), "V_vd");

    // The class letter of the code overrides the part of speech.
    EXPECT_EQ(Generate(0, kNoun, "lopen", "V12")[6], "gelopen");
    // The verb book is the one in use although the word class passed was noun.
    EXPECT_STREQ(morpher_.Book1()->GetName(), "M0V1");
}

// The group before the hyphen picks the code block in M0A1, the group after it the one in M0A2.
// They may differ: "zwaar" needs block 4 for "zwaarder" but block 1 of the second book for "zware"
// and "zwaren".
TEST_F(ParadigmTest, DutchAdjectivesWithTwoBooks) {
    struct Case {
        const char* word;
        const char* code;
        Forms forms;
    } cases[] = {
        // positive, inflected | comparative | superlative || partitive | substantive singular, plural
        {"klein",
         "0-0",
         {"klein", "kleine", "kleiner", "kleinere", "kleinst", "kleinste", "kleins", "kleine", "kleinen"}},
        {"groot",
         "1-1",
         {"groot", "grote", "groter", "grotere", "grootst", "grootste", "groots", "grote", "groten"}},
        {"dik", "2-2", {"dik", "dikke", "dikker", "dikkere", "dikst", "dikste", "diks", "dikke", "dikken"}},
        {"lief",
         "3-3",
         {"lief", "lieve", "liever", "lievere", "liefst", "liefste", "liefs", "lieve", "lieven"}},
        {"zwaar",
         "4-1",
         {"zwaar", "zware", "zwaarder", "zwaardere", "zwaarst", "zwaarste", "zwaars", "zware", "zwaren"}},
        // Without a second group the second book's forms stay empty.
        {"klein",
         "0",
         {"klein", "kleine", "kleiner", "kleinere", "kleinst", "kleinste", "<none>", "<none>", "<none>"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generate(0, kAdjective, c.word, c.code), c.forms) << c.word << " " << c.code;
    // Three variants of the first book and two of the second; the count holds even though the last
    // case left the second book's forms empty.
    EXPECT_EQ(morpher_.VariantCount(), 5);
    EXPECT_STREQ(morpher_.VariantName(3), "A_partitief");
    // Slots run on across the books: rows 0 to 2 take 0 to 5, row 3 takes 6, and row 4 takes 7 and
    // 8.
    EXPECT_EQ(morpher_.FormSlot(4, 1), 8);

    // A noun afterwards: the second book goes.
    EXPECT_EQ(Generate(0, kNoun, "boek", "0").size(), 4u);
    EXPECT_EQ(morpher_.Book2(), nullptr);
}

// Noun rows have two forms and verb rows five: base, third person, past, participle and -ing form.
// The table switches from the noun book to the verb book on the same morpher, so the change of
// word class is tested too.
TEST_F(ParadigmTest, EnglishNounsAndVerbs) {
    struct Case {
        int16_t partOfSpeech;
        const char* word;
        const char* code;
        Forms forms;
    } cases[] = {
        {kNoun, "book", "0", {"book", "books"}},
        {kNoun, "box", "1", {"box", "boxes"}},
        {kNoun, "city", "2", {"city", "cities"}},
        {kNoun, "leaf", "3", {"leaf", "leaves"}},
        {kNoun, "knife", "3", {"knife", "knives"}},
        {kNoun, "woman", "4", {"woman", "women"}},
        {kNoun, "sheep", "5", {"sheep", "sheep"}},
        {kNoun, "the book", "2x0", {"book", "books"}}, // the second word of the text
        {kVerb, "walk", "0", {"walk", "walks", "walked", "walked", "walking"}},
        {kVerb, "love", "1", {"love", "loves", "loved", "loved", "loving"}},
        {kVerb, "stop", "2", {"stop", "stops", "stopped", "stopped", "stopping"}},
        {kVerb, "cry", "3", {"cry", "cries", "cried", "cried", "crying"}},
        {kVerb, "watch", "4", {"watch", "watches", "watched", "watched", "watching"}},
        {kVerb, "sing", "5", {"sing", "sings", "sang", "sung", "singing"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generate(1, c.partOfSpeech, c.word, c.code), c.forms) << c.word << " " << c.code;
    // No English adjective book.
    EXPECT_EQ(Generate(1, kAdjective, "big", "0"), Forms{"<null>"});
}

} // namespace
