/*
 * Gives HitterThrowable behaviour a component type of its own, without overrides.
 */
#pragma once
#include "weapons/HitterThrowable.h"

class PhoneHitter : public HitterThrowable {
    ENGINE_COMPONENT(PhoneHitter)
};
