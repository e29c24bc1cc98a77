#include "damage/Pendulum.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Pendulum)

engine::Quat Pendulum::Swing(const engine::Quat& i_Rotation, float i_Angle) {
    engine::Vec3 e = engine::math::ToEuler(i_Rotation);
    float x = e.x + i_Angle;
    // Euler x comes back in [0, 360): a tilt just below zero reads as ~350 and must swing from -10.
    if (x > 100) x -= 360;
    else if (x < -180) x += 360;
    return engine::math::Euler(engine::Vec3(x, e.y, e.z));
}

float Pendulum::Weight(float i_Time) { return (std::sin(i_Time + kPhase + engine::math::kPi / 2) + 1) / 2; }

void Pendulum::Update() {
    engine::Transform& t = GetTransform();
    if (!m_Initialised) {
        m_Initialised = true;
        m_Start = Swing(t.Rotation(), kSwing);
        m_End = Swing(t.Rotation(), -kSwing);
    }
    StartTime += engine::Time::DeltaTime();
    const float w = Weight(StartTime);
    // Linear blend along the shorter arc, renormalised.
    engine::Quat end = glm::dot(m_Start, m_End) < 0 ? -m_End : m_End;
    const engine::Quat rotation = glm::normalize(m_Start * (1 - w) + end * w);
    // A kinematic body is moved, not placed, so the swing pushes what stands in its way.
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (body && body->IsKinematic() && body->IsActiveAndEnabled()) body->MoveRotation(rotation);
    else t.SetRotation(rotation);
}

void Pendulum::Reflect(engine::Reflector& r) { r("StartTime", StartTime); }
