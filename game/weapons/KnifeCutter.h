/*
 * Gives CutterThrowable behaviour a component type of its own, without overrides.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class KnifeCutter : public CutterThrowable {
    ENGINE_COMPONENT(KnifeCutter)
};
