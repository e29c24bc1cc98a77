/*
 * Restarts a scale animation on demand, preparing the object's tilt and scale before the steps
 * begin. The sequence handle is shared by Animate, KillSequence and OnDisable, so disabling the
 * component also stops the animation.
 */
#include "combat/ScaleAnimator.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(ScaleAnimator)

void ScaleAnimator::Animate() {
    // The old sequence must stop first, or two of them would drive the same scale.
    m_AnimationSeqence.Kill(false);
    engine::Transform& t = GetTransform();
    if (m_ShouldRotate) {
        const float v = engine::Random::Value();
        const float r = m_RandomRotation.RandomValue();
        // The random value picks the direction and the range gives the size: 10 becomes +10 above
        // 0.5 and -10 otherwise. X and Y angles are overwritten with 0.
        t.SetLocalEulerAngles({0, 0, (v > 0.5f ? 1.0f : -1.0f) * r});
    }
    // This comes before the start so that the first step grows from nothing.
    if (m_StartAtZeroScale) t.SetLocalScale(engine::Vec3(0));
    m_AnimationSeqence = m_ScaleAnimationArray.Start(t, 1, "ScaleAnimator");
    // Each Animate creates a new sequence, so the setting has to be applied again every time.
    if (m_DontUseTimeScale) m_AnimationSeqence.SetUpdate(true);
}

void ScaleAnimator::Reflect(engine::Reflector& r) {
    r("m_ScaleAnimationArray", m_ScaleAnimationArray);
    r("m_DontUseTimeScale", m_DontUseTimeScale);
    r("m_ShouldRotate", m_ShouldRotate);
    r("m_StartAtZeroScale", m_StartAtZeroScale);
    r("m_RandomRotation", m_RandomRotation);
}
