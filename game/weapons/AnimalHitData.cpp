/*
 * Exposes the bite interval and the bite limit to the reflector by name.
 */
#include "weapons/AnimalHitData.h"

#include "engine/assets/Reflector.h"

void AnimalHitData::Reflect(engine::Reflector& r) {
    r("TimeBeforeNextHit", TimeBeforeNextHit);
    r("HitCount", HitCount);
}
