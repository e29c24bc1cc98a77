/*
 * Runs the ads manager over its MAX integration and a local mediation client, with game time
 * advanced by stepping frames. Client options are chosen first and handed to BuildWithMax; the
 * tests then step until a condition holds, act on the manager, the MAX object or the client, and
 * read the outcome from load counters, recorded callbacks or component state. Together they pin
 * down when the consent screen opens, when loads start and repeat, which callbacks a request
 * raises and what a video does to playing sounds.
 */
#include <gtest/gtest.h>

#include "AdsTestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace ads_test {
namespace {

using engine::MediationConsentDialogState;

// One row combines the three inputs of the consent decision with the expected outcome. The dialog
// state matters only when consent is required and missing: Unknown then opens the screen just as
// Applies does, and DoesNotApply keeps it closed.
struct ConsentCase {
    const char* name;
    bool required;
    bool given;
    MediationConsentDialogState state;
    bool opens;
};

class MAXConsent : public AdsWorld, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(MAXConsent, ConsentScreenOpensOnlyWhenRequiredAndMissing) {
    const ConsentCase& c = GetParam();
    // Config, stored consent and the recording menu manager are all in place before BuildWithMax,
    // so that initialisation already finds them.
    GameConfig::Instance()->Menus.GDPR.IsGDPRRequired = c.required;
    m_Storage->SetIsGDPRConsentGiven(c.given);
    auto* menus = m_Scene->CreateObject("Menus")->AddComponent<RecordingMenuManager>();
    engine::MediationLocalClient::Options o = FastNetwork();
    o.ConsentDialogState = c.state;
    BuildWithMax(o);

    ASSERT_TRUE(StepUntil([&] { return m_Ads->IsInit; }, 2.0f));
    // The extra second gives a screen that opens some frames after initialisation time to be
    // recorded; without it the cases that expect nothing could pass too early.
    m_App->StepSeconds(1.0f);

