// Forms of the built morphology files against a table of expected forms: nouns, regular and irregular
// verbs and adjectives of every language. A case names a form by its form group (the variant name) and
// its position in the group; the label in square brackets that a form may carry is checked on its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tests/demo_data.h"
#include "morph/morpher.h"

namespace {

// The order must stay that of kStems: Generate hands the enumerator to SetLanguage as its number,
// and the coverage test uses the same numbers as indexes into kStems. So nl is 0, "dutch", and it
// is 5, "italian". A language inserted in the middle would run the later tables against another
// language's data.
enum Language { nl, en, fr, de, es, it };

using Form = ExpectedForm;

// The tables fill this as an aggregate, so the braces follow the order of the fields, and moving a
// field changes or breaks the rows. Language, class, code, word and alternative are the input of
// Generate; forms is what Check compares afterwards.
struct Case {
    Language language;
    char wordClass; // 'N', 'V', 'A'
    // A comma separates alternatives, as in "N6,N1". A part after a hyphen, as in "A3-1", is a
    // second group, which in the adjective tables goes with the forms of comparison: groot (A3-1)
    // expects groter and duur (A3-2) expects duurder, while both lose a vowel in the same way in
    // grote and dure.
    const char* code;
    const char* word;
    // Only the listed forms are compared, so a case names the telling ones and the rest of its
    // paradigm stays unchecked. With an empty list Check tests no more than that Generate
    // succeeds.
    std::vector<Form> forms;
    // Counts from 0 in the order of the code's comma-separated parts. appel with "N6,N1" asks for
    // 1 and so expects the N1 form appelen, where 0 would follow N6 as tafel does. A row that ends
    // after its forms takes 0; person with "N54,N1" thus expects people.
    int alternative = 0;
};

// googletest builds a fresh fixture for each test, so each language table has a Morpher of its
// own, while the cases inside one test share it. The order per case is Generate, then FormText on
// the result: the lookup of groups and slots goes through morpher_, which must still be set for
// the word that env was generated from. Read an env before the next Generate, as both loops do.
class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing QV_PROGRAM_DIR
        // is reported once per test instead of as a failed generation of the first word.
        ASSERT_FALSE(ProgramDir().empty()) << "QV_PROGRAM_DIR is not set";
        morpher_.SetDirectory(ProgramDir().c_str());
    }

    // Generates the case's alternative; null when that fails.
    std::unique_ptr<MEnviron> Generate(const Case& c) {
        // All inputs are set anew for every case because morpher_ carries over from the case
        // before. Without the class, for example, the first verb after the nouns of a table would
        // still be treated as a noun.
        morpher_.SetLanguage(c.language);
        morpher_.SetWordClassLetter(c.wordClass);
        morpher_.SetMorphCode(c.code);
        // The tables are UTF-8 but the morpher works on code page 437, so the word is converted
        // first: the ë of creëren is two bytes in UTF-8 and the single byte 0x89 in code page 437.
        // A word with a character outside that page would arrive as the empty string. The codes
        // are plain ASCII and need no conversion.
        morpher_.SetWord(Cp437(c.word).c_str());
        return morpher_.Generate(c.alternative);
    }

    // Hides the global helper of the same name inside the fixture, which is why the call below
    // needs the :: in front: unqualified, the name would find this three-parameter member, and
    // four arguments would not compile. The text comes back in UTF-8 with its label still on.
    std::string FormText(const MEnviron& env, const char* group, int index) {
        return ::FormText(morpher_, env, group, index);
    }

    // Takes each case through Generate and compares the listed forms without their label. A wrong
    // form lets the loop go on, so one run can show many of them; a null env ends it, and the
    // later cases of that table are then not tested.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The trace lives for one turn of the loop and adds word and code to each failure,
            // since the source position reported is the same for every case.
            SCOPED_TRACE(std::string(c.word) + " " + c.code);
            std::unique_ptr<MEnviron> env = Generate(c);
            // env is dereferenced below, so null has to stop here. The assertion returns from
            // Check only, not from the test that called it; nothing follows Check in those tests.
            ASSERT_NE(env, nullptr);
            for (const Form& f : c.forms)
                EXPECT_EQ(WithoutLabel(FormText(*env, f.group, f.index)), f.text)
                    << f.group << " " << f.index;
        }
    }

    Morpher morpher_;
};

