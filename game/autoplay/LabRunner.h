#pragma once
// Plays many duels for the lab, each in its own process of this same executable (an autoplay run
// of one level), several at a time, so a duel that crashes is reported rather than ending the lab,
// and every duel is exactly the one its seed replays. Duel i plays from seed S + i on level
// 1 + i mod LevelSpread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/LabReport.h"

struct LabOptions {
    uint64_t Seed = 1;
    int Duels = 1;
    int Jobs = 1;          // processes at once
    int LevelSpread = 30;  // duels cycle through levels 1 .. LevelSpread
    std::string Executable;            // empty: this program
    std::filesystem::path AssetsDir;   // passed on to each duel
    bool BotShop = false;              // passed on to each duel
};

class LabRunner {
public:
    // The duels in index order, whatever order they finished in; i_Progress gets the count done.
    static std::vector<LabDuel> Run(const LabOptions& i_Options, const std::function<void(int i_Done)>& i_Progress);

    // Seed and first level of duel i.
    static LabDuel Plan(const LabOptions& i_Options, int i_Index);
    // The arguments of duel i's process.
    static std::vector<std::string> Arguments(const LabOptions& i_Options, const LabDuel& i_Duel);
    // Reads a finished duel process's output into the duel.
    static void Collect(const std::string& i_Output, const std::string& i_Errors, int i_ExitCode, LabDuel& io_Duel);
};
