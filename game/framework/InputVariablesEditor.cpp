/*
 * Exposes the touch and joystick options to the Reflector by member name, the joystick record as
 * one entry.
 */
#include "framework/InputVariablesEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void InputVariablesEditorBase::Reflect(engine::Reflector& r) {
    r("DragSensitivity", DragSensitivity);
    r("IsUseJoystick", IsUseJoystick);
    r("Joystick", Joystick);
    r("CalculateMultiTouch", CalculateMultiTouch);
}

}  // namespace CorvaneSDKSlim
