/*
 * Gives CutterThrowable behaviour a component type of its own, without overrides.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class ScissorsCutter : public CutterThrowable {
    ENGINE_COMPONENT(ScissorsCutter)
};
