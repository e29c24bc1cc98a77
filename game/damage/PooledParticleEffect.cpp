#include "damage/PooledParticleEffect.h"

#include "engine/assets/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(PooledParticleEffect)

void PooledParticleEffect::Reflect(engine::Reflector& r) { r("m_Pool", m_Pool); }

void PooledParticleEffect::Awake() { m_Particle = GetComponentInChildren<engine::ParticleSystem>(true); }

void PooledParticleEffect::Update() {
    // The effects start playing as they are enabled, so by the first frame they are alive.
    if (m_Particle && m_Particle->IsAlive(true)) return;
    ReturnToPool();
}

void PooledParticleEffect::ReturnToPool() {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        GetSceneObject().SetActive(false);
        return;
    }
    CorvaneSDKSlim::PoolManager::Instance()->Queue(m_Pool, &GetSceneObject());
}
