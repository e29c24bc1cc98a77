#pragma once
// The kinds of shop item; each name is also the key of that kind's selected index.
#include "engine/assets/EnumNames.h"

enum class eItemType : int { Skin = 0, Weapon = 1 };

ENGINE_ENUM_NAMES(eItemType, Skin, Weapon)
