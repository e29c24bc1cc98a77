#pragma once
// `duel --level N`: level N's arena with both fighters standing and no duel running, to watch
// the arena, the fighters' balance, a fall and the get-up. Keys: K knocks the player's fighter
// over, L the opponent; N and B step to the next and previous level's arena.
#include <string>

#include "framework/DuelGame.h"

namespace duel_app {

struct LevelModeOptions {
    std::string Level;  // the level number as given: 1-based, as the game numbers its levels
    int Frames = -1; // -1: headless 600, windowed until closed
    std::string Screenshot;
};

// Runs the mode and returns the exit code. A level that is not a whole number from 1 up, or one
// whose arena is not in the content, is a StartupError.
int RunLevelMode(const CorvaneSDKSlim::DuelGameOptions& i_Game, const LevelModeOptions& i_Options);

}  // namespace duel_app
