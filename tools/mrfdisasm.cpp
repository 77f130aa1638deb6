// The morphology disassembler: book images back to the notation of tools/mrfasm.h.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>

#include "engine/chunkfile.h"
#include "tools/cp437.h"
#include "tools/mrfasm.h"
#include "tools/mrfisa.h"

namespace {

// Six characters and the terminating NUL fit the buffer: 7 becomes 0x0007.
std::string Hex(uint16_t w) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", w);
    return buf;
}

// A quoted string of the notation: code page 437 shown in UTF-8, control bytes and quotes escaped.
std::string Quote(std::string_view cp437) {
    std::string out = "\"";
    for (char c : cp437) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            // Two hex digits are written even for small values, so byte 1 becomes \x01 and a digit
            // that follows stays a separate character.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += Cp437ToUtf8(std::string_view(&c, 1));
        }
    }
    return out + "\"";
}

// Mask 5 gives "[0 2]" and mask 0 gives "[]". A blank goes in only once something follows the
// opening bracket.
std::string Bits(uint16_t mask) {
    std::string out = "[";
    for (int bit = 0; bit < 16; ++bit)
        if (mask & (1u << bit)) out += (out.size() > 1 ? " " : "") + std::to_string(bit);
    return out + "]";
}

std::string Selector(unsigned a) {
    return a == 0 ? "component" : a == 1 ? "variant" : a == 2 ? "form" : std::to_string(a);
}

// One decoded instruction: its first word index and its length; info null for a raw word.
struct Decoded {
    int at = 0;
    int words = 1;
    const MrfInstr* info = nullptr;
};

// Works in two passes. The first splits the words into instructions and gathers their starts and
// jump targets; the second prints. A forward jump needs this, because its label must be known
// before the target is reached.
void DisassembleBlock(const std::vector<uint16_t>& w, const MrfImage& image, std::ostringstream& out) {
    std::vector<Decoded> list;
    std::set<int> starts, targets;
    for (int p = 0; p < static_cast<int>(w.size());) {
        Decoded d{p, 1, DecodeInstruction(w[p])};
        const int n = d.info ? d.info->operandCount : 0;
        // The last operand sits at p + n and must lie inside the block. In a block of 5 words, an
        // instruction at 4 with one operand fails, since 5 < 5 is false.
        if (d.info != nullptr && p + n < static_cast<int>(w.size())) {
            for (int k = 0; k < n; ++k)
                if (d.info->operands[k] == MrfOperand::Target) targets.insert(w[p + 1 + k]);
            d.words = 1 + n;
        } else {
            // Clearing info makes the second pass print this as a raw word, so it never reads
            // operands past the end. Decoding resumes at the very next word.
            d.info = nullptr;
        }
        // Raw words count as starts too, so a jump to one still gets a label.
        starts.insert(p);
        list.push_back(d);
        p += d.words;
    }
    for (const Decoded& d : list) {
        if (targets.count(d.at)) out << "L" << d.at << ":\n";
        out << "    ";
        if (d.info == nullptr) {
            out << "word " << Hex(w[d.at]) << '\n';
            continue;
        }
        out << d.info->mnemonic;
        if (d.info->inWord == MrfInWord::Selector) out << ' ' << Selector(w[d.at] & 0x0Fu);
        if (d.info->inWord == MrfInWord::Count) out << ' ' << (w[d.at] & 0xFFu);
        bool outside = false;
        for (int k = 0; k < d.info->operandCount; ++k) {
            const uint16_t v = w[d.at + 1 + k];
            out << ' ';
            switch (d.info->operands[k]) {
            case MrfOperand::Number:
                // Printed as signed: 0xFFFF appears as -1 and 0x8000 as -32768.
                out << static_cast<int16_t>(v);
                break;
            case MrfOperand::Code:
                // Only 0xFFFF turns negative, for code block -1; 0xFFFE prints as 65534.
                out << (v == 0xFFFF ? -1 : int{v});
                break;
            case MrfOperand::Rule:
                // A number beyond the last rule stays bare, because no rule statement would define
                // its r name.
                out << (v < image.rules.size() ? "r" + std::to_string(v) : std::to_string(v));
                break;
            case MrfOperand::String:
                if (v < image.strings.size()) {
                    out << Quote(image.StringAt(v));
                } else {
                    out << v;
                    outside = true;
                }
                break;
            case MrfOperand::Mask:
                out << Bits(v);
                break;
            case MrfOperand::Target:
                // A target inside an instruction, or at or past the end of the block, gets no
                // label line above, so it is written as a plain word index.
                if (starts.count(v))
                    out << 'L' << v;
                else
                    out << v;
                break;
            }
        }
        // Held back until all operands are out, because the semicolon turns the rest of the line
        // into a comment.
        if (outside) out << "    ; " << kMrfOutsideStringTable << " of " << image.strings.size() << " bytes";
        out << '\n';
    }
}

