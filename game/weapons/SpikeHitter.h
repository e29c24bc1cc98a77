/*
 * A spike that hits exactly as HitterThrowable does, adding nothing.
 */
#pragma once
#include "weapons/HitterThrowable.h"

class SpikeHitter : public HitterThrowable {
    ENGINE_COMPONENT(SpikeHitter)
};
