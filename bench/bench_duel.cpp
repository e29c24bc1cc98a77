// Whole duels, headless, played by the autoplay bot through the same input path a person uses:
// how fast they run on one core, what a frame costs next to a raw Bullet step of the same bodies,
// and how many heap allocations a frame of a duel makes once the first duel has warmed the pools.
// Only frames of a duel in progress count for the last two: the level playing, and not loading,
// starting or ending in that frame. The throughput counts every frame of the run.
//
// BENCH_ALLOC_TRACE=N (N stacks, default 30) makes BM_DuelAllocationsPerFrame print where the
// counted allocations come from, on stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "AllocationTrace.h"
#include "RawBulletCopy.h"
#include "autoplay/AutoplaySession.h"
#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDuels = 3;
// Every this many duel frames, the world is copied into a bare Bullet world and stepped there.
constexpr int kRawSampleEvery = 15;
// Steps of the copy before the timed one, so its pairs and contact manifolds exist.
constexpr int kRawWarmSteps = 3;

bool DuelInProgress() {
    using CorvaneSDKSlim::GameManager;
    return !GameManager::IsInstanceNull() && GameManager::Instance()->GameState == eGameState::Playing;
}

// Notes the frames in which a level loads, starts, restarts or ends: they build or take down an
// arena and fighters, which is not what a frame of a duel in progress costs.
class LevelTransitions {
public:
    LevelTransitions() {
        for (engine::Event<>* e : Events()) e->Subscribe(this, [this] { m_Seen = true; });
    }
    ~LevelTransitions() {
        for (engine::Event<>* e : Events()) e->UnsubscribeAll(this);
    }
    LevelTransitions(const LevelTransitions&) = delete;
    LevelTransitions& operator=(const LevelTransitions&) = delete;
    // True when one happened since the last call.
    bool Take() { return std::exchange(m_Seen, false); }

private:
    static std::array<engine::Event<>*, 8> Events() {
        using CorvaneSDKSlim::GameManager;
        return {&GameManager::OnLevelLoaded,   &GameManager::OnLevelStarted,          &GameManager::OnLevelReset,
                &GameManager::OnGameReset,     &GameManager::OnLevelCompleted,        &GameManager::OnLevelFailed,
                &GameManager::OnLevelFailedNoContinue, &GameManager::OnLevelContinue};
    }
    bool m_Seen = false;
};

// A frame that counts: the level is playing and it did not load, start or end in this frame.
bool DuelFrame(LevelTransitions& io_Transitions) { return !io_Transitions.Take() && DuelInProgress(); }

double Microseconds(Clock::duration i_Duration) { return std::chrono::duration<double, std::micro>(i_Duration).count(); }

std::unique_ptr<AutoplaySession> NewSession(uint64_t i_Seed, int i_Duels) {
    AutoplayOptions options;
    options.Seed = i_Seed;
    options.Levels = i_Duels;
    return std::make_unique<AutoplaySession>(options);
}

// Frames and game seconds per second of one core's time, over kDuels whole duels a seed: every
// frame of the run counts (menus between duels too), as the headless executable runs them.
void BM_DuelThroughput(benchmark::State& state) {
    double frames = 0, gameSeconds = 0, duelFrames = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = NewSession(seed++, kDuels);
        const double startFrames = static_cast<double>(session->Frames());
        const double startSeconds = session->GameSeconds();
        state.ResumeTiming();
        session->Run({}, [&] {
            duelFrames += DuelInProgress() ? 1 : 0;
            return true;
        });
        state.PauseTiming();
        frames += static_cast<double>(session->Frames()) - startFrames;
        gameSeconds += session->GameSeconds() - startSeconds;
        session.reset();
        state.ResumeTiming();
    }
    const double duels = static_cast<double>(state.iterations()) * kDuels;
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_duel"] = gameSeconds / duels;
    state.counters["duel_frame_share"] = frames > 0 ? duelFrames / frames : 0;
}
BENCHMARK(BM_DuelThroughput)->Unit(benchmark::kMillisecond)->Iterations(3);

