#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "autoplay/ShotSearch.h"

namespace {

// The preview without an arena: free flight for 4.5 s, or up to a wall at z = i_WallZ.
ShotSearch::Preview FreeFlight(const ShotSearch::Input& i_Input, float i_WallZ = 1e9f, float i_WallTop = 0) {
    return [=](const engine::Vec3& s, const engine::Vec3& v0, std::vector<engine::Vec3>& out) {
        out.clear();
        engine::Vec3 p = s, v = v0;
        for (int i = 0; i < 300; ++i) {
            v += i_Input.Gravity * 0.015f;
            const engine::Vec3 next = p + v * 0.015f;
            out.push_back(p);
            if (next.z >= i_WallZ && p.z < i_WallZ && next.y < i_WallTop) {
                out.push_back({0, next.y, i_WallZ});
                return;
            }
            p = next;
        }
    };
}

TEST(ShotSearchTest, FindsAThrowThatReachesTheTarget) {
    ShotSearch::Input in;
    in.Start = {0, 1.2f, -3};
    in.Target = {0, 0.9f, 3};
    in.TrajectoryForce = 11;
    const ShotSearch::Plan plan = ShotSearch::Find(in, FreeFlight(in));
    EXPECT_LT(plan.MissDistance, 0.1f);
    EXPECT_GT(plan.AngleDegrees, -40.0f);
    EXPECT_LT(plan.AngleDegrees, 90.0f);
    // The plan's own launch really passes that close.
    std::vector<engine::Vec3> path;
    FreeFlight(in)(in.Start, ShotSearch::Velocity(in, plan.AngleDegrees, plan.DragPixels), path);
    EXPECT_NEAR(ShotSearch::MissDistance(path, in.Target), plan.MissDistance, 1e-4f);
}

TEST(ShotSearchTest, LobsOverAWallAndAimsTheOtherWay) {
    ShotSearch::Input in;
    in.Start = {0, 1.2f, 3};
    in.Target = {0, 0.9f, -3};
    in.TrajectoryForce = 12;
    // The same throw towards +z over a 3 m wall half-way.
    ShotSearch::Input mirrored = in;
    mirrored.Start.z = -3;
    mirrored.Target.z = 3;
    const ShotSearch::Plan direct = ShotSearch::Find(in, FreeFlight(in));
    EXPECT_GT(direct.AngleDegrees, 90.0f);  // towards -z
    const ShotSearch::Plan lob = ShotSearch::Find(mirrored, FreeFlight(mirrored, 0, 3));
    EXPECT_LT(lob.MissDistance, 0.3f);
    std::vector<engine::Vec3> path;
    FreeFlight(mirrored, 0, 3)(mirrored.Start, ShotSearch::Velocity(mirrored, lob.AngleDegrees, lob.DragPixels), path);
    EXPECT_GT(path.back().z, 0.0f);  // it cleared the wall
}

TEST(ShotSearchTest, DragVectorPointsAlongTheThrow) {
    const engine::Vec2 up = ShotSearch::DragVector(90, 100);
    EXPECT_NEAR(up.x, 0, 1e-4f);
    EXPECT_NEAR(up.y, 100, 1e-4f);
    ShotSearch::Input in;
    in.TrajectoryForce = 10;
    // Below the 20-pixel threshold a drag has no strength; 300 pixels or more is full strength.
    EXPECT_NEAR(glm::length(ShotSearch::Velocity(in, 30, 15)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(ShotSearch::Velocity(in, 30, 600)), 10, 1e-4f);
    const engine::Vec3 v = ShotSearch::Velocity(in, 0, 300);
    EXPECT_NEAR(v.z, 10, 1e-4f);
    EXPECT_EQ(v.x, 0);
}

}  // namespace