// Several words share a code, so that spelling rules are tested as well as the paradigm: V1
// expects maak from maken, leef from leven with v turned into f, and antwoordt from antwoorden.
// The words under V501 and V616 get no ge- in vd: betaald and verkocht, against gemaakt under V1.
TEST_F(Forms, Dutch) {
    // A slot's text can be more than a single word form. "-" is expected where a word has no such
    // form, as for mv of melk, and "centra, centrums" is one slot holding two variants. For "N2x6"
    // the expected mv is telefoons alone, without mobiele.
    Check({
        {nl, 'N', "N1", "boek", {{"ev", 0, "boek"}, {"mv", 0, "boeken"}}},
        {nl, 'N', "N1", "ziekte", {{"mv", 0, "ziekten"}}},
        {nl, 'N', "N2", "bus", {{"mv", 0, "bussen"}}},
        {nl, 'N', "N3", "straat", {{"mv", 0, "straten"}}},
        {nl, 'N', "N4", "brief", {{"mv", 0, "brieven"}}},
        {nl, 'N', "N5", "huis", {{"mv", 0, "huizen"}}},
        {nl, 'N', "N6", "tafel", {{"mv", 0, "tafels"}}},
        {nl, 'N', "N7", "foto", {{"mv", 0, "foto's"}}},
        {nl, 'N', "N8", "kind", {{"mv", 0, "kinderen"}}},
        {nl, 'N', "N9", "knie", {{"mv", 0, "knieën"}}},
        {nl, 'N', "N10", "gelegenheid", {{"mv", 0, "gelegenheden"}}},
        {nl, 'N', "N50", "stad", {{"mv", 0, "steden"}}},
        {nl, 'N', "N54", "centrum", {{"mv", 0, "centra, centrums"}}},
        {nl, 'N', "N0", "melk", {{"ev", 0, "melk"}, {"mv", 0, "-"}}},
        {nl, 'N', "N2x6", "mobiele telefoon", {{"mv", 0, "telefoons"}}},
        {nl, 'N', "N6,N1", "appel", {{"mv", 0, "appelen"}}, 1},
        {nl,
         'V',
         "V1",
         "maken",
         {{"tt", 0, "maak"},
          {"tt", 1, "maakt"},
          {"tt", 3, "maken"},
          {"vt", 0, "maakte"},
          {"vt", 5, "maakten"},
          {"vd", 0, "gemaakt"},
          {"td", 0, "makend"},
          {"gw", 0, "maak"}}},
        {nl, 'V', "V1", "leven", {{"tt", 0, "leef"}, {"vt", 0, "leefde"}, {"vd", 0, "geleefd"}}},
        {nl, 'V', "V1", "zetten", {{"tt", 2, "zet"}, {"vt", 0, "zette"}, {"vd", 0, "gezet"}}},
        {nl,
         'V',
         "V1",
         "antwoorden",
         {{"tt", 2, "antwoordt"}, {"vt", 3, "antwoordden"}, {"vd", 0, "geantwoord"}}},
        {nl, 'V', "V2", "luisteren", {{"tt", 0, "luister"}, {"vt", 0, "luisterde"}, {"vd", 0, "geluisterd"}}},
        {nl, 'V', "V501", "betalen", {{"tt", 0, "betaal"}, {"vd", 0, "betaald"}}},
        {nl, 'V', "V11", "schrijven", {{"vt", 0, "schreef"}, {"vt", 3, "schreven"}, {"vd", 0, "geschreven"}}},
        {nl, 'V', "V12", "vliegen", {{"vt", 0, "vloog"}, {"vt", 3, "vlogen"}, {"vd", 0, "gevlogen"}}},
        {nl, 'V', "V14", "vinden", {{"vt", 0, "vond"}, {"vd", 0, "gevonden"}}},
        {nl, 'V', "V15", "zwemmen", {{"tt", 0, "zwem"}, {"vt", 0, "zwom"}, {"vt", 3, "zwommen"}}},
        {nl, 'V', "V16", "werpen", {{"vt", 0, "wierp"}, {"vd", 0, "geworpen"}}},
        {nl, 'V', "V17", "breken", {{"vt", 0, "brak"}, {"vt", 3, "braken"}, {"vd", 0, "gebroken"}}},
        {nl,
         'V',
         "V18",
         "lezen",
         {{"tt", 0, "lees"}, {"vt", 0, "las"}, {"vt", 3, "lazen"}, {"vd", 0, "gelezen"}}},
        {nl, 'V', "V19", "graven", {{"vt", 0, "groef"}, {"vd", 0, "gegraven"}}},
        {nl, 'V', "V20", "houden", {{"vt", 0, "hield"}, {"vt", 3, "hielden"}, {"vd", 0, "gehouden"}}},
        {nl, 'V', "V21", "vangen", {{"vt", 0, "ving"}, {"vd", 0, "gevangen"}}},
        // A long e behind a vowel: the trema stays after e (cre-ëer), not after i (discussi-eer).
        {nl,
         'V',
         "V1",
         "creëren",
         {{"tt", 0, "creëer"},
          {"tt", 2, "creëert"},
          {"vt", 0, "creëerde"},
          {"vd", 0, "gecreëerd"},
          {"td", 0, "creërend"},
          {"gw", 0, "creëer"}}},
        {nl,
         'V',
         "V1",
         "discussiëren",
         {{"tt", 0, "discussieer"}, {"vt", 3, "discussieerden"}, {"vd", 0, "gediscussieerd"}}},
        {nl, 'V', "V1", "variëren", {{"tt", 2, "varieert"}, {"vd", 0, "gevarieerd"}}},
        // A weak past with a strong participle.
        {nl,
         'V',
         "V22",
         "braden",
         {{"tt", 0, "braad"},
          {"tt", 2, "braadt"},
          {"vt", 0, "braadde"},
          {"vt", 3, "braadden"},
          {"vd", 0, "gebraden"}}},
        {nl,
         'V',
         "V100",
         "zijn",
         {{"tt", 0, "ben"}, {"tt", 1, "bent"}, {"tt", 2, "is"}, {"vt", 3, "waren"}, {"vd", 0, "geweest"}}},
        {nl, 'V', "V107", "komen", {{"tt", 0, "kom"}, {"vt", 0, "kwam"}, {"vd", 0, "gekomen"}}},
        {nl, 'V', "V616", "verkopen", {{"tt", 0, "verkoop"}, {"vt", 0, "verkocht"}, {"vd", 0, "verkocht"}}},
        {nl, 'V', "V2!103", "opstaan", {{"tt", 0, "sta op"}, {"vt", 0, "stond op"}, {"vd", 0, "opgestaan"}}},
        {nl,
         'A',
         "A3-1",
         "groot",
         {{"verb", 0, "groot"}, {"verb", 1, "grote"}, {"vergr", 0, "groter"}, {"overtr", 1, "grootste"}}},
        {nl, 'A', "A2-1", "dik", {{"verb", 1, "dikke"}, {"vergr", 0, "dikker"}, {"overtr", 0, "dikst"}}},
        {nl, 'A', "A4-1", "lief", {{"verb", 1, "lieve"}, {"vergr", 0, "liever"}}},
        {nl, 'A', "A5-3", "boos", {{"verb", 1, "boze"}, {"vergr", 0, "bozer"}, {"overtr", 0, "boost"}}},
        {nl, 'A', "A3-2", "duur", {{"verb", 1, "dure"}, {"vergr", 0, "duurder"}, {"overtr", 0, "duurst"}}},
        {nl, 'A', "A1-10", "goed", {{"verb", 1, "goede"}, {"vergr", 0, "beter"}, {"overtr", 0, "best"}}},
        // An e behind a vowel is no schwa: the comparative takes -ër.
        {nl, 'A', "A6-1", "moe", {{"vergr", 0, "moeër"}, {"vergr", 1, "moeëre"}, {"overtr", 0, "moest"}}},
        {nl, 'A', "A1-1", "oranje", {{"vergr", 0, "oranjer"}}},
    });
}

