/*
 * Throws the chicken, chihuahua and shark at a real fighter and follows health, turn and pooled
 * objects until the animal is done. The fixture sets up the pools, the opponent and its spine,
 * then leaves the game waiting after a player's throw. A test takes an animal with Thrown, usually
 * reports a contact by hand, and steps time with Seconds. On a hit, a stuck animal from a second
 * pool replaces the thrown one and passes the turn when it lets go; when nothing can be latched
 * onto, the thrown animal ends the turn itself.
 */
#include <gtest/gtest.h>

#include "DuelWeaponFixture.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/FixedJoint.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "weapons/AnimalStickable.h"
#include "weapons/ChickenThrowable.h"
#include "weapons/ChihuahuaThrowable.h"
#include "weapons/SharkThrowable.h"
#include "weapons/WeaponParameter.h"

namespace weapons_test {

class AnimalFixture : public DuelWeaponFixture {
protected:
    void SetUp() override {
        DuelWeaponFixture::SetUp();
        // The thrown and the stuck form of an animal come from separate pools, so both must be
        // served before a test throws.
        Pools({ePoolType::ChickenThrowable, ePoolType::ChihuhuaThrowable, ePoolType::SharkThrowable,
               ePoolType::ChickenStickable, ePoolType::ChihuahuaStickable, ePoolType::SharkStickable, ePoolType::FlyFeathers,
               ePoolType::BloodExplosion_02, ePoolType::BloodExplosion_03, ePoolType::BloodDrip_02});
        ai = Opponent(Vec3(0, 0, 3));
        spine = Part(ai, eBodyPart::Spine);
        // A fatal failure in SetUp keeps the test body from running, so the tests use spine
        // without checking it.
        ASSERT_NE(spine, nullptr);
        PlayerThrew();
    }
    // The thrown animal touches the opponent's spine from the thrower's side.
    void Strike(Throwables& i_Animal) {
        // The opponent stands at z = 3 and the throws come from smaller z, so the contact lies 0.1
        // before the spine and its normal points back along -z.
        const Vec3 p = spine->GetTransform().Position();
        Contact(i_Animal, spine->GetSceneObject(), p - Vec3(0, 0, 0.1f), Vec3(0, 0, -1));
    }
    // Gives null when nothing of the pool is out, so callers assert the result before using it.
    AnimalStickable* Stuck(ePoolType i_Pool) {
        auto& out = pools->ActiveObjects[i_Pool].List;
        return out.empty() ? nullptr : out.back()->GetComponent<AnimalStickable>();
    }

    Character* ai = nullptr;
    DismemberedBodyPart* spine = nullptr;
};

// The three animals latch on, bite on their rhythm, let go with half the damage and switch the
// turn themselves.
TEST_F(AnimalFixture, AnimalLatchesOnBitesOnItsRhythmAndLetsGoWithHalfTheDamage) {
    struct Case {
        ePoolType thrown, stuck;
        // A pointer to member lets the loop write the bite settings of the animal under test.
        AnimalHitData WeaponParameter::*data;
        eWeaponType weapon;
        // Half of 15 is 7.5. The chicken deals it in full, the other two only the whole part, 7.
        float release;  // the final shove's damage from a Damage of 15
        bool holdsDown;
    };
    const Case cases[] = {
        {ePoolType::ChickenThrowable, ePoolType::ChickenStickable, &WeaponParameter::ChickenData, eWeaponType::Chicken, 7.5f, true},
        {ePoolType::ChihuhuaThrowable, ePoolType::ChihuahuaStickable, &WeaponParameter::ChihuahuaData, eWeaponType::Chihuahua, 7, false},
        {ePoolType::SharkThrowable, ePoolType::SharkStickable, &WeaponParameter::SharkData, eWeaponType::Shark, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.weapon)));
        // The cases share one fighter, so health goes back to 100 and the turn to waiting before
        // each throw.
        ai->DismemberedManager()->ResetHealth();
        PlayerThrew();
        params->WeaponStats[c.weapon].Damage = 15;
        // A bite every 0.5 s, three bites in all.
        params->*c.data = AnimalHitData{0.5f, 3};
        auto* animal = Thrown<AnimalHitter>(c.thrown, Vec3(0, 1, 2));
        Strike(*animal);
        EXPECT_FALSE(animal->GetSceneObject().ActiveSelf()) << "the thrown animal leaves";
        AnimalStickable* stuck = Stuck(c.stuck);
        ASSERT_NE(stuck, nullptr);
        EXPECT_EQ(stuck->Victim(), spine);
        ASSERT_NE(stuck->Joint(), nullptr);
        EXPECT_EQ(stuck->Joint()->ConnectedBody(), spine->Body());
        EXPECT_FLOAT_EQ(Health(ai), 85) << "the impact costs Damage";
        // The chicken and the shark keep the victim down while they hang on; the chihuahua does
        // not.
        EXPECT_EQ(ai->Behaviour()->CanGetUp(), !c.holdsDown);
        EXPECT_FALSE(TurnPassed()) << "the stuck animal ends the turn, not the throw";

