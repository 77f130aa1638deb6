// Generating the forms of the shipped books: every paradigm of the word databases, that is every
// alternative of the morphology code of every distinct (word, code, part of speech) of a language, as the
// morphology window generates it (Morpher::Generate on the books already loaded).
//
// The benchmarks time all paradigms of a language in one go. After them, every paradigm is timed on its
// own (the fastest of five batches, each at least 20 us long; the 20 slowest of a language again over 25
// batches) and a table gives per language the median paradigm, the slowest one, and the median time per
// form.
//
//   bench_morph [benchmark flags]      the benchmarks and the table
//   bench_morph --paradigm-times       one line per paradigm, tab-separated, for bench/morph/ltproc.py:
//                                      language code, class, word, code, alternative, forms, microseconds,
//                                      then the forms (UTF-8), each in a field of its own
//
// The data are the program directory's: QV_PROGRAM_DIR when set, else the build's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/attributes.h"
#include "engine/conceptlib.h"
#include "engine/reader.h"
#include "engine/strlist.h"
#include "morph/morpher.h"
#include "tools/cp437.h"
#include "tools/lexicon.h"

namespace {

struct Paradigm {
    int language = 0;
    int16_t partOfSpeech = 0;
    std::string word; // code page 437
    std::string code;
    int alternative = 0;
};

std::string ProgramDir() {
    const char* dir = std::getenv("QV_PROGRAM_DIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : QV_BUILD_PROGRAM_DIR) + "/";
}

// Every paradigm of a language's word database, sorted by word.
std::vector<Paradigm> ParadigmsOf(int language, Morpher& morpher) {
    Reader reader((ProgramDir() + ConceptLib::LanguageStem(language) + ".wdb").c_str());
    std::map<std::tuple<std::string, std::string, int16_t>, bool> seen;
    for (int16_t number = 1;
         number < 32767 && reader.GetStream() != nullptr && reader.ReadConceptRecord(number) != nullptr;
         ++number) {
        Attributes header;
        StrList tokens;
        if (reader.ReadConceptHeader(number, header, tokens) != 0) continue;
        std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(number));
        for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext())
            if (const char* code = m->GetMorphology())
                seen[{m->GetWord(), code, header.NumberOf('h')}] = true;
    }
    std::vector<Paradigm> list;
    for (const auto& [key, unused] : seen) {
        const auto& [word, code, partOfSpeech] = key;
        morpher.SetMorphCode(code.c_str());
        for (int a = 0; a < morpher.ParadigmCount(); ++a)
            list.push_back({language, partOfSpeech, word, code, a});
    }
    return list;
}

// Sets the morpher to the paradigm; the books are loaded by the first Generate.
void Prepare(Morpher& m, const Paradigm& p) {
    m.SetLanguage(static_cast<int16_t>(p.language));
    m.SetWordClass(p.partOfSpeech);
    m.SetMorphCode(p.code.c_str());
    m.SetWord(p.word.c_str());
}

struct Language {
    std::unique_ptr<Morpher> morpher;
    std::vector<Paradigm> paradigms;
};

Language& LanguageData(int language) {
    static std::map<int, Language> cache;
    Language& l = cache[language];
    if (!l.morpher) {
        l.morpher = std::make_unique<Morpher>();
        l.morpher->SetDirectory(ProgramDir().c_str());
        l.paradigms = ParadigmsOf(language, *l.morpher);
    }
    return l;
}

