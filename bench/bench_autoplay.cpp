// Headless autoplay: how fast whole duels run on one core. Each iteration boots the game (not
// timed) and has the bot play one level to its end; the counters give game seconds simulated per
// wall second and frames per wall second.
#include <benchmark/benchmark.h>

#include "autoplay/AutoplaySession.h"

namespace {
void BM_AutoplayDuel(benchmark::State& state) {
    double gameSeconds = 0;
    double frames = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        AutoplayOptions options;
        options.Seed = seed++;
        options.Levels = 1;
        auto session = std::make_unique<AutoplaySession>(options);
        const double startSeconds = session->GameSeconds();
        const double startFrames = static_cast<double>(session->Frames());
        state.ResumeTiming();
        session->Run({});
        state.PauseTiming();
        gameSeconds += session->GameSeconds() - startSeconds;
        frames += static_cast<double>(session->Frames()) - startFrames;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_wall_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["game_s_per_duel"] = benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AutoplayDuel)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
