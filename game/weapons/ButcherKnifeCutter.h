/*
 * Gives a CutterThrowable its own component type and changes nothing else.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class ButcherKnifeCutter : public CutterThrowable {
    ENGINE_COMPONENT(ButcherKnifeCutter)
};
