/*
 * Exposes the joystick settings to the reflector, each under its own field name.
 */
#include "aiming/JoystickData.h"

#include "engine/assets/Reflector.h"

void JoystickData::Reflect(engine::Reflector& r) {
    r("IsShowVisuals", IsShowVisuals);
    r("IsStatic", IsStatic);
    r("IsResetDirection", IsResetDirection);
    r("Radius", Radius);
    r("HandleRadiusMultiplier", HandleRadiusMultiplier);
}
