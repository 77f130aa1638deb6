// Insert and find of 100,000 keys in a B-tree index file, opened exclusively (cached nodes) and
// shared (every operation under the header lock, nodes reread).
#include "isam/btreev33.h"
#include "isam/flen3.h"
#include "platform/dos/dos.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Times a B-tree index of 100,000 fixed-length keys, once while it is filled and once while it is
// searched. make_keys lays the shuffled keys end to end in one byte array, so key i starts at i *
// length; it is stored with the number i + 1, which the find pass expects back. The first
// benchmark argument picks the key kind, the second the open mode. The index lives in a scratch
// file that is closed before it is removed.
constexpr int kKeys = 100000;

struct KeyKind {
    int length;
    int type;
};
// 0: 32-bit numbers; 1: 20-byte texts.
const KeyKind kKinds[] = {{4, 4}, {20, 1}};

std::string scratch_path() {
    static int serial = 0;
    std::random_device rd;
    return (std::filesystem::temp_directory_path() /
            ("qv-bench-" + std::to_string(rd()) + "-" + std::to_string(++serial) + ".nx"))
        .string();
}

std::vector<uint8_t> make_keys(const KeyKind& kind) {
    std::vector<int> order(kKeys);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    // Zero-filled, so a text key is padded with NULs to its full length: "word-00000042" takes 13
    // of the 20 bytes.
    std::vector<uint8_t> keys(static_cast<std::size_t>(kKeys) * kind.length, 0);
    for (int i = 0; i < kKeys; ++i) {
        uint8_t* k = keys.data() + static_cast<std::size_t>(i) * kind.length;
        if (kind.type == 4) {
            // The numbers run from -350000 to 349993 in steps of 7, so negative keys are compared
            // too.
            int32_t v = order[i] * 7 - 350000;
            std::memcpy(k, &v, 4);
        } else {
            std::snprintf(reinterpret_cast<char*>(k), static_cast<std::size_t>(kind.length), "word-%08d",
                          order[i]);
        }
    }
    return keys;
}

// Null means there is no usable index; otherwise the caller owns the descriptor and has to close
// it.
FlenDesc* create_tree(const std::string& path, const KeyKind& kind, int mode) {
    std::remove(path.c_str());
    if (flen_create(path.c_str(), kind.length, kind.type, 0, 1) != 0) return nullptr;
    return flen_open(path.c_str(), mode);
}

int mode_of(const benchmark::State& state) {
    return state.range(1) ? kFlenShared : kFlenExclusive;
}

void BM_Insert(benchmark::State& state) {
    dos::set_lock_pause(0);
    const KeyKind& kind = kKinds[state.range(0)];
    auto keys = make_keys(kind);
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = scratch_path();
        FlenDesc* d = create_tree(path, kind, mode_of(state));
        if (d == nullptr) {
            state.SkipWithError("cannot create the index file");
            break;
        }
        state.ResumeTiming();
        for (int i = 0; i < kKeys; ++i)
            benchmark::DoNotOptimize(
                btree_insert(d, keys.data() + static_cast<std::size_t>(i) * kind.length, i + 1));
        // The close is timed with the inserts, so whatever it still has to write counts.
        flen_close(d);
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_Find(benchmark::State& state) {
    dos::set_lock_pause(0);
    const KeyKind& kind = kKinds[state.range(0)];
    auto keys = make_keys(kind);
    std::string path = scratch_path();
    FlenDesc* d = create_tree(path, kind, kFlenExclusive);
    if (d == nullptr) {
        state.SkipWithError("cannot create the index file");
        return;
    }
    for (int i = 0; i < kKeys; ++i)
        btree_insert(d, keys.data() + static_cast<std::size_t>(i) * kind.length, i + 1);
    // The index is built exclusively for both modes and reopened in the mode under test, so the
    // finds do not run on the handle that did the inserts.
    flen_close(d);
    d = flen_open(path.c_str(), mode_of(state));
    std::vector<int> probe(kKeys);
    std::iota(probe.begin(), probe.end(), 0);
    // The seed differs from the one in make_keys, so the probes do not follow the insertion order.
    std::shuffle(probe.begin(), probe.end(), std::mt19937(11));
    int64_t found = 0;
    for (auto _ : state) {
        for (int i : probe)
            found += btree_find(d, keys.data() + static_cast<std::size_t>(i) * kind.length) == i + 1;
    }
    // found rises by one for each key that gave back its own number, so a wrong number fails the
    // run just as a missing key does.
    if (found != state.iterations() * kKeys) state.SkipWithError("a key was not found");
    flen_close(d);
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kKeys);
}

// Arguments: key kind (0 numbers, 1 texts), shared (0 exclusive, 1 shared).
BENCHMARK(BM_Insert)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Find)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
