#pragma once
// A shuriken fragment: sticks in the body it cuts; on the arena it just lies where it fell.
#include "weapons/TinyGrenade.h"

class ShurikenFragments : public TinyGrenade {
    ENGINE_COMPONENT(ShurikenFragments)
public:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
};
