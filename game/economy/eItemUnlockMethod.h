#pragma once
// How an item becomes owned.
#include "engine/assets/EnumNames.h"

enum class eItemUnlockMethod : int {
    Unlocked = 0,  // free once its level is reached
    AD = 1,        // a rewarded video
    Cash = 2,      // coins
    Included = 3,  // owned from the first launch
};

ENGINE_ENUM_NAMES(eItemUnlockMethod, Unlocked, AD, Cash, Included)
