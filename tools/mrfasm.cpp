/*
 * Assembles the text source of morphology books into images and packs books into one chunk file.
 * The Assembler reads the source once: Lex cuts a line into tokens, and Statement and Instruction
 * collect blocks, labels and instructions in the open book. FinishBook, at the next book statement
 * or at the end, calls Encode, which turns names into numbers once the whole book is known, so a
 * jump may name a label further down. An error is recorded and reading goes on, but its book is
 * left out of the result. Constants are resolved while reading and must precede their use.
 */
#include "tools/mrfasm.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "tools/chunkwriter.h"
#include "tools/cp437.h"
#include "tools/mrfisa.h"

namespace {

// ---- Tokens

struct Token {
    enum Kind { Ident, Number, String, Bits, Colon, Equals } kind;
    std::string text;              // identifier; string bytes (code page 437)
    int64_t value = 0;             // number
    std::vector<std::string> bits; // the items of a bit list, as written
};

Token MakeToken(Token::Kind kind, std::string text, int64_t value = 0) {
    Token t{kind, std::move(text), value, {}};
    return t;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A name the morphology facade looks up: "M", a language digit 0 .. 5, V, N or A, 1 or 2.
bool IsChunkName(std::string_view name) {
    return name.size() == 4 && name[0] == 'M' && name[1] >= '0' && name[1] <= '5' &&
           std::string_view("VNA").find(name[2]) != std::string_view::npos &&
           (name[3] == '1' || name[3] == '2');
}

bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Reads a number written as decimal (with sign), 0x hexadecimal or 0b binary; nullopt when text is none.
std::optional<int64_t> ParseNumber(std::string_view text) {
    // The sign comes before the prefix: -0x10 gives -16. The prefix needs at least one character
    // after it, so a bare 0x is read as decimal and fails at the x. Empty text and a lone sign
    // fail too.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        base = 16, i += 2;
    else if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'b' || text[i + 1] == 'B'))
        base = 2, i += 2;
    if (i >= text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
        if (value > 1'000'000) return std::nullopt; // far outside 16 bits: no overflow below
    }
    return negative ? -value : value;
}

