// The morphology codes and genders that the word databases give their words: a table of words whose
// forms are known, each looked up in the built database of its language, picked out by a translation
// (its English word, or its Dutch word for English), and generated with the code the database holds.
// A word that carries the wrong paradigm (persoon with the plural -en of boek) shows here, whatever the
// paradigm itself does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/tests/demo_data.h"
#include "engine/attributes.h"
#include "engine/concept.h"
#include "engine/conceptlib.h"
#include "engine/reader.h"
#include "morph/morpher.h"

namespace {

// Checks morphology codes by generating forms from them and comparing the text. In the table
// tests, Check takes each entry through Find, which returns the matching database members, and
// then sets up the Morpher with the member's code and compares the expected forms. The German
// genitive test works without a table: it walks the noun records of the database and compares two
// forms of the same word. The enumerators double as the language numbers given to ConceptLib and
// Morpher, so their order must match the numbering used there.
enum Language { nl, en, fr, de, es, it };

// One row of a table: which word to look up, which of its meanings is intended and what must come
// out. Two rows may share a word and differ in the gloss, such as Bank with "bench" (Bänke) and
// with "bank" (Banken).
struct Entry {
    Language language;
    const char* word;
    const char* gloss; // a word of the same concept in English (in Dutch for an English word)
    // Each form is named by group and by index within the group, counted from 0: for acheter, "tt"
    // 0 is "achète" and "tt" 3 is "achetons".
    std::vector<ExpectedForm> forms;
    int gender = -1; // the g item the word must carry; -1 leaves it unchecked
    // Handed to Generate as it is; the tables below leave it at 0.
    int alternative = 0;
};

// A member of a looked-up concept: the database's word with its code, gender and part of speech.
struct Found {
    std::string code;
    int gender;
    int16_t partOfSpeech;
};

// A null part counts as not holding the word. The database word is converted to UTF-8 first,
// because the words in the tables are UTF-8.
bool PartHas(const ConceptPart* part, const std::string& word) {
    for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext())
        if (Utf8(m->GetWord()) == word) return true;
    return false;
}

class Codes : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing directory gives
        // one clear message instead of a failure for each word.
        ASSERT_FALSE(ProgramDir().empty()) << "QV_PROGRAM_DIR is not set";
        lib_.SetDirectory(ProgramDir().c_str());
        lib_.SetExact(1);
        morpher_.SetDirectory(ProgramDir().c_str());
    }

    // The members that spell the entry's word in the concepts that hold its gloss.
    std::vector<Found> Find(const Entry& e) {
        std::vector<Found> found;
        // The gloss language is the target: English for the other five languages, Dutch for
        // English, which cannot be its own translation.
        const int16_t target = e.language == en ? nl : en;
        // An empty result stands for a failed language selection as well as for a word that was
        // not found; Check reports both as a missing member.
        if (lib_.SelectLanguages(e.language, target) != ConceptLib::kSelected) return found;
        // The look-up takes code page 437, so accented words such as "creëren" are converted from
        // the UTF-8 of the table.
        const int16_t count = lib_.LookUp(Cp437(e.word).c_str());
        for (int i = 0; i < count; ++i) {
            // This is what tells homographs apart: "been" is found in several concepts, and the
            // gloss "leg" or "bone" decides which one is examined.
            if (!PartHas(lib_.GetTargetPart(i), e.gloss)) continue;
            const Attributes* header = lib_.GetRef(i) ? lib_.GetRef(i)->GetAttributes() : nullptr;
            for (ConceptMember* m = lib_.GetSourcePart(i)->GetFirst(); m != nullptr; m = m->GetNext()) {
                // The source part can hold other words of the concept, so the spelling is compared
                // again. Members without a code are passed over, as there is nothing to generate
                // from and a null pointer cannot become a std::string.
                if (Utf8(m->GetWord()) != e.word || m->GetMorphology() == nullptr) continue;
                // The gender comes from the member, the part of speech from the header of the
                // concept. The cast on 0 keeps the conditional expression an int16_t; with a plain
                // 0 it would be an int, which brace initialisation refuses to narrow.
                found.push_back({m->GetMorphology(), m->GetAttributes().NumberOf('g'),
                                 header ? header->NumberOf('h') : int16_t(0)});
            }
        }
        return found;
    }

    void Check(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::string(e.word) + " (" + e.gloss + ")");
            const std::vector<Found> found = Find(e);
            // A fatal assertion leaves Check, so the remaining rows of this table are not tried
            // after a word that is missing.
            ASSERT_FALSE(found.empty()) << "no member of that spelling with a morphology code";
            // All matches are checked, so if two concepts share word and gloss, both codes have to
            // give the expected forms.
            for (const Found& f : found) {
                SCOPED_TRACE(f.code);
                if (e.gender >= 0) {
                    EXPECT_EQ(f.gender, e.gender);
                }
                // The Morpher is shared by all rows, so language, word class, code and word are
                // set again for each match before Generate; otherwise a setting of the previous
                // word would carry over.
                morpher_.SetLanguage(e.language);
                morpher_.SetWordClass(f.partOfSpeech);
                morpher_.SetMorphCode(f.code.c_str());
                morpher_.SetWord(Cp437(e.word).c_str());
                std::unique_ptr<MEnviron> env = morpher_.Generate(e.alternative);
                // Fatal, because the loop below dereferences the result.
                ASSERT_NE(env, nullptr);
                // These comparisons are not fatal, so one run lists all wrong forms of a word. The
                // label is stripped first, leaving the bare form to compare.
                for (const ExpectedForm& x : e.forms)
                    EXPECT_EQ(WithoutLabel(FormText(morpher_, *env, x.group, x.index)), x.text)
                        << x.group << " " << x.index;
            }
        }
    }

    // The test framework builds a new fixture for each test, so these two objects are shared
    // between the rows of a table but not between languages.
    ConceptLib lib_;
    Morpher morpher_;
};

