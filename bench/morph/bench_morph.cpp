// Generating the forms of a word: the Dutch verb book (seven forms, each through two components) and the
// noun book, assembled from the sample books into a morphology file in a temporary directory.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "morph/morpher.h"
#include "morph/tests/support/samplebooks.h"
#include "tools/mrfasm.h"

namespace {

namespace fs = std::filesystem;

// The directory with dutch.mrf, made once.
const fs::path& MorphologyDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "qv_bench_morph";
        fs::create_directories(d);
        AsmOutput out =
            AssembleMorphology(std::string(kDutchNouns) + kDutchVerbs + kDutchAdjectives, "dutch");
        std::ofstream(d / "dutch.mrf", std::ios::binary) << BuildMorphologyFile(out.books);
        return d;
    }();
    return dir;
}

void Prepare(Morpher& m, int16_t partOfSpeech, const char* word, const char* code) {
    m.SetDirectory(MorphologyDir().c_str());
    m.SetLanguage(0);
    m.SetWordClass(partOfSpeech);
    m.SetWord(word);
    m.SetMorphCode(code);
}

// All forms of one verb: what the morphology window asks for one alternative.
void BM_VerbParadigm(benchmark::State& state, const char* word, const char* code) {
    Morpher m;
    Prepare(m, 4, word, code);
    if (!m.Generate(0)) {
        state.SkipWithError("no forms");
        return;
    }
    for (auto _ : state) {
        auto env = m.Generate(0);
        benchmark::DoNotOptimize(env->GetForm(6));
    }
    state.counters["forms"] = m.TotalForms();
}
BENCHMARK_CAPTURE(BM_VerbParadigm, weak_werken, "werken", "0");
BENCHMARK_CAPTURE(BM_VerbParadigm, strong_lopen, "lopen", "12");

void BM_AdjectiveTwoBooks(benchmark::State& state) {
    Morpher m;
    Prepare(m, 9, "groot", "1-1");
    for (auto _ : state) {
        auto env = m.Generate(0);
        benchmark::DoNotOptimize(env->GetForm(8));
    }
}
BENCHMARK(BM_AdjectiveTwoBooks);

// With the book read from the morphology file every time (a new word class each time).
void BM_VerbParadigmWithLoad(benchmark::State& state) {
    for (auto _ : state) {
        Morpher m;
        Prepare(m, 4, "werken", "0");
        auto env = m.Generate(0);
        benchmark::DoNotOptimize(env.get());
    }
}
BENCHMARK(BM_VerbParadigmWithLoad);

} // namespace

BENCHMARK_MAIN();
