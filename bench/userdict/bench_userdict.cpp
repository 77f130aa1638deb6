// The private dictionary at 100,000 cards, beside a synthetic word database of 32767 concepts and 131,068
// words per language (Dutch and English), both built once into a scratch directory:
//   BM_Import: UserDict::Import of a word list of 100,000 cards (key word, translation, a note) into a
//   newly created dictionary holding only its field-names card; one import per iteration.
//   BM_Export: UserDict::Export of those 100,000 cards to a string stream.
//   BM_MergedWordList: the main input line's 31-word list around a typed beginning (half of them of private
//   key words, half of word-database words), merged from both.
//   BM_OwnNeighbourList: the private dictionary's own 31-word list (the look-up dialog's) alone.
#include "engine/conceptlib.h"
#include "tools/lexgen.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"
#include "userdict/neighbours.h"
#include "userdict/userdict.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace {

constexpr int kCards = 100000;

struct Setup {
    Setup();
    ~Setup() {
        dict.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    std::string wordList;              // kCards lines
    std::unique_ptr<UserDict> dict;    // the word list imported
    std::vector<std::string> prefixes; // typed beginnings
};

// A new dictionary of name with only its field-names card, open.
std::unique_ptr<UserDict> NewDictionary(const std::string& name) {
    if (UserDict::Exists(name.c_str())) DBFile::Remove(name.c_str());
    auto dict = std::make_unique<UserDict>(nullptr);
    if (dict->Create(name.c_str()) != 0 || dict->Open(name.c_str()) != 0) {
        std::cerr << "cannot create " << name << '\n';
        std::exit(1);
    }
    dict->SetFieldName(0, "Zoekwoord:");
    return dict;
}

Setup::Setup() {
    dir = (std::filesystem::temp_directory_path() /
           ("qv-bench-udict-" + std::to_string(std::random_device{}())))
              .string();
    std::filesystem::create_directories(dir);

    const LexGenOptions gen = LargeBenchmarkDatabases();
    Lexicon lexicon;
    std::vector<WdbStats> stats;
    std::string error;
    if (!BuildSyntheticDatabases(gen, dir, lexicon, stats, error)) {
        std::cerr << error << '\n';
        std::exit(1);
    }

    // Cards: Dutch words of the lexicon (so that many stand in the word database too) and variants of them,
    // each with an English word and a note.
    std::mt19937 rng(11);
    const auto& concepts = lexicon.concepts;
    std::vector<std::string> dutch;
    std::ostringstream list;
    for (int k = 0; k < kCards; ++k) {
        const auto& c = concepts[rng() % concepts.size()];
        if (c.words[0].empty() || c.words[1].empty()) {
            --k;
            continue;
        }
        std::string key = c.words[0][rng() % c.words[0].size()].word;
        if (rng() % 2) key += static_cast<char>('a' + rng() % 26);
        const std::string& english = c.words[1][rng() % c.words[1].size()].word;
        list << '"' << key << "\",\"" << english << "\",\"note " << k << " \\\"private\\\"\"\r\n";
        dutch.push_back(key);
    }
    wordList = list.str();

    dos::set_lock_pause(0);
    dict = NewDictionary(dir + "/private");
    std::istringstream in(wordList);
    if (dict->Import(in) != kCards) {
        std::cerr << "import failed\n";
        std::exit(1);
    }
    while (prefixes.size() < 2048) {
        const auto& words = concepts[rng() % concepts.size()].words[0];
        if (words.empty()) continue;
        const std::string& w =
            prefixes.size() % 2 ? dutch[rng() % dutch.size()] : words[rng() % words.size()].word;
        prefixes.push_back(w.substr(0, 1 + rng() % w.size()));
    }
    std::cerr << "word list " << wordList.size() << " bytes, dictionary " << dict->Count() << " records\n";
}

Setup& Built() {
    static std::unique_ptr<Setup> built;
    if (!built) built = std::make_unique<Setup>();
    return *built;
}

void BM_Import(benchmark::State& state) {
    Setup& s = Built();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dict = NewDictionary(s.dir + "/import" + std::to_string(run++));
        std::istringstream in(s.wordList);
        state.ResumeTiming();
        const int32_t imported = dict->Import(in);
        if (imported != kCards) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(imported);
        state.PauseTiming();
        dict.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_Export(benchmark::State& state) {
    Setup& s = Built();
    for (auto _ : state) {
        std::ostringstream out;
        const int32_t exported = s.dict->Export(out, -1);
        if (exported != kCards) state.SkipWithError("export failed");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_MergedWordList(benchmark::State& state) {
    Setup& s = Built();
    ConceptLib lib;
    lib.SetDirectory(s.dir.c_str());
    if (lib.SelectLanguages(0, 1) != ConceptLib::kSelected) std::exit(1);
    char slots[31][UserDict::kNeighbourSize];
    size_t i = 0;
    for (auto _ : state) {
        const int16_t at =
            MergedWordList(lib, *s.dict, s.prefixes[i++ % s.prefixes.size()].c_str(), slots, 15);
        benchmark::DoNotOptimize(at);
        benchmark::DoNotOptimize(slots[0][0]);
    }
}

void BM_OwnNeighbourList(benchmark::State& state) {
    Setup& s = Built();
    char slots[31][UserDict::kNeighbourSize];
    size_t i = 0;
    for (auto _ : state) {
        const int16_t at =
            s.dict->NeighbourList(s.prefixes[i++ % s.prefixes.size()].c_str(), slots, 15, nullptr, nullptr);
        benchmark::DoNotOptimize(at);
        benchmark::DoNotOptimize(slots[0][0]);
    }
}

BENCHMARK(BM_Import)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_MergedWordList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OwnNeighbourList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
