// The shipped menu settings give every button its press feedback: a press punches the button's
// scale and asks for a haptic pulse; this machine has no haptic motor, which is said in one log
// line however many buttons are pressed.
#include <gtest/gtest.h>

#include "engine/input/Pointer.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "harness/GameHarness.h"
#include "services/HapticTypes.h"
#include "services/ads/AdsTestWorld.h"
#include "ui/MenuManager.h"
#include "ui/MenuSettings.h"

namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t CountLogMentions(const std::string& i_Text, const std::string& i_Part) {
    size_t n = 0;
    for (size_t at = i_Text.find(i_Part); at != std::string::npos; at = i_Text.find(i_Part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(ShippedButtonFeedback, APressPunchesTheButtonAndAsksForOnePulse) {
    testing_harness::GameHarness game;
    ASSERT_TRUE(CorvaneSDKSlim::MenuSettings().ExtendedButtonCanDoScaleAnim);
    ASSERT_TRUE(CorvaneSDKSlim::MenuSettings().ExtendedButtonCanDoHaptics);
    ASSERT_TRUE(game.Until([] { return CorvaneSDKSlim::MenuManager::Instance()->IsScreenOpened("Screen_Welcome"); }, 3));
    game.Seconds(0.5f);
    // Installed before the first press, so the single "no haptic device" line cannot be missed. It
    // is destroyed before the game and puts the earlier logger back.
    ads_test::LogCapture log;
    // Starting from zero lets the request count be compared directly with the press number below.
    engine::Haptics::ResetCounters();

    engine::SceneObject* button = engine::UiTestDriver::FindActive("Flag Button");
    ASSERT_NE(button, nullptr);
    engine::Vec2 centre;
    ASSERT_TRUE(engine::UiTestDriver::CenterOf("Flag Button", centre));
    for (int press = 1; press <= 3; ++press) {
        engine::PointerEvent down;
        down.type = engine::PointerEvent::Type::Down;
        down.position = centre;
        // The event is delivered on the next frame; the five frames stepped afterwards cover that
        // one and give the punch time to move the scale.
        engine::UiSystem::Current()->SchedulePointer(down, engine::Time::FrameCount() + 1);
        game.Frames(5);
        const engine::Vec3 pressed = button->GetTransform().LocalScale();
        EXPECT_GT(glm::length(pressed - engine::Vec3(1)), 0.01f) << "press " << press << " did not punch the button";
        // The count is cumulative, so it reads 1, 2 and 3 over the loop. Requests are counted even
        // without a motor.
        EXPECT_EQ(engine::Haptics::PatternRequests(static_cast<int>(HapticTypes::Selection)), static_cast<size_t>(press));

        // Copying the press keeps its position, so the release lands on the same button.
        engine::PointerEvent up = down;
        up.type = engine::PointerEvent::Type::Up;
        engine::UiSystem::Current()->SchedulePointer(up, engine::Time::FrameCount() + 1);
        game.Frames(2);
        EXPECT_EQ(button->GetTransform().LocalScale(), engine::Vec3(1)) << "a release snaps back";
    }
    // Three presses made three requests, yet the missing device is logged once.
    EXPECT_EQ(CountLogMentions(log.Text(), "no haptic device"), 1u) << log.Text();
}
