#pragma once
// Keys and modes of the reward animations. Every keyed table falls back to its Default entry.
#include "engine/assets/EnumNames.h"

enum class eCollectableSendAnimType : int { Default = 0, Level_Complete_Claim = 1, Level_Complete_No_Thanks = 2 };
enum class eCollectableReceiveAnimType : int { Default = 0 };
enum class eCollectableEarnMessageAnimType : int { Default = 0 };

// How icons leave a sender: straight out then to the counter, or scattered in a burst first.
enum class eCollectableSendAnimMode : int { Linear = 0, Burst = 1 };
enum class eCollectableReceiveAnimMode : int { Burst = 0 };
// Which balance changes a counter animates.
enum class eCollectableReceiveShowMode : int { OnIncreaseAmount = 0, OnDecreaseAmount = 1, Both = 2, None = 3 };
enum class eCollectableEarnMessageAnimMode : int { SimpleText = 0 };

ENGINE_ENUM_NAMES(eCollectableSendAnimType, Default, Level_Complete_Claim, Level_Complete_No_Thanks)
ENGINE_ENUM_NAMES(eCollectableReceiveAnimType, Default)
ENGINE_ENUM_NAMES(eCollectableEarnMessageAnimType, Default)
ENGINE_ENUM_NAMES(eCollectableSendAnimMode, Linear, Burst)
ENGINE_ENUM_NAMES(eCollectableReceiveAnimMode, Burst)
ENGINE_ENUM_NAMES(eCollectableReceiveShowMode, OnIncreaseAmount, OnDecreaseAmount, Both, None)
ENGINE_ENUM_NAMES(eCollectableEarnMessageAnimMode, SimpleText)
