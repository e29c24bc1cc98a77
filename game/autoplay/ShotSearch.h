#pragma once
// Finds a drag that throws a weapon at a target the way a person finds it by watching the aiming
// line: a quick sweep of directions and strengths over the free-flight arc, then the best few
// checked (and refined) against the real preview path, which stops at the arena's surfaces.
// A drag is described by its direction angle (degrees, 0 = towards world +z, 90 = up, the
// angle of the launch it makes) and its length in screen pixels.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

class ShotSearch {
public:
    struct Input {
        engine::Vec3 Start{0};   // the held weapon's centre
        engine::Vec3 Target{0};  // the other fighter's centre
        engine::Vec3 Gravity{0, -9.81f, 0};
        float TrajectoryForce = 1;          // the weapon's launch speed at full strength
        engine::Vec2 DragThresholds{20, 300};  // pixels: no strength below, full above
    };
    struct Plan {
        float AngleDegrees = 45;
        float DragPixels = 0;
        float MissDistance = 0;  // closest the checked path came to the target
    };
    // The preview path of a launch velocity from a start point (points in flight order, the hit
    // point last when it stopped at a surface).
    using Preview = std::function<void(const engine::Vec3& i_Start, const engine::Vec3& i_Velocity,
                                       std::vector<engine::Vec3>& o_Points)>;

    static Plan Find(const Input& i_Input, const Preview& i_Preview);

    // The launch velocity a drag makes (the player's own formula).
    static engine::Vec3 Velocity(const Input& i_Input, float i_AngleDegrees, float i_DragPixels);
    // The drag vector (initial minus current pointer position, y up) for an angle and a length.
    static engine::Vec2 DragVector(float i_AngleDegrees, float i_DragPixels);
    // Closest distance from the polyline to the point.
    static float MissDistance(const std::vector<engine::Vec3>& i_Points, const engine::Vec3& i_Target);
};