    // Comparing the whole list also catches a second opening or a different screen, which a check
    // for Screen_GDPR alone would let through.
    const std::vector<std::string> expected = c.opens ? std::vector<std::string>{"Screen_GDPR"} : std::vector<std::string>{};
    EXPECT_EQ(menus->Opened, expected);
}

// The last argument turns each row's name into the test's suffix, so names have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, MAXConsent,
    ::testing::Values(ConsentCase{"RequiredMissingUnknown", true, false, MediationConsentDialogState::Unknown, true},
                      ConsentCase{"RequiredMissingApplies", true, false, MediationConsentDialogState::Applies, true},
                      ConsentCase{"RequiredMissingDoesNotApply", true, false, MediationConsentDialogState::DoesNotApply,
                                  false},
                      ConsentCase{"RequiredGiven", true, true, MediationConsentDialogState::Applies, false},
                      ConsentCase{"NotRequired", false, false, MediationConsentDialogState::Applies, false}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(AdsWorld, ManagerIsInitialisedBeforeTheRewardVideoPartStarts) {
    BuildWithMax(FastNetwork());
    ASSERT_TRUE(StepUntil([&] { return m_Ads->IsInit; }, 2.0f));
    const float initialisedAt = engine::Time::GameTime();
    // Initialisation alone must not request an ad: the count is still zero in the frame where
    // IsInit is first seen.
    EXPECT_EQ(m_Client->LoadRequests(), 0u);
    ASSERT_TRUE(StepUntil([&] { return m_Client->LoadRequests() > 0; }, 20.0f));
    // The first load follows about 14 s after initialisation; the 20 s limit above only bounds the
    // wait, while this line checks the actual time.
    EXPECT_NEAR(engine::Time::GameTime() - initialisedAt, 14.0f, 0.05f);
}

// Failed loads retry after 2, 4, 8, 16, 16 s of game time; a successful load resets the count.
TEST_F(AdsWorld, FailedLoadsRetryAfterGrowingDelaysAndASuccessResetsThem) {
    engine::MediationLocalClient::Options o = FastNetwork();
    o.LoadDelaySeconds = 0;  // the failure arrives in the frame after the request
    o.FailEveryLoad = true;
    BuildWithMax(o);
    MAXRewardVideo* part = m_Max->MAXRewardVideo;
    ASSERT_NE(part, nullptr);

    std::vector<float> requestTimes;
    std::vector<double> delays;
    size_t seenRequests = 0;
    int seenAttempts = 0;
    // The five waits add up to 2 + 4 + 8 + 16 + 16 = 46 s, on top of the 14 s or so before the
    // first request, so the frame limit has to cover about 60 s of game time.
    m_App->StepUntil(
        [&] {
            // The client exposes only a running total, so a rise since the last frame is what
            // marks a new request and gives it a time.
            if (m_Client->LoadRequests() > seenRequests) {
                seenRequests = m_Client->LoadRequests();
                requestTimes.push_back(engine::Time::GameTime());
            }
            // The delay is read in the frame where the attempt count rises, before a later failure
            // can overwrite it.
            if (part->RetryAttempt() > seenAttempts) {
                seenAttempts = part->RetryAttempt();
                delays.push_back(part->RetryDelay());
            }
            // Stopping at the sixth request leaves exactly five delays, because the sixth failure
            // would arrive a frame later.
            return requestTimes.size() == 6;
        },
        60 * 80);

    // The delay doubles up to 16 and then stays there, which the repeated last value shows.
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 16}));
    ASSERT_EQ(requestTimes.size(), 6u);
    const float expected[] = {2, 4, 8, 16, 16};
    for (size_t i = 0; i < 5; ++i)  // plus the frame or two the failure takes to arrive
        EXPECT_NEAR(requestTimes[i + 1] - requestTimes[i], expected[i], 0.05f) << "retry " << i;

    m_Client->SetFailEveryLoad(false);
    // The limit of 20 s leaves room for one more 16 s wait in case the sixth request still fails.
    ASSERT_TRUE(StepUntil([&] { return part->IsRewardVideoAvailable(); }, 20.0f));
    m_App->StepFrame();
    EXPECT_EQ(part->RetryAttempt(), 0);
    // With the count back at 0 this failure is the first of a new series, so the delay is 2 again;
    // a count that had survived the success would give 16.
    part->SimulateFailedRewardVideoLoad();
    EXPECT_EQ(part->RetryDelay(), 2.0);
}

TEST_F(AdsWorld, DummyRequestRaisesOnlyTheOpening) {
    BuildWithMax(FastNetwork());
    ASSERT_TRUE(StepUntil([&] { return m_Ads->IsInit; }, 2.0f));
    auto events = std::make_shared<RewardVideoEvents>();
    events->PlacementId = "TestPlacement";
    // All four events write to one list, so a single comparison proves both that the opening came
    // and that nothing else did.
    std::vector<std::string> seen;
    events->OpenEvent.Add([&](const std::string& p) { seen.push_back("open:" + p); });
    events->SuccessEvent.Add([&](const std::string& p) { seen.push_back("success:" + p); });
    events->CloseEvent.Add([&](const std::string& p, bool) { seen.push_back("close:" + p); });
    events->FailEvent.Add([&](const std::string& p, const IAdNetworkError&) { seen.push_back("fail:" + p); });

    // The request goes straight to the MAX object, past the manager, with the second argument
    // marking it as a dummy.
    m_Max->ShowRewardVideo(events, true);
    // Five seconds are stepped so that a late success, close or failure would still land in the
    // list.
    m_App->StepSeconds(5.0f);

    EXPECT_EQ(seen, std::vector<std::string>{"open:TestPlacement"});
    EXPECT_FALSE(m_Client->IsVideoPlaying());
}

