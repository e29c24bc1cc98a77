#pragma once
// An animation the rig asks for (losing balance, getting up); the owner of the animator plays it.
#include <string>

namespace engine {

class Reflector;

struct RagdollAnimatorEvent {
    std::string animationState;  // state name on the target's animator
    float crossfadeTime = 0.2f;  // seconds, fixed time
    int layer = 0;
    float normalizedTime = -1;   // start point within the state (0 = its beginning); negative keeps the state's own

    void Reflect(Reflector& r);
    bool operator==(const RagdollAnimatorEvent&) const = default;
};

}  // namespace engine
