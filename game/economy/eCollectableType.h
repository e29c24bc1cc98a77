#pragma once
// Kinds of collectable currency; each name is also its balance's key in the preference store.
#include "engine/assets/EnumNames.h"

enum class eCollectableType : int { Coin = 0 };

ENGINE_ENUM_NAMES(eCollectableType, Coin)
