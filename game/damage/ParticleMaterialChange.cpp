/*
 * Picks a random material name each time the object is enabled and sets that material on the
 * particle system found in Awake; without a particle system or names the material stays as it is.
 */
#include "damage/ParticleMaterialChange.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(ParticleMaterialChange)

void ParticleMaterialChange::Awake() {
    m_Particle = GetComponentInChildren<engine::ParticleSystem>(true);
    m_Renderer = m_Particle;
}

void ParticleMaterialChange::OnEnable() {
    if (!m_Renderer || m_Materials.empty()) return;
    // Range must leave out its upper bound here: three names allow 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(m_Materials.size()));
    m_Renderer->SetSharedMaterial(engine::MaterialLibrary::GetOrDefault(m_Materials[static_cast<size_t>(pick)]));
}

void ParticleMaterialChange::Reflect(engine::Reflector& r) { r("m_Materials", m_Materials); }
