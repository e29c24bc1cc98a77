#pragma once
// The shop tab an item sits in.
#include "engine/assets/EnumNames.h"

enum class eItemRarity : int { FirstDrop = 0, SecondDrop = 1, ThirdDrop = 2, ForthDrop = 3, FifthDrop = 4, ComingSoon = 5 };

ENGINE_ENUM_NAMES(eItemRarity, FirstDrop, SecondDrop, ThirdDrop, ForthDrop, FifthDrop, ComingSoon)
