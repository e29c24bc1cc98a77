// The duel game. With a display it opens a window; headless it runs the game loop with a fixed
// frame time and prints a summary.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <optional>

#include "AutoplayMode.h"
#include "autoplay/DuelRecord.h"
#include "LabMode.h"
#include "RecordMode.h"
#include "ReplayMode.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetError.h"
#include "engine/platform/DeviceError.h"
#include "engine/render/Window.h"
#include "framework/DuelGame.h"
#include "LevelMode.h"
#include "ScriptMode.h"

namespace {
// CLI11 writes straight into these fields, so each initial value is what a run gets when its
// option is not given.
struct Options {
    bool headless = false;
    int frames = -1;  // -1: headless 600, windowed until closed
    uint64_t seed = 1;
    std::string prefs;
    std::string assets;
    std::string screenshot;
    bool verbose = false;
    std::string script;
    // Kept as text and optional: an absent value means the mode was not asked for, and
    // RunLevelMode gets the number as it was typed.
    std::optional<std::string> level;
    bool autoplay = false;
    int levels = 1;
    int firstLevel = 1;
    std::string record;
    std::string replay;
    bool lab = false;
    int duels = 10;
    // 0 lets RunLabMode pick one job per core.
    int jobs = 0;
    int labLevels = 30;
    std::string botWeapons;
    bool botShop = false;
    std::string analyticsLog;
    bool debug = false;
    std::string qaReport;
};

// Windowed: real frame times (capped by the engine's maximum step) until the window closes or
// the frame budget is spent; false when the last frame of a budget could not be saved.
bool RunWindowed(CorvaneSDKSlim::DuelGame& i_Game, const Options& i_Options) {
    engine::Application& app = i_Game.App();
    auto last = std::chrono::steady_clock::now();
    // A budget of 0 steps no frame at all, while a negative one leaves the window to end the loop.
    for (int frame = 0; !app.QuitRequested() && (i_Options.frames < 0 || frame < i_Options.frames); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has no earlier frame to measure, as last was set just before the loop.
        // Two equal clock readings would also give 0, so both cases use the default frame time.
        if (frame == 0 || delta <= 0) delta = engine::Application::kDefaultFrameTime;
        app.StepFrame(delta);
    }
    // The screenshot depends on a frame budget. Without one the path is ignored and the run counts
    // as a success.
    if (i_Options.screenshot.empty() || i_Options.frames < 0) return true;
    // Also reached when the window was closed before the budget was spent; the picture is then
    // taken at that point.
    if (i_Game.GetWindow()->SaveScreenshot(i_Options.screenshot)) return true;
    std::cerr << "duel: could not save the screenshot to " << i_Options.screenshot << std::endl;
    return false;
}
}  // namespace

