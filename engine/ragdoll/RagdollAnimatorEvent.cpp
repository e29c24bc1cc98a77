/*
 * Hands the event's four fields to a Reflector, each under its own member name.
 */
#include "engine/ragdoll/RagdollAnimatorEvent.h"

#include "engine/assets/Reflector.h"

namespace engine {

void RagdollAnimatorEvent::Reflect(Reflector& r) {
    r("animationState", animationState)("crossfadeTime", crossfadeTime)("layer", layer);
    r("normalizedTime", normalizedTime);
}

}  // namespace engine
