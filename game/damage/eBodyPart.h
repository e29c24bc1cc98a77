#pragma once
// The body parts of a fighter's ragdoll that can be struck, each with its own collider.
#include "engine/assets/EnumNames.h"

enum class eBodyPart : int {
    Head = 0,
    LUpperArm = 1,
    LForeArm = 2,
    RUpperArm = 3,
    RForeArm = 4,
    LThigh = 5,
    LCalf = 6,
    RThigh = 7,
    RCalf = 8,
    Hips = 9,
    Spine = 10,
};

ENGINE_ENUM_NAMES(eBodyPart, Head, LUpperArm, LForeArm, RUpperArm, RForeArm, LThigh, LCalf, RThigh, RCalf, Hips, Spine)
