/*
 * Slides a RectTransform from its captured position to FinalPosition. StartAnimation resets the
 * rectangle, creates the tween and passes it to AnimatorBase::Finish, which applies the shared
 * settings and stores it.
 */
#include "combat/AnchorMover.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::AnchorMover)

namespace CorvaneSDKSlim {

void AnchorMover::Reflect(engine::Reflector& r) {
    AnimatorBase::Reflect(r);
    r("IsLocal", IsLocal)("FinalPosition", FinalPosition);
}

void AnchorMover::Init() {
    // Captures once only: a later capture could take a position the tween had already moved.
    if (m_WasInit) return;
    m_WasInit = true;
    m_rectTransform = GetSceneObject().GetComponent<engine::RectTransform>();
    if (m_rectTransform) m_InitialPosition = m_rectTransform->AnchoredPosition3D();
}

void AnchorMover::Awake() {
    AnimatorBase::Awake();
    Init();
}

void AnchorMover::StartAnimation() {
    ResetValues();
    AnimatorBase::StartAnimation();
    if (!m_rectTransform) return;
    engine::RectTransform* rect = m_rectTransform;
    Finish(engine::Tweens::To([rect] { return rect->AnchoredPosition3D(); },
                              [rect](engine::Vec3 v) { rect->SetAnchoredPosition3D(v); }, FinalPosition, Duration),
           true, false);
}

void AnchorMover::ResetValues() {
    // Init runs here too, so a reset that comes before Awake still has a captured position to
    // write.
    Init();
    // The base call comes first because stopping completes the tween and leaves the rectangle at
    // its end value; the initial position must be written after that.
    AnimatorBase::ResetValues();
    if (m_rectTransform) m_rectTransform->SetAnchoredPosition3D(m_InitialPosition);
}

}  // namespace CorvaneSDKSlim
