#pragma once
// The damage cloud: while it lasts, fighters standing in it lose 10 health each time the shared
// 1.5 s timer runs out (the tick goes to whichever fighter's body pushes the timer over). The
// cloud leaves one second before its particle effect would end, and its going ends the turn.
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ParticleSystem;
}
class AnimatorController;

class FightVFX : public engine::Component {
    ENGINE_COMPONENT(FightVFX)
public:
    static constexpr float kDamage = 10;
    static constexpr const char* kReturnCall = "ReturnToPool";

    float m_HitTime = 1.5f;

    const std::vector<AnimatorController*>& Controllers() const { return m_Controllers; }
    float HitTimer() const { return m_HitTimer; }

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& i_Other) override;
    void OnTriggerStay(engine::Collider& i_Other) override;
    void OnTriggerExit(engine::Collider& i_Other) override;

private:
    void ReturnToPool();
    static AnimatorController* FighterOf(engine::Collider& i_Other);

    engine::ParticleSystem* m_Particle = nullptr;
    std::vector<AnimatorController*> m_Controllers;
    float m_HitTimer = 0;
};
