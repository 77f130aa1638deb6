// Morphology assembler sources: a fuzzed source assembled; every book it yields must load, must
// disassemble into a text that assembles to the same image (or, for a book with a string operand
// outside its string table, that the assembler refuses), and is run from its first start codes; the
// morphology file of all books must disassemble again.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/mrfoperands.h"
#include "morph/mbook.h"
#include "morph/menviron.h"
#include "tools/mrfasm.h"
#include "tools/mrfimage.h"
#include "tools/mrfisa.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxStartCodes = 8;

using qvfuzz::HasStringOperandOutsideTable;

void CheckBook(const AsmBook& book) {
    std::string error;
    const std::string bytes = BuildImage(book.image, &error);
    qvfuzz::Check(!bytes.empty(), "an assembled book has no image");
    std::istringstream in(bytes, std::ios::binary);
    MBook loaded;
    if (loaded.Read(in, bytes.size()) != MBook::kBookOk)
        qvfuzz::Fail("an assembled book does not load", book.name);

    // A string operand outside the string table (written as raw words) is shown as its number, which
    // the assembler refuses: in the string table laid out anew it could name a string.
    const std::string text = DisassembleBook(book.name, book.image);
    AsmOutput again = AssembleMorphology(text, "disassembly");
    std::string messages;
    for (const AsmMessage& m : again.messages)
        if (m.isError) messages += m.Format() + "\n";
    if (HasStringOperandOutsideTable(book.image)) {
        if (!again.books.empty())
            qvfuzz::Fail("a notation with a string operand outside the string table assembles", text);
    } else if (!messages.empty() || again.books.size() != 1 || BuildImage(again.books[0].image) != bytes) {
        qvfuzz::Fail("a disassembled book does not assemble to the same image", messages + text);
    }

    for (int code = -1; code < loaded.CodeCount() && code < kMaxStartCodes; ++code) {
        MEnviron env;
        env.SetPart1("lopen");
        env.SetPart2("op");
        env.AllocForms(loaded.TotalForms());
        env.SetStartCode(static_cast<int16_t>(code));
        loaded.Run(env);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AsmOutput out =
        AssembleMorphology(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.mrfs");
    for (const AsmMessage& m : out.messages)
        qvfuzz::Check(m.line >= 0 && m.file == "fuzz.mrfs" && !m.text.empty(),
                      "a message without place or text");
    for (const AsmBook& book : out.books) CheckBook(book);

    std::string error;
    const std::string file = BuildMorphologyFile(out.books, {}, &error);
    if (!file.empty()) {
        std::string text;
        if (!DisassembleFile(file, text, error))
            qvfuzz::Fail("an assembled morphology file does not disassemble", error);
    }
    return 0;
}
