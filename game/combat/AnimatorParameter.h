#pragma once
// Look-at weights of the fighters' animators.

namespace engine {
class Reflector;
}

struct AnimatorParameter {
    bool DisableIK = false;  // skips the look-at pass entirely
    float Weight = 1;
    float BodyWeight = 1;
    float HeadWeight = 1;

    void Reflect(engine::Reflector& r);
};
