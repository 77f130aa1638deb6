// Real paradigms: Dutch and English books written in the assembler's notation, assembled into morphology
// files and run through the facade.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "morph/morpher.h"
#include "tools/mrfasm.h"

namespace {

namespace fs = std::filesystem;

const char kDutchNouns[] = R"(
book M0N1
component stam
variant N_ev 2            ; the word, its diminutive
variant N_mv 2            ; the plural, the plural of the diminutive

; The plural of the diminutive: the diminutive (variant 0, form 1) and "s".
rule dimplural
    enter 0
    pushi [0]             ; variant mask
    pushi [1]             ; form mask
    getform
    pushstr "s"
    appendw
    leave
    ret

; The forms from the word in W. Arguments: the plural ending (-7), the diminutive ending (-6), then the
; run's form, variant and component bits.
rule noun
    enter 0
    testarg form [1] plain
    testarg variant [1] dim
    callrule dimplural
    jmp done
dim:
    loadl -6
    appendw
    jmp done
plain:
    testarg variant [1] done
    loadl -7
    appendw
done:
    leave
    ret

code 0 en_je              ; boek: boeken, boekje, boekjes
    enter 0
    pushstr "en"
    pushstr "je"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 1 s_tje              ; tafel: tafels, tafeltje, tafeltjes
    enter 0
    pushstr "s"
    pushstr "tje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 2 doubled            ; bal: ballen, balletje, balletjes
    enter 0
    testarg variant [1] single
    jmp grow
single:
    testarg form [1] forms
grow:
    pushstr "?$"          ; doubles the last letter
    appendw
forms:
    pushstr "en"
    pushstr "etje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 3 long_pje           ; boom: bomen, boompje, boompjes
    enter 0
    testarg variant [1] forms
    testarg form [0] forms
    replace "aa?$" "a?"   ; a long vowel before the plural ending is written once
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
forms:
    pushstr "en"
    pushstr "pje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 4 voiced             ; brief: brieven, briefje, briefjes; huis: huizen, huisje, huisjes
    enter 0
    testarg variant [1] forms
    testarg form [0] forms
    replace "f$" "v"
    replace "s$" "z"
forms:
    pushstr "en"
    pushstr "je"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 6 en_tje             ; appel: appelen, appeltje, appeltjes
    enter 0
    pushstr "en"
    pushstr "tje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret
)";

const char kDutchVerbs[] = R"(
book M0V1
component vorm            ; the form from the stem
component ge              ; "ge" before the participle
variant V_inf 1
variant V_teg 3           ; ik, jij/hij, wij
variant V_verl 2          ; singular, plural
variant V_vd 1

rule stem                 ; W := the infinitive without "en"
    enter 0
    loadpart 1
    replace "en$" ""
    leave
    ret

rule lengthen             ; a single vowel before the last consonant is written double: hor -> hoor
    enter 0
    replace "a?$" "aa?"
    replace "e?$" "ee?"
    replace "o?$" "oo?"
    replace "u?$" "uu?"
    leave
    ret

rule undouble             ; a doubled last consonant is written once: zett -> zet
    enter 0
    pushw
    pushw
    len
    pushi 1
    sub
    char                  ; the last character
    pushw
    pushw
    len
    pushi 2
    sub
    char                  ; the one before it
    eq
    jf done
    replace "?$" ""
done:
    leave
    ret

rule devoice              ; v and z at the end are written f and s: blijv -> blijf
    enter 0
    replace "v$" "f"
    replace "z$" "s"
    leave
    ret

; Whether W ends in t, k, f, s, p or ch, when the past takes "te" (else "de"). The result replaces the
; caller's last value.
rule kofschip
    enter 0
    pushstr "tkfsp"
    pushstr "?$"
    pushw
    match
    marked                ; the last character
    anyof
    pushstr "ch$"
    pushw
    match
    ismarked
    or
    storel -3
    leave
    ret

rule endst                ; W := W + "t", unless W ends in t
    enter 0
    pushstr "t$"
    pushw
    match
    ismarked
    jf add
    jmp done
