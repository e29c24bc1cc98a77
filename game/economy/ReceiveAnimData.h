/*
 * Holds the tuning for icon bursts played at a counter, with no logic beyond reflecting it.
 * ReceiveAnimData chooses the mode and the balance changes to show, and carries two
 * ReceiveBurstAnimData records so that gains and losses are tuned apart. Both records start from
 * the same defaults, with angle limit, rotation, scaling and fading switched off.
 */
#pragma once
// How a collectable counter bursts icons at itself when its balance changes.

#include "economy/eCollectableAnimTypes.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

struct ReceiveBurstAnimData {
    int ItemCost = 0;
    int MaxAmount = 15;
    float DelayBetween = 0;
    engine::Curve DelayCurve;
    float BurstRadius = 0;
    engine::Vec2 BurstOffset{0, 0};
    float RadiusThickness = 0;
    bool IsLimitAngle = false;
    float AngleLimitMin = 0;
    float AngleLimitMax = 0;
    float MoveDuration = 0;
    engine::Ease MoveEase = engine::Ease::Linear;
    bool IsRotate = false;
    float RotateOffsetMax = 0;
    engine::Ease RotateEase = engine::Ease::Linear;
    bool IsScale = false;
    float FinalScale = 0;
    engine::Ease ScaleEase = engine::Ease::Linear;
    bool IsFade = false;
    float FinalFadeValue = 0;
    engine::Ease FadeEase = engine::Ease::Linear;

    void Reflect(engine::Reflector& r);
};

struct ReceiveAnimData {
    eCollectableReceiveAnimMode AnimMode = eCollectableReceiveAnimMode::Burst;
    // By default just increases are shown; DecreaseAnimMode matters once this is OnDecreaseAmount
    // or Both.
    eCollectableReceiveShowMode ShowMode = eCollectableReceiveShowMode::OnIncreaseAmount;
    bool IsPunchIconScale = true;
    ReceiveBurstAnimData IncreaseAnimMode;
    ReceiveBurstAnimData DecreaseAnimMode;

    void Reflect(engine::Reflector& r);
};