// The ending depends on the word's spelling within one code: V1 expects cries from cry, loves from
// love and washes from wash. Doubled consonants are tested under codes of their own, V2 for
// planned and A2 for hotter.
TEST_F(Forms, English) {
    Check({
        {en, 'N', "N1", "day", {{"ev", 0, "day"}, {"mv", 0, "days"}}},
        {en, 'N', "N2", "church", {{"mv", 0, "churches"}}},
        {en, 'N', "N3", "city", {{"mv", 0, "cities"}}},
        {en, 'N', "N4", "wife", {{"mv", 0, "wives"}}},
        {en, 'N', "N5", "sheep", {{"mv", 0, "sheep"}}},
        {en, 'N', "N50", "woman", {{"mv", 0, "women"}}},
        {en, 'N', "N52", "foot", {{"mv", 0, "feet"}}},
        {en, 'N', "N53", "mouse", {{"mv", 0, "mice"}}},
        {en, 'N', "N5!51", "grandchild", {{"ev", 0, "grandchild"}, {"mv", 0, "grandchildren"}}},
        {en, 'N', "N54,N1", "person", {{"mv", 0, "people"}}},
        {en,
         'V',
         "V1",
         "cry",
         {{"tt", 0, "cry"}, {"tt", 2, "cries"}, {"vt", 0, "cried"}, {"vd", 0, "cried"}, {"td", 0, "crying"}}},
        {en, 'V', "V1", "love", {{"tt", 2, "loves"}, {"vt", 0, "loved"}, {"td", 0, "loving"}}},
        {en, 'V', "V1", "wash", {{"tt", 2, "washes"}}},
        {en, 'V', "V2", "plan", {{"vt", 0, "planned"}, {"td", 0, "planning"}}},
        {en,
         'V',
         "V10",
         "hit",
         {{"tt", 2, "hits"}, {"vt", 0, "hit"}, {"vd", 0, "hit"}, {"td", 0, "hitting"}}},
        {en,
         'V',
         "V100",
         "be",
         {{"tt", 0, "am"},
          {"tt", 1, "are"},
          {"tt", 2, "is"},
          {"vt", 0, "was"},
          {"vt", 1, "were"},
          {"vd", 0, "been"},
          {"td", 0, "being"}}},
        {en, 'V', "V101", "have", {{"tt", 2, "has"}, {"vt", 0, "had"}, {"td", 0, "having"}}},
        {en, 'V', "V103", "go", {{"tt", 2, "goes"}, {"vt", 0, "went"}, {"vd", 0, "gone"}}},
        {en, 'V', "V120", "run", {{"vt", 0, "ran"}, {"vd", 0, "run"}, {"td", 0, "running"}}},
        {en, 'V', "V155", "lie", {{"vt", 0, "lay"}, {"vd", 0, "lain"}, {"td", 0, "lying"}}},
        {en, 'V', "V192", "can", {{"tt", 2, "can"}, {"vt", 0, "could"}, {"vd", 0, "-"}}},
        {en, 'A', "A1", "happy", {{"vergr", 0, "happier"}, {"overtr", 0, "happiest"}}},
        {en, 'A', "A1", "large", {{"vergr", 0, "larger"}, {"overtr", 0, "largest"}}},
        {en, 'A', "A2", "hot", {{"vergr", 0, "hotter"}, {"overtr", 0, "hottest"}}},
        {en, 'A', "A3", "expensive", {{"vergr", 0, "more expensive"}, {"overtr", 0, "most expensive"}}},
        {en, 'A', "A11", "bad", {{"vergr", 0, "worse"}, {"overtr", 0, "worst"}}},
    });
}

