#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "services/AdsManager.h"
#include "services/MAXMediation.h"
#include "services/StorageManager.h"

namespace {

using namespace CorvaneSDKSlim;

// The real game scene: the ads manager starts the MAX adapter over the local network after its
// remote-configuration time-out, offers a video, and a watched one is counted.
TEST(AdsInGame, GameSceneOffersAndCountsARewardedVideo) {
    testing_harness::GameHarness game;
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(dynamic_cast<MAXMediation*>(ads->IMediationNetwork), nullptr);
    bool offered = false;
    AdsManagerBase::OnRewardVideoAvailabilityChange.Subscribe(&game, [&](bool i_Available) { offered = i_Available; });

    EXPECT_TRUE(game.Until([&] { return ads->IsInit; }, 10.0f));
    EXPECT_TRUE(game.Until([&] { return offered; }, 30.0f));

    const int watched = StorageManager::Instance()->TotalVideosWatched();
    bool rewarded = false;
    EXPECT_EQ(ads->ShowRewardVideo([&] { rewarded = true; }, {}, "LevelCompleted_ClaimRV"), eRewardVideoCallResult::Success);
    EXPECT_TRUE(game.Until([&] { return rewarded; }, 15.0f));
    EXPECT_EQ(StorageManager::Instance()->TotalVideosWatched(), watched + 1);
    AdsManagerBase::OnRewardVideoAvailabilityChange.UnsubscribeAll(&game);
}

}  // namespace
