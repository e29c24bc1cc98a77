#pragma once
// Fighter tuning: dismemberment threshold, push of a hit, drag strength range and skin icons.
#include <vector>

#include "combat/PlayerSkinData.h"

namespace CorvaneSDKSlim {

class PlayerVariablesEditor {
public:
    float HealthThresholdBeforeDismemberment = 40;
    float ThrowThreshold = 50;
    float PushForce = 20;                        // push given to a fighter by a hit
    engine::Vec2 DragDistanceThresHold{20, 300};  // screen pixels: no strength below, full above
    std::vector<PlayerSkinData> SkinDatas;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
