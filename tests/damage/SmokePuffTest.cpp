// The opponent's entrance in the real game: when match-making shows the opponent, a smoke puff
// from its pool appears one unit above the opponent's centre, plays, and goes back to its pool
// by itself, so showing the opponent again reuses it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/AI.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"

namespace {

using CorvaneSDKSlim::PoolManager;

size_t Active() { return PoolManager::Instance()->ActiveObjects[ePoolType::SmokePuff].List.size(); }
size_t Available() { return PoolManager::Instance()->AvailableObjects[ePoolType::SmokePuff].List.size(); }

TEST(SmokePuff, ShowingTheOpponentPuffsAboveItAndThePuffReturnsToItsPool) {
    testing_harness::GameHarness game(3);
    game.Frames(5);
    const size_t pooled = Available();
    ASSERT_GT(pooled, 0u) << "the game scene defines no SmokePuff pool";
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    game.Frames(1);
    Level* level = LevelManager::Instance()->CurrentLevelStructure();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->AI(), nullptr);

    for (int shown = 0; shown < 2; ++shown) {
        level->SetAIVisibility();
        ASSERT_EQ(Active(), 1u) << "showing " << shown;
        engine::SceneObject* puff = PoolManager::Instance()->ActiveObjects[ePoolType::SmokePuff].List.front();
        const engine::Vec3 expected = level->AI()->CharacterCenter()->Position() + engine::Vec3(0, 1, 0);
        EXPECT_LT(glm::distance(puff->GetTransform().Position(), expected), 1e-3f);
        EXPECT_TRUE(puff->ActiveInHierarchy());
        game.Frames(2);
        const engine::ParticleSystem* smoke = puff->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(smoke, nullptr);
        EXPECT_GT(smoke->ParticleCount(), 0);

        EXPECT_TRUE(game.Until([] { return Active() == 0; }, 3.0f)) << "the puff never went back";
        EXPECT_FALSE(puff->ActiveSelf());
        EXPECT_EQ(Available(), pooled) << "the pool grew instead of reusing its puffs";
    }
}

}  // namespace
