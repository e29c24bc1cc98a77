#pragma once
// The channel through which anything asks for slow motion; only the time manager listens.
#include <functional>

#include "aiming/TimeScaleMethods.h"
#include "engine/core/Event.h"

class TimeScaleEvent {
public:
    // Method, time scale, duration, lerp, lerp speed, infinite.
    using Callback = std::function<void(TimeScaleMethods, float, float, bool, float, bool)>;

    static inline engine::Event<TimeScaleMethods, float, float, bool, float, bool> OnEvent;

    static void Register(const void* i_Owner, Callback i_Callback);
    static void UnRegister(const void* i_Owner);
    static void Trigger(TimeScaleMethods i_Method, float i_TimeScale, float i_Duration, bool i_Lerp, float i_LerpSpeed,
                        bool i_Infinite);
};
