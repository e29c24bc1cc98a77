#pragma once
// The moment at which the rate-us popup may ask.
#include "engine/assets/EnumNames.h"

enum class ePopupMode : int { LevelLoad = 1, LevelComplete = 2 };

ENGINE_ENUM_NAMES(ePopupMode, LevelLoad, LevelComplete)
