// Lexicon sources: a fuzzed source parsed; when it is accepted, the word database of every language is
// built from it (in two layouts) and read back, where each concept's record must begin with the
// concept's header items and each word of the language must be found.
#include "engine/reader.h"
#include "fuzz/support/fuzzsupport.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxChecked = 64;

// The concept tokens of header items in record form: the items that begin with A to Z.
std::vector<std::string> Tokens(const std::string& header) {
    std::vector<std::string> tokens;
    for (size_t at = 0; at < header.size();) {
        size_t end = header.find(' ', at);
        if (end == std::string::npos) end = header.size();
        if (header[at] >= 'A' && header[at] <= 'Z') tokens.push_back(header.substr(at, end - at));
        at = end + 1;
    }
    return tokens;
}

void CheckConcept(Reader& reader, const LexiconConcept& entry, int16_t n, int language) {
    const char* record = reader.ReadConceptRecord(n);
    if (record == nullptr) qvfuzz::Fail("a concept of the lexicon has no record", entry.name);
    const std::string head = entry.header.empty() ? "#" : entry.header + " #";
    if (std::string_view(record).substr(0, head.size()) != head)
        qvfuzz::Fail("a concept record does not begin with the concept's header items",
                     entry.name + ": '" + head + "' / '" + record + "'");
    Attributes attributes;
    StrList tokens;
    qvfuzz::Check(reader.ReadConceptHeader(n, attributes, tokens) == 0, "a concept record without header");
    std::vector<std::string> read;
    for (int i = 0; i < tokens.Count(); ++i) read.push_back(tokens.At(i));
    if (read != Tokens(entry.header)) qvfuzz::Fail("the concept tokens read back differ", entry.name);

    // The concept's words in this language: one member per member info.
    std::vector<std::string> expected, members;
    for (const LexiconWord& word : entry.words[static_cast<size_t>(language)])
        expected.insert(expected.end(), word.infos.size(), word.word);
    std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(n));
    if (part == nullptr) qvfuzz::Fail("a concept record gives no part", entry.name);
    for (const ConceptMember* m = part->GetFirst(); m != nullptr; m = m->GetNext())
        members.push_back(m->GetWord());
    std::sort(expected.begin(), expected.end());
    std::sort(members.begin(), members.end());
    if (members != expected) qvfuzz::Fail("a concept's part differs from its words", entry.name);
    for (const LexiconWord& word : entry.words[static_cast<size_t>(language)])
        if (reader.Find(word.word.c_str()) == nullptr)
            qvfuzz::Fail("a word of the lexicon is not found in its database", word.word);
}

void CheckDatabase(const Lexicon& lexicon, int language, const WdbOptions& options) {
    std::string bytes, error;
    if (!BuildWordDatabase(lexicon, language, options, bytes, error)) return;
    const std::string path = qvfuzz::WorkFile(std::string(kLexiconLanguageCodes[language]) + ".wdb");
    qvfuzz::WriteFile(path, bytes);
    Reader reader(path.c_str());
    qvfuzz::Check(reader.GetStream() != nullptr, "a built word database does not open");
    for (size_t n = 1; n <= lexicon.concepts.size() && n <= kMaxChecked; ++n)
        CheckConcept(reader, lexicon.concepts[n - 1], static_cast<int16_t>(n), language);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    LexiconParser parser;
    if (!parser.ParseText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.lex")) {
        qvfuzz::Check(!parser.Error().empty(), "a refused source without a message");
        return 0;
    }
    const Lexicon& lexicon = parser.Result();
    WdbOptions small;
    small.letterTable = false;
    small.wordLinesPerBlock = 1;
    small.conceptLinesPerBlock = 3;
    for (int language = 0; language < kLexiconLanguages; ++language) {
        CheckDatabase(lexicon, language, WdbOptions{});
        CheckDatabase(lexicon, language, small);
    }
    return 0;
}
