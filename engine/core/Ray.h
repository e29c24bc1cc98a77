#pragma once
// A half-line: cameras turn screen points into rays, physics casts them.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float i_Distance) const { return origin + direction * i_Distance; }
};

}  // namespace engine
