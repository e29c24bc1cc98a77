/*
 * Points the animal along its velocity while it flies, then lets the contact decide what follows.
 * An opponent's part is animated, bitten and damaged before HandOver receives the stuck animal; an
 * arena contact ends the steering instead. Reset switches the steering back on, so it must run
 * before a reused animal is thrown again.
 */
#include "weapons/ChihuahuaThrowable.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "weapons/AnimalHold.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(ChihuahuaThrowable)

void ChihuahuaThrowable::Awake() {
    AnimalHitter::Awake();
    m_ChihuahuaAnimator = GetComponentInChildren<engine::Animator>(true);
}

void ChihuahuaThrowable::Reset(Character* i_Thrower) {
    AnimalHitter::Reset(i_Thrower);
    m_KeepLookingForward = true;
}

void ChihuahuaThrowable::Throw() {
    AnimalHitter::Throw();
    if (m_ChihuahuaAnimator) m_ChihuahuaAnimator->SetTrigger("Fly");
}

// With no spin added, nothing competes with the heading that Update sets.
void ChihuahuaThrowable::AddTorque(const Vec3&) {}

void ChihuahuaThrowable::Update() {
    if (!m_Thrown || m_IsTriggered) return;
    if (m_KeepLookingForward && m_Body) {
        const Vec3 v = m_Body->Velocity();
        // Below a speed of 0.001 the velocity gives no usable direction, so the last heading is
        // kept.
        if (glm::dot(v, v) > 1e-6f) m_Body->Teleport(GetTransform().Position(), engine::math::LookRotation(v));
    }
    CountFlight();
}

void ChihuahuaThrowable::Action(const engine::Collision& i_Collision) {
    engine::SceneObject& struck = *i_Collision.sceneObject;
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    if (IsOpponent(struck)) {
        AnimalStickable* stuck = nullptr;
        m_DummyPart = GetBodyPart(&struck);
        if (m_DummyPart) {
            AnimalHold::CrossFade(m_DummyPart, kAnimalHitState);
            AnimalHold::BiteFace(m_DummyPart);
            AnimalHold::Health(m_DummyPart, m_WeaponParameter().Damage, false);
            stuck = StickObject(contact.point, -contact.normal, AnimalHold::SpawnAnimal(m_DummyPart), m_DummyPart);
        }
        // Reached with null when the struck object yields no body part.
        HandOver(stuck);
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        // Must be cleared, or the next Update would turn the body back along its velocity.
        m_KeepLookingForward = false;
        LookAlongWall(contact.normal);
    }
}
