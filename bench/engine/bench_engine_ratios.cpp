// The dictionary engine side by side with what the same work costs at best, measured in one run and
// printed as ratios at the end:
//   look-up       ConceptLib::LookUp of a known word with every result's source and target part built
//                 (sort mode 1, as the program looks up), against std::lower_bound over the same sorted
//                 head words held in memory, and against that search with the found lines copied out;
//                 also the first look-ups of a library opened anew (its word list's pages and head words
//                 read, as every look-up reads them, but no record or part yet), per look-up;
//   neighbours    the input line's 31-word list around a typed prefix, against std::lower_bound with
//                 the 31 neighbouring head words copied into the same buffers;
//   Huffman       every line of a block decoded with GetLine (stop LF, limit 2020), against zlib's
//                 inflate of the same text deflated Huffman-only (Z_HUFFMAN_ONLY, raw deflate), both
//                 from memory.
// The databases: the generated one of 32,767 concepts and 131,068 words per language (98,301 word-list
// lines; Dutch to English) and the shipped demo databases of the program directory. Targets: look-up
// at most 3 us, neighbour list at most 1.5 us and within 3 times its floor, Huffman decoding at least
// 1.5 times zlib's throughput.
#include "engine/conceptlib.h"
#include "engine/fold.h"
#include "engine/huffman.h"
#include "engine/pagedfile.h"
#include "tools/lexgen.h"
#include "tools/lexicon.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Die(const std::string& why) {
    std::cerr << "bench_engine_ratios: " << why << '\n';
    std::exit(1);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Die(path + " cannot be read");
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string HeadWord(const std::string& line) {
    return line.substr(0, line.find_first_of("0123456789"));
}

// One word database on disk with what the benchmarks ask of it.
struct Database {
    std::string dir;
    std::string file;               // the source language's database
    std::string wordList, concepts; // the decoded texts
    std::vector<std::string> lines; // word-list lines in file order
    std::vector<std::string> heads; // their head words (sorted, as the lines are)
    std::vector<std::string> words; // looked-up words
    std::vector<std::string> typed; // typed beginnings of them
};

void Decode(Database& d) {
    Reader reader(d.file.c_str());
    if (!reader.GetStream()) Die(d.file + " does not open");
    std::ostringstream words, concepts;
    reader.DumpWordList(words);
    reader.DumpConcepts(concepts);
    d.wordList = words.str();
    d.concepts = concepts.str();
    d.lines = SplitLines(d.wordList);
    for (const std::string& line : d.lines) d.heads.push_back(HeadWord(line));
}

void PickWords(Database& d, const std::vector<std::string>& pool) {
    std::mt19937 rng(7);
    while (d.words.size() < 4096) {
        const std::string& w = pool[rng() % pool.size()];
        d.words.push_back(w);
        d.typed.push_back(w.substr(0, 1 + rng() % w.size()));
    }
}

