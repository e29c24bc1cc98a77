/*
 * Binds each field of a level entry to its data key.
 */
#include "framework/LevelNumbers.h"

#include "engine/assets/Reflector.h"

void LevelNumbers::Reflect(engine::Reflector& r) {
    r("Index", Index);
    r("LevelWeaponPool", LevelWeaponPool);
    r("LevelStructures", LevelStructures);
}
