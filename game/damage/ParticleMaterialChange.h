#pragma once
// Gives a particle effect one of several looks each time it is shown.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ParticleSystem;
class Renderable;
}  // namespace engine

class ParticleMaterialChange : public engine::Component {
    ENGINE_COMPONENT(ParticleMaterialChange)
public:
    std::vector<std::string> m_Materials;  // material names

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::ParticleSystem* m_Particle = nullptr;
    engine::Renderable* m_Renderer = nullptr;
};
