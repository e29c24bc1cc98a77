/*
 * Relays time-scale requests, arguments unchanged, through one shared event. Subscriptions are
 * keyed by owner pointer, so UnRegister needs the pointer given to Register.
 */
#include "aiming/TimeScaleEvent.h"

void TimeScaleEvent::Register(const void* i_Owner, Callback i_Callback) { OnEvent.Subscribe(i_Owner, std::move(i_Callback)); }

void TimeScaleEvent::UnRegister(const void* i_Owner) { OnEvent.Unsubscribe(i_Owner); }

void TimeScaleEvent::Trigger(TimeScaleMethods i_Method, float i_TimeScale, float i_Duration, bool i_Lerp,
                             float i_LerpSpeed, bool i_Infinite) {
    OnEvent.InvokeSafe(i_Method, i_TimeScale, i_Duration, i_Lerp, i_LerpSpeed, i_Infinite);
}
