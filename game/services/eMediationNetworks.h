#pragma once
// The mediation networks and publishing-partner networks the ads settings can name.
#include "engine/assets/EnumNames.h"

enum class eMediationNetworks : int { None = 0, ironSource = 1, MAX = 2, NORTIDE = 3 };
enum class ePPNetworks : int { None = 0, ZEPHRA = 1, CORVIC = 2 };

ENGINE_ENUM_NAMES(eMediationNetworks, None, ironSource, MAX, NORTIDE)
ENGINE_ENUM_NAMES(ePPNetworks, None, ZEPHRA, CORVIC)
