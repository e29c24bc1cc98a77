#include <gtest/gtest.h>

#include <cmath>

#include "combat/Player.h"

using engine::Vec2;
using engine::Vec3;

// Drag directions are initial minus current pointer position, in screen pixels with y up.
TEST(PlayerAim, DragStrengthRampsBetweenThePixelThresholds) {
    const Vec2 thresholds(20, 300);
    struct Case {
        float pixels;
        float speed;  // for a trajectory force of 10
    };
    const Case cases[] = {
        {0, 0}, {15, 0}, {20, 0}, {160, 5}, {230, 7.5f}, {300, 10}, {600, 10}, {5000, 10},
    };
    for (const Case& c : cases) {
        const Vec3 v = Player::LaunchVelocity(Vec2(0, c.pixels), 10, thresholds);
        EXPECT_NEAR(glm::length(v), c.speed, 1e-4f) << c.pixels << " px";
        EXPECT_FALSE(std::isnan(v.y)) << c.pixels << " px";
    }
}

TEST(PlayerAim, DirectionStaysInTheDuelPlane) {
    const Vec2 thresholds(20, 300);
    struct Case {
        Vec2 drag;
        Vec3 direction;
    };
    // Finger moved down (drag y > 0): up. Finger moved left (drag x > 0): toward +z.
    const Case cases[] = {
        {{0, 400}, {0, 1, 0}},
        {{400, 0}, {0, 0, 1}},
        {{-400, 0}, {0, 0, -1}},
        {{300, 300}, {0, 0.70710678f, 0.70710678f}},
        {{-30, -40}, {0, -0.8f, -0.6f}},
    };
    for (const Case& c : cases) {
        const Vec3 v = Player::LaunchVelocity(c.drag, 1, thresholds);
        const Vec3 dir = glm::length(v) > 0 ? glm::normalize(v) : v;
        EXPECT_FLOAT_EQ(v.x, 0);
        EXPECT_NEAR(dir.y, c.direction.y, 1e-5f);
        EXPECT_NEAR(dir.z, c.direction.z, 1e-5f);
    }
}

TEST(PlayerAim, TrajectoryForceScalesAndThresholdsAreConfigurable) {
    EXPECT_NEAR(glm::length(Player::LaunchVelocity(Vec2(0, 300), 14, Vec2(20, 300))), 14, 1e-4f);
    // Thresholds are pixels taken as they are: with (100, 200) a 150 px drag is half strength.
    EXPECT_NEAR(glm::length(Player::LaunchVelocity(Vec2(150, 0), 10, Vec2(100, 200))), 5, 1e-4f);
}