add:
    pushstr "t"
    appendw
done:
    leave
    ret

; The infinitive and the present tense from the stem in W. Arguments: form, variant, component.
rule present
    enter 0
    testarg variant [0] teg
    loadpart 1
    jmp done
teg:
    testarg form [2] sg
    loadpart 1            ; wij: the infinitive
    jmp done
sg:
    callrule devoice
    testarg form [1] done
    callrule endst
done:
    leave
    ret

; All forms of a weak verb from its stem in W. Arguments: form, variant, component.
rule weak
    enter 1               ; local 0: "t" or "d", the consonant of the past
    pushb 0
    callrule kofschip
    jf voiced
    pushstr "t"
    jmp keep
voiced:
    pushstr "d"
keep:
    storel 0
    testarg variant [0 1] past
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
past:
    callrule devoice
    testarg variant [2] participle
    loadl 0
    appendw
    pushstr "e"
    appendw
    testarg form [1] done
    pushstr "n"
    appendw
    jmp done
participle:
    pushstr "t$"          ; no second t or d: gezet, gebrand
    pushw
    match
    ismarked
    pushstr "d$"
    pushw
    match
    ismarked
    or
    jf addcons
    jmp done
addcons:
    loadl 0
    appendw
done:
    leave
    ret

rule begins               ; the caller's last value, a pattern, becomes whether part 1 matches it
    enter 0
    loadl -3
    pushi 1
    part
    match
    ismarked
    storel -3
    leave
    ret

; The second component: the participle takes "ge" unless the verb begins with an unstressed prefix.
rule ge
    enter 0
    testarg variant [3] done
    pushstr "^be"
    callrule begins
    pushstr "^ge"
    callrule begins
    or
    pushstr "^her"
    callrule begins
    or
    pushstr "^ont"
    callrule begins
    or
    pushstr "^ver"
    callrule begins
    or
    jf add
    jmp done
add:
    pushstr "ge"
    prefixw
done:
    leave
    ret

code 0 weak               ; werken: werk werkt werken, werkte werkten, gewerkt
    enter 0
    testarg component [0] ge
    callrule stem
    pusharg form
    pusharg variant
    pusharg component
    callrule weak
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 1 weak_long          ; horen: hoor hoort horen, hoorde hoorden, gehoord
    enter 0
    testarg component [0] ge
    callrule stem
    callrule lengthen
    pusharg form
    pusharg variant
    pusharg component
    callrule weak
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 2 weak_double        ; zetten: zet zet zetten, zette zetten, gezet
    enter 0
    testarg component [0] ge
    callrule stem
    callrule undouble
    pusharg form
    pusharg variant
    pusharg component
    callrule weak
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 10 ij_ee_e           ; blijven: blijf blijft blijven, bleef bleven, gebleven
    enter 0
    testarg component [0] ge
    callrule stem
    testarg variant [2 3] present
    replace "ij" "e"
    testarg variant [2] en        ; the participle: bleven
    testarg form [0] en           ; the past plural: bleven
    replace "e" "ee"
    callrule devoice              ; bleef
    jmp done
en:
    pushstr "en"
    appendw
    jmp done
present:
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 11 i_o_o             ; drinken: drink drinkt drinken, dronk dronken, gedronken
    enter 0
    testarg component [0] ge
    callrule stem
    testarg variant [2 3] present
    replace "i" "o"
    testarg variant [2] en
    testarg form [0] en
    jmp done
en:
    pushstr "en"
    appendw
    jmp done
present:
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 12 o_ie_o            ; lopen: loop loopt lopen, liep liepen, gelopen
    enter 0
    testarg component [0] ge
    callrule stem
    testarg variant [2 3] present
    testarg variant [2] participle
    replace "o" "ie"
    testarg form [1] done
    pushstr "en"
    appendw
    jmp done
participle:
    loadpart 1
    jmp done
present:
    callrule lengthen
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret
)";

const char kDutchAdjectives[] = R"(
book M0A1
component stam
variant A_pos 2           ; groot, grote
variant A_comp 2          ; groter, grotere
variant A_sup 2           ; grootst, grootste

