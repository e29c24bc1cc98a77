/*
 * Plays a one-shot scale animation at a random tilt whenever the object is enabled, then disables
 * it; disabling it early kills the sequence.
 */
#include "damage/HeadShotEffect.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(HeadShotEffect)

void HeadShotEffect::OnEnable() {
    engine::Transform& t = GetTransform();
    const float r = engine::Random::Range(m_RotationMinMax.x, m_RotationMinMax.y);
    // The random sign mirrors the range: limits of 5 and 25 would tilt it 5 to 25 degrees to
    // either side.
    const float s = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
    t.SetLocalEulerAngles({s * r, 0, 0});
    t.SetLocalScale(engine::Vec3(0));
    m_AnimationSequence = m_AnimationData.Start(t, 1, "debugScale");
    m_AnimationSequence.SetUpdate(true).OnComplete([this] { GetSceneObject().SetActive(false); });
}

void HeadShotEffect::OnDisable() { m_AnimationSequence.Kill(false); }

void HeadShotEffect::Reflect(engine::Reflector& r) {
    r("m_RotationMinMax", m_RotationMinMax);
    r("m_AnimationData", m_AnimationData);
}
