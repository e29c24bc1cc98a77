/*
 * Inherits everything from CutterThrowable under its own component type.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class ChainSawCutter : public CutterThrowable {
    ENGINE_COMPONENT(ChainSawCutter)
};
