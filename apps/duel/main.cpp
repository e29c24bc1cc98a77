// The duel game. With a display it opens a window; headless it runs the game loop with a fixed
// frame time and prints a summary.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <optional>

#include "engine/app/Application.h"
#include "engine/platform/DeviceError.h"
#include "engine/render/Window.h"
#include "framework/DuelGame.h"
#include "LevelMode.h"
#include "ScriptMode.h"

namespace {
struct Options {
    bool headless = false;
    int frames = -1;  // -1: headless 600, windowed until closed
    uint64_t seed = 1;
    std::string prefs;
    std::string assets;
    std::string screenshot;
    bool verbose = false;
    std::string script;
    std::optional<std::string> level;
};

// Windowed: real frame times (capped by the engine's maximum step) until the window closes or
// the frame budget is spent.
void RunWindowed(CorvaneSDKSlim::DuelGame& i_Game, const Options& i_Options) {
    engine::Application& app = i_Game.App();
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !app.QuitRequested() && (i_Options.frames < 0 || frame < i_Options.frames); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        if (frame == 0 || delta <= 0) delta = engine::Application::kDefaultFrameTime;
        if (!i_Options.screenshot.empty() && i_Options.frames >= 0 && frame == i_Options.frames - 1) {
            app.StepFrame(delta);
            i_Game.GetWindow()->SaveScreenshot(i_Options.screenshot);
            break;
        }
        app.StepFrame(delta);
    }
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"duel: two ragdoll fighters, one arena, thirty weapons."};
    cli.add_flag("--headless", o.headless, "Run without a window: fixed frame time, no rendering, no sound");
    cli.add_option("--frames", o.frames, "Frames to run before exiting (headless default 600; windowed: until closed)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the game's random stream (same seed, same game)");
    cli.add_option("--prefs", o.prefs, "Preference database file (default: the user's data folder)");
    cli.add_option("--assets", o.assets, "Content folder (default: the project's assets/)");
    cli.add_option("--screenshot", o.screenshot, "Windowed with --frames N: save the last frame as a PNG file");
    cli.add_flag("--verbose", o.verbose, "Print diagnostic log lines");
    cli.add_option("--level", o.level, "Show level N's arena with both fighters standing and no duel (keys: K knocks the player's fighter over, L the opponent, N/B next/previous level); works with --headless, --frames and --screenshot");
    cli.add_option("--script", o.script, "Play a scenario file (windowed or with --headless; see the README); exit 3 on a fault of the scenario");
    CLI11_PARSE(cli, argc, argv);

    try {
        CorvaneSDKSlim::DuelGameOptions options;
        options.AssetsDir = o.assets;
        options.PrefsPath = o.prefs;
        options.Seed = o.seed;
        options.Headless = o.headless;
        options.Verbose = o.verbose;
        if (!o.script.empty()) return duel_app::RunScriptMode(o.script, options);
        if (o.level) return duel_app::RunLevelMode(options, {*o.level, o.frames, o.screenshot});
        CorvaneSDKSlim::DuelGame game(options);
        if (o.headless) {
            game.App().StepFrames(o.frames < 0 ? 600 : o.frames);
            std::cout << game.Summary() << std::endl;
        } else {
            RunWindowed(game, o);
        }
    } catch (const CorvaneSDKSlim::StartupError& e) {
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    } catch (const engine::DeviceError& e) {
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    }
    return 0;
}
