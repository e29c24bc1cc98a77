// The rewarded-video button follows the ads manager's availability, reports the request's result
// and the video's outcome, and is blocked or freed by that outcome.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsTestWorld.h"
#include "ui/ExtendedButton_RV.h"

using namespace CorvaneSDKSlim;

namespace {

// The scripted network lets a test set the availability by hand and play the network's part by
// raising the events of a recorded show.
class RewardedButtonTest : public ads_test::AdsWorld {
protected:
    // The network is built and initialised before the button exists, so the button meets a running
    // ads manager from its first frame.
    void SetUp() override {
        AdsWorld::SetUp();
        BuildWithScripted();
        m_App->StepFrame();  // the manager initialises the scripted network
        engine::SceneObject* canvas = m_Scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* o = m_Scene->CreateObject("Claim x3", canvas);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Image>();
        Button = o->AddComponent<ExtendedButton_RV>();
    }
    void SetupButton() {
        // The callbacks keep apart the immediate answer to the request and the later outcome of
        // the video, so a test can tell a refused request from a video closed without reward.
        Button->Setup([&](eRewardVideoCallResult r) { Results.push_back(r); }, [&] { ++Successes; }, [&] { ++Failures; },
                      "LevelCompletedMultiplier");
    }
    // Availability is polled every 2 s.
    void Poll() { m_App->StepSeconds(2.1f); }

    ExtendedButton_RV* Button = nullptr;
    std::vector<eRewardVideoCallResult> Results;
    int Successes = 0, Failures = 0;
};

TEST_F(RewardedButtonTest, InteractableExactlyWhileAVideoIsLoaded) {
    SetupButton();
    EXPECT_FALSE(Button->Interactable());
    // Changing the flag alone does not reach the button; the manager notices it at the next poll.
    m_Scripted->Available = true;
    Poll();
    EXPECT_TRUE(Button->Interactable());
    m_Scripted->Available = false;
    Poll();
    EXPECT_FALSE(Button->Interactable());
}

TEST_F(RewardedButtonTest, ARewardedCloseKeepsTheButtonDisabledWhateverTheAvailability) {
    m_Scripted->Available = true;
    // Polled before the set-up, so the button has to read the current availability when it is set
    // up, as no further event announces it.
    Poll();
    SetupButton();
    ASSERT_TRUE(Button->Interactable());
    Button->Press();
    EXPECT_EQ(Results, std::vector<eRewardVideoCallResult>{eRewardVideoCallResult::Success});
    EXPECT_TRUE(Button->IsShowingAd());
    EXPECT_FALSE(Button->Interactable());
    ASSERT_EQ(m_Scripted->Shows.size(), 1u);
    EXPECT_EQ(m_Scripted->Shows[0].events->PlacementId, "LevelCompletedMultiplier");

    // Stands in for the network closing the video after the reward was earned.
    m_Scripted->Shows[0].events->OnClosed(true);
    EXPECT_EQ(Successes, 1);
    EXPECT_FALSE(Button->IsShowingAd());
    // Going to false and back to true across two polls produces real availability changes, and the
    // button has to ignore both after a rewarded close.
    m_Scripted->Available = false;
    Poll();
    m_Scripted->Available = true;
    Poll();
    EXPECT_FALSE(Button->Interactable());
}

TEST_F(RewardedButtonTest, AnUnrewardedCloseFollowsTheAvailabilityAgain) {
    m_Scripted->Available = true;
    Poll();
    SetupButton();
    Button->Press();
    // No poll follows, so the button takes up the current availability directly when the video
    // closes.
    m_Scripted->Shows[0].events->OnClosed(false);
    EXPECT_EQ(Failures, 1);
    EXPECT_TRUE(Button->Interactable());  // still loaded
    m_Scripted->Available = false;
    Poll();
    EXPECT_FALSE(Button->Interactable());
}

TEST_F(RewardedButtonTest, ARefusedRequestIsReportedAndBlocksUntilTheNextAvailabilityEvent) {
    m_Scripted->Available = true;
    Poll();
    SetupButton();
    // The button still looks available because no poll has run since, while the request itself
    // checks the network's present state and is refused.
    m_Scripted->Available = false;  // gone before the next poll
    Button->Press();
    EXPECT_EQ(Results, std::vector<eRewardVideoCallResult>{eRewardVideoCallResult::RewardVideoIsNotAvailable});
    EXPECT_FALSE(Button->IsShowingAd());
    EXPECT_FALSE(Button->Interactable());
    // The last reported state was already true, so this poll sees no change. Only a poll that
    // reports false, followed by one that reports true, frees the button.
    m_Scripted->Available = true;
    Poll();  // unchanged since the last report: no event
    EXPECT_FALSE(Button->Interactable());
    m_Scripted->Available = false;
    Poll();
    m_Scripted->Available = true;
    Poll();
    EXPECT_TRUE(Button->Interactable());
}

TEST_F(RewardedButtonTest, ResetStopsTheTracking) {
    SetupButton();
    Button->ResetState();
    // An availability change after the reset must not reach the button, and pressing it must not
    // start a request either.
    m_Scripted->Available = true;
    Poll();
    EXPECT_FALSE(Button->Interactable());
    EXPECT_FALSE(Button->IsTrackingAvailability());
    Button->Press();
    EXPECT_TRUE(Results.empty());
}

TEST_F(RewardedButtonTest, AFadingButtonTracksOnlyOnceItsDelayEnds) {
    m_Scripted->Available = true;
    Poll();
    // The tween has a delay of 2 s and a fade of 0.5 s. A video is already loaded, so what keeps
    // the button disabled at first is the delay alone.
    Button->Setup(TweenData(2, 0.5f, engine::Ease::Linear, 0), [&](eRewardVideoCallResult r) { Results.push_back(r); },
                  [] {}, [] {}, "Revive");
    EXPECT_FALSE(Button->Interactable());
    EXPECT_FALSE(Button->IsTrackingAvailability());
    m_App->StepSeconds(1.9f);
    EXPECT_FALSE(Button->Interactable());
    // At 2.1 s the delay is over but the fade runs until 2.5 s, so tracking starts with the fade
    // and does not wait for its end.
    m_App->StepSeconds(0.2f);
    EXPECT_TRUE(Button->IsTrackingAvailability());
    EXPECT_TRUE(Button->Interactable());
}

}  // namespace
