/*
 * Runs a batch of bot duels and turns the outcome into printed lines and an exit code. Weapon
 * names are parsed and the record path is checked before the session is built, so those failures
 * end the run before a duel is played. The session then drives the game and calls back twice: once
 * per duel result, which is printed and kept for the summary, and once through a pacing function
 * that exists in windowed runs alone. The summary and the recording are written before the outcome
 * is looked at.
 */
#include "AutoplayMode.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "autoplay/AutoplaySession.h"
#include "autoplay/AutoplaySummary.h"
#include "engine/app/Application.h"
#include "engine/assets/EnumNames.h"
#include "engine/platform/DeviceError.h"
#include "framework/DuelGame.h"

namespace {
// "Knife,Molotov" -> the weapons; false naming the first unknown name.
bool ParseWeapons(const std::string& i_List, std::vector<eWeaponType>& o_Weapons, std::string& o_Unknown) {
    size_t start = 0;
    // An empty list skips the loop and leaves the weapons empty. A trailing comma still yields one
    // more, empty name: for "Knife," start becomes 6, equal to the size, so the loop runs again.
    while (start <= i_List.size() && !i_List.empty()) {
        // Without a further comma find gives npos, which min turns into the end of the list.
        const size_t comma = std::min(i_List.find(',', start), i_List.size());
        const std::string name = i_List.substr(start, comma - start);
        const auto weapon = engine::EnumParse<eWeaponType>(name);
        if (!weapon) {
            o_Unknown = name;
            return false;
        }
        o_Weapons.push_back(*weapon);
        start = comma + 1;
    }
    return true;
}

// Windowed runs show the duel at its real pace.
std::function<bool()> RealTimePacing(AutoplaySession& i_Session) {
    // The deadline is shared because std::function may copy the lambda, and copies must advance
    // the same clock.
    auto next = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    return [&i_Session, next] {
        *next += std::chrono::microseconds(static_cast<long>(engine::Application::kDefaultFrameTime * 1e6));
        // The deadline moves by whole frame times, not from the current time, so after a slow
        // frame the sleeps shorten until the run has caught up.
        std::this_thread::sleep_until(*next);
        return !i_Session.Game().App().QuitRequested();
    };
}
}  // namespace

int RunAutoplayMode(const AutoplayModeOptions& i_Options) {
    AutoplayOptions options;
    options.Seed = i_Options.Seed;
    options.Levels = i_Options.Levels;
    options.FirstLevel = i_Options.FirstLevel;
    options.AssetsDir = i_Options.Assets;
    options.PrefsPath = i_Options.Prefs;
    options.Headless = i_Options.Headless;
    options.Verbose = i_Options.Verbose;
    options.Record = !i_Options.RecordPath.empty();
    options.QAReportPath = i_Options.QAReport;
    options.AnalyticsLogPath = i_Options.AnalyticsLog;
    options.BotShop = i_Options.BotShop;
    std::string unknown;
    if (!ParseWeapons(i_Options.BotWeapons, options.BotWeapons, unknown)) {
        std::cerr << "duel: --bot-weapons: unknown weapon \"" << unknown << "\"" << std::endl;
        return 2;
    }
    // Tried before the session starts, so an unusable path does not cost a whole run.
    if (!i_Options.RecordPath.empty()) DuelRecord::CheckWritable(i_Options.RecordPath);
    AutoplaySession session(options);
    std::vector<DuelResult> duels;
    const auto started = std::chrono::steady_clock::now();
    const AutoplaySession::eOutcome outcome = session.Run(
        [&](const DuelResult& i_Duel) {
            duels.push_back(i_Duel);
            std::cout << i_Duel.ToJsonLine() << std::endl;
        },
        i_Options.Headless ? std::function<bool()>{} : RealTimePacing(session));
    std::cout << AutoplaySummary::Line(duels, session.OverdueThrows()) << std::endl;
    if (i_Options.Verbose) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cerr << "duel: " << session.Frames() << " frames, " << session.GameSeconds() << " game seconds in "
                  << wall << " s (" << (wall > 0 ? session.GameSeconds() / wall : 0) << " game seconds per second)\n";
    }
    if (const DuelRecord* record = session.Recording()) record->Save(i_Options.RecordPath);
    // Checked last, so a cut-off run still leaves its summary and recording.
    if (outcome == AutoplaySession::eOutcome::CutOff) {
        std::cerr << "duel: " << session.Problem() << std::endl;
        return 3;
    }
    return 0;
}
