/*
 * Checks that a Fracture throws its pieces outward, shrinks them away after a delay, and can be
 * reset and broken again. The fixture builds a small fracture from a JSON template in a physics
 * scene and records where each piece sits before anything moves. The tests then break it, step
 * whole frames, and compare the pieces with those records. Time, gravity, random numbers and
 * tweens are shared between tests, so setup and teardown put them in a known state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "damage/Fracture.h"
#include "engine/app/Application.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"

namespace {

using engine::Vec3;

// A fracture of three loose boards, floating (no ground) so nothing but the burst moves them.
class FractureTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(kStep);
        engine::Random::Seed(3);
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::PhysicsWorld::Attach(*app);
        engine::Physics::SetGravity(Vec3(0));
        // The flattened scale sits on the child with the collider, so the board's own scale starts
        // at 1, the value the shrink checks compare with.
        const engine::Json board = {{"components", {{{"type", "Rigidbody"}, {"mass", 0.5}}}},
                                    {"children", {{{"scale", {0.8, 0.1, 0.8}}, {"components", {{{"type", "BoxCollider"}}}}}}}};
        engine::Json pieces = engine::Json::array();
        const Vec3 places[] = {{0, 0.4f, 0}, {0.4f, 0, 0.1f}, {-0.4f, -0.2f, 0}};
        for (int i = 0; i < 3; ++i) {
            engine::Json p = board;
            p["name"] = "Board " + std::to_string(i);
            p["position"] = {places[i].x, places[i].y, places[i].z};
            p["rotation"] = {0, 30 * i, 0};
            pieces.push_back(p);
        }
        const engine::Json fracture = {{"name", "TestFracture"},
                                       {"components", {{{"type", "Fracture"}}}},
                                       {"children", {{{"name", "Pieces"}, {"active", false}, {"children", pieces}}}}};
        root = engine::TemplateLibrary::Build(fracture, "(test)", *scene, nullptr);
        root->GetTransform().SetPosition(Vec3(0, 2, 0));
        fracture_ = root->GetComponent<Fracture>();
        // Recorded in local space and in the order of Bodies(), so index i means the same board in
        // all three lists and moving the root does not matter.
        for (engine::Rigidbody* b : fracture_->Bodies()) {
            placed.push_back(b->GetTransform().LocalPosition());
            turned.push_back(b->GetTransform().LocalRotation());
        }
    }
    void TearDown() override {
        // Tweens are stopped before the scene that holds their targets goes, and the application
        // goes before the scene it was built on.
        engine::TweenEngine::Get().KillAll();
        app.reset();
        scene.reset();
        engine::Physics::SetGravity(Vec3(0, -9.81f, 0));
        engine::Time::Reset();
    }
    // Adding 0.5 rounds to the nearest frame count: 0.5 s is 30 frames, and a quotient just under
    // 54 for 0.9 s does not drop to 53.
    void Seconds(float s) { app->StepFrames(static_cast<int>(s / kStep + 0.5f), kStep); }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    engine::SceneObject* root = nullptr;
    // A plain pointer into the object tree that the scene owns; it is not valid after the scene is
    // reset.
    Fracture* fracture_ = nullptr;
    std::vector<Vec3> placed;
    std::vector<engine::Quat> turned;
};

TEST_F(FractureTest, BurstsFromTheHitPointThenShrinksAwayAfterASecond) {
    ASSERT_EQ(fracture_->Bodies().size(), 3u);
    fracture_->ObjectFracture(10, Vec3(0, 2, 0));
    EXPECT_TRUE(fracture_->Container()->Object().ActiveSelf());
    Seconds(0.5f);
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 moved = fracture_->Bodies()[i]->GetTransform().LocalPosition() - placed[i];
        // The hit point is the root's own position, so a board's local place is also its direction
        // away from the hit. A positive dot product means it moved outward.
        EXPECT_GT(glm::dot(moved, placed[i]), 0) << "board " << i << " flies away from the hit point";
        EXPECT_FLOAT_EQ(fracture_->Bodies()[i]->GetTransform().LocalScale().x, 1);
    }
    // This reaches about 2.1 s after the break, with the shrink under way but not finished; the
    // next wait ends at about 3.3 s.
    Seconds(0.6f + 1.0f);
    const float midway = fracture_->Bodies()[0]->GetTransform().LocalScale().x;
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.95f);
    Seconds(1.2f);
    for (engine::Rigidbody* b : fracture_->Bodies()) EXPECT_NEAR(b->GetTransform().LocalScale().x, 0, 1e-4f);
    EXPECT_TRUE(root->ActiveSelf()) << "the emptied fracture stays until the pools are reset";
}

TEST_F(FractureTest, AReusedFractureStartsFromItsCapturedPlaces) {
    fracture_->ObjectFractureRandom(30);
    Seconds(1.5f);  // flying and already shrinking
    fracture_->ResetBodies();
    EXPECT_FALSE(fracture_->Container()->Object().ActiveSelf());
    for (size_t i = 0; i < 3; ++i) {
        const engine::Transform& t = fracture_->Bodies()[i]->GetTransform();
        EXPECT_NEAR(glm::length(t.LocalPosition() - placed[i]), 0, 1e-5f);
        EXPECT_NEAR(engine::math::Angle(t.LocalRotation(), turned[i]), 0, 0.01f);
        EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
    }
    // The shrink that was running, or still due from the first break, does not reach the new one.
    fracture_->ObjectFractureRandom(30);
    // Stops short of the second break's own one-second delay, so a scale below 1 here could only
    // come from a shrink left over from the first break.
    Seconds(0.9f);
    for (engine::Rigidbody* b : fracture_->Bodies()) EXPECT_FLOAT_EQ(b->GetTransform().LocalScale().x, 1);
    for (engine::Rigidbody* b : fracture_->Bodies()) EXPECT_GT(glm::length(b->Velocity()), 1.0f) << "burst again";
}

}  // namespace
