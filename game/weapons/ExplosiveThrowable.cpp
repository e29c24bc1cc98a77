/*
 * Ends a flight in one of two ways: a contact with an accepted tag calls Explode, or too long a
 * flight calls OnFlightBound. Both apply the area blast before ending the action and returning to
 * the pool, but only the contact shakes the screen. Both are virtual, so a subclass can change the
 * outcome and keep the triggering.
 */
#include "weapons/ExplosiveThrowable.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(ExplosiveThrowable)

void ExplosiveThrowable::Reflect(engine::Reflector& r) {
    Throwables::Reflect(r);
    r("m_ExplosionVfx", m_ExplosionVfx);
}

void ExplosiveThrowable::Reset(Character* i_Thrower) {
    Throwables::Reset(i_Thrower);
    m_StruckCharacters.clear();
    m_FlightTimer = 0;
}

bool ExplosiveThrowable::IsBodyTag(const engine::SceneObject& i_Object) {
    return i_Object.CompareTag("BodyPart") || i_Object.CompareTag("EnemyBodyPart");
}

bool ExplosiveThrowable::IsImpactTag(const engine::SceneObject& i_Object) {
    return i_Object.CompareTag("Ground") || i_Object.CompareTag("Obstacle") || IsBodyTag(i_Object);
}

void ExplosiveThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    // Rejecting empty contact lists here lets an Explode override use the first contact unchecked.
    if (!CanHandleContact() || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    if (IsImpactTag(*i_Collision.sceneObject)) Explode(i_Collision);
}

void ExplosiveThrowable::Explode(const engine::Collision&) {
    PlayVfx(m_ExplosionVfx);
    ScreenShake();
    ExplodeArea();
    ActionPerformed();
    returnToQueue();
}

bool ExplosiveThrowable::FlightBoundReached() {
    if (!m_Thrown || m_IsTriggered) return false;
    // The call itself advances the timer, so it belongs in Update once per frame; a second call
    // would halve the bound.
    m_FlightTimer += engine::Time::DeltaTime();
    return m_FlightTimer > kFlightBound;
}

void ExplosiveThrowable::Update() {
    if (FlightBoundReached()) OnFlightBound();
}

void ExplosiveThrowable::OnFlightBound() {
    PlayVfx(m_ExplosionVfx);
    ExplodeArea();
    ActionPerformed();
    returnToQueue();
}

void ExplosiveThrowable::LookAlongVelocity() {
    if (!m_Body) return;
    const engine::Vec3 v = m_Body->Velocity();
    // At speeds under 0.0001 there is no direction to look along, so the weapon keeps its heading.
    if (glm::dot(v, v) < 1e-8f) return;
    // From the simulated pose: the transform may still show the interpolated one.
    m_Body->Teleport(m_Body->Position(), engine::math::LookRotation(v));
}
