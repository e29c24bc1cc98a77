/*
 * Runs a batch of duels through LabRunner, shows progress as they finish, and prints a report
 * whose failure count decides the exit code.
 */
#include "LabMode.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "autoplay/LabReport.h"
#include "autoplay/LabRunner.h"
#include "autoplay/TerminalProgressBar.h"

int RunLabMode(const LabModeOptions& i_Options) {
    LabOptions options;
    options.Seed = i_Options.Seed;
    options.Duels = i_Options.Duels;
    options.LevelSpread = i_Options.LevelSpread;
    options.AssetsDir = i_Options.Assets;
    options.BotShop = i_Options.BotShop;
    // hardware_concurrency may return 0 when the count is unknown, hence at least 1.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more jobs than duels: 16 cores and 10 duels give 10 jobs.
    options.Jobs = std::min(i_Options.Jobs > 0 ? i_Options.Jobs : cores, std::max(1, i_Options.Duels));
    TerminalProgressBar progress("lab", options.Duels);
    std::vector<LabDuel> duels = LabRunner::Run(options, [&](int i_Done) { progress.Update(i_Done); });
    progress.Finish();
    const LabReport report(std::move(duels));
    std::cout << report.Text(options.Seed) << std::flush;
    return report.Failed() > 0 ? 3 : 0;
}
