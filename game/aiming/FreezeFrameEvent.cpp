/*
 * Relays freeze requests to subscribers keyed by owner pointer, so UnRegister needs the pointer
 * given to Register.
 */
#include "aiming/FreezeFrameEvent.h"

void FreezeFrameEvent::Register(const void* i_Owner, Callback i_Callback) { OnEvent.Subscribe(i_Owner, std::move(i_Callback)); }

void FreezeFrameEvent::UnRegister(const void* i_Owner) { OnEvent.Unsubscribe(i_Owner); }

void FreezeFrameEvent::Trigger(float i_Duration) { OnEvent.InvokeSafe(i_Duration); }