// The wall time of each duel frame that ran exactly one fixed step (most do: the fixed step is a
// little longer than a frame), and now and then a bare Bullet world built from the same native
// bodies and constraints, stepped alone: the medians and their ratio, which is what the game adds
// to its physics in a frame.
void BM_DuelFrameVersusRawStep(benchmark::State& state) {
    std::vector<double> frameUs, rawUs;
    double frames = 0, fixedSteps = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        auto session = NewSession(seed++, kDuels);
        engine::Application& app = session->Game().App();
        engine::PhysicsWorld& world = engine::PhysicsWorld::Get(session->Game().Scene());
        int stepsThisFrame = 0;
        const int hook = app.AddHook(engine::FrameStage::FixedStep, [&](float) { ++stepsThisFrame; });
        Clock::time_point frameStart = Clock::now();
        int sample = 0;
        LevelTransitions transitions;
        session->Run({}, [&] {
            const Clock::time_point frameEnd = Clock::now();
            if (DuelFrame(transitions)) {
                frames += 1;
                fixedSteps += stepsThisFrame;
                if (stepsThisFrame == 1) frameUs.push_back(Microseconds(frameEnd - frameStart));
                if (++sample % kRawSampleEvery == 0) {
                    bench::RawCopy raw(*world.Native());
                    const float step = engine::Time::FixedDeltaTime();
                    for (int i = 0; i < kRawWarmSteps; ++i) raw.Step(step);
                    const Clock::time_point t0 = Clock::now();
                    raw.Step(step);
                    rawUs.push_back(Microseconds(Clock::now() - t0));
                }
            }
            stepsThisFrame = 0;
            frameStart = Clock::now();
            return true;
        });
        app.RemoveHook(hook);
    }
    const double frame = bench::Median(frameUs), raw = bench::Median(rawUs);
    state.counters["frame_median_us"] = frame;
    state.counters["raw_step_median_us"] = raw;
    state.counters["frame_over_raw_step"] = raw > 0 ? frame / raw : 0;
    state.counters["steps_per_frame"] = frames > 0 ? fixedSteps / frames : 0;
    state.counters["duel_frames"] = frames;
}
BENCHMARK(BM_DuelFrameVersusRawStep)->Unit(benchmark::kMillisecond)->Iterations(1);

// Stacks to print, from BENCH_ALLOC_TRACE (0: no tracing).
int TracedStacks() {
    const char* v = std::getenv("BENCH_ALLOC_TRACE");
    if (!v) return 0;
    const int n = std::atoi(v);
    return n > 0 ? n : 30;
}

// Heap allocations per duel frame after the first duel (which fills the pools to what a duel
// needs), over the next kDuels duels.
void BM_DuelAllocationsPerFrame(benchmark::State& state) {
    double frames = 0, allocations = 0, allocatingFrames = 0, worst = 0;
    const int traced = TracedStacks();
    uint64_t seed = 1;
    for (auto _ : state) {
        auto session = NewSession(seed++, kDuels + 1);
        bool warm = false;
        LevelTransitions transitions;
        long before = bench::Allocations();
        session->Run(
            [&](const DuelResult&) {
                if (!warm && traced) bench::AllocationTrace::Arm(true);
                warm = true;
            },
            [&] {
                const long made = bench::Allocations() - before;
                if (DuelFrame(transitions) && warm) {
                    frames += 1;
                    allocations += static_cast<double>(made);
                    allocatingFrames += made > 0 ? 1 : 0;
                    worst = std::max(worst, static_cast<double>(made));
                    bench::AllocationTrace::Commit();
                } else {
                    bench::AllocationTrace::Drop();
                }
                before = bench::Allocations();
                return true;
            });
        bench::AllocationTrace::Arm(false);
    }
    if (traced) bench::AllocationTrace::Print(stderr, traced);
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / frames : 0;
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["worst_frame_allocs"] = worst;
    state.counters["duel_frames"] = frames;
}
BENCHMARK(BM_DuelAllocationsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
