// Interface cost of the in-level overlay in the real game, booted headless: the interface's own
// stages per frame (input routing and events, layout, draw list) with the HUD open during a duel
// (health bars, weapon bar, level text, hint) and while match-making spins its list (the list
// moves, so layout runs every frame). A whole headless game frame with the HUD open is measured
// too. Allocations per frame are reported as a counter (the whole frame's include the launch's
// delayed ad set-up, which falls in the first ~17 s).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiSystem.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "screens/HUDManager.h"
#include "screens/MatchMaking.h"

namespace {

struct HudGame {
    CorvaneSDKSlim::DuelGame game{[] {
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.HeadlessDrawList = true;
        o.Seed = 5;
        return o;
    }()};
    MatchMaking& Panel() { return *HUDManager::Instance()->GetMatchMaking(); }
    void Start() {
        game.App().StepFrames(5);
        CorvaneSDKSlim::GameManager::Instance()->StartGame();
        game.App().StepFrames(2);
    }
    void StartDuel() {
        Start();
        game.App().StepUntil([&] { return Panel().SelectedItem() != nullptr; }, 600);
        game.App().StepSeconds(1.2f);
    }
    void UiFrame() {
        game.Ui().RunInput();
        game.Ui().RunRender();
    }
};

void Report(benchmark::State& state, long i_Allocations, HudGame& g) {
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(i_Allocations), benchmark::Counter::kAvgIterations);
    state.counters["graphics"] = static_cast<double>(g.game.Ui().DrawnGraphics());
}

void BM_HudDuelUiFrame(benchmark::State& state) {
    HudGame g;
    g.StartDuel();
    for (int i = 0; i < 5; ++i) g.UiFrame();
    const long before = bench::Allocations();
    for (auto _ : state) g.UiFrame();
    Report(state, bench::Allocations() - before, g);
}
BENCHMARK(BM_HudDuelUiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HudMatchMakingUiFrame(benchmark::State& state) {
    HudGame g;
    g.Start();
    engine::ScrollRect* list = g.Panel().Scroll()->GetComponent<engine::ScrollRect>();
    float x = 0;
    const long before = bench::Allocations();
    for (auto _ : state) {
        // A list in motion without ever coming to rest, so every frame lays it out again.
        x = x > 0.9f ? 0.1f : x + 0.01f;
        list->SetHorizontalNormalizedPosition(x);
        g.UiFrame();
    }
    Report(state, bench::Allocations() - before, g);
}
BENCHMARK(BM_HudMatchMakingUiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HudDuelGameFrame(benchmark::State& state) {
    HudGame g;
    g.StartDuel();
    const long before = bench::Allocations();
    for (auto _ : state) g.game.App().StepFrame();
    Report(state, bench::Allocations() - before, g);
}
BENCHMARK(BM_HudDuelGameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