TEST_F(AdsWorld, DisplayFailureReportsTheCodeAndUnitAndLoadsAgain) {
    BuildWithMax(FastNetwork());
    ASSERT_TRUE(UntilVideoOffered());
    // The failure is armed only after a video is on offer. The request is therefore accepted with
    // Success, and the failure comes later through the callback rather than as the call's result.
    m_Client->FailNextShows(1);
    // Counted before the show, so the one extra request found below is the reload that follows the
    // failure.
    const size_t loadsBefore = m_Client->LoadRequests();
    std::vector<std::pair<int, std::string>> failures;
    int closes = 0;
    ASSERT_EQ(m_Ads->ShowRewardVideo([](const std::string&) {}, "ShopCashReward", {},
                                     [&](const std::string&, bool) { ++closes; },
                                     [&](const std::string&, const IAdNetworkError& e) {
                                         failures.emplace_back(e.getErrorCode(), e.getDescription());
                                     }),
              eRewardVideoCallResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 2.0f));

    // The error carries the client's display-failure code, with the ad unit's id as its
    // description.
    EXPECT_EQ(failures, (std::vector<std::pair<int, std::string>>{
                            {engine::MediationLocalClient::kErrorDisplayFailed, k_AdUnit}}));
    // A video that never appeared is not reported as closed; callers hear of it through the
    // failure callback alone.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(m_Client->LoadRequests(), loadsBefore + 1);
    EXPECT_TRUE(StepUntil([&] { return m_Ads->IsRewardVideoLoaded(); }, 2.0f));
}

// 4410 samples on one channel at 44100 Hz make a clip of 0.1 s.
engine::AudioClipPtr Tone() {
    return std::make_shared<engine::AudioClip>("tone", std::vector<float>(4410, 0.1f), 1, 44100);
}

engine::AudioSource* Source(engine::Scene& i_Scene, const char* i_Name, bool i_Playing, bool i_Muted) {
    auto* s = i_Scene.CreateObject(i_Name)->AddComponent<engine::AudioSource>();
    s->SetClip(Tone());
    // Looping keeps the 0.1 s clip playing for the whole test; otherwise the source would stop by
    // itself and the later IsPlaying check would fail.
    s->SetLoop(true);
    s->SetMute(i_Muted);
    if (i_Playing) s->Play();
    return s;
}

// Sounds playing before the video are silent while it plays and audible after it; the others
// stay as they were; a source destroyed meanwhile is simply forgotten.
TEST_F(AdsWorld, VideoMutesPlayingSoundsAndGivesThemBack) {
    BuildWithMax(FastNetwork());
    ASSERT_TRUE(UntilVideoOffered());
    // The four sources cover the cases that the muting has to tell apart: playing and audible,
    // playing but already muted, not playing, and destroyed during the video. They exist before
    // the show because only sounds playing at that time are affected.
    engine::AudioSource* music = Source(*m_Scene, "Music", true, false);
    engine::AudioSource* alreadyMuted = Source(*m_Scene, "Muted", true, true);
    engine::AudioSource* silent = Source(*m_Scene, "Silent", false, false);
    engine::AudioSource* goesAway = Source(*m_Scene, "GoesAway", true, false);
    bool closed = false;

    ASSERT_EQ(m_Ads->ShowRewardVideo([] {}, [&] { closed = true; }, "Debug"), eRewardVideoCallResult::Success);
    ASSERT_TRUE(StepUntil([&] { return music->Mute(); }, 1.0f));
    EXPECT_TRUE(alreadyMuted->Mute());
    EXPECT_FALSE(silent->Mute());
    EXPECT_TRUE(goesAway->Mute());
    // Destroyed while muted by the video, so giving the sounds back has to cope with a source that
    // no longer exists. The pointer is not used after this.
    m_Scene->Destroy(goesAway->GetSceneObject());

    ASSERT_TRUE(m_Client->Skip());
    ASSERT_TRUE(StepUntil([&] { return closed; }, 2.0f));
    EXPECT_FALSE(music->Mute());
    EXPECT_TRUE(music->IsPlaying());
    // Only sources the video itself muted are unmuted; one that was muted beforehand keeps its
    // state.
    EXPECT_TRUE(alreadyMuted->Mute());
    EXPECT_FALSE(silent->Mute());
    // The count drops to zero although one muted source was never given back, so no entry for the
    // destroyed one lingers.
    EXPECT_EQ(m_Max->MAXRewardVideo->GetAudioMuter().MutedCount(), 0u);
}

}  // namespace
}  // namespace ads_test
