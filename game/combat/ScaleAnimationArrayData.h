#pragma once
// A list of scale steps played one after another: each step tweens the local scale to its target
// over its time with its ease, starting its delay after the previous one ends. Pop animations of
// screens and hit effects are written as such lists.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Reflector;
class Transform;
}  // namespace engine

struct StepData {
    engine::Vec3 Scale{1};
    float Time = 0.1f;
    engine::Ease Ease = engine::Ease::Linear;
    float Delay = 0;

    void Reflect(engine::Reflector& r);
};

struct ScaleAnimationArrayData {
    std::vector<StepData> m_Steps;

    // Sum of every step's time and its delay (negative delays count as none).
    float FullTime() const;
    int StepCount() const { return static_cast<int>(m_Steps.size()); }

    // Starts the steps on i_Transform, targets multiplied by i_ScaleMult; the sequence plays at
    // once. i_Debug is a label for whoever reads the call and has no effect.
    engine::Sequence Start(engine::Transform& i_Transform, float i_ScaleMult, std::string_view i_Debug) const;

    void Reflect(engine::Reflector& r);
};
