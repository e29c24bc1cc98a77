#pragma once
// The hand grenade: one blast when its own fuse runs out.
#include "weapons/ExplosiveDurationThrowable.h"

class GrenadeThrowable : public ExplosiveDurationThrowable {
    ENGINE_COMPONENT(GrenadeThrowable)
public:
    float FuseDuration() const override;
};
