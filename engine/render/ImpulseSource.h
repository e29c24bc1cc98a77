#pragma once
// Raises camera impulses (screen shake). Template form:
//   { "type": "ImpulseSource", "defaultVelocity": [0, -0.2, 0],
//     "definition": { "amplitude": 1, "frequency": 12, "attackTime": 0.02, "sustainTime": 0.08, "decayTime": 0.4 } }
#include "engine/render/CameraImpulses.h"
#include "engine/scene/Component.h"

namespace engine {

class ImpulseSource : public Component {
    ENGINE_COMPONENT(ImpulseSource)
public:
    void Reflect(Reflector& r) override;

    // At this object's position: with the default velocity, a given velocity, or the default scaled.
    void GenerateImpulse();
    void GenerateImpulse(const Vec3& i_Velocity);
    void GenerateImpulseWithForce(float i_Force);
    void GenerateImpulseAt(const Vec3& i_Position, const Vec3& i_Velocity);

    ImpulseDefinition& Definition() { return m_Definition; }
    const Vec3& DefaultVelocity() const { return m_DefaultVelocity; }
    void SetDefaultVelocity(const Vec3& i_Velocity) { m_DefaultVelocity = i_Velocity; }

private:
    ImpulseDefinition m_Definition;
    Vec3 m_DefaultVelocity{0, -0.2f, 0};
};

}  // namespace engine
