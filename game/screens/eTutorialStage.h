#pragma once
// The steps of the shop tour; clicks past the last one count on without any stage data.
#include "engine/assets/EnumNames.h"

enum class eTutorialStage : int { Stage_1 = 0, Stage_2 = 1, Stage_3 = 2, Stage_4 = 3 };

ENGINE_ENUM_NAMES(eTutorialStage, Stage_1, Stage_2, Stage_3, Stage_4)
