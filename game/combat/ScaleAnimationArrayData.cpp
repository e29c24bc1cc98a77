/*
 * Turns a list of scale steps into one tween sequence and computes how long that list lasts. Start
 * and FullTime treat delays alike, so the computed length matches the times put into the sequence.
 */
#include "combat/ScaleAnimationArrayData.h"

#include <algorithm>

#include "engine/assets/Reflector.h"
#include "engine/tween/Tweens.h"

void StepData::Reflect(engine::Reflector& r) {
    r("Scale", Scale);
    r("Time", Time);
    r("Ease", Ease);
    r("Delay", Delay);
}

float ScaleAnimationArrayData::FullTime() const {
    float total = 0;
    // Steps of 0.1 s and 0.2 s, the second with a delay of 0.05, total 0.35; a delay of -1 adds
    // nothing. An empty list gives 0.
    for (const StepData& step : m_Steps) total += step.Time + std::max(0.0f, step.Delay);
    return total;
}

engine::Sequence ScaleAnimationArrayData::Start(engine::Transform& i_Transform, float i_ScaleMult,
                                                std::string_view /*i_Debug*/) const {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    for (const StepData& step : m_Steps) {
        // The multiplier changes only the target, not the time: a step to 1.2 with a multiplier of
        // 2 ends at 2.4.
        engine::Tween tween = engine::Tweens::Scale(i_Transform, step.Scale * i_ScaleMult, step.Time);
        tween.SetEase(step.Ease);
        if (step.Delay > 0) tween.SetDelay(step.Delay);
        sequence.Append(tween);
    }
    return sequence;
}

void ScaleAnimationArrayData::Reflect(engine::Reflector& r) { r("m_Steps", m_Steps); }
