/*
 * Punch, shake and rotation tweens are stepped by hand, and the pose of a Transform is checked on
 * the way and at the end. The start pose is set before the tween is made, because the tween works
 * from it and has to come back to it or add to it. The tweens run with TweenUpdate::Manual, so
 * StepManual alone decides how much time passes. One test skips the engine and calls the punch
 * function directly.
 */
#include <cmath>

#include "TweenFixture.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Oscillation.h"

namespace {

using engine::Ease;
using engine::Quat;
using engine::RotateMode;
using engine::Tween;
using engine::TweenEngine;
using engine::Tweens;
using engine::TweenUpdate;
using engine::Vec3;
using tweentest::TweenFixture;
namespace math = engine::math;

class TweenShapeTest : public TweenFixture {};

bool SameRotation(const Quat& a, const Quat& b) { return math::Angle(a, b) < 0.05f; }

TEST_F(TweenShapeTest, PunchSwingsAndReturnsExactlyToTheStart) {
    // The button press: punch 0.2 over 0.25 s, vibrato 7, elasticity 0.66.
    engine::Transform& t = NewTransform();
    t.SetLocalScale(Vec3(1.5f, 1, 1));
    Tweens::PunchScale(t, Vec3(0.2f), 0.25f, 7, 0.66f).SetUpdate(TweenUpdate::Manual);
    float highest = 0, lowest = 10;
    // Sixteen steps of 1/64 s add up to exactly 0.25 s, the length of the punch, with no rounding.
    // The last step therefore lands on the end, which the exact checks below rely on.
    for (int i = 0; i < 16; ++i) {
        StepManual(tweentest::kStep);
        // The y axis starts at 1, so the bounds below are measured from 1; x starts at 1.5.
        highest = std::max(highest, t.LocalScale().y);
        lowest = std::min(lowest, t.LocalScale().y);
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_LT(lowest, 1.0f);        // elasticity swings it past the start
    // The swing past the start is limited to strength times elasticity: 0.2 * 0.66 = 0.132, so the
    // scale may not fall below 0.868.
    EXPECT_GT(lowest, 1.0f - 0.2f * 0.66f - 1e-4f);
    EXPECT_EQ(t.LocalScale(), Vec3(1.5f, 1, 1));
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);
}

TEST_F(TweenShapeTest, PunchWithoutElasticityNeverCrossesTheStart) {
    for (float time = 0.01f; time < 1.0f; time += 0.01f) {
        const Vec3 offset = engine::oscillation::Punch(Vec3(0, 1, 0), 10, 0.0f, 1.0f, time);
        EXPECT_GE(offset.y, 0.0f) << time;
    }
    // At the full duration the offset is exactly zero, even with an elasticity of 1.
    EXPECT_EQ(engine::oscillation::Punch(Vec3(1), 10, 1, 1, 1.0f), Vec3(0));
}

TEST_F(TweenShapeTest, PunchPositionAndRotationReturnToTheStart) {
    engine::Transform& t = NewTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(math::Euler({0, 30, 0}));
    const Quat startRotation = t.LocalRotation();
    Tweens::PunchPosition(t, {0, 1, 0}, 1, 10, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Manual);
    Tweens::PunchRotation(t, {0, 0, 45}, 1, 10, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Manual);
    // A sixteenth of the tween is early in the first swing, when both offsets are already clearly
    // visible.
    StepManual(0.0625f);
    EXPECT_GT(t.LocalPosition().y, 2.1f);
    EXPECT_FALSE(SameRotation(t.LocalRotation(), startRotation));
    // The total is now 1.0625 s, so this also checks that overshooting the duration still ends on
    // the start pose.
    StepManual(1);
    EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(SameRotation(t.LocalRotation(), startRotation));
}

TEST_F(TweenShapeTest, ShakeStaysWithinItsStrengthEndsAtTheStartAndReplaysFromTheSeed) {
    auto run = [&](uint64_t seed) {
        // Seeding comes before the tween is made, so whatever it draws, at creation or later,
        // comes from this seed.
        engine::Random::Seed(seed);
        engine::Transform& t = NewTransform();
        t.SetLocalPosition({0, 5, 0});
        Tweens::ShakePosition(t, 1, Vec3(0.5f, 0.25f, 0), 10, 90).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Manual);
        std::vector<Vec3> path;
        for (int i = 0; i < 64; ++i) {
            StepManual(tweentest::kStep);
            path.push_back(t.LocalPosition());
            const Vec3 d = t.LocalPosition() - Vec3(0, 5, 0);
            EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(d.y), 0.25f + 1e-5f);
            // A strength of zero on an axis must leave it exactly still, hence no tolerance.
            EXPECT_EQ(d.z, 0);
        }
        EXPECT_EQ(t.LocalPosition(), Vec3(0, 5, 0));
        return path;
    };
    const auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float moved = 0;
    // A shake that hardly moved would also pass the bounds and the return to the start, so the
    // largest distance is checked too.
    for (const Vec3& p : a) moved = std::max(moved, glm::length(p - Vec3(0, 5, 0)));
    EXPECT_GT(moved, 0.1f);
}