// Splits one line into tokens; false with a reason for text that is no token.
bool Lex(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    // Blanks, commas and CR only separate tokens, so operands may be written with or without
    // commas. ';' ends the line, but not inside a string or a bit list, because those branches
    // read past it themselves. A line of blanks or a mere remark gives no tokens and still
    // succeeds.
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            ++i;
        } else if (c == ';') {
            break;
        } else if (c == ':') {
            tokens.push_back(MakeToken(Token::Colon, ":"));
            ++i;
        } else if (c == '=') {
            tokens.push_back(MakeToken(Token::Equals, "="));
            ++i;
        } else if (c == '"') {
            // Plain characters are gathered as UTF-8 in pending, while a \x escape names a
            // code-page byte directly. Flushing pending before such a byte keeps the order: for
            // a\x82b, 'a' is converted, 0x82 is appended as it is, and 'b' is converted at the
            // closing quote.
            std::string bytes;   // code page 437
            std::string pending; // UTF-8 not yet converted
            auto flush = [&] {
                std::string converted;
                if (!Utf8ToCp437(pending, converted, &error)) return false;
                bytes += converted;
                pending.clear();
                return true;
            };
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\0') {
                    error = "a NUL byte in a string (a text ends at a NUL; write no NUL at all)";
                    return false;
                }
                if (d != '\\') {
                    pending += d;
                    continue;
                }
                if (i >= line.size()) break;
                d = line[i++];
                if (d == '"' || d == '\\')
                    pending += d;
                else if (d == 't')
                    pending += '\t';
                else if (d == 'x' && i + 2 <= line.size()) {
                    std::optional<int64_t> v =
                        ParseNumber(std::string("0x") + std::string(line.substr(i, 2)));
                    if (!v || *v == 0) {
                        error = "bad \\x escape (two hexadecimal digits, not 00)";
                        return false;
                    }
                    i += 2;
                    if (!flush()) return false;
                    bytes += static_cast<char>(*v);
                } else {
                    error = std::string("unknown escape \\") + d;
                    return false;
                }
            }
            if (!closed) {
                error = "string without closing quote";
                return false;
            }
            if (!flush()) return false;
            tokens.push_back(MakeToken(Token::String, bytes));
        } else if (c == '[') {
            // The list must close on its own line. The loop runs up to and including ']' so that
            // the last item is stored as well: [0, 3] gives the items 0 and 3. They stay text
            // until Mask, which looks up constants.
            const std::size_t close = line.find(']', i);
            if (close == std::string_view::npos) {
                error = "bit list without closing ]";
                return false;
            }
            Token t = MakeToken(Token::Bits, std::string(line.substr(i, close + 1 - i)));
            std::string item;
            for (std::size_t k = i + 1; k <= close; ++k) {
                const char d = line[k];
                if (d == ' ' || d == '\t' || d == ',' || d == ']') {
                    if (!item.empty()) t.bits.push_back(item);
                    item.clear();
                } else {
                    item += d;
                }
            }
            tokens.push_back(std::move(t));
            i = close + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   ((c == '-' || c == '+') && i + 1 < line.size() &&
                    std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
            // Letters are taken along so that 0x1F stays whole and 12abc is one bad number rather
            // than a number and a name.
            std::size_t j = i + 1;
            while (j < line.size() && std::isalnum(static_cast<unsigned char>(line[j]))) ++j;
            std::optional<int64_t> v = ParseNumber(line.substr(i, j - i));
            if (!v) {
                error = "bad number '" + std::string(line.substr(i, j - i)) + "'";
                return false;
            }
            tokens.push_back(MakeToken(Token::Number, std::string(line.substr(i, j - i)), *v));
            i = j;
        } else if (IsIdentStart(c)) {
            std::size_t j = i + 1;
            while (j < line.size() && IsIdentChar(line[j])) ++j;
            tokens.push_back(MakeToken(Token::Ident, std::string(line.substr(i, j - i))));
            i = j;
        } else {
            const unsigned char u = static_cast<unsigned char>(c);
            char shown[8];
            if (u < 0x20 || u == 0x7F)
                std::snprintf(shown, sizeof shown, "\\x%02X", u);
            else
                std::snprintf(shown, sizeof shown, "%c", c);
            error = std::string("unexpected character '") + shown + "'";
            return false;
        }
    }
    return true;
}

// ---- Parsed books

struct Operand {
    // A non-empty name is looked up in Encode and then decides the word; otherwise value is used
    // or, for a string, its offset in the string table.
    MrfOperand kind = MrfOperand::Number;
    int64_t value = 0; // a number, mask, code number or word index
    std::string name;  // a label, code name or rule name, when written by name
    std::string text;  // a string (code page 437)
};

struct Instr {
    const MrfInstr* info = nullptr; // null for a raw word
    uint16_t word = 0;
    std::vector<Operand> operands;
    int line = 0;
    // One word for the instruction itself and one for each operand. Selector and count operands
    // sit inside the first word and are not in operands.
    int Words() const { return 1 + static_cast<int>(operands.size()); }
};

struct Block {
    bool isRule = false;
    int number = 0; // code number, or rule index
    std::string name;
    int line = 0;
    std::vector<Instr> instrs;
    std::map<std::string, int> labels; // name -> word index
    // The size so far, which is also the word index the next instruction gets and the value a new
    // label takes.
    int words = 0;
};

struct Book {
    std::string name;
    int line = 0;
    uint16_t extra = 0;
    std::vector<std::string> components;
    std::vector<std::pair<std::string, uint16_t>> variants;
    std::vector<Block> blocks;
    bool failed = false;
};

class Assembler {
public:
    Assembler(std::string_view source, const std::string& fileName) : source_(source), file_(fileName) {}
    AsmOutput Run();

private:
    void Message(int line, bool isError, const std::string& text) {
        // Errors with no open book are only listed; within one they also keep that book out of the
        // result.
        out_.messages.push_back({file_, line, isError, text});
        if (isError && book_) book_->failed = true;
    }
    void Error(const std::string& text) { Message(line_, true, text); }
    void Warning(int line, const std::string& text) { Message(line, false, text); }

