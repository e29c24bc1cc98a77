#pragma once
// An animation the ragdoll rig's behaviour plays on its target animator when the fighter loses
// balance (the normal hit reactions, or the set used while an animal holds it).
#include <string>
#include <vector>

#include "engine/ragdoll/RagdollAnimatorEvent.h"

namespace engine {
class Reflector;
}

struct RagdollAnimatorEvent {
    std::string StateName;      // animator state to enter
    float CrossFadeTime = 0;    // seconds; 0 plays the state at once
    int Layer = 0;              // animator layer
    float NormalizedTime = -1;  // start point within the state; negative keeps the state's own

    void Reflect(engine::Reflector& r);
};

// The rig's own form of a list of configured events.
std::vector<engine::RagdollAnimatorEvent> ToRigEvents(const std::vector<RagdollAnimatorEvent>& i_Events);
