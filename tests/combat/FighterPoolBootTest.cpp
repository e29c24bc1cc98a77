// The real game, booted headless: both fighters come out of their pools whole for every attempt.
#include <gtest/gtest.h>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"

namespace {

using CorvaneSDKSlim::PoolManager;

// Returns null both when the pool hands out nothing and when the object has no T on it, so the
// caller must check before use.
template <class T>
T* Take(ePoolType i_Pool, const engine::Vec3& i_At) {
    engine::SceneObject* o = PoolManager::Instance()->Dequeue(i_Pool, i_At);
    return o ? o->GetComponent<T>() : nullptr;
}

TEST(FighterPools, EachAttemptGetsAWholeStandingFighterOfEachSide) {
    testing_harness::GameHarness game(11);
    game.Frames(2);
    // The first pass sees unused fighters; only later passes can meet ones that were killed and
    // returned, which is where leftover damage or a dead rig would show.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        Player* player = Take<Player>(ePoolType::Player, {0, 0, -2});
        AI* ai = Take<AI>(ePoolType::AI, {0, 0, 2});
        ASSERT_NE(player, nullptr);
        ASSERT_NE(ai, nullptr);
        // The identity rotation (w first) for the player and a half turn about y for the AI leave
        // them at opposite ends, looking in opposite directions.
        player->CharacterReset({0, 0, -2}, engine::Quat(1, 0, 0, 0));
        ai->CharacterReset({0, 0, 2}, engine::math::Euler({0, 180, 0}));
        for (Character* c : {static_cast<Character*>(player), static_cast<Character*>(ai)}) {
            EXPECT_FALSE(c->IsPlayerDead());
            EXPECT_FLOAT_EQ(c->DismemberedManager()->BodyHealth(), 100);
            // This stops the test early because the state and muscle checks below read from the
            // rig.
            ASSERT_TRUE(c->Rig()->IsValid());
            EXPECT_EQ(c->Rig()->State(), engine::RagdollState::Alive);
            EXPECT_EQ(c->Behaviour()->State(), engine::BehaviourState::Puppet);
            EXPECT_NE(c->ThrowableSpawn(), nullptr);
            // Every body part is a struck-able collider on layer 9 tagged for its side.
            const char* tag = c == player ? "BodyPart" : "EnemyBodyPart";
            // Each side has its own tag, so a part left with the wrong one after reuse fails by
            // muscle name.
            for (const auto& m : c->Rig()->Muscles()) {
                EXPECT_EQ(m.Part()->Layer(), 9) << m.Name();
                EXPECT_EQ(m.Part()->Tag(), tag) << m.Name();
                EXPECT_NE(m.Part()->GetComponent<DismemberedBodyPart>(), nullptr) << m.Name();
            }
        }
        // The attempt ends badly for both, and the reset takes them back.
        player->Rig()->Kill();
        player->KillCharacter();
        ai->Rig()->Kill();
        ai->KillCharacter();
        // Death gets a few frames to play out before the reset, so the fighters are returned from
        // a state already under way.
        game.Frames(5);
        PoolManager::Instance()->OnCoreLoop_Reset();
        game.Frames(1);
    }
}

}  // namespace