    void Statement(std::vector<Token>& tokens);
    void Instruction(const std::string& mnemonic, const std::vector<Token>& args);
    bool Number(const Token& t, int64_t low, int64_t high, int64_t& value);
    bool Mask(const Token& t, int64_t& value);
    bool Name(const Token& t, std::string& name);
    void FinishBook();
    bool Encode(Book& book, MrfImage& image);
    void CheckFlow(const Block& block);

    std::string_view source_;
    std::string file_;
    int line_ = 0;
    AsmOutput out_;
    std::optional<Book> book_;
    // Points into book_->blocks; null until the first code or rule statement of a book and again
    // after FinishBook.
    Block* block_ = nullptr;
    // Kept from book to book, so a constant defined once serves the whole rest of the source.
    std::map<std::string, int64_t> consts_;
};

AsmOutput Assembler::Run() {
    std::size_t at = 0;
    while (at <= source_.size()) {
        std::size_t end = source_.find('\n', at);
        if (end == std::string_view::npos) end = source_.size();
        ++line_;
        std::vector<Token> tokens;
        std::string error;
        // A line that cannot be cut into tokens is skipped as a whole, and reading goes on so that
        // one run lists further errors.
        if (!Lex(source_.substr(at, end - at), tokens, error))
            Error(error);
        else if (!tokens.empty())
            Statement(tokens);
        at = end + 1;
    }
    FinishBook();
    return std::move(out_);
}

bool Assembler::Number(const Token& t, int64_t low, int64_t high, int64_t& value) {
    if (t.kind == Token::Number) {
        value = t.value;
    } else if (t.kind == Token::Ident) {
        // A constant is matched with its exact case and comes first, so one named true replaces
        // the built-in word; true and false themselves match in any case.
        auto it = consts_.find(t.text);
        const std::string lower = Lower(t.text);
        if (it != consts_.end())
            value = it->second;
        else if (lower == "true")
            value = 1;
        else if (lower == "false")
            value = 0;
        else {
            Error("unknown name '" + t.text + "' where a number is wanted");
            return false;
        }
    } else {
        Error("a number is wanted, not '" + t.text + "'");
        return false;
    }
    if (value < low || value > high) {
        Error("number " + std::to_string(value) + " outside " + std::to_string(low) + " .. " +
              std::to_string(high));
        return false;
    }
    return true;
}

bool Assembler::Mask(const Token& t, int64_t& value) {
    // A plain number may be signed or unsigned 16-bit, and the cast to uint16_t later makes -1 and
    // 65535 the same word. A list sets one bit per item: [0, 3, 15] gives 1 + 8 + 32768 = 32777.
    // Repeating a bit changes nothing and [] gives 0.
    if (t.kind != Token::Bits) return Number(t, -32768, 65535, value);
    value = 0;
    for (const std::string& item : t.bits) {
        int64_t bit = 0;
        std::optional<int64_t> n = ParseNumber(item);
        if (n)
            bit = *n;
        else if (auto it = consts_.find(item); it != consts_.end())
            bit = it->second;
        else {
            Error("bad bit '" + item + "' in " + t.text);
            return false;
        }
        if (bit < 0 || bit > 15) {
            Error("bit " + std::to_string(bit) + " outside 0 .. 15");
            return false;
        }
        value |= int64_t{1} << bit;
    }
    return true;
}

bool Assembler::Name(const Token& t, std::string& name) {
    if (t.kind != Token::Ident && t.kind != Token::String) {
        Error("a name is wanted, not '" + t.text + "'");
        return false;
    }
    name = t.text;
    return true;
}

