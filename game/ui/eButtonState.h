#pragma once
// The look an extended button shows: available, or greyed out.
#include "engine/assets/EnumNames.h"

enum class eButtonState : int { Normal = 0, Disabled = 1 };

ENGINE_ENUM_NAMES(eButtonState, Normal, Disabled)
