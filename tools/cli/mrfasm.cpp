// mrfasm: assembles morphology sources (notation in tools/mrfasm.h) into a morphology file, and
// disassembles morphology files and book images.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/fileio.h"
#include "tools/mrfasm.h"

namespace {

const char kUsage[] =
    "usage: mrfasm [-o OUT] [--image] [--preamble TEXT] [--werror] SOURCE...\n"
    "       mrfasm --disasm FILE [-o OUT]\n"
    "  Assembles the books of the SOURCE files into the morphology file OUT (default: the first\n"
    "  SOURCE with the extension .mrf), or with --image the one book into a bare book image.\n"
    "  --disasm prints a morphology file or book image in the source notation.\n";

// Only a dot after the last slash counts as an extension: "src/verbs.txt" gives "src/verbs.mrf",
// while "src.v2/verbs" has its dot in the directory part and becomes "src.v2/verbs.mrf".
std::string DefaultOutput(const std::string& source) {
    const std::size_t slash = source.find_last_of('/');
    const std::size_t dot = source.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExt ? source.substr(0, dot) : source) + ".mrf";
}

// Returns the exit status for main: 1 after a message when reading, decoding or writing fails,
// else 0. Without an output name the text goes to standard output, so messages are kept on
// standard error.
int Disassemble(const std::string& path, const std::string& output) {
    std::string bytes, text, error;
    if (!ReadAll(path, bytes)) {
        std::cerr << "mrfasm: cannot read " << path << '\n';
        return 1;
    }
    if (!DisassembleFile(bytes, text, error)) {
        std::cerr << "mrfasm: " << path << ": " << error << '\n';
        return 1;
    }
    if (output.empty()) {
        std::cout << text;
        return std::cout.good() ? 0 : 1;
    }
    if (!WriteAll(output, text)) {
        std::cerr << "mrfasm: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> sources;
    std::string output, preamble, disasm;
    bool image = false, werror = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after an option and advances the captured loop index, so the loop
        // does not see the value again as a SOURCE. The next argument is taken as it stands, even
        // when it begins with a dash; false means that the option was the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "-o") {
            // The comma operator prints the usage first and then yields 2, the status for a bad
            // command line; failures in the work itself return 1.
            if (!value(output)) return std::cerr << kUsage, 2;
        } else if (arg == "--preamble") {
            if (!value(preamble)) return std::cerr << kUsage, 2;
        } else if (arg == "--disasm") {
            if (!value(disasm)) return std::cerr << kUsage, 2;
        } else if (arg == "--image") {
            image = true;
        } else if (arg == "--werror") {
            werror = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "mrfasm: unknown option " << arg << '\n' << kUsage;
            return 2;
        } else {
            sources.push_back(arg);
        }
    }
    // Disassembly takes its one file from the option's value, so a SOURCE beside it is refused. Of
    // the other options only -o is passed on.
    if (!disasm.empty()) {
        if (!sources.empty()) return std::cerr << kUsage, 2;
        return Disassemble(disasm, output);
    }
    if (sources.empty()) return std::cerr << kUsage, 2;

    std::vector<AsmBook> books;
    // Kept as a flag so that the messages of all readable sources are printed before the run gives
    // up. A source that cannot be read ends the run at once.
    bool failed = false;
    for (const std::string& path : sources) {
        std::string text;
        if (!ReadAll(path, text)) {
            std::cerr << "mrfasm: cannot read " << path << '\n';
            return 1;
        }
        AsmOutput result = AssembleMorphology(text, path);
        for (const AsmMessage& m : result.messages) {
            std::cerr << m.Format() << '\n';
            // Warnings are printed either way; --werror only makes them count as failures.
            if (m.isError || werror) failed = true;
        }
        // Books gather in command-line order, and in source order within each file.
        for (AsmBook& b : result.books) books.push_back(std::move(b));
    }
    if (failed) return 1;
    // Also applies to --image, whose default name therefore ends in .mrf too.
    if (output.empty()) output = DefaultOutput(sources.front());

    std::string bytes, error;
    if (image) {
        // The count covers all sources together, so two files with one book each are refused.
        if (books.size() != 1) {
            std::cerr << "mrfasm: --image wants exactly one book, the sources hold " << books.size() << '\n';
            return 1;
        }
        bytes = BuildImage(books.front().image, &error);
    } else {
        bytes = BuildMorphologyFile(books, preamble, &error);
    }
    // Both builders are taken to have failed when they return no bytes, and error then holds the
    // reason.
    if (bytes.empty()) {
        std::cerr << "mrfasm: " << error << '\n';
        return 1;
    }
    if (!WriteAll(output, bytes)) {
        std::cerr << "mrfasm: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
