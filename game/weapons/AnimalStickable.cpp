/*
 * Runs an animal that clings to a body part until it lets go. OnEnable wipes what an earlier use
 * from the pool left behind, and SetStickable then hands over the victim, which is what makes
 * Update do any work. SetStickable therefore has to come after OnEnable, or the victim is lost
 * again. Update leads to CauseDamage on a repeating timer or, for an animal that may not bite,
 * straight to Release after one longer wait. Release clears m_DummyPart, which makes Update idle
 * again.
 */
#include "weapons/AnimalStickable.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameplayController.h"
#include "framework/PoolManager.h"
#include "weapons/AnimalHitData.h"
#include "weapons/AnimalHold.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(AnimalStickable)

namespace {
const ThrowableProperties k_AnimalDefaults{};

const WeaponParameter& AnimalWeapons() { return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters; }
}  // namespace

void AnimalStickable::Reflect(engine::Reflector& r) {
    r("m_CanCauseDamage", m_CanCauseDamage);
    r("m_WeaponType", m_WeaponType);
    r("m_ExplosionType", m_ExplosionType);
    r("m_ReturnType", m_ReturnType);
    // The stored key m_BloodSpawnPos holds a child's name, not a transform; Awake looks that child
    // up and fills the pointer of the same name.
    r("m_BloodSpawnPos", m_BloodSpawnName);
}

void AnimalStickable::Awake() {
    m_Parent = &GetSceneObject();
    m_Animator = GetComponentInChildren<engine::Animator>(true);
    m_Joint = GetComponent<engine::FixedJoint>();
    m_BloodSpawnPos = nullptr;
    if (engine::SceneObject* b = m_BloodSpawnName.empty() ? nullptr : GetSceneObject().FindDeep(m_BloodSpawnName))
        m_BloodSpawnPos = &b->GetTransform();
}

const AnimalHitData& AnimalStickable::m_AnimalData() const { return AnimalWeapons().ChickenData; }

const ThrowableProperties& AnimalStickable::m_WeaponParameter() const {
    const ThrowableProperties* p = AnimalWeapons().WeaponStats.Find(m_WeaponType);
    // A weapon type missing from the table gets the default properties, which live at namespace
    // scope so that the returned reference stays valid.
    return p ? *p : k_AnimalDefaults;
}

void AnimalStickable::OnEnable() {
    m_DummyPart = nullptr;
    m_HitCount = 0;
    m_DamageTimer = 0;
    m_HeldTimer = 0;
    m_PushDirection = Vec3(0);
}

void AnimalStickable::SetStickable(DismemberedBodyPart* i_Part, const Vec3& i_Direction) {
    m_DummyPart = i_Part;
    m_PushDirection = i_Direction;
    if (m_Animator) m_Animator->SetTrigger("Attack");
}

void AnimalStickable::AssignJointConnectBody(engine::Rigidbody* i_Body) {
    if (m_Joint) m_Joint->SetConnectedBody(i_Body);
}

void AnimalStickable::Update() {
    if (!m_DummyPart) return;
    const AnimalHitData& data = m_AnimalData();
    if (!m_CanCauseDamage) {
        m_HeldTimer += engine::Time::DeltaTime();
        // With HitCount 3 and an interval of 0.5 s this releases after (3 + 1) * 0.5 = 2 s,
        // without the shove.
        if (m_HeldTimer >= (static_cast<float>(data.HitCount) + kLetGoMargin) * data.TimeBeforeNextHit) Release(false);
        return;
    }
    m_DamageTimer += engine::Time::DeltaTime();
    if (m_DamageTimer < data.TimeBeforeNextHit) return;
    CauseDamage();
    // Starts again from zero, so overshoot is dropped: with an interval of 0.5 s and frames of 0.2
    // s, damage falls every 0.6 s.
    m_DamageTimer = 0;
}

void AnimalStickable::CauseDamage() {}

// The count moves on after the release check, so the release takes one cycle more than there are
// bites. With HitCount 3, the cycles that start at counts 0, 1 and 2 bite, and the fourth, at
// count 3, only bursts blood and releases.
void AnimalStickable::BiteCycle() {
    const AnimalHitData& data = m_AnimalData();
    if (m_DummyPart && m_HitCount < data.HitCount) Bite();
    returnExplosion(BloodBurst(), BloodPosition());
    if (m_HitCount >= data.HitCount) Release(true);
    ++m_HitCount;
}

float AnimalStickable::ReleaseDamage() const { return m_WeaponParameter().Damage * 0.5f; }

void AnimalStickable::Release(bool i_Shove) {
    DismemberedBodyPart* victim = m_DummyPart;
    // m_DummyPart is still set here, so an override can reach the victim; the local copy serves
    // the shove further down.
    FreeVictim();
    returnExplosion(m_ExplosionType, GetTransform().Position());
    if (i_Shove && glm::dot(m_PushDirection, m_PushDirection) > 0) {
        // The lift is added before scaling, so it grows with PushForce: direction (0, 0, 1) with
        // force 10 gives (0, 5, 10).
        const Vec3 v = Vec3(m_PushDirection.x, m_PushDirection.y + kReleaseLift, m_PushDirection.z) *
                       m_WeaponParameter().PushForce;
        AnimalHold::Push(victim, v, ReleaseDamage(), true);
    }
    SetNextTurn();
    m_DummyPart = nullptr;
    // Without a pool the animal is just switched off, so it still disappears.
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        m_Parent->SetActive(false);
        return;
    }
    CorvaneSDKSlim::PoolManager::Instance()->Queue(m_ReturnType, m_Parent);
}

void AnimalStickable::SetNextTurn() {
    if (!GameplayController::IsInstanceNull()) GameplayController::Instance()->SetNextTurn();
}

void AnimalStickable::returnExplosion(ePoolType i_Pool, const Vec3& i_Position) {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    CorvaneSDKSlim::PoolManager::Instance()->Dequeue(i_Pool, i_Position);
}

Vec3 AnimalStickable::BloodPosition() const {
    return m_BloodSpawnPos ? m_BloodSpawnPos->Position() : GetTransform().Position();
}
