#pragma once
// Checks shared by the render tests.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace rendertest {

inline void ExpectNear(const engine::Vec3& a, const engine::Vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace rendertest
