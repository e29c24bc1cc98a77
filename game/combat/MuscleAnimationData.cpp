/*
 * Sets or blends four values of one ragdoll muscle, with the tweens reading and writing the rig
 * through Props.
 */
#include "combat/MuscleAnimationData.h"

#include "engine/ragdoll/Ragdoll.h"
#include "engine/tween/Tweens.h"

// Looks the muscle up by index at each access, so no pointer into the rig's muscle list is kept.
// The index must be within that list.
engine::MuscleProps& MuscleAnimationData::Props() const {
    return m_Rig->Muscles()[static_cast<size_t>(m_Muscle)].props;
}

void MuscleAnimationData::Kill() {
    for (engine::Tween& t : m_Tweens)
        if (t.IsActive()) t.Kill();
}

void MuscleAnimationData::Animate(const engine::MuscleProps& i_Target, float i_Time, engine::SceneObject& i_Link) {
    // Old blends end first, or two tweens would write the same value.
    Kill();
    if (i_Time <= 0) {
        Props() = i_Target;
        return;
    }
    using Field = float engine::MuscleProps::*;
    const Field fields[4] = {&engine::MuscleProps::mappingWeight, &engine::MuscleProps::muscleDamper,
                             &engine::MuscleProps::muscleWeight, &engine::MuscleProps::pinWeight};
    for (size_t i = 0; i < 4; ++i) {
        const Field f = fields[i];
        // The tween callbacks hold this, so the object must stay at its address while they run.
        m_Tweens[i] = engine::Tweens::To([this, f] { return Props().*f; }, [this, f](float v) { Props().*f = v; },
                                         i_Target.*f, i_Time)
                          .SetEase(engine::Ease::Linear)
                          .SetLink(i_Link);
    }
}
