/*
 * Checks weapons whose harm outlasts their impact, such as fire patches and gas clouds, and the
 * time within which a throw that hits nothing must end. Weapons and the effects they leave come
 * from the same pool manager, so a test finds a burst's result in its active lists. The fixture
 * fills the pools first, then stands the opponent at z = 3 and calls PlayerThrew. Damage over time
 * is tested by reading health just before and just after each expected tick.
 */
#include <gtest/gtest.h>

#include "DuelWeaponFixture.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/BoxCollider.h"
#include "weapons/AnimalHitter.h"
#include "weapons/ChickenThrowable.h"
#include "weapons/GasPoison.h"
#include "weapons/MolotovFireDamage.h"
#include "weapons/MolotovThrowable.h"
#include "weapons/PoisonFlaskThrowable.h"
#include "weapons/SharkThrowable.h"
#include "weapons/SkunkPoison.h"
#include "weapons/SkunkThrowable.h"
#include "weapons/WeaponParameter.h"

namespace weapons_test {

class FireAndGasFixture : public DuelWeaponFixture {
protected:
    void SetUp() override {
        DuelWeaponFixture::SetUp();
        // Effects need their pools as well as the weapons: a molotov takes its patches from
        // MolotovFire, and a flask takes its cloud from PoisonGas.
        Pools({ePoolType::MolotovThrowable, ePoolType::MolotovFire, ePoolType::PoisonFlaskThrowable, ePoolType::PoisonGas,
               ePoolType::SkunkThrowable, ePoolType::SkunkPoison, ePoolType::ChickenThrowable, ePoolType::SharkThrowable,
               ePoolType::ChihuhuaThrowable});
        ai = Opponent(Vec3(0, 0, 3));
        PlayerThrew();
    }
    float Damage(eWeaponType i_Weapon) { return params->WeaponStats[i_Weapon].Damage; }
    // The list is returned by value. A caller can therefore send patches back to their pool while
    // looping over the result, although that changes the active list itself.
    std::vector<engine::SceneObject*> Fires() { return pools->ActiveObjects[ePoolType::MolotovFire].List; }

    Character* ai = nullptr;
};

TEST_F(FireAndGasFixture, MolotovPlacesSomePatchesAroundTheBurstAndThrowsTheRestOut) {
    params->BananaFragmentPushForce = RandomRangeValue{3, 5};
    engine::SceneObject* ground = scene->Find("Ground");
    int placedSeen = 0, throwsWithPlaced = 0;
    // The number of placed patches is random, so a single burst could not show both outcomes
    // checked after the loop: several placed, and none placed.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Patches of the last round must be back in their pool, or Fires would count them again.
        pools->OnCoreLoop_Reset();
        auto* molotov = Thrown<MolotovThrowable>(ePoolType::MolotovThrowable, Vec3(0, 0.3f, -4));
        ASSERT_EQ(molotov->FireCount(), 5);
        ASSERT_EQ(molotov->SpreadValues().size(), 3u);
        // Read before the contact, because placed patches are measured from the bottle itself,
        // while thrown ones start from the contact point.
        const Vec3 at = molotov->GetTransform().Position();
        Contact(*molotov, *ground, Vec3(0, 0, -4), Vec3(0, 1, 0));
        int placed = 0, thrown = 0;
        for (engine::SceneObject* f : Fires()) {
            const Vec3 v = f->GetComponent<engine::Rigidbody>()->Velocity();
            // No frame runs between the burst and this loop, so gravity has not yet moved
            // anything: a placed patch has a speed of exactly 0, and a thrown one at least 3.
            if (glm::length(v) == 0) {
                ++placed;
                EXPECT_EQ(f->GetTransform().Position().x, 0);
                EXPECT_LE(glm::length(f->GetTransform().Position() - at), 2.0f + 1e-4f);
            } else {
                ++thrown;
                EXPECT_EQ(f->GetTransform().Position(), Vec3(0, 0.5f, -4)) << "thrown out from just above the contact";
                EXPECT_GT(v.y, 0);
                EXPECT_GE(glm::length(v), 3 - 1e-3f);
                EXPECT_LE(glm::length(v), 5 + 1e-3f);
            }
        }
        EXPECT_LE(placed, 4);
        // Each thrown patch uses one of the three spread values. With none placed, 3 of the 5 are
        // thrown; with 1 placed, still 3 of the remaining 4; with 4 placed, the last one.
        EXPECT_EQ(thrown, std::min(5 - placed, 3)) << "the rest, as far as the spread values go";
        placedSeen = std::max(placedSeen, placed);
        throwsWithPlaced += placed > 0 ? 1 : 0;
        EXPECT_FALSE(molotov->IsThrown());
        EXPECT_FALSE(molotov->GetSceneObject().ActiveSelf());
    }
    EXPECT_GT(placedSeen, 1);
    EXPECT_LT(throwsWithPlaced, 12) << "sometimes none are placed";
}

