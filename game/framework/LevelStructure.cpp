/*
 * Binds an arena's template and picture to their data keys.
 */
#include "framework/LevelStructure.h"

void LevelStructure::Reflect(engine::Reflector& r) {
    r("Level", Level);
    r("LevelImage", LevelImage);
}
