#pragma once
// A vertex of geometry rebuilt every frame (line ribbons, particle billboards), in world space.
#include "engine/core/Math.h"

namespace engine {

struct DynamicVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

// Where the geometry is seen from: ribbons and billboards turn to face it.
struct ViewPoint {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    bool orthographic = false;
};

}  // namespace engine