// Spelling changes are checked on both sides of their condition. lancer takes ç before o and a
// (lançons, lançais) but keeps c before è (lancèrent); nager keeps its e in nageons and drops it
// in nagions. Applying such a change everywhere would pass one form and fail the other.
TEST_F(Forms, French) {
    // N53 inflects both parts of a compound, whether a hyphen or a space joins them: grands-pères,
    // petites amies. In the adjectives, position 0 of ev and mv is masculine and 1 feminine. The
    // second part of the code shows in the comparison: petit with -1 expects plus petit, bon with
    // -10 expects meilleur.
    Check({
        {fr, 'N', "N1", "table", {{"mv", 0, "tables"}}},
        {fr, 'N', "N2", "nez", {{"mv", 0, "nez"}}},
        {fr, 'N', "N3", "journal", {{"mv", 0, "journaux"}}},
        {fr, 'N', "N4", "cheveu", {{"mv", 0, "cheveux"}}},
        {fr, 'N', "N5", "travail", {{"mv", 0, "travaux"}}},
        {fr, 'N', "N50", "oeil", {{"mv", 0, "yeux"}}},
        {fr, 'N', "N53", "grand-père", {{"mv", 0, "grands-pères"}}},
        {fr, 'N', "N53", "petite amie", {{"mv", 0, "petites amies"}}},
        {fr, 'N', "N1x1", "pomme de terre", {{"mv", 0, "pommes"}}},
        {fr,
         'V',
         "V1",
         "donner",
         {{"tt", 0, "donne"},
          {"tt", 3, "donnons"},
          {"tt", 5, "donnent"},
          {"ovt", 0, "donnais"},
          {"ovt", 5, "donnaient"},
          {"ps", 2, "donna"},
          {"ps", 5, "donnèrent"},
          {"tk", 0, "donnerai"},
          {"vd", 0, "donné"},
          {"td", 0, "donnant"}}},
        {fr, 'V', "V2", "lancer", {{"tt", 3, "lançons"}, {"ovt", 0, "lançais"}, {"ps", 5, "lancèrent"}}},
        {fr, 'V', "V3", "nager", {{"tt", 3, "nageons"}, {"ovt", 3, "nagions"}, {"td", 0, "nageant"}}},
        {fr, 'V', "V4", "lever", {{"tt", 0, "lève"}, {"tt", 3, "levons"}, {"tk", 0, "lèverai"}}},
        {fr, 'V', "V5", "espérer", {{"tt", 0, "espère"}, {"tt", 4, "espérez"}}},
        {fr, 'V', "V6", "jeter", {{"tt", 0, "jette"}, {"tt", 3, "jetons"}, {"tk", 0, "jetterai"}}},
        {fr, 'V', "V7", "nettoyer", {{"tt", 0, "nettoie"}, {"tt", 3, "nettoyons"}, {"tk", 0, "nettoierai"}}},
        {fr, 'V', "V10", "choisir", {{"tt", 3, "choisissons"}, {"ps", 3, "choisîmes"}, {"vd", 0, "choisi"}}},
        {fr, 'V', "V20", "attendre", {{"tt", 2, "attend"}, {"tk", 0, "attendrai"}, {"vd", 0, "attendu"}}},
        {fr, 'V', "V21", "dormir", {{"tt", 0, "dors"}, {"tt", 3, "dormons"}, {"vd", 0, "dormi"}}},
        {fr, 'V', "V22", "offrir", {{"tt", 0, "offre"}, {"vd", 0, "offert"}}},
        {fr,
         'V',
         "V23",
         "tenir",
         {{"tt", 0, "tiens"},
          {"tt", 5, "tiennent"},
          {"ps", 0, "tins"},
          {"tk", 0, "tiendrai"},
          {"vd", 0, "tenu"}}},
        {fr, 'V', "V24", "craindre", {{"tt", 0, "crains"}, {"tt", 3, "craignons"}, {"vd", 0, "craint"}}},
        {fr, 'V', "V25", "traduire", {{"tt", 3, "traduisons"}, {"vd", 0, "traduit"}}},
        {fr, 'V', "V26", "promettre", {{"tt", 2, "promet"}, {"ps", 0, "promis"}, {"vd", 0, "promis"}}},
        {fr, 'V', "V27", "apprendre", {{"tt", 5, "apprennent"}, {"vd", 0, "appris"}}},
        {fr, 'V', "V28", "paraître", {{"tt", 2, "paraît"}, {"ps", 0, "parus"}, {"vd", 0, "paru"}}},
        {fr, 'V', "V29", "décevoir", {{"tt", 0, "déçois"}, {"vd", 0, "déçu"}}},
        {fr,
         'V',
         "V100",
         "être",
         {{"tt", 0, "suis"},
          {"tt", 3, "sommes"},
          {"ovt", 0, "étais"},
          {"ps", 2, "fut"},
          {"tk", 0, "serai"},
          {"vd", 0, "été"}}},
        {fr,
         'V',
         "V101",
         "avoir",
         {{"tt", 5, "ont"}, {"ps", 0, "eus"}, {"tk", 3, "aurons"}, {"td", 0, "ayant"}}},
        {fr,
         'V',
         "V103",
         "faire",
         {{"tt", 4, "faites"}, {"tt", 5, "font"}, {"ps", 0, "fis"}, {"tk", 0, "ferai"}}},
        {fr, 'V', "V3!119", "sourire", {{"tt", 0, "souris"}, {"vd", 0, "souri"}}},
        {fr,
         'A',
         "A1-1",
         "petit",
         {{"ev", 0, "petit"},
          {"ev", 1, "petite"},
          {"mv", 0, "petits"},
          {"mv", 1, "petites"},
          {"vergr", 0, "plus petit"},
          {"overtr", 0, "le plus petit"}}},
        {fr, 'A', "A4-1", "dangereux", {{"ev", 1, "dangereuse"}, {"mv", 0, "dangereux"}}},
        {fr, 'A', "A6-1", "gros", {{"ev", 1, "grosse"}, {"mv", 0, "gros"}, {"mv", 1, "grosses"}}},
        {fr, 'A', "A8-1", "normal", {{"ev", 1, "normale"}, {"mv", 0, "normaux"}}},
        {fr, 'A', "A13-1", "nouveau", {{"ev", 1, "nouvelle"}, {"mv", 0, "nouveaux"}}},
        {fr, 'A', "A6-10", "bon", {{"ev", 1, "bonne"}, {"vergr", 0, "meilleur"}}},
    });
}