TEST_F(FireAndGasFixture, MolotovBesideTheFighterCostsHalfItsDamageAndOnItTheWhole) {
    const float d = Damage(eWeaponType::Molotov);
    // The bottle breaks on the ground 0.8 in front of the fighter at z = 3, near enough to splash
    // but not a hit on the body.
    auto* splash = Thrown<MolotovThrowable>(ePoolType::MolotovThrowable, Vec3(0, 0.2f, 2.2f));
    Contact(*splash, *scene->Find("Ground"), Vec3(0, 0, 2.2f), Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(Health(ai), 100 - d * 0.5f);
    EXPECT_FALSE(splash->IsThrown());

    // The first bottle's patches are cleared away so that their burning cannot add to the direct
    // hit measured next.
    for (engine::SceneObject* f : Fires()) pools->Queue(ePoolType::MolotovFire, f);
    DismemberedBodyPart* spine = Part(ai, eBodyPart::Spine);
    auto* direct = Thrown<MolotovThrowable>(ePoolType::MolotovThrowable, spine->GetTransform().Position() - Vec3(0, 0, 0.3f));
    Contact(*direct, spine->GetSceneObject(), spine->GetTransform().Position(), Vec3(0, 0, -1));
    // The total is the earlier half plus one whole. A direct hit therefore replaces the splash; if
    // it were added on top, the loss would be 2 d.
    EXPECT_FLOAT_EQ(Health(ai), 100 - d * 1.5f);
    EXPECT_FALSE(direct->IsThrown());
}

// A fire patch under a standing fighter burns it every two seconds until its random lifetime
// ends, then shrinks away and goes back to its pool.
TEST_F(FireAndGasFixture, FireBurnsTheFighterStandingInItOverTime) {
    // A patch that burns for exactly 5 s.
    engine::Json lifetime = {{"m_DisableTime", {{"Min", 5}, {"Max", 5}}}};
    engine::Reflector r(lifetime, true, "(test)", "", false);
    // The lifetime is written to the patch at the front of the free list. The test relies on the
    // Dequeue below handing out that same patch.
    pools->AvailableObjects[ePoolType::MolotovFire].List.front()->GetComponent<MolotovFireDamage>()->Reflect(r);
    engine::SceneObject* fire = pools->Dequeue(ePoolType::MolotovFire, Vec3(0, 0.1f, 2.6f));
    const float d = Damage(eWeaponType::Molotov);
    Seconds(1.0f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Health(ai), 100);
    // Time since the patch appeared is now 2.1 s, just past the first burn; the check before it
    // was at 1.9 s. The second burn is read at 4.1 s.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - d);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - 2 * d);
    // At 5.0 s the lifetime is over and the patch is shrinking but still active. By 5.6 s it is
    // gone, before a third burn at 6 s could happen.
    Seconds(0.9f);
    EXPECT_TRUE(fire->ActiveSelf());
    EXPECT_LT(fire->GetTransform().LocalScale().x, 1) << "shrinking away";
    Seconds(0.6f);
    EXPECT_FALSE(fire->ActiveSelf());
    EXPECT_FLOAT_EQ(Health(ai), 100 - 2 * d);
}

TEST_F(FireAndGasFixture, GasCloudTicksJustAfterTwoAndFourSecondsAndGoesAfterFive) {
    engine::SceneObject* gas = pools->Dequeue(ePoolType::PoisonGas, Vec3(0, 0, 3));
    const float d = Damage(eWeaponType::PosionFlask);
    // The readings fall at 1.95, 2.05, 3.95 and 4.05 s, so each tick has to land in a window of
    // 0.1 s.
    Seconds(1.95f);
    EXPECT_FLOAT_EQ(Health(ai), 100);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - d);
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - d);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - 2 * d);
    Seconds(1.0f);
    EXPECT_FALSE(gas->ActiveSelf());
    // This runs on to 7.05 s, past the moment when a third tick would be due, to show that a cloud
    // back in its pool does no more harm.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - 2 * d);
}