struct Generated : Database {
    Generated() {
        dir = (std::filesystem::temp_directory_path() /
               ("qv-bench-ratios-" + std::to_string(std::random_device{}())))
                  .string();
        std::filesystem::create_directories(dir);
        const LexGenOptions gen = LargeBenchmarkDatabases();
        Lexicon lexicon;
        std::vector<WdbStats> stats;
        std::string error;
        if (!BuildSyntheticDatabases(gen, dir, lexicon, stats, error)) Die(error);
        file = dir + "/dutch.wdb";
        Decode(*this);
        std::vector<std::string> pool;
        for (const auto& c : lexicon.concepts)
            for (const auto& w : c.words[0]) pool.push_back(w.word);
        PickWords(*this, pool);
    }
    ~Generated() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct Shipped : Database {
    Shipped() {
        dir = QV_PROGRAM_DIR;
        file = dir + "/dutch.wdb";
        Decode(*this);
        PickWords(*this, heads);
    }
};

const Database& Large() {
    static Generated d;
    return d;
}
const Database& Demo() {
    static Shipped d;
    return d;
}

void Open(ConceptLib& lib, const Database& d) {
    lib.SetDirectory(d.dir.c_str());
    if (lib.SelectLanguages(0, 1) != ConceptLib::kSelected) Die(d.dir + ": the databases do not open");
    lib.SetSortMode(1);
}

// Look-ups -----------------------------------------------------------------------------------------

void LookUp(benchmark::State& state, const Database& d) {
    ConceptLib lib;
    Open(lib, d);
    size_t i = 0;
    int64_t members = 0;
    for (auto _ : state) {
        const int n = lib.LookUp(d.words[i++ % d.words.size()].c_str());
        for (int r = 0; r < n; ++r) {
            const ConceptPart* source = lib.GetSourcePart(r);
            const ConceptPart* target = lib.GetTargetPart(r);
            members += (source ? source->GetCount() : 0) + (target ? target->GetCount() : 0);
        }
        benchmark::DoNotOptimize(members);
    }
}

// Each repetition opens a library anew, finds every head word once (the word list's pages and head
// words are then read, no record or part), and times the looked-up words once each, in order.
void LookUpFresh(benchmark::State& state, const Database& d) {
    int64_t members = 0;
    for (auto _ : state) {
        ConceptLib lib;
        Open(lib, d);
        for (const std::string& head : d.heads) benchmark::DoNotOptimize(lib.FindLine(head.c_str()));
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& word : d.words) {
            const int n = lib.LookUp(word.c_str());
            for (int r = 0; r < n; ++r) {
                const ConceptPart* source = lib.GetSourcePart(r);
                const ConceptPart* target = lib.GetTargetPart(r);
                members += (source ? source->GetCount() : 0) + (target ? target->GetCount() : 0);
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / static_cast<double>(d.words.size()));
        benchmark::DoNotOptimize(members);
    }
}

bool HeadBelow(const std::string& head, const std::string& word) {
    return FoldCompare(head.c_str(), word.c_str()) < 0;
}

// The first head word not below the word, by binary search over the sorted array.
void LookUpFloor(benchmark::State& state, const Database& d, bool copy) {
    std::vector<std::string> found;
    size_t i = 0;
    for (auto _ : state) {
        const std::string& word = d.words[i++ % d.words.size()];
        auto at = std::lower_bound(d.heads.begin(), d.heads.end(), word, HeadBelow);
        if (copy) {
            found.clear();
            for (auto k = at; k != d.heads.end() && FoldCompare(k->c_str(), word.c_str()) == 0; ++k)
                found.push_back(d.lines[static_cast<size_t>(k - d.heads.begin())]);
            benchmark::DoNotOptimize(found.data());
        }
        benchmark::DoNotOptimize(at);
    }
}

void Neighbours(benchmark::State& state, const Database& d) {
    ConceptLib lib;
    Open(lib, d);
    char buffers[31][ConceptLib::kNeighbourSize];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lib.NeighbourList(d.typed[i++ % d.typed.size()].c_str(), buffers, 15));
        benchmark::ClobberMemory();
    }
}

// The same window from the in-memory array: 15 words before the first not below the typed text, it and
// 15 after, each cut to 79 bytes.
void NeighboursFloor(benchmark::State& state, const Database& d) {
    char buffers[31][ConceptLib::kNeighbourSize];
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(d.heads.size());
    size_t i = 0;
    for (auto _ : state) {
        const std::string& word = d.typed[i++ % d.typed.size()];
        const std::ptrdiff_t at =
            std::lower_bound(d.heads.begin(), d.heads.end(), word, HeadBelow) - d.heads.begin();
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, std::min(at, count - 1) - 15);
        int r = 0;
        for (std::ptrdiff_t k = first; k < count && r < 31; ++k, ++r) {
            const std::string& h = d.heads[static_cast<size_t>(k)];
            const size_t n = std::min<size_t>(h.size(), ConceptLib::kNeighbourSize - 1);
            std::memcpy(buffers[r], h.data(), n);
            buffers[r][n] = '\0';
        }
        for (; r < 31; ++r) buffers[r][0] = '\0';
        benchmark::DoNotOptimize(at);
        benchmark::ClobberMemory();
    }
}

