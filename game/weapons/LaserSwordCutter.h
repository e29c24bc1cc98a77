/*
 * Gives CutterThrowable behaviour a separate laser sword type, without overrides.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class LaserSwordCutter : public CutterThrowable {
    ENGINE_COMPONENT(LaserSwordCutter)
};
