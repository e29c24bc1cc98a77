/*
 * Runs a colour gradient across the image on the same object. Awake looks the image up,
 * StartAnimation tweens a position from 0 to 1 and colours the image from the gradient at that
 * position, and ResetValues shows the gradient's first colour.
 */
#include "combat/SpriteColorChanger.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SpriteColorChanger)

namespace CorvaneSDKSlim {

void SpriteColorChanger::Reflect(engine::Reflector& r) {
    AnimatorBase::Reflect(r);
    r("m_Gradient", m_Gradient);
}

void SpriteColorChanger::Awake() {
    AnimatorBase::Awake();
    SetReferences();
}

void SpriteColorChanger::SetReferences() { m_Image = GetSceneObject().GetComponent<engine::Image>(); }

void SpriteColorChanger::StartAnimation() {
    ResetValues();
    AnimatorBase::StartAnimation();
    // Without an image there is nothing to colour, so no tween is made and Finish is not called.
    if (!m_Image) return;
    engine::Image* image = m_Image;
    // The tween keeps raw pointers to the image and to this component's gradient, so both must
    // outlive it. Gradient edits made while it plays show up at once.
    const ColorGradient* gradient = &m_Gradient;
    engine::Tween t =
        engine::Tweens::Value(0, 1, Duration, [image, gradient](float v) { image->SetColor(gradient->Evaluate(v)); });
    Finish(t, true, true);
}

void SpriteColorChanger::ResetValues() {
    AnimatorBase::ResetValues();
    if (m_Image) m_Image->SetColor(m_Gradient.Evaluate(0));
}

}  // namespace CorvaneSDKSlim
