/*
 * Corrects a fighter's body on every physics step according to the rig's state. Awake finds the
 * body and behaviour and records the upright pose; FixedUpdate then either only constrains the
 * body or also draws it back to X = 0 and that pose.
 */
#include "damage/Stay.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Stay)

void Stay::Awake() {
    m_Body = GetComponent<engine::Rigidbody>();
    m_Behaviour = GetComponentInParent<engine::RagdollBehaviour>();
    if (!m_Behaviour) {
        // The rig's behaviour usually sits on the fighter's root, beside (not above) the body.
        engine::SceneObject* root = &GetSceneObject();
        while (root->Parent()) root = root->Parent();
        m_Behaviour = root->GetComponentInChildren<engine::RagdollBehaviour>(true);
    }
    // Whatever rotation the object has at Awake becomes the pose it is drawn back to.
    originalRotation = GetTransform().Rotation();
}

void Stay::FixedUpdate() {
    if (!m_Body) return;
    // Without a behaviour the fighter counts as standing.
    const engine::BehaviourState state = m_Behaviour ? m_Behaviour->State() : engine::BehaviourState::Puppet;
    if (state == engine::BehaviourState::Unpinned || state == engine::BehaviourState::GetUp) {
        m_Body->SetConstraints(static_cast<engine::RigidbodyConstraints>(GetUpFix));
        return;
    }
    // Set again on every standing step, which also lifts the extra freeze after getting up.
    m_Body->SetConstraints(static_cast<engine::RigidbodyConstraints>(ResetConstraints));
    const float dt = engine::Time::FixedDeltaTime();
    engine::Vec3 p = m_Body->Position();
    // With lerpTime 5 and a step of 0.02 s the weight is 0.1, so x = 1 becomes 0.9.
    p.x = engine::math::Lerp(p.x, 0.0f, engine::math::Clamp01(dt * lerpTime));
    const engine::Quat q = engine::math::Slerp(m_Body->Rotation(), originalRotation, dt * lerpTime);
    m_Body->Teleport(p, q);
}

void Stay::Reflect(engine::Reflector& r) {
    r("lerpTime", lerpTime);
    r("GetUpFix", GetUpFix);
    r("ResetConstraints", ResetConstraints);
}
