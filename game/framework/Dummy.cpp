/*
 * Finds an animator among its children once in Awake, then starts a random dance on it at each
 * enable; without an animator both the dance and the positioning do nothing.
 */
#include "framework/Dummy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(Dummy)

namespace {
constexpr int kDanceTypes = 3;
}

void Dummy::Awake() { m_Animator = GetComponentInChildren<engine::Animator>(true); }

void Dummy::OnEnable() {
    if (!m_Animator) return;
    m_Animator->SetTrigger("Dance");
    m_Animator->SetInteger("DanceType", engine::Random::Range(0, kDanceTypes));
}

void Dummy::SetDummyPosition(const engine::Vec3& i_Position) {
    if (m_Animator) m_Animator->GetTransform().SetPosition(i_Position);
}
