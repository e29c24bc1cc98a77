/*
 * A separate component type that adds no behaviour to CutterThrowable.
 */
#pragma once
#include "weapons/CutterThrowable.h"

class AxeCutter : public CutterThrowable {
    ENGINE_COMPONENT(AxeCutter)
};