TEST_F(FireAndGasFixture, SkunkCloudTicksAtOnceThenEveryTwoSeconds) {
    engine::SceneObject* cloud = pools->Dequeue(ePoolType::SkunkPoison, Vec3(0, 0, 3));
    const float d = Damage(eWeaponType::Skunk);
    // The first tick comes with the cloud, unlike the gas, which waits two seconds. Readings at
    // 0.1, 2.15 and 4.15 s therefore find one, two and three ticks.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - d);
    Seconds(2.05f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - 2 * d);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Health(ai), 100 - 3 * d);
    Seconds(1.0f);
    EXPECT_FALSE(cloud->ActiveSelf());
}

TEST_F(FireAndGasFixture, FlaskBreaksIntoACloudOnlyAfterItsLongerGraceTime) {
    engine::SceneObject* ground = scene->Find("Ground");
    auto* flask = Thrown<PoisonFlaskThrowable>(ePoolType::PoisonFlaskThrowable, Vec3(0, 0.3f, -2));
    Contact(*flask, *ground, Vec3(0, 0, -2), Vec3(0, 1, 0));
    EXPECT_FALSE(flask->IsTriggered()) << "still within the grace time and its extra 0.2 s";
    // The same contact is ignored before this wait and breaks the flask after it, so elapsed time
    // alone makes the difference.
    Seconds(PoisonFlaskThrowable::kExtraGrace);
    // Read after the wait, since the flask keeps moving. The cloud has to appear at the flask's
    // own position, not at the contact point.
    const Vec3 at = flask->GetTransform().Position();
    Contact(*flask, *ground, Vec3(0, 0, -2), Vec3(0, 1, 0));
    EXPECT_FALSE(flask->IsThrown());
    ASSERT_EQ(Out(ePoolType::PoisonGas), 1u);
    EXPECT_EQ(pools->ActiveObjects[ePoolType::PoisonGas].List.front()->GetTransform().Position(), at);
    EXPECT_FLOAT_EQ(Health(ai), 100) << "no direct damage";
}

TEST_F(FireAndGasFixture, SkunkLandsWalksAndBlowsUpLeavingItsCloud) {
    params->SkunkExplosionDuration = 3;
    auto* skunk = Thrown<SkunkThrowable>(ePoolType::SkunkThrowable, Vec3(0, 0.6f, -3));
    skunk->Push(Vec3(0, 0, 1));
    Seconds(0.6f);
    EXPECT_TRUE(skunk->FirstHit()) << "landed";
    // The absolute value accepts a heading either way along z; a length of 1 on that axis leaves
    // no room for tilt.
    EXPECT_NEAR(std::abs(skunk->GetTransform().Forward().z), 1, 1e-3f) << "levelled to its heading";
    Seconds(0.2f);
    ASSERT_EQ(Out(ePoolType::SkunkPoison), 1u) << "the cloud starts after 0.7 s";
    engine::SceneObject* cloud = pools->ActiveObjects[ePoolType::SkunkPoison].List.front();
    EXPECT_TRUE(cloud->IsChildOf(skunk->GetSceneObject())) << "and travels with it";
    const float z = skunk->GetTransform().Position().z;
    Seconds(1.0f);
    // SkunkSpeed is divided by 60 to give units per second; a value of 80, for example, gives the
    // 1.33 named in the message.
    EXPECT_NEAR(skunk->GetTransform().Position().z - z, skunk->SkunkSpeed() / 60.0f, 0.15f) << "about 1.33 units a second";
    // Together the waits come to 3.05 s, just past the fuse of 3 set above.
    Seconds(1.25f);
    EXPECT_FALSE(skunk->IsThrown()) << "the fuse ended it";
    EXPECT_FALSE(skunk->GetSceneObject().ActiveSelf());
    // The cloud has to be detached when the skunk goes back to its pool. If it were still a child,
    // it would move with the skunk on its next throw.
    EXPECT_TRUE(cloud->ActiveSelf());
    EXPECT_EQ(cloud->Parent(), nullptr) << "the cloud stays where it blew up";
}

