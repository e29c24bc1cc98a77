/*
 * Runs the skunk in two phases split by m_FirstHit. Until the first contact Update points the nose
 * along the velocity; from then on it drives the body forward while the ground is in reach, and
 * contacts may turn it around. Throw schedules the gas cloud, which rides under m_Gas until
 * returnToQueue sets it free. Turns are given to the transform and the body together, so the two
 * agree.
 */
#include "weapons/SkunkThrowable.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/PoolManager.h"
#include "weapons/SkunkPoison.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(SkunkThrowable)

void SkunkThrowable::Reflect(engine::Reflector& r) {
    ExplosiveDurationThrowable::Reflect(r);
    r("m_Gas", m_GasName);
    r("m_SkunkSpeed", m_SkunkSpeed);
    r("m_Mask", m_Mask);
    r("m_RotateMask", m_RotateMask);
    r("m_RayLength", m_RayLength);
    r("m_ForwardRayLength", m_ForwardRayLength);
}

void SkunkThrowable::SetRefs() {
    ExplosiveDurationThrowable::SetRefs();
    m_SkunkAnimator = GetComponentInChildren<engine::Animator>(true);
    engine::SceneObject* gas = m_GasName.empty() ? nullptr : GetSceneObject().FindDeep(m_GasName);
    // With no name set or no such child, the gas hangs on the skunk itself, so m_Gas is not null
    // after SetRefs.
    m_Gas = gas ? &gas->GetTransform() : &GetTransform();
}

float SkunkThrowable::FuseDuration() const { return m_Parameter().SkunkExplosionDuration; }

void SkunkThrowable::Reset(Character* i_Thrower) {
    ExplosiveDurationThrowable::Reset(i_Thrower);
    // A call left from the previous throw would otherwise release gas from a skunk still in the
    // hand.
    CancelInvoke(kStartPoisonCall);
    m_FirstHit = false;
}

void SkunkThrowable::Throw() {
    ExplosiveDurationThrowable::Throw();
    if (m_SkunkAnimator) m_SkunkAnimator->SetTrigger("Fly");
    Invoke(kStartPoisonCall, kPoisonDelay, [this] { StartPoison(); });
}

void SkunkThrowable::StartPoison() {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    engine::SceneObject* cloud = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::SkunkPoison, m_Gas->Position());
    if (cloud) cloud->SetParent(&m_Gas->Object(), true);
}

// No spin is wanted: Update takes the rotation from the velocity in flight, and ResetX freezes
// rotation.
void SkunkThrowable::AddTorque(const Vec3&) {}

// Unlike the base version, this keeps the rotation the skunk had in the hand.
void SkunkThrowable::ReleaseParent() { GetTransform().SetParent(nullptr, true); }

void SkunkThrowable::ResetX() {
    Vec3 p = GetTransform().LocalPosition();
    p.x = 0;
    GetTransform().SetLocalPosition(p);
    if (!m_Body) return;
    m_Body->Teleport(GetTransform().Position(), GetTransform().Rotation());
    // Upright and in the duel plane: it walks, it never tumbles.
    m_Body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation);
}

void SkunkThrowable::Update() {
    if (!m_Thrown) return;
    if (!m_FirstHit && m_Body) {
        const Vec3 v = m_Body->Velocity();
        if (glm::dot(v, v) > 1e-6f) m_Body->Teleport(GetTransform().Position(), engine::math::LookRotation(v));
    }
    ExplosiveDurationThrowable::Update();
    // Asked again because the base update can end the throw when the fuse runs out.
    if (!m_Thrown || !m_FirstHit || !m_Body) return;
    // In the air the velocity is left alone, so the skunk keeps falling instead of being driven
    // level.
    if (GroundCheck()) m_Body->SetVelocity(GetTransform().Forward() * m_SkunkSpeed * engine::Time::DeltaTime());
}

void SkunkThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (!CanHandleContact() || !i_Collision.sceneObject) return;
    const engine::SceneObject& struck = *i_Collision.sceneObject;
    if (!struck.CompareTag("BodyPart") && !struck.CompareTag("EnemyBodyPart") && !struck.CompareTag("Ground") &&
        !struck.CompareTag("Obstacle"))
        return;
    // The walk trigger must come first: ChangeDirection sets m_FirstHit, after which
    // SetWalkTrigger does nothing.
    SetWalkTrigger();
    ChangeDirection();
}

void SkunkThrowable::SetWalkTrigger() {
    if (!m_FirstHit && m_SkunkAnimator) m_SkunkAnimator->SetTrigger("Walk");
}

void SkunkThrowable::ChangeDirection() {
    if (!m_FirstHit) {
        m_FirstHit = true;
        const Vec3 f = GetTransform().Forward();
        // Drops the dive and keeps only the side: a forward of (0, -0.8, 0.6) becomes a level
        // heading along +Z. A forward with no Z part falls back to +Z.
        const Vec3 heading = f.z * f.z > 1e-12f ? Vec3(0, 0, f.z) : Vec3(0, 0, 1);
        GetTransform().SetRotation(engine::math::LookRotation(heading));
        if (m_Body) m_Body->Teleport(GetTransform().Position(), GetTransform().Rotation());
    }
    if (!GroundCheck() || !CheckForward()) return;
    const float z = m_ForwardRay[0].normal.z;
    // A wall normal with z = -1 turns the skunk towards -Z, away from the wall; a normal with no Z
    // part gives no side to turn to.
    if (z == 0) return;
    GetTransform().SetRotation(engine::math::LookRotation(Vec3(0, 0, z)));
    if (m_Body) m_Body->Teleport(GetTransform().Position(), GetTransform().Rotation());
}

bool SkunkThrowable::GroundCheck() {
    return engine::Physics::RaycastNonAlloc(GetTransform().Position(), Vec3(0, -1, 0), m_Rayhit.data(), 1, m_RayLength,
                                            m_Mask, false) > 0;
}

bool SkunkThrowable::CheckForward() {
    return engine::Physics::RaycastNonAlloc(GetTransform().Position(), GetTransform().Forward(), m_ForwardRay.data(), 1,
                                            m_ForwardRayLength, m_RotateMask, false) > 0;
}

// The first child is checked for SkunkPoison because m_Gas may be the skunk itself, with other
// children. The cloud has to be detached before the base call, or it would still hang on the skunk
// when that is queued.
void SkunkThrowable::returnToQueue() {
    CancelInvoke(kStartPoisonCall);
    // The cloud stays where the skunk blew up.
    if (m_Gas && m_Gas->ChildCount() > 0)
        if (engine::Transform* cloud = m_Gas->GetChild(0); cloud->Object().GetComponent<SkunkPoison>())
            cloud->SetParent(nullptr, true);
    ExplosiveDurationThrowable::returnToQueue();
}