// All paradigms of the language, one after the other.
void BM_EveryParadigm(benchmark::State& state) {
    Language& l = LanguageData(static_cast<int>(state.range(0)));
    if (l.paradigms.empty()) {
        state.SkipWithError("no paradigms (is the demo data built?)");
        return;
    }
    long forms = 0;
    for (const Paradigm& p : l.paradigms) {
        Prepare(*l.morpher, p);
        if (l.morpher->Generate(p.alternative)) forms += l.morpher->TotalForms();
    }
    for (auto _ : state) {
        for (const Paradigm& p : l.paradigms) {
            Prepare(*l.morpher, p);
            auto env = l.morpher->Generate(p.alternative);
            benchmark::DoNotOptimize(env.get());
        }
    }
    state.SetLabel(kLexiconLanguageCodes[state.range(0)]);
    state.counters["paradigms"] = static_cast<double>(l.paradigms.size());
    state.counters["forms"] = static_cast<double>(forms);
    // Seconds per paradigm, shown with an SI prefix (35.8u is 35.8 microseconds).
    state.counters["s_per_paradigm"] =
        benchmark::Counter(static_cast<double>(l.paradigms.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EveryParadigm)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

struct Timing {
    const Paradigm* paradigm = nullptr;
    int forms = 0;
    double micros = 0; // one generation
    std::vector<std::string> texts;
};

// The fastest of rounds batches of generations of one paradigm, each at least 20 us long.
Timing TimeParadigm(Morpher& m, const Paradigm& p, int rounds = 5) {
    using Clock = std::chrono::steady_clock;
    Prepare(m, p);
    Timing t;
    t.paradigm = &p;
    std::unique_ptr<MEnviron> env = m.Generate(p.alternative);
    if (env) {
        t.forms = m.TotalForms();
        for (int row = 0; row < m.VariantCount(); ++row)
            for (int f = 0; f < m.FormCount(row); ++f)
                if (const char* form = env->GetForm(m.FormSlot(row, f))) t.texts.push_back(Cp437ToUtf8(form));
    }
    int batch = 1;
    for (;;) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(m.Generate(p.alternative).get());
        if (Clock::now() - start >= std::chrono::microseconds(20) || batch >= (1 << 16)) break;
        batch *= 2;
    }
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(m.Generate(p.alternative).get());
        best =
            std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count() / batch);
    }
    t.micros = best;
    return t;
}

// Every paradigm of the language; the 20 slowest are timed again over 25 rounds, so that a busy moment of
// the machine does not make a paradigm the slowest.
std::vector<Timing> TimeLanguage(int language) {
    Language& l = LanguageData(language);
    std::vector<Timing> timings;
    for (const Paradigm& p : l.paradigms) timings.push_back(TimeParadigm(*l.morpher, p));
    std::vector<Timing*> slowest;
    for (Timing& t : timings) slowest.push_back(&t);
    const std::size_t again = std::min<std::size_t>(20, slowest.size());
    std::partial_sort(slowest.begin(), slowest.begin() + again, slowest.end(),
                      [](const Timing* a, const Timing* b) { return a->micros > b->micros; });
    for (std::size_t i = 0; i < again; ++i)
        slowest[i]->micros =
            std::min(slowest[i]->micros, TimeParadigm(*l.morpher, *slowest[i]->paradigm, 25).micros);
    return timings;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintTable() {
    std::printf(
        "\nEvery paradigm of the shipped books, one at a time (fastest of 5 batches, the slowest of 25):\n");
    std::printf("%-8s %10s %6s %14s %14s  %-34s %16s\n", "language", "paradigms", "forms", "median us",
                "slowest us", "slowest paradigm", "median us/form");
    for (int language = 0; language < kLexiconLanguages; ++language) {
        std::vector<Timing> timings = TimeLanguage(language);
        if (timings.empty()) continue;
        std::vector<double> perParadigm, perForm;
        long forms = 0;
        const Timing* slowest = &timings.front();
        for (const Timing& t : timings) {
            perParadigm.push_back(t.micros);
            if (t.forms > 0) perForm.push_back(t.micros / t.forms);
            forms += t.forms;
            if (t.micros > slowest->micros) slowest = &t;
        }
        const std::string name = Cp437ToUtf8(slowest->paradigm->word) + " " + slowest->paradigm->code + " (" +
                                 std::to_string(slowest->forms) + " forms)";
        std::printf("%-8s %10zu %6ld %14.2f %14.2f  %-34s %16.3f\n", kLexiconLanguageCodes[language],
                    timings.size(), forms, Median(perParadigm), slowest->micros, name.c_str(),
                    Median(perForm));
    }
}

void PrintParadigmTimes() {
    for (int language = 0; language < kLexiconLanguages; ++language) {
        for (const Timing& t : TimeLanguage(language)) {
            const Paradigm& p = *t.paradigm;
            std::printf("%s\t%d\t%s\t%s\t%d\t%d\t%.3f", kLexiconLanguageCodes[language], p.partOfSpeech,
                        Cp437ToUtf8(p.word).c_str(), p.code.c_str(), p.alternative, t.forms, t.micros);
            for (const std::string& form : t.texts) std::printf("\t%s", form.c_str());
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--paradigm-times") == 0) {
        PrintParadigmTimes();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
