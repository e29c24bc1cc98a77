#pragma once
// Steps a ballistic path under the physics gravity and stops at the first surface it meets
// (triggers are not surfaces).
// The sampler is a component so one instance (and its point buffer) is reused for every call.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class TrajectoryPredictor : public engine::Component {
    ENGINE_COMPONENT(TrajectoryPredictor)
public:
    struct Settings {
        float TimeStep = 0.015f;
        float Drag = 0;          // velocity lost per second; 0 flies free
        int IterationLimit = 50;
        int LayerMask = -1;      // what the path may hit
    };

    // Fills o_Points with the positions before each step and, when the path hits something, the
    // hit point last. Returns true when it stopped at a hit.
    bool Predict(const engine::Vec3& i_Start, const engine::Vec3& i_Velocity, const Settings& i_Settings,
                 std::vector<engine::Vec3>& o_Points) const;
};