bool IsImage(std::string_view bytes) {
    return bytes.substr(0, 4) == "MORF";
}

} // namespace

std::string DisassembleBook(const std::string& name, const MrfImage& image) {
    std::ostringstream out;
    // A name that is empty, starts with a digit or holds other characters is quoted. The emptiness
    // test comes first and guards name[0].
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }) && !std::isdigit(static_cast<unsigned char>(name[0]));
    out << "book " << (plain ? name : Quote(name)) << '\n';
    if (image.extra != 0) out << "extra " << image.extra << '\n';
    for (uint16_t c : image.components) out << "component " << Quote(image.StringAt(c)) << '\n';
    for (const auto& v : image.variants)
        out << "variant " << Quote(image.StringAt(v.name)) << ' ' << v.forms << '\n';
    for (std::size_t i = 0; i < image.codes.size(); ++i) {
        // Skipped blocks come back through the numbering, but an empty last block has to be
        // written or the book would lose it. With three blocks and the middle one empty, the
        // output has code -1 and code 1.
        if (image.codes[i].empty() && i + 1 != image.codes.size()) continue;
        // The cast comes before the subtraction; in unsigned arithmetic, index 0 would wrap
        // instead of giving -1.
        out << "\ncode " << static_cast<int>(i) - 1 << '\n';
        DisassembleBlock(image.codes[i], image, out);
    }
    // Empty rules are printed too: rules are numbered by their order, so leaving one out would
    // shift those after it.
    for (std::size_t i = 0; i < image.rules.size(); ++i) {
        out << "\nrule r" << i << '\n';
        DisassembleBlock(image.rules[i], image, out);
    }
    return out.str();
}

bool DisassembleFile(std::string_view bytes, std::string& text, std::string& error) {
    text.clear();
    MrfImage image;
    if (IsImage(bytes)) {
        if (!ParseImage(bytes, image, error)) return false;
        text = DisassembleBook("IMAGE", image);
        return true;
    }
    std::istringstream in{std::string(bytes)};
    FileContents dir;
    if (dir.Read(in) != FileContents::kOk) {
        error = "neither a morphology file nor a book image";
        return false;
    }
    for (int i = 0; i < dir.Count(); ++i) {
        const std::string name = dir.GetName(i);
        const int64_t offset = dir.GetOffset(i), length = dir.GetLength(i);
        // Checked here because substr would silently shorten a chunk that runs past the end, and
        // throws when the offset itself is beyond it.
        if (offset < 0 || length < 0 || static_cast<uint64_t>(offset + length) > bytes.size()) {
            error = "chunk " + name + " lies outside the file";
            return false;
        }
        std::string_view data = bytes.substr(offset, length);
        if (!IsImage(data)) {
            // Written as a comment, so the text can still be assembled. Such a chunk is no
            // failure, unlike an image that ParseImage refuses, which ends the whole run.
            text += "; chunk " + name + " holds no book image\n";
            continue;
        }
        if (!ParseImage(data, image, error)) {
            error = "chunk " + name + ": " + error;
            return false;
        }
        if (!text.empty()) text += '\n';
        text += DisassembleBook(name, image);
    }
    return true;
}
