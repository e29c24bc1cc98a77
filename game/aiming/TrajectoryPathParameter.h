#pragma once
// The aiming line's path sampling, and the dotted display that the game leaves switched off.
#include "engine/core/Math.h"

namespace engine {
class Reflector;
}

struct TrajectoryPathParameter {
    int InterationLimit = 50;  // path steps; 50 steps of 0.015 s show 0.75 s of flight
    float TrajectoryXOffset = 0.07f;
    int DotCount = 0;
    float DotSpacing = 0;
    engine::Vec2 DotScaling{0, 0};

    void Reflect(engine::Reflector& r);
};
