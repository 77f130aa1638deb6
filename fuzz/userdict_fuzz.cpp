// The private dictionary: a fuzzed dictionary opened as the program opens it; its cards walked both
// ways, found, listed and put in neighbour lists, also merged with those of a word database; exported, and
// the export imported into a new dictionary and exported again, which must give the same cards. A fuzzed word
// list is imported into a new dictionary and into the fuzzed one (a copy), and the fuzzed one is changed and
// copied.
//
// Input: NAME.mp, NAME.st, NAME.nx, the word list and words to look up (one a line), separated by
// part separators; an empty or missing file part is a missing file.
#include "engine/conceptlib.h"
#include "fuzz/support/fuzzsupport.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"
#include "userdict/neighbours.h"
#include "userdict/userdict.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSuffixes[] = {".mp", ".st", ".nx"};
constexpr int kNeighbours = 5;

size_t WalkLimit(UserDict& dict) {
    return 2 * static_cast<size_t>(std::max<int32_t>(dict.Count(), 0)) + 64;
}

// The key words of the ordinary cards in one direction; a walk ends within the records.
std::vector<std::string> Walk(UserDict& dict, bool forward) {
    std::vector<std::string> keys;
    std::unique_ptr<UserCard> card(forward ? dict.First() : dict.Last());
    while (card && card->FieldCount() > 0) {
        qvfuzz::Check(!UserDict::IsMetaCard(card.get()), "a walk hands out a meta card");
        keys.push_back(card->Field(0));
        qvfuzz::Check(keys.size() <= WalkLimit(dict), "a walk over the cards does not end");
        card.reset(forward ? dict.Next(card->RecNo()) : dict.Prev(card->RecNo()));
    }
    return keys;
}

void CheckNeighbours(UserDict& dict, const std::string& word, const char* lower, const char* upper) {
    char slots[2 * kNeighbours + 1][UserDict::kNeighbourSize];
    std::memset(slots, 'x', sizeof slots);
    const int16_t at = dict.NeighbourList(word.c_str(), slots, kNeighbours, lower, upper);
    qvfuzz::Check(at >= -1 && at <= kNeighbours, "a neighbour index outside the list");
    if (at < 0) return; // nothing to list: the slots may stay as they were
    for (const auto& slot : slots)
        qvfuzz::Check(std::memchr(slot, 0, sizeof slot) != nullptr, "a neighbour slot without NUL");
}

// A small Dutch and English word database pair, built once per process, for the merged lists.
ConceptLib& WordDatabases() {
    static ConceptLib library;
    static bool built = false;
    if (!built) {
        built = true;
        LexiconParser parser;
        parser.ParseText("concept house.n 7\nnl huis : 1 g3 m N5\nen house : 1 m N1\n"
                         "concept tree.n 7\nnl boom : 1 g4\nen tree : 1\n"
                         "concept apple.n 7\nnl appel : 1\nnl Appel : 2\nen apple : 1\n",
                         "merged.lex");
        const std::string dir = qvfuzz::ProcessFile("wdb");
        std::filesystem::create_directories(dir);
        library.SetDirectory(dir.c_str());
        for (int language = 0; language < 2; ++language) {
            std::string error;
            WriteWordDatabase(parser.Result(), language, {}, library.LanguagePath(language), error);
        }
        qvfuzz::Check(library.SelectLanguages(0, 1) == ConceptLib::kSelected, "the merged list's databases");
    }
    return library;
}

void CheckMergedList(UserDict& dict, const std::string& word) {
    char slots[2 * kNeighbours + 1][UserDict::kNeighbourSize];
    std::memset(slots, 'x', sizeof slots);
    const int16_t at = MergedWordList(WordDatabases(), dict, word.c_str(), slots, kNeighbours);
    qvfuzz::Check(at >= 0 && at <= 2 * kNeighbours, "a merged neighbour index outside the list");
    for (const auto& slot : slots)
        qvfuzz::Check(std::memchr(slot, 0, sizeof slot) != nullptr, "a merged neighbour slot without NUL");
}

