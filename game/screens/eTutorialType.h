#pragma once
// Which weapon the shop tour asks the player to pick.
#include "engine/assets/EnumNames.h"

enum class eTutorialType : int { Hammer = 0, RPG = 1 };

ENGINE_ENUM_NAMES(eTutorialType, Hammer, RPG)
