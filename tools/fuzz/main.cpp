// duel_fuzz: a deterministic mutation runner over the shipped content, the recorded duels, the
// scenario files and preference databases, run against the real game executable. The same seed
// runs the same mutants; a finding prints its seed and mutant index, and --index reruns just it.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <map>

#include "FuzzRunner.h"

int main(int argc, char** argv) {
    duel_fuzz::FuzzOptions o;
    std::string target = "all";
    CLI::App cli{"duel_fuzz: feeds mutated inputs to the game and keeps every run that does not end as bad input must"};
    cli.add_option("--duel", o.DuelExecutable, "The game executable to run")->required()->check(CLI::ExistingFile);
    cli.add_option("--assets", o.Assets, "The shipped content folder")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--data", o.TestData, "The test data folder (duels/*.json, scripts/*.scn)")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--work", o.Work, "Folder for the workers and the kept findings")->required();
    cli.add_option("--target", target, "content, recordings, scripts, prefs or all")
        ->check(CLI::IsMember({"content", "recordings", "scripts", "prefs", "all"}));
    cli.add_option("--seed", o.Seed, "Seed of the mutants");
    cli.add_option("--count", o.Count, "Mutants to run")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", o.Seconds, "Stop starting mutants after this many seconds")->check(CLI::NonNegativeNumber);
    cli.add_option("--index", o.OnlyIndex, "Run only the mutant of this index (to reproduce a finding)")->check(CLI::NonNegativeNumber);
    cli.add_option("--jobs", o.Jobs, "Runs at once")->check(CLI::Range(1, 64));
    cli.add_option("--timeout-ms", o.TimeoutMs, "A run that takes longer is a hang")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    using duel_fuzz::eFuzzTarget;
    const std::map<std::string, std::vector<eFuzzTarget>> targets = {
        {"content", {eFuzzTarget::Content}},
        {"recordings", {eFuzzTarget::Recordings}},
        {"scripts", {eFuzzTarget::Scripts}},
        {"prefs", {eFuzzTarget::Prefs}},
        {"all", {eFuzzTarget::Content, eFuzzTarget::Recordings, eFuzzTarget::Scripts, eFuzzTarget::Prefs}}};
    o.Targets = targets.at(target);
    const auto begin = std::chrono::steady_clock::now();
    try {
        duel_fuzz::FuzzRunner runner(o);
        const duel_fuzz::FuzzTotals totals = runner.Run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::cout << "fuzz: seed " << o.Seed << ":";
        for (int t = 0; t < 4; ++t)
            if (totals.Run[t] > 0) std::cout << " " << totals.Run[t] << " " << duel_fuzz::FuzzRunner::TargetName(static_cast<eFuzzTarget>(t));
        std::cout << " mutants, " << totals.Findings << " findings, " << static_cast<long>(seconds) << " s" << std::endl;
        return totals.Findings == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "duel_fuzz: " << e.what() << std::endl;
        return 2;
    }
}
