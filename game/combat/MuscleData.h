#pragma once
// The four blend values one muscle group takes in a tuning set.
#include "engine/ragdoll/Muscle.h"

namespace engine {
class Reflector;
}

struct MuscleData {
    engine::MuscleGroup Group = engine::MuscleGroup::Hips;
    float MappingWeight = 1;
    float PinWeight = 1;
    float MuscleWeight = 1;
    float MuscleDamper = 1;

    void Reflect(engine::Reflector& r);
};
