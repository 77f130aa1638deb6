/*
 * Reads command texts with a recursive descent parser, and writes single arguments in the form
 * that parser accepts. Commands loops over Command, which calls Args for a parenthesized list, and
 * Args calls Arg for each element; they share one position in the text, which only moves forward.
 * The first failure passes up through all of them as false, without any attempt to resume.
 */
#include "platform/dde/progcmd.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsSyntax(char c) {
    return c == ',' || c == '(' || c == ')' || c == '[' || c == ']' || c == '"';
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // A command is appended only once its ']' has been read, so after a failure out holds the
    // complete commands before it. A text that is empty or all white space succeeds with no
    // commands.
    bool Commands(std::vector<ProgmanCommand>& out) {
        SkipSpace();
        while (pos_ < s_.size()) {
            ProgmanCommand command;
            if (!Command(command)) return false;
            out.push_back(std::move(command));
            SkipSpace();
        }
        return true;
    }

private:
    bool Command(ProgmanCommand& command) {
        if (!Take('[')) return false;
        SkipSpace();
        size_t start = pos_;
        while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
        if (pos_ == start) return false;
        command.Name = std::string(s_.substr(start, pos_ - start));
        SkipSpace();
        if (Take('(') && !Args(command.Args)) return false;
        SkipSpace();
        return Take(']');
    }

    // After '(': the arguments up to and including ')'.
    bool Args(std::vector<std::string>& args) {
        SkipSpace();
        // Tested before the loop because Arg accepts an empty argument: "()" gives no arguments,
        // while "(a,)" gives two, the second empty.
        if (Take(')')) return true;
        for (;;) {
            std::string arg;
            if (!Arg(arg)) return false;
            args.push_back(std::move(arg));
            SkipSpace();
            if (Take(')')) return true;
            // Also catches text after a closing quote, as in ("a"b), and a list that the text ends
            // without closing.
            if (!Take(',')) return false;
        }
    }

    bool Arg(std::string& arg) {
        SkipSpace();
        if (Take('"')) {
            size_t end = s_.find('"', pos_);
            if (end == std::string_view::npos) return false;
            arg = std::string(s_.substr(pos_, end - pos_));
            pos_ = end + 1;
            return true;
        }
        size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != ')') {
            // The loop has already stopped at ',' and ')', so this refuses a bracket, an opening
            // parenthesis or a quote inside an unquoted argument, such as a(b.
            if (IsSyntax(s_[pos_])) return false;
            ++pos_;
        }
        size_t end = pos_;
        while (end > start && IsSpace(s_[end - 1])) --end;
        arg = std::string(s_.substr(start, end - start));
        return true;
    }

    bool Take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void SkipSpace() {
        while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

} // namespace

bool ParseProgmanCommands(std::string_view text, std::vector<ProgmanCommand>& commands) {
    return Parser(text).Commands(commands);
}

bool QuoteProgmanArgument(std::string_view text, std::string& out) {
    bool quote = false;
    for (char c : text) {
        if (c == '"') return false;
        if (IsSyntax(c)) quote = true;
    }
    // Arg trims white space from an unquoted argument, so text with such an edge keeps it only in
    // quotes. The empty test must come first, since front and back need a character.
    if (!text.empty() && (IsSpace(text.front()) || IsSpace(text.back()))) quote = true;
    out = quote ? "\"" + std::string(text) + "\"" : std::string(text);
    return true;
}

bool SameProgmanName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}
