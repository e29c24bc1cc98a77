#pragma once
// The full-screen fade overlay under the HUD: its first child image is the one the level's reset
// sequence fades.
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace CorvaneSDKSlim {

class ScreenFade : public engine::Component {
    ENGINE_COMPONENT(ScreenFade)
public:
    // Authoring values kept with the overlay; the reset sequence uses its own timings.
    float FadeInDUration = 0.3f;
    float FadeDelay = 0.1f;
    float FadeOutDuration = 0.3f;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    engine::Image* FadeImage();

private:
    engine::Image* m_Image = nullptr;
};

}  // namespace CorvaneSDKSlim
