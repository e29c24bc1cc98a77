#pragma once
// One muscle of a rig and the four blend tweens running on its values.
#include <array>

#include "engine/ragdoll/Muscle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Ragdoll;
class SceneObject;
}  // namespace engine

class MuscleAnimationData {
public:
    MuscleAnimationData(engine::Ragdoll& i_Rig, int i_Muscle) : m_Rig(&i_Rig), m_Muscle(i_Muscle) {}

    // Stops the running blends where they are, then writes the values at once (i_Time <= 0) or
    // blends each value from where it is to its target over i_Time seconds.
    void Animate(const engine::MuscleProps& i_Target, float i_Time, engine::SceneObject& i_Link);
    void Kill();
    int MuscleIndex() const { return m_Muscle; }

private:
    engine::MuscleProps& Props() const;

    engine::Ragdoll* m_Rig;
    int m_Muscle;
    // Mapping weight, muscle damper, muscle weight, pin weight.
    std::array<engine::Tween, 4> m_Tweens{};
};
