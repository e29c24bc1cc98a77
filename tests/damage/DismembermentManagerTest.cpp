/*
 * Checks how fighters lose health, get pushed over, lose limbs, die and are made whole again.
 * Blows enter through HealthReduction, which only costs health, or through PushAllBody, which also
 * knocks the fighter down and moves its parts. Both end in the same health value and the same
 * static death event. The stored level and the dismemberment switch change the outcome, so the
 * tests set them before the blow that they measure.
 */
#include "DamageFixture.h"
#include "damage/FracturedBody.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace damage_test {
namespace {

using engine::BehaviourState;

class DismembermentManagerTest : public DamageFixture {};

TEST_F(DismembermentManagerTest, HealthStepWithTheFirstLevelMercyRule) {
    struct Case {
        bool player;
        int level;
        float start;
        float amount;
        float expected;
    };
    const Case cases[] = {
        {true, 1, 49, 30, 44},   // below 50 on level 1: exactly 5, whatever the amount
        {true, 1, 50, 30, 20},   // at 50 the blow counts in full
        {true, 1, 40, 0, 35},    // even a blow of nothing costs the 5
        {false, 1, 49, 30, 19},  // the opponent gets no mercy
        {true, 2, 49, 30, 19},   // nor does the player past level 1
        {true, 3, 60, 0, 60},
    };
    Player* player = Fighter<Player>(Vec3(0, 0, -2));
    AI* ai = Fighter<AI>(Vec3(0, 0, 2), 180);
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional the common type Character*; Player* and
        // AI* alone would not compile together.
        DismembermentManager& m = *(c.player ? static_cast<Character*>(player) : ai)->DismemberedManager();
        SetHealth(m, c.start);
        // Set after SetHealth, which works on level 5 and then puts the previous level back. This
        // way the first-level rule can touch only the measured blow.
        storage->SetCurrentLevel(c.level);
        m.HealthReduction(c.amount, false);
        EXPECT_FLOAT_EQ(m.BodyHealth(), c.expected)
            << (c.player ? "player" : "opponent") << " on level " << c.level << " at " << c.start << " struck for " << c.amount;
    }
}

TEST_F(DismembermentManagerTest, APushOnAFighterAlreadyDownCostsHealthButDoesNotThrowItAgain) {
    AI* ai = Fighter<AI>(Vec3(0, 0, 2), 180);
    DismembermentManager& m = *ai->DismemberedManager();
    Steps(2);
    m.PushAllBody(eBodyPart::Spine, Vec3(0, 6, 8), 10, false);
    EXPECT_EQ(m.BehaviourPupper()->State(), BehaviourState::Unpinned);
    // Every part gets the whole push as an impulse, not a share of it, so its speed is 8 divided
    // by its own mass: a part of mass 4 would move at 2.
    for (DismemberedBodyPart* part : m.BodyParts())
        EXPECT_NEAR(part->Body()->Velocity().z, 8 / part->Body()->Mass(), 1e-3f) << engine::EnumName(part->Part());
    Steps(3);
    std::vector<Vec3> before;
    for (DismemberedBodyPart* part : m.BodyParts()) before.push_back(part->Body()->Velocity());
    // Aimed the other way and much stronger, so it would show at once. No step is run before the
    // comparison, which lets the velocities be compared exactly.
    m.PushAllBody(eBodyPart::Spine, Vec3(0, 50, -50), 10, false);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(m.BodyParts()[i]->Body()->Velocity(), before[i]) << "the second push leaves the parts alone";
    // Both blows of 10 count: 100 - 10 - 10.
    EXPECT_FLOAT_EQ(m.BodyHealth(), 80);
    // Once the push is done the next one finds the fighter down again by its state, not a stale flag.
    m.BehaviourPupper()->SetState(BehaviourState::Puppet);
    m.PushAllBody(eBodyPart::Spine, Vec3(0, 0, 3), 0, false);
    // Exactly 3 over the mass: what was left of the first push, 8 over the mass, does not add to
    // the new one.
    EXPECT_NEAR(m.BodyParts()[0]->Body()->Velocity().z, 3 / m.BodyParts()[0]->Body()->Mass(), 1e-3f);
}

