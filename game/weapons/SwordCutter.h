/*
 * A sword that cuts exactly as CutterThrowable does, adding nothing.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class SwordCutter : public CutterThrowable {
    ENGINE_COMPONENT(SwordCutter)
};
