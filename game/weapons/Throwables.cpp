/*
 * Carries a weapon through one throw and gives the derived weapons their shared tools for hits,
 * blasts and effects. Reset puts it back in its held pose without a rigid body; Throw frees it,
 * creates the body and switches off collisions with the thrower until FixedUpdate finds it clear.
 * Contact handlers can ask CanHandleContact, deal their damage, then call ActionPerformed and
 * returnToQueue. The flags m_Thrown and m_IsTriggered tie these steps together, and
 * m_StruckCharacters remembers who a blast has already hit until the next Reset.
 */
#include "weapons/Throwables.h"

#include <limits>

#include "engine/assets/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "aiming/CameraShake.h"
#include "aiming/VostraFreezeFrame.h"
#include "combat/Character.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "framework/GameplayController.h"
#include "framework/GameConfig.h"
#include "framework/Managers.h"
#include "framework/PoolManager.h"
#include "services/HapticManager.h"
#include "weapons/WeaponParameter.h"
#include "services/SoundManager.h"

using engine::Vec3;

namespace {
// Lives as long as the program, because m_WeaponParameter hands out a reference to it.
const ThrowableProperties k_ThrowableDefaults{};
}

const WeaponParameter& Throwables::m_Parameter() const {
    return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters;
}

const ThrowableProperties& Throwables::m_WeaponParameter() const {
    // The table is checked complete at load; a row still missing here plays with the defaults.
    const ThrowableProperties* p = m_Parameter().WeaponStats.Find(m_WeaponType);
    return p ? *p : k_ThrowableDefaults;
}

void Throwables::Reflect(engine::Reflector& r) {
    r("m_WeaponType", m_WeaponType);
    r("m_ReturnPoolType", m_ReturnPoolType);
    r("m_ThrowableCenter", m_ThrowableCenterName);
}

void Throwables::Awake() { SetRefs(); }

// Records the current local pose as the held pose that later resets restore, so the weapon must be
// in that pose when this runs.
void Throwables::SetRefs() {
    m_Col = GetComponent<engine::Collider>();
    if (!m_Col) m_Col = GetComponentInChildren<engine::Collider>(true);
    m_Body = GetComponent<engine::Rigidbody>();
    m_ThrowableCenter = nullptr;
    if (!m_ThrowableCenterName.empty())
        if (engine::SceneObject* c = GetSceneObject().FindDeep(m_ThrowableCenterName)) m_ThrowableCenter = &c->GetTransform();
    m_OriginalPosition = GetTransform().LocalPosition();
    m_OriginalRotation = GetTransform().LocalRotation();
}

// Falls back to the weapon's own transform when no centre is named or the named child is not
// found.
engine::Transform* Throwables::ThrowableCenter() const {
    return m_ThrowableCenter ? m_ThrowableCenter : &GetTransform();
}

void Throwables::Reset(Character* i_Thrower) {
    m_ThrowTime = 0;
    m_Thrown = false;
    m_IsTriggered = false;
    // Undoes the ignored pairs of the last throw from the saved lists, so a reused weapon can hit
    // its former thrower again.
    IgnoreThrower(false);
    EnableCollider(false);
    m_Character = i_Thrower;
    SetIsKinematic(true);
    SetPlacementPosition();
    // A fighter left in this list would be passed over by the blast of the next throw.
    m_StruckCharacters.clear();
    // A call still pending from the last throw would move the held weapon to X = 0.
    CancelInvoke("ResetX");
}

// Adds to the velocity regardless of mass. Before Throw has created the body there is nothing to
// push and the call has no effect.
void Throwables::Push(const Vec3& i_Velocity) {
    if (m_Body) m_Body->AddForce(i_Velocity, engine::ForceMode::VelocityChange);
}

void Throwables::AddTorque(const Vec3& i_Direction) {
    if (m_Body) m_Body->AddTorque(i_Direction * m_Parameter().TorqueForce, engine::ForceMode::VelocityChange);
}

void Throwables::Throw() {
    m_ThrowTime = engine::Time::GameTime();
    EnableCollider(true);
    // Comes before IgnoreThrower: a weapon still hanging under the character would find its own
    // colliders among the thrower's.
    ReleaseParent();
    SetIsKinematic(false);
    IgnoreThrower(true);
    m_Thrown = true;
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Throw);
    // Unscaled, so the weapon reaches the duel plane on time even in slow motion.
    Invoke("ResetX", kResetXDelay, [this] { ResetX(); }, true);
}

void Throwables::FixedUpdate() {
    // Both tests must pass: being clear of the body is not enough while the weapon is still flying
    // towards it.
    if (m_IgnoringThrower && !OverlapsThrower() && MovingAwayFromThrower()) IgnoreThrower(false);
}

