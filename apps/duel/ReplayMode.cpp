/*
 * Loads a recording, refuses it if another build made it, and gives it to a session that plays it
 * again. Loading and the build check come before the session, so a refused file never starts the
 * game.
 */
#include "ReplayMode.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "autoplay/AutoplaySession.h"
#include "autoplay/AutoplaySummary.h"
#include "engine/app/Application.h"
#include "engine/platform/DeviceError.h"
#include "framework/DuelGame.h"

int RunReplayMode(const ReplayModeOptions& i_Options) {
    const DuelRecord record = DuelRecord::Load(i_Options.RecordPath);
    // Another build plays the same inputs differently by design: its turns say nothing of this one.
    if (record.Build != DUEL_VERSION) {
        std::cerr << "duel: " << i_Options.RecordPath << " was recorded by build " << record.Build << ", this is build "
                  << DUEL_VERSION << "; record it again with this build (scripts/record-duels.sh for the kept duels)"
                  << std::endl;
        return 2;
    }
    // No seed or level is set here; the session gets the record along with these options.
    AutoplayOptions options;
    options.AssetsDir = i_Options.Assets;
    options.Headless = i_Options.Headless;
    options.Verbose = i_Options.Verbose;
    AutoplaySession session(options, record);
    std::vector<DuelResult> duels;
    // Stays empty when headless, so no frame waits for the clock.
    std::function<bool()> pacing;
    // Lives outside the lambda, which captures it by reference and moves it on from frame to
    // frame.
    auto next = std::chrono::steady_clock::now();
    if (!i_Options.Headless)
        pacing = [&] {
            next += std::chrono::microseconds(static_cast<long>(engine::Application::kDefaultFrameTime * 1e6));
            std::this_thread::sleep_until(next);
            return !session.Game().App().QuitRequested();
        };
    const AutoplaySession::eOutcome outcome = session.Run(
        [&](const DuelResult& i_Duel) {
            duels.push_back(i_Duel);
            std::cout << i_Duel.ToJsonLine() << std::endl;
        },
        pacing);
    // A divergence ends the run without a summary line, though the JSON lines of duels already
    // finished have been printed.
    if (outcome == AutoplaySession::eOutcome::Diverged) {
        std::cerr << "duel: replay of " << i_Options.RecordPath << " diverged: " << session.Problem() << std::endl;
        return 4;
    }
    std::cout << AutoplaySummary::Line(duels, session.OverdueThrows()) << std::endl;
    return 0;
}
