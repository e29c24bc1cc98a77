#pragma once
// The shark: flies spinning; on the opponent it knocks the fighter over, holds it down and is
// swapped for a stuck shark that bites; its burst after 2.5 s pushes harder than the others'.
#include "weapons/AnimalHitter.h"

class SharkThrowable : public AnimalHitter {
    ENGINE_COMPONENT(SharkThrowable)
public:
    static constexpr float kBurstPush = 15;

    void Action(const engine::Collision& i_Collision) override;

protected:
    float BurstPushForce() const override { return kBurstPush; }
};
