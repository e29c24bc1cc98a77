/*
 * Turns a hidden limb copy into a free physics body and launches it from rest, so leftover motion
 * cannot alter the throw.
 */
#include "damage/BrokenBody.h"

#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(BrokenBody)

void BrokenBody::Awake() { m_Body = GetComponent<engine::Rigidbody>(); }

void BrokenBody::Push(const engine::Vec3& i_Direction, engine::Transform* i_Parent) {
    engine::SceneObject& o = GetSceneObject();
    o.SetActive(true);
    o.SetParent(i_Parent ? &i_Parent->Object() : nullptr);
    // Covers a push that arrives before Awake has found the body.
    if (!m_Body) m_Body = GetComponent<engine::Rigidbody>();
    if (!m_Body) return;
    // Must come before the impulses: a kinematic body ignores forces.
    m_Body->SetIsKinematic(false);
    m_Body->SetVelocity(engine::Vec3(0));
    m_Body->SetAngularVelocity(engine::Vec3(0));
    m_Body->AddForce(i_Direction, engine::ForceMode::Impulse);
    m_Body->AddTorque(engine::math::kRight * kSpin, engine::ForceMode::Impulse);
}