// Switches collisions between weapon and thrower off or on, pair by pair. The colliders gathered
// when switching off are kept, so that exactly the same pairs are restored later, even if the
// hierarchy has changed since. A repeated call with the same value does nothing.
void Throwables::IgnoreThrower(bool i_Ignore) {
    if (i_Ignore == m_IgnoringThrower) return;
    if (i_Ignore) {
        // Without a thrower the flag stays false, so FixedUpdate has nothing to undo.
        if (!m_Character) return;
        m_OwnColliders.clear();
        m_ThrowerColliders.clear();
        GetSceneObject().GetComponentsInChildren(m_OwnColliders, false);
        m_Character->GetSceneObject().GetComponentsInChildren(m_ThrowerColliders, false);
        std::erase_if(m_ThrowerColliders, [](const engine::Collider* c) { return c->IsTrigger(); });
    }
    for (engine::Collider* own : m_OwnColliders)
        for (engine::Collider* part : m_ThrowerColliders) engine::Physics::IgnoreCollision(*own, *part, i_Ignore);
    m_IgnoringThrower = i_Ignore;
    if (!i_Ignore) {
        m_OwnColliders.clear();
        m_ThrowerColliders.clear();
    }
}

bool Throwables::MovingAwayFromThrower() const {
    // A weapon released behind or above the body and thrown across it, or one dropped beside it,
    // is clear of the body at first; it has left its thrower only once it moves away from the
    // fighter (from its feet) in the plane of the duel.
    if (!m_Body || !m_Character || !m_Character->CharacterCenter()) return true;
    const Vec3 away = GetTransform().Position() - m_Character->CharacterCenter()->Position();
    const Vec3 v = m_Body->Velocity();
    // Positive when the distance in the Y-Z plane is growing. A weapon at y 1, z -0.5 from the
    // feet with velocity y 2, z 6 gives 2 - 3 = -1: it is still crossing the body, so collisions
    // stay off.
    return away.y * v.y + away.z * v.z > 0;
}

bool Throwables::OverlapsThrower() const {
    // Compared in the plane of the duel only: the weapon is put back on X = 0 shortly after the
    // release, so a weapon beside the body (in X) is not yet clear of it. The weapon spins, so it
    // counts as the ball its box turns in; the parts count as their boxes. Both are generous, so
    // the weapon is surely clear when they part.
    for (const engine::Collider* own : m_OwnColliders) {
        if (!own->IsActiveAndEnabled()) continue;
        const Vec3 a = own->WorldCenter();
        // The length of the half extents is the radius of the ball around the box. Half extents of
        // (0.1, 0.2, 0.2) give 0.3, plus the clearance.
        const float spin = glm::length(own->WorldHalfExtents()) + kThrowerClearance;
        for (const engine::Collider* part : m_ThrowerColliders) {
            if (!part->IsActiveAndEnabled()) continue;
            const Vec3 d = glm::abs(part->WorldCenter() - a), reach = part->WorldHalfExtents() + Vec3(spin);
            // Separation along either Y or Z is enough to be clear of this part, so both must be
            // within reach to count as overlap.
            if (d.y <= reach.y && d.z <= reach.z) return true;
        }
    }
    return false;
}

// Puts the weapon on the duel plane and holds it there. Throw has removed the parent by then, so
// local X is world X.
void Throwables::ResetX() {
    Vec3 p = GetTransform().LocalPosition();
    p.x = 0;
    GetTransform().SetLocalPosition(p);
    if (m_Body) {
        // Moves the physics body along with the transform, so that the two agree on the new
        // position.
        m_Body->Teleport(GetTransform().Position(), GetTransform().Rotation());
        // Added to the constraints already set. The lock goes away with the body at the next
        // Reset, so a new throw starts free in X.
        m_Body->SetConstraints(m_Body->Constraints() | engine::RigidbodyConstraints::FreezePositionX);
    }
}

void Throwables::EnableCollider(bool i_Enable) {
    if (m_Col) m_Col->SetEnabled(i_Enable);
}

void Throwables::PlayVfx(ePoolType i_Pool) {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    CorvaneSDKSlim::PoolManager::Instance()->Dequeue(i_Pool, GetTransform().Position());
}

// Without a pool manager the weapon is just switched off, so it still leaves the scene.
void Throwables::returnToQueue() {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        GetSceneObject().SetActive(false);
        return;
    }
    CorvaneSDKSlim::PoolManager::Instance()->Queue(m_ReturnPoolType, &GetSceneObject());
}

