/*
 * Finds the built data through an environment variable and converts between UTF-8 and code page
 * 437 for the tests. Form lookup matches a group name among the morpher's variants, turns group
 * and index into a slot and reads that slot from env. Lookup misses come back as marker texts, so
 * a failed comparison shows what was absent.
 */
#include "data/tests/demo_data.h"

#include <cstdlib>
#include <cstring>

#include "morph/morpher.h"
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

std::string WithoutLabel(const std::string& form) {
    if (form.empty() || form[0] != '[') return form;
    // For "[j'] aime" the search stops at 3, so the text starts at 5: "aime".
    const std::size_t close = form.find("] ");
    return close == std::string::npos ? form : form.substr(close + 2);
}

std::string FormText(const Morpher& morpher, const MEnviron& env, const char* group, int index) {
    for (int i = 0; i < morpher.VariantCount(); ++i) {
        if (std::strcmp(morpher.VariantName(i), group) != 0) continue;
        if (index >= morpher.FormCount(i)) return "<none>";
        const char* text = env.GetForm(morpher.FormSlot(i, index));
        return text ? Utf8(text) : "<none>";
    }
    return "<no group " + std::string(group) + ">";
}