TEST_F(DismembermentManagerTest, TheHeadDoublesDamageOnlyWhenNamedAsTheHead) {
    AI* ai = Fighter<AI>(Vec3(0, 0, 2), 180);
    DismembermentManager& m = *ai->DismemberedManager();
    DismemberedBodyPart* head = nullptr;
    for (DismemberedBodyPart* p : m.BodyParts())
        if (p->Part() == eBodyPart::Head) head = p;
    ASSERT_NE(head, nullptr);
    // The push is zero, so only the damage is at work: 10 on the head costs 20.
    m.PushAllBody(eBodyPart::Head, Vec3(0), 10, false);
    EXPECT_FLOAT_EQ(m.BodyHealth(), 80);
    // Through the part with no weapon (every obstacle and blast) the head counts as a calf.
    head->PushAllBody(Vec3(0), 10, nullptr, false);
    // The same 10 now costs 10, from 80 to 70.
    EXPECT_FLOAT_EQ(m.BodyHealth(), 70);
}

TEST_F(DismembermentManagerTest, DeathIsRaisedOnceAndADeadFighterIgnoresEverything) {
    AI* ai = Fighter<AI>(Vec3(0, 0, 2), 180);
    DismembermentManager& m = *ai->DismemberedManager();
    std::vector<Character*> deaths;
    // The handler captures a local vector and the event is static, so it is unsubscribed before
    // the ASSERT below, which could leave the test early.
    DismembermentManager::onCharacterDeath.Subscribe(this, [&](Character* c) { deaths.push_back(c); });
    SetHealth(m, 5);
    // 5 - 20 = -15, and the same value has to stand after the two later blows.
    m.HealthReduction(20, false);
    EXPECT_FLOAT_EQ(m.BodyHealth(), -15) << "no floor at 0";
    EXPECT_TRUE(ai->IsPlayerDead());
    EXPECT_EQ(m.BehaviourPupper()->Rig()->State(), engine::RagdollState::Dead);
    m.HealthReduction(20, true);
    m.PushAllBody(eBodyPart::Spine, Vec3(0, 40, 0), 20, true);
    EXPECT_FLOAT_EQ(m.BodyHealth(), -15);
    // A push of 40 upwards would lift the parts fast; staying under 1 means that it was not
    // applied to the dead fighter.
    for (DismemberedBodyPart* part : m.BodyParts()) EXPECT_LT(part->Body()->Velocity().y, 1.0f);
    DismembermentManager::onCharacterDeath.Unsubscribe(this);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], ai);
}

TEST_F(DismembermentManagerTest, WithDismembermentOffADeadFighterStaysWhole) {
    for (const bool allow : {false, true}) {
        gameConfig->GamePlay.AllowDismemberment = allow;
        // The fighter of the first round stays in the scene, dead, so the second one is placed 4
        // units away from it.
        Player* player = Fighter<Player>(Vec3(0, 0, allow ? 2.0f : -2.0f));
        DismembermentManager& m = *player->DismemberedManager();
        FracturedBody* pieces = m.GetFracturedBody();
        ASSERT_NE(pieces, nullptr);
        // More than full health, so one blow kills under either setting.
        m.HealthReduction(150, false);
        ASSERT_TRUE(player->IsPlayerDead());
        // The whole body is hidden by scaling it to zero, so the check reads its scale and not its
        // active flag.
        EXPECT_EQ(m.MainBodyGO()->GetTransform().LocalScale(), allow ? Vec3(0) : Vec3(1)) << "allow " << allow;
        EXPECT_EQ(pieces->GetSceneObject().ActiveSelf(), allow);
        if (!allow) continue;
        for (engine::Rigidbody* b : pieces->Bodies()) {
            // The pieces are kinematic in the template; the burst has to free them before they can
            // fly.
            EXPECT_FALSE(b->IsKinematic());
            EXPECT_EQ(b->GetSceneObject().Parent(), &player->GetSceneObject()) << "the pieces fly under the fighter's root";
        }
        // Reset for the next attempt, the fighter is whole again.
        player->CharacterReset(Vec3(0, 0, 2), engine::Quat(1, 0, 0, 0));
        EXPECT_EQ(m.MainBodyGO()->GetTransform().LocalScale(), Vec3(1));
        EXPECT_FALSE(pieces->GetSceneObject().ActiveSelf());
        // The pieces must be back under their own container, which is inactive again, or they
        // would stay visible beside the whole body.
        for (engine::Rigidbody* b : pieces->Bodies()) EXPECT_EQ(b->GetSceneObject().Parent(), &pieces->GetSceneObject());
        EXPECT_FLOAT_EQ(m.BodyHealth(), 100);
    }
}

