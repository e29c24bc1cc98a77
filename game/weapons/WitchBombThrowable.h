#pragma once
// The witch's bomb: burns the TNT fuse, then one blast.
#include "weapons/ExplosiveDurationThrowable.h"

class WitchBombThrowable : public ExplosiveDurationThrowable {
    ENGINE_COMPONENT(WitchBombThrowable)
public:
    float FuseDuration() const override;
};
