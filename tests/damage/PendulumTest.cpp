#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "damage/Pendulum.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

using engine::Quat;
using engine::Vec3;
namespace m = engine::math;

constexpr float kStep = 1.0f / 60.0f;

// Tilt about world X of a rotation, in degrees (positive turns up toward +Z).
float TiltAboutX(const Quat& q) { return m::SignedAngle(m::kUp, q * m::kUp, m::kRight); }

TEST(PendulumTest, SwingTurnsAboutXAndWrapsAtTheBounds) {
    struct Case {
        Vec3 start;
        float angle;
        float expectedTilt;
    };
    const Case cases[] = {
        {{0, 0, 0}, 20, 20},
        {{0, 0, 0}, -20, -20},
        {{-10, 0, 0}, 20, 10},   // read back as x = 350, wrapped before the swing
        {{85, 0, 0}, 20, 105},   // past the bound of 100 becomes -255: the same turn
        {{-85, 0, 0}, -20, -105},
    };
    for (const Case& c : cases) {
        const Quat swung = Pendulum::Swing(m::Euler(c.start), c.angle);
        EXPECT_NEAR(TiltAboutX(swung), c.expectedTilt, 0.05f) << "from x = " << c.start.x << " by " << c.angle;
    }
}

class PendulumSwingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        app = std::make_unique<engine::Application>(*scene);
        engine::SceneObject* o = scene->CreateObject("Pendulum");
        pendulum = o->AddComponent<Pendulum>();
    }
    void TearDown() override {
        app.reset();
        scene.reset();
        engine::Time::Reset();
    }
    float Tilt() const { return TiltAboutX(pendulum->GetTransform().Rotation()); }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    Pendulum* pendulum = nullptr;
};

TEST_F(PendulumSwingTest, SwingsTwentyDegreesEitherSideWithAPeriodOfTwoPi) {
    app->StepFrames(1, kStep);
    // The phase offset of 2 starts it at weight (cos 2 + 1) / 2, about 0.29 of the way to -20.
    EXPECT_NEAR(Tilt(), 20 - 40 * (std::cos(2.0f) + 1) / 2, 0.6f);
    float lowest = 90, highest = -90;
    const int period = static_cast<int>(std::round(2 * m::kPi / kStep));
    for (int i = 0; i < period; ++i) {
        app->StepFrames(1, kStep);
        lowest = std::min(lowest, Tilt());
        highest = std::max(highest, Tilt());
    }
    EXPECT_NEAR(highest, 20, 0.3f);
    EXPECT_NEAR(lowest, -20, 0.3f);
    const float before = Tilt();
    app->StepFrames(period, kStep);
    EXPECT_NEAR(Tilt(), before, 0.3f) << "one period later it is back where it was";
}

TEST_F(PendulumSwingTest, KeepsItsYawWhileSwinging) {
    pendulum->GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    app->StepFrames(40, kStep);
    const Vec3 forward = pendulum->GetTransform().Forward();
    // Yawed to face +X, the swing turns the forward axis up or down but never sideways.
    EXPECT_NEAR(forward.z, 0, 1e-4f);
    EXPECT_GT(forward.x, 0.9f);
}

}  // namespace
