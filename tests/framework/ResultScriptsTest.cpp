// The scenario files of the game loop, played headless on the real game as a person plays them:
// a won level claimed through the multiplier video, and a lost level restarted on its next arena
// variant (level 2 has one, so the next is the same arena again).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "economy/CollectableManager.h"
#include "economy/CollectableUpdater.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"
#include "harness/GameHarness.h"
#include "services/StorageManager.h"

using namespace CorvaneSDKSlim;

namespace {

std::string ArenaName() {
    const Level* level = LevelManager::Instance()->CurrentLevelStructure();
    return level ? level->GetSceneObject().Name() : std::string();
}

class ResultScriptsTest : public ::testing::Test {
protected:
    int Play(const char* i_Script) {
        const ScenarioScript script = ScenarioScript::Load(std::string(DUEL_TEST_DATA_DIR) + "/scripts/" + i_Script);
        return ScenarioRunner(m_Game.Game(), m_Out, m_Err).Run(script);
    }
    testing_harness::GameHarness m_Game{1};
    std::ostringstream m_Out, m_Err;
};

TEST_F(ResultScriptsTest, AWonLevelClaimedThroughTheVideoShowsBaseTimesTheMultiplier) {
    ASSERT_EQ(Play("win-claim.scn"), 0) << m_Err.str() << m_Out.str();
    const int coins = StorageManager::Instance()->CoinsAmount();
    EXPECT_TRUE(coins == 150 * 2 || coins == 150 * 3 || coins == 150 * 5) << coins;
    CollectableUpdater* counter = CollectableManager::Instance()->DefaultCollectableTarget(eCollectableType::Coin);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->ValueText()->GetText(), std::to_string(coins));
    EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), 2);
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);
}

TEST_F(ResultScriptsTest, ALostLevelRestartsOnItsNextVariant) {
    std::string lostOn;
    GameManager::OnLevelFailedNoContinue.Subscribe(this, [&] { lostOn = ArenaName(); });
    const int result = Play("lose-restart.scn");
    GameManager::OnLevelFailedNoContinue.UnsubscribeAll(this);
    ASSERT_EQ(result, 0) << m_Err.str() << m_Out.str();
    EXPECT_FALSE(lostOn.empty()) << "no level was lost";
    EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), 2);
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Playing);
    EXPECT_EQ(StorageManager::Instance()->CurrentLevelAttempts(), 1);
    EXPECT_EQ(ArenaName(), lostOn);  // the variants of level 2: one arena
    EXPECT_EQ(LevelManager::Instance()->LevelCounter(), 0);
    EXPECT_EQ(StorageManager::Instance()->CoinsAmount(), 150);
}

}  // namespace
