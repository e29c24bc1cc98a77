#pragma once
// One timed time-scale request; Duration counts down in real time while it is the newest.
struct TimeScaleParamters {
    float TimeScale = 1;
    float Duration = 0;
    bool Lerp = false;
    float LerpSpeed = 0;
    bool Infinite = false;
};
