#pragma once
// Which animation the older coin system plays for a sender; Default is the fallback entry.
#include "engine/assets/EnumNames.h"

enum class eCoinSenderType : int { Default = 0, LevelComplete_Claim = 1, LevelComplete_NoThanks = 2, Override = 3 };

ENGINE_ENUM_NAMES(eCoinSenderType, Default, LevelComplete_Claim, LevelComplete_NoThanks, Override)
