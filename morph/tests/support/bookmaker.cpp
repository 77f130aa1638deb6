/*
 * Builds small morphology books for tests, from instruction words or from assembler source, and
 * runs them. A BookMaker collects names and word lists in its image; Bytes turns that into the
 * binary form, and Load reads it back through BookFromBytes, so each book passes through the real
 * reader. RunBook then executes a book and copies its result and forms out of a temporary
 * environment.
 */
#include "morph/tests/support/bookmaker.h"

#include <gtest/gtest.h>

#include <sstream>

// Instruction words have 16 bits, so the offset must stay below 65536 to survive the cast.
uint16_t BookMaker::Str(const char* text) {
    return static_cast<uint16_t>(image.Intern(text));
}

BookMaker& BookMaker::Component(const char* name) {
    image.components.push_back(Str(name));
    return *this;
}

BookMaker& BookMaker::Variant(const char* name, uint16_t forms) {
    image.variants.push_back({Str(name), forms});
    return *this;
}

// Call order sets the block numbers, so inserting a block shifts the later ones.
BookMaker& BookMaker::Code(std::vector<uint16_t> words) {
    image.codes.push_back(std::move(words));
    return *this;
}

BookMaker& BookMaker::Rule(std::vector<uint16_t> words) {
    image.rules.push_back(std::move(words));
    return *this;
}

std::string BookMaker::Bytes() const {
    return BuildImage(image);
}

std::unique_ptr<MBook> BookMaker::Load() const {
    int result = -1;
    auto book = BookFromBytes(Bytes(), &result);
    // Only records the failure; the caller still gets a book object.
    EXPECT_EQ(result, MBook::kBookOk);
    return book;
}

// Returns the book even when Read refuses the bytes, so callers check the result code, which they
// may skip by passing null.
std::unique_ptr<MBook> BookFromBytes(const std::string& bytes, int* result) {
    std::istringstream in(bytes);
    auto book = std::make_unique<MBook>();
    const int r = book->Read(in);
    if (result) *result = r;
    return book;
}

RunOutcome RunBook(const MBook& book, const char* part1, int16_t startCode, const char* part2) {
    MEnviron env;
    // One slot per form in the book has to exist before the run.
    env.AllocForms(book.TotalForms());
    env.SetPart1(part1);
    env.SetPart2(part2);
    env.SetStartCode(startCode);
    RunOutcome out;
    out.result = book.Run(env);
    // Copies the texts, since the environment ends with this function.
    for (int i = 0; i < env.FormSlotCount(); ++i)
        out.forms.push_back(env.GetForm(i) ? env.GetForm(i) : "<none>");
    return out;
}

std::unique_ptr<MBook> AssembleBook(const std::string& source) {
    AsmOutput out = AssembleMorphology(source, "test.mrs");
    for (const AsmMessage& m : out.messages) ADD_FAILURE() << m.Format();
    // An empty book instead of null lets a test with a failed source go on without a null pointer.
    if (out.books.empty()) return std::make_unique<MBook>();
    int result = -1;
    // Takes the bare image of the first book, without the wrapping of a whole morphology file;
    // further books in the source are ignored.
    auto book = BookFromBytes(BuildImage(out.books.front().image), &result);
    EXPECT_EQ(result, MBook::kBookOk);
    return book;
}
