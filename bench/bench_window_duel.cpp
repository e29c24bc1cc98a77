// The window during a real duel: the game booted in a 540x960 window (under Xvfb, software GL),
// the autoplay bot in the player's seat pressing, dragging and releasing through the pointer
// queue, the opponent answering. Whole frames (events, game, physics, drawing, swap) are timed
// once the duel has begun and 120 of its frames have passed; the frames of a turn in which a
// weapon is in flight or settling (turn state Waiting) are also reported on their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "autoplay/AutoplaySession.h"
#include "engine/platform/DeviceError.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/eGameState.h"
#include "framework/eGameplayState.h"

namespace {

constexpr int kWarmUpFrames = 120;
constexpr size_t kMeasuredFrames = 1500;

double Percentile(std::vector<double> i_Samples, double i_Fraction) {
    if (i_Samples.empty()) return 0;
    std::sort(i_Samples.begin(), i_Samples.end());
    const size_t at = std::min(i_Samples.size() - 1, static_cast<size_t>(static_cast<double>(i_Samples.size()) * i_Fraction));
    return i_Samples[at];
}

bool InDuel() {
    return !CorvaneSDKSlim::GameManager::IsInstanceNull() &&
           CorvaneSDKSlim::GameManager::Instance()->GameState == eGameState::Playing;
}

bool WeaponInFlight() {
    return !GameplayController::IsInstanceNull() &&
           GameplayController::Instance()->CurrentGameState() == eGameplayState::Waiting;
}

void BM_DuelWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    using Clock = std::chrono::steady_clock;
    std::vector<double> all, inFlight;
    all.reserve(kMeasuredFrames);
    inFlight.reserve(kMeasuredFrames);
    for (auto _ : state) {
        AutoplayOptions options;
        options.Seed = 1;
        options.Levels = 3;  // more than the measured frames need; the run stops once they are in
        options.Headless = false;
        std::unique_ptr<AutoplaySession> session;
        try {
            session = std::make_unique<AutoplaySession>(options);
        } catch (const engine::DeviceError& e) {
            state.SkipWithError(e.what());
            return;
        }
        int duelFrames = 0;
        bool flight = false;
        auto last = Clock::now();
        session->Run({}, [&] {
            const auto now = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            // The frame just timed began in the state the previous frame left.
            if (InDuel() && ++duelFrames > kWarmUpFrames) {
                all.push_back(ms);
                if (flight) inFlight.push_back(ms);
            }
            flight = WeaponInFlight();
            last = Clock::now();
            return all.size() < kMeasuredFrames;
        });
        double total = 0;
        for (double ms : all) total += ms;
        state.SetIterationTime(total / 1e3);
    }
    state.counters["median_ms"] = Percentile(all, 0.5);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["flight_median_ms"] = Percentile(inFlight, 0.5);
    state.counters["flight_p99_ms"] = Percentile(inFlight, 0.99);
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["flight_frames"] = static_cast<double>(inFlight.size());
}
BENCHMARK(BM_DuelWindowFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
