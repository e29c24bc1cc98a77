#pragma once
// The flight shapes shared by the collectable senders and the older coin senders: a linear
// launch (grow, move out, shrink, fly to the counter) and a burst (scatter, wait, fly).
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Reflector;
}

// The last leg, to the counter.
struct FinalFlyAnimData {
    float Duration = 0;
    std::string Ease = "Linear";

    void Reflect(engine::Reflector& r);
};

struct LinearFlyFields {
    float InitialSizeDeltaAmount = 0;
    float InitialSizeDeltaDuration = 0;
    std::string InitialSizeDeltaEase = "Linear";
    engine::Vec3 InitialMoveOffset{0, 0, 0};  // x and y are used
    std::string InitialMoveEase = "Linear";
    float FinalSizeDeltaAmount = 0;
    float FinalSizeDeltaDuration = 0;
    std::string FinalSizeDeltaEase = "Linear";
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
    std::string BurstMoveEase = "Linear";
    std::string BurstSizeDeltaEase = "Linear";
    float WaitSizeDeltaAmount = 0;
    std::string WaitSizeDeltaEase = "Linear";
    float WaitSizeDeltaDuration = 0;
    FinalFlyAnimData FinalAnimData;

    void Reflect(engine::Reflector& r);
};
