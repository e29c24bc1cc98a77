#pragma once
// Match-making: the spin of the fake-opponent list, the pause before the duel, and the looks,
// names and flags it draws from.
#include <string>
#include <vector>

#include "combat/CharacterProperties.h"

struct MatchMakingParameter {
    engine::Vec2 MinMaxVelocity{2500, 5000};  // initial scroll speed range of the list
    float StartGameDelay = 1;                 // unscaled seconds after "OPPONENT FOUND"
    std::vector<::CharacterProperties> CharacterProperties;
    std::vector<std::string> m_Names;
    std::vector<engine::AssetRef> Flags;  // sprites; the player's flag is an index into them

    void Reflect(engine::Reflector& r);
};