// Closes the throw: the flags make CanHandleContact refuse further contacts, and the controller
// starts the delay before the next turn.
void Throwables::ActionPerformed() {
    m_Thrown = false;
    m_IsTriggered = true;
    if (!GameplayController::IsInstanceNull()) GameplayController::Instance()->SetNextTurnDelay();
}

// Here kinematic means having no rigid body at all: true destroys it, false creates and configures
// one. Code that uses m_Body must therefore expect null while the weapon is held.
void Throwables::SetIsKinematic(bool i_IsKinematic) {
    if (i_IsKinematic) {
        DestoryBody();
        return;
    }
    // A body that already exists keeps its own settings, including its mass.
    if (m_Body) return;
    m_Body = GetSceneObject().AddComponent<engine::Rigidbody>();
    m_Body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    // Lifts the engine's limit on spin, so the throwing torque is not cut down; with no angular
    // drag the spin does not fade in flight either.
    m_Body->SetMaxAngularVelocity(std::numeric_limits<float>::max());
    m_Body->SetAngularDrag(0);
    m_Body->SetMass(m_WeaponParameter().WeaponMass);
    // Small and fast: without a swept test a weapon can pass a thin wall or a limb.
    m_Body->SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    m_Body->SetCanSleep(false);
}

void Throwables::ReleaseParent() {
    GetTransform().SetParent(nullptr, true);
    GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
}

// The pose is local, so it is relative to whatever parent the weapon has at the time of the reset.
void Throwables::SetPlacementPosition() {
    GetTransform().SetLocalPosition(m_OriginalPosition);
    GetTransform().SetLocalRotation(m_OriginalRotation);
}

void Throwables::DestoryBody() {
    if (!m_Body) return;
    GetSceneObject().DestroyComponent(*m_Body);
    // Cleared at once because the other methods test this pointer to see whether a body exists.
    m_Body = nullptr;
}

void Throwables::FreezeFrame() {
    if (!VostraFreezeFrame::IsInstanceNull()) VostraFreezeFrame::Instance()->FreezeFrame();
}

void Throwables::SlowMo() {}

void Throwables::ScreenShake() {
    if (!CameraShake::IsInstanceNull()) CameraShake::Instance()->PlayCamShake();
}

void Throwables::SuccessfulHitHaptic() {
    if (CorvaneSDKSlim::Managers::IsInstanceNull()) return;
    if (auto* h = CorvaneSDKSlim::Managers::Instance()->HapticManager)
        h->Haptic(CorvaneSDKSlim::GameConfig::Instance()->GamePlay.SuccessFulHit, false, true);
}

void Throwables::ExplosionHaptic() {
    if (CorvaneSDKSlim::Managers::IsInstanceNull()) return;
    if (auto* h = CorvaneSDKSlim::Managers::Instance()->HapticManager)
        h->Haptic(CorvaneSDKSlim::GameConfig::Instance()->GamePlay.BombHit, false, true);
}

// Accepts a contact between the throw and the first action, once the grace time is over. With a
// threshold of 0.1 and a throw at 12.0, a touch at 12.05 is refused and one at 12.15 accepted.
bool Throwables::CanHandleContact() const {
    return m_Thrown && !m_IsTriggered &&
           engine::Time::GameTime() - m_ThrowTime >= m_Parameter().WeaponThrowTimeThreshold;
}

// Looks on the object itself and not on its parents; null is allowed and gives null.
DismemberedBodyPart* Throwables::GetBodyPart(engine::SceneObject* i_Object) {
    return i_Object ? i_Object->GetComponent<DismemberedBodyPart>() : nullptr;
}

// Pushes a single limb and takes the weapon's full damage from the fighter's health. A part
// without a manager is still pushed, but loses no health and spills no blood.
void Throwables::HitBodyPart(DismemberedBodyPart* i_Part, float i_Unpin, const Vec3& i_Force, const Vec3& i_Point,
                             Throwables* i_Weapon) {
    if (!i_Part) return;
    i_Part->PushBodyPart(i_Unpin, i_Force, i_Point, i_Weapon);
    if (DismembermentManager* m = i_Part->Manager()) {
        m->HealthReduction(m_WeaponParameter().Damage, true);
        m->SpillBlood(i_Point);
    }
}

void Throwables::PushWholeBody(DismemberedBodyPart* i_Part, const Vec3& i_Velocity, float i_Damage, bool i_ChangeFace) {
    // Whole-body pushes pass no weapon, so the head is never counted twice.
    if (i_Part) i_Part->PushAllBody(i_Velocity, i_Damage, nullptr, i_ChangeFace);
}

