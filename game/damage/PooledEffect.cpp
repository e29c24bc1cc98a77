/*
 * Waits for the effect's particle systems to die out, then hands the object back to its pool.
 */
#include "damage/PooledEffect.h"

#include "engine/assets/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(PooledEffect)

void PooledEffect::Awake() { GetSceneObject().GetComponentsInChildren(m_Systems, true); }

// With no systems found, this is false at once and the object goes back on its first LateUpdate.
bool PooledEffect::Playing() const {
    for (const engine::ParticleSystem* p : m_Systems)
        if (p->IsAlive(false)) return true;
    return false;
}

void PooledEffect::LateUpdate() {
    if (Playing()) return;
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull())
        GetSceneObject().SetActive(false);
    else
        CorvaneSDKSlim::PoolManager::Instance()->Queue(m_Pool, &GetSceneObject());
}

void PooledEffect::Reflect(engine::Reflector& r) { r("m_Pool", m_Pool); }
