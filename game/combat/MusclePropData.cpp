/*
 * Chooses a group's muscle values by searching the overrides in order, and binds the set's fields
 * to their keys.
 */
#include "combat/MusclePropData.h"

#include "engine/assets/Reflector.h"

engine::MuscleProps MusclePropData::ValuesFor(engine::MuscleGroup i_Group) const {
    // An override supplies all four values; the set's defaults are not mixed in. The braces fill
    // by position: mapping, pin, muscle, damper.
    for (const MuscleData& d : m_MuscleDatas)
        if (d.Group == i_Group) return {d.MappingWeight, d.PinWeight, d.MuscleWeight, d.MuscleDamper};
    return {m_MappingWeightDefault, m_PinWeightDefault, m_MuscleWeightDefault, m_MuscleDamperDefault};
}

void MusclePropData::Reflect(engine::Reflector& r) {
    r("Time", Time);
    r("m_MappingWeightDefault", m_MappingWeightDefault)("m_PinWeightDefault", m_PinWeightDefault);
    r("m_MuscleWeightDefault", m_MuscleWeightDefault)("m_MuscleDamperDefault", m_MuscleDamperDefault);
    r("m_MuscleDatas", m_MuscleDatas);
}