// The expected gender is 4 for de-words such as persoon and 3 for het-words such as kind. A "-" is
// the expected text of a number the noun lacks, here the singular of kleren.
TEST_F(Codes, Dutch) {
    Check({
        {nl, "persoon", "person", {{"mv", 0, "personen"}}, 4},
        {nl, "match", "match", {{"mv", 0, "matches"}}, 4},
        {nl, "jack", "jacket", {{"mv", 0, "jacks"}}, 3},
        {nl, "been", "leg", {{"mv", 0, "benen"}}, 3},
        {nl, "been", "bone", {{"mv", 0, "beenderen"}}, 3},
        {nl, "stad", "town", {{"mv", 0, "steden"}}, 4},
        {nl, "kind", "child", {{"mv", 0, "kinderen"}}, 3},
        {nl, "kleren", "clothes", {{"ev", 0, "-"}, {"mv", 0, "kleren"}}},
        {nl, "waar", "true", {{"verb", 1, "ware"}, {"vergr", 0, "waarder"}, {"overtr", 0, "waarst"}}},
        {nl, "moe", "tired", {{"vergr", 0, "moeër"}}},
        {nl, "braden", "fry", {{"vt", 0, "braadde"}, {"vd", 0, "gebraden"}}},
        {nl, "creëren", "create", {{"tt", 0, "creëer"}, {"vd", 0, "gecreëerd"}}},
        {nl, "lopen", "walk", {{"vt", 0, "liep"}, {"vd", 0, "gelopen"}}},
    });
}

// The glosses are Dutch here and no genders are checked. The two rows for "lie" show why the gloss
// matters: liggen needs lay and lain, liegen needs lied.
TEST_F(Codes, English) {
    Check({
        {en, "person", "persoon", {{"mv", 0, "people"}}},
        {en, "child", "kind", {{"mv", 0, "children"}}},
        {en, "knife", "mes", {{"mv", 0, "knives"}}},
        {en, "mouse", "muis", {{"mv", 0, "mice"}}},
        {en, "city", "stad", {{"mv", 0, "cities"}}},
        {en, "glasses", "bril", {{"ev", 0, "-"}, {"mv", 0, "glasses"}}},
        {en, "police", "politie", {{"ev", 0, "-"}, {"mv", 0, "police"}}},
        {en, "lie", "liggen", {{"vt", 0, "lay"}, {"vd", 0, "lain"}, {"td", 0, "lying"}}},
        {en, "lie", "liegen", {{"vt", 0, "lied"}, {"vd", 0, "lied"}, {"td", 0, "lying"}}},
        {en, "stop", "stoppen", {{"vt", 0, "stopped"}, {"td", 0, "stopping"}}},
        {en, "big", "groot", {{"vergr", 0, "bigger"}, {"overtr", 0, "biggest"}}},
        {en, "beautiful", "mooi", {{"vergr", 0, "more beautiful"}}},
    });
}