void Assembler::Statement(std::vector<Token>& tokens) {
    // A label takes the current size of the block as its word index: after instructions of 1 and 2
    // words it stands for 3. The rest of the line is then handled as a statement of its own; a
    // second label there is not recognised.
    if (tokens.size() >= 2 && tokens[0].kind == Token::Ident && tokens[1].kind == Token::Colon) {
        if (block_ == nullptr) {
            Error("label '" + tokens[0].text + "' outside a code or rule block");
        } else if (!block_->labels.emplace(tokens[0].text, block_->words).second) {
            Error("label '" + tokens[0].text + "' defined twice in this block");
        }
        tokens.erase(tokens.begin(), tokens.begin() + 2);
        if (tokens.empty()) return;
    }
    if (tokens[0].kind != Token::Ident) {
        Error("a statement begins with a keyword or mnemonic, not '" + tokens[0].text + "'");
        return;
    }
    const std::string key = Lower(tokens[0].text);
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());
    auto wantArgs = [&](std::size_t low, std::size_t high) {
        if (args.size() >= low && args.size() <= high) return true;
        Error("'" + key + "' takes " +
              (low == high ? std::to_string(low) : std::to_string(low) + " or " + std::to_string(high)) +
              " operand(s), not " + std::to_string(args.size()));
        return false;
    };

    // Handled before the test for an open book, so constants may precede the first one. The '=' is
    // optional. A second definition replaces the value for the lines that follow; operands already
    // read keep the old number.
    if (key == "const") {
        std::vector<Token> rest = args;
        if (rest.size() == 3 && rest[1].kind == Token::Equals) rest.erase(rest.begin() + 1);
        int64_t v = 0;
        if (rest.size() != 2 || rest[0].kind != Token::Ident)
            Error("write: const NAME = VALUE");
        else if (Number(rest[1], -32768, 65535, v))
            consts_[rest[0].text] = v;
        return;
    }
    if (key == "book") {
        // The previous book is closed first, even if this statement turns out wrong; then no book
        // is open and the statements below it report that.
        FinishBook();
        std::string name;
        if (!wantArgs(1, 1) || !Name(args[0], name)) return;
        // Only a name that differs from a chunk name by case alone is refused: m0v1 is, while M0V1
        // and unrelated names pass.
        if (const std::string upper = Upper(name); upper != name && IsChunkName(upper)) {
            Error("book '" + name + "' is never found: chunk names are looked up exactly, write " + upper);
            return;
        }
        book_.emplace();
        book_->name = name;
        book_->line = line_;
        return;
    }
    if (!book_) {
        Error("'" + tokens[0].text + "' before the first book statement");
        return;
    }
    if (key == "extra") {
        int64_t v = 0;
        if (wantArgs(1, 1) && Number(args[0], -32768, 65535, v)) book_->extra = static_cast<uint16_t>(v);
    } else if (key == "component") {
        std::string name;
        if (wantArgs(1, 1) && Name(args[0], name)) book_->components.push_back(name);
    } else if (key == "variant") {
        std::string name;
        int64_t forms = 0;
        if (wantArgs(2, 2) && Name(args[0], name) && Number(args[1], 0, 16383, forms)) {
            book_->variants.emplace_back(name, static_cast<uint16_t>(forms));
            if (forms == 0) Warning(line_, "variant '" + name + "' has no forms");
        }
    } else if (key == "code" || key == "rule") {
        Block b;
        b.isRule = key == "rule";
        b.line = line_;
        if (b.isRule) {
            if (!wantArgs(1, 1) || !Name(args[0], b.name)) return;
        } else {
            int64_t number = 0;
            // Code numbers start at -1, since Encode stores block n at index n + 1; 65533 as the
            // largest gives 65535 entries.
            if (!wantArgs(1, 2) || !Number(args[0], -1, 65533, number)) return;
            b.number = static_cast<int>(number);
            if (args.size() == 2 && !Name(args[1], b.name)) return;
        }
        book_->blocks.push_back(std::move(b));
        // push_back may move the blocks, so the pointer is taken anew each time one is added.
        block_ = &book_->blocks.back();
    } else if (key == "word") {
        if (block_ == nullptr) {
            Error("'word' outside a code or rule block");
            return;
        }
        if (!wantArgs(1, 1000)) return;
        for (const Token& t : args) {
            int64_t v = 0;
            if (!Number(t, -32768, 65535, v)) return;
            // A null info marks the word as raw, with no known operands or flow. The cast stores
            // -1 as 65535.
            block_->instrs.push_back({nullptr, static_cast<uint16_t>(v), {}, line_});
            ++block_->words;
        }
    } else {
        Instruction(key, args);
    }
}

