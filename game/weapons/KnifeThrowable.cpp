/*
 * Flies a knife until it meets a target, the ground or an obstacle, or its time runs out, and ends
 * each of these cases through Finish. The thrown knife never stays in what it hits: it spawns a
 * separate StickableKnife there and goes back to its own queue. Contacts with other tags match no
 * branch, so the knife flies on with its timer running.
 */
#include "weapons/KnifeThrowable.h"

#include "damage/DismemberedBodyPart.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(KnifeThrowable)

void KnifeThrowable::Reset(Character* i_Thrower) {
    Throwables::Reset(i_Thrower);
    m_Timer = 0;
}

void KnifeThrowable::Update() {
    if (!m_Thrown || m_IsTriggered) return;
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer > kFallbackTime) Finish();
}

void KnifeThrowable::Finish() {
    ActionPerformed();
    returnToQueue();
    m_IsTriggered = true;
}

void KnifeThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (m_IsTriggered || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    engine::SceneObject& struck = *i_Collision.sceneObject;
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    const Vec3 point = contact.point;
    const Vec3 w = GetTransform().Position();
    // True when the contact lies ahead of the knife's centre: with forward (0, 0, 1), a contact at
    // z +0.2 sticks and one at -0.2, on the handle side, does not.
    const bool pointsIn = glm::dot(point - w, GetTransform().Forward()) > 0;
    // An empty attacking tag never counts as a match.
    if (!m_AttackingTag.empty() && struck.CompareTag(m_AttackingTag)) {
        m_DummyPart = GetBodyPart(&struck);
        if (m_DummyPart) {
            const Vec3 n = glm::normalize(contact.normal);
            const Vec3 p(0, n.y, n.z);
            const float pl = glm::length(p);
            // The push has no x part; a normal purely along x gives zero force instead of a
            // division by zero.
            const Vec3 force = pl > 1e-6f ? -(p / pl) * m_WeaponParameter().PushForce : Vec3(0);
            HitBodyPart(m_DummyPart, kUnpin, force, point, nullptr);
            if (pointsIn) {
                StickKnife(point, -p, RelatedBody(m_DummyPart));
                SpawnBloodDrip(point, contact.normal, &m_DummyPart->GetSceneObject());
            }
            ChangeCharacterFace();
        }
        Finish();
    } else if (struck.CompareTag("Ground")) {
        if (pointsIn) StickKnife(point, point - w, nullptr);
        Finish();
    } else if (struck.CompareTag("Obstacle")) {
        // Parented to the obstacle so that the stuck knife follows it; on the ground it gets no
        // parent.
        if (pointsIn) StickKnife(point, point - w, &struck);
        Finish();
    }
}

void KnifeThrowable::StickKnife(const Vec3& i_Point, const Vec3& i_Direction, engine::SceneObject* i_Parent) {
    SpawnFacing(ePoolType::StickableKnife, i_Point, i_Direction, i_Parent);
}

void KnifeThrowable::SpawnBloodDrip(const Vec3& i_Point, const Vec3& i_Normal, engine::SceneObject* i_Parent) {
    SpawnBlood(ePoolType::BloodDrip, i_Point, i_Normal, i_Parent, m_DummyPart);
}
