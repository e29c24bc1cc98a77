#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "framework/GameManager.h"
#include "framework/Managers.h"
#include "services/StorageManager.h"

using namespace CorvaneSDKSlim;

// The real game, booted from the real content: the managers wake in execution order, the level is
// restored from the stored progress and loaded before the first frame, and the loop runs.
TEST(GameBoot, RealContentBootsIdleOnTheRestoredLevel) {
    testing_harness::GameHarness game(5);
    int loaded = 0;
    GameManager::OnLevelLoaded.Subscribe(&loaded, [&] { ++loaded; });
    game.Frames(30);
    GameManager::OnLevelLoaded.UnsubscribeAll(&loaded);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);
    EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), 1);
    EXPECT_EQ(StorageManager::Instance()->GameLaunchCount(), 1);
    EXPECT_NE(game.Game().Summary().find("level 1 state Idle frames"), std::string::npos);
}

TEST(GameBoot, RegistryHandsOutTheSceneManagers) {
    testing_harness::GameHarness game(5);
    Managers* registry = Managers::Instance();
    EXPECT_EQ(registry->Storage, StorageManager::Instance());
    EXPECT_EQ(registry->GameManager, GameManager::Instance());
    EXPECT_NE(registry->Analytics, nullptr);
    EXPECT_NE(registry->RemoteSettings, nullptr);
    EXPECT_NE(registry->HapticManager, nullptr);
    EXPECT_NE(registry->Ads, nullptr);
}