void Assembler::Instruction(const std::string& mnemonic, const std::vector<Token>& args) {
    const MrfInstr* info = FindMnemonic(mnemonic);
    if (info == nullptr) {
        Error("unknown statement or mnemonic '" + mnemonic + "'");
        return;
    }
    if (block_ == nullptr) {
        Error("instruction '" + mnemonic + "' outside a code or rule block");
        return;
    }
    // A selector or count is written as the first operand though it takes no word of its own.
    const std::size_t wanted = info->operandCount + (info->inWord != MrfInWord::None ? 1 : 0);
    if (args.size() != wanted) {
        Error("'" + mnemonic + "' takes " + std::to_string(wanted) + " operand(s), not " +
              std::to_string(args.size()));
        return;
    }
    Instr in{info, info->word, {}, line_};
    std::size_t a = 0;
    if (info->inWord == MrfInWord::Selector) {
        // The names are tried before Number looks at constants, so a constant called form or
        // variant has no effect here. The value goes into the low four bits: variant sets 1.
        const std::string sel = Lower(args[a].text);
        int64_t v = 0;
        if (args[a].kind == Token::Ident && (sel == "component" || sel == "comp"))
            v = 0;
        else if (args[a].kind == Token::Ident && sel == "variant")
            v = 1;
        else if (args[a].kind == Token::Ident && sel == "form")
            v = 2;
        else if (!Number(args[a], 0, 15, v))
            return;
        in.word = static_cast<uint16_t>(in.word | v);
        ++a;
    } else if (info->inWord == MrfInWord::Count) {
        int64_t v = 0;
        if (!Number(args[a], 0, 255, v)) return;
        in.word = static_cast<uint16_t>(in.word | v);
        ++a;
    }
    for (int k = 0; k < info->operandCount; ++k, ++a) {
        const Token& t = args[a];
        Operand op;
        op.kind = info->operands[k];
        switch (op.kind) {
        case MrfOperand::Number:
        case MrfOperand::Mask:
            if (!Mask(t, op.value)) return;
            break;
        case MrfOperand::String:
            if (t.kind != Token::String) {
                Error("a \"string\" is wanted, not '" + t.text + "'");
                return;
            }
            op.text = t.text;
            if (op.text.size() > 79)
                Warning(line_, "string of " + std::to_string(op.text.size()) +
                                   " characters; the machine keeps at most 79");
            break;
        case MrfOperand::Code:
        case MrfOperand::Rule:
        case MrfOperand::Target:
            // A constant wins over a label, code block or rule of the same name. Other identifiers
            // are kept as names for Encode, since their definition may come later; even true and
            // false are names here.
            if (t.kind == Token::Ident && !consts_.count(t.text))
                op.name = t.text;
            else if (!Number(t, op.kind == MrfOperand::Code ? -1 : 0, 65535, op.value))
                return;
            break;
        }
        in.operands.push_back(std::move(op));
    }
    // Counted before the move, which empties in.operands and would make Words() return 1.
    block_->words += in.Words();
    block_->instrs.push_back(std::move(in));
}

void Assembler::FinishBook() {
    // block_ points into the book that is destroyed below, so it is cleared with it. Without an
    // open book nothing else happens.
    block_ = nullptr;
    if (!book_) return;
    AsmBook result;
    result.name = book_->name;
    result.line = book_->line;
    if (Encode(*book_, result.image) && !book_->failed) out_.books.push_back(std::move(result));
    book_.reset();
}