        // The samples lie 0.05 s off the interval edges. At 0.45 s there is no bite, at 0.55 s one
        // (85 - 15 = 70), at 1.55 s three (70 - 30 = 40), and at 2.05 s the release has left 32.5
        // or 33.
        Seconds(0.45f);
        EXPECT_FLOAT_EQ(Health(ai), 85);
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(Health(ai), 70) << "first bite after one interval";
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(Health(ai), 40) << "three bites by three intervals";
        EXPECT_TRUE(stuck->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(TurnPassed());
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(Health(ai), 40 - c.release) << "let go at the fourth interval";
        EXPECT_TRUE(TurnPassed());
        EXPECT_FALSE(stuck->GetSceneObject().ActiveSelf()) << "back in its pool";
        EXPECT_TRUE(ai->Behaviour()->CanGetUp());
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(Health(ai), 40 - c.release) << "no bite after letting go";
    }
}

TEST_F(AnimalFixture, ChihuahuaBouncedOffAWallStillLatchesOnWithoutKnockingTheFighterOver) {
    auto* dog = Thrown<ChihuahuaThrowable>(ePoolType::ChihuhuaThrowable, Vec3(0, 1, 2));
    engine::SceneObject* wall = scene->CreateObject("Wall");
    wall->SetTag("Obstacle");
    // A wall contact turns the dog round without using it up, so the strike that follows still
    // counts.
    Contact(*dog, *wall, Vec3(0, 1, 2.1f), Vec3(0, 0, -1));
    EXPECT_FALSE(dog->KeepLookingForward());
    EXPECT_NEAR(dog->GetTransform().Forward().z, -1, 1e-4f) << "turned to look along the wall's normal";
    EXPECT_FALSE(dog->IsTriggered());
    Strike(*dog);
    ASSERT_NE(Stuck(ePoolType::ChihuahuaStickable), nullptr);
    EXPECT_FLOAT_EQ(Health(ai), 100 - params->WeaponStats[eWeaponType::Chihuahua].Damage);
    // The fighter stays in the Puppet state: the impact costs health without knocking it off
    // balance.
    EXPECT_EQ(ai->Behaviour()->State(), engine::BehaviourState::Puppet) << "health is taken directly";
}

TEST_F(AnimalFixture, AnimalThatMissesBurstsAfterTwoAndAHalfSecondsStrikingTheFighterNearby) {
    // Thrown by the opponent itself, so its own body is not a target to latch onto.
    auto* chicken = Thrown<ChickenThrowable>(ePoolType::ChickenThrowable, Vec3(0, 0.3f, 2.2f), "BodyPart");
    // The loop reads the animal's own timer because Thrown has already run three steps since the
    // throw. It stops 0.05 s short of the burst, and the next 0.1 s crosses it.
    while (chicken->Timer() < AnimalHitter::kBurstTime - 0.05f) {
        Steps(1);
        ASSERT_FALSE(chicken->IsTriggered());
    }
    Seconds(0.1f);
    EXPECT_TRUE(chicken->IsTriggered());
    EXPECT_FALSE(chicken->IsThrown()) << "a burst ends the turn";
    EXPECT_FALSE(chicken->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Health(ai), 100 - params->WeaponStats[eWeaponType::Chicken].Damage);
}

TEST_F(AnimalFixture, OpponentColliderWithoutBodyPartEndsTheTurnAtOnce) {
    engine::SceneObject* bare = scene->CreateObject("Bare");
    bare->SetTag("EnemyBodyPart");
    auto* shark = Thrown<SharkThrowable>(ePoolType::SharkThrowable, Vec3(0, 1, 0));
    // The tag matches the target, but the object has no body part to attach to, so no stuck animal
    // is taken from the pool.
    Contact(*shark, *bare, Vec3(0, 1, 0.2f), Vec3(0, 0, -1));
    EXPECT_TRUE(shark->IsTriggered());
    EXPECT_FALSE(shark->IsThrown()) << "no stuck animal could take the turn over";
    EXPECT_EQ(Out(ePoolType::SharkStickable), 0u);
    EXPECT_FALSE(shark->GetSceneObject().ActiveSelf());
}

TEST_F(AnimalFixture, StuckAnimalThatMayNotBiteStillLetsGo) {
    // The pooled stuck chicken, set up as a template without bites would be.
    engine::SceneObject* pooled = pools->AvailableObjects[ePoolType::ChickenStickable].List.front();
    engine::Json quiet = {{"m_CanCauseDamage", false}};
    engine::Reflector r(quiet, true, "(test)", "", false);
    pooled->GetComponent<AnimalStickable>()->Reflect(r);
    params->ChickenData = AnimalHitData{0.5f, 2};
    auto* chicken = Thrown<ChickenThrowable>(ePoolType::ChickenThrowable, Vec3(0, 1, 2));
    Strike(*chicken);
    AnimalStickable* stuck = Stuck(ePoolType::ChickenStickable);
    ASSERT_NE(stuck, nullptr);
    ASSERT_FALSE(stuck->CanCauseDamage());
    // The impact still costs health, so the comparison starts after it and would show any bite.
    const float afterImpact = Health(ai);
    // With no bites the hold still ends on time, after the bite count plus kLetGoMargin intervals
    // of 0.5 s. The checks sit 0.05 s before and after that moment.
    Seconds((2 + AnimalStickable::kLetGoMargin) * 0.5f - 0.05f);
    EXPECT_FALSE(TurnPassed());
    EXPECT_FALSE(ai->Behaviour()->CanGetUp());
    Seconds(0.1f);
    EXPECT_TRUE(TurnPassed());
    EXPECT_TRUE(ai->Behaviour()->CanGetUp());
    EXPECT_FLOAT_EQ(Health(ai), afterImpact) << "it never bit";
}

}  // namespace weapons_test
