#pragma once
// Tweens its object's position (local or world) from where it was created to FinalPosition;
// every start begins at the initial position.
#include "combat/AnimatorBase.h"
#include "engine/core/Math.h"

namespace CorvaneSDKSlim {

class Mover : public AnimatorBase {
    ENGINE_COMPONENT(Mover)
public:
    bool IsLocal = false;
    engine::Vec3 FinalPosition{0};

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void StartAnimation() override;
    void ResetValues() override;

private:
    engine::Vec3 m_InitialPosition{0};
};

}  // namespace CorvaneSDKSlim
