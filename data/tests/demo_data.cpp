#include "data/tests/demo_data.h"

#include <cstdlib>

#include "tools/cp437.h"

const char* const kStems[6] = {"dutch", "english", "french", "german", "spanish", "italian"};

std::string ProgramDir() {
    const char* dir = std::getenv("QV_PROGRAM_DIR");
    if (dir == nullptr || *dir == '\0') return {};
    std::string result = dir;
    if (result.back() != '/') result += '/';
    return result;
}

std::string DataFile(const std::string& name) {
    return ProgramDir() + name;
}

std::string Cp437(const std::string& utf8) {
    std::string out;
    return Utf8ToCp437(utf8, out) ? out : std::string();
}

std::string Utf8(const char* cp437) {
    return cp437 == nullptr ? std::string() : Cp437ToUtf8(cp437);
}
