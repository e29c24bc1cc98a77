#pragma once
// A small animation record: start delay, duration, ease and loop count.
#include "engine/tween/Ease.h"

namespace engine {
class Reflector;
}

struct TweenData {
    float Delay = 0;     // seconds
    float Duration = 0;  // seconds
    engine::Ease Ease = engine::Ease::Linear;
    int LoopCount = 0;

    TweenData() = default;
    TweenData(float i_Delay, float i_Duration, engine::Ease i_Ease, int i_LoopCount)
        : Delay(i_Delay), Duration(i_Duration), Ease(i_Ease), LoopCount(i_LoopCount) {}

    void Reflect(engine::Reflector& r);
};