// Huffman decoding ---------------------------------------------------------------------------------

// The block of a text as the database holds it: the word list or the concept text.
struct Block {
    std::string text;   // decoded
    std::string file;   // the database
    int64_t offset = 0; // where the Huffman block starts in it
};

Block TextBlock(const Database& d, bool concepts) {
    Block b;
    b.text = concepts ? d.concepts : d.wordList;
    b.file = d.file;
    Reader reader(d.file.c_str());
    if (!reader.GetStream()) Die(d.file + " does not open");
    // The word list follows the header and its index; the concept text follows the word list and the
    // concept index.
    b.offset = std::max<int16_t>(reader.GetHeader().GetHeaderLength(), 0) + reader.GetWordIndex().GetLength();
    if (concepts) {
        std::istringstream in(ReadFile(d.file));
        in.seekg(b.offset);
        H_UnCompress words;
        if (words.Attach(in) != H_UnCompress::kOk) Die(d.file + ": the word list does not attach");
        b.offset += words.GetBlockLength() + reader.GetConceptIndex().GetLength();
    }
    return b;
}

// Every line in a row, as the word-database reader decodes: through the file's pages (engine/pagedfile.h),
// or from the cache for a small block; the pages are read once before the timing.
void HuffmanLines(benchmark::State& state, const Block& b) {
    PagedFileBuffer pages;
    if (!pages.Open(b.file.c_str())) Die(b.file + " does not open");
    std::istream in(&pages);
    in.seekg(b.offset);
    H_UnCompress decoder;
    if (decoder.Attach(in) != H_UnCompress::kOk) Die("the block does not attach");
    char line[2020];
    std::string decoded;
    decoder.Seek(0);
    while (decoder.GetLine(line, sizeof line, '\n') >= 0) decoded.append(line).push_back('\n');
    if (decoded != b.text) Die("the block decodes to another text");
    for (auto _ : state) {
        decoder.Seek(0);
        int lines = 0;
        while (decoder.GetLine(line, sizeof line, '\n') >= 0) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.text.size()));
}

std::string DeflateHuffmanOnly(const std::string& text) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_HUFFMAN_ONLY) != Z_OK) Die("deflateInit2");
    std::string out(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) Die("deflate");
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void ZlibInflate(benchmark::State& state, const Block& b) {
    const std::string deflated = DeflateHuffmanOnly(b.text);
    std::string out(b.text.size(), '\0');
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) Die("inflateInit2");
    for (auto _ : state) {
        inflateReset(&z);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
        z.avail_in = static_cast<uInt>(deflated.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        if (inflate(&z, Z_FINISH) != Z_STREAM_END) Die("inflate");
        benchmark::DoNotOptimize(out.data());
    }
    inflateEnd(&z);
    if (out != b.text) Die("zlib gives another text");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.text.size()));
}

// The report --------------------------------------------------------------------------------------

// Keeps the fastest of the repetitions of every benchmark besides printing as usual: the machine is
// shared, and the fastest repetition is the one least disturbed.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "min") continue;
            Result& r = results[run.run_name.function_name];
            r.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto bytes = run.counters.find("bytes_per_second");
            if (bytes != run.counters.end()) r.bytesPerSecond = bytes->second;
        }
    }
    struct Result {
        double seconds = 0;
        double bytesPerSecond = 0;
    };
    std::map<std::string, Result> results;
};

