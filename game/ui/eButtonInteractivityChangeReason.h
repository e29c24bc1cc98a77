#pragma once
// Why an extended button became interactable or not: code asked, the owner reset it (the look
// stays), or the rewarded-video availability changed.
#include "engine/assets/EnumNames.h"

enum class eButtonInteractivityChangeReason : int { Manual = 0, Reset = 1, RV_Availability = 2 };

ENGINE_ENUM_NAMES(eButtonInteractivityChangeReason, Manual, Reset, RV_Availability)
