#pragma once
// The flight shapes shared by the collectable senders and the older coin senders: a linear
// launch (grow, move out, shrink, fly to the counter) and a burst (scatter, wait, fly).

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Reflector;
}

// The last leg, to the counter.
struct FinalFlyAnimData {
    float Duration = 0;
    engine::Ease Ease = engine::Ease::Linear;

    void Reflect(engine::Reflector& r);
};

struct LinearFlyFields {
    float InitialSizeDeltaAmount = 0;
    float InitialSizeDeltaDuration = 0;
    engine::Ease InitialSizeDeltaEase = engine::Ease::Linear;
    engine::Vec3 InitialMoveOffset{0, 0, 0};  // x and y are used
    engine::Ease InitialMoveEase = engine::Ease::Linear;
    float FinalSizeDeltaAmount = 0;
    float FinalSizeDeltaDuration = 0;
    engine::Ease FinalSizeDeltaEase = engine::Ease::Linear;
    FinalFlyAnimData FinalAnimData;

    void Reflect(engine::Reflector& r);
};

struct BurstFlyFields {
    float BurstRadius = 0;
    engine::Vec2 BurstOffset{0, 0};
    float RadiusThickness = 0;  // 0..1: how far in from BurstRadius icons may land
    bool IsLimitAngle = false;
    float AngleLimitMin = 0;  // degrees
    float AngleLimitMax = 0;
    float BurstDuration = 0;
    float BurstSizeDeltaAmount = 0;
    engine::Ease BurstMoveEase = engine::Ease::Linear;
    engine::Ease BurstSizeDeltaEase = engine::Ease::Linear;
    float WaitSizeDeltaAmount = 0;
    engine::Ease WaitSizeDeltaEase = engine::Ease::Linear;
    float WaitSizeDeltaDuration = 0;
    FinalFlyAnimData FinalAnimData;

    void Reflect(engine::Reflector& r);
};
