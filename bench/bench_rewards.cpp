// Reward flights in the real game, booted headless: allocations per frame while a reward's coins
// fly from the reward screen's decline label to the coin counter (icons leave the pool, land,
// credit their share through the ledger and go back; the counter bursts receive icons), once the
// pools are warm, and a whole game frame's cost during the flight.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "economy/CollectableSender.h"
#include "engine/app/Application.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "screens/Screen_LevelCompletedReward.h"
#include "ui/MenuManager.h"

namespace {

struct RewardGame {
    CorvaneSDKSlim::DuelGame game{[] {
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.Seed = 5;
        return o;
    }()};
    CollectableSender* sender = nullptr;
    RewardGame() {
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
    RewardGame g;
    g.Fly();  // warms the pools and the tween slots
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = bench::Allocations();
        frames += g.Fly();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1L, frames));
    state.counters["frames/flight"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RewardFlightFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
