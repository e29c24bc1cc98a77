#pragma once
// The head icon the player's health bar shows while a given shop skin is worn.
#include <string>

#include "engine/assets/Reflector.h"

struct PlayerSkinData {
    std::string m_ItemName;     // shop item name of the skin
    engine::AssetRef HeadIcon;  // sprite

    void Reflect(engine::Reflector& r);
};
