/*
 * Steers by replacing the velocity and resolves the impact by tag: a body is pushed and hurt and
 * the thrower cheers, while the arena merely ends the turn. A body hit needs at least one contact
 * point, since its normal gives the push direction.
 */
#include "weapons/ThorHammerHoming.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "services/SoundManager.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(ThorHammerHoming)

void ThorHammerHoming::AddTorque(const Vec3& i_Direction) {
    GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
    Throwables::AddTorque(i_Direction);
}

void ThorHammerHoming::Steer(const Vec3& i_Direction) {
    // Replacing the velocity instead of adding to it gives cruise speed at once for a unit
    // direction, with no leftover drift.
    if (m_Body) m_Body->SetVelocity(i_Direction * kCruiseSpeed);
}

void ThorHammerHoming::Explode(const engine::Collision& i_Collision) {
    PlayVfx(m_ExplosionVfx);
    ScreenShake();
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (IsBodyTag(struck)) {
        m_DummyPart = GetBodyPart(&struck);
        const ThrowableProperties& stats = m_WeaponParameter();
        // The contact normal is negated to push into the body; a missing part skips the damage,
        // but the turn still ends.
        if (m_DummyPart) PushWholeBody(m_DummyPart, -i_Collision.contacts.front().normal * stats.PushForce, stats.Damage, true);
        FreezeFrame();
        ChangeCharacterFace();
        ActionPerformed();
        SuccessfulHitHaptic();
        CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Hit);
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        ActionPerformed();
    }
}

// The hammer is not pooled back: it ends where it is, like a blunt weapon.
void ThorHammerHoming::OnFlightBound() { ActionPerformed(); }
