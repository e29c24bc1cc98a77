// Interface cost of the real game's welcome screen, booted headless from the real content: the
// interface's own frame work (pointer routing, tweens, layout checks and the draw list) and the
// whole game frame while the screen sits open and idle, with the allocations each makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "AllocationCounter.h"
#include "AllocationTrace.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiSystem.h"
#include "framework/DuelGame.h"
#include "ui/MenuManager.h"

namespace {

constexpr float kLaunchSettledSeconds = 20.0f;

std::unique_ptr<CorvaneSDKSlim::DuelGame> BootWithWelcome() {
    CorvaneSDKSlim::DuelGameOptions o;
    o.InMemoryPrefs = true;
    o.HeadlessDrawList = true;
    auto game = std::make_unique<CorvaneSDKSlim::DuelGame>(o);
    CorvaneSDKSlim::MenuManager::Instance()->OpenWelcomeScreen();
    // Fades done, glyphs and buffers warm, and the launch's delayed set-up over: the ads start
    // after the remote settings' timeout and load the first rewarded video ~17 s after launch.
    game->App().StepSeconds(kLaunchSettledSeconds);
    return game;
}

void Report(benchmark::State& state, long i_Allocations, CorvaneSDKSlim::DuelGame& i_Game) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(i_Allocations), benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = static_cast<double>(i_Game.Ui().DrawnGraphics());
    state.counters["welcome_open"] = CorvaneSDKSlim::MenuManager::Instance()->IsScreenOpened("Screen_Welcome") ? 1 : 0;
}

void BM_WelcomeScreenUiFrame(benchmark::State& state) {
    auto game = BootWithWelcome();
    engine::UiSystem& ui = game->Ui();
    const float dt = engine::Application::kDefaultFrameTime;
    const long before = bench::Allocations();
    for (auto _ : state) {
        ui.RunInput();
        engine::TweenEngine::Get().Update(engine::TweenUpdate::Normal, dt, dt);
        ui.RunRender();
    }
    Report(state, bench::Allocations() - before, *game);
}
BENCHMARK(BM_WelcomeScreenUiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// With BENCH_ALLOC_TRACE=N set, the N most frequent call stacks of the idle frames'
// allocations are printed on stderr (addresses for addr2line).
void BM_WelcomeScreenIdleGameFrame(benchmark::State& state) {
    auto game = BootWithWelcome();
    const char* trace = std::getenv("BENCH_ALLOC_TRACE");
    const int traced = trace ? std::max(1, std::atoi(trace)) : 0;
    if (traced) bench::AllocationTrace::Arm(true);
    const long before = bench::Allocations();
    for (auto _ : state) {
        game->App().StepFrame();
        bench::AllocationTrace::Commit();
    }
    Report(state, bench::Allocations() - before, *game);
    if (!traced) return;
    bench::AllocationTrace::Arm(false);
    bench::AllocationTrace::Print(stderr, traced);
}
BENCHMARK(BM_WelcomeScreenIdleGameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
