/*
 * Turns a request for screen shake into one CameraImpulses::Add call; the overloads differ only in
 * how they pick position and velocity before reaching GenerateImpulseAt.
 */
#include "engine/render/ImpulseSource.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ImpulseSource)

void ImpulseSource::Reflect(Reflector& r) { r("definition", m_Definition)("defaultVelocity", m_DefaultVelocity); }

void ImpulseSource::GenerateImpulse() { GenerateImpulseAt(GetTransform().Position(), m_DefaultVelocity); }
void ImpulseSource::GenerateImpulse(const Vec3& i_Velocity) { GenerateImpulseAt(GetTransform().Position(), i_Velocity); }
// The force multiplies velocity, not the definition's amplitude: 3 turns the initial default (0,
// -0.2, 0) into (0, -0.6, 0), and a negative force reverses it.
void ImpulseSource::GenerateImpulseWithForce(float i_Force) {
    GenerateImpulseAt(GetTransform().Position(), m_DefaultVelocity * i_Force);
}
void ImpulseSource::GenerateImpulseAt(const Vec3& i_Position, const Vec3& i_Velocity) {
    CameraImpulses::Add(m_Definition, i_Position, i_Velocity);
}

}  // namespace engine
