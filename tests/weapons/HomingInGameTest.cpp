// The homing missile in the real game: the player's fighter throws it on level 1, it locks on the
// opponent of the level and, steering once its ballistic time is over, strikes it.
#include <gtest/gtest.h>

#include "../harness/GameHarness.h"
#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "weapons/HomingMissile.h"

namespace {

TEST(HomingInGame, ThePlayersMissileLocksOnTheOpponentAndStrikesIt) {
    testing_harness::GameHarness game(5);
    game.Frames(5);
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    game.Frames(1);
    Level* level = LevelManager::Instance()->CurrentLevelStructure();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Player(), nullptr);
    level->SetAIVisibility();
    level->SetAllPlayersActive();
    game.Seconds(2);

    Player* player = level->Player();
    AI* ai = level->AI();
    player->Character::SpawnThrowable(ePoolType::HomingMissileThrowable);
    auto* missile = dynamic_cast<HomingMissile*>(player->HeldThrowable());
    ASSERT_NE(missile, nullptr);
    missile->AssignTag("EnemyBodyPart");
    missile->Throw();
    EXPECT_EQ(missile->Target(), ai->CharacterCenter()) << "the lock is on the other fighter of the level";
    // The throw starts from the drawn-back hand, inside the reach of the thrower's own limbs;
    // only the flight from there is under test.
    std::vector<engine::Collider*> own;
    missile->GetSceneObject().GetComponentsInChildren(own, true);
    for (engine::Collider* c : own)
        for (DismemberedBodyPart* part : player->DismemberedManager()->BodyParts())
            if (part->Col()) engine::Physics::IgnoreCollision(*c, *part->Col());
    // A high lob that would come down well short of the opponent on its own.
    const float toward = ai->CharacterCenter()->Position().z > player->CharacterCenter()->Position().z ? 1.0f : -1.0f;
    missile->Push(engine::Vec3(0, 7, 1.5f * toward));
    game.Until([&] { return missile->IsTriggered(); }, ExplosiveThrowable::kFlightBound + 1);
    ASSERT_TRUE(missile->IsTriggered());
    EXPECT_LT(ai->DismemberedManager()->BodyHealth(), DismembermentManager::kFullHealth) << "the missile found the opponent";
    EXPECT_FLOAT_EQ(player->DismemberedManager()->BodyHealth(), DismembermentManager::kFullHealth);
}

}  // namespace
