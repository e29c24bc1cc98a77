#pragma once
// A bundle of dynamite: the long TNT fuse and a wide blast.
#include "weapons/ExplosiveDurationThrowable.h"

class TNTThrowable : public ExplosiveDurationThrowable {
    ENGINE_COMPONENT(TNTThrowable)
public:
    float FuseDuration() const override;
};
