#pragma once
// The turn banner's pop animation.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Reflector;
}

struct PopUpTextParameters {
    bool UsePopText = false;
    bool ShouldRotate = false;  // tilt by a random entry of Rotation
    float PunchDuration = 1;
    float PunchLength = 1;
    int PunchVibrator = 10;
    float PunchElasticity = 1;
    float ReturnDuration = 0.5f;
    engine::Ease ReturnEase = engine::Ease::OutCubic;
    std::vector<engine::Color> PopColors;
    std::vector<int> Rotation;  // z angles in degrees

    void Reflect(engine::Reflector& r);
};