// The code alone does not fix a form; the word counts too. Under N1 Hund expects Hundes but König
// expects Königs, and under N2 Stuhl expects Stuhles while Wand stays Wand. Generate is given no
// gender, so these rows also check that language, class, code and word are enough to tell such
// nouns apart.
TEST_F(Forms, German) {
    // A1 appears with three second parts that differ only in the comparison: jung (A1-3) expects
    // jünger and am jüngsten, laut (A1-2) lauter and am lautesten, kurz (A1-4) kürzer and am
    // kürzesten. Umlaut and the extra e thus vary separately. The declined groups run over genders
    // and cases, hence the high positions: gemengd 8 is junges, gemengd 12 is jungen.
    Check({
        {de,
         'N',
         "N1",
         "Hund",
         {{"ev", 0, "Hund"}, {"ev", 1, "Hundes"}, {"mv", 0, "Hunde"}, {"mv", 2, "Hunden"}}},
        {de, 'N', "N1", "König", {{"ev", 1, "Königs"}}},
        {de, 'N', "N2", "Stuhl", {{"ev", 1, "Stuhles"}, {"mv", 0, "Stühle"}}},
        {de, 'N', "N2", "Wand", {{"ev", 1, "Wand"}, {"mv", 0, "Wände"}, {"mv", 2, "Wänden"}}},
        {de, 'N', "N3", "Buch", {{"ev", 1, "Buches"}, {"mv", 0, "Bücher"}, {"mv", 2, "Büchern"}}},
        {de, 'N', "N4", "Katze", {{"ev", 1, "Katze"}, {"mv", 0, "Katzen"}, {"mv", 2, "Katzen"}}},
        {de, 'N', "N5", "Zeitung", {{"ev", 1, "Zeitung"}, {"mv", 0, "Zeitungen"}}},
        {de, 'N', "N6", "Freundin", {{"mv", 0, "Freundinnen"}}},
        {de, 'N', "N7", "Kino", {{"ev", 1, "Kinos"}, {"mv", 0, "Kinos"}, {"mv", 2, "Kinos"}}},
        {de, 'N', "N8", "Zimmer", {{"ev", 1, "Zimmers"}, {"mv", 0, "Zimmer"}, {"mv", 2, "Zimmern"}}},
        {de, 'N', "N9", "Apfel", {{"mv", 0, "Äpfel"}, {"mv", 2, "Äpfeln"}}},
        {de, 'N', "N9", "Tochter", {{"ev", 1, "Tochter"}, {"mv", 0, "Töchter"}}},
        {de, 'N', "N10", "Kollege", {{"ev", 0, "Kollege"}, {"ev", 3, "Kollegen"}, {"mv", 0, "Kollegen"}}},
        {de, 'N', "N11", "Student", {{"ev", 1, "Studenten"}, {"mv", 2, "Studenten"}}},
        {de, 'N', "N13", "Gedanke", {{"ev", 1, "Gedankens"}, {"ev", 2, "Gedanken"}}},
        {de, 'N', "N14", "Zeugnis", {{"ev", 1, "Zeugnisses"}, {"mv", 0, "Zeugnisse"}}},
        {de, 'N', "N15", "Thema", {{"mv", 0, "Themen"}}},
        {de, 'N', "N18", "Fachmann", {{"mv", 0, "Fachleute"}}},
        {de, 'N', "N102", "Bank", {{"ev", 1, "Bank"}, {"mv", 0, "Bänke"}}},
        {de, 'N', "N205", "See", {{"ev", 1, "Sees"}, {"mv", 0, "Seen"}}},
        {de,
         'V',
         "V1",
         "spielen",
         {{"tt", 0, "spiele"},
          {"tt", 1, "spielst"},
          {"tt", 2, "spielt"},
          {"vt", 0, "spielte"},
          {"vt", 4, "spieltet"},
          {"vd", 0, "gespielt"},
          {"td", 0, "spielend"},
          {"gw", 0, "spiel"},
          {"gw", 1, "spielt"}}},
        {de,
         'V',
         "V1",
         "arbeiten",
         {{"tt", 1, "arbeitest"}, {"vt", 0, "arbeitete"}, {"vd", 0, "gearbeitet"}}},
        {de, 'V', "V1", "tanzen", {{"tt", 1, "tanzt"}}},
        {de, 'V', "V501", "studieren", {{"vd", 0, "studiert"}}},
        {de, 'V', "V11", "schreiben", {{"vt", 0, "schrieb"}, {"vd", 0, "geschrieben"}}},
        {de, 'V', "V12", "reiten", {{"vt", 0, "ritt"}, {"vd", 0, "geritten"}}},
        {de, 'V', "V13", "bieten", {{"vt", 0, "bot"}, {"vt", 1, "botest"}, {"vd", 0, "geboten"}}},
        {de, 'V', "V14", "singen", {{"vt", 0, "sang"}, {"vd", 0, "gesungen"}}},
        {de, 'V', "V515", "gewinnen", {{"vt", 0, "gewann"}, {"vd", 0, "gewonnen"}}},
        {de,
         'V',
         "V16",
         "sprechen",
         {{"tt", 1, "sprichst"},
          {"tt", 2, "spricht"},
          {"vt", 0, "sprach"},
          {"vd", 0, "gesprochen"},
          {"gw", 0, "sprich"}}},
        {de,
         'V',
         "V17",
         "sehen",
         {{"tt", 2, "sieht"}, {"vt", 0, "sah"}, {"vd", 0, "gesehen"}, {"gw", 0, "sieh"}}},
        {de,
         'V',
         "V18",
         "tragen",
         {{"tt", 1, "trägst"}, {"vt", 0, "trug"}, {"vd", 0, "getragen"}, {"gw", 0, "trag"}}},
        {de, 'V', "V19", "fallen", {{"tt", 2, "fällt"}, {"vt", 0, "fiel"}, {"vd", 0, "gefallen"}}},
        {de, 'V', "V19", "halten", {{"tt", 2, "hält"}, {"vt", 0, "hielt"}, {"vt", 4, "hieltet"}}},
        {de, 'V', "V20", "fangen", {{"tt", 2, "fängt"}, {"vt", 0, "fing"}, {"vd", 0, "gefangen"}}},
        {de,
         'V',
         "V100",
         "sein",
         {{"tt", 0, "bin"},
          {"tt", 4, "seid"},
          {"vt", 0, "war"},
          {"vt", 1, "warst"},
          {"vd", 0, "gewesen"},
          {"gw", 0, "sei"}}},
        {de, 'V', "V102", "werden", {{"tt", 1, "wirst"}, {"vt", 0, "wurde"}, {"vd", 0, "geworden"}}},
        {de, 'V', "V113", "können", {{"tt", 0, "kann"}, {"vt", 0, "konnte"}, {"vd", 0, "gekonnt"}}},
        {de, 'V', "V604", "verstehen", {{"vt", 0, "verstand"}, {"vd", 0, "verstanden"}}},
        {de,
         'V',
         "V3!104",
         "aufstehen",
         {{"tt", 0, "stehe auf"}, {"vt", 0, "stand auf"}, {"vd", 0, "aufgestanden"}}},
        {de,
         'A',
         "A1-3",
         "jung",
         {{"onverb", 0, "jung"},
          {"sterk", 0, "junger"},
          {"sterk", 2, "jungem"},
          {"sterk", 8, "junges"},
          {"zwak", 0, "junge"},
          {"zwak", 1, "jungen"},
          {"gemengd", 8, "junges"},
          {"gemengd", 12, "jungen"},
          {"vergr", 0, "jünger"},
          {"overtr", 0, "am jüngsten"}}},
        {de, 'A', "A1-2", "laut", {{"vergr", 0, "lauter"}, {"overtr", 0, "am lautesten"}}},
        {de, 'A', "A1-4", "kurz", {{"vergr", 0, "kürzer"}, {"overtr", 0, "am kürzesten"}}},
        {de,
         'A',
         "A2-6",
         "sauer",
         {{"sterk", 4, "saure"}, {"vergr", 0, "saurer"}, {"overtr", 0, "am sauersten"}}},
        {de, 'A', "A3-5", "lila", {{"sterk", 0, "lila"}, {"vergr", 0, "-"}}},
        {de,
         'A',
         "A50-12",
         "hoch",
         {{"sterk", 4, "hohe"}, {"vergr", 0, "höher"}, {"overtr", 0, "am höchsten"}}},
    });
}

