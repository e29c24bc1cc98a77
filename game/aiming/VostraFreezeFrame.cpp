/*
 * Sends the reflected freeze duration as an event, so callers need only this singleton and not the
 * time code.
 */
#include "aiming/VostraFreezeFrame.h"

#include "aiming/FreezeFrameEvent.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"

void VostraFreezeFrame::FreezeFrame() { FreezeFrameEvent::Trigger(FreezeFrameDuration); }

void VostraFreezeFrame::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r("FreezeFrameDuration", FreezeFrameDuration);
}

ENGINE_REGISTER_COMPONENT(VostraFreezeFrame)
