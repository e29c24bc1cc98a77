// Reward flights in the real game, booted headless: allocations per frame while a reward's coins
// fly from the reward screen's decline label to the coin counter (icons leave the pool, land,
// credit their share through the ledger and go back; the counter bursts receive icons), once the
// pools are warm, and a whole game frame's cost during the flight.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "AllocationTrace.h"
#include <cstdlib>
#include <filesystem>
#include "economy/CollectableSender.h"
#include "engine/app/Application.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "screens/Screen_LevelCompletedReward.h"
#include "ui/MenuManager.h"

namespace {

// Arg 0: the in-memory preference store of tests (its string writes allocate); 1: the SQLite
// store the game runs on.
std::filesystem::path RewardBenchPrefs() { return std::filesystem::temp_directory_path() / "duel-bench-rewards.db"; }

struct RewardGame {
    CorvaneSDKSlim::DuelGame game;
    CollectableSender* sender = nullptr;
    explicit RewardGame(bool i_Sqlite) : game([i_Sqlite] {
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = !i_Sqlite;
        if (i_Sqlite) {
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(RewardBenchPrefs().string() + suffix);
            o.PrefsPath = RewardBenchPrefs();
        }
        o.Seed = 5;
        return o;
    }()) {
        game.App().StepFrames(5);
        CorvaneSDKSlim::GameManager::Instance()->SimulateLevelCompleted();
        game.App().StepSeconds(0.5f);
        sender = CorvaneSDKSlim::MenuManager::Instance()->GetMenuScreen<CorvaneSDKSlim::Screen_LevelCompletedReward>()->NoThanksSender();
    }
    // One whole flight; the frames it took.
    int Fly() {
        sender->Set(150);
        sender->Send([] {});
        int frames = 0;
        while (sender->IsSending() && frames < 600) {
            game.App().StepFrame();
            ++frames;
        }
        return frames;
    }
};

void BM_RewardFlightFrame(benchmark::State& state) {
    RewardGame g(state.range(0) == 1);
    g.Fly();  // warms the pools and the tween slots
    long allocations = 0;
    long frames = 0;
    // DUEL_TRACE_ALLOCATIONS=1 prints where the flight's allocations come from.
    const bool trace = std::getenv("DUEL_TRACE_ALLOCATIONS") != nullptr;
    for (auto _ : state) {
        const long before = bench::Allocations();
        if (trace) bench::AllocationTrace::Arm(true);
        frames += g.Fly();
        if (trace) {
            bench::AllocationTrace::Commit();
            bench::AllocationTrace::Arm(false);
        }
        allocations += bench::Allocations() - before;
    }
    if (trace) bench::AllocationTrace::Print(stderr, 8);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1L, frames));
    state.counters["frames/flight"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RewardFlightFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
