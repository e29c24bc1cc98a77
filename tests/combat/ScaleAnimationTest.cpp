/*
 * Checks how a list of scale steps adds up its length and how ScaleAnimator plays such a list on a
 * transform. The first test needs only the data object. The other runs in a fixture whose
 * Application advances the scene, reading the scale between advances to see which step is playing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/ScaleAnimationArrayData.h"
#include "combat/ScaleAnimator.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"

using engine::Vec3;

TEST(ScaleAnimationArrayData, FullTimeCountsNegativeDelaysAsNone) {
    ScaleAnimationArrayData empty;
    EXPECT_EQ(empty.FullTime(), 0);
    ScaleAnimationArrayData steps;
    // The total is 0.25 + 0.5 + 0.5 = 1.25 s; the delay of -3 adds 0 instead of shortening it.
    steps.m_Steps = {{Vec3(2), 0.5f, engine::Ease::Linear, 0.25f}, {Vec3(1), 0.5f, engine::Ease::Linear, -3}};
    EXPECT_FLOAT_EQ(steps.FullTime(), 1.25f);
    EXPECT_EQ(steps.StepCount(), 2);
}

namespace {
class ScaleAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(2);
        engine::Scene::SetCurrent(&scene);
    }
    void TearDown() override {
        // Tweens live in a global engine, while the scene is destroyed only after TearDown, so
        // they are ended while their targets still exist.
        engine::TweenEngine::Get().KillAll();
        engine::Time::Reset();
    }
    engine::Scene scene;
    engine::Application app{scene};
};

// Steps play one after another, each after its delay; from zero scale, in unscaled time when asked.
TEST_F(ScaleAnimatorTest, StepsPlayInOrderFromZeroIgnoringTimeScale) {
    auto* animator = scene.CreateObject("Pop")->AddComponent<ScaleAnimator>();
    animator->m_StartAtZeroScale = true;
    animator->m_DontUseTimeScale = true;
    animator->m_ShouldRotate = true;
    animator->m_RandomRotation = {10, 20};
    animator->m_ScaleAnimationArray.m_Steps = {{Vec3(2), 0.5f, engine::Ease::Linear, 0},
                                               {Vec3(1), 0.5f, engine::Ease::Linear, 0.5f}};
    engine::Time::SetTimeScale(0.25f);
    animator->Animate();
    // An angle may read back as 345; remainder turns that into -15, and fabs leaves 15 to compare
    // with the range.
    const float tilt = std::fabs(std::remainder(animator->GetTransform().LocalEulerAngles().z, 360.0f));
    EXPECT_GE(tilt, 10 - 0.01f);
    EXPECT_LE(tilt, 20 + 0.01f);
    EXPECT_EQ(animator->GetTransform().LocalScale(), Vec3(0));
    // Halfway through the first step, 0 to 2 gives 1. With the time scale of 0.25 applied it would
    // be only about 0.25.
    app.StepSeconds(0.25f);
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 1, 0.1f);
    app.StepSeconds(0.5f);  // inside the second step's delay
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 2, 0.05f);
    app.StepSeconds(0.8f);
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 1, 0.01f);
}

}  // namespace
