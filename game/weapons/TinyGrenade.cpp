/*
 * Turns a fragment's first valid contact into one push with damage, then hands the object back to
 * its pool. OnCollisionEnter picks the path by the struck object's tag: a body part is pushed
 * directly, while ground or obstacle goes through Explode, which looks for a body part nearby.
 * Both paths end in returnToPool with m_IsTriggered raised, and OnEnable lowers it for the next
 * use. The spawn, shake and haptic helpers do nothing when their manager is absent.
 */
#include "weapons/TinyGrenade.h"

#include "aiming/CameraShake.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameConfig.h"
#include "framework/Managers.h"
#include "framework/PoolManager.h"
#include "services/HapticManager.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(TinyGrenade)

void TinyGrenade::Reflect(engine::Reflector& r) {
    r("m_HitVfx", m_HitVfx);
    r("m_ReturnVfx", m_ReturnVfx);
}

void TinyGrenade::Awake() { SetRefs(); }

void TinyGrenade::SetRefs() { m_Body = GetComponent<engine::Rigidbody>(); }

// Re-arms a reused fragment and stops what is left of its last flight. A launch velocity must
// therefore be set after the object is enabled, or it is wiped here. Damage is not reset and keeps
// its last value until SetDamage.
void TinyGrenade::OnEnable() {
    m_IsTriggered = false;
    if (m_Body) {
        m_Body->SetVelocity(Vec3(0));
        m_Body->SetAngularVelocity(Vec3(0));
    }
}

// The empty-contacts test protects the front() call below. Objects with other tags leave the
// fragment live.
void TinyGrenade::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (m_IsTriggered || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (struck.CompareTag("BodyPart") || struck.CompareTag("EnemyBodyPart")) {
        DismemberedBodyPart* part = GetBodyPart(&struck);
        PlatVfx();
        const Vec3 n = i_Collision.contacts.front().normal;
        // The contact normal is flipped to give the push: a normal of (0, 0, -1) becomes (0, 0,
        // 5). A near-zero normal cannot be normalized, so that contact deals neither push nor
        // damage.
        if (part && glm::dot(n, n) > 1e-12f) PushWholeBody(part, glm::normalize(-n) * kPush, Damage);
        m_IsTriggered = true;
        BombHitHaptic();
        returnToPool();
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        PlatVfx();
        Explode();
        m_IsTriggered = true;
        returnToPool();
    }
}

void TinyGrenade::PlatVfx() { SpawnFacing(m_HitVfx, GetTransform().Position(), Vec3(0), nullptr); }

void TinyGrenade::Explode() {
    const Vec3 p = GetTransform().Position();
    // The buffer has room for one collider, so a blast reaches at most one body part however many
    // are in range.
    const int found = engine::Physics::OverlapSphereNonAlloc(p, kBlastRadius, m_Colliders.data(),
                                                             static_cast<int>(m_Colliders.size()), kBodyPartMask);
    if (found <= 0) return;
    engine::Collider* c = m_Colliders[0];
    DismemberedBodyPart* part = GetBodyPart(&c->GetSceneObject());
    CamShake();
    Vec3 d = c->GetTransform().Position() - p;
    const float len = glm::length(d);
    // Pushes away from the blast centre: a collider 0.6 above and 0.8 ahead is at distance 1,
    // giving (0, 3, 4). When the centres coincide the push is zero but the damage still applies.
    d = len > 1e-6f ? d / len : Vec3(0);
    if (part) PushWholeBody(part, d * kPush, Damage);
}

void TinyGrenade::returnToPool() {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        GetSceneObject().SetActive(false);
        return;
    }
    // Despite its name, m_ReturnVfx is the pool this object itself goes back to.
    CorvaneSDKSlim::PoolManager::Instance()->Queue(m_ReturnVfx, &GetSceneObject());
}

DismemberedBodyPart* TinyGrenade::GetBodyPart(engine::SceneObject* i_Object) {
    return i_Object ? i_Object->GetComponent<DismemberedBodyPart>() : nullptr;
}

void TinyGrenade::PushWholeBody(DismemberedBodyPart* i_Part, const Vec3& i_Velocity, float i_Damage) {
    if (i_Part) i_Part->PushAllBody(i_Velocity, i_Damage, nullptr, true);
}

engine::SceneObject* TinyGrenade::RelatedBody(DismemberedBodyPart* i_Part) {
    if (!i_Part || !i_Part->Manager()) return nullptr;
    return i_Part->Manager()->GetRelatedBody(i_Part->Part());
}

void TinyGrenade::CamShake() {
    if (!CameraShake::IsInstanceNull()) CameraShake::Instance()->PlayCamShake();
}

void TinyGrenade::BombHitHaptic() {
    if (CorvaneSDKSlim::Managers::IsInstanceNull()) return;
    if (auto* h = CorvaneSDKSlim::Managers::Instance()->HapticManager)
        h->Haptic(CorvaneSDKSlim::GameConfig::Instance()->GamePlay.BombHit, false, true);
}

engine::SceneObject* TinyGrenade::SpawnFacing(ePoolType i_Pool, const Vec3& i_Point, const Vec3& i_Direction,
                                              engine::SceneObject* i_Parent) {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return nullptr;
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(i_Pool, i_Point);
    if (!o) return nullptr;
    // A zero direction, as PlatVfx passes, has no facing, so the object keeps the rotation it came
    // with.
    if (glm::dot(i_Direction, i_Direction) > 1e-12f) o->GetTransform().SetRotation(engine::math::LookRotation(i_Direction));
    if (i_Parent) o->SetParent(i_Parent, true);
    return o;
}
