#pragma once
// Plays a colour gradient over Duration on the image of its object.
#include "combat/AnimatorBase.h"
#include "combat/ColorGradient.h"

namespace engine {
class Image;
}

namespace CorvaneSDKSlim {

class SpriteColorChanger : public AnimatorBase {
    ENGINE_COMPONENT(SpriteColorChanger)
public:
    engine::Image* m_Image = nullptr;
    ColorGradient m_Gradient;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    // Takes the image on the same object.
    void SetReferences();
    void StartAnimation() override;
    void ResetValues() override;
};

}  // namespace CorvaneSDKSlim
