#pragma once
// How a button module shows the disabled state: multiply its colours, set fixed colours, or swap
// its sprite.
#include "engine/assets/EnumNames.h"

enum class eExtendedButtonModuleType : int { ColorMultiply = 0, ColorSet = 1, SpriteSwap = 2 };

ENGINE_ENUM_NAMES(eExtendedButtonModuleType, ColorMultiply, ColorSet, SpriteSwap)