// One form can hold two variants, as in "nouveau, nouvel". Phrases are covered both ways: feu
// rouge changes both words in the plural, while bon marché stays the same there but has the
// comparative meilleur marché.
TEST_F(Codes, French) {
    Check({
        {fr, "bon marché", "cheap", {{"mv", 1, "bon marché"}, {"vergr", 0, "meilleur marché"}}},
        {fr, "oeil", "eye", {{"mv", 0, "yeux"}}, 1},
        {fr, "travail", "work", {{"mv", 0, "travaux"}}, 1},
        {fr, "eau", "water", {{"mv", 0, "eaux"}}, 2},
        {fr, "vacances", "holiday", {{"ev", 0, "-"}, {"mv", 0, "vacances"}}, 2},
        {fr, "feu rouge", "traffic light", {{"mv", 0, "feux rouges"}}, 1},
        {fr, "nouveau", "new", {{"ev", 0, "nouveau, nouvel"}, {"ev", 1, "nouvelle"}}},
        {fr, "acheter", "buy", {{"tt", 0, "achète"}, {"tt", 3, "achetons"}}},
        {fr, "appeler", "call", {{"tt", 0, "appelle"}, {"tk", 0, "appellerai"}}},
    });
}

// See and Bank occur twice with different glosses; for See the gender differs too, and with it the
// genitive. Separable verbs are checked in both positions of the prefix: "fasse an" in the
// present, "angefasst" in the participle.
TEST_F(Codes, German) {
    Check({
        {de, "Chef", "boss", {{"ev", 1, "Chefs"}, {"mv", 0, "Chefs"}}, 1},
        {de, "See", "lake", {{"ev", 1, "Sees"}, {"mv", 0, "Seen"}}, 1},
        {de, "See", "sea", {{"ev", 1, "See"}, {"mv", 0, "Seen"}}, 2},
        {de, "Bank", "bench", {{"ev", 1, "Bank"}, {"mv", 0, "Bänke"}}, 2},
        {de, "Bank", "bank", {{"mv", 0, "Banken"}}, 2},
        {de, "Erwachsene", "adult", {{"ev", 1, "Erwachsenen"}, {"mv", 0, "Erwachsenen"}}},
        {de, "Eltern", "parent", {{"ev", 0, "-"}, {"mv", 0, "Eltern"}}},
        {de, "Leute", "people", {{"mv", 2, "Leuten"}}},
        {de, "Weihnachten", "Christmas", {{"ev", 0, "-"}, {"mv", 1, "Weihnachten"}}},
        {de, "anfassen", "touch", {{"tt", 0, "fasse an"}, {"vd", 0, "angefasst"}}},
        {de, "anzünden", "light", {{"tt", 2, "zündet an"}, {"vd", 0, "angezündet"}}},
        {de, "einfrieren", "freeze", {{"vt", 0, "fror ein"}, {"vd", 0, "eingefroren"}}},
        {de, "kaputtmachen", "break", {{"tt", 0, "mache kaputt"}, {"vd", 0, "kaputtgemacht"}}},
        {de, "weitermachen", "continue", {{"tt", 0, "mache weiter"}, {"vd", 0, "weitergemacht"}}},
        {de, "aufstehen", "get up", {{"tt", 0, "stehe auf"}, {"vd", 0, "aufgestanden"}}},
        {de, "wütend", "angry", {{"vergr", 0, "wütender"}, {"overtr", 0, "am wütendsten"}}},
        {de, "schwören", "swear", {{"vt", 0, "schwor"}, {"vd", 0, "geschworen"}}},
    });
}

// The genitive singular follows the gender the German database gives a noun: a feminine noun keeps the
// word (der Hand), a masculine or neuter one does not (des Tages, des Jungen); so a paradigm code or a
// gender heuristic that treats a word as the other gender shows. Mass nouns (N0, des Englisch) and
// nouns declined like adjectives (N16, N116: der Erwachsenen) are left out.
TEST(GermanNouns, GenitiveSingularFollowsTheGender) {
    // This test does not use the fixture, so it repeats the check that SetUp makes.
    ASSERT_FALSE(ProgramDir().empty()) << "QV_PROGRAM_DIR is not set";
    Reader reader(DataFile("german.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);
    Morpher morpher;
    morpher.SetDirectory(ProgramDir().c_str());
    int checked = 0;
    // Concept numbers start at 1 and the walk ends at the first number without a record. The upper
    // bound keeps the int16_t counter from overflowing: 32766 is the last number tried, and the
    // increment stops at 32767.
    for (int16_t number = 1; number < 32767 && reader.ReadConceptRecord(number) != nullptr; ++number) {
        // BuildConceptPart hands over ownership, so the part and its members last for one turn of
        // the loop; a null part is simply skipped.
        std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(number));
        for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext()) {
            const char* code = m->GetMorphology();
            const int16_t gender = m->GetAttributes().NumberOf('g');
            // Keeps nouns whose gender is 1, 2 or 3, since the rule below needs a known gender.
            if (code == nullptr || code[0] != 'N' || gender < 1 || gender > 3) continue;
            const std::string paradigm = code;
            // atoi reads the digits behind the N, and the remainder drops the hundreds, so N116 is
            // left out together with N16, and N0 gives 0. This number hides the concept number of
            // the outer loop, which goes on counting undisturbed.
            const int number = std::atoi(code + 1) % 100; // N116: paradigm 16 for a feminine noun
            if (number == 0 || number == 16) continue;
            SCOPED_TRACE(Utf8(m->GetWord()) + " " + paradigm + " g" + std::to_string(gender));
            morpher.SetLanguage(de);
            // The class is set by letter because the code itself starts with N; no concept header
            // is consulted here as it is in Find.
            morpher.SetWordClassLetter('N');
            morpher.SetMorphCode(code);
            // The word goes in as the database stores it, without the conversion that the UTF-8
            // table words need.
            morpher.SetWord(m->GetWord());
            std::unique_ptr<MEnviron> env = morpher.Generate(0);
            ASSERT_NE(env, nullptr);
            const std::string nominative = WithoutLabel(FormText(morpher, *env, "ev", 0));
            // In the singular group index 0 is the nominative and index 1 the genitive, as with
            // See and Sees for the lake.
            const std::string genitive = WithoutLabel(FormText(morpher, *env, "ev", 1));
            // Gender 2 is the feminine: Hand must give Hand again, while Tag must give something
            // other than Tag. The exact ending is not checked, just that the word changes.
            if (gender == 2)
                EXPECT_EQ(genitive, nominative);
            else
                EXPECT_NE(genitive, nominative);
            ++checked;
        }
    }
    // Without this the test would pass even if the filters above let no noun through.
    EXPECT_GT(checked, 0);
}