// Parses the command line, refuses combinations that cannot work, then hands over to one mode. The
// modes are tested in a fixed order, lab, replay, a person's recording, autoplay, script, level
// and last the plain game, so when several are given the earliest wins. Each returns its own exit
// code, and the exceptions caught at the end become exit code 2.
int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"duel: two ragdoll fighters, one arena, thirty weapons."};
    cli.add_flag("--headless", o.headless, "Run without a window: fixed frame time, no rendering, no sound");
    // The check refuses negative numbers, so a negative value later on can only be the default,
    // meaning that no budget was given.
    cli.add_option("--frames", o.frames, "Frames to run before exiting (headless default 600; windowed: until closed)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the game's random stream (same seed, same game)");
    cli.add_option("--prefs", o.prefs, "Preference database file (default: the user's data folder)");
    cli.add_option("--assets", o.assets, "Content folder (default: the project's assets/)");
    cli.add_option("--screenshot", o.screenshot, "Windowed with --frames N: save the last frame as a PNG file");
    cli.add_flag("--verbose", o.verbose, "Print diagnostic log lines");
    cli.add_option("--level", o.level, "Show level N's arena with both fighters standing and no duel (keys: K knocks the player's fighter over, L the opponent, N/B next/previous level); works with --headless, --frames and --screenshot");
    cli.add_option("--script", o.script, "Play a scenario file (windowed or with --headless; see the README); exit 3 on a fault of the scenario");
    cli.add_flag("--autoplay", o.autoplay, "A bot plays the player's side; one JSON line per level, then a summary");
    // At least 1, so an autoplay run always has a duel to play.
    cli.add_option("--levels", o.levels, "Autoplay: levels (duels) to play")->check(CLI::PositiveNumber);
    cli.add_option("--first-level", o.firstLevel, "Autoplay, --record or --script: the stored level to start on")->check(CLI::PositiveNumber);
    cli.add_option("--record", o.record, "Write the run's inputs and turn hashes to this file: the bot's with --autoplay, a person's in the window (saved on quit); replay it with --replay");
    cli.add_option("--replay", o.replay, "Play a recorded duel back; headless, exit 4 at the first turn that differs")
        ->check(CLI::ExistingFile);
    cli.add_option("--bot-weapons", o.botWeapons, "Autoplay: the bot throws these (comma-separated names) in turn");
    cli.add_flag("--bot-shop", o.botShop, "Autoplay and lab: between levels the bot buys the weapons it can afford in the shop and puts them in the deck");
    cli.add_flag("--lab", o.lab, "Play many autoplay duels and report per-weapon figures (needs --headless)");
    cli.add_option("--duels", o.duels, "Lab: duels to play")->check(CLI::PositiveNumber);
    // 0 is allowed here, unlike for the duels, because it stands for the default of one job per
    // core.
    cli.add_option("--jobs", o.jobs, "Lab: duels played at once in worker processes (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--lab-levels", o.labLevels, "Lab: duels cycle through levels 1 to this")->check(CLI::PositiveNumber);
    cli.add_option("--analytics-log", o.analyticsLog, "Analytics events as JSON lines to this file, or - for standard error (default: analytics.jsonl beside the preference file)");
    cli.add_flag("--debug", o.debug, "Developer shortcuts: F2 complete, F3 fail, F4 fail with revive, F5/F6 next/previous level, F7 reset level, F8 reset game; F1 lists them");
    cli.add_option("--qa-report", o.qaReport, "On exit, write per-level frame times (median, p95, p99, worst), wall and game time and the build version to this JSON file");
    // This macro returns from main by itself on a bad option, a failed check or --help, so the
    // code below sees only values that passed.
    CLI11_PARSE(cli, argc, argv);
    // Tested before any mode starts, so a wrong combination costs no start-up.
    if (o.lab && !o.headless) {
        std::cerr << "duel: --lab runs headless only; add --headless" << std::endl;
        return 2;
    }
    // A person needs the window to play in, so only the bot can record headless.
    if (!o.record.empty() && !o.autoplay && o.headless) {
        std::cerr << "duel: --record without --autoplay records a person playing in the window; add --autoplay to record "
                     "the bot headless"
                  << std::endl;
        return 2;
    }
    // Every mode runs inside this try, so a start-up or recording error thrown by one of them ends
    // in a message and not in a terminate.
    try {
        // The braces fill LabModeOptions by position. Duels, jobs and level spread are all int, so
        // reordering those fields in the struct would still compile and swap their values; the
        // calls below have the same dependence.
        if (o.lab) return RunLabMode({o.seed, o.duels, o.jobs, o.labLevels, o.assets, o.botShop});
        if (!o.replay.empty()) return RunReplayMode({o.replay, o.headless, o.assets, o.verbose});
        // With --autoplay the record path is passed on to RunAutoplayMode instead, which records
        // the bot.
        if (!o.record.empty() && !o.autoplay) {
            // The script and level modes are chosen further down and would never be reached from
            // here, so the combination is refused rather than dropped silently.
            if (!o.script.empty() || o.level) {
                std::cerr << "duel: --record plays the game itself; it does not go with --script or --level" << std::endl;
                return 2;
            }
            return RunRecordMode({o.record, o.seed, o.firstLevel, o.frames, o.assets, o.verbose});
        }
        if (o.autoplay)
            return RunAutoplayMode({o.headless, o.seed, o.levels, o.firstLevel, o.record, o.assets, o.prefs, o.verbose, o.botWeapons,
                                    o.qaReport, o.analyticsLog, o.botShop});

        // Shared by the three remaining modes: script, level and the plain game.
        CorvaneSDKSlim::DuelGameOptions options;
        options.AssetsDir = o.assets;
        options.PrefsPath = o.prefs;
        options.Seed = o.seed;
        options.Headless = o.headless;
        options.Verbose = o.verbose;
        options.AnalyticsLogPath = o.analyticsLog;
        options.Debug = o.debug;
        options.QAReportPath = o.qaReport;
        // Comes before the level test, so --script wins when both are given. A first level of 1
        // leaves the stored level as it is.
        if (!o.script.empty()) return duel_app::RunScriptMode(o.script, options, o.firstLevel);
        if (o.level) return duel_app::RunLevelMode(options, {*o.level, o.frames, o.screenshot});
        // Built only now, because the script and level modes receive the options and not a running
        // game.
        CorvaneSDKSlim::DuelGame game(options);
        if (o.headless) {
            // Only a missing --frames gives 600; an explicit 0 runs no frames and still prints the
            // summary.
            game.App().StepFrames(o.frames < 0 ? 600 : o.frames);
            std::cout << game.Summary() << std::endl;
        } else if (!RunWindowed(game, o)) {
            // RunWindowed has already printed the reason, so only the exit code is left to set.
            return 2;
        }
    } catch (const RecordError& e) {
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    } catch (const CorvaneSDKSlim::StartupError& e) {
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    } catch (const engine::DeviceError& e) {
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    } catch (const engine::AssetError& e) {
        // Content read while playing (everything is checked at start; this is the last net).
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    }
    // Only the plain game gets here, as the other modes return their own codes above.
    return 0;
}
