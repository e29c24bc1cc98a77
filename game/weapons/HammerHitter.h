/*
 * A distinct component type that uses HitterThrowable's behaviour unchanged.
 */
#pragma once
#include "weapons/HitterThrowable.h"

class HammerHitter : public HitterThrowable {
    ENGINE_COMPONENT(HammerHitter)
};
