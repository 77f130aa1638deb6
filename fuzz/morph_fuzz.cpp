// Morphology files: the books of a fuzzed morphology file loaded and run, both by the facade for a word
// and its morphology code and directly for each start code. Every chunk that holds an image is loaded by
// the book loader and parsed by the tools' image reader, which must accept and refuse the same images.
// The notation of an accepted image must assemble into a book that loads and runs as the image does,
// unless the image has a string operand outside its string table: then the notation must be refused.
//
// Input: the morphology file, then (after part separators) the word, its morphology code, and two
// control bytes: the language index and the word class letter (else those of the file's first chunk).
#include "engine/chunkfile.h"
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/mrfoperands.h"
#include "morph/mbook.h"
#include "morph/menviron.h"
#include "morph/morpher.h"
#include "tools/mrfasm.h"
#include "tools/mrfimage.h"
#include "tools/mrfisa.h"

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxGenerations = 6;
constexpr int kMaxStartCodes = 8;

void CheckForms(const MEnviron& env) {
    for (int i = 0; i < env.FormSlotCount(); ++i)
        if (const char* form = env.GetForm(i)) qvfuzz::Check(std::strlen(form) < 4096, "a form without end");
}

// The result and the forms of one run of a book from a start code.
struct Run {
    int16_t result = 0;
    std::vector<std::optional<std::string>> forms;
    bool operator==(const Run&) const = default;
};

Run RunBook(const MBook& book, int code, const char* word) {
    MEnviron env;
    env.SetPart1(word);
    env.SetPart2("op");
    env.AllocForms(book.TotalForms());
    env.SetStartCode(static_cast<int16_t>(code));
    Run run;
    run.result = book.Run(env);
    CheckForms(env);
    for (int i = 0; i < env.FormSlotCount(); ++i) {
        const char* form = env.GetForm(i);
        run.forms.push_back(form ? std::optional<std::string>(form) : std::nullopt);
    }
    return run;
}

using qvfuzz::HasStringOperandOutsideTable;

// The loader and the image reader on one chunk; the round trip through the notation; a run per start
// code of an accepted book.
void CheckChunk(const std::string& file, const FileContents& directory, int i, const char* word) {
    const std::string bytes =
        file.substr(static_cast<size_t>(directory.GetOffset(i)), static_cast<size_t>(directory.GetLength(i)));
    std::istringstream in(bytes, std::ios::binary);
    MBook book;
    const int loaded = book.Read(in, bytes.size());
    MrfImage image;
    std::string error;
    const bool parsed = ParseImage(bytes, image, error);
    qvfuzz::Check(loaded == MBook::kBookOk || loaded == MBook::kBookBad, "an unknown result of Read");
    qvfuzz::Check(parsed == (loaded == MBook::kBookOk),
                  "the loader and the image reader disagree on an image");
    if (!parsed) return;
    qvfuzz::Check(book.TotalForms() <= MBook::kMaxBookForms, "a book of too many forms");

    // The notation names strings by their text, so assembling it lays the string table out anew. A book
    // with a string operand outside its table must not assemble from it at all; any other must assemble
    // into a book that runs as this one does. Only a jump into the middle of an instruction, which the
    // assembler warns of, may run an operand word whose value the new layout changes.
    qvfuzz::Check(!BuildImage(image, &error).empty(), "an accepted image cannot be built again");
    const std::string text = DisassembleBook("M0V1", image);
    const AsmOutput again = AssembleMorphology(text, "disassembly");
    const bool outside = HasStringOperandOutsideTable(image);
    std::string messages;
    bool jumpsIntoInstructions = false;
    for (const AsmMessage& m : again.messages) {
        if (m.isError) messages += m.Format() + "\n";
        if (m.text.find("jump into the middle of an instruction") != std::string::npos)
            jumpsIntoInstructions = true;
    }
    const MBook* copy = nullptr;
    MBook reassembled;
    if (outside) {
        qvfuzz::Check(text.find(kMrfOutsideStringTable) != std::string::npos,
                      "a string operand outside the string table is not marked in the notation");
        if (!again.books.empty())
            qvfuzz::Fail("a notation with a string operand outside the string table assembles", text);
    } else {
        if (!messages.empty() || again.books.size() != 1)
            qvfuzz::Fail("the notation of an accepted image does not assemble", messages + text);
        const std::string built = BuildImage(again.books[0].image);
        std::istringstream builtIn(built, std::ios::binary);
        qvfuzz::Check(reassembled.Read(builtIn, built.size()) == MBook::kBookOk,
                      "a reassembled book does not load");
        if (!jumpsIntoInstructions) copy = &reassembled;
    }

    for (int code = -1; code < book.CodeCount() && code < kMaxStartCodes; ++code) {
        const Run run = RunBook(book, code, word);
        if (copy != nullptr && RunBook(*copy, code, word) != run)
            qvfuzz::Fail("the notation of an accepted image assembles into a book that runs otherwise", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    const auto parts = qvfuzz::SplitParts(data, size, 4);
    const std::string file(parts[0]);
    const std::string path = qvfuzz::WorkFile("dutch.mrf");
    qvfuzz::WriteFile(path, file);
    const std::string word = parts.size() > 1 ? std::string(parts[1]) : "lopen";
    const std::string code = parts.size() > 2 ? std::string(parts[2]) : "0,1,2-0,1";

    FileContents directory;
    {
        std::istringstream in(file, std::ios::binary);
        if (directory.Read(in) != FileContents::kOk) directory.Clear();
    }
    for (int i = 0; i < directory.Count() && i < 16; ++i) CheckChunk(file, directory, i, word.c_str());

    Morpher morpher;
    morpher.SetMrfFile(path.c_str());
    morpher.SetWord(word.c_str());
    morpher.SetMorphCode(code.c_str());
    if (parts.size() > 3) {
        qvfuzz::Bytes control(parts[3]);
        morpher.SetLanguage(static_cast<int16_t>(control.Byte() % 6));
        morpher.SetWordClassLetter(static_cast<char>(control.Byte()));
    } else {
        const char* name = directory.Count() > 0 ? directory.GetName(0) : "";
        morpher.SetLanguage(static_cast<int16_t>(std::strlen(name) > 1 ? name[1] - '0' : 0));
        morpher.SetWordClassLetter(std::strlen(name) > 2 ? name[2] : 'V');
    }
    morpher.LoadIfReady();
    for (int n = 0; n < morpher.ParadigmCount() && n < kMaxGenerations; ++n) {
        std::unique_ptr<MEnviron> env = morpher.Generate(n);
        if (!env) continue;
        qvfuzz::Check(env->FormSlotCount() == morpher.TotalForms() || morpher.TotalForms() <= 0,
                      "the form slots differ from the books' forms");
        CheckForms(*env);
        for (int row = 0; row < morpher.VariantCount(); ++row) {
            morpher.VariantName(row);
            for (int form = 0; form < morpher.FormCount(row); ++form) {
                const int slot = morpher.FormSlot(row, form);
                qvfuzz::Check(slot >= -1 && slot < env->FormSlotCount(), "a form slot outside the table");
            }
        }
    }
    return 0;
}