bool Assembler::Encode(Book& book, MrfImage& image) {
    // Works in steps that each need the one before: number the blocks and collect names, fill the
    // string table and the words, then check the flow and let BuildImage judge the whole. A failed
    // book leaves at the end of a step, so the errors of that step are listed together; one that
    // failed while reading is still checked for duplicates.
    image.extra = book.extra;
    const int bookLine = book.line;
    auto fail = [&](int line, const std::string& text) {
        out_.messages.push_back({file_, line, true, text});
        book.failed = true;
        return false;
    };

    // Blocks by code number and rule index, and the names that call them.
    std::map<int, Block*> codes;
    std::vector<Block*> rules;
    std::map<std::string, int> codeNames, ruleNames;
    for (Block& b : book.blocks) {
        if (b.words > 65535) fail(b.line, "block holds more than 65535 words");
        if (b.isRule) {
            // Rules are numbered by their order in the source, while code blocks carry the number
            // written there.
            b.number = static_cast<int>(rules.size());
            if (!ruleNames.emplace(b.name, b.number).second)
                fail(b.line, "rule '" + b.name + "' defined twice");
            rules.push_back(&b);
            continue;
        }
        if (!codes.emplace(b.number, &b).second)
            fail(b.line, "code block " + std::to_string(b.number) + " defined twice");
        if (!b.name.empty() && !codeNames.emplace(b.name, b.number).second)
            fail(b.line, "code block name '" + b.name + "' used twice");
    }
    if (book.failed) return false;

    // The map is sorted, so its last key is the highest number. Blocks -1, 0 and 3 give 5 entries:
    // indexes 0, 1 and 4 are filled, 2 and 3 stay null and become empty code lists.
    const int codeCount = codes.empty() ? 0 : codes.rbegin()->first + 2;
    std::vector<Block*> byIndex(codeCount, nullptr);
    for (auto& [number, b] : codes) byIndex[number + 1] = b;

    // The string table: component names, variant names, then the strings of the blocks in index order.
    auto intern = [&](const std::string& text, int line) -> uint16_t {
        // A full table is reported and 0 returned, so encoding goes on and finds further errors;
        // the book is dropped anyway.
        int offset = image.Intern(text);
        if (offset < 0) fail(line, "the string table passes 65535 bytes");
        return static_cast<uint16_t>(std::max(offset, 0));
    };
    for (const std::string& c : book.components) image.components.push_back(intern(c, bookLine));
    for (const auto& [name, forms] : book.variants) image.variants.push_back({intern(name, bookLine), forms});

    auto encode = [&](const Block& b, std::vector<uint16_t>& words) {
        for (const Instr& in : b.instrs) {
            words.push_back(in.word);
            for (const Operand& op : in.operands) {
                int64_t v = op.value;
                if (!op.name.empty()) {
                    // Code and rule names hold for the whole book, labels only for their own
                    // block, so a jump cannot leave its block by name.
                    const std::map<std::string, int>& names = op.kind == MrfOperand::Code   ? codeNames
                                                              : op.kind == MrfOperand::Rule ? ruleNames
                                                                                            : b.labels;
                    auto it = names.find(op.name);
                    if (it == names.end()) {
                        const char* what = op.kind == MrfOperand::Code   ? "code block"
                                           : op.kind == MrfOperand::Rule ? "rule"
                                                                         : "label";
                        fail(in.line, std::string("undefined ") + what + " '" + op.name + "'");
                        v = 0;
                    } else {
                        v = it->second;
                    }
                } else if (op.kind == MrfOperand::String) {
                    v = intern(op.text, in.line);
                }
                words.push_back(static_cast<uint16_t>(v));
            }
        }
    };
    image.codes.resize(codeCount);
    for (int i = 0; i < codeCount; ++i)
        if (byIndex[i]) encode(*byIndex[i], image.codes[i]);
    image.rules.resize(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) encode(*rules[i], image.rules[i]);
    if (book.failed) return false;

    // Flow is followed only when every name is known; CheckFlow reads labels with at(), which
    // would throw on a missing one.
    for (const Block& b : book.blocks) CheckFlow(b);
    std::string error;
    // The built bytes are thrown away: the call only finds out, with the book's line at hand,
    // whether the image can be built. BuildMorphologyFile builds it again.
    if (BuildImage(image, &error).empty()) return fail(bookLine, "book " + book.name + ": " + error);
    return true;
}

