// mklexgen: writes a synthetic lexicon source (tools/lexgen.h) for benchmarks and large tests.
//
//   mklexgen [--concepts <n>] [--words <n>] [--languages <n>] [--seed <n>] [-o <file.lex>]
//
// Without -o the source goes to the standard output. Exit status 0, or 1 with a message.
#include "tools/fileio.h"
#include "tools/lexgen.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr
        << "usage: mklexgen [--concepts <n>] [--words <n>] [--languages <n>] [--seed <n>] [-o <file.lex>]\n";
    return 1;
}

bool ParseNumber(const std::string& text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && !*end && value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv) {
    LexGenOptions options;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        long n = 0;
        if (a == "-o") {
            output = v;
        } else if (a == "--concepts" && ParseNumber(v, 1, 32767, n)) {
            options.concepts = static_cast<int>(n);
        } else if (a == "--words" && ParseNumber(v, 0, 10000000, n)) {
            options.wordsPerLanguage = static_cast<int>(n);
        } else if (a == "--languages" && ParseNumber(v, 0, 6, n)) {
            options.languages = static_cast<int>(n);
        } else if (a == "--seed" && ParseNumber(v, 0, 0x7FFFFFFF, n)) {
            options.seed = static_cast<uint32_t>(n);
        } else {
            return Usage();
        }
    }
    if (output.empty()) {
        WriteSyntheticLexicon(std::cout, options);
        return std::cout ? 0 : 1;
    }
    if (!WriteAll(output, SyntheticLexicon(options))) {
        std::cerr << "mklexgen: " << output << ": cannot be written\n";
        return 1;
    }
    return 0;
}