// Written accents are tested both ways: avión loses its accent in aviones, examen gains one in
// exámenes. Changes of the stem vowel are checked where they occur and at tt 3, where they do not:
// cierro and cierran, but cerramos; recuerdo, but recordamos.
TEST_F(Forms, Spanish) {
    // levantarse has the same code V1 as trabajar, so the reflexive has to come from the word. Its
    // pronoun belongs to the form text and not to the label, which is why it is still there after
    // WithoutLabel: me levanto, nos levantamos. In ger it is attached and brings an accent:
    // levantándose.
    Check({
        {es, 'N', "N1", "libro", {{"mv", 0, "libros"}}},
        {es, 'N', "N2", "flor", {{"mv", 0, "flores"}}},
        {es, 'N', "N3", "luz", {{"mv", 0, "luces"}}},
        {es, 'N', "N4", "avión", {{"mv", 0, "aviones"}}},
        {es, 'N', "N5", "examen", {{"mv", 0, "exámenes"}}},
        {es, 'N', "N6", "crisis", {{"mv", 0, "crisis"}}},
        {es, 'N', "N7", "ser humano", {{"mv", 0, "seres humanos"}}},
        {es,
         'V',
         "V1",
         "trabajar",
         {{"tt", 0, "trabajo"},
          {"tt", 4, "trabajáis"},
          {"indef", 0, "trabajé"},
          {"indef", 2, "trabajó"},
          {"ovt", 3, "trabajábamos"},
          {"tk", 0, "trabajaré"},
          {"vd", 0, "trabajado"},
          {"ger", 0, "trabajando"}}},
        {es,
         'V',
         "V2",
         "beber",
         {{"tt", 2, "bebe"}, {"indef", 0, "bebí"}, {"ovt", 0, "bebía"}, {"vd", 0, "bebido"}}},
        {es, 'V', "V3", "subir", {{"tt", 3, "subimos"}, {"tt", 4, "subís"}, {"tk", 2, "subirá"}}},
        {es, 'V', "V4", "cerrar", {{"tt", 0, "cierro"}, {"tt", 3, "cerramos"}, {"tt", 5, "cierran"}}},
        {es, 'V', "V7", "recordar", {{"tt", 0, "recuerdo"}, {"tt", 3, "recordamos"}}},
        {es, 'V', "V10", "repetir", {{"tt", 0, "repito"}, {"indef", 2, "repitió"}, {"ger", 0, "repitiendo"}}},
        {es, 'V', "V11", "ofrecer", {{"tt", 0, "ofrezco"}, {"tt", 1, "ofreces"}}},
        {es, 'V', "V14", "pagar", {{"indef", 0, "pagué"}, {"indef", 1, "pagaste"}}},
        {es, 'V', "V22", "creer", {{"indef", 2, "creyó"}, {"ger", 0, "creyendo"}, {"vd", 0, "creído"}}},
        {es,
         'V',
         "V100",
         "ser",
         {{"tt", 0, "soy"}, {"tt", 1, "eres"}, {"indef", 0, "fui"}, {"ovt", 0, "era"}, {"vd", 0, "sido"}}},
        {es, 'V', "V103", "tener", {{"tt", 0, "tengo"}, {"indef", 0, "tuve"}, {"tk", 0, "tendré"}}},
        {es, 'V', "V104", "ir", {{"tt", 0, "voy"}, {"ovt", 3, "íbamos"}, {"ger", 0, "yendo"}}},
        {es, 'V', "V105", "hacer", {{"indef", 2, "hizo"}, {"tk", 0, "haré"}, {"vd", 0, "hecho"}}},
        {es,
         'V',
         "V1",
         "levantarse",
         {{"tt", 0, "me levanto"}, {"tt", 3, "nos levantamos"}, {"ger", 0, "levantándose"}}},
        {es,
         'A',
         "A1-1",
         "rojo",
         {{"ev", 1, "roja"},
          {"mv", 0, "rojos"},
          {"mv", 1, "rojas"},
          {"vergr", 0, "más rojo"},
          {"overtr", 0, "el más rojo"}}},
        {es, 'A', "A3-1", "útil", {{"ev", 1, "útil"}, {"mv", 0, "útiles"}}},
        {es, 'A', "A5-1", "alemán", {{"ev", 1, "alemana"}, {"mv", 0, "alemanes"}}},
        {es, 'A', "A8-1", "común", {{"ev", 1, "común"}, {"mv", 1, "comunes"}}},
        {es, 'A', "A51-11", "malo", {{"ev", 0, "malo, mal"}, {"vergr", 0, "peor"}}},
    });
}

