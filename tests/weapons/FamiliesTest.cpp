/*
 * Checks how contact weapons end a turn: blades by counting arena touches, blunt weapons by a
 * delay after the first bounce, rocks at once, and bananas by bursting into fragments. Tests throw
 * a weapon, usually step past its grace time, and then hand it contacts or let it fall, reading
 * IsTriggered for the end. Flights that meet nothing are held to fallback bounds in game time.
 * BananaFixture does its pooling, throw and grace time in SetUp, so its tests begin at the burst.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/PoolManager.h"
#include "weapons/BananaThrowable.h"
#include "weapons/BowlingBallHitter.h"
#include "weapons/KnifeThrowable.h"
#include "weapons/RockHitter.h"
#include "weapons/SwordCutter.h"
#include "weapons/TinyGrenade.h"

namespace weapons_test {

// Past the grace time after the release, so contacts count.
static void PastGrace(WeaponFixture&, engine::Application& app) { app.StepFrames(3, kStep); }

TEST_F(WeaponFixture, BladeEndsOnItsFifthArenaContactOnly) {
    engine::SceneObject* ground = Ground();
    engine::SceneObject* wall = Ground("Obstacle");
    SwordCutter* sword = Weapon<SwordCutter>(eWeaponType::Sword, Vec3(0, 3, 0));
    sword->Throw();
    // A contact inside the grace time is the thrower's own and does nothing.
    Contact(*sword, *ground, Vec3(0), Vec3(0, 1, 0));
    EXPECT_EQ(sword->Touches(), 0);
    PastGrace(*this, *app);
    // Ground and wall take turns, so touches on both arena tags have to add to the same count: two
    // of each make four, one short of the end.
    for (int i = 0; i < 4; ++i) Contact(*sword, i % 2 ? *wall : *ground, Vec3(0), Vec3(0, 1, 0));
    EXPECT_EQ(sword->Touches(), 4);
    EXPECT_FALSE(sword->IsTriggered());
    EXPECT_TRUE(sword->IsThrown());
    Contact(*sword, *ground, Vec3(0), Vec3(0, 1, 0));
    EXPECT_TRUE(sword->IsTriggered());
    EXPECT_FALSE(sword->IsThrown());
}

TEST_F(WeaponFixture, BladeThatGrazedFourTimesStillEndsOnTheOpponent) {
    engine::SceneObject* ground = Ground();
    engine::SceneObject* limb = scene->CreateObject("Limb", nullptr);
    limb->SetTag("EnemyBodyPart");
    SwordCutter* sword = Weapon<SwordCutter>(eWeaponType::Sword, Vec3(0, 3, 0));
    sword->Throw();
    PastGrace(*this, *app);
    for (int i = 0; i < 4; ++i) Contact(*sword, *ground, Vec3(0), Vec3(0, 1, 0));
    ASSERT_FALSE(sword->IsTriggered());
    // The limb has no body-part component: no damage, but the action still ends.
    Contact(*sword, *limb, Vec3(0, 1, 0), Vec3(0, 0, 1));
    EXPECT_TRUE(sword->IsTriggered());
    // The count stays at 4, which shows that the opponent's tag ended the blade and not a fifth
    // touch.
    EXPECT_EQ(sword->Touches(), 4);
}

TEST_F(WeaponFixture, BladeInEmptySpaceEndsAfterThreeSecondsOfGameTime) {
    SwordCutter* sword = Weapon<SwordCutter>(eWeaponType::Sword, Vec3(0, 50, 0));
    sword->Throw();
    // At half speed, 3 s of real time would pass after 180 steps. The blade has to survive 330, so
    // its limit must be counted in game time.
    engine::Time::SetTimeScale(0.5f);
    Steps(330);  // 5.5 s of real time: 2.75 s of game time
    EXPECT_FALSE(sword->IsTriggered());
    // Now 370 steps have run, about 3.08 s of game time, just over the limit.
    Steps(40);
    EXPECT_TRUE(sword->IsTriggered());
}

TEST_F(WeaponFixture, BluntWeaponResolvesTwoAndAHalfSecondsAfterItsFirstBounce) {
    Ground();
    BowlingBallHitter* ball = Weapon<BowlingBallHitter>(eWeaponType::BowlingBall, Vec3(0, 0.6f, 0), 0.2f);
    ball->Throw();
    ball->Push(Vec3(0, -2, 1));
    // -1 means no bounce yet, which works because game time is not negative. The loop gives up
    // after 120 frames, so a ball that misses the ground fails the assertion below instead of
    // hanging the test.
    float firstBounce = -1;
    for (int i = 0; i < 120 && firstBounce < 0; ++i) {
        Steps(1);
        // The bounce is noticed after the step in which it happened, so this time can be one frame
        // late. The checks at 2.4 and 2.6 s leave 0.1 s on each side of the 2.5 s delay, which
        // absorbs that.
        if (ball->BounceCount() > 0) firstBounce = engine::Time::GameTime();
    }
    ASSERT_GE(firstBounce, 0) << "the ball never reached the ground";
    while (engine::Time::GameTime() - firstBounce < 2.4f) Steps(1);
    EXPECT_FALSE(ball->IsTriggered());
    while (engine::Time::GameTime() - firstBounce < 2.6f) Steps(1);
    EXPECT_TRUE(ball->IsTriggered());
}

TEST_F(WeaponFixture, BluntWeaponThatNeverTouchesAnythingStillEndsTheTurn) {
    BowlingBallHitter* ball = Weapon<BowlingBallHitter>(eWeaponType::BowlingBall, Vec3(0, 500, 0), 0.2f);
    ball->Throw();
    // At 60 steps a second this stops 6 steps, or 0.1 s, before the fallback; the 12 steps after
    // it end 0.1 s past it.
    Steps(static_cast<int>(HitterThrowable::kFlightFallback * 60) - 6);
    EXPECT_FALSE(ball->IsTriggered());
    Steps(12);
    EXPECT_TRUE(ball->IsTriggered());
}

TEST_F(WeaponFixture, RockEndsAtItsFirstArenaTouch) {
    Ground();
    RockHitter* rock = Weapon<RockHitter>(eWeaponType::Rock, Vec3(0, 0.5f, 0), 0.15f);
    rock->Throw();
    rock->Push(Vec3(0, -3, 0));
    // The rock is checked before each step while it has no bounce, so the trigger has to come in
    // the same step as the first touch, with none of the bowling ball's delay.
    for (int i = 0; i < 120 && rock->BounceCount() == 0; ++i) {
        EXPECT_FALSE(rock->IsTriggered());
        Steps(1);
    }
    EXPECT_EQ(rock->BounceCount(), 1);
    EXPECT_TRUE(rock->IsTriggered());
    EXPECT_FALSE(rock->IsThrown());
}

TEST_F(WeaponFixture, BluntWeaponOnItsOwnThrowerIsNeitherHitNorBounce) {
    engine::SceneObject* own = scene->CreateObject("OwnArm", nullptr);
    // BodyPart marks the thrower's own limbs; the opponent's carry EnemyBodyPart.
    own->SetTag("BodyPart");
    BowlingBallHitter* ball = Weapon<BowlingBallHitter>(eWeaponType::BowlingBall, Vec3(0, 50, 0), 0.2f);
    ball->Throw();
    PastGrace(*this, *app);
    Contact(*ball, *own, Vec3(0, 50, 0), Vec3(0, 1, 0));
    EXPECT_EQ(ball->BounceCount(), 0);
    EXPECT_FALSE(ball->IsTriggered());
}

// Weapons the arena may never stop: each ends the turn by its own bound.
TEST_F(WeaponFixture, WeaponsThatTouchNothingStillEndTheTurn) {
    struct Case {
        Throwables* weapon;
        float bound;
    };
    const Case cases[] = {
        {Weapon<KnifeThrowable>(eWeaponType::Knife, Vec3(0, 500, 0)), KnifeThrowable::kFallbackTime},
        {Weapon<BananaThrowable>(eWeaponType::Banana, Vec3(0, 500, 3)), HitterThrowable::kFlightFallback},
    };
    for (const Case& c : cases) c.weapon->Throw();
    const float start = engine::Time::GameTime();
    // One loop serves both weapons and lasts as long as the blunt fallback plus 0.2 s. The knife's
    // bound must not be longer than that, or the final check would come too early for it.
    while (engine::Time::GameTime() - start < HitterThrowable::kFlightFallback + 0.2f) {
        Steps(1);
        for (const Case& c : cases) {
            // Each weapon is held to its own bound and goes unchecked in the last 0.1 s before it.
            if (engine::Time::GameTime() - start < c.bound - 0.1f) {
                EXPECT_FALSE(c.weapon->IsTriggered());
            }
        }
    }
    for (const Case& c : cases) EXPECT_TRUE(c.weapon->IsTriggered());
}

class BananaFixture : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // The templates are defined in memory, so these tests do not depend on shipped content.
        // They have to be added before the pool manager is built, because its entries refer to
        // them by name.
        engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Fragment", "tag": "Throwable",
            "components": [{"type": "TinyGrenade", "m_ReturnVfx": "BananaTinyGrenade"},
                           {"type": "SphereCollider", "radius": 0.05}, {"type": "Rigidbody", "mass": 0.1}]})"));
        engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Banana", "tag": "Throwable",
            "components": [{"type": "BananaThrowable", "m_WeaponType": "Banana", "m_ReturnPoolType": "BananaThrowable",
                            "m_SpreadValues": [-0.6, -0.3, 0, 0.3, 0.6]},
                           {"type": "SphereCollider", "radius": 0.1}]})"));
        engine::Json node = engine::Json::parse(R"({"name": "Pools", "components": [{"type": "PoolManager",
            "PoolItemsDefinition": {"keyData": ["BananaTinyGrenade", "BananaThrowable"],
              "valueData": [{"Template": "Fragment", "InitialQuantity": 5}, {"Template": "Banana", "InitialQuantity": 1}]}}]})");
        pools = engine::TemplateLibrary::Build(node, "test", *scene, nullptr)->GetComponent<CorvaneSDKSlim::PoolManager>();
        // The banana comes out of its pool instead of being built on its own, so that the burst
        // has a pool to send it back to.
        banana = pools->Dequeue(ePoolType::BananaThrowable, Vec3(0, 2, 0))->GetComponent<BananaThrowable>();
        banana->Reset(nullptr);
        banana->Throw();
        PastGrace(*this, *app);
    }
    CorvaneSDKSlim::PoolManager* pools = nullptr;
    BananaThrowable* banana = nullptr;
};

TEST_F(BananaFixture, OnAFloorFiveFragmentsLeaveHalfAMetreAboveWithRandomSideways) {
    engine::SceneObject* ground = Ground();
    Contact(*banana, *ground, Vec3(0, 0, 1), Vec3(0, 1, 0));
    EXPECT_TRUE(banana->IsTriggered());
    EXPECT_FALSE(banana->GetSceneObject().ActiveSelf()) << "a burst weapon goes back to its pool";
    ASSERT_EQ(banana->Grenades().size(), 5u);
    bool left = false, right = false;
    for (TinyGrenade* g : banana->Grenades()) {
        // Fragments start half a unit from the contact along its normal: (0, 0, 1) plus half of
        // (0, 1, 0) gives (0, 0.5, 1). This keeps them out of the surface that was hit.
        EXPECT_EQ(g->GetTransform().Position(), Vec3(0, 0.5f, 1));
        EXPECT_FLOAT_EQ(g->GetDamage(), params->WeaponStats[eWeaponType::Banana].Damage);
        const Vec3 v = g->Body()->Velocity();
        EXPECT_FLOAT_EQ(v.x, 0);
        EXPECT_GT(v.y, 0);
        // The limits of 4 and 6 apply to the whole length of the velocity, so a fragment leaning
        // far sideways is no faster than one going straight up.
        EXPECT_GE(glm::length(v), 4 - 1e-3f);
        EXPECT_LE(glm::length(v), 6 + 1e-3f);
        // Unit up plus a sideways draw in [-1, 1]: never steeper than 45 degrees off vertical.
        EXPECT_LE(std::abs(v.z), v.y + 1e-4f);
        left = left || v.z < 0;
        right = right || v.z > 0;
        EXPECT_FLOAT_EQ(g->Body()->AngularVelocity().x, 10);
    }
    EXPECT_TRUE(left && right) << "fragments fan out to both sides";
}

TEST_F(BananaFixture, OnAWallFragmentElevationsFollowTheSpreadValues) {
    engine::SceneObject* wall = Ground("Obstacle");
    Contact(*banana, *wall, Vec3(0, 1, 3), Vec3(0, 0, -1));
    ASSERT_EQ(banana->Grenades().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        TinyGrenade* g = banana->Grenades()[i];
        // The same offset as on the floor, along the wall's normal: z = 3 - 0.5 = 2.5.
        EXPECT_EQ(g->GetTransform().Position(), Vec3(0, 1, 2.5f));
        const Vec3 v = g->Body()->Velocity();
        EXPECT_LT(v.z, 0);
        // The wall faces -z, so -v.z is the speed away from it. Dividing by it cancels the random
        // push and leaves the slope: the first fragment, with spread -0.6, drops 0.6 for each unit
        // it moves out. Fragments must keep the order of the spread values.
        EXPECT_NEAR(v.y / -v.z, banana->SpreadValues()[i], 1e-4f);
    }
}

TEST_F(BananaFixture, FragmentReturnsToItsPoolOnTheArena) {
    engine::SceneObject* ground = Ground();
    Contact(*banana, *ground, Vec3(0, 0, 0), Vec3(0, 1, 0));
    TinyGrenade* g = banana->Grenades().front();
    // No frame separates the burst from this contact, so a fragment has to react to the arena at
    // once, without a grace time.
    Contact(*g, *ground, Vec3(0, 0, 0), Vec3(0, 1, 0));
    EXPECT_TRUE(g->IsTriggered());
    EXPECT_FALSE(g->GetSceneObject().ActiveSelf());
    // The burst took all five fragments out of the pool, so the single free one is the fragment
    // that just came back.
    EXPECT_EQ(pools->AvailableObjects[ePoolType::BananaTinyGrenade].List.size(), 1u);
}

}  // namespace weapons_test
