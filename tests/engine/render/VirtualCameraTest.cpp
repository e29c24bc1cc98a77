/*
 * Checks how a CameraBrain moves the real camera from virtual cameras and adds shakes on top.
 * Tests place virtual cameras in the scene, step the Application and then compare the camera's
 * position, direction and field of view with the expected ones. Blend tests use a one-second blend
 * so that elapsed time reads as a fraction, while others cut so that the goal is reached without
 * waiting. Impulses and the clock are static state outside the scene, so the order of resetting,
 * adding and advancing matters; the final test covers what happens to impulses when their scene
 * goes away.
 */
#include <gtest/gtest.h>

#include "RenderTestKit.h"
#include "engine/app/Application.h"
#include "engine/assets/Reflector.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraImpulses.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using engine::CameraBrain;
using engine::Vec3;
using engine::VirtualCamera;

namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // Impulses are held statically, so one left by an earlier test would shake this camera
        // too.
        engine::CameraImpulses::Clear();
        auto* o = m_Scene.CreateObject("Main Camera");
        o->GetTransform().SetPosition(Vec3(0, 0, -20));
        m_Camera = o->AddComponent<engine::Camera>();
        m_Brain = o->AddComponent<CameraBrain>();
        m_Brain->SetBlendTime(1.0f);
        // Linear keeps the expected values simple: half the time is half the way. Tests of other
        // styles replace it.
        m_Brain->SetBlendStyle(CameraBrain::BlendStyle::Linear);
    }
    void TearDown() override { engine::CameraImpulses::Clear(); }

    VirtualCamera* MakeVcam(const char* i_Name, int i_Priority, const Vec3& i_Position, float i_Fov = 60) {
        auto* o = m_Scene.CreateObject(i_Name);
        o->GetTransform().SetPosition(i_Position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->SetPriority(i_Priority);
        v->SetFieldOfView(i_Fov);
        return v;
    }
    Vec3 CameraPosition() const { return m_Camera->GetTransform().Position(); }
    void Seconds(float s) { m_App.StepSeconds(s, 1.0f / 60.0f); }

    engine::Scene m_Scene;
    // Must follow the scene it refers to, so that it is built after it and destroyed before it.
    engine::Application m_App{m_Scene};
    engine::Camera* m_Camera = nullptr;
    CameraBrain* m_Brain = nullptr;
};

using rendertest::ExpectNear;

TEST_F(CameraBrainTest, HighestPriorityLiveCameraWinsAndTiesGoToTheLastEnabled) {
    m_Brain->SetBlendStyle(CameraBrain::BlendStyle::Cut);
    auto* low = MakeVcam("low", 5, Vec3(1, 0, 0));
    auto* high = MakeVcam("high", 10, Vec3(2, 0, 0));
    auto* tie = MakeVcam("tie", 10, Vec3(3, 0, 0));
    // The steps are cumulative: each change applies to the state left by the one before, so their
    // order is part of the test.
    struct Step {
        std::function<void()> change;
        // Read after the change has run, so it must never name a camera that step destroys.
        VirtualCamera* expected;
    } steps[] = {
        {[] {}, tie},                                         // equal priority: enabled last
        {[&] { tie->SetEnabled(false); }, high},
        {[&] { high->GetSceneObject().SetActive(false); }, low},
        {[&] { high->GetSceneObject().SetActive(true); }, high},  // re-enabled: now the latest of the tied
        {[&] { tie->SetEnabled(true); }, tie},
        {[&] { low->SetPriority(20); }, low},
        {[&] { m_Scene.Destroy(low->GetSceneObject()); }, tie},
    };
    for (auto& s : steps) {
        s.change();
        m_App.StepFrames(2);
        EXPECT_EQ(m_Brain->ActiveVirtualCamera(), s.expected);
        ExpectNear(CameraPosition(), s.expected->GetTransform().Position(), 1e-5f);
    }
}

TEST_F(CameraBrainTest, BlendsFromWhereTheCameraWasOverTheBlendTime) {
    auto* v = MakeVcam("gameplay", 10, Vec3(10, 0, 0), 40);
    // Read before the first frame, because the brain moves the camera as soon as frames run. The
    // blend goes from (0, 0, -20) to (10, 0, 0), passing (5, 0, -10) half-way.
    const Vec3 start = CameraPosition();
    Seconds(0.5f);
    EXPECT_TRUE(m_Brain->IsBlending());
    // Linear: half-way after half the blend, in position and lens.
    ExpectNear(CameraPosition(), glm::mix(start, Vec3(10, 0, 0), 0.5f), 0.2f);
    EXPECT_NEAR(m_Camera->FieldOfView(), 50, 1.0f);
    // 1.1 s in total, past the one-second blend, so the goal must be met almost exactly.
    Seconds(0.6f);
    EXPECT_FALSE(m_Brain->IsBlending());
    ExpectNear(CameraPosition(), Vec3(10, 0, 0), 1e-5f);
    EXPECT_NEAR(m_Camera->FieldOfView(), 40, 1e-4f);

    // Switching it off with nothing else live leaves the camera where it is.
    v->SetEnabled(false);
    Seconds(0.5f);
    ExpectNear(CameraPosition(), Vec3(10, 0, 0), 1e-5f);
}