// Nouns in c and g need care: lago and banca take an h to keep the hard sound (laghi, banche),
// medico does not (medici), and spiaggia drops its i (spiagge). pagare and mangiare test the same
// in verbs: paghi and pagherò against mangi and mangerò.
TEST_F(Forms, Italian) {
    // partire and capire have different codes because capire inserts isc, and then only at some
    // positions: capisco and capiscono, but capiamo at 3. Adjectives have a group abs beside the
    // comparison with più, filled by an ending (rossissimo, stanchissimo) or by a separate word
    // (ottimo for buono).
    Check({
        {it, 'N', "N1", "ragazzo", {{"mv", 0, "ragazzi"}}},
        {it, 'N', "N2", "ragazza", {{"mv", 0, "ragazze"}}},
        {it, 'N', "N3", "chiave", {{"mv", 0, "chiavi"}}},
        {it, 'N', "N4", "città", {{"mv", 0, "città"}}},
        {it, 'N', "N5", "lago", {{"mv", 0, "laghi"}}},
        {it, 'N', "N6", "medico", {{"mv", 0, "medici"}}},
        {it, 'N', "N7", "banca", {{"mv", 0, "banche"}}},
        {it, 'N', "N8", "spiaggia", {{"mv", 0, "spiagge"}}},
        {it, 'N', "N10", "occhio", {{"mv", 0, "occhi"}}},
        {it, 'N', "N13", "turista", {{"mv", 0, "turisti, turiste"}}},
        {it, 'N', "N14", "braccio", {{"mv", 0, "braccia"}}},
        {it, 'N', "N50", "uomo", {{"mv", 0, "uomini"}}},
        {it,
         'V',
         "V1",
         "lavorare",
         {{"tt", 0, "lavoro"},
          {"tt", 3, "lavoriamo"},
          {"ovt", 0, "lavoravo"},
          {"remoto", 2, "lavorò"},
          {"tk", 0, "lavorerò"},
          {"vd", 0, "lavorato"},
          {"ger", 0, "lavorando"}}},
        {it, 'V', "V2", "pagare", {{"tt", 1, "paghi"}, {"tk", 0, "pagherò"}}},
        {it, 'V', "V3", "mangiare", {{"tt", 1, "mangi"}, {"tt", 3, "mangiamo"}, {"tk", 0, "mangerò"}}},
        {it, 'V', "V10", "vendere", {{"tt", 2, "vende"}, {"remoto", 0, "vendei"}, {"vd", 0, "venduto"}}},
        {it, 'V', "V20", "partire", {{"tt", 0, "parto"}, {"tt", 4, "partite"}, {"vd", 0, "partito"}}},
        {it, 'V', "V21", "capire", {{"tt", 0, "capisco"}, {"tt", 5, "capiscono"}, {"tt", 3, "capiamo"}}},
        {it, 'V', "V22", "produrre", {{"tt", 0, "produco"}, {"vd", 0, "prodotto"}}},
        {it, 'V', "V24", "uccidere", {{"remoto", 0, "uccisi"}, {"vd", 0, "ucciso"}}},
        {it,
         'V',
         "V100",
         "essere",
         {{"tt", 0, "sono"},
          {"tt", 2, "è"},
          {"ovt", 0, "ero"},
          {"remoto", 0, "fui"},
          {"tk", 0, "sarò"},
          {"vd", 0, "stato"}}},
        {it,
         'V',
         "V101",
         "avere",
         {{"tt", 0, "ho"}, {"remoto", 2, "ebbe"}, {"tk", 0, "avrò"}, {"vd", 0, "avuto"}}},
        {it,
         'V',
         "V106",
         "dire",
         {{"tt", 0, "dico"}, {"ovt", 0, "dicevo"}, {"vd", 0, "detto"}, {"ger", 0, "dicendo"}}},
        {it, 'V', "V128", "vedere", {{"remoto", 0, "vidi"}, {"tk", 0, "vedrò"}, {"vd", 0, "visto"}}},
        {it,
         'V',
         "V3!126",
         "comprendere",
         {{"tt", 0, "comprendo"}, {"remoto", 0, "compresi"}, {"vd", 0, "compreso"}}},
        {it, 'V', "V1", "alzarsi", {{"tt", 0, "mi alzo"}, {"tt", 3, "ci alziamo"}, {"ger", 0, "alzandosi"}}},
        {it,
         'A',
         "A1-1",
         "rosso",
         {{"ev", 1, "rossa"},
          {"mv", 0, "rossi"},
          {"mv", 1, "rosse"},
          {"vergr", 0, "più rosso"},
          {"overtr", 0, "il più rosso"},
          {"abs", 0, "rossissimo"}}},
        {it, 'A', "A3-1", "stanco", {{"mv", 0, "stanchi"}, {"abs", 0, "stanchissimo"}}},
        {it, 'A', "A6-1", "serio", {{"mv", 0, "seri"}, {"mv", 1, "serie"}}},
        {it, 'A', "A50-1", "bello", {{"ev", 1, "bella"}, {"mv", 1, "belle"}}},
        {it, 'A', "A51-10", "buono", {{"vergr", 0, "migliore"}, {"abs", 0, "ottimo"}}},
    });
}

