// Resource-text look-ups: the status bar, the result lists and the morphology window ask the resource
// file for attribute descriptions and form labels. One iteration is one look-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/rscman.h"
#include "tools/rscwriter.h"

namespace {

struct ResourceFile {
    std::filesystem::path path;
    std::vector<AttributeItem> items;
    std::vector<std::string> names;

    // One part of `count` item texts and as many name texts, in a temporary file.
    explicit ResourceFile(int count) {
        std::mt19937 rng(8);
        ResourcePart part{0, {}};
        for (int i = 0; i < count; ++i) {
            const AttributeItem item{static_cast<char>('a' + i % 26), static_cast<int16_t>(i / 26)};
            items.push_back(item);
            part.lines.push_back(ResourceItemKey(item.letter, item.number) + "description " +
                                 std::to_string(i));
            names.push_back("Vorm " + std::to_string(i) + " enkelvoud");
            part.lines.push_back(names.back() + ":label " + std::to_string(rng() % 1000));
        }
        path = std::filesystem::temp_directory_path() / ("qv_bench_rsc_" + std::to_string(count) + "_" +
                                                         std::to_string(std::random_device{}()) + ".rsc");
        std::ofstream out(path, std::ios::binary);
        const std::string bytes = *BuildResourceFile({part}, {});
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~ResourceFile() { std::filesystem::remove(path); }
};

void BM_RscFindItem(benchmark::State& state) {
    ResourceFile file(static_cast<int>(state.range(0)));
    RscMan rsc(file.path.c_str());
    rsc.SelectPart(0);
    state.counters["cached"] = rsc.GetDataLength() <= rsc.GetCacheLimit() ? 1 : 0;
    std::mt19937 rng(1);
    for (auto _ : state) {
        const AttributeItem& item = file.items[rng() % file.items.size()];
        const char* text = rsc.FindItem(item);
        if (!text) state.SkipWithError("item not found");
        benchmark::DoNotOptimize(text);
    }
}

void BM_RscGetText(benchmark::State& state) {
    ResourceFile file(static_cast<int>(state.range(0)));
    RscMan rsc(file.path.c_str());
    rsc.SelectPart(0);
    std::mt19937 rng(2);
    char buffer[100];
    for (auto _ : state) {
        const int found = rsc.GetText(file.names[rng() % file.names.size()].c_str(), buffer, sizeof buffer);
        if (found != 0) state.SkipWithError("name not found");
        benchmark::DoNotOptimize(buffer);
    }
}

// 300 items and names fit the default cache of 20000 coded bytes; 5000 do not and are read from the file.
BENCHMARK(BM_RscFindItem)->Arg(300)->Arg(5000);
BENCHMARK(BM_RscGetText)->Arg(300)->Arg(5000);

} // namespace

BENCHMARK_MAIN();
