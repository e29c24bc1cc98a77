#pragma once
// A weapon an arena is designed around, with its icon; level tools fill these, the game ignores them.
#include "engine/assets/Reflector.h"
#include "weapons/eWeaponType.h"

struct LevelWeapons {
    eWeaponType Type = eWeaponType::Knife;
    engine::AssetRef Icon;  // sprite

    void Reflect(engine::Reflector& r) { r("Type", Type)("Icon", Icon); }
};
