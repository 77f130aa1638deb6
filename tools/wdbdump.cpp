/*
 * Prints a word database as readable UTF-8 text, by way of the engine's Reader. Both texts are
 * first dumped into strings and then split, numbered and converted from code page 437 line by
 * line, so that the closing counts come from the lines really printed. A failed open returns
 * before anything reaches out.
 */
#include "tools/wdbdump.h"

#include "engine/reader.h"
#include "tools/cp437.h"

#include <sstream>

namespace {

void PrintIndex(std::ostream& out, const IndexReader& index) {
    out << (index.Kind() == 3 ? "with" : "without") << " letter table, " << index.LinesPerBlock()
        << " lines per block, " << index.Count() << " blocks";
}

// Prints the LF-ended lines of text, each after prefix(n) for n counted from first.
template <class Prefix>
int PrintLines(std::ostream& out, const std::string& text, Prefix prefix) {
    int n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without LF still counts: "a\nb" gives two lines and "a\n" one, since start
        // then equals the size and ends the loop.
        if (end == std::string::npos) end = text.size();
        out << prefix(++n) << Cp437ToUtf8(std::string_view(text).substr(start, end - start)) << '\n';
        start = end + 1;
    }
    return n;
}

} // namespace

bool DumpWordDatabase(const std::string& path, std::ostream& out, std::string& error) {
    Reader reader(nullptr);
    const int16_t code = reader.Open(path.c_str());
    if (code != Reader::kOk) {
        error = path + ": not a word database (open result " + std::to_string(code) + ")";
        return false;
    }
    const VersionInfo& h = reader.GetHeader();
    out << "file " << path << '\n';
    if (h.GetHeaderLength() == 0) {
        out << "header: none\n";
    } else {
        out << "header: format " << h.GetHeaderFormat() << ", length " << h.GetHeaderLength()
            << ", data version " << h.GetDataVersion() << ", second version " << h.GetSecondVersion()
            << ", format level " << h.GetFormatLevel() << '\n';
        for (int n = 1; n <= 3; ++n) out << "text" << n << ": " << Cp437ToUtf8(h.GetText(n).Text()) << '\n';
    }

    std::ostringstream words;
    reader.DumpWordList(words);
    std::ostringstream concepts;
    reader.DumpConcepts(concepts);

    out << "word list: ";
    PrintIndex(out, reader.GetWordIndex());
    out << '\n';
    const int lines = PrintLines(out, words.str(), [](int) { return ""; });
    out << "concepts: ";
    PrintIndex(out, reader.GetConceptIndex());
    out << '\n';
    // Counting from 1 matches the concept numbers in the word-list tokens: the token 12r belongs
    // to the record printed as "12: ".
    const int records = PrintLines(out, concepts.str(), [](int n) { return std::to_string(n) + ": "; });
    out << lines << " word-list lines, " << records << " concept records\n";
    return true;
}
