// Cost of one preference write (a durable transaction) and one read with the SQLite store. Each
// operation is timed on its own so the median is reported next to Google Benchmark's mean.
// The store lives under $TMPDIR (or /tmp): point TMPDIR at the disk the game uses.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "duel-bench-storage-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_Path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    fs::path File() const { return m_Path / "prefs.db"; }

private:
    fs::path m_Path;
};

// Runs i_Op once per iteration, timing each call, and reports the median in microseconds.
template <class Op>
void TimeEach(benchmark::State& state, Op&& i_Op) {
    std::vector<double> us;
    us.reserve(4096);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        i_Op(i++);
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (us.empty()) return;
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(us.size() / 2), us.end());
    state.counters["median_us"] = us[us.size() / 2];
}

void BM_SqliteDurableWriteInt(benchmark::State& state) {
    BenchDir dir;
    engine::SqlitePreferenceStore store(dir.File());
    TimeEach(state, [&](int i) { store.SetInt("CoinsAmount", i); });
}
BENCHMARK(BM_SqliteDurableWriteInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteDurableWriteString(benchmark::State& state) {
    BenchDir dir;
    engine::SqlitePreferenceStore store(dir.File());
    // Every value differs: SQLite skips rewriting an identical row, which would time no write at all.
    std::string value(64, 'n');
    TimeEach(state, [&](int i) {
        const std::string n = std::to_string(i);
        value.replace(0, n.size(), n);
        store.SetString("PlayerName" + std::to_string(i % 64), value);
    });
}
BENCHMARK(BM_SqliteDurableWriteString)->Unit(benchmark::kMicrosecond);

void BM_SqliteReadInt(benchmark::State& state) {
    BenchDir dir;
    engine::SqlitePreferenceStore store(dir.File());
    // A store the size of a played-in game: a few hundred keys.
    for (int k = 0; k < 300; ++k) store.SetInt("IsUnlockedShop_Weapon_Item_" + std::to_string(k), k % 2);
    TimeEach(state, [&](int i) { benchmark::DoNotOptimize(store.GetInt("IsUnlockedShop_Weapon_Item_" + std::to_string(i % 300), 0)); });
}
BENCHMARK(BM_SqliteReadInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteReadMissing(benchmark::State& state) {
    BenchDir dir;
    engine::SqlitePreferenceStore store(dir.File());
    TimeEach(state, [&](int) { benchmark::DoNotOptimize(store.GetInt("HighScoreLevel", 1)); });
}
BENCHMARK(BM_SqliteReadMissing)->Unit(benchmark::kMicrosecond);

}  // namespace
