#pragma once
// The older coin system's flight of coins from a sender to the coin counter.
#include "economy/FlyAnimFields.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Curve.h"

enum class eEarnObjectSpawnMode : int { Linear = 0, Burst = 1 };

ENGINE_ENUM_NAMES(eEarnObjectSpawnMode, Linear, Burst)

struct EarnObjectBaseAnimData {
    int CoinsNumber = 0;
    float DelayBetweenCoins = 0;
    engine::Curve DelayBetweenCoinsCurve;  // over 0..1, scales DelayBetweenCoins per coin

    void Reflect(engine::Reflector& r);
};

struct EarnObjectLinearAnimData : EarnObjectBaseAnimData, LinearFlyFields {
    void Reflect(engine::Reflector& r);
};

struct EarnObjectBurstAnimData : EarnObjectBaseAnimData, BurstFlyFields {
    void Reflect(engine::Reflector& r);
};

struct EarnObjectUIAnimData {
    eEarnObjectSpawnMode SpawnMode = eEarnObjectSpawnMode::Linear;
    EarnObjectLinearAnimData LinearMode;
    EarnObjectBurstAnimData BurstMode;

    void Reflect(engine::Reflector& r);
};
