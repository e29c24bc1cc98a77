/*
 * Feeds made-up pointer events to an InputManager and checks the presses, drags and pinches it
 * reports. Event queues one pointer event and steps a frame, in which the manager reads it and
 * raises its own static events; the fixture's subscriptions collect these for the tests to
 * compare. Pointer positions go in with y down and come out with y up. Pointer state,
 * configuration and subscriptions are process-wide, so the fixture sets them up and clears them
 * for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "aiming/InputManager.h"
#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"

using CorvaneSDKSlim::InputManager;
using engine::PointerEvent;
using engine::Vec2;

namespace {
// An input manager alone, fed injected pointer events on a 540 x 960 screen reporting 0 DPI.
struct InputFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>(*scene);
    InputManager* input = nullptr;
    std::vector<Vec2> downs;
    int ups = 0;
    std::vector<float> zooms, zoomDeltas;

    void SetUp() override {
        engine::Time::Reset();
        engine::Pointer::Reset();
        engine::Pointer::SetScreen(540, 960, 0);
        engine::Scene::SetCurrent(scene.get());
        // A fresh configuration for each test, in place before the manager is created. Tests
        // change its settings freely, and TearDown drops it again.
        CorvaneSDKSlim::GameConfig::SetInstance(std::make_unique<CorvaneSDKSlim::GameConfig>());
        // As the interface system does: the first input hook of a frame begins its pointer events.
        app->AddHook(engine::FrameStage::Input, [](float) {
            // The frame count tells whether the pointer frame has already begun, so BeginFrame
            // runs at most once per frame even if another hook does the same.
            if (engine::Pointer::BegunFrame() != engine::Time::FrameCount()) engine::Pointer::BeginFrame();
        });
        input = scene->CreateObject("InputManager")->AddComponent<InputManager>();
        // Subscribed with the fixture as the key, so TearDown can remove exactly these callbacks.
        InputManager::OnInputDown.Subscribe(this, [this](Vec2 p) { downs.push_back(p); });
        InputManager::OnInputUp.Subscribe(this, [this] { ++ups; });
        InputManager::OnTouchZoom.Subscribe(this, [this](float z) { zooms.push_back(z); });
        InputManager::OnTouchZoomDelta.Subscribe(this, [this](float z) { zoomDeltas.push_back(z); });
    }
    void TearDown() override {
        // The events are static and the callbacks capture this fixture, so one left behind would
        // be called on a destroyed object in a later test.
        InputManager::OnInputDown.UnsubscribeAll(this);
        InputManager::OnInputUp.UnsubscribeAll(this);
        InputManager::OnTouchZoom.UnsubscribeAll(this);
        InputManager::OnTouchZoomDelta.UnsubscribeAll(this);
        // The application refers to the scene and has to go before it.
        app.reset();
        scene.reset();
        engine::Scene::SetCurrent(nullptr);
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::Pointer::Reset();
    }
    // Normally each event gets a frame of its own. With i_Step false it stays queued, so that
    // several can arrive in the same frame.
    void Event(PointerEvent::Type i_Type, int i_Id, Vec2 i_At, bool i_Step = true) {
        engine::Pointer::Push(PointerEvent{i_Type, i_Id, i_At});
        if (i_Step) app->StepFrame();
    }
};

TEST_F(InputFixture, EachPressAndReleaseIsReportedOnceWithYUpPixels) {
    Event(PointerEvent::Type::Down, 0, Vec2(100, 200));
    EXPECT_TRUE(input->IsInputDown());
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], Vec2(100, 760)) << "960 - 200";
    Event(PointerEvent::Type::Move, 0, Vec2(120, 260));
    Event(PointerEvent::Type::Up, 0, Vec2(120, 260));
    EXPECT_FALSE(input->IsInputDown());
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs.size(), 1u);
    // A second finger's release does not end the mouse's press.
    Event(PointerEvent::Type::Down, 0, Vec2(10, 10));
    // Ids tell the pointers apart: 0 is the mouse and 1 a finger, and the press belongs to the one
    // that began it.
    Event(PointerEvent::Type::Down, 1, Vec2(50, 50));
    Event(PointerEvent::Type::Up, 1, Vec2(50, 50));
    EXPECT_TRUE(input->IsInputDown());
    EXPECT_EQ(ups, 1);
}

TEST_F(InputFixture, DragIsMeasuredInNormalizedUnitsWithZeroDpiTakenAs320) {
    EXPECT_FLOAT_EQ(input->FinalDPI(), 320);
    // Different factors for x and y, so that swapped axes or a missing factor would show.
    CorvaneSDKSlim::GameConfig::Instance()->Input.DragSensitivity = Vec2(1, 2);
    Event(PointerEvent::Type::Down, 0, Vec2(100, 500));
    Event(PointerEvent::Type::Move, 0, Vec2(420, 180));
    // 320 px right and 320 px up (y up): one unit each, y doubled by the sensitivity, then the
    // stored value divided by the DPI once more as the property does.
    EXPECT_NEAR(input->Drag().x, 1.0f / 320, 1e-6f);
    EXPECT_NEAR(input->Drag().y, 2.0f / 320, 1e-6f);
    Event(PointerEvent::Type::Up, 0, Vec2(420, 180));
    // The release clears the drag, so nothing is carried into the next press.
    EXPECT_EQ(input->Drag(), Vec2(0));
}

TEST_F(InputFixture, ReportedDpiIsUsedWhenThereIsOne) {
    engine::Pointer::SetScreen(540, 960, 480);
    // The screen is changed after the manager was created, so the event is raised by hand to make
    // it take up the new DPI.
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnScreenChanged.InvokeSafe(540, 960);
    EXPECT_FLOAT_EQ(input->FinalDPI(), 480);
}

TEST_F(InputFixture, PinchZoomsOnlyWhileTheSameTwoFingersStayDown) {
    // Set before the first finger goes down, since the pinch is measured only from events that
    // follow.
    CorvaneSDKSlim::GameConfig::Instance()->Input.CalculateMultiTouch = true;
    Event(PointerEvent::Type::Down, 1, Vec2(100, 400));
    Event(PointerEvent::Type::Down, 2, Vec2(300, 400));
    // The second finger only fixes the starting distance, 300 - 100 = 200 px; a zoom needs a
    // change from that.
    EXPECT_TRUE(zooms.empty());
    Event(PointerEvent::Type::Move, 2, Vec2(364, 400));  // 64 px further apart
    ASSERT_EQ(zooms.size(), 1u);
    const float unit = 64.0f / 320;  // normalized distance change
    EXPECT_NEAR(zooms.back(), unit / 320, 1e-6f);
    // On the first move the total and the change since the last report are the same.
    EXPECT_NEAR(zoomDeltas.back(), unit / 320, 1e-6f);
    Event(PointerEvent::Type::Move, 2, Vec2(396, 400));
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_NEAR(zooms.back(), (96.0f / 320) / 320, 1e-6f) << "zoom counts from where the pinch began";
    // The distance is now 296 px: 96 more than the 200 at the start, but only 32 more than the 264
    // of the previous report. Both are divided by the DPI twice, as the drag is.
    EXPECT_NEAR(zoomDeltas.back(), (32.0f / 320) / 320, 1e-6f);
    // Holding still raises nothing.
    app->StepFrame();
    EXPECT_EQ(zooms.size(), 2u);
    // A third finger restarts the measurement.
    Event(PointerEvent::Type::Down, 3, Vec2(200, 100));
    EXPECT_EQ(zooms.size(), 2u);
    // The zoom falls back to 0 without an event being raised for it.
    EXPECT_FLOAT_EQ(input->TouchZoom(), 0);
    Event(PointerEvent::Type::Move, 2, Vec2(460, 400));
    ASSERT_EQ(zooms.size(), 3u);
    // The restart took 396 - 100 = 296 px as its new base, and 460 - 100 = 360 is 64 more. Counted
    // from the first pinch it would have been 160.
    EXPECT_NEAR(zooms.back(), (64.0f / 320) / 320, 1e-6f) << "measured from the restart";
    // Down to one finger: nothing.
    Event(PointerEvent::Type::Up, 3, Vec2(200, 100));
    Event(PointerEvent::Type::Up, 2, Vec2(460, 400));
    // With a single finger left there is no distance to measure, so the move adds no entry.
    Event(PointerEvent::Type::Move, 1, Vec2(50, 400));
    EXPECT_EQ(zooms.size(), 3u);
}

}  // namespace
