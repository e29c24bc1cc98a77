#pragma once
// One entry of a level list: the arena variants of a level, in the order attempts try them.
#include <vector>

#include "framework/eLevelStructures.h"
#include "weapons/eWeaponType.h"

namespace engine {
class Reflector;
}

struct LevelNumbers {
    int Index = 0;
    std::vector<eWeaponType> LevelWeaponPool;  // level tools only; the running game ignores it
    std::vector<eLevelStructures> LevelStructures;

    void Reflect(engine::Reflector& r);
};
