#pragma once
// A muscle tuning set: defaults for every muscle, per-group overrides, and how long a blend to
// this set takes.
#include <vector>

#include "combat/MuscleData.h"

struct MusclePropData {
    float Time = 0;  // seconds; 0 or less applies the set at once
    float m_MappingWeightDefault = 1;
    float m_PinWeightDefault = 1;
    float m_MuscleWeightDefault = 1;
    float m_MuscleDamperDefault = 1;
    std::vector<MuscleData> m_MuscleDatas;

    // The values for a group: its first override, else the defaults.
    engine::MuscleProps ValuesFor(engine::MuscleGroup i_Group) const;
    void Reflect(engine::Reflector& r);
};
