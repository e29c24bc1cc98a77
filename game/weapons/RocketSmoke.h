#pragma once
// The smoke trail of the rockets: a particle effect on a named child, off while held and on from
// the throw.
#include <string>

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace RocketSmoke {
// The trail under i_Root named i_Name; null when the template has none.
engine::ParticleSystem* Find(engine::SceneObject& i_Root, const std::string& i_Name);
void Switch(engine::ParticleSystem* i_Smoke, bool i_On);
}  // namespace RocketSmoke