// micro: in microseconds (else milliseconds); iterations: that many, with the time each iteration
// reports itself (else as many as the timing needs, timed by the library).
void Register(const std::string& name, std::function<void(benchmark::State&)> fn, bool micro,
              int iterations = 0) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& s) { fn(s); });
    if (iterations > 0) b->Iterations(iterations)->UseManualTime();
    b->Repetitions(7)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true)
        ->Unit(micro ? benchmark::kMicrosecond : benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<std::pair<std::string, const Database* (*)()>> databases = {
        {"generated", [] { return &Large(); }},
        {"shipped", [] { return &Demo(); }},
    };
    for (const auto& [label, get] : databases) {
        const Database& d = *get();
        Register(
            "lookup/" + label, [&d](benchmark::State& s) { LookUp(s, d); }, true);
        Register(
            "lookup-fresh/" + label, [&d](benchmark::State& s) { LookUpFresh(s, d); }, true, 1);
        Register(
            "lookup-floor/" + label, [&d](benchmark::State& s) { LookUpFloor(s, d, false); }, true);
        Register(
            "lookup-floor-copied/" + label, [&d](benchmark::State& s) { LookUpFloor(s, d, true); }, true);
        Register(
            "neighbours/" + label, [&d](benchmark::State& s) { Neighbours(s, d); }, true);
        Register(
            "neighbours-floor/" + label, [&d](benchmark::State& s) { NeighboursFloor(s, d); }, true);
    }
    static std::vector<std::pair<std::string, Block>> blocks;
    for (const auto& [label, get] : databases) {
        blocks.emplace_back("word-list/" + label, TextBlock(*get(), false));
        blocks.emplace_back("concepts/" + label, TextBlock(*get(), true));
    }
    for (const auto& [label, block] : blocks) {
        const Block* b = &block;
        Register(
            "huffman/" + label, [b](benchmark::State& s) { HuffmanLines(s, *b); }, false);
        Register(
            "zlib/" + label, [b](benchmark::State& s) { ZlibInflate(s, *b); }, false);
    }

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& r = collector.results;
    auto us = [&](const std::string& name) { return r[name].seconds * 1e6; };

    std::printf("\n%-22s %12s %12s %12s %8s %8s  %s\n", "figure", "engine", "floor", "floor+copy", "ratio",
                "ratio+c", "target");
    for (const auto& [label, get] : databases) {
        (void)get;
        const double lookup = us("lookup/" + label);
        const double floor = us("lookup-floor/" + label);
        const double copied = us("lookup-floor-copied/" + label);
        std::printf("%-22s %10.2fus %10.2fus %10.2fus %7.1fx %7.1fx  %s\n", ("look-up " + label).c_str(),
                    lookup, floor, copied, lookup / floor, lookup / copied,
                    lookup <= 3.0 ? "<= 3 us: met" : "<= 3 us: MISSED");
        const double fresh = us("lookup-fresh/" + label);
        std::printf("%-22s %10.2fus %10.2fus %10.2fus %7.1fx %7.1fx  %s\n", ("  first, opened anew"), fresh,
                    floor, copied, fresh / floor, fresh / copied, "(no target)");
        const double near = us("neighbours/" + label);
        const double nearFloor = us("neighbours-floor/" + label);
        std::printf("%-22s %10.2fus %12s %10.2fus %8s %7.1fx  %s\n", ("neighbours " + label).c_str(), near,
                    "", nearFloor, "", near / nearFloor,
                    near <= 1.5 && near <= 3 * nearFloor ? "<= 1.5 us and <= 3x: met"
                                                         : "<= 1.5 us and <= 3x: MISSED");
    }
    std::printf("\n%-22s %12s %12s %8s  %s\n", "Huffman lines", "engine", "zlib", "ratio", "target");
    for (const auto& [label, block] : blocks) {
        (void)block;
        const double ours = r["huffman/" + label].bytesPerSecond / 1e6;
        const double zlib = r["zlib/" + label].bytesPerSecond / 1e6;
        std::printf("%-22s %8.0fMB/s %8.0fMB/s %7.2fx  %s\n", label.c_str(), ours, zlib, ours / zlib,
                    ours >= 1.5 * zlib ? ">= 1.5x: met" : ">= 1.5x: MISSED");
    }
    benchmark::Shutdown();
    return 0;
}
