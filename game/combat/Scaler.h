#pragma once
// Tweens its object's local scale to FinalScale (optionally from InitialScale).
#include "combat/AnimatorBase.h"
#include "engine/core/Math.h"

namespace CorvaneSDKSlim {

class Scaler : public AnimatorBase {
    ENGINE_COMPONENT(Scaler)
public:
    engine::Vec3 FinalScale{1};
    bool SetInitialScaleStart = false;
    engine::Vec3 InitialScale{1};

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void StartAnimation() override;
    void ResetValues() override;

private:
    engine::Vec3 m_InitialScale{1};
};

}  // namespace CorvaneSDKSlim
