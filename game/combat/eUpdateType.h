#pragma once
// Which callback drives a continuous motion: every frame, every physics step, or every frame
// after all per-frame work.
#include "engine/assets/EnumNames.h"

enum class eUpdateType : int { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

ENGINE_ENUM_NAMES(eUpdateType, Update, FixedUpdate, LateUpdate)
