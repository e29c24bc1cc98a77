#pragma once
// duel --autoplay: the bot plays N levels; one JSON line per duel and a summary line on stdout.
#include <cstdint>
#include <string>

struct AutoplayModeOptions {
    bool Headless = true;
    uint64_t Seed = 1;
    int Levels = 1;
    int FirstLevel = 1;
    std::string RecordPath;  // empty: no recording
    std::string Assets;
    std::string Prefs;  // empty: in memory
    bool Verbose = false;
    std::string BotWeapons;  // comma-separated weapon names; empty: the weapon bar's cards
    std::string QAReport;      // empty: none
    std::string AnalyticsLog;  // empty: beside the preference file (none in memory)
    bool BotShop = false;      // the bot buys weapons between levels
};

// Exit codes: 0 every duel decided, 3 a duel was cut off at its time bound, 2 start-up or
// recording failure or an unknown weapon name.
int RunAutoplayMode(const AutoplayModeOptions& i_Options);
