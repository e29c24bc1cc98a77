/*
 * Binds a muscle group and its four blend values to same-named keys.
 */
#include "combat/MuscleData.h"

#include "engine/assets/Reflector.h"

void MuscleData::Reflect(engine::Reflector& r) {
    r("Group", Group)("MappingWeight", MappingWeight)("PinWeight", PinWeight)("MuscleWeight", MuscleWeight);
    r("MuscleDamper", MuscleDamper);
}
