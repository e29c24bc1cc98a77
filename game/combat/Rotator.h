#pragma once
// Tweens its object's rotation by FinalLocalRotation (Euler degrees added about its own axes).
#include "combat/AnimatorBase.h"
#include "engine/core/Math.h"

namespace CorvaneSDKSlim {

class Rotator : public AnimatorBase {
    ENGINE_COMPONENT(Rotator)
public:
    bool IsLocal = true;
    engine::Vec3 FinalLocalRotation{0};

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void SetInitialValues();
    void StartAnimation() override;
    void ResetValues() override;

private:
    engine::Quat m_InitialRotation{1, 0, 0, 0};
};

}  // namespace CorvaneSDKSlim
