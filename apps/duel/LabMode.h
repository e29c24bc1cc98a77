#pragma once
// duel --lab: many autoplay duels in worker processes, summed up per weapon.
#include <cstdint>
#include <string>

struct LabModeOptions {
    uint64_t Seed = 1;
    int Duels = 10;
    int Jobs = 0;  // 0: one per core
    int LevelSpread = 30;
    std::string Assets;
    bool BotShop = false;  // each duel's bot shops first; the report adds the economy
};

// Exit codes: 0 report printed, 3 some duels failed (listed in the report).
int RunLabMode(const LabModeOptions& i_Options);
