#pragma once
// How an extended button answers a press: scale down and back, or a punch.
#include "engine/assets/EnumNames.h"

enum class eButtonScaleAnim : int { ScaleInOut = 0, Punch = 1 };

ENGINE_ENUM_NAMES(eButtonScaleAnim, ScaleInOut, Punch)
