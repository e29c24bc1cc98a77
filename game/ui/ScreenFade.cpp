/*
 * Finds the overlay's image on first use and keeps the pointer for later calls.
 */
#include "ui/ScreenFade.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ScreenFade)

namespace CorvaneSDKSlim {

void ScreenFade::Reflect(engine::Reflector& r) {
    r("FadeInDUration", FadeInDUration)("FadeDelay", FadeDelay)("FadeOutDuration", FadeOutDuration);
}

void ScreenFade::Awake() { FadeImage(); }

engine::Image* ScreenFade::FadeImage() {
    if (!m_Image) {
        const engine::SceneObject& self = GetSceneObject();
        // Starting from the children leaves out an image on the overlay object itself. The loop
        // stops at the first hit; if there is none, the pointer stays null and the next call
        // searches again.
        for (size_t i = 0; i < self.ChildCount() && !m_Image; ++i) m_Image = self.GetChild(i)->GetComponentInChildren<engine::Image>(true);
    }
    return m_Image;
}

}  // namespace CorvaneSDKSlim
