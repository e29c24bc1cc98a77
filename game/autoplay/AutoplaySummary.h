#pragma once
// The summary line autoplay and replay print after the duels' own lines: wins, cut-off duels,
// turns, game time, throws whose weapon ran past the turn limit, coins earned and spent (and, for a
// bot that shops, its purchases and deck changes), and per
// weapon throws, hits and damage over the whole run.
#include <string>
#include <vector>

#include "autoplay/DuelResult.h"

class AutoplaySummary {
public:
    static std::string Line(const std::vector<DuelResult>& i_Duels, int i_OverdueThrows);
};
