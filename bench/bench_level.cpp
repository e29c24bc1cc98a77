// A level's arena as `duel --level` shows it: the game booted from its real content, level 1's
// arena with both real fighters standing on their spawn points. Measures one physics step with
// 20 loose bodies in flight (ours against raw Bullet stepping a copy of the same native world),
// and the window's frame time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "LooseBodies.h"
#include "RawBulletCopy.h"
#include "engine/app/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DeviceError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/DuelGame.h"
#include "framework/LevelDebugView.h"

namespace {

using engine::Vec3;

constexpr float kStep = 1.0f / 60.0f;

CorvaneSDKSlim::DuelGameOptions GameOptions(bool i_Headless) {
    CorvaneSDKSlim::DuelGameOptions o;
    o.InMemoryPrefs = true;
    o.Headless = i_Headless;
    return o;
}

// Our step as the frame loop runs it: the fixed-step components (muscles and the rest), then the
// world's step with its write-back and contacts.
void OurStep(engine::Scene& i_Scene, engine::PhysicsWorld& i_World) {
    engine::Time::BeginFixedStep();
    i_Scene.FixedUpdate();
    i_World.Step(kStep);
    engine::Time::EndFixedStep();
}

void BM_LevelArenaStep(benchmark::State& state) {
    CorvaneSDKSlim::DuelGame game(GameOptions(true));
    LevelDebugView::Open(game.Scene(), 1);
    game.App().StepSeconds(1);  // the fighters settle on their feet
    bench::AddLooseBodies(game.Scene(), 2.0f);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get(game.Scene());
    for (int i = 0; i < 30; ++i) OurStep(game.Scene(), world);
    bench::RawCopy raw(*world.Native());
    std::vector<double> ours, native;
    using Clock = std::chrono::steady_clock;
    // Interleaved step by step so host noise hits both alike.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        OurStep(game.Scene(), world);
        const auto t1 = Clock::now();
        raw.Step(kStep);
        const auto t2 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        native.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double a = bench::Median(ours), b = bench::Median(native);
    state.counters["layer_median_us"] = a;
    state.counters["raw_median_us"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
}
BENCHMARK(BM_LevelArenaStep)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The window at 540x960 on level 1's arena, both fighters standing: whole frames (events, game,
// physics, drawing, swap), 120 warm-up frames skipped.
void BM_LevelWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<CorvaneSDKSlim::DuelGame> game;
    try {
        game = std::make_unique<CorvaneSDKSlim::DuelGame>(GameOptions(false));
    } catch (const engine::DeviceError& e) {
        state.SkipWithError(e.what());
        return;
    }
    LevelDebugView::Open(game->Scene(), 1);
    engine::Application& app = game->App();
    for (int i = 0; i < 120; ++i) app.StepFrame(kStep);
    std::vector<double> samples;
    samples.reserve(4096);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        app.StepFrame(kStep);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        samples.push_back(s * 1e3);
        state.SetIterationTime(s);
    }
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}
BENCHMARK(BM_LevelWindowFrame)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
