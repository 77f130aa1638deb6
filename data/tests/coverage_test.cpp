// Every morphology code in the word databases generates: for every member with a morphology code, in
// every concept of every language, each alternative of the code gives an environment whose forms of the
// first book are all there and none empty; so are the second book's when the code has a second group.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/tests/demo_data.h"
#include "engine/attributes.h"
#include "engine/reader.h"
#include "engine/strlist.h"
#include "morph/morpher.h"

namespace {

TEST(MorphologyCoverage, EveryCodeOfEveryWordDatabaseGeneratesAllForms) {
    ASSERT_FALSE(ProgramDir().empty()) << "QV_PROGRAM_DIR is not set";
    Morpher morpher;
    morpher.SetDirectory(ProgramDir().c_str());
    int concepts[6] = {};
    for (int language = 0; language < 6; ++language) {
        Reader reader(DataFile(std::string(kStems[language]) + ".wdb").c_str());
        ASSERT_NE(reader.GetStream(), nullptr) << kStems[language];
        int members = 0;
        for (int16_t number = 1; reader.ReadConceptRecord(number) != nullptr && number < 32767; ++number) {
            concepts[language] = number;
            Attributes header;
            StrList tokens;
            ASSERT_EQ(reader.ReadConceptHeader(number, header, tokens), 0);
            const int16_t partOfSpeech = header.NumberOf('h');
            std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(number));
            for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext()) {
                const char* code = m->GetMorphology();
                if (code == nullptr) continue;
                ++members;
                SCOPED_TRACE(std::string(kStems[language]) + " concept " + std::to_string(number) + " " +
                             Utf8(m->GetWord()) + " " + code);
                morpher.SetWordClass(partOfSpeech);
                morpher.SetLanguage(static_cast<int16_t>(language));
                morpher.SetMorphCode(code);
                morpher.SetWord(m->GetWord());
                const int16_t alternatives = morpher.ParadigmCount();
                ASSERT_GT(alternatives, 0);
                const bool secondGroup = std::strchr(code, '-') != nullptr;
                for (int a = 0; a < alternatives; ++a) {
                    std::unique_ptr<MEnviron> env = morpher.Generate(a);
                    ASSERT_NE(env, nullptr) << "alternative " << a;
                    const int book1Rows = morpher.Book1()->VariantCount();
                    for (int row = 0; row < morpher.VariantCount(); ++row) {
                        if (row >= book1Rows && !secondGroup) continue;
                        for (int f = 0; f < morpher.FormCount(row); ++f) {
                            const char* form = env->GetForm(morpher.FormSlot(row, f));
                            ASSERT_NE(form, nullptr) << morpher.VariantName(row) << " " << f;
                            EXPECT_STRNE(form, "") << morpher.VariantName(row) << " " << f;
                        }
                    }
                }
            }
        }
        EXPECT_GT(members, 0) << kStems[language];
    }
    // Concept numbers agree across the six databases, so every sweep went through all of them.
    for (int language = 1; language < 6; ++language)
        EXPECT_EQ(concepts[language], concepts[0]) << kStems[language];
}

} // namespace
