/*
 * Keeps the input options as plain values that start with a sensitivity of 1 on both axes and with
 * joystick and multi-touch measurement off.
 */
#pragma once
// Touch and joystick settings.
#include "aiming/JoystickData.h"
#include "engine/core/Math.h"

namespace CorvaneSDKSlim {

class InputVariablesEditorBase {
public:
    engine::Vec2 DragSensitivity{1, 1};
    bool IsUseJoystick = false;
    JoystickData Joystick;
    bool CalculateMultiTouch = false;  // pinch measurement

    void Reflect(engine::Reflector& r);
};

class InputVariablesEditor : public InputVariablesEditorBase {};

}  // namespace CorvaneSDKSlim
