/*
 * Resolves a fragment's first contact with a fighter or the arena and sends it back to its pool. A
 * direct body hit pushes along the reversed contact normal, while a landing goes through Explode,
 * which looks for a body part around the fragment and pushes away from its own position. Both
 * paths use the same statistics and upward offset. m_IsTriggered makes later contacts do nothing,
 * and contacts with other tags leave the fragment live.
 */
#include "weapons/HolyGrenadeFragement.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameConfig.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(HolyGrenadeFragement)

namespace {
const WeaponParameter& FragmentWeapons() { return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters; }
// Returned by value because the fallback is a temporary, which a reference would outlive.
ThrowableProperties HolyStats() {
    const ThrowableProperties* p = FragmentWeapons().WeaponStats.Find(eWeaponType::HolyGrenade);
    return p ? *p : ThrowableProperties{};
}
Vec3 Normalised(const Vec3& v) {
    const float l = glm::length(v);
    // A near-zero vector stays zero instead of being divided by its length; the caller's upward
    // offset is then the whole direction.
    return l > 1e-6f ? v / l : Vec3(0);
}
}  // namespace

void HolyGrenadeFragement::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (m_IsTriggered || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (struck.CompareTag("BodyPart") || struck.CompareTag("EnemyBodyPart")) {
        PlatVfx();
        CamShake();
        Vec3 v = Normalised(-i_Collision.contacts.front().normal);
        // Added after normalising, so it lengthens the push too: a normal of (0, 0, -1), an offset
        // of 0.5 and a force of 10 would give (0, 5, 10).
        v.y += FragmentWeapons().YHitOffset;
        const ThrowableProperties stats = HolyStats();
        // Parts tagged BodyPart are still pushed, but with zero damage.
        const float damage = struck.CompareTag("BodyPart") ? 0.0f : stats.Damage;
        if (DismemberedBodyPart* part = GetBodyPart(&struck)) PushWholeBody(part, v * stats.PushForce, damage);
        m_IsTriggered = true;
        BombHitHaptic();
        returnToPool();
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        PlatVfx();
        CamShake();
        Explode();
        m_IsTriggered = true;
        returnToPool();
    }
}

void HolyGrenadeFragement::Explode() {
    const Vec3 p = GetTransform().Position();
    const int found = engine::Physics::OverlapSphereNonAlloc(p, kBlastRadius, m_Colliders.data(),
                                                             static_cast<int>(m_Colliders.size()), kBodyPartMask);
    if (found <= 0) return;
    // Only the first collider the query returns is used, so one landing pushes at most one
    // fighter.
    engine::Collider* c = m_Colliders[0];
    Vec3 d = Normalised(c->GetTransform().Position() - p);
    d.y += FragmentWeapons().YHitOffset;
    const ThrowableProperties stats = HolyStats();
    const float damage = c->GetSceneObject().CompareTag("BodyPart") ? 0.0f : stats.Damage;
    if (DismemberedBodyPart* part = GetBodyPart(&c->GetSceneObject())) PushWholeBody(part, d * stats.PushForce, damage);
}
