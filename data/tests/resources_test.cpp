// The resource texts the program looks up in the Dutch part of quilvera.rsc: a description of every
// attribute item that the word databases use (the status bar), and a label for every form group of
// every morphology book (the morphology window).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "data/tests/demo_data.h"
#include "engine/attributes.h"
#include "engine/chunkfile.h"
#include "engine/reader.h"
#include "engine/rscman.h"
#include "engine/strlist.h"
#include "morph/mbook.h"

namespace {

// Each test runs on its own RscMan, opened anew, so no test depends on what another one selected.
// A fatal failure in SetUp makes GoogleTest skip the test body, which may therefore count on an
// open file with part 0 selected.
class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProgramDir().empty()) << "QV_PROGRAM_DIR is not set";
        ASSERT_EQ(rsc_.Open(DataFile("quilvera.rsc").c_str()), 0);
        ASSERT_EQ(rsc_.SelectPart(0), 0);
    }
    RscMan rsc_;
};

// The set keeps one entry per letter and number, however many words carry the item: "h4f12x" adds
// ('h', 4), ('f', 12) and ('x', 0).
void AddItems(const Attributes& attributes, std::set<std::pair<char, int16_t>>& items) {
    for (int i = 0; i < attributes.Count(); ++i) {
        const AttributeItem item = attributes.GetItem(i);
        items.insert({item.letter, item.number});
    }
}

TEST_F(Resources, EveryAttributeItemOfTheWordDatabasesHasADutchDescription) {
    std::set<std::pair<char, int16_t>> items;
    for (const char* stem : kStems) {
        Reader reader(DataFile(std::string(stem) + ".wdb").c_str());
        ASSERT_NE(reader.GetStream(), nullptr) << stem;
        // Records are numbered from 1 and the first null record ends the walk. The bound keeps
        // ++number within int16_t.
        for (int16_t number = 1; reader.ReadConceptRecord(number) != nullptr && number < 32767; ++number) {
            Attributes header;
            StrList tokens;
            ASSERT_EQ(reader.ReadConceptHeader(number, header, tokens), 0);
            AddItems(header, items);
            std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(number));
            for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext())
                AddItems(m->GetAttributes(), items);
        }
    }
    // Parts of speech, subject fields and word attributes at the least.
    for (char letter : {'h', 'f', 'g'})
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](auto& i) { return i.first == letter; }))
            << letter;
    // EXPECT instead of ASSERT, so that one run reports every item without a description. The
    // buffer is emptied for each item, or the previous text could hide a missing one.
    for (const auto& [letter, number] : items) {
        char text[250] = "";
        EXPECT_EQ(rsc_.GetItemText(letter, number, text, sizeof text), 0) << letter << number;
        EXPECT_STRNE(text, "") << letter << number;
    }
    // Texts as the status bar shows them.
    char text[250];
    // ASSERT here because text has no initial value: after a failed look-up the comparison would
    // read an unset buffer.
    ASSERT_EQ(rsc_.GetItemText('h', 7, text, sizeof text), 0);
    EXPECT_EQ(Utf8(text), "zelfstandig naamwoord");
    ASSERT_EQ(rsc_.GetItemText('g', 1, text, sizeof text), 0);
    EXPECT_EQ(Utf8(text), "mannelijk");
}

TEST_F(Resources, EveryFormGroupOfEveryBookHasALabel) {
    int books = 0;
    for (const char* stem : kStems) {
        std::ifstream in(DataFile(std::string(stem) + ".mrf"), std::ios::binary);
        ASSERT_TRUE(in) << stem;
        FileContents chunks;
        ASSERT_EQ(chunks.Read(in), 0) << stem;
        ASSERT_GE(chunks.Count(), 3) << stem << ": nouns, verbs and adjectives";
        for (int i = 0; i < chunks.Count(); ++i) {
            // Reading up to the end can leave the stream in a failed state, in which seekg does
            // nothing, so the state is cleared before each jump to a book.
            in.clear();
            in.seekg(chunks.GetOffset(i));
            MBook book(in);
            // A book without variants would skip the label loop and pass unchecked.
            ASSERT_GT(book.VariantCount(), 0) << stem << " " << chunks.GetName(i);
            ++books;
            for (int v = 0; v < book.VariantCount(); ++v) {
                char label[120] = "";
                EXPECT_EQ(rsc_.GetText(book.VariantName(v), label, sizeof label), 0)
                    << stem << " " << chunks.GetName(i) << " " << book.VariantName(v);
                EXPECT_STRNE(label, "") << book.VariantName(v);
            }
        }
    }
    // 6 * 4 - 1 = 23; the exact total catches a book that is missing from a file.
    EXPECT_EQ(books, 6 * 4 - 1) << "four books a language, English without a second adjective book";
    char label[120];
    ASSERT_EQ(rsc_.GetText("vd", label, sizeof label), 0);
    EXPECT_EQ(Utf8(label), "Voltooid deelwoord");
}

} // namespace
