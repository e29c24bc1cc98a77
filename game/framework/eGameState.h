#pragma once
// Where the current level stands; the game state machine is its only writer.
#include "engine/assets/EnumNames.h"

enum class eGameState : int {
    Idle = 0,         // a level is built and waits for the tap to start; no duel runs
    Playing = 1,      // the duel runs: turns, throws and damage are live
    Paused = 2,       // a playing level was paused; only unpausing returns to Playing
    GamePreOver = 3,  // the level was lost but a continue (revive) may still be offered
    GameOver = 4,     // the level was lost for good; only a reset leaves this state
    Finished = 5,     // the level was won; the reward screen is showing
    IsReloading = 6,  // never entered; kept so stored values and data keep their numbers
};

ENGINE_ENUM_NAMES(eGameState, Idle, Playing, Paused, GamePreOver, GameOver, Finished, IsReloading)
