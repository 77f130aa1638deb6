// szddpack: compresses files into the format that the installer expands (tools/szdd.h).
//
//   szddpack -o <output> <file>          one file into the named output
//   szddpack [-d <directory>] <file>...  each file under its compressed name (quilvera -> quilvera._,
//                                        quilvera.hlp -> quilvera.hl_), beside it or in the directory
//
// Exit status 0, or 1 with a message.
#include "tools/szdd.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: szddpack -o <output> <file>\n"
                 "       szddpack [-d <directory>] <file>...\n";
    return 1;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    std::string output, directory;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "-o" || arg == "-d") && i + 1 < argc) {
            (arg == "-o" ? output : directory) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.empty() || (!output.empty() && (inputs.size() != 1 || !directory.empty()))) return Usage();

    for (const std::string& input : inputs) {
        std::string target = output;
        if (target.empty() && !directory.empty())
            target = directory + "/" + szddpack::CompressedName(BaseName(input));
        std::string error;
        if (!szddpack::CompressFile(input, target, error)) {
            std::cerr << "szddpack: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
