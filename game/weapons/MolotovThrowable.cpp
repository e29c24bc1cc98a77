/*
 * Bursts the bottle into fire patches and pushes at most one fighter. Explode places the fires
 * first, then either pushes the struck body at full damage or searches the blast radius for one to
 * push at half damage. Each path through it ends by reporting the turn and queueing the bottle.
 * Fires share one budget, m_FireCount, split at random between patches dropped around the bottle
 * and patches launched from the contact.
 */
#include "weapons/MolotovThrowable.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/PoolManager.h"
#include "weapons/HitterThrowable.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(MolotovThrowable)

namespace {
Vec3 InsideUnitSphere() {
    // Draws points in the enclosing cube until one falls inside the sphere, which keeps the spread
    // even instead of crowding the corners. The sphere fills about 52% of the cube, so roughly two
    // draws are enough on average.
    for (;;) {
        const Vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}
}  // namespace

void MolotovThrowable::Reflect(engine::Reflector& r) {
    ExplosiveThrowable::Reflect(r);
    r("m_FireCount", m_FireCount);
    r("m_FireVfx", m_FireVfx);
    r("m_SpreadValues", m_SpreadValues);
}

// The caller must pass a collision with a struck object and at least one contact; placeFireVFX
// reads the first contact unchecked.
void MolotovThrowable::Explode(const engine::Collision& i_Collision) {
    PlayVfx(m_ExplosionVfx);
    ScreenShake();
    placeFireVFX(i_Collision);
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (struck.CompareTag("BodyPart") || struck.CompareTag("EnemyBodyPart")) {
        // If no body part is found, control falls through to the shared ending, so the turn still
        // finishes without a push.
        if (DismemberedBodyPart* part = GetBodyPart(&struck)) {
            const ThrowableProperties& stats = m_WeaponParameter();
            // Aims from the bottle to the struck part's position, not along the contact normal.
            // The lift is added after normalising, so it also adds to the strength of the push.
            Vec3 d = engine::math::SafeNormalize(struck.GetTransform().Position() - GetTransform().Position());
            d.y += m_Parameter().YHitOffset;
            FreezeFrame();
            PushWholeBody(part, d * stats.PushForce, stats.Damage, true);
            ChangeCharacterFace();
            ExplosionHaptic();
            ActionPerformed();
            returnToQueue();
            return;
        }
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        explodeFindPlayer();
    }
    ActionPerformed();
    returnToQueue();
}

void MolotovThrowable::OnFlightBound() {
    PlayVfx(m_ExplosionVfx);
    ActionPerformed();
    returnToQueue();
}

void MolotovThrowable::explodeFindPlayer() {
    const ThrowableProperties& stats = m_WeaponParameter();
    const float radius = stats.ExplosionRadius;
    const Vec3 p = GetTransform().Position();
    // The buffer caps the search at 32 colliders.
    const int found = engine::Physics::OverlapSphereNonAlloc(p, radius, m_SplashColliders.data(),
                                                             static_cast<int>(m_SplashColliders.size()));
    for (int i = 0; i < found; ++i) {
        engine::Collider* c = m_SplashColliders[static_cast<size_t>(i)];
        const Vec3 d = engine::math::SafeNormalize(c->GetTransform().Position() - p);
        // Only the number of hits matters, not their details: one hit on the shield mask rules
        // this collider out and the search moves on.
        if (engine::Physics::RaycastNonAlloc(p, Vec3(0, d.y, d.z), m_Hits.data(), static_cast<int>(m_Hits.size()), radius,
                                             kShieldMask) > 0)
            continue;
        engine::SceneObject& o = c->GetSceneObject();
        if (!o.CompareTag("BodyPart") && !o.CompareTag("EnemyBodyPart")) continue;
        DismemberedBodyPart* part = GetBodyPart(&o);
        if (!part) continue;
        FreezeFrame();
        // Half damage for a splash: a stat of 30 deals 15. The sideways part of the direction is
        // left out of the push.
        PushWholeBody(part, Vec3(0, d.y + m_Parameter().YHitOffset, d.z) * stats.PushForce, stats.Damage * 0.5f, true);
        ChangeCharacterFace();
        ExplosionHaptic();
        // Stops after the first push, because several parts of one fighter can lie in the sphere
        // and each would otherwise deal damage again.
        return;
    }
}

engine::SceneObject* MolotovThrowable::TakeFire(const Vec3& i_Position) {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return nullptr;
    return CorvaneSDKSlim::PoolManager::Instance()->Dequeue(m_FireVfx, i_Position);
}

void MolotovThrowable::placeFireVFX(const engine::Collision& i_Collision) {
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    const float radius = m_WeaponParameter().ExplosionRadius;
    // With m_FireCount at 5 and a draw of 2, two patches are dropped and up to three launched. The
    // launched ones also need an entry each in m_SpreadValues, so a list of two would launch only
    // two.
    const int around = engine::Random::Range(0, m_FireCount);
    for (int i = 0; i < around; ++i) {
        Vec3 at = GetTransform().Position() + InsideUnitSphere() * radius;
        // Dropped patches are flattened onto the x = 0 plane, whatever point the sphere gave.
        at.x = 0;
        engine::SceneObject* fire = TakeFire(at);
        if (!fire) continue;
        if (auto* b = fire->GetComponent<engine::Rigidbody>()) {
            // A pooled patch can still carry motion from its last use.
            b->SetVelocity(Vec3(0));
            b->SetAngularVelocity(Vec3(0));
        }
        fire->GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
    }
    // Launch speeds share the banana fragments' range, so tuning that value changes the fire
    // patches as well.
    const RandomRangeValue& speed = m_Parameter().BananaFragmentPushForce;
    for (size_t j = 0; static_cast<int>(j) < m_FireCount - around && j < m_SpreadValues.size(); ++j) {
        // Starts half a unit off the surface along the normal, so the patch does not begin right
        // at the contact point.
        engine::SceneObject* fire = TakeFire(contact.point + contact.normal * 0.5f);
        auto* b = fire ? fire->GetComponent<engine::Rigidbody>() : nullptr;
        if (!b) continue;
        b->SetVelocity(Vec3(0));
        b->SetAngularVelocity(Vec3(0));
        const Vec3 v = engine::math::SafeNormalize(HitterThrowable::RandomSpread(contact.normal, m_SpreadValues[j]));
        b->AddForce(v * speed.RandomValue(), engine::ForceMode::VelocityChange);
    }
}
