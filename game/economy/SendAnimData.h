#pragma once
// How a collectable sender launches its icons.
#include "economy/FlyAnimFields.h"
#include "economy/eCollectableAnimTypes.h"
#include "engine/core/Curve.h"

// How many icons a send uses and how they are spaced.
struct SendAnimBaseData {
    bool IsSpecificAmount = true;  // a fixed icon count, else derived from the amount
    int SendAmount = 0;
    int ItemCost = 0;   // coins per icon when derived
    int MaxAmount = 0;  // upper bound of the derived count
    float DelayBetween = 0;
    engine::Curve DelayCurve;  // over 0..1, scales DelayBetween per launch

    void Reflect(engine::Reflector& r);
};

struct LinearSendAnimData : SendAnimBaseData, LinearFlyFields {
    void Reflect(engine::Reflector& r);
};

struct BurstSendAnimData : SendAnimBaseData, BurstFlyFields {
    void Reflect(engine::Reflector& r);
};

struct SendAnimData {
    eCollectableSendAnimMode AnimMode = eCollectableSendAnimMode::Linear;
    LinearSendAnimData LinearAnimMode;
    BurstSendAnimData BurstAnimMode;

    // The record of the chosen mode.
    const SendAnimBaseData& ModeData() const;

    void Reflect(engine::Reflector& r);
};
