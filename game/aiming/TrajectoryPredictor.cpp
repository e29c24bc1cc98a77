/*
 * Samples a flight path with semi-implicit Euler steps: gravity and damping change the velocity
 * first, then that new velocity moves the point. Each step doubles as a raycast, so a surface
 * between two samples is found too.
 */
#include "aiming/TrajectoryPredictor.h"

#include <glm/geometric.hpp>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

ENGINE_REGISTER_COMPONENT(TrajectoryPredictor)

bool TrajectoryPredictor::Predict(const engine::Vec3& i_Start, const engine::Vec3& i_Velocity, const Settings& i_Settings,
                                  std::vector<engine::Vec3>& o_Points) const {
    const float dt = i_Settings.TimeStep;
    // With TimeStep 0.015 and Drag 2 the velocity keeps 0.97 of itself per step.
    const float drag = engine::math::Clamp01(1 - dt * i_Settings.Drag);
    const engine::Vec3 g = engine::Physics::Gravity();
    engine::Vec3 p = i_Start;
    engine::Vec3 v = i_Velocity;
    o_Points.clear();
    engine::RaycastHit hit;
    for (int i = 0; i < i_Settings.IterationLimit; ++i) {
        v = (v + g * dt) * drag;
        const engine::Vec3 next = p + v * dt;
        o_Points.push_back(p);
        const engine::Vec3 step = next - p;
        const float length = glm::length(step);
        // Triggers are areas, not surfaces: the path flies through them.
        if (length > 0 && engine::Physics::Raycast(p, step, hit, length, i_Settings.LayerMask, false)) {
            o_Points.push_back(hit.point);
            return true;
        }
        p = next;
    }
    // The position after the last step is not stored.
    return false;
}
