#pragma once
// The virtual joystick: its look and how its base follows the finger.

namespace engine {
class Reflector;
}

struct JoystickData {
    bool IsShowVisuals = false;
    bool IsStatic = false;          // the base stays where the press began
    bool IsResetDirection = false;  // each press starts from (nearly) no direction
    float Radius = 120;             // normalized screen units
    float HandleRadiusMultiplier = 0.25f;

    void Reflect(engine::Reflector& r);
};
