/*
 * Plays one of two configured step lists on its own transform and keeps the handle of the sequence
 * started last. Both starts share that one handle, so KillSequence and CurrentSequence refer to
 * whichever list began most recently.
 */
#include "combat/ScaleAnimation.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ScaleAnimation)

namespace CorvaneSDKSlim {

void ScaleAnimation::Reflect(engine::Reflector& r) {
    r("m_ScaleInAniamtion", m_ScaleInAniamtion)("m_ScaleOutAnimation", m_ScaleOutAnimation);
}

// Starting overwrites the handle, so a sequence still running from before can no longer be stopped
// through this component. That is why KillSequence has to come first.
void ScaleAnimation::StartScale() { m_CurrentSequence = m_ScaleInAniamtion.Start(GetTransform(), 1, "ScaleIn"); }

void ScaleAnimation::StartScaleOut() { m_CurrentSequence = m_ScaleOutAnimation.Start(GetTransform(), 1, "ScaleOut"); }

void ScaleAnimation::KillSequence() {
    // Passing false leaves the scale where the animation had brought it instead of jumping to the
    // end.
    if (m_CurrentSequence.IsActive()) m_CurrentSequence.Kill(false);
}

}  // namespace CorvaneSDKSlim
