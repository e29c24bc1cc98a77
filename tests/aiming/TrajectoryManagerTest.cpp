/*
 * Checks the points TrajectoryManager writes into a line renderer against a real physics world.
 * The fixture builds a fresh scene, application and default configuration for each test, and tests
 * add boxes where the path should be stopped. A free path is recognised by its full count of 50
 * points, a blocked one by a lower count and a last point on the obstacle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "aiming/TrajectoryManager.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"

using engine::Vec3;

namespace {
// A trajectory manager over a physics world with a floor at y = 0 and, when asked, a wall.
struct TrajectoryFixture : ::testing::Test {
    // The application is built on the scene, so it is declared after it and released before it,
    // here and in TearDown.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>(*scene);
    TrajectoryManager* manager = nullptr;
    engine::LineRenderer* line = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        engine::Scene::SetCurrent(scene.get());
        // A new configuration per test keeps a changed value, such as the iteration limit of 7,
        // from reaching the next test.
        CorvaneSDKSlim::GameConfig::SetInstance(std::make_unique<CorvaneSDKSlim::GameConfig>());
        engine::PhysicsWorld::Attach(*app);
        manager = scene->CreateObject("TrajectoryManager")->AddComponent<TrajectoryManager>();
        line = scene->CreateObject("Line")->AddComponent<engine::LineRenderer>();
    }
    void TearDown() override {
        app.reset();
        scene.reset();
        engine::Scene::SetCurrent(nullptr);
        CorvaneSDKSlim::GameConfig::ResetInstance();
    }
    // i_Size is the full extent: a box centred at y = -0.5 with height 1 has its top at y = 0.
    void Box(const Vec3& i_Centre, const Vec3& i_Size) {
        engine::SceneObject* o = scene->CreateObject("Box");
        o->GetTransform().SetPosition(i_Centre);
        o->AddComponent<engine::BoxCollider>()->SetSize(i_Size);
    }
};

TEST_F(TrajectoryFixture, FreePathHasFiftyStepsStartingAtTheWeapon) {
    const Vec3 start(0, 20, 0);
    manager->ShowTrajectory(start, Vec3(0, 0, 4), line);
    ASSERT_EQ(line->PositionCount(), 50);
    EXPECT_EQ(line->GetPosition(0), start);
    // Each point is one 0.015 s step of the same ballistic flight as the weapon's.
    Vec3 p = start, v(0, 0, 4);
    const Vec3 g = engine::Physics::Gravity();
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(glm::length(line->GetPosition(i) - p), 0, 1e-4f) << "point " << i;
        // Velocity is updated before position, and the order matters: swapping the two lines would
        // shift point 1 by g x 0.015², about 2 mm, well over the 1e-4 tolerance.
        v += g * 0.015f;
        p += v * 0.015f;
    }
    // Fifty points span 49 steps, so z ends at 4 x 0.015 x 49 = 2.94.
    EXPECT_NEAR(line->GetPosition(49).z, 4 * 0.015f * 49, 1e-3f);
}

TEST_F(TrajectoryFixture, IterationLimitComesFromTheConfiguration) {
    CorvaneSDKSlim::GameConfig::Instance()->GamePlay.TrajectoryPathParameters.InterationLimit = 7;
    // Nothing stands in the way here, so only the configured limit can end the path.
    manager->ShowTrajectory(Vec3(0, 20, 0), Vec3(0), line);
    EXPECT_EQ(line->PositionCount(), 7);
}

TEST_F(TrajectoryFixture, ZeroVelocityFallsStraightDownAndStopsAtTheGround) {
    Box(Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    // 0.75 s of fall covers about 2.8 m: from 1 m up the ground is met on the way.
    manager->ShowTrajectory(Vec3(0, 1, 0), Vec3(0), line);
    const int n = line->PositionCount();
    // The fall of 1 m takes about 30 steps, so the count must lie strictly between an immediate
    // hit and the full 50.
    ASSERT_GT(n, 2);
    ASSERT_LT(n, 50);
    for (int i = 0; i < n; ++i) {
        EXPECT_FLOAT_EQ(line->GetPosition(i).x, 0);
        EXPECT_FLOAT_EQ(line->GetPosition(i).z, 0);
    }
    EXPECT_NEAR(line->GetPosition(n - 1).y, 0, 1e-3f) << "the last point is the hit on the ground";
    // From high up nothing is met within the 50 steps.
    manager->ShowTrajectory(Vec3(0, 10, 0), Vec3(0), line);
    EXPECT_EQ(line->PositionCount(), 50);
}

TEST_F(TrajectoryFixture, WallOneStepAwayGivesTheStartAndTheHitPoint) {
    // A wall whose face is 0.1 m ahead: the first 0.15 m step (10 m/s) reaches it.
    Box(Vec3(0, 5, 0.6f), Vec3(4, 4, 1));
    manager->ShowTrajectory(Vec3(0, 5, 0), Vec3(0, 0, 10), line);
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vec3(0, 5, 0));
    // The tolerance separates the hit point at 0.1 from the unclipped end of the step at 0.15.
    EXPECT_NEAR(line->GetPosition(1).z, 0.1f, 1e-3f);
}

TEST_F(TrajectoryFixture, TrailMaskDecidesWhatStopsThePath) {
    engine::SceneObject* o = scene->CreateObject("OtherLayer");
    // The wall is the same as in the previous test and only its layer differs, so a count of 2
    // would mean the mask was ignored. Mask 1 has only bit 0 set; layer 3 would need bit 3, value
    // 8.
    o->SetLayer(3);
    o->GetTransform().SetPosition(Vec3(0, 5, 0.6f));
    o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(4, 4, 1));
    engine::Json data = engine::Json::parse(R"({"m_TrailMask": 1})");
    engine::Reflector r(data, true, "test", "");
    manager->Reflect(r);
    manager->ShowTrajectory(Vec3(0, 5, 0), Vec3(0, 0, 10), line);
    EXPECT_EQ(line->PositionCount(), 50) << "layer 3 is not in the trail mask";
}

TEST_F(TrajectoryFixture, HideEmptiesTheLine) {
    manager->ShowTrajectory(Vec3(0, 20, 0), Vec3(0, 1, 1), line);
    manager->HideTrajectory(line);
    EXPECT_EQ(line->PositionCount(), 0);
    // Has no expectation of its own: the test passes if a null line is tolerated.
    manager->HideTrajectory(nullptr);
}

}  // namespace
