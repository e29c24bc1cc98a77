#pragma once
// The homing missile: ballistic for a moment after the throw, then, while it can see a body one
// unit above the opponent's centre, it bends its velocity toward a cruise of 10 units per second
// there. It explodes on the opponent or the arena; touching its own thrower only flashes.
#include <string>

#include "engine/physics/RaycastHit.h"
#include "weapons/ExplosiveThrowable.h"

namespace engine {
class ParticleSystem;
}

class HomingMissile : public ExplosiveThrowable {
    ENGINE_COMPONENT(HomingMissile)
public:
    static constexpr float kSightRange = 10;
    static constexpr float kCruiseSpeed = 10;
    // How quickly the velocity bends toward the cruise, per second of frame time.
    static constexpr float kSteering = 5;
    // The missile aims this far above the target's centre.
    static constexpr float kAimHeight = 1;

    void Reset(Character* i_Thrower) override;
    void Throw() override;
    void AddTorque(const engine::Vec3& i_Direction) override;
    void ReleaseParent() override;
    void SetRefs() override;

    void Explode(const engine::Collision& i_Collision) override;
    void Update() override;
    // Steers toward the opponent of the thrower (the other fighter of the current level).
    void setTarget();

    // The point the missile homes on; null until setTarget finds one.
    engine::Transform* Target() const { return m_Target; }
    void SetTarget(engine::Transform* i_Target) { m_Target = i_Target; }
    int Layers() const { return m_Layers; }
    float Timer() const { return m_Timer; }
    engine::ParticleSystem* Smoke() const { return m_Smoke; }
    void Reflect(engine::Reflector& r) override;

protected:
    // The unit direction to the aim point when a body is in sight along it.
    bool SeesTarget(engine::Vec3& o_Direction);
    virtual void Steer(const engine::Vec3& i_Direction);
    void OnFlightBound() override;

    int m_Layers = 576;  // body parts and the shielding geometry
    engine::ParticleSystem* m_Smoke = nullptr;
    std::string m_SmokeName = "Smoke";
    float m_Timer = 0;
    engine::Transform* m_Target = nullptr;
    engine::RaycastHit hit;
};
