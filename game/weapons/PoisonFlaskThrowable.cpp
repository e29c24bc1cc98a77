/*
 * Breaks the flask through Burst, whether a late enough contact or the flight bound triggers it.
 */
#include "weapons/PoisonFlaskThrowable.h"

#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(PoisonFlaskThrowable)

void PoisonFlaskThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (!m_Thrown || m_IsTriggered || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    // With a threshold of 0.1 s, contacts in the first 0.3 s are dropped and not remembered; a
    // later contact has to break the flask.
    if (engine::Time::GameTime() - m_ThrowTime < m_Parameter().WeaponThrowTimeThreshold + kExtraGrace) return;
    if (IsImpactTag(*i_Collision.sceneObject)) Explode(i_Collision);
}

void PoisonFlaskThrowable::Explode(const engine::Collision&) { Burst(); }

void PoisonFlaskThrowable::OnFlightBound() { Burst(); }

void PoisonFlaskThrowable::Burst() {
    PlayVfx(m_ExplosionVfx);
    ActionPerformed();
    returnToQueue();
}