; Appends the ending of the form. Arguments: form, variant, component.
rule ending
    enter 0
    testarg variant [1] notcomp
    pushstr "er"
    appendw
    testarg form [1] done
    pushstr "e"
    appendw
    jmp done
notcomp:
    testarg variant [2] pos
    pushstr "st"
    appendw
pos:
    testarg form [1] done
    pushstr "e"
    appendw
done:
    leave
    ret

; The endings e, er and ere begin with a vowel: the comparative, and form 1 of the positive.
code 0 plain              ; klein: kleine, kleiner, kleinere, kleinst, kleinste
    enter 0
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 1 long               ; groot: grote, groter, grotere, grootst, grootste
    enter 0
    testarg variant [1] notcomp
    jmp vowel
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
vowel:
    replace "aa?$" "a?"
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 2 doubled            ; dik: dikke, dikker, dikkere, dikst, dikste
    enter 0
    testarg variant [1] notcomp
    jmp vowel
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
vowel:
    pushstr "?$"
    appendw
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 3 voiced             ; lief: lieve, liever, lievere, liefst, liefste
    enter 0
    testarg variant [1] notcomp
    jmp vowel
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
vowel:
    replace "f$" "v"
    replace "s$" "z"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 4 r_der              ; zwaar: zware, zwaarder, zwaardere, zwaarst, zwaarste
    enter 0
    testarg variant [1] notcomp
    pushstr "d"
    appendw
    jmp suffix
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
    replace "aa?$" "a?"
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

book M0A2
component stam
variant A_partitief 1     ; (iets) groots
variant A_zelfst 2        ; (de) grote, (de) groten

rule ending
    enter 0
    testarg variant [1] partitive
    pushstr "e"
    appendw
    testarg form [1] done
    pushstr "n"
    appendw
    jmp done
partitive:
    pushstr "s"
    appendw
done:
    leave
    ret

code 0 plain              ; klein: kleins, kleine, kleinen
    enter 0
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 1 long               ; groot: groots, grote, groten
    enter 0
    testarg variant [1] suffix
    replace "aa?$" "a?"
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 2 doubled            ; dik: diks, dikke, dikken
    enter 0
    testarg variant [1] suffix
    pushstr "?$"
    appendw
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 3 voiced             ; lief: liefs, lieve, lieven
    enter 0
    testarg variant [1] suffix
    replace "f$" "v"
    replace "s$" "z"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret
)";

const char kEnglish[] = R"(
book M1N1
component stem
variant N_sg 1
variant N_pl 1

code 0 s                  ; book: books
    enter 0
    testarg variant [1] done
    pushstr "s"
    appendw
done:
    leave
    ret

code 1 es                 ; box: boxes
    enter 0
    testarg variant [1] done
    pushstr "es"
    appendw
done:
    leave
    ret

code 2 y_ies              ; city: cities
    enter 0
    testarg variant [1] done
    replace "y$" "ies"
done:
    leave
    ret

code 3 f_ves              ; leaf: leaves; knife: knives
    enter 0
    testarg variant [1] done
    replace "fe$" "ve"
    replace "f$" "ve"
    pushstr "s"
    appendw
done:
    leave
    ret

code 4 a_e                ; man: men; woman: women
    enter 0
    testarg variant [1] done
    replace "an$" "en"
done:
    leave
    ret

code 5 same               ; sheep: sheep
    ret

book M1V1
component stem
variant V_pres 2          ; walk, walks
variant V_past 2          ; walked (past), walked (participle)
variant V_ing 1           ; walking

; Appends the ending of the form. Arguments: the endings of the third person (-8), of the past (-7) and
; of the -ing form (-6), then form, variant and component.
rule verb
    enter 0
    testarg variant [0] notpres
    testarg form [1] done
    loadl -8
    appendw
    jmp done
notpres:
    testarg variant [1] ing
    loadl -7
    appendw
    jmp done
ing:
    loadl -6
    appendw
done:
    leave
    ret