// Many rows test spelling that shifts with the ending: c becomes z in venzo, g becomes gu in
// jugué, z becomes c in lápices. Accents move as well: canción loses its accent in the plural and
// joven gains one.
TEST_F(Codes, Spanish) {
    Check({
        {es, "vencer", "defeat", {{"tt", 0, "venzo"}, {"indef", 0, "vencí"}}},
        {es, "prohibir", "forbid", {{"tt", 0, "prohíbo"}, {"tt", 3, "prohibimos"}}},
        {es, "prever", "expect", {{"tt", 2, "prevé"}, {"vd", 0, "previsto"}}},
        {es, "guiar", "guide", {{"tt", 0, "guío"}, {"indef", 2, "guio"}}},
        {es, "huir", "flee", {{"indef", 2, "huyó"}, {"ger", 0, "huyendo"}}},
        {es, "pensar", "think", {{"tt", 0, "pienso"}, {"tt", 3, "pensamos"}}},
        {es, "jugar", "play", {{"tt", 0, "juego"}, {"indef", 0, "jugué"}}},
        {es, "ciudad", "town", {{"mv", 0, "ciudades"}}, 2},
        {es, "lápiz", "pencil", {{"mv", 0, "lápices"}}, 1},
        {es, "canción", "song", {{"mv", 0, "canciones"}}, 2},
        {es, "joven", "young", {{"mv", 0, "jóvenes"}}},
        {es, "tijeras", "scissors", {{"ev", 0, "-"}, {"mv", 0, "tijeras"}}, 2},
    });
}

// amico and lago look alike but need different plurals, amici and laghi, so a code for the wrong
// one of the two shows. Phrases differ too: fine settimana is unchanged in the plural, ufficio
// postale changes both words.
TEST_F(Codes, Italian) {
    Check({
        {it, "socio", "member", {{"mv", 0, "soci"}}, 1},
        {it, "fine settimana", "weekend", {{"mv", 0, "fine settimana"}}, 1},
        {it, "ufficio postale", "post office", {{"mv", 0, "uffici postali"}}, 1},
        {it, "riempire", "fill", {{"tt", 0, "riempio"}, {"ger", 0, "riempiendo"}}},
        {it, "cucire", "sew", {{"tt", 0, "cucio"}}},
        {it, "appendere", "hang", {{"remoto", 0, "appesi"}, {"vd", 0, "appeso"}}},
        {it, "far vedere", "show", {{"tt", 2, "fa"}}},
        {it, "uomo", "man", {{"mv", 0, "uomini"}}, 1},
        {it, "pantaloni", "trousers", {{"ev", 0, "-"}, {"mv", 0, "pantaloni"}}, 1},
        {it, "braccio", "arm", {{"mv", 0, "braccia"}}, 1},
        {it, "amico", "friend", {{"mv", 0, "amici"}}, 1},
        {it, "lago", "lake", {{"mv", 0, "laghi"}}, 1},
        {it, "mangiare", "eat", {{"tt", 1, "mangi"}, {"tk", 0, "mangerò"}}},
        {it, "pagare", "pay", {{"tt", 1, "paghi"}}},
    });
}

} // namespace
