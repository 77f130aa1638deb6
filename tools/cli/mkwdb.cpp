// mkwdb: builds the six word databases (dutch.wdb, english.wdb, ...) from the lexicon source, or prints
// a word database back as text.
//
//   mkwdb [options] <file.lex | directory>...
//     -o, --out <dir>                 where the databases go (default: the current directory)
//     --no-letter-table               word-list index without the first-letter table
//     --lines-per-block <n>           word-list lines per index block (default: automatic)
//     --concept-lines-per-block <n>   concept records per index block (default: automatic)
//     --no-header                     write no header
//   mkwdb --dump <file.wdb>
//
// A directory stands for its *.lex files in file-name order. Exit status 0, or 1 with a message on
// the standard error stream (naming the source file and line where there is one).
#include "engine/conceptlib.h"
#include "tools/lexicon.h"
#include "tools/wdbdump.h"
#include "tools/wdbwriter.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: mkwdb [-o <dir>] [--no-letter-table] [--lines-per-block <n>]\n"
                 "             [--concept-lines-per-block <n>] [--no-header] <file.lex | dir>...\n"
                 "       mkwdb --dump <file.wdb>\n";
    return 1;
}

bool ParseCount(const char* text, uint16_t& value) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < 1 || n > 32767) return false;
    value = static_cast<uint16_t>(n);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--dump") {
        std::string error;
        if (!DumpWordDatabase(args[1], std::cout, error)) {
            std::cerr << "mkwdb: " << error << '\n';
            return 1;
        }
        return 0;
    }

    WdbOptions options;
    std::string outDir = ".";
    std::vector<std::string> sources;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((a == "-o" || a == "--out") && hasValue) {
            outDir = args[++i];
        } else if (a == "--no-letter-table") {
            options.letterTable = false;
        } else if (a == "--no-header") {
            options.header = false;
        } else if (a == "--lines-per-block" && hasValue) {
            if (!ParseCount(args[++i].c_str(), options.wordLinesPerBlock)) return Usage();
        } else if (a == "--concept-lines-per-block" && hasValue) {
            if (!ParseCount(args[++i].c_str(), options.conceptLinesPerBlock)) return Usage();
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            sources.push_back(a);
        }
    }
    if (sources.empty()) return Usage();

    LexiconParser parser;
    for (const std::string& source : sources) {
        std::error_code ec;
        const bool ok = std::filesystem::is_directory(source, ec) ? parser.ParseDirectory(source)
                                                                  : parser.ParseFile(source);
        if (!ok) {
            std::cerr << "mkwdb: " << parser.Error() << '\n';
            return 1;
        }
    }

    for (int language = 0; language < kLexiconLanguages; ++language) {
        const std::string path =
            (std::filesystem::path(outDir) / (std::string(ConceptLib::LanguageStem(language)) + ".wdb"))
                .string();
        std::string error;
        WdbStats stats;
        if (!WriteWordDatabase(parser.Result(), language, options, path, error, &stats)) {
            std::cerr << "mkwdb: " << error << '\n';
            return 1;
        }
        std::cout << path << ": " << stats.wordLines << " word-list lines (" << stats.wordLinesPerBlock
                  << " per block), " << stats.records << " concepts (" << stats.conceptLinesPerBlock
                  << " per block), " << stats.bytes << " bytes\n";
    }
    return 0;
}
