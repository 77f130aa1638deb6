// Look-ups and neighbour lists on large synthetic word databases of 32767 concepts (the most that
// 16-bit concept numbers allow), Dutch to English, built once per shape into a scratch directory:
//   shape 0: 400,000 words per language (about 12 words per concept and language);
//   shape 1: 131,068 words per language (4 words per concept and language, the proportions of a
//            100,000-concept, 400,000-word dictionary).
//
//   BM_LookUp: ConceptLib::LookUp of a known word with every result's source and target part built
//   (sort mode 1, as the program looks up).
//   BM_NeighbourList: the input line's 31-word list around a typed prefix.
#include "engine/conceptlib.h"
#include "tools/lexgen.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Databases {
    explicit Databases(int shape);
    ~Databases() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    std::vector<std::string> words;    // head words of the source language (code page 437)
    std::vector<std::string> prefixes; // typed beginnings of them
};

Databases::Databases(int shape) {
    dir = (std::filesystem::temp_directory_path() /
           ("qv-bench-wdb-" + std::to_string(std::random_device{}()) + "-" + std::to_string(shape)))
              .string();
    std::filesystem::create_directories(dir);

    LexGenOptions gen = LargeBenchmarkDatabases();
    if (shape == 0) gen.wordsPerLanguage = 400000;
    Lexicon lexicon;
    std::vector<WdbStats> stats;
    std::string error;
    if (!BuildSyntheticDatabases(gen, dir, lexicon, stats, error)) {
        std::cerr << error << '\n';
        std::exit(1);
    }
    for (int language : {0, 1})
        std::cerr << "shape " << shape << ": " << ConceptLib::LanguageStem(language) << ".wdb "
                  << stats[language].bytes << " bytes, " << stats[language].wordLines << " word-list lines ("
                  << stats[language].wordLinesPerBlock << " per block), " << stats[language].records
                  << " concepts (" << stats[language].conceptLinesPerBlock << " per block)\n";
    std::mt19937 rng(7);
    const auto& concepts = lexicon.concepts;
    while (words.size() < 4096) {
        const auto& list = concepts[rng() % concepts.size()].words[0];
        if (list.empty()) continue;
        const std::string& w = list[rng() % list.size()].word;
        words.push_back(w);
        prefixes.push_back(w.substr(0, 1 + rng() % w.size()));
    }
}

const Databases& Built(int shape) {
    static std::unique_ptr<Databases> built[2];
    if (!built[shape]) built[shape] = std::make_unique<Databases>(shape);
    return *built[shape];
}

void Open(ConceptLib& lib, const Databases& d) {
    lib.SetDirectory(d.dir.c_str());
    if (lib.SelectLanguages(0, 1) != ConceptLib::kSelected) std::exit(1);
    lib.SetSortMode(1);
}

void BM_LookUp(benchmark::State& state) {
    const Databases& d = Built(static_cast<int>(state.range(0)));
    ConceptLib lib;
    Open(lib, d);
    size_t i = 0;
    int64_t results = 0, members = 0;
    for (auto _ : state) {
        const std::string& word = d.words[i++ % d.words.size()];
        const int n = lib.LookUp(word.c_str());
        for (int r = 0; r < n; ++r) {
            ConceptPart* source = lib.GetSourcePart(r);
            ConceptPart* target = lib.GetTargetPart(r);
            members += (source ? source->GetCount() : 0) + (target ? target->GetCount() : 0);
        }
        results += n;
        benchmark::DoNotOptimize(members);
    }
    state.counters["results"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kAvgIterations);
    state.counters["members"] =
        benchmark::Counter(static_cast<double>(members), benchmark::Counter::kAvgIterations);
}

void BM_NeighbourList(benchmark::State& state) {
    const Databases& d = Built(static_cast<int>(state.range(0)));
    ConceptLib lib;
    Open(lib, d);
    char buffers[31][ConceptLib::kNeighbourSize];
    size_t i = 0;
    for (auto _ : state) {
        const int16_t at = lib.NeighbourList(d.prefixes[i++ % d.prefixes.size()].c_str(), buffers, 15);
        benchmark::DoNotOptimize(at);
        benchmark::DoNotOptimize(buffers[0][0]);
    }
}

BENCHMARK(BM_LookUp)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_NeighbourList)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
