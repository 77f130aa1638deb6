// Word databases: a fuzzed source and target database opened as a language pair; look-ups in both sort
// orders (which must find the same concepts), the parts, attributes, ranks and synonym marks of every
// result as the result lists ask for them, the neighbour lists of the input line, and the reader's own
// questions (finds, following lines, records, parts).
//
// Input: the source database, then (after part separators) the target database (the source again when
// there is none) and the words to look up, one a line (else head words of the source's word list).
#include "engine/conceptlib.h"
#include "engine/reader.h"
#include "fuzz/support/fuzzsupport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMaxResults = 24;
constexpr int kNeighbours = 7;

// The head word of a word-list line: everything before its first digit.
std::string HeadWord(const char* line) {
    std::string word;
    for (const char* p = line; *p && !(*p >= '0' && *p <= '9'); ++p) word += *p;
    return word;
}

std::vector<int16_t> Concepts(const ConceptLib& library) {
    std::vector<int16_t> concepts;
    for (int i = 0; i < library.GetRefCount(); ++i) concepts.push_back(library.GetConcept(i));
    std::sort(concepts.begin(), concepts.end());
    return concepts;
}

// What the result lists do with result i: both parts, ranks and synonyms, the kinds of translations
// of every member, the attributes and tokens.
void UseResult(ConceptLib& library, int i) {
    ConceptPart* source = library.GetSourcePart(i);
    ConceptPart* target = library.GetTargetPart(i);
    library.GetRefAttributes(i).Count();
    if (StrList* tokens = library.GetRefTokens(i)) tokens->Count();
    library.GetRefToken(i, 'S');
    library.GetRefAtValue(i);
    library.HasMemberNumber(i);
    qvfuzz::Check(library.GetTrigger(i) != nullptr, "a result without trigger");
    if (source == nullptr) return;
    qvfuzz::Check(source->GetConcept() == library.GetConcept(i), "a part of another concept");
    if (source->GetCurrent() >= 0) {
        if (target != nullptr) {
            source->Rank(*target);
        } else {
            ConceptPart none(source->GetConcept());
            source->Rank(none);
        }
        library.MarkSynonyms(i);
        sNumbers order;
        const int16_t synonyms = source->Order(order);
        qvfuzz::Check(synonyms >= 0 && synonyms <= order.Count(), "more synonyms than ordered members");
        for (int k = 0; k < order.Count(); ++k)
            qvfuzz::Check(source->GetMember(order[k]) != nullptr, "Order names a member that is not there");
    }
    if (target == nullptr) return;
    const int16_t remembered = source->GetCurrent();
    for (int16_t m = 0; m < source->GetCount() && m < 32; ++m) {
        source->SetCurrent(m);
        target->Classify(*source, 0);
        for (const ConceptMember* t = target->GetFirst(); t != nullptr; t = t->GetNext())
            qvfuzz::Check(t->GetTag() == 0 || t->GetTag() == 'a' || t->GetTag() == 'b' || t->GetTag() == 'c',
                          "a member tagged otherwise than a, b or c");
    }
    source->SetCurrent(remembered);
}

void CheckNeighbours(ConceptLib& library, const std::string& word) {
    char slots[2 * kNeighbours + 1][ConceptLib::kNeighbourSize];
    std::memset(slots, 'x', sizeof slots);
    const int16_t at = library.NeighbourList(word.c_str(), slots, kNeighbours);
    qvfuzz::Check(at >= -1 && at <= 2 * kNeighbours, "a neighbour index outside the list");
    if (at < 0) return; // nothing to list: the slots may stay as they were
    for (const auto& slot : slots)
        qvfuzz::Check(std::memchr(slot, 0, sizeof slot) != nullptr, "a neighbour slot without NUL");
}

// The reader's own questions on one database.
void UseReader(const std::string& path, const std::vector<std::string>& words) {
    Reader reader(path.c_str());
    if (reader.GetStream() == nullptr) return;
    for (const std::string& word : words) {
        int lines = 0;
        for (char* line = reader.Find(word.c_str()); line != nullptr && lines < 64;
             line = reader.Next(word.c_str()))
            ++lines;
        const IndexEntry entry = reader.GetEntry();
        qvfuzz::Check(entry.linesPerBlock == reader.GetWordIndex().LinesPerBlock(),
                      "an entry of another size");
    }
    for (int16_t n = 0; n <= 48; ++n) {
        const char* record = reader.ReadConceptRecord(n);
        if (n == 0) qvfuzz::Check(record == nullptr, "a record for concept 0");
        if (record == nullptr) continue;
        qvfuzz::Check(std::strlen(record) < Reader::kLineSize, "a record longer than a line");
        std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(n));
        if (part) qvfuzz::Check(part->GetConcept() == n, "a part of another concept");
        Attributes attributes;
        StrList tokens;
        reader.ReadConceptHeader(n, attributes, tokens);
    }
    reader.ReadConceptRecord(-1);
    reader.ReadConceptRecord(32767);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    const auto parts = qvfuzz::SplitParts(data, size, 3);
    ConceptLib library;
    library.SetDirectory(qvfuzz::WorkDir().c_str());
    const std::string sourcePath = library.LanguagePath(0);
    const std::string targetPath = library.LanguagePath(1);
    qvfuzz::WriteFile(sourcePath, parts[0]);
    qvfuzz::WriteFile(targetPath, parts.size() > 1 ? parts[1] : parts[0]);

    std::vector<std::string> words = qvfuzz::Lines(parts.size() > 2 ? parts[2] : std::string_view(), 16);
    if (words.empty()) {
        Reader reader(sourcePath.c_str());
        if (reader.GetStream() != nullptr) {
            const char* line = reader.ReadLineAt(0);
            for (int n = 0; line != nullptr && n < 8; ++n, line = reader.ReadLineAt(-1))
                words.push_back(HeadWord(line));
        }
    }
    for (const char* word : {"", "a", "zz"}) words.push_back(word);

    UseReader(sourcePath, words);
    const int16_t selected = library.SelectLanguages(0, 1);
    qvfuzz::Check(selected == ConceptLib::kSelected || selected == ConceptLib::kRefused, "an unknown result");
    if (selected != ConceptLib::kSelected) {
        qvfuzz::Check(library.LookUp("a") == 0, "a look-up without both languages");
        return 0;
    }
    library.VersionsMatch();
    for (const std::string& word : words) {
        library.SetSortMode(0);
        const int16_t byConcept = library.LookUp(word.c_str());
        const std::vector<int16_t> concepts = Concepts(library);
        library.SetSortMode(1);
        const int16_t byPartOfSpeech = library.LookUp(word.c_str());
        qvfuzz::Check(byConcept == byPartOfSpeech && Concepts(library) == concepts,
                      "the two sort orders find different concepts");
        for (int i = 0; i < library.GetRefCount() && i < kMaxResults; ++i) {
            qvfuzz::Check(library.FindConcept(library.GetConcept(i)) <= i, "FindConcept misses a result");
            UseResult(library, i);
        }
        CheckNeighbours(library, word);
    }
    // The languages swapped, as the swap button does.
    if (library.SelectLanguages(1, 0) == ConceptLib::kSelected) {
        library.LookUp(words.front().c_str());
        for (int i = 0; i < library.GetRefCount() && i < kMaxResults; ++i) UseResult(library, i);
    }
    return 0;
}
