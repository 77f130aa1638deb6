// mkrsc: builds the resource file "quilvera.rsc" from readable sources (format in tools/rscsource.h).

#include "tools/fileio.h"
#include "tools/rscsource.h"
#include "tools/rscwriter.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char kUsage[] = "usage: mkrsc [-o OUT] [--lines-per-block N] [--letter-table] SOURCE...\n"
                      "  Builds the resource file OUT (default quilvera.rsc) from the SOURCE files, UTF-8\n"
                      "  texts of [part0] .. [part5] sections; the texts are stored in code page 437.\n";

// The chunk writer takes a preamble of 2 to 82 bytes with no 0x1A after its first two; this one
// has 25. The writer adds the closing 0x1A itself, so it must not appear here.
const char kPreamble[] = "Quilvera resource texts\r\n";

} // namespace

// Returns 2 for a bad command line and 1 when a source, the build or the write fails. Output
// starts only after every source has parsed without error and the whole file is built in memory,
// so a failed run leaves an existing output as it was.
int main(int argc, char** argv) {
    std::string output = "quilvera.rsc";
    std::vector<std::string> sources;
    ResourceFileOptions options;
    options.preamble = kPreamble;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // As the last argument, -o has no value, fails this test and ends in the unknown-option
        // branch with the usage text.
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--lines-per-block" && i + 1 < argc) {
            const std::string n = argv[++i];
            int value = 0;
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
            // from_chars stops at the first non-digit, so 16k yields 16 and only the end test
            // rejects it. The upper bound keeps the cast to uint16_t lossless.
            if (ec != std::errc() || end != n.data() + n.size() || value < 1 || value > 32767) {
                std::cerr << "mkrsc: --lines-per-block needs a number from 1 to 32767\n";
                return 2;
            }
            options.linesPerBlock = static_cast<uint16_t>(value);
        } else if (arg == "--letter-table") {
            options.letterTable = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << kUsage;
            return 2;
        } else {
            sources.push_back(arg);
        }
    }
    if (sources.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    RscSourceParser parser;
    for (const std::string& source : sources) {
        std::string text;
        if (!ReadAll(source, text)) {
            std::cerr << "mkrsc: cannot read " << source << '\n';
            return 1;
        }
        parser.Parse(text, source);
    }
    // Tested after the loop, so one run reports the errors of all sources together.
    if (!parser.Errors().empty()) {
        for (const std::string& e : parser.Errors()) std::cerr << e << '\n';
        return 1;
    }
    std::string error;
    const std::optional<std::string> file = BuildResourceFile(parser.Parts(), options, &error);
    if (!file) {
        std::cerr << "mkrsc: " << error << '\n';
        return 1;
    }
    if (!WriteAll(output, *file)) {
        std::cerr << "mkrsc: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
