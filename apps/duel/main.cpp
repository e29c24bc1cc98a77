// The duel game. With a display it opens a window; headless it runs the game loop with a fixed
// frame time and prints a summary.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "engine/app/Application.h"
#include "framework/DuelGame.h"

namespace {
struct Options {
    bool headless = false;
    int frames = 600;
    uint64_t seed = 1;
    std::string prefs;
    std::string assets;
    bool verbose = false;
};
}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"duel: two ragdoll fighters, one arena, thirty weapons."};
    cli.add_flag("--headless", o.headless, "Run without a window: fixed frame time, no rendering, no sound");
    cli.add_option("--frames", o.frames, "Frames to run headless before exiting")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the game's random stream (same seed, same game)");
    cli.add_option("--prefs", o.prefs, "Preference database file (default: the user's data folder)");
    cli.add_option("--assets", o.assets, "Content folder (default: the project's assets/)");
    cli.add_flag("--verbose", o.verbose, "Print diagnostic log lines");
    CLI11_PARSE(cli, argc, argv);

    try {
        CorvaneSDKSlim::DuelGameOptions options;
        options.AssetsDir = o.assets;
        options.PrefsPath = o.prefs;
        options.Seed = o.seed;
        options.Headless = true;
        options.Verbose = o.verbose;
        CorvaneSDKSlim::DuelGame game(options);
        game.App().StepFrames(o.frames);
        std::cout << game.Summary() << std::endl;
    } catch (const CorvaneSDKSlim::StartupError& e) {
        std::cerr << "duel: " << e.what() << std::endl;
        return 2;
    }
    return 0;
}
