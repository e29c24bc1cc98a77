/*
 * Flies a thrown missile in two phases and ends it by contact or by the flight bound. Throw picks
 * the target; Update then counts m_Timer, and once the configured delay has passed, each frame
 * with a body in sight bends the velocity a little. Without sight the velocity is left alone, so
 * the missile coasts on. Reset clears timer, target and smoke for the next throw.
 */
#include "weapons/HomingMissile.h"

#include <algorithm>

#include "combat/AI.h"
#include "combat/Player.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "services/SoundManager.h"
#include "weapons/RocketSmoke.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(HomingMissile)

void HomingMissile::Reflect(engine::Reflector& r) {
    ExplosiveThrowable::Reflect(r);
    r("m_Layers", m_Layers);
    r("m_Smoke", m_SmokeName);
}

void HomingMissile::SetRefs() {
    ExplosiveThrowable::SetRefs();
    m_Smoke = RocketSmoke::Find(GetSceneObject(), m_SmokeName);
}

void HomingMissile::Reset(Character* i_Thrower) {
    m_Timer = 0;
    ExplosiveThrowable::Reset(i_Thrower);
    m_Target = nullptr;
    RocketSmoke::Switch(m_Smoke, false);
}

void HomingMissile::Throw() {
    ExplosiveThrowable::Throw();
    setTarget();
    RocketSmoke::Switch(m_Smoke, true);
}

// Left empty so that a requested spin has no effect; Steer sets the heading from the velocity
// instead.
void HomingMissile::AddTorque(const Vec3&) {}

void HomingMissile::ReleaseParent() { GetTransform().SetParent(nullptr, true); }

// With no level or no opponent, m_Target keeps its value, which is null after Reset. SeesTarget
// then fails and the missile simply flies unguided.
void HomingMissile::setTarget() {
    if (LevelManager::IsInstanceNull()) return;
    const Level* level = LevelManager::Instance()->CurrentLevelStructure();
    if (!level) return;
    // The opponent of the thrower: the player's fighter when the AI threw, the AI's otherwise.
    Character* opponent = m_Character && m_Character == level->AI() ? static_cast<Character*>(level->Player())
                                                                      : static_cast<Character*>(level->AI());
    if (opponent) m_Target = opponent->CharacterCenter();
}

// o_Direction may already be written when the result is false, so use it only on true. The ray
// must report a body: any other object on m_Layers that it reports instead blocks the steering for
// that frame.
bool HomingMissile::SeesTarget(Vec3& o_Direction) {
    if (!m_Target) return false;
    const Vec3 p = GetTransform().Position();
    const Vec3 to = m_Target->Position() + Vec3(0, kAimHeight, 0) - p;
    const float len = glm::length(to);
    // At the aim point itself there is no direction to normalise, and dividing by the length would
    // give invalid numbers.
    if (len < 1e-6f) return false;
    o_Direction = to / len;
    if (!engine::Physics::Raycast(p, o_Direction, hit, kSightRange, m_Layers)) return false;
    return hit.sceneObject && IsBodyTag(*hit.sceneObject);
}

void HomingMissile::Update() {
    // Checked ahead of the homing delay, so the flight bound also ends a missile that never starts
    // to steer.
    if (FlightBoundReached()) {
        OnFlightBound();
        return;
    }
    if (!m_Thrown || m_IsTriggered) return;
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer < m_Parameter().HomingMissleDuration) return;
    Vec3 d;
    if (SeesTarget(d)) Steer(d);
}

void HomingMissile::Steer(const Vec3& i_Direction) {
    if (!m_Body) return;
    LookAlongVelocity();
    const Vec3 v = m_Body->Velocity();
    // A frame of 0.02 s gives t = 0.1, so a speed of 20 straight at the target drops to 19, a
    // tenth of the way to 10. The clamp matters for frames over 0.2 s, where the velocity would
    // otherwise overshoot the cruise.
    const float t = std::clamp(engine::Time::DeltaTime() * kSteering, 0.0f, 1.0f);
    m_Body->SetVelocity(v + (i_Direction * kCruiseSpeed - v) * t);
}

// Needs a collision with a struck object and at least one contact, since both are read without a
// check here.
void HomingMissile::Explode(const engine::Collision& i_Collision) {
    PlayVfx(m_ExplosionVfx);
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Blast);
    ScreenShake();
    engine::SceneObject& struck = *i_Collision.sceneObject;
    // The empty check keeps an unset tag from being compared with the struck object at all.
    if (!m_AttackingTag.empty() && struck.CompareTag(m_AttackingTag)) {
        m_DummyPart = GetBodyPart(&struck);
        const ThrowableProperties& stats = m_WeaponParameter();
        // The push depends on finding a body part, but the steps after it do not: the turn ends
        // and the missile is queued either way.
        if (m_DummyPart) PushWholeBody(m_DummyPart, -i_Collision.contacts.front().normal * stats.PushForce, stats.Damage, true);
        ChangeCharacterFace();
        ActionPerformed();
        FreezeFrame();
        ExplosionHaptic();
        returnToQueue();
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        ActionPerformed();
        returnToQueue();
    }
    // The thrower's own body: only the flash and the shake; the missile flies on.
}

void HomingMissile::OnFlightBound() {
    PlayVfx(m_ExplosionVfx);
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Blast);
    ActionPerformed();
    returnToQueue();
}
