#pragma once
// Tweens its interface rectangle's anchored position (x, y and local z) to FinalPosition; every
// start begins at the position captured on first use.
#include "combat/AnimatorBase.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace CorvaneSDKSlim {

class AnchorMover : public AnimatorBase {
    ENGINE_COMPONENT(AnchorMover)
public:
    bool IsLocal = false;  // kept for data written with it; anchored positions are always local
    engine::Vec3 FinalPosition{0};

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void StartAnimation() override;
    void ResetValues() override;

private:
    void Init();

    engine::Vec3 m_InitialPosition{0};
    engine::RectTransform* m_rectTransform = nullptr;
    bool m_WasInit = false;
};

}  // namespace CorvaneSDKSlim
