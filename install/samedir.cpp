/*
 * Turns the directory texts of the fields into paths and decides whether two of them are one
 * directory. NormalDirectory works on the text alone, while SameDirectory also asks the file
 * system.
 */
#include "install/samedir.h"

#include <filesystem>
#include <system_error>

namespace installer {

namespace fs = std::filesystem;

namespace {

std::string Canonical(const std::string& text) {
    std::error_code ec;
    // An empty text counts as the current directory here, whereas AbsoluteDirectory and
    // NormalDirectory keep it empty.
    fs::path absolute = fs::absolute(text.empty() ? fs::path(".") : fs::path(text), ec);
    if (ec) absolute = fs::path(text);
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    // If the links cannot be resolved, the comparison falls back to the plain text form.
    if (ec) canonical = absolute.lexically_normal();
    std::string s = canonical.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

std::string AbsoluteDirectory(const std::string& text) {
    if (text.empty() || text[0] == '/') return text;
    std::error_code ec;
    fs::path absolute = fs::absolute(text, ec);
    return ec ? text : absolute.string();
}

std::string NormalDirectory(const std::string& text) {
    if (text.empty()) return text;
    // Normalising can leave a final slash: "/a/b/." becomes "/a/b/", and the loop below makes it
    // "/a/b". The size test keeps the root "/".
    std::string s = fs::path(AbsoluteDirectory(text)).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string PathIn(const std::string& directory, const std::string& name) {
    if (!directory.empty() && directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

bool HoldsUnshownCharacter(const std::string& text) {
    return text.find("\xEF\xBF\xBD") != std::string::npos;
}

bool SameDirectory(const std::string& source, const std::string& target) {
    if (EqualIgnoringAsciiCase(Canonical(source), Canonical(target))) return true;
    std::error_code ec;
    // Reached when the spellings differ. A path that does not exist gives false, through the
    // result or through ec.
    return fs::equivalent(source.empty() ? "." : source, target.empty() ? "." : target, ec) && !ec;
}

} // namespace installer
