#pragma once
// Whose move it is in the duel.
#include "engine/assets/EnumNames.h"

enum class eGameplayState : int {
    SelectingWeapon = 0,  // the weapon bar is offered to the player; no weapon in hand yet
    PlayerTurn = 1,       // the player holds a weapon and may aim and throw
    Waiting = 2,          // a weapon is in flight or the duel has not begun; nobody may act
    AITurn = 3,           // the opponent is arming and winding up its throw
};

ENGINE_ENUM_NAMES(eGameplayState, SelectingWeapon, PlayerTurn, Waiting, AITurn)
