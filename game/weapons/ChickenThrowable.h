#pragma once
// The chicken: flies unspun trailing feathers; on the opponent it knocks the fighter over, holds
// it down and is swapped for a stuck chicken that pecks; otherwise it bursts after 2.5 s.
#include "weapons/AnimalHitter.h"

namespace engine {
class ParticleSystem;
}

class ChickenThrowable : public AnimalHitter {
    ENGINE_COMPONENT(ChickenThrowable)
public:
    void Action(const engine::Collision& i_Collision) override;
    void Reset(Character* i_Thrower) override;
    void Throw() override;
    void ReleaseParent() override;
    void ActionPerformed() override;
    void AddTorque(const engine::Vec3& i_Direction) override;
    void returnToQueue() override;
    AnimalStickable* StickObject(const engine::Vec3& i_Point, const engine::Vec3& i_Direction,
                                 engine::SceneObject* i_Parent, DismemberedBodyPart* i_Part) override;

    engine::ParticleSystem* Feathers() const { return m_Feathers; }

protected:
    engine::ParticleSystem* m_Feathers = nullptr;
};
