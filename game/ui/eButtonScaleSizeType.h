#pragma once
// The press animation's size: the configured punch, or the button's own vector.
#include "engine/assets/EnumNames.h"

enum class eButtonScaleSizeType : int { Default = 0, CustomScale = 1 };

ENGINE_ENUM_NAMES(eButtonScaleSizeType, Default, CustomScale)