// The labels that go with the forms: pronouns, cases, gender, the elided je.
TEST_F(Forms, Labels) {
    // Wraps a Case with an empty form list, because one form is compared per entry and its text
    // stands beside the Case. The entries leave alternative at 0.
    struct Label {
        Case c;
        const char* group;
        int index;
        const char* text; // the whole form, label included
    } cases[] = {
        {{nl, 'V', "V20", "lopen", {}}, "tt", 3, "[wij] lopen"},
        {{nl, 'A', "A3-1", "groot", {}}, "verb", 1, "[verbogen] grote"},
        {{en, 'V', "V1", "work", {}}, "tt", 2, "[he/she/it] works"},
        {{fr, 'V', "V1", "aimer", {}}, "tt", 0, "[j'] aime"},
        {{fr, 'V', "V1", "habiter", {}}, "tt", 0, "[j'] habite"},
        {{fr, 'V', "V132", "haïr", {}}, "tt", 0, "[je] hais"},
        {{fr, 'V', "V1", "parler", {}}, "tt", 5, "[ils/elles] parlent"},
        {{fr, 'A', "A1-1", "grand", {}}, "mv", 1, "[v.] grandes"},
        {{de, 'N', "N1", "Tag", {}}, "ev", 1, "[genitief] Tages"},
        {{de, 'V', "V1", "machen", {}}, "gw", 1, "[ihr] macht"},
        {{de, 'A', "A1-1", "klein", {}}, "zwak", 5, "[v. gen.] kleinen"},
        {{es, 'V', "V1", "hablar", {}}, "tt", 2, "[él/ella] habla"},
        {{it, 'V', "V1", "parlare", {}}, "tt", 4, "[voi] parlate"},
    };
    // Does not go through Check, which strips the label before comparing. The French rows test
    // elision from both sides: aimer and habiter expect [j'], but haïr, with its aspirated h,
    // expects [je]. A rule that looked only at the first letter would fail one of the last two.
    for (const Label& l : cases) {
        SCOPED_TRACE(std::string(l.c.word) + " " + l.c.code);
        std::unique_ptr<MEnviron> env = Generate(l.c);
        ASSERT_NE(env, nullptr);
        // The labels also tie positions to their meaning: German ev 1 must carry [genitief] and
        // zwak 5 [v. gen.], so a shifted slot shows up even where neighbouring forms are spelled
        // alike.
        EXPECT_EQ(FormText(*env, l.group, l.index), l.text);
    }
}

// What the programs do not generate: a code without a paradigm, and a paradigm of the wrong class.
TEST_F(Forms, CodesWithoutParadigmGiveNoForms) {
    // boek gives forms with N1 in the Dutch table, so the null here is due to the code N49. EXPECT
    // lets the other two checks run even when this one fails.
    EXPECT_EQ(Generate({nl, 'N', "N49", "boek", {}}), nullptr);
    EXPECT_EQ(Generate({de, 'V', "V99", "gehen", {}}), nullptr);
    // A second group does not rescue the code: "-1" works in A1-1 above, yet behind A99 the whole
    // result is null, not an env with only the forms of comparison.
    EXPECT_EQ(Generate({it, 'A', "A99-1", "alto", {}}), nullptr);
}

} // namespace
