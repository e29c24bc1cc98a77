/*
 * A separate component type that adds no behaviour to HitterThrowable.
 */
#pragma once
#include "weapons/HitterThrowable.h"

class BowlingBallHitter : public HitterThrowable {
    ENGINE_COMPONENT(BowlingBallHitter)
};
