/*
 * Carries a rocket from the hand to its blast. Reset keeps the smoke off while the rocket is held,
 * Throw lights it, and FixedUpdate turns the nose along the velocity until the explosion. Explode
 * then either pushes the fighter it struck or runs the area blast, ends the action and gives the
 * rocket back to its pool.
 */
#include "weapons/RPG.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "services/SoundManager.h"
#include "weapons/RocketSmoke.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(RPG)

void RPG::Reflect(engine::Reflector& r) {
    ExplosiveThrowable::Reflect(r);
    r("m_Smoke", m_SmokeName);
}

void RPG::SetRefs() {
    ExplosiveThrowable::SetRefs();
    m_Smoke = RocketSmoke::Find(GetSceneObject(), m_SmokeName);
}

void RPG::Reset(Character* i_Thrower) {
    ExplosiveThrowable::Reset(i_Thrower);
    RocketSmoke::Switch(m_Smoke, false);
}

void RPG::Throw() {
    ExplosiveThrowable::Throw();
    RocketSmoke::Switch(m_Smoke, true);
}

void RPG::AddTorque(const Vec3&) {}

// The base version also sets the rotation to identity, which would lose the aim.
void RPG::ReleaseParent() { GetTransform().SetParent(nullptr, true); }

void RPG::FixedUpdate() {
    Throwables::FixedUpdate();
    if (!m_Thrown || m_IsTriggered) return;
    LookAlongVelocity();
}

// Needs a struck object and at least one contact with a non-zero normal, since these are read
// without a check.
void RPG::Explode(const engine::Collision& i_Collision) {
    PlayVfx(ePoolType::Explosions);
    ScreenShake();
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (IsBodyTag(struck)) {
        m_DummyPart = GetBodyPart(&struck);
        // With a normal of (0, 0, -1), a push force of 20 and an offset of 0.5, the push is (0,
        // 10, 1).
        const Vec3 n = glm::normalize(i_Collision.contacts.front().normal);
        const ThrowableProperties& stats = m_WeaponParameter();
        // Only the upward part scales with the push force: the fighter is lifted, not flung.
        const Vec3 push(-n.x, m_Parameter().YHitOffset * stats.PushForce - n.y, -n.z);
        FreezeFrame();
        if (m_DummyPart) {
            PushWholeBody(m_DummyPart, push, stats.Damage, true);
            ChangeCharacterFace();
        }
        ExplosionHaptic();
        CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Blast);
    } else {
        ExplodeArea();
    }
    ActionPerformed();
    returnToQueue();
}
