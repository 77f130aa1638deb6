// Folded comparison of dictionary words in code page 437: the comparator of the word-database searches
// and of the private dictionary's keys. One iteration is one comparison, so the time per iteration is the
// time per comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/fold.h"

namespace {

// UTF-8 source text to code page 437, for the letters the word list uses.
std::string ToCp437(const std::string& utf8) {
    static const std::pair<const char*, char> kLetters[] = {
        {"Ç", '\x80'}, {"ü", '\x81'}, {"é", '\x82'}, {"â", '\x83'}, {"ä", '\x84'}, {"à", '\x85'},
        {"å", '\x86'}, {"ç", '\x87'}, {"ê", '\x88'}, {"ë", '\x89'}, {"è", '\x8A'}, {"ï", '\x8B'},
        {"î", '\x8C'}, {"Ä", '\x8E'}, {"É", '\x90'}, {"æ", '\x91'}, {"Æ", '\x92'}, {"ô", '\x93'},
        {"ö", '\x94'}, {"û", '\x96'}, {"ù", '\x97'}, {"Ö", '\x99'}, {"Ü", '\x9A'}, {"á", '\xA0'},
        {"í", '\xA1'}, {"ó", '\xA2'}, {"ú", '\xA3'}, {"ñ", '\xA4'}, {"Ñ", '\xA5'}, {"ß", '\xE1'},
    };
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        bool mapped = false;
        for (const auto& [from, to] : kLetters) {
            std::string f(from);
            if (utf8.compare(i, f.size(), f) == 0) {
                out += to;
                i += f.size();
                mapped = true;
                break;
            }
        }
        if (!mapped) out += utf8[i++];
    }
    return out;
}

const char* const kWords[] = {
    "Straße",
    "Strasse",
    "straßenbahn",
    "Straßenbahnhaltestelle",
    "Strauß",
    "Strauch",
    "Größe",
    "groß",
    "Großmutter",
    "grossartig",
    "Grün",
    "grünlich",
    "Übersetzung",
    "übersetzen",
    "Übersicht",
    "überall",
    "Über-Ich",
    "Mädchen",
    "Märchen",
    "Maß",
    "Masse",
    "mässig",
    "Fuß",
    "Fussball",
    "Fußgänger",
    "Kühlschrank",
    "küssen",
    "Köln",
    "Königin",
    "können",
    "élève",
    "Élysée",
    "éléphant",
    "été",
    "être",
    "fenêtre",
    "Français",
    "français",
    "garçon",
    "Noël",
    "naïf",
    "hôpital",
    "hôtel",
    "où",
    "août",
    "château",
    "Château-Thierry",
    "crème brûlée",
    "coöperatie",
    "coördinatie",
    "België",
    "ideeën",
    "zeeën",
    "knieën",
    "één",
    "geïnteresseerd",
    "café",
    "Café",
    "cafeïne",
    "mañana",
    "España",
    "niño",
    "Niños",
    "corazón",
    "canción",
    "jardín",
    "perché",
    "città",
    "perciò",
    "Æble",
    "æble",
    "naïveté",
    "d'accord",
    "aujourd'hui",
    "rendez-vous",
    "Abc1",
    "abc2",
    "abc",
};

std::vector<std::pair<std::string, std::string>> MakePairs() {
    std::vector<std::string> words;
    for (const char* w : kWords) words.push_back(ToCp437(w));
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return FoldCompareExact(a.c_str(), b.c_str()) < 0;
    });
    std::vector<std::pair<std::string, std::string>> pairs;
    // Neighbours in dictionary order: long common prefixes, as in the last steps of a binary search.
    for (size_t i = 0; i + 1 < words.size(); ++i) pairs.emplace_back(words[i], words[i + 1]);
    // Folded-equal variants: upper case, sharp s against "ss"; the comparison runs to the end.
    for (const std::string& w : words) {
        std::string upper = w;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        pairs.emplace_back(w, upper);
    }
    // Random pairs: most differ at the first letters, as in the first steps of a search.
    std::mt19937 random(437);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    for (int i = 0; i < 200; ++i) pairs.emplace_back(words[pick(random)], words[pick(random)]);
    std::shuffle(pairs.begin(), pairs.end(), random);
    return pairs;
}

template <int16_t (*Compare)(const char*, const char*)>
void BM_Compare(benchmark::State& state) {
    const auto pairs = MakePairs();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i];
        benchmark::DoNotOptimize(Compare(a.c_str(), b.c_str()));
        if (++i == pairs.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FoldCompare(benchmark::State& state) {
    BM_Compare<FoldCompare>(state);
}
void BM_FoldCompareExact(benchmark::State& state) {
    BM_Compare<FoldCompareExact>(state);
}

} // namespace

BENCHMARK(BM_FoldCompare);
BENCHMARK(BM_FoldCompareExact);

BENCHMARK_MAIN();