std::string Export(UserDict& dict, int32_t* count = nullptr) {
    std::ostringstream out(std::ios::binary);
    const int32_t n = dict.Export(out, -1);
    if (count) *count = n;
    return out.str();
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines = qvfuzz::Lines(text, SIZE_MAX);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A new empty dictionary in the work directory.
std::unique_ptr<UserDict> NewDict(const std::string& name) {
    UserDict creator(nullptr);
    qvfuzz::Check(creator.Create(name.c_str()) == 0, "a new dictionary cannot be created");
    auto dict = std::make_unique<UserDict>(name.c_str());
    qvfuzz::Check(dict->IsOpen(), "a new dictionary cannot be opened");
    return dict;
}

// Imports text into a new dictionary: its export.
std::string ImportIntoNew(const std::string& name, const std::string& text, int32_t* imported) {
    auto dict = NewDict(qvfuzz::WorkFile(name));
    std::istringstream in(text, std::ios::binary);
    *imported = dict->Import(in);
    return Export(*dict);
}

// An export imported into a new dictionary and exported again gives the same cards; a second round
// gives the same text.
// A card holding a line feed, which only a damaged store gives (the windows and the import never store
// one), cannot be written as one line of the word-list format: its export is the lines the card splits into,
// and such an export is not checked for its round trip.
void CheckRoundTrip(const std::string& exported, int32_t cards, const std::string& tag) {
    if (std::count(exported.begin(), exported.end(), '\n') != cards) return;
    int32_t imported = 0;
    const std::string again = ImportIntoNew(tag + "1", exported, &imported);
    qvfuzz::Check(imported == cards, "an exported card is not imported back");
    qvfuzz::Check(SortedLines(again) == SortedLines(exported), "exported cards come back changed");
    const std::string third = ImportIntoNew(tag + "2", again, &imported);
    qvfuzz::Check(third == again, "a second export and import changes the word list");
}

void UseFuzzedDict(UserDict& dict, const std::vector<std::string>& words) {
    // A read that fails ends a walk like the end of the cards, so the two walks of a damaged
    // dictionary may stop at different places; both must end.
    const std::vector<std::string> forward = Walk(dict, true);
    Walk(dict, false);

    std::vector<std::string> probes = words;
    for (size_t i = 0; i < forward.size() && i < 8; ++i) probes.push_back(forward[i]);
    for (const std::string& word : probes) {
        std::unique_ptr<UserCard> near(dict.Find(word.c_str(), false));
        std::unique_ptr<UserCard> exact(dict.Find(word.c_str(), true));
        if (exact) qvfuzz::Check(exact->CompareWord(word.c_str()) == 0, "an exact find of another word");
        dict.FillCardList(word.c_str());
        for (int i = 0; i < dict.CardListCount(); ++i)
            qvfuzz::Check(dict.CardListItem(i)->CompareWord(word.c_str()) == 0,
                          "a card list of another word");
        CheckNeighbours(dict, word, nullptr, nullptr);
        CheckNeighbours(dict, word, "b", "x");
        CheckMergedList(dict, word);
    }
    char name[UserDict::kNeighbourSize];
    for (int i = 0; i < 3; ++i)
        if (dict.GetFieldName(i, name, sizeof name) == 0)
            qvfuzz::Check(std::memchr(name, 0, sizeof name) != nullptr, "a field name without NUL");

    int32_t cards = 0;
    const std::string exported = Export(dict, &cards);
    if (cards >= 0) CheckRoundTrip(exported, cards, "export");
}

// Changes of the fuzzed copy: a word list imported, a card inserted, changed and deleted, a field name
// set, its cards copied into a new dictionary.
void ChangeFuzzedDict(UserDict& dict, const std::string& wordList) {
    std::istringstream in(wordList, std::ios::binary);
    dict.Import(in);
    UserCard card;
    card.Parse("fuzz | test");
    dict.Insert(card);
    std::unique_ptr<UserCard> first(dict.First());
    if (first && first->FieldCount() > 0 && dict.Lock(first.get()) == 0) {
        first->SetField(1, "changed");
        if (dict.Update(first.get()) != 0) dict.Release(first.get());
    }
    std::unique_ptr<UserCard> last(dict.Last());
    if (last && last->FieldCount() > 0) dict.Delete(*last);
    dict.SetFieldName(0, "Woord");
    auto copy = NewDict(qvfuzz::WorkFile("copy"));
    copy->CopyCardsFrom(dict);
    Walk(*copy, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    const auto parts = qvfuzz::SplitParts(data, size, 5);
    const std::string name = qvfuzz::WorkFile("private");
    for (size_t i = 0; i < parts.size() && i < std::size(kSuffixes); ++i)
        if (!parts[i].empty()) qvfuzz::WriteFile(name + kSuffixes[i], parts[i]);
    const std::string wordList = parts.size() > 3 ? std::string(parts[3]) : std::string();
    std::vector<std::string> words = qvfuzz::Lines(parts.size() > 4 ? parts[4] : std::string_view(), 8);
    for (const char* word : {"", "a", "~@~the field names"}) words.push_back(word);

    // The fuzzed word list into a new dictionary, and back out through a second one.
    if (!wordList.empty()) {
        int32_t imported = 0;
        const std::string exported = ImportIntoNew("list", wordList, &imported);
        CheckRoundTrip(exported, std::count(exported.begin(), exported.end(), '\n'), "list");
    }

    UserDict dict(name.c_str());
    if (!dict.IsOpen()) return 0;
    UseFuzzedDict(dict, words);
    ChangeFuzzedDict(dict, wordList);
    return 0;
}
