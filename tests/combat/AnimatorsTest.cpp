// The small animation components: start times, tween ids and the game reset, repeated starts
// and continuous spins.
#include <gtest/gtest.h>

#include <memory>

#include "combat/Scaler.h"
#include "combat/SimpleRotator.h"
#include "combat/TextBlinker.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManagerBase.h"

using namespace CorvaneSDKSlim;

namespace {

// Gives each test a fresh scene and application. The clock, the current scene and the tween engine
// are process-wide, so they are reset around each test.
class AnimatorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Scene::SetCurrent(&m_Scene);
    }
    void TearDown() override {
        // Runs while the scene still exists: the tweens act on components in m_Scene, and the
        // shared engine would otherwise carry them into the next test.
        engine::TweenEngine::Get().KillAll();
        engine::Scene::SetCurrent(nullptr);
    }
    // A scaler from 1 to i_Final over 2 s, linear, configured before it wakes.
    Scaler* MakeScaler(float i_Final, float i_StartTime = 0, int i_Id = AnimatorBase::k_NoId, bool i_Reserved = false) {
        // The open batch holds back the waking of the new component until Close, so the fields set
        // in between are in place when it wakes.
        engine::SceneBatch batch(m_Scene);
        auto* s = m_Scene.CreateObject("Pop")->AddComponent<Scaler>();
        s->FinalScale = engine::Vec3(i_Final);
        s->Duration = 2;
        s->StartTime = i_StartTime;
        s->Id = i_Id;
        s->UseReservedTweenID = i_Reserved;
        s->ReservedTweenID = i_Id;
        batch.Close();
        return s;
    }
    float ScaleOf(Scaler* s) { return s->GetTransform().LocalScale().x; }

    // Declared before m_App, which refers to it, so it is destroyed after it.
    engine::Scene m_Scene;
    engine::Application m_App{m_Scene};
};

TEST_F(AnimatorsTest, StartTimeInsideTheRangeSkipsAhead) {
    struct Case {
        float startTime;
        float expectedAfterStart;
    };
    // The start time is a fraction of the range, not seconds: 0.5 gives 1 + 0.5 * (3 - 1) = 2,
    // where half a second of the 2 s would give 1.5. The end points 0 and 1 both leave the scale
    // at its start.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{0.5f, 2}}) {
        Scaler* s = MakeScaler(3, c.startTime);
        s->StartAnimation();
        EXPECT_NEAR(ScaleOf(s), c.expectedAfterStart, 1e-4f) << "start time " << c.startTime;
        s->StopAnimation();
    }
}

TEST_F(AnimatorsTest, TheGameResetRestoresAnimatorsUnlessTheirIdSurvives) {
    Scaler* plain = MakeScaler(3);
    // The same number serves as the tween's id and as the reserved id, which is what lets this one
    // outlive the reset.
    Scaler* keeper = MakeScaler(3, 0, -90, true);
    plain->StartAnimation();
    keeper->StartAnimation();
    EXPECT_FALSE(plain->Tween.HasId());
    EXPECT_EQ(keeper->Tween.Id(), -90);
    // Half of the 2 s, so both scales are near 2 when the reset comes. The plain one has to fall
    // back to 1 and the keeper has to stay above 1.5.
    m_App.StepSeconds(1);
    GameManagerV1::GameManagerBase::OnGameReset.InvokeSafe();
    EXPECT_FLOAT_EQ(ScaleOf(plain), 1.0f);
    EXPECT_GT(ScaleOf(keeper), 1.5f);
}

TEST_F(AnimatorsTest, StartingTwiceCompletesTheFirstTween) {
    Scaler* s = MakeScaler(3);
    s->StartAnimation();
    s->StartAnimation();
    // The second start first brings the running tween to its end at 3, then heads from 3 to 3, so
    // the scale reads 3 without a step.
    EXPECT_FLOAT_EQ(ScaleOf(s), 3.0f);

    Scaler* relative = MakeScaler(1);
    // With IsRelative the final scale is added to the current one: 1 + 1 = 2, then 2 + 1 = 3.
    relative->IsRelative = true;
    relative->StartAnimation();
    relative->StartAnimation();  // the first jumps to 2, the second heads for 3
    m_App.StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(ScaleOf(relative), 3.0f);

    // Goes back to the scale from before the first start, not to the 2 from which the second tween
    // set out.
    relative->ResetValues();
    EXPECT_FLOAT_EQ(ScaleOf(relative), 1.0f);
}

TEST_F(AnimatorsTest, DisablingStopsAtTheEndAndReenablingResetsAndReplays) {
    Scaler* s = MakeScaler(3);
    s->PlayOnEnable = true;
    // PlayOnEnable was set after the component had already been enabled, so it takes an off and on
    // to trigger it.
    s->GetSceneObject().SetActive(false);
    s->GetSceneObject().SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    m_App.StepSeconds(0.5f);
    s->GetSceneObject().SetActive(false);
    // The scale was near 1.5 after half a second; disabling jumps to the final value instead of
    // freezing there.
    EXPECT_FLOAT_EQ(ScaleOf(s), 3.0f);
    s->GetSceneObject().SetActive(true);
    EXPECT_LT(ScaleOf(s), 1.1f);
}

TEST_F(AnimatorsTest, ARotatorOnPhysicsStepsTurnsOnlyThere) {
    auto* spinner = m_Scene.CreateObject("Spinner")->AddComponent<SimpleRotator>();
    spinner->UpdateType = eUpdateType::FixedUpdate;
    spinner->Speed = 90;
    spinner->RotationVector = engine::Vec3(0, 0, 1);
    m_App.StepSeconds(1);
    // The expected angle is built from whole physics steps, since the rotator moves by Speed *
    // FixedDeltaTime in each of them.
    const float steps = std::round(1.0f / engine::Time::FixedDeltaTime());
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().z, 90.0f * steps * engine::Time::FixedDeltaTime(), 2.0f);

    auto* perFrame = m_Scene.CreateObject("Frames")->AddComponent<SimpleRotator>();
    perFrame->UpdateType = eUpdateType::LateUpdate;
    perFrame->Speed = 45;
    m_App.StepSeconds(1);
    EXPECT_NEAR(perFrame->GetTransform().LocalEulerAngles().z, 45.0f, 2.0f);
}

TEST_F(AnimatorsTest, ATextBlinkerWithoutAnyTextMakesNoTween) {
    // Left open until after the check, so the animation is started on a component that has not
    // woken yet.
    engine::SceneBatch batch(m_Scene);
    auto* blinker = m_Scene.CreateObject("NoText")->AddComponent<TextBlinker>();
    blinker->StartAnimation();
    EXPECT_FALSE(blinker->Tween.IsActive());
    batch.Close();
}

}  // namespace
