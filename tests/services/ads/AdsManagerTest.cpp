/*
 * Checks how the ads manager decides whether a rewarded video may be shown, when it starts its
 * mediation network, and how outcomes get back to the caller. The tests on a scripted network set
 * availability by hand and inspect the recorded shows, which isolates the gates, the start-up
 * timing, the placement rule and the polling. The others run the MAX adapter over a local network
 * with short delays and follow a video from request to callback. In both, time moves only when the
 * test steps the application, so a network must be built and stepped before a request can succeed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AdsTestWorld.h"

namespace ads_test {
namespace {

using R = eRewardVideoCallResult;

struct RefusalCase {
    const char* name;
    bool initialised;
    bool adsEnabled;
    bool rewardVideosEnabled;
    bool available;
    R expected;
    const char* logged;  // nullptr: nothing may be logged
};

// Combines the fixture with WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the one AdsWorld already has.
class AdsManagerRefusals : public AdsWorld, public ::testing::WithParamInterface<RefusalCase> {};

// The gates are checked in this order, each case failing only the gate under test or an earlier one.
TEST_P(AdsManagerRefusals, AnswersWithTheFirstGateThatFails) {
    const RefusalCase& c = GetParam();
    BuildWithScripted();
    if (c.initialised) m_App->StepFrame();  // the zero time-out starts the scripted network
    ASSERT_EQ(m_Ads->IsInit, c.initialised);
    // The switches are set after the start-up frame, because ads disabled beforehand would keep
    // the mediation from starting and the AdsOff case would stop at the earlier gate.
    SetRemote(c.adsEnabled, c.rewardVideosEnabled);
    m_Scripted->Available = c.available;

    // Capturing starts just before the request, so messages from building the world cannot upset
    // the exact comparison.
    LogCapture log;
    const R result = m_Ads->ShowRewardVideo([](const std::string&) {}, "LevelCompleted_ClaimRV");

    EXPECT_EQ(result, c.expected);
    if (c.logged) EXPECT_EQ(log.Text(), std::string("AdsManager : ShowRewardVideo() ") + c.logged + "\n");
    else EXPECT_EQ(log.Text(), "");
    // A refused request must not reach the network at all.
    EXPECT_EQ(m_Scripted->Shows.size(), c.expected == R::Success ? 1u : 0u);
}

// AdsOff also has reward videos off, and NotInitialised has both switches off, so a wrong order of
// checks would return a later gate's answer. The names become part of the test names, where
// GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Gates, AdsManagerRefusals,
    ::testing::Values(
        RefusalCase{"NotInitialised", false, false, false, true, R::AdsMediationNotInitialized, nullptr},
        RefusalCase{"AdsOff", true, false, false, true, R::AdsMediationIsDisabledByRemoteSettings,
                    "Ads Mediation is disabled by RemoteSettings"},
        RefusalCase{"RewardVideosOff", true, true, false, true, R::RewardVideoIsDisabledByRemoteSettings,
                    "RewardVideo is disabled by RemoteSettings"},
        RefusalCase{"NoVideo", true, true, true, false, R::RewardVideoIsNotAvailable, nullptr},
        RefusalCase{"Shown", true, true, true, true, R::Success, nullptr}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(AdsWorld, AdsDisabledAtStartNeverStartsTheMediation) {
    SetRemote(false, true);
    BuildWithScripted();
    // The time-out is zero, so a whole second gives the mediation ample time to start if the
    // switch were ignored.
    m_App->StepSeconds(1.0f);
    EXPECT_EQ(m_Scripted->InitCalls, 0);
    EXPECT_EQ(m_Ads->ShowRewardVideo([](const std::string&) {}, "Debug"), R::AdsMediationNotInitialized);
}

TEST_F(AdsWorld, RemoteConfigurationReportStartsTheMediationOnceAndCancelsTheTimeout) {
    BuildWithScripted(5);
    int initialised = 0;
    AdsManagerBase::OnAdsMediationInitialized.Subscribe(this, [&] { ++initialised; });
    m_App->StepFrame();
    EXPECT_EQ(m_Scripted->InitCalls, 0);  // waiting for the remote values or the time-out

    // The report carries false and still starts the mediation: its arrival is what counts here,
    // not its value.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.InvokeSafe(false);
    EXPECT_TRUE(m_Ads->IsInit);
    // Ten seconds passes the five-second time-out, and a second report follows; neither may start
    // the network again.
    m_App->StepSeconds(10.0f);  // past the time-out
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.InvokeSafe(true);

    EXPECT_EQ(m_Scripted->InitCalls, 1);
    EXPECT_EQ(initialised, 1);
}

TEST_F(AdsWorld, TimeoutStartsTheMediationWhenTheRemoteConfigurationIsSilent) {
    BuildWithScripted(3);
    // 2.9 s and then 3.1 s in total bracket the three-second time-out from both sides.
    m_App->StepSeconds(2.9f);
    EXPECT_EQ(m_Scripted->InitCalls, 0);
    m_App->StepSeconds(0.2f);
    EXPECT_EQ(m_Scripted->InitCalls, 1);
    EXPECT_TRUE(m_Ads->IsInit);
}

// Each request starts from the global subscribers plus its own callbacks; "None" keeps the name.
TEST_F(AdsWorld, NonePlacementKeepsThePreviousPlacementAndDropsThePreviousCallbacks) {
    BuildWithScripted();
    m_App->StepFrame();
    m_Scripted->Available = true;
    std::vector<std::string> seen;
    AdsManagerBase::RewardVideoEventsGlobal.SuccessEvent.Add(
        [&](const std::string& i_Placement) { seen.push_back("global:" + i_Placement); }, this);

    ASSERT_EQ(m_Ads->ShowRewardVideo([&](const std::string& p) { seen.push_back("first:" + p); }, "ShopCashReward"),
              R::Success);
    // The first request is still open when this one is made. "None" takes over its placement, but
    // its callback must not come along, so no "first:" entry may appear.
    ASSERT_EQ(m_Ads->ShowRewardVideo([&](const std::string& p) { seen.push_back("second:" + p); }, "None"), R::Success);
    m_Scripted->Shows.back().events->OnSuccess();

    EXPECT_EQ(seen, (std::vector<std::string>{"global:ShopCashReward", "second:ShopCashReward"}));
    EXPECT_EQ(m_Scripted->Shows.back().events->PlacementId, "ShopCashReward");
}

// Availability is looked at every 2 s and each change is raised once, at the poll after it.
TEST_F(AdsWorld, AvailabilityPollRaisesEachChangeOnceAtTheNextPoll) {
    BuildWithScripted();
    std::vector<std::pair<bool, float>> raised;
    AdsManagerBase::OnRewardVideoAvailabilityChange.Subscribe(
        this, [&](bool i_Available) { raised.emplace_back(i_Available, engine::Time::GameTime()); });
    m_App->StepFrame();  // initialised; the poll counts from here
    const float start = engine::Time::GameTime();
    m_Scripted->Available = true;

    m_App->StepSeconds(1.9f);
    EXPECT_TRUE(raised.empty());
    // The total is now 2.1 s, just past the first poll. The change is stamped near 2 s, with a
    // tolerance of a few frames.
    m_App->StepSeconds(0.2f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(raised[0].first);
    EXPECT_NEAR(raised[0].second - start, 2.0f, 0.05f);

    // Time moves from 2.1 s to 8.1 s, over the polls at 4, 6 and 8 s. The next step of 2 s then
    // crosses the one at 10 s.
    m_App->StepSeconds(6.0f);  // three more polls, no change
    EXPECT_EQ(raised.size(), 1u);

    m_Scripted->Available = false;
    m_App->StepSeconds(2.0f);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_FALSE(raised[1].first);
}

// The whole path over the local network: a video watched to the end, or skipped.
struct WatchCase {
    const char* name;
    bool skip;
    // Callback names with their placement, in the order they must arrive; the close entry ends in
    // 1 if the reward was earned and 0 if not.
    std::vector<std::string> expected;
    int watchedDelta;
};

class AdsManagerWatch : public AdsWorld, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(AdsManagerWatch, OutcomeReachesTheCallbacksWithThePlacementOnTheMainThread) {
    const WatchCase& c = GetParam();
    BuildWithMax(FastNetwork());
    ASSERT_TRUE(UntilVideoOffered());
    const int watchedBefore = m_Storage->TotalVideosWatched();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    bool allOnMain = true;
    // The thread is checked inside each callback, since the local network may finish its work
    // elsewhere and game code expects its callbacks on the thread that steps the application.
    auto note = [&](std::string i_What) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        seen.push_back(std::move(i_What));
    };

    const R result = m_Ads->ShowRewardVideo([&](const std::string& p) { note("success:" + p); }, "LevelCompleted_ClaimRV",
                                            [&](const std::string& p) { note("open:" + p); },
                                            [&](const std::string& p, bool ok) { note("close:" + p + (ok ? ":1" : ":0")); },
                                            [&](const std::string& p, const IAdNetworkError&) { note("fail:" + p); });
    ASSERT_EQ(result, R::Success);
    // Skipping needs a video that is already playing, so the test waits for that first.
    ASSERT_TRUE(StepUntil([&] { return m_Client->IsVideoPlaying(); }, 1.0f));
    if (c.skip) {
        m_App->StepSeconds(1.0f);
        ASSERT_TRUE(m_Client->Skip());
    }
    // Waiting for the expected number and then a second longer catches both a missing callback and
    // a surplus one.
    ASSERT_TRUE(StepUntil([&] { return seen.size() == c.expected.size(); }, 10.0f));
    m_App->StepSeconds(1.0f);  // nothing further arrives

    EXPECT_EQ(seen, c.expected);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(m_Storage->TotalVideosWatched(), watchedBefore + c.watchedDelta);
}

// A skipped video closes with 0, with neither a success nor a fail callback, and leaves the
// watched count unchanged.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsManagerWatch,
    ::testing::Values(WatchCase{"WatchedToTheEnd", false,
                                {"open:LevelCompleted_ClaimRV", "success:LevelCompleted_ClaimRV",
                                 "close:LevelCompleted_ClaimRV:1"},
                                1},
                      WatchCase{"Skipped", true, {"open:LevelCompleted_ClaimRV", "close:LevelCompleted_ClaimRV:0"}, 0}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(AdsWorld, GameFormCallsTheSuccessOrTheFailAction) {
    BuildWithMax(FastNetwork());
    ASSERT_TRUE(UntilVideoOffered());
    int success = 0, fail = 0;
    ASSERT_EQ(m_Ads->ShowRewardVideo([&] { ++success; }, [&] { ++fail; }, "Unlock Skin"), R::Success);
    ASSERT_TRUE(StepUntil([&] { return success + fail > 0; }, 10.0f));
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);

    // The next video is loaded at once after the close; skip it this time.
    ASSERT_TRUE(StepUntil([&] { return m_Ads->IsRewardVideoLoaded(); }, 5.0f));
    // In this form the skip does call the fail action, unlike the placement form, where it shows
    // only as a close without reward.
    ASSERT_EQ(m_Ads->ShowRewardVideo([&] { ++success; }, [&] { ++fail; }, "Unlock Skin"), R::Success);
    ASSERT_TRUE(StepUntil([&] { return m_Client->IsVideoPlaying(); }, 1.0f));
    m_Client->Skip();
    // The counters carry over from the first video, whose success already made the sum 1, so the
    // second outcome is in once it exceeds 1.
    ASSERT_TRUE(StepUntil([&] { return success + fail > 1; }, 5.0f));
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1);
}

}  // namespace
}  // namespace ads_test
