#pragma once
// The game operations behind the taps the bot makes without a screen in between: start the loaded
// level, choose this turn's weapon (what the weapon bar's button does), reset after a duel cut off
// at its time bound, and, where no match-making panel runs, what its end does. (Older recordings
// also carry the revive's decline and the result screen's close, replayed as they were.) Result
// screens themselves are played with the pointer. The bot and the replay both go through here, so a recorded command acts
// exactly as it did when it was recorded.
#include "autoplay/DuelRecord.h"

class WeaponSelectionManager;

class DuelCommands {
public:
    // False when the command does not apply to the game's present state (it then does nothing).
    static bool Apply(eDuelCommand i_Command, eWeaponType i_Weapon);
    // The HUD's weapon bar when it is on screen, else null.
    static WeaponSelectionManager* ShownWeaponBar();
};
