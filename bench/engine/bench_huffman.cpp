// Huffman decoding of line-mode blocks: the word lists, concept texts and resource parts are all read
// this way. Throughput is given in decoded text bytes per second (bytes_per_second).
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/huffman.h"
#include "tools/huffwriter.h"

namespace {

// Dictionary-like lines: a head word of syllables, then concept tokens with member infos, in code
// page 437 (a few accented letters), about the letter mix of a word list.
std::string WordListText(std::size_t bytes, unsigned seed) {
    static const char* kSyllables[] = {"be",
                                       "ver",
                                       "an",
                                       "ge",
                                       "de",
                                       "ri",
                                       "ko",
                                       "la",
                                       "ment",
                                       "sch",
                                       "ei",
                                       "tr",
                                       "\x82",
                                       "\x84"
                                       "r",
                                       "\x94",
                                       "\xE1",
                                       "on",
                                       "ing",
                                       "st"};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < bytes) {
        const int syllables = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < syllables; ++i) text += kSyllables[rng() % std::size(kSyllables)];
        const int tokens = 1 + static_cast<int>(rng() % 3);
        for (int t = 0; t < tokens; ++t) {
            text += ' ';
            text += std::to_string(1 + rng() % 32767);
            text += "r" + std::to_string(1 + rng() % 40) + "h" + std::to_string(rng() % 12);
        }
        text += '\n';
    }
    return text;
}

struct Fixture {
    std::string text;
    std::istringstream in;
    H_UnCompress decoder;
    char line[2020];

    Fixture(std::size_t bytes, uint16_t cacheLimit) : text(WordListText(bytes, 11)) {
        in.str(EncodeHuffmanBlock(text)->bytes);
        decoder.SetCacheLimit(cacheLimit);
        decoder.Attach(in);
    }
};

// All lines of the block one after the other with GetLine (stop LF, limit 2020).
void DecodeLines(benchmark::State& state, std::size_t bytes, uint16_t cacheLimit) {
    Fixture f(bytes, cacheLimit);
    if (f.decoder.HasCache() != (cacheLimit != 0)) state.SkipWithError("cache state not as intended");
    for (auto _ : state) {
        f.decoder.Seek(0);
        int lines = 0;
        while (f.decoder.GetLine(f.line, sizeof f.line, '\n') >= 0) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
}

// A text whose coded data fits the cache (below 64 KB), decoded from memory.
void BM_HuffmanLinesCached(benchmark::State& state) {
    DecodeLines(state, 100000, 65535);
}
// A 4 MB text decoded from the stream, as large word lists are.
void BM_HuffmanLinesFromStream(benchmark::State& state) {
    DecodeLines(state, 4 << 20, 0);
}

// One line at a time after a seek, as the bisection over the index blocks does.
void BM_HuffmanSeekAndLine(benchmark::State& state) {
    Fixture f(4 << 20, 0);
    const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(f.text);
    std::mt19937 rng(3);
    std::vector<uint32_t> starts;
    for (int i = 0; i < 4096; ++i) starts.push_back(block->lineStarts[rng() % block->lineStarts.size()]);
    std::size_t i = 0;
    for (auto _ : state) {
        f.decoder.Seek(starts[i++ & 4095]);
        benchmark::DoNotOptimize(f.decoder.GetLine(f.line, sizeof f.line, '\n'));
    }
}

void BM_HuffmanDecodeToStream(benchmark::State& state) {
    Fixture f(4 << 20, 0);
    for (auto _ : state) {
        std::ostringstream out;
        f.decoder.DecodeToStream(out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
}

BENCHMARK(BM_HuffmanLinesCached);
BENCHMARK(BM_HuffmanLinesFromStream);
BENCHMARK(BM_HuffmanSeekAndLine);
BENCHMARK(BM_HuffmanDecodeToStream);

} // namespace

BENCHMARK_MAIN();
