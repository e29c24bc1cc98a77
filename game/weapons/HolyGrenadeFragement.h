#pragma once
// A holy-grenade fragment: hits with the holy grenade's own statistics, pushes with an upward
// bias and never hurts the player's fighter.
#include "weapons/TinyGrenade.h"

class HolyGrenadeFragement : public TinyGrenade {
    ENGINE_COMPONENT(HolyGrenadeFragement)
public:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void Explode() override;
};
