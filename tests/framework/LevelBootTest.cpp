// The real game, booted headless on level 1: the arena is built on load, and starting the level
// puts both fighters on their spawn points, where they stand once the duel wakes them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "harness/GameHarness.h"

namespace {

using CorvaneSDKSlim::GameManager;

TEST(LevelBoot, LevelOneIsBuiltOnLoadAndBothFightersStandAfterTheStart) {
    testing_harness::GameHarness game(3);
    game.Frames(5);
    Level* level = LevelManager::Instance()->CurrentLevelStructure();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetSceneObject().Name().rfind("Level_Structure_1", 0), 0u) << level->GetSceneObject().Name();
    EXPECT_FALSE(level->GetSceneObject().ActiveSelf());
    EXPECT_EQ(level->Player(), nullptr);

    GameManager::Instance()->StartGame();
    game.Frames(1);
    ASSERT_TRUE(level->GetSceneObject().ActiveSelf());
    ASSERT_NE(level->Player(), nullptr);
    ASSERT_NE(level->AI(), nullptr);
    // What match-making does once it has found an opponent and the duel begins.
    level->SetAIVisibility();
    level->SetAllPlayersActive();
    game.Seconds(3);
    for (Character* c : {static_cast<Character*>(level->Player()), static_cast<Character*>(level->AI())}) {
        const engine::Transform* spawn = c == level->Player() ? level->PlayerPosTransform() : level->AIPosTransform();
        const engine::Vec3 centre = c->CharacterCenter()->Position();
        EXPECT_EQ(c->Behaviour()->State(), engine::BehaviourState::Puppet) << c->GetSceneObject().Name();
        EXPECT_FALSE(c->IsPlayerDead());
        EXPECT_LT(glm::distance(engine::Vec2(centre.x, centre.z), engine::Vec2(spawn->Position().x, spawn->Position().z)), 0.3f);
        // Upright: the head is well above the floor it stands on.
        float headHeight = 0;
        for (DismemberedBodyPart* part : c->DismemberedManager()->BodyParts())
            if (part->Part() == eBodyPart::Head) headHeight = part->GetTransform().Position().y - spawn->Position().y;
        EXPECT_GT(headHeight, 1.2f) << c->GetSceneObject().Name();
    }
}

}  // namespace
