#pragma once
// The rocket: flies nose first without spin and explodes at its first accepted contact. A direct
// hit on a fighter knocks it over mostly upward; a hit on the arena runs the area blast.
#include "weapons/ExplosiveThrowable.h"

namespace engine {
class ParticleSystem;
}

class RPG : public ExplosiveThrowable {
    ENGINE_COMPONENT(RPG)
public:
    void Reset(Character* i_Thrower) override;
    void Throw() override;
    // A rocket does not spin.
    void AddTorque(const engine::Vec3& i_Direction) override;
    // Only unparents: the aimed orientation stays.
    void ReleaseParent() override;
    void SetRefs() override;

    void FixedUpdate() override;
    void Explode(const engine::Collision& i_Collision) override;

    engine::ParticleSystem* Smoke() const { return m_Smoke; }
    void Reflect(engine::Reflector& r) override;

protected:
    engine::ParticleSystem* m_Smoke = nullptr;
    // Name of the child carrying the smoke trail (template data).
    std::string m_SmokeName = "Smoke";
};
