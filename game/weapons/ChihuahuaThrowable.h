#pragma once
// The chihuahua: flies unspun nose first; on the opponent it plays the fighter's animal-hit
// state, takes health without a knock-over and is swapped for a stuck chihuahua that bites;
// a bounce off the arena stops it looking along its flight. Bursts after 2.5 s otherwise.
#include "weapons/AnimalHitter.h"

namespace engine {
class Animator;
}

class ChihuahuaThrowable : public AnimalHitter {
    ENGINE_COMPONENT(ChihuahuaThrowable)
public:
    static constexpr const char* kAnimalHitState = "Animal Hit";

    void Update() override;
    void Action(const engine::Collision& i_Collision) override;
    void Reset(Character* i_Thrower) override;
    void AddTorque(const engine::Vec3& i_Direction) override;
    void Throw() override;
    void Awake() override;

    bool KeepLookingForward() const { return m_KeepLookingForward; }

protected:
    engine::Animator* m_ChihuahuaAnimator = nullptr;
    bool m_KeepLookingForward = true;
};
