#pragma once
// The depth layer a background part belongs to; each layer drifts at its own rate.
#include "engine/assets/EnumNames.h"

enum class eBGPart : int { Front = 0, Mid = 1, Back = 2 };

ENGINE_ENUM_NAMES(eBGPart, Front, Mid, Back)
