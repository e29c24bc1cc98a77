#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/MediationLocalClient.h"

namespace {

using engine::MediationLocalClient;

// Records the callbacks in order, with whether each came on the test's own thread.
struct Recorder {
    // Callbacks arrive on another thread, so the list and the flag are changed only under this
    // lock.
    std::mutex lock;
    std::vector<std::string> events;
    bool anyOnCaller = false;
    // Holds the thread that constructs the recorder, so it has to be created on the test's own
    // thread for the comparison to mean anything.
    std::thread::id caller = std::this_thread::get_id();

    void Note(std::string i_Event) {
        std::lock_guard l(lock);
        // Once set, the flag stays set, so one callback on the wrong thread is enough to fail the
        // test at its end.
        anyOnCaller = anyOnCaller || std::this_thread::get_id() == caller;
        events.push_back(std::move(i_Event));
    }
    // Unit and error code become part of the text, so comparing strings checks the kind of event,
    // its unit and its code together.
    void Attach(MediationLocalClient& c) {
        c.OnSdkInitializedEvent.Subscribe(this, [this](engine::MediationConsentDialogState) { Note("initialised"); });
        c.OnRewardedAdLoadedEvent.Subscribe(this, [this](const std::string& u) { Note("loaded:" + u); });
        c.OnRewardedAdLoadFailedEvent.Subscribe(
            this, [this](const std::string& u, int code) { Note("loadFailed:" + u + ":" + std::to_string(code)); });
        c.OnRewardedAdDisplayFailedEvent.Subscribe(
            this, [this](const std::string& u, int code) { Note("displayFailed:" + u + ":" + std::to_string(code)); });
        c.OnRewardedAdDisplayedEvent.Subscribe(this, [this](const std::string& u) { Note("displayed:" + u); });
        c.OnRewardedAdReceivedRewardEvent.Subscribe(this, [this](const std::string& u) { Note("reward:" + u); });
        c.OnRewardedAdHiddenEvent.Subscribe(this, [this](const std::string& u) { Note("hidden:" + u); });
    }
};

// These are the ways a video can end: time runs out, Skip ends it without a reward, or Finish
// completes it immediately with one.
enum class Viewer { WatchesToTheEnd, SkipsHalfway, FinishesAtOnce };

// The list holds the full session from initialisation on, and failedShows is the number of shows
// the client is told to reject.
struct PlayCase {
    const char* name;
    int failedShows;
    Viewer viewer;
    std::vector<std::string> expected;
};

class LocalClientPlay : public ::testing::TestWithParam<PlayCase> {};

// No application here: the test advances the client's clock itself.
TEST_P(LocalClientPlay, RaisesTheCallbacksOfAShowInOrderOnItsOwnThread) {
    const PlayCase& c = GetParam();
    MediationLocalClient::Options o;
    // These times and the steps below are exact in binary, so 0.75 + 0.25 reaches the 1.0 s load
    // delay without rounding error.
    o.InitDelaySeconds = 0.5f;
    o.LoadDelaySeconds = 1.0f;
    o.VideoSeconds = 2.0f;
    o.FailedShows = c.failedShows;
    MediationLocalClient client(o);
    Recorder rec;
    rec.Attach(client);

    client.InitializeSdk();
    client.Advance(0.5f);
    ASSERT_TRUE(client.IsInitialized());
    client.LoadRewardedAd("unit");
    // A quarter of a second short of the load delay, the ad must not be ready yet.
    client.Advance(0.75f);
    EXPECT_FALSE(client.IsRewardedAdReady("unit"));
    client.Advance(0.25f);
    ASSERT_TRUE(client.IsRewardedAdReady("unit"));

    client.ShowRewardedAd("unit", "Placement");
    EXPECT_FALSE(client.IsRewardedAdReady("unit"));  // showing uses the ad up
    switch (c.viewer) {
        case Viewer::WatchesToTheEnd: break;
        case Viewer::SkipsHalfway:
            // One second is half of the 2 s video, so skipping here comes before the reward is
            // earned.
            client.Advance(1.0f);
            client.Skip();
            break;
        case Viewer::FinishesAtOnce: client.Finish(); break;
    }
    // Four seconds outlast the 2 s video in every case, so an unwanted callback after the end
    // would also be recorded.
    for (int i = 0; i < 4; ++i) client.Advance(1.0f);

    // The exact list checks absence as well as order: a skipped video brings no reward, and a
    // failed show brings neither displayed nor hidden.
    EXPECT_EQ(rec.events, c.expected);
    EXPECT_FALSE(rec.anyOnCaller);
    EXPECT_FALSE(client.IsVideoPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, LocalClientPlay,
    ::testing::Values(
        PlayCase{"WatchedToTheEnd", 0, Viewer::WatchesToTheEnd,
                 {"initialised", "loaded:unit", "displayed:unit", "reward:unit", "hidden:unit"}},
        PlayCase{"SkippedHalfway", 0, Viewer::SkipsHalfway,
                 {"initialised", "loaded:unit", "displayed:unit", "hidden:unit"}},
        PlayCase{"FinishedAtOnce", 0, Viewer::FinishesAtOnce,
                 {"initialised", "loaded:unit", "displayed:unit", "reward:unit", "hidden:unit"}},
        PlayCase{"ShowFails", 1, Viewer::WatchesToTheEnd,
                 {"initialised", "loaded:unit",
                  "displayFailed:unit:" + std::to_string(MediationLocalClient::kErrorDisplayFailed)}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST(LocalClient, CloseButtonWorksOnlyOnceTheCountdownIsOver) {
    MediationLocalClient::Options o;
    // Even with zero delays, results come only when the clock is advanced, hence the short Advance
    // after each request below.
    o.InitDelaySeconds = 0;
    o.LoadDelaySeconds = 0;
    o.VideoSeconds = 3.0f;
    MediationLocalClient client(o);
    // A view that never closes by itself, like a player who looks away.
    struct Idle : engine::MediationVideoView {
        void OnVideoOpened(const Playback&, MediationLocalClient&) override {}
        void OnVideoProgress(const Playback&, MediationLocalClient&) override {}
        void OnVideoClosed(const Playback&) override {}
    };
    // Replaces the view so that nothing but the test itself can close the video.
    client.SetVideoView(std::make_shared<Idle>());
    client.InitializeSdk();
    client.Advance(0.1f);
    client.LoadRewardedAd("unit");
    client.Advance(0.1f);
    client.ShowRewardedAd("unit", "P");
    client.Advance(1.0f);
    ASSERT_TRUE(client.CurrentVideo().has_value());
    // One second of the 3 s video has passed, so 2 s remain and Close is refused.
    EXPECT_FLOAT_EQ(client.CurrentVideo()->Remaining(), 2.0f);
    EXPECT_FALSE(client.Close());
    client.Advance(2.0f);
    // The reward is earned when the countdown ends, before the video is closed, and the video
    // stays open until Close.
    EXPECT_TRUE(client.CurrentVideo()->RewardEarned);
    EXPECT_TRUE(client.Close());
    EXPECT_FALSE(client.IsVideoPlaying());
}

TEST(LocalClient, LoadsBeforeInitialisationAndInjectedFailuresReportErrors) {
    MediationLocalClient::Options o;
    o.InitDelaySeconds = 1.0f;
    o.LoadDelaySeconds = 0;
    MediationLocalClient client(o);
    Recorder rec;
    rec.Attach(client);
    // Requested before InitializeSdk on purpose: the request is answered with the not-initialised
    // error, which comes first in the expected list, and is not held back for later.
    client.LoadRewardedAd("unit");
    client.InitializeSdk();
    client.Advance(1.0f);
    client.FailNextLoads(2);
    // Two injected failures and three requests: the first two get the no-fill error and the third
    // loads. Advancing after each keeps the results in request order.
    for (int i = 0; i < 3; ++i) {
        client.LoadRewardedAd("unit");
        client.Advance(0.1f);
    }
    // The ad for "unit" is ready by now, but readiness belongs to one ad unit, so showing "other"
    // still fails as not ready.
    client.ShowRewardedAd("other", "P");
    client.Advance(0.1f);
    const std::string notInit = std::to_string(MediationLocalClient::kErrorNotInitialized);
    const std::string noFill = std::to_string(MediationLocalClient::kErrorNoFill);
    const std::string notReady = std::to_string(MediationLocalClient::kErrorNotReady);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loadFailed:unit:" + notInit, "initialised", "loadFailed:unit:" + noFill,
                                                    "loadFailed:unit:" + noFill, "loaded:unit",
                                                    "displayFailed:other:" + notReady}));
}

}  // namespace