TEST_F(TweenShapeTest, RotationModes) {
    struct Case {
        RotateMode mode;
        Vec3 angles;
        float at;  // fraction of the tween
        Quat expected;
    };
    const Quat start = math::Euler({0, 0, 30});
    // FastBeyond360 keeps full turns: a quarter of 720 is 180. The two add modes differ in the
    // side of the product: LocalAxisAdd multiplies on the right of the start, WorldAxisAdd on the
    // left.
    const Case cases[] = {
        {RotateMode::Fast, {0, 90, 0}, 1.0f, math::Euler({0, 90, 0})},
        // Fast takes the short way round: 0 -> 350 passes through 355, not 175.
        {RotateMode::Fast, {0, 350, 30}, 0.5f, math::Euler({0, 355, 30})},
        {RotateMode::FastBeyond360, {0, 720, 30}, 0.25f, math::Euler({0, 180, 30})},
        {RotateMode::LocalAxisAdd, {90, 0, 0}, 1.0f, start * math::Euler({90, 0, 0})},
        {RotateMode::WorldAxisAdd, {90, 0, 0}, 1.0f, math::Euler({90, 0, 0}) * start},
    };
    for (const Case& c : cases) {
        engine::Transform& t = NewTransform();
        t.SetLocalRotation(start);
        Tweens::LocalRotate(t, c.angles, 1, c.mode).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Manual);
        // With a duration of 1 s and a linear ease, the seconds stepped equal the fraction of the
        // tween.
        StepManual(c.at);
        EXPECT_TRUE(SameRotation(t.LocalRotation(), c.expected))
            << engine::EnumName(c.mode) << " at " << c.at << ": off by " << math::Angle(t.LocalRotation(), c.expected);
        // Cases that stop at 0.25 or 0.5 leave a running tween behind, which the next case's step
        // would advance as well.
        TweenEngine::Get().KillAll();
    }
}

TEST_F(TweenShapeTest, WorldRotationAndQuaternionTargets) {
    engine::SceneObject* parent = GetScene().CreateObject("Parent");
    parent->GetTransform().SetLocalRotation(math::Euler({0, 90, 0}));
    engine::Transform& t = GetScene().CreateObject("Child", parent)->GetTransform();
    const Quat target = math::Euler({0, 0, 60});
    Tweens::RotateQuaternion(t, target, 0.5f).SetUpdate(TweenUpdate::Manual);
    StepManual(0.5f);
    EXPECT_TRUE(SameRotation(t.Rotation(), target));
    // Relative quaternion: turn by it from where it is.
    Tweens::LocalRotateQuaternion(t, math::Euler({0, 0, 30}), 0.5f).SetRelative().SetUpdate(TweenUpdate::Manual);
    // Read before the step, while the child still has the rotation the relative turn starts from.
    const Quat before = t.LocalRotation();
    StepManual(0.5f);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), before * math::Euler({0, 0, 30})));
}

TEST_F(TweenShapeTest, WorldMoveUnderAMovedParent) {
    engine::SceneObject* parent = GetScene().CreateObject("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    engine::Transform& t = GetScene().CreateObject("Child", parent)->GetTransform();
    Tweens::Move(t, {0, 1, 0}, 0.5f).SetUpdate(TweenUpdate::Manual);
    StepManual(0.5f);
    EXPECT_NEAR(glm::length(t.Position() - Vec3(0, 1, 0)), 0.0f, 1e-5f);
    // The target is a world position, so under a parent at x = 10 the local x must become 0 - 10 =
    // -10.
    EXPECT_NEAR(t.LocalPosition().x, -10.0f, 1e-5f);
}

}  // namespace
