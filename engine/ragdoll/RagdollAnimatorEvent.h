#pragma once
// An animation the rig asks for (losing balance, getting up); the owner of the animator plays it.
#include <string>

namespace engine {

class Reflector;

struct RagdollAnimatorEvent {
    std::string animationState;  // state name on the target's animator
    float crossfadeTime = 0.2f;  // seconds, fixed time
    int layer = 0;
    bool resetNormalizedTime = true;  // restart the state even when it is already playing

    void Reflect(Reflector& r);
    bool operator==(const RagdollAnimatorEvent&) const = default;
};

}  // namespace engine
