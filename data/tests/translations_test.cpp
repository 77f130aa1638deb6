// Look-ups in the built word databases across all 30 ordered language pairs: a sample of meanings with
// their words in the six languages, written out here. Looking up a meaning's first word in the source
// language must give a result whose source part holds exactly that meaning's source words and whose
// target part holds exactly its target words; the synonym rings must flag the expected synonyms of the
// looked-up word.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "data/tests/demo_data.h"
#include "engine/conceptlib.h"

namespace {

using Words = std::vector<const char*>;

struct Meaning {
    const char* name;
    std::array<Words, 6> words;    // per language; the first is looked up
    std::array<Words, 6> synonyms; // per language: the words flagged as synonyms of the first
};

// The languages: nl, en, fr, de, es, it.
const Meaning kMeanings[] = {
    {"boy",
     {{{"jongen"}, {"boy"}, {"garçon"}, {"Junge"}, {"chico", "muchacho"}, {"ragazzo"}}},
     {{{}, {}, {}, {}, {"muchacho"}, {}}}},
    {"house", {{{"huis"}, {"house"}, {"maison"}, {"Haus"}, {"casa"}, {"casa"}}}, {{{}, {}, {}, {}, {}, {}}}},
    {"dog", {{{"hond"}, {"dog"}, {"chien"}, {"Hund"}, {"perro"}, {"cane"}}}, {{{}, {}, {}, {}, {}, {}}}},
    {"book", {{{"boek"}, {"book"}, {"livre"}, {"Buch"}, {"libro"}, {"libro"}}}, {{{}, {}, {}, {}, {}, {}}}},
    {"car",
     {{{"wagen", "auto"},
       {"car"},
       {"voiture", "auto"},
       {"Wagen", "Auto"},
       {"coche", "carro", "auto"},
       {"macchina", "auto", "automobile"}}},
     {{{"auto"}, {}, {"auto"}, {"Auto"}, {"carro", "auto"}, {"auto", "automobile"}}}},
    {"eat",
     {{{"eten"}, {"eat"}, {"manger"}, {"essen", "fressen"}, {"comer"}, {"mangiare"}}},
     {{{}, {}, {}, {"fressen"}, {}, {}}}},
    {"big",
     {{{"groot"}, {"large", "big"}, {"grand", "gros"}, {"groß"}, {"grande"}, {"grande"}}},
     {{{}, {"big"}, {"gros"}, {}, {}, {}}}},
    {"speak",
     {{{"praten", "spreken"}, {"talk", "speak"}, {"parler"}, {"reden", "sprechen"}, {"hablar"}, {"parlare"}}},
     {{{"spreken"}, {"speak"}, {}, {"sprechen"}, {}, {}}}},
    // Rings S1;2: the man's and the woman's word are no synonyms of each other; French copain shares
    // ami's sense.
    {"friend",
     {{{"vriend", "vriendin"},
       {"friend"},
       {"ami", "amie", "copain", "copine"},
       {"Freund", "Freundin"},
       {"amigo", "amiga"},
       {"amico", "amica"}}},
     {{{}, {}, {"copain"}, {}, {}, {}}}},
    // Rings S1;2: the thunderstorm (onweer, orage, Gewitter, temporale) has a sense of its own, so it is
    // no synonym of the storm; Spanish tormenta is both.
    {"storm",
     {{{"storm", "onweer"},
       {"storm"},
       {"tempête", "orage"},
       {"Sturm", "Gewitter"},
       {"tormenta", "tempestad"},
       {"tempesta", "temporale"}}},
     {{{}, {}, {}, {}, {"tempestad"}, {}}}},
    {"fire",
     {{{"vuur", "brand"},
       {"fire"},
       {"feu", "incendie"},
       {"Feuer", "Brand"},
       {"fuego", "incendio"},
       {"fuoco", "incendio"}}},
     {{{"brand"}, {}, {"incendie"}, {"Brand"}, {"incendio"}, {"incendio"}}}},
    // The object pronoun: Dutch haar and its unstressed ze.
    {"her",
     {{{"haar", "ze"}, {"her"}, {"la", "lui"}, {"sie", "ihr"}, {"la", "le"}, {"la", "le", "lei"}}},
     {{{"ze"}, {}, {"lui"}, {"ihr"}, {"le"}, {"le", "lei"}}}},
};

const char* const kCodes[6] = {"nl", "en", "fr", "de", "es", "it"};

std::set<std::string> Expected(const Words& words) {
    std::set<std::string> result;
    for (const char* w : words) result.insert(w);
    return result;
}

std::set<std::string> PartWords(const ConceptPart* part) {
    std::set<std::string> result;
    for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext())
        result.insert(Utf8(m->GetWord()));
    return result;
}

