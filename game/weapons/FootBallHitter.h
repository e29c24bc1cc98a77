/*
 * Gives HitterThrowable's behaviour a separate component type, with nothing overridden.
 */
#pragma once
#include "weapons/HitterThrowable.h"

class FootBallHitter : public HitterThrowable {
    ENGINE_COMPONENT(FootBallHitter)
};