code 0 regular            ; walk: walks, walked, walked, walking
    enter 0
    pushstr "s"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 1 silent_e           ; love: loves, loved, loved, loving
    enter 0
    testarg variant [2] endings
    replace "e$" ""
endings:
    pushstr "s"
    pushstr "d"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 2 doubled            ; stop: stops, stopped, stopped, stopping
    enter 0
    testarg variant [1 2] endings
    pushstr "?$"
    appendw
endings:
    pushstr "s"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 3 y_ie               ; cry: cries, cried, cried, crying
    enter 0
    testarg variant [1] notpast
    jmp toi
notpast:
    testarg variant [0] endings
    testarg form [1] endings
toi:
    replace "y$" "i"
endings:
    pushstr "es"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 4 sibilant           ; watch: watches, watched, watched, watching
    enter 0
    pushstr "es"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 5 i_a_u              ; sing: sings, sang, sung, singing
    enter 0
    testarg variant [1] endings
    testarg form [0] participle
    replace "i" "a"
    jmp endings
participle:
    replace "i" "u"
endings:
    pushstr "s"
    pushstr ""
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret
)";

using Forms = std::vector<std::string>;

class ParadigmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "qv_paradigms";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Write("dutch.mrf", std::string(kDutchNouns) + kDutchVerbs + kDutchAdjectives);
        Write("english.mrf", kEnglish);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static void Write(const char* name, const std::string& source) {
        AsmOutput out = AssembleMorphology(source, name);
        for (const AsmMessage& m : out.messages) ADD_FAILURE() << m.Format();
        std::ofstream file(dir_ / name, std::ios::binary);
        file << BuildMorphologyFile(out.books);
    }

    // All forms of alternative `alternative` of a word, in the order of the form table.
    Forms Generate(int16_t language, int16_t partOfSpeech, const char* word, const char* code,
                   int alternative = 0) {
        morpher_.SetDirectory(dir_.c_str());
        morpher_.SetLanguage(language);
        morpher_.SetWordClass(partOfSpeech);
        morpher_.SetWord(word);
        morpher_.SetMorphCode(code);
        auto env = morpher_.Generate(alternative);
        if (!env) return {"<null>"};
        Forms forms;
        for (int row = 0; row < morpher_.VariantCount(); ++row)
            for (int j = 0; j < morpher_.FormCount(row); ++j) {
                const char* form = env->GetForm(morpher_.FormSlot(row, j));
                forms.push_back(form ? form : "<none>");
            }
        return forms;
    }

    static fs::path dir_;
    Morpher morpher_;
};

fs::path ParadigmTest::dir_;

constexpr int16_t kVerb = 4, kNoun = 7, kAdjective = 9;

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
    EXPECT_STREQ(morpher_.VariantName(0), "N_ev");
    EXPECT_STREQ(morpher_.VariantName(1), "N_mv");

    // Two alternatives: appels and appelen.
    ASSERT_EQ(Generate(0, kNoun, "appel", "1,6", 0), (Forms{"appel", "appeltje", "appels", "appeltjes"}));
    EXPECT_EQ(morpher_.ParadigmCount(), 2);
    EXPECT_EQ(Generate(0, kNoun, "appel", "1,6", 1), (Forms{"appel", "appeltje", "appelen", "appeltjes"}));
}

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
    EXPECT_EQ(morpher_.VariantCount(), 4);
    EXPECT_STREQ(morpher_.VariantName(3), "V_vd");

    // The class letter of the code overrides the part of speech.
    EXPECT_EQ(Generate(0, kNoun, "lopen", "V12")[6], "gelopen");
    EXPECT_STREQ(morpher_.Book1()->GetName(), "M0V1");
}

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
    EXPECT_EQ(morpher_.VariantCount(), 5);
    EXPECT_STREQ(morpher_.VariantName(3), "A_partitief");
    EXPECT_EQ(morpher_.FormSlot(4, 1), 8);

    // A noun afterwards: the second book goes.
    EXPECT_EQ(Generate(0, kNoun, "boek", "0").size(), 4u);
    EXPECT_EQ(morpher_.Book2(), nullptr);
}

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