// A null result is usable as the parent for SpawnFacing, which then leaves the object unparented.
engine::SceneObject* Throwables::RelatedBody(DismemberedBodyPart* i_Part) const {
    if (!i_Part || !i_Part->Manager()) return nullptr;
    return i_Part->Manager()->GetRelatedBody(i_Part->Part());
}

// The face that changes is the thrower's, not that of the fighter who was hit.
void Throwables::ChangeCharacterFace() {
    if (m_Character) m_Character->ChangeFace(Character::kHappyFace);
}

engine::SceneObject* Throwables::SpawnFacing(ePoolType i_Pool, const Vec3& i_Point, const Vec3& i_Direction,
                                             engine::SceneObject* i_Parent) {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return nullptr;
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(i_Pool, i_Point);
    if (!o) return nullptr;
    // A direction too short to give a facing is ignored, and the object keeps the rotation it came
    // with.
    if (glm::dot(i_Direction, i_Direction) > 1e-12f) o->GetTransform().SetRotation(engine::math::LookRotation(i_Direction));
    // Parented after being placed and turned, keeping the world pose, so it follows the body from
    // the spot where it was hit.
    if (i_Parent) o->SetParent(i_Parent, true);
    return o;
}

engine::SceneObject* Throwables::SpawnBlood(ePoolType i_Pool, const Vec3& i_Point, const Vec3& i_Direction,
                                            engine::SceneObject* i_Parent, const DismemberedBodyPart* i_Bleeding) {
    engine::SceneObject* o = SpawnFacing(i_Pool, i_Point, i_Direction, i_Parent);
    if (i_Bleeding && i_Bleeding->Manager()) i_Bleeding->Manager()->TintBlood(o);
    return o;
}

// Gathers body parts within the explosion radius, at most as many as the fixed buffer holds, and
// returns whether a fighter was struck.
bool Throwables::ExplodeArea() {
    const ThrowableProperties& stats = m_WeaponParameter();
    const int found = engine::Physics::OverlapSphereNonAlloc(GetTransform().Position(), stats.ExplosionRadius,
                                                             m_BlastColliders.data(),
                                                             static_cast<int>(m_BlastColliders.size()), kBodyPartMask);
    return BlastColliders(m_BlastColliders.data(), found, stats.PushForce);
}

// Strikes at most one fighter per call: the first collider in the given order, not the nearest,
// that is unshielded, is a body part and belongs to a fighter not yet struck. Since the struck
// list lasts until Reset, a second call during the same throw can reach another fighter.
bool Throwables::BlastColliders(engine::Collider* const* i_Colliders, int i_Count, float i_PushForce) {
    const ThrowableProperties& stats = m_WeaponParameter();
    const float radius = stats.ExplosionRadius;
    const Vec3 p = GetTransform().Position();
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Blast);
    for (int i = 0; i < i_Count; ++i) {
        engine::Collider* c = i_Colliders[i];
        Vec3 d = c->GetTransform().Position() - p;
        const float len = glm::length(d);
        // Reduced to unit length, so distance within the radius does not weaken the push. At zero
        // distance the direction is zero instead of a division by zero, leaving just the vertical
        // offset.
        d = len > 1e-6f ? d / len : Vec3(0);
        // The ray is the full radius long, so geometry just behind the body shields it too.
        const Vec3 planar(0, d.y, d.z);
        const int hits = engine::Physics::RaycastNonAlloc(p, planar, m_Hits.data(), static_cast<int>(m_Hits.size()),
                                                          radius, kShieldMask);
        // Rules out this collider alone; another limb of the same fighter may still be in the open
        // further down the list.
        if (hits > 0) continue;
        engine::SceneObject& o = c->GetSceneObject();
        if (!o.CompareTag("BodyPart") && !o.CompareTag("EnemyBodyPart")) continue;
        DismemberedBodyPart* part = GetBodyPart(&o);
        if (!part) continue;
        DismembermentManager* fighter = part->Manager();
        bool already = false;
        for (DismembermentManager* s : m_StruckCharacters) already = already || s == fighter;
        if (already) continue;
        m_StruckCharacters.push_back(fighter);
        FreezeFrame();
        // Stays in the duel plane. A direction of (0, 0.6, 0.8) with an offset of 0.5 and a force
        // of 20 gives (0, 22, 16).
        const Vec3 push = Vec3(0, d.y + m_Parameter().YHitOffset, d.z) * i_PushForce;
        PushWholeBody(part, push, stats.Damage, true);
        ChangeCharacterFace();
        ExplosionHaptic();
        return true;
    }
    return false;
}
