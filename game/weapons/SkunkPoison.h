#pragma once
// The skunk's gas cloud: travels with the skunk, stays where it blew up, and poisons the fighters
// in it at once and then every tick interval, for m_ReturnTime; then goes back to its pool. A
// fighter whose collider ticks without having been seen entering is taken in then.
#include <vector>

#include "weapons/DamageArea.h"

namespace engine {
class ParticleSystem;
}

class SkunkPoison : public DamageArea {
    ENGINE_COMPONENT(SkunkPoison)
public:
    void OnEnable() override;
    void returnToQueue() override;
    void StartPoison();
    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    bool StartAction() const { return m_StartAction; }

protected:
    eWeaponType TickWeapon() const override { return eWeaponType::Skunk; }
    bool IsTicking() const override { return m_StartAction; }
    void Tick(AnimatorController* i_Fighter) override;

    std::vector<engine::ParticleSystem*> m_Particles;
    float m_ReturnTime = 5;
    bool m_StartAction = false;
};