TEST_F(CameraBrainTest, EaseInOutStartsAndEndsSlowly) {
    m_Brain->SetBlendStyle(CameraBrain::BlendStyle::EaseInOut);
    MakeVcam("v", 10, Vec3(0, 0, 0));
    m_App.StepFrames(6);  // 0.1 s: linear would be 10 % of the way
    // The camera travels from z = -20 to z = 0, so this is the fraction covered: z = -19 would be
    // 0.05.
    const float early = (CameraPosition().z + 20) / 20;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.05f);
    // Half the blend time has now passed, where a symmetric ease is back at half the distance.
    Seconds(0.4f);
    EXPECT_NEAR((CameraPosition().z + 20) / 20, 0.5f, 0.03f);
}

TEST_F(CameraBrainTest, FollowWithOffsetDampingAndLookAt) {
    m_Brain->SetBlendStyle(CameraBrain::BlendStyle::Cut);
    auto* target = m_Scene.CreateObject("Player");
    target->GetTransform().SetPosition(Vec3(0, 1, 0));
    auto* v = MakeVcam("win", 10, Vec3(0));
    v->SetFollow(&target->GetTransform());
    v->SetFollowOffset(Vec3(-6, 1, 0));
    v->SetLookAt(&target->GetTransform());
    v->SetDamping(0.25f);
    m_App.StepFrames(1);
    // Going live lands on the goal at once, facing the target.
    ExpectNear(CameraPosition(), Vec3(-6, 2, 0), 1e-5f);
    // From (-6, 2, 0) the target at (0, 1, 0) lies in direction (6, -1, 0).
    ExpectNear(m_Camera->GetTransform().Forward(), glm::normalize(Vec3(6, -1, 0)), 1e-4f);

    target->GetTransform().SetPosition(Vec3(0, 1, 4));
    Seconds(0.25f);  // one damping time: about 63 % of the 4 units
    // Exponential damping leaves 1/e of the gap after one damping time, so about 4 * 0.632 = 2.53
    // units are covered.
    EXPECT_NEAR(CameraPosition().z, 4 * (1 - std::exp(-1.0f)), 0.1f);
    // Thirteen damping times in total leave about 0.00001 of a unit, well inside the tolerance
    // below.
    Seconds(3.0f);
    ExpectNear(CameraPosition(), Vec3(-6, 2, 4), 1e-3f);

    // A destroyed target stops being followed instead of dangling.
    m_Scene.Destroy(*target);
    m_App.StepFrames(2);
    EXPECT_EQ(v->Follow(), nullptr);
    EXPECT_EQ(v->LookAt(), nullptr);
}

TEST_F(CameraBrainTest, FollowTargetByNameFromData) {
    m_Brain->SetBlendStyle(CameraBrain::BlendStyle::Cut);
    m_Scene.CreateObject("AI Pos")->GetTransform().SetPosition(Vec3(0, 0, 5));
    auto v = std::make_unique<VirtualCamera>();
    engine::Json data = engine::Json::parse(R"({ "priority": 3, "follow": "AI Pos", "followOffset": [-8, 0, 0] })");
    engine::Reflector r(data, true, "test", "");
    // The data holds the target's name, not a pointer, so it can be read before the component
    // belongs to a scene. Once attached, the target at z = 5 plus the offset gives (-8, 0, 5).
    v->Reflect(r);
    r.CheckUnclaimed();
    m_Scene.CreateObject("vcam")->AddComponent(std::move(v));
    m_App.StepFrames(1);
    ExpectNear(CameraPosition(), Vec3(-8, 0, 5), 1e-5f);
}

