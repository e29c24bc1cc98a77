#pragma once
// A pooled particle effect that goes back to its pool by itself: once every particle effect on
// its object and below has stopped and its last particle has died, the object is queued into
// m_Pool (or only hidden when there is no pool manager).
#include "engine/scene/ComponentRegistry.h"
#include "framework/ePoolType.h"

namespace engine {
class ParticleSystem;
}

class PooledParticleEffect : public engine::Component {
    ENGINE_COMPONENT(PooledParticleEffect)
public:
    ePoolType m_Pool = ePoolType::SmokePuff;

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReturnToPool();

    engine::ParticleSystem* m_Particle = nullptr;
};
