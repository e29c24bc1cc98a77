/*
 * Loads animator events from data and converts them to the ragdoll engine's own event type, field
 * by field and in the same order.
 */
#include "combat/RagdollAnimatorEvent.h"

#include "engine/assets/Reflector.h"

void RagdollAnimatorEvent::Reflect(engine::Reflector& r) {
    r("StateName", StateName);
    r("CrossFadeTime", CrossFadeTime);
    r("Layer", Layer);
    r("NormalizedTime", NormalizedTime);
}

std::vector<engine::RagdollAnimatorEvent> ToRigEvents(const std::vector<RagdollAnimatorEvent>& i_Events) {
    std::vector<engine::RagdollAnimatorEvent> out;
    out.reserve(i_Events.size());
    for (const RagdollAnimatorEvent& e : i_Events) {
        // This is the engine's struct; the unqualified type of the same name is the one read from
        // data.
        engine::RagdollAnimatorEvent r;
        r.animationState = e.StateName;
        r.crossfadeTime = e.CrossFadeTime;
        r.layer = e.Layer;
        r.normalizedTime = e.NormalizedTime;
        // Moving hands over the state name's string without copying it again.
        out.push_back(std::move(r));
    }
    return out;
}