TEST_F(DismembermentManagerTest, LosingBothLegsKills) {
    gameConfig->GamePlay.AllowDismemberment = true;
    AI* ai = Fighter<AI>(Vec3(0, 0, 2), 180);
    DismembermentManager& m = *ai->DismemberedManager();
    SetHealth(m, 30);  // at or below the threshold of 40 limbs may go
    // Severing the thighs sets noLegs but costs no life by itself.
    for (DismemberedBodyPart* p : m.BodyParts())
        if (p->Part() == eBodyPart::LThigh || p->Part() == eBodyPart::RThigh) p->DismemberPart(Vec3(0, 1, 1));
    EXPECT_TRUE(m.noLegs);
    EXPECT_FALSE(ai->IsPlayerDead()) << "severing alone does not run the death test";
    // This blow leaves 29 health, so it is the missing legs that kill. The death test runs inside
    // HealthReduction.
    m.HealthReduction(1, false);
    EXPECT_TRUE(ai->IsPlayerDead());
    // The next attempt gets the fighter back with both legs.
    ai->CharacterReset(Vec3(0, 0, 2), engine::math::Euler(Vec3(0, 180, 0)));
    EXPECT_FALSE(m.oneLegged || m.noLegs || m.oneHand || m.nohands);
    for (DismemberedBodyPart* p : m.BodyParts()) {
        EXPECT_TRUE(p->GetSceneObject().ActiveSelf()) << static_cast<int>(p->Part());
        // A part without a collider or without a related piece has nothing to restore, so it is
        // passed over.
        if (p->Col()) {
            EXPECT_TRUE(p->Col()->IsEnabled()) << static_cast<int>(p->Part());
        }
        if (engine::SceneObject* piece = m.GetRelatedBody(p->Part())) {
            EXPECT_NE(piece->GetTransform().LocalScale(), Vec3(0)) << static_cast<int>(p->Part());
        }
    }
    EXPECT_FALSE(ai->IsPlayerDead());
}

TEST_F(DismembermentManagerTest, AFighterThatFallsOffTheArenaIsKnockedOutWhateverTheMercyRule) {
    storage->SetCurrentLevel(1);
    Player* fallen = Fighter<Player>(Vec3(0, 0, -30));  // beyond the floor's edge
    AI* standing = Fighter<AI>(Vec3(0, 0, 2), 180);
    // Below 50 on level 1, so an ordinary blow would cost just 5 and leave 44. The fall has to get
    // past that rule.
    SetHealth(*fallen->DismemberedManager(), 49);
    std::vector<Character*> deaths;
    DismembermentManager::onCharacterDeath.Subscribe(this, [&](Character* c) { deaths.push_back(c); });
    Steps(150);
    DismembermentManager::onCharacterDeath.Unsubscribe(this);
    EXPECT_TRUE(fallen->IsPlayerDead()) << "hips at " << fallen->Behaviour()->Rig()->HipsCenter().y;
    EXPECT_LE(fallen->DismemberedManager()->BodyHealth(), 0) << "the first-level step of 5 does not apply";
    // The fighter on the floor goes through the same steps and shows that only the fall kills.
    EXPECT_FALSE(standing->IsPlayerDead());
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], fallen);
}

}  // namespace
}  // namespace damage_test
