/*
 * Adds up frame time after the throw and detonates once it exceeds FuseDuration, which subclasses
 * override to choose another config value. Explode applies the blast before it ends the action and
 * returns the weapon to its pool. Reset clears the timer and the struck characters, so a reused
 * weapon starts with a full fuse.
 */
#include "weapons/ExplosiveDurationThrowable.h"

#include "engine/assets/Reflector.h"
#include "engine/time/Time.h"
#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(ExplosiveDurationThrowable)

void ExplosiveDurationThrowable::Reflect(engine::Reflector& r) {
    Throwables::Reflect(r);
    r("m_ExplosionVfx", m_ExplosionVfx);
}

void ExplosiveDurationThrowable::Reset(Character* i_Thrower) {
    Throwables::Reset(i_Thrower);
    m_StruckCharacters.clear();
    m_ExplosionTimer = 0;
}

float ExplosiveDurationThrowable::FuseDuration() const { return m_Parameter().TNTExplosionDuration; }

void ExplosiveDurationThrowable::Update() {
    if (!m_Thrown || m_IsTriggered) return;
    m_ExplosionTimer += engine::Time::DeltaTime();
    if (m_ExplosionTimer > FuseDuration()) Explode();
}

void ExplosiveDurationThrowable::Explode() {
    PlayVfx(m_ExplosionVfx);
    ScreenShake();
    ExplodeArea();
    ActionPerformed();
    returnToQueue();
}
