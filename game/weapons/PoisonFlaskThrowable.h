#pragma once
// The poison flask: bursts a moment after the grace time at its first touch of the arena or a
// body into a gas cloud taken from its explosion pool. No push and no direct damage: the cloud
// does the work.
#include "weapons/ExplosiveThrowable.h"

class PoisonFlaskThrowable : public ExplosiveThrowable {
    ENGINE_COMPONENT(PoisonFlaskThrowable)
public:
    // Added to the usual grace time: the flask must clear the thrower before it can break.
    static constexpr float kExtraGrace = 0.2f;

    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void Explode(const engine::Collision& i_Collision) override;

protected:
    // Given up in the air: the cloud comes out where it is, and nothing is blasted.
    void OnFlightBound() override;
    // The cloud from the explosion pool at the flask; the flask goes back to its pool.
    void Burst();
};
