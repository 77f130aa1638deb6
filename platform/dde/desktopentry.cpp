/*
 * Builds the text of a desktop menu entry and puts it on disk. FormatDesktopEntry quotes the
 * program for Exec, passes the values through the escaping, which also checks their UTF-8, and
 * gives up at the first one refused. Results are collected in local strings and moved to the
 * caller's only on success. The other functions supply the file's name and directory and write the
 * finished text.
 */
#include "platform/dde/desktopentry.h"

#include "platform/dos/dos.h"

#include <cstdint>
#include <system_error>

namespace {

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before any byte past it is read.
        if (i + static_cast<size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr uint32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
        // kLowest is indexed by the number of following bytes. The bytes C0 80 decode to 0, below
        // the 0x80 that a two-byte form must reach, so they are refused as overlong.
        if (cp < kLowest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Escapes before touching out, so a refused value leaves no half-written line.
bool KeyValue(std::string& out, const char* key, std::string_view value) {
    std::string escaped;
    if (!EscapeDesktopValue(value, escaped)) return false;
    out += key;
    out += '=';
    out += escaped;
    out += '\n';
    return true;
}

} // namespace

bool EscapeDesktopValue(std::string_view text, std::string& out) {
    if (!IsUtf8(text)) return false;
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\r':
            result += "\\r";
            break;
        case ' ':
            // Readers skip blanks after the "=", so a plain leading blank would be lost; later
            // ones are kept as they are.
            result += i == 0 ? "\\s" : " ";
            break;
        default:
            // The cast keeps the bytes of multi-byte characters, negative where char is signed,
            // from passing for control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
            result += c;
        }
    }
    out = std::move(result);
    return true;
}

// For example, a$b becomes "a\$b" with its quotes. The value escaping that follows doubles the
// backslash, so the file holds "a\\$b"; a reader undoes the two layers in reverse order.
std::string QuoteExecArgument(std::string_view argument) {
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

bool FormatDesktopEntry(const DesktopEntry& entry, std::string& out) {
    if (entry.Name.empty() || entry.Program.empty() || entry.Program[0] != '/' ||
        entry.Program.find('%') != std::string::npos)
        return false;
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.4\n";
    // An empty working directory or icon counts as success and writes no line, while a refused
    // value ends the chain.
    bool ok = KeyValue(text, "Name", entry.Name) &&
              KeyValue(text, "Exec", QuoteExecArgument(entry.Program)) &&
              KeyValue(text, "TryExec", entry.Program) &&
              (entry.WorkingDirectory.empty() || KeyValue(text, "Path", entry.WorkingDirectory)) &&
              (entry.Icon.empty() || KeyValue(text, "Icon", entry.Icon));
    if (!ok) return false;
    text += "Terminal=false\nCategories=Office;Dictionary;\n";
    out = std::move(text);
    return true;
}

// A run of other characters only sets pendingDash, and the dash is written when a kept character
// follows. "My App (2)" gives "my-app-2": the blank and "(" make one dash, and the final ")" makes
// none.
std::string DesktopFileStem(std::string_view name) {
    std::string stem;
    bool pendingDash = false;
    for (char c : name) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
            keep = true;
        }
        if (!keep) {
            pendingDash = true;
            continue;
        }
        if (pendingDash && !stem.empty()) stem += '-';
        pendingDash = false;
        stem += c;
    }
    auto trim = [](char c) { return c == '-' || c == '.'; };
    size_t begin = 0;
    while (begin < stem.size() && trim(stem[begin])) ++begin;
    stem.erase(0, begin);
    // The end is trimmed after the cut, because cutting at 64 can itself leave a "-" or "." last.
    if (stem.size() > 64) stem.resize(64);
    while (!stem.empty() && trim(stem.back())) stem.pop_back();
    return stem.empty() ? "item" : stem;
}

// A variable that is unset, empty or relative is passed over, so the result is absolute or empty.
std::filesystem::path UserApplicationsDirectory(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::filesystem::path(xdgDataHome) / "applications";
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".local/share/applications";
    return {};
}

bool WriteDesktopFile(const std::filesystem::path& file, const std::string& contents) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The error code is tested, not the return value, which is also false when the directories
    // already exist.
    if (ec) return false;
    return dos::replace_file_whole(file.c_str(), contents.data(), contents.size()) == 0;
}