TEST_F(FireAndGasFixture, SkunkLandingFacingAWallTurnsToWalkAwayFromIt) {
    engine::SceneObject* wall = scene->CreateObject("Wall");
    wall->SetTag("Obstacle");
    // The wall is 0.2 thick, so its near face is at z = -2.6, 0.4 ahead of the skunk, and it
    // reaches from the ground up to height 1.
    wall->GetTransform().SetPosition(Vec3(0, 0.5f, -2.5f));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vec3(2, 1, 0.2f));
    auto* skunk = Thrown<SkunkThrowable>(ePoolType::SkunkThrowable, Vec3(0, 0.15f, -3));
    // Turned to the wall right before the contact, so that it lands with a known heading of +z;
    // the expected -1 is then a full turn about.
    skunk->GetTransform().SetRotation(engine::math::LookRotation(Vec3(0, 0, 1)));
    Contact(*skunk, *scene->Find("Ground"), Vec3(0, 0, -3), Vec3(0, 1, 0));
    EXPECT_NEAR(skunk->GetTransform().Forward().z, -1, 1e-4f);
}

// Weapons that may never meet what ends them still give the turn back within their bound.
TEST_F(FireAndGasFixture, EveryThrowIntoEmptySpaceEndsItsTurnWithinItsBound) {
    struct Case {
        ePoolType pool;
        float bound;
    };
    const Case cases[] = {
        {ePoolType::ChickenThrowable, AnimalHitter::kBurstTime},
        {ePoolType::ChihuhuaThrowable, AnimalHitter::kBurstTime},
        {ePoolType::SharkThrowable, AnimalHitter::kBurstTime},
        {ePoolType::MolotovThrowable, ExplosiveThrowable::kFlightBound},
        {ePoolType::PoisonFlaskThrowable, ExplosiveThrowable::kFlightBound},
        {ePoolType::SkunkThrowable, params->SkunkExplosionDuration},
    };
    std::vector<Throwables*> weapons;
    float z = -20;
    for (const Case& c : cases) {
        // The fixture does have a ground, so the throws start 5000 up and are pushed further
        // upward. Steps of 5 along z keep the weapons clear of one another.
        weapons.push_back(Thrown<Throwables>(c.pool, Vec3(0, 5000, z)));
        weapons.back()->Push(Vec3(0, 60, 0));
        z -= 5;
    }
    const float start = engine::Time::GameTime();
    // The loop lasts for the flight bound plus 0.2 s, so no bound in the table may be longer than
    // that, the skunk's configured fuse included.
    while (engine::Time::GameTime() - start < ExplosiveThrowable::kFlightBound + 0.2f) {
        Steps(1);
        // The two arrays share their order, so index i pairs a weapon with its bound. Time is
        // counted from the weapon's own ThrowTime, because the throws happen one after another
        // before start is taken.
        for (size_t i = 0; i < weapons.size(); ++i)
            if (engine::Time::GameTime() - weapons[i]->ThrowTime() < cases[i].bound - 0.05f) {
                ASSERT_TRUE(weapons[i]->IsThrown()) << i;
            }
    }
    for (Throwables* w : weapons) {
        EXPECT_FALSE(w->IsThrown());
        EXPECT_FALSE(w->GetSceneObject().ActiveSelf());
    }
}

}  // namespace weapons_test
