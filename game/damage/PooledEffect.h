#pragma once
// A pooled particle effect that goes back to its pool once every particle system under it has
// played out, so a pool of hit sparks or explosions stays as large as the effects shown at one
// time instead of growing by one with every hit until the next game reset.
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ePoolType.h"

namespace engine {
class ParticleSystem;
}

class PooledEffect : public engine::Component {
    ENGINE_COMPONENT(PooledEffect)
public:
    ePoolType m_Pool = ePoolType::WallHit;

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool Playing() const;

    std::vector<engine::ParticleSystem*> m_Systems;
};
