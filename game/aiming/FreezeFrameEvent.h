#pragma once
// The channel through which hits ask for a freeze of the picture; its argument is the duration.
#include <functional>

#include "engine/core/Event.h"

class FreezeFrameEvent {
public:
    using Callback = std::function<void(float)>;

    static inline engine::Event<float> OnEvent;

    static void Register(const void* i_Owner, Callback i_Callback);
    static void UnRegister(const void* i_Owner);
    static void Trigger(float i_Duration);
};