// Warns where control can reach the end of the block, or a jump lands inside an instruction.
void Assembler::CheckFlow(const Block& b) {
    const std::string where = b.isRule ? "rule '" + b.name + "'" : "code block " + std::to_string(b.number);
    if (b.instrs.empty()) {
        Warning(b.line, where + " is empty: a run that reaches it ends with a failure");
        return;
    }
    // Instructions of 1, 2 and 1 words start at 0, 1 and 3; a jump to 2 is not in the map and
    // lands on an operand.
    std::map<int, std::size_t> at; // word index -> instruction
    for (std::size_t i = 0, w = 0; i < b.instrs.size(); w += b.instrs[i].Words(), ++i)
        at[static_cast<int>(w)] = i;

    std::vector<bool> seen(b.instrs.size(), false);
    // The walk starts at word 0 and follows each reachable instruction once; seen ends loops in
    // the code. Instructions that no path reaches give no warning.
    std::vector<int> todo = {0};
    std::set<int> warned;
    auto offEnd = [&](int line) {
        // A branch with both ways past the end would report twice on one line; warned keeps it to
        // one.
        if (warned.insert(line).second) Warning(line, where + " can run off its end here");
    };
    while (!todo.empty()) {
        const int w = todo.back();
        todo.pop_back();
        auto it = at.find(w);
        if (it == at.end() || seen[it->second]) continue;
        seen[it->second] = true;
        const Instr& in = b.instrs[it->second];
        if (in.info == nullptr) continue; // raw words are not followed
        const int next = w + in.Words();
        const MrfFlow flow = in.info->flow;
        if (flow == MrfFlow::Jump || flow == MrfFlow::Branch) {
            // The target is taken as the last operand, so the instruction table must place it
            // there for each jump and branch.
            const Operand& target = in.operands.back();
            int t = static_cast<int>(target.value);
            if (!target.name.empty()) t = b.labels.at(target.name);
            // A label after the last instruction has the index b.words and counts as running off
            // the end.
            if (t >= b.words)
                offEnd(in.line);
            else if (!at.count(t))
                Warning(in.line, where + ": jump into the middle of an instruction");
            else
                todo.push_back(t);
        }
        // A plain jump and the remaining kinds of flow do not go on to the next instruction.
        if (flow == MrfFlow::Next || flow == MrfFlow::Branch) {
            if (next >= b.words)
                offEnd(in.line);
            else
                todo.push_back(next);
        }
    }
}

} // namespace

std::string AsmMessage::Format() const {
    return file + ":" + std::to_string(line) + ": " + (isError ? "error: " : "warning: ") + text;
}

bool AsmOutput::HasErrors() const {
    return std::any_of(messages.begin(), messages.end(), [](const AsmMessage& m) { return m.isError; });
}

AsmOutput AssembleMorphology(std::string_view source, const std::string& fileName) {
    // Books without errors are returned even when others failed, so a caller has to ask HasErrors
    // as well.
    return Assembler(source, fileName).Run();
}

std::string BuildMorphologyFile(const std::vector<AsmBook>& books, std::string_view preamble,
                                std::string* error) {
    // An empty string means failure; error may be null, and then the reason is lost. On success
    // error is not touched.
    std::vector<Chunk> chunks;
    std::set<std::string> names;
    for (const AsmBook& b : books) {
        // AssembleMorphology does not compare book names, and the books may come from several
        // sources, so duplicates are found here.
        if (!names.insert(b.name).second) {
            if (error) *error = "two books named " + b.name;
            return {};
        }
        std::string why;
        std::string image = BuildImage(b.image, &why);
        if (image.empty()) {
            if (error) *error = "book " + b.name + ": " + why;
            return {};
        }
        chunks.push_back({b.name, std::move(image)});
    }
    ChunkWriteResult result = ChunkWriteResult::Ok;
    std::string file = BuildChunkFile(chunks, preamble, &result);
    if (result != ChunkWriteResult::Ok && error) *error = "the chunk file cannot be written";
    return result == ChunkWriteResult::Ok ? file : std::string();
}
