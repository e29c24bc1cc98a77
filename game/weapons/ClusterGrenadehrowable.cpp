/*
 * Swaps the inherited blast for a scatter of bomblets. The base Update calls Explode when the fuse
 * has run out; after the effects, Scatter takes bomblets from the pool, gives them this weapon's
 * damage and pushes them apart. Only then does the grenade end its action and go back to its own
 * pool.
 */
#include "weapons/ClusterGrenadehrowable.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/PoolManager.h"
#include "services/SoundManager.h"
#include "weapons/TinyGrenade.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(ClusterGrenadehrowable)

float ClusterGrenadehrowable::FuseDuration() const { return m_Parameter().ClusterGrenadeDuration; }

void ClusterGrenadehrowable::Explode() {
    PlayVfx(m_ExplosionVfx);
    ExplosionHaptic();
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Blast);
    ScreenShake();
    FreezeFrame();
    Scatter();
    ActionPerformed();
    returnToQueue();
}

void ClusterGrenadehrowable::Scatter() {
    m_Grenades.clear();
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    const Vec3 p = GetTransform().Position();
    const float damage = m_WeaponParameter().Damage;
    for (int i = 0; i < kBombletCount; ++i) {
        // X stays 0, so the bomblets spread in the grenade's own Y-Z plane.
        const Vec3 offset(0, engine::Random::Range(-kScatterOffset, kScatterOffset),
                          engine::Random::Range(-kScatterOffset, kScatterOffset));
        engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::TinyGrenades, p + offset);
        TinyGrenade* g = o ? o->GetComponent<TinyGrenade>() : nullptr;
        // A bomblet the pool cannot supply is skipped, so fewer than kBombletCount may fly.
        if (!g) continue;
        g->SetDamage(damage);
        m_Grenades.push_back(g);
    }
    // The largest offset is about 1.41 (1 in both Y and Z), inside kScatterRadius of 2, so the
    // push from p reaches them at their spawn points.
    for (TinyGrenade* g : m_Grenades)
        if (engine::Rigidbody* b = g->Body())
            b->AddExplosionForce(kScatterImpulse, p, kScatterRadius, 0, engine::ForceMode::Impulse);
}