TEST_F(CameraBrainTest, ImpulsesShakeAndDecayToNothing) {
    m_Brain->SetBlendStyle(CameraBrain::BlendStyle::Cut);
    MakeVcam("v", 10, Vec3(0, 0, 0));
    auto* src = m_Scene.CreateObject("shaker")->AddComponent<engine::ImpulseSource>();
    // Attack, sustain and decay are 0.02, 0.1 and 0.3 s, so the shake lasts 0.42 s in total.
    src->Definition() = engine::ImpulseDefinition{1, 15, 0.02f, 0.1f, 0.3f, 0, false};
    m_App.StepFrames(1);
    src->GenerateImpulse(Vec3(0, 0.5f, 0));
    float largest = 0;
    for (int i = 0; i < 20; ++i) {  // a third of a second: attack, sustain and part of the decay
        m_App.StepFrames(1);
        // The wave swings through zero, so a single sample could miss it; the largest over 20
        // frames is kept.
        largest = std::max(largest, glm::length(m_Brain->ShakeOffset()));
    }
    EXPECT_GT(largest, 0.2f);
    EXPECT_LE(largest, 0.5f * 1.3f + 1e-4f);  // the wave stays within the velocity's reach
    // About 0.83 s after the impulse, twice its length, it must have been dropped from the list.
    Seconds(0.5f);
    EXPECT_EQ(engine::CameraImpulses::ActiveCount(), 0);
    EXPECT_EQ(m_Brain->ShakeOffset(), Vec3(0));
    ExpectNear(CameraPosition(), Vec3(0), 1e-6f);  // no drift left behind
}

TEST(ImpulseDefinition, EnvelopeRisesHoldsAndDecaysToZero) {
    const engine::ImpulseDefinition d{1, 10, 0.1f, 0.2f, 0.4f, 0, false};
    // The value rises until 0.1, holds until 0.3 and reaches zero at 0.7. Half-way through the
    // decay, at 0.5, it is 0.25 and not 0.5: the fall follows the square of the time left. Times
    // before the start and after the end give 0.
    struct Case {
        float t, expected;
    } cases[] = {{-0.1f, 0}, {0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.25f, 1}, {0.3f, 1}, {0.5f, 0.25f}, {0.7f, 0}, {2, 0}};
    for (const Case& c : cases) EXPECT_NEAR(d.Envelope(c.t), c.expected, 1e-4f) << c.t;
    float last = 1;
    for (float t = 0.3f; t <= 0.7f; t += 0.01f) {
        EXPECT_LE(d.Envelope(t), last + 1e-6f);
        last = d.Envelope(t);
    }
}

TEST_F(CameraBrainTest, ImpulsesFadeWithDistanceWhenDissipating) {
    // No attack, so the impulse has full strength at once, and it fades out over a distance of 10:
    // half is left at 5 and nothing at 20.
    engine::ImpulseDefinition d{1, 10, 0, 1, 1, 10, false};
    engine::CameraImpulses::Add(d, Vec3(0), Vec3(0, 1, 0));
    // Moves the clock past the moment of the impulse, so the wave is sampled after its start.
    engine::Time::BeginFrame(0.013f);
    const Vec3 near = engine::CameraImpulses::Sum(Vec3(0));
    const Vec3 half = engine::CameraImpulses::Sum(Vec3(5, 0, 0));
    const Vec3 far = engine::CameraImpulses::Sum(Vec3(20, 0, 0));
    EXPECT_GT(glm::length(near), 0.0f);
    EXPECT_NEAR(glm::length(half), glm::length(near) * 0.5f, 1e-5f);
    EXPECT_EQ(far, Vec3(0));
}

// A game torn down with a shake still running must not hand it to the next game: its clock
// starts again from zero, so a leftover would wake up there, and the phases of the next game's
// shakes would differ from a fresh process's.
TEST(CameraImpulses, AGoneSceneTakesItsImpulsesAndTheNextShakesAsInAFreshRun) {
    const engine::ImpulseDefinition d{1, 10, 0, 1, 1, 0, false};
    // The sum is worked out before the local scene is destroyed, so the result still includes the
    // impulse although the scene's end removes it.
    auto shakeAfterOneFrame = [&] {
        engine::Time::Reset();
        engine::Scene scene;
        engine::CameraImpulses::Add(d, Vec3(0), Vec3(0, 1, 0));
        engine::Time::BeginFrame(0.013f);
        return engine::CameraImpulses::Sum(Vec3(0));
    };
    engine::CameraImpulses::Clear();
    const Vec3 fresh = shakeAfterOneFrame();
    // Nothing called Clear after the shake, so the scene's destruction must have emptied the list.
    EXPECT_EQ(engine::CameraImpulses::ActiveCount(), 0);
    {
        // Torn down while its shake still runs.
        engine::Time::Reset();
        engine::Scene scene;
        engine::CameraImpulses::Add(d, Vec3(0), Vec3(0, 1, 0));
        engine::Time::BeginFrame(3.0f);
    }
    EXPECT_EQ(engine::CameraImpulses::ActiveCount(), 0);
    // Compared exactly: a leftover impulse or a phase carried over from the earlier scenes would
    // change the sum.
    EXPECT_EQ(shakeAfterOneFrame(), fresh);
}

}  // namespace
