#include <gtest/gtest.h>

#include <memory>

#include "aiming/FreezeFrameEvent.h"
#include "aiming/TimeScaleEvent.h"
#include "aiming/VostraFreezeFrame.h"
#include "aiming/VostraTimeManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TimeManagerFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    VostraTimeManager* time = nullptr;
    float baseFixed = 0;

    void SetUp() override {
        engine::Time::Reset();
        baseFixed = engine::Time::FixedDeltaTime();
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        time = scene->CreateObject("time")->AddComponent<VostraTimeManager>();
        scene->CreateObject("freeze")->AddComponent<VostraFreezeFrame>();
        app->StepFrame(kFrame);  // Initialization
    }
    void TearDown() override {
        app.reset();
        scene.reset();
        engine::Time::Reset();
    }
    void SlowMo(float i_Scale, float i_Duration, bool i_Lerp = false, float i_Speed = 0, bool i_Infinite = false) {
        TimeScaleEvent::Trigger(TimeScaleMethods::For, i_Scale, i_Duration, i_Lerp, i_Speed, i_Infinite);
    }
    float Step() {
        app->StepFrame(kFrame);
        return engine::Time::TimeScale();
    }
};

TEST_F(TimeManagerFixture, FreezeHoldsZeroThroughTheFrameItRunsOutThenSnapsBack) {
    VostraFreezeFrame::Instance()->FreezeFrame();  // 0.02 s
    EXPECT_FLOAT_EQ(Step(), 0.0f);
    EXPECT_FLOAT_EQ(Step(), 0.0f);  // 0.02 s ran out in this frame, its scale was still taken
    EXPECT_FLOAT_EQ(Step(), 1.0f);  // no lerp after a freeze
    EXPECT_EQ(time->PendingRequests(), 0u);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), baseFixed);
}

TEST_F(TimeManagerFixture, FreezeOverSlowMotionResumesTheSlowMotionWithTheTimeItHadLeft) {
    SlowMo(0.2f, 0.49f);
    int slowFrames = 0;
    for (int i = 0; i < 10; ++i) slowFrames += Step() == 0.2f ? 1 : 0;
    EXPECT_EQ(slowFrames, 10);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), baseFixed * 0.2f);

    FreezeFrameEvent::Trigger(0.09f);  // six frames of freeze, longer than a rounding slip
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Step(), 0.0f);
        // A zero physics step would stall the fixed loop: the slow-motion step stays.
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), baseFixed * 0.2f);
    }
    // 0.49 s = 30 frames of slow motion in all; 10 ran before the freeze and its clock stood still.
    while (Step() == 0.2f) ++slowFrames;
    EXPECT_EQ(slowFrames, 30);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), baseFixed);
}

TEST_F(TimeManagerFixture, InfiniteRequestStaysUntilUnfreezeAndResetClearsEverything) {
    SlowMo(0.3f, 0, false, 0, true);
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.3f);
    TimeScaleEvent::Trigger(TimeScaleMethods::Unfreeze, 0, 0, false, 0, false);
    EXPECT_FLOAT_EQ(Step(), 1.0f);

    SlowMo(0.3f, 0, false, 0, true);
    SlowMo(0.5f, 10);
    EXPECT_FLOAT_EQ(Step(), 0.5f);
    VostraTimeManager::ResetTimeScaleValue();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);  // at once, not on the next frame
    EXPECT_FLOAT_EQ(Step(), 1.0f);
}

TEST_F(TimeManagerFixture, NormalScaleSetDuringSlowMotionTakesOverWhenItEnds) {
    SlowMo(0.2f, 0.09f);
    TimeScaleEvent::Trigger(TimeScaleMethods::Set, 0.5f, 0, false, 0, false);
    EXPECT_FLOAT_EQ(Step(), 0.2f);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), baseFixed * 0.5f);
}

TEST_F(TimeManagerFixture, LerpedSlowMotionMovesAFractionOfTheGapPerFrame) {
    SlowMo(0.2f, 0.2f, true, 1.0f);
    const float first = Step();
    EXPECT_NEAR(first, 1.0f - 0.8f * kFrame, 1e-5f);  // about 1.6 % of the gap
    for (int i = 0; i < 30; ++i) Step();
    // The lerp flag outlives the request: the way back eases too, from somewhere above 0.8.
    EXPECT_GT(engine::Time::TimeScale(), 0.8f);
    EXPECT_LT(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