class Translations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProgramDir().empty()) << "QV_PROGRAM_DIR is not set";
        lib_.SetDirectory(ProgramDir().c_str());
    }
    ConceptLib lib_;
};

TEST_F(Translations, EveryLanguagePairGivesTheMeaningsWordsAndSynonyms) {
    for (int source = 0; source < 6; ++source) {
        for (int target = 0; target < 6; ++target) {
            if (source == target) continue;
            ASSERT_EQ(lib_.SelectLanguages(source, target), ConceptLib::kSelected)
                << kCodes[source] << "-" << kCodes[target];
            for (const Meaning& m : kMeanings) {
                const char* word = m.words[source].front();
                SCOPED_TRACE(std::string(m.name) + " " + kCodes[source] + "-" + kCodes[target] + " " + word);
                const int16_t count = lib_.LookUp(Cp437(word).c_str());
                ASSERT_GT(count, 0);
                int found = -1;
                for (int i = 0; i < count && found < 0; ++i) {
                    if (PartWords(lib_.GetSourcePart(i)) == Expected(m.words[source]) &&
                        PartWords(lib_.GetTargetPart(i)) == Expected(m.words[target]))
                        found = i;
                }
                ASSERT_GE(found, 0) << "no result with the meaning's words on both sides";

                // The looked-up word is the source part's current member; the rings flag its synonyms.
                ConceptPart* part = lib_.GetSourcePart(found);
                ASSERT_NE(part->GetCurrentMember(), nullptr);
                EXPECT_EQ(Utf8(part->GetCurrentMember()->GetWord()), word);
                lib_.MarkSynonyms(found);
                std::set<std::string> flagged;
                for (ConceptMember* w = part->GetFirst(); w != nullptr; w = w->GetNext())
                    if (w->IsSynonym() && Utf8(w->GetWord()) != word) flagged.insert(Utf8(w->GetWord()));
                EXPECT_EQ(flagged, Expected(m.synonyms[source]));
            }
        }
    }
}

// Region items (k) mark the words of one region only: the English word that both British and American
// English use carries none.
TEST_F(Translations, OnlyRegionalWordsCarryARegion) {
    struct Case {
        const char* word;
        const char* dutch; // the Dutch word of the meaning
        int16_t region;    // the k item, -1 for none
    } cases[] = {{"plane", "vliegtuig", -1},
                 {"airplane", "vliegtuig", 3},
                 {"aircraft", "vliegtuig", -1},
                 {"flat", "appartement", 2},
                 {"apartment", "appartement", 3}};
    ASSERT_EQ(lib_.SelectLanguages(1, 0), ConceptLib::kSelected);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const int16_t count = lib_.LookUp(c.word);
        int checked = 0;
        for (int i = 0; i < count; ++i) {
            if (PartWords(lib_.GetTargetPart(i)).count(c.dutch) == 0) continue;
            for (ConceptMember* m = lib_.GetSourcePart(i)->GetFirst(); m != nullptr; m = m->GetNext()) {
                if (Utf8(m->GetWord()) != c.word) continue;
                EXPECT_EQ(m->GetAttributes().NumberOf('k'), c.region);
                ++checked;
            }
        }
        EXPECT_EQ(checked, 1) << "the word, once, in the meaning of " << c.dutch;
    }
}

} // namespace
