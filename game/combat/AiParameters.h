#pragma once
// How the computer opponent throws: wind-up time, odds of the arena's exact shot and the ranges
// of its random throws (gentler ranges on the first levels).
#include "engine/core/Math.h"

namespace engine {
class Reflector;
}

struct AiParameters {
    float ThrowDuration = 4;
    float CorrectShotProbability = 0.2f;
    engine::Vec2 PossibleAngleChecks{-10, 90};    // degrees, min then max
    engine::Vec2 PossibleForceValueChecks{1, 10};  // min then max
    engine::Vec2 BeginnerAngles{0, 0};
    engine::Vec2 BeginnerForce{0, 0};

    void Reflect(engine::Reflector& r);
};
