#pragma once
// The rock ends the turn at its first touch of the arena.
#include "weapons/HitterThrowable.h"

class RockHitter : public HitterThrowable {
    ENGINE_COMPONENT(RockHitter)
public:
    void Action(const engine::Collision& i_Collision) override;
};
