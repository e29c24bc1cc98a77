/*
 * Lets a person play a windowed session while it records, then saves the recording and prints the
 * summary. The path is checked before the window session is built, so nobody plays a game that
 * cannot be written. During the run one callback collects duel results and the other paces the
 * frames and ends the run on quit or when the frame budget is spent. Saving comes after Run
 * returns, and before the summary is printed.
 */
#include "RecordMode.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "autoplay/AutoplaySession.h"
#include "autoplay/AutoplaySummary.h"
#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/platform/DeviceError.h"
#include "framework/DuelGame.h"

int RunRecordMode(const RecordModeOptions& i_Options) {
    DuelRecord::CheckWritable(i_Options.RecordPath);
    AutoplayOptions options;
    options.Seed = i_Options.Seed;
    options.FirstLevel = i_Options.FirstLevel;
    options.AssetsDir = i_Options.Assets;
    options.Headless = false;
    options.Verbose = i_Options.Verbose;
    options.Record = true;
    options.PersonPlays = true;
    AutoplaySession session(options);
    std::vector<DuelResult> duels;
    // One fixed step per frame whatever the frame took, so the replay's frames are the same;
    // a slow machine slows the game down rather than taking longer steps.
    auto next = std::chrono::steady_clock::now();
    session.Run(
        [&](const DuelResult& i_Duel) {
            duels.push_back(i_Duel);
            std::cout << i_Duel.ToJsonLine() << std::endl;
        },
        [&] {
            next += std::chrono::microseconds(static_cast<long>(engine::Application::kDefaultFrameTime * 1e6));
            const auto now = std::chrono::steady_clock::now();
            // A missed deadline is moved up to now, so lost time is dropped. Otherwise the frames
            // after a long stall would run without sleeping, too fast for a person to play.
            if (next < now) next = now;
            std::this_thread::sleep_until(next);
            // The sign is tested before the cast, since -1 as uint64_t would be a huge number.
            return !session.Game().App().QuitRequested() &&
                   (i_Options.Frames < 0 || session.Frames() < static_cast<uint64_t>(i_Options.Frames));
        });
    const DuelRecord* record = session.Recording();
    record->Save(i_Options.RecordPath);
    std::cout << AutoplaySummary::Line(duels, session.OverdueThrows()) << std::endl;
    std::cerr << "duel: recorded " << record->Inputs.size() << " inputs and " << record->Turns.size() << " turns over "
              << session.Frames() << " frames to " << i_Options.RecordPath << std::endl;
    if (engine::Pointer::ScreenWidth() != record->ScreenWidth || engine::Pointer::ScreenHeight() != record->ScreenHeight)
        std::cerr << "duel: the window changed size while recording; pointer positions after that may replay "
                     "elsewhere\n";
    return 0;
}
