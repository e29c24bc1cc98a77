#pragma once
// One fake opponent look offered by match-making.
#include "engine/assets/Reflector.h"

struct CharacterProperties {
    int Index = 0;
    engine::AssetRef Icon;  // portrait sprite
    engine::Color Color;    // tint applied to the opponent fighter

    void Reflect(engine::Reflector& r);
};
