/*
 * Sets crates, cubes, barrels and spike walls against fighters or loose limbs and checks when each
 * one triggers and what that costs. Most tests place the bodies, let them settle for a step or
 * more, give them a velocity, and step until contact. The damage amounts come from the
 * configuration set by the base fixture: 11 for the wall, 13 for the barrel, 17 for the cube and
 * 19 for the crate. Crates and barrels also take a fracture from a pool, which is counted through
 * its active list.
 */
#include "DamageFixture.h"
#include "damage/CrateObstacle.h"
#include "damage/CubeObstacle.h"
#include "damage/ExplosiveBarrel.h"
#include "damage/Fracture.h"
#include "damage/SpikeWall.h"

namespace damage_test {
namespace {

// The obstacles as the arenas place them, with one-piece fractures for the pools.
class ObstacleTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        for (const char* name : {"TestFracturedCrate", "TestFracturedBarrel"}) {
            const Json piece = {{"name", "Piece"},
                                {"components", Json::array({{{"type", "Rigidbody"}, {"mass", 0.5}},
                                                            {{"type", "BoxCollider"}, {"size", {0.2, 0.2, 0.2}}}})}};
            const Json pieces = {{"name", "Pieces"}, {"children", Json::array({piece})}};
            // Added before Pools is called, since the pools are built from templates already in
            // the library.
            engine::TemplateLibrary::Add(
                {{"name", name}, {"components", Json::array({{{"type", "Fracture"}}})}, {"children", Json::array({pieces})}});
        }
        pools = Pools({{"FracturedCrate", "TestFracturedCrate"}, {"FracturedBarrel", "TestFracturedBarrel"}});
    }
    template <class T>
    T* Obstacle(const Vec3& i_At, const Vec3& i_Size, bool i_Body, float i_Mass = 8) {
        // Mass 0 is passed for an obstacle without a body, as for the spike wall.
        engine::SceneObject* o = Box(std::string(T::kTypeName), i_At, i_Size, i_Body ? i_Mass : 0);
        o->SetTag("Obstacle");
        return o->AddComponent<T>();
    }
    // A lone body piece: tagged like a fighter's, with no body part on it.
    engine::SceneObject* Limb(const Vec3& i_At, const char* i_Tag) {
        engine::SceneObject* o = Box("Limb", i_At, Vec3(0.3f), 4);
        o->SetTag(i_Tag);
        return o;
    }
    size_t Taken(ePoolType i_Pool) { return pools->ActiveObjects[i_Pool].List.size(); }

    CorvaneSDKSlim::PoolManager* pools = nullptr;
};

TEST_F(ObstacleTest, ACrateBreaksWhenItMovesIntoAFighterOrIsStruckHard) {
    struct Case {
        const char* what;
        Vec3 crateAt, crateVelocity;
        Vec3 limbAt, limbVelocity;
        const char* tag;
        bool breaks;
    };
    // The crate reaches 0.4 from its centre and the limb 0.15, so they touch at 0.55. The leaning
    // limb starts at 0.56, almost touching, at speed 0.3; the flung one has 0.65 to cover at speed
    // 9. The last case repeats the flung one with another tag, so the tag alone makes the
    // difference.
    const Case cases[] = {
        {"a limb leaning on it softly", {0, 0.4f, 0}, {0, 0, 0}, {0, 0.16f, -0.56f}, {0, 0, 0.3f}, "BodyPart", false},
        {"a limb flung into it", {0, 0.4f, 0}, {0, 0, 0}, {0, 0.4f, -1.2f}, {0, 0, 9}, "EnemyBodyPart", true},
        {"falling onto a lying limb", {0, 1.6f, 0}, {0, -3, 0}, {0, 0.16f, 0}, {0, 0, 0}, "BodyPart", true},
        {"anything that is not a body", {0, 0.4f, 0}, {0, 0, 0}, {0, 0.4f, -1.2f}, {0, 0, 9}, "Untagged", false},
    };
    for (const Case& c : cases) {
        CrateObstacle* crate = Obstacle<CrateObstacle>(c.crateAt, Vec3(0.8f), true);
        engine::SceneObject* limb = Limb(c.limbAt, c.tag);
        Steps(1);
        crate->Body()->SetVelocity(c.crateVelocity);
        limb->GetComponent<engine::Rigidbody>()->SetVelocity(c.limbVelocity);
        // Fractures taken by earlier cases are still out of the pool, so each case compares with
        // its own starting count.
        const size_t before = Taken(ePoolType::FracturedCrate);
        Steps(40);
        EXPECT_EQ(crate->IsTriggered(), c.breaks) << c.what;
        EXPECT_EQ(crate->GetSceneObject().ActiveSelf(), !c.breaks) << c.what;
        EXPECT_EQ(Taken(ePoolType::FracturedCrate), before + (c.breaks ? 1 : 0)) << c.what;
        // Several cases use the same crate position; a crate left standing would overlap the next
        // one.
        scene->DestroyImmediate(crate->GetSceneObject());
        scene->DestroyImmediate(*limb);
        Steps(1);
    }
}

TEST_F(ObstacleTest, ACrateKnocksTheFighterItBreaksOnLimpAndHurtsIt) {
    AI* ai = Fighter<AI>(Vec3(0, 0, 1.2f), 180);
    CrateObstacle* crate = Obstacle<CrateObstacle>(Vec3(0, 2.4f, 1.2f), Vec3(0.8f), true);
    Steps(1);
    crate->Body()->SetVelocity(Vec3(0, -4, 0));
    Steps(30);
    ASSERT_TRUE(crate->IsTriggered());
    EXPECT_EQ(ai->Behaviour()->State(), engine::BehaviourState::Unpinned);
    // The plain 19, even though it comes down from above: a head struck by an obstacle does not
    // double the damage.
    EXPECT_FLOAT_EQ(ai->DismemberedManager()->BodyHealth(), 100 - 19);
}

TEST_F(ObstacleTest, TheCubeOnlyKnocksTheOpponentAway) {
    Player* player = Fighter<Player>(Vec3(0, 0, -2));
    AI* ai = Fighter<AI>(Vec3(0, 0, 2), 180);
    CubeObstacle* toPlayer = Obstacle<CubeObstacle>(Vec3(0, 0.9f, -0.8f), Vec3(0.5f), true, 6);
    CubeObstacle* toAI = Obstacle<CubeObstacle>(Vec3(0, 0.9f, 0.8f), Vec3(0.5f), true, 6);
    // Without gravity both cubes stay at height 0.9 on their way instead of dropping to the floor.
    toPlayer->Body()->SetUseGravity(false);
    toAI->Body()->SetUseGravity(false);
    Steps(2);
    toPlayer->Body()->SetVelocity(Vec3(0, 0, -3));
    toAI->Body()->SetVelocity(Vec3(0, 0, 3));
    float awayFromCube = 0;
    // Stops at the step in which the cube triggers, so the speeds are read before joints and later
    // contacts change them.
    for (int i = 0; i < 30 && !toAI->IsTriggered(); ++i) Steps(1);
    ASSERT_TRUE(toAI->IsTriggered());
    // Keeps the lowest z speed of all the parts. It starts at 0 and goes negative only if some
    // part moves back towards the cube.
    for (DismemberedBodyPart* p : ai->DismemberedManager()->BodyParts()) awayFromCube = std::min(awayFromCube, p->Body()->Velocity().z);
    EXPECT_GT(ai->DismemberedManager()->BodyParts()[0]->Body()->Velocity().z, 2) << "pushed 25 along +Z, away from the cube";
    EXPECT_GE(awayFromCube, 0);
    EXPECT_FLOAT_EQ(ai->DismemberedManager()->BodyHealth(), 100 - 17);
    // Gives the other cube time to reach the player and this one time to press on, so both health
    // checks below mean something.
    Steps(30);
    EXPECT_FALSE(toPlayer->IsTriggered()) << "the player's fighter is left alone";
    EXPECT_FLOAT_EQ(player->DismemberedManager()->BodyHealth(), 100);
    // Once is all: the cube keeps pressing into the opponent and nothing more happens.
    EXPECT_FLOAT_EQ(ai->DismemberedManager()->BodyHealth(), 100 - 17);
}

TEST_F(ObstacleTest, ABarrelThrowsTheFighterThatTouchesItStraightUp) {
    struct Case {
        const char* what;
        bool alreadyDown;
    };
    for (const Case& c : {Case{"standing", false}, Case{"already down: not thrown again", true}}) {
        SCOPED_TRACE(c.what);
        // The two rounds are 12 units apart, so the second is out of reach of what the first
        // leaves behind.
        Player* player = Fighter<Player>(Vec3(0, 0, c.alreadyDown ? -6.0f : 6.0f));
        const Vec3 at = player->GetTransform().Position();
        ExplosiveBarrel* barrel = Obstacle<ExplosiveBarrel>(at + Vec3(0, 0.45f, 1.6f), Vec3(0.6f, 0.9f, 0.6f), true, 15);
        Steps(10);
        // A weapon bouncing off it does nothing.
        engine::SceneObject* weapon = Box("Weapon", at + Vec3(0, 0.6f, 2.6f), Vec3(0.1f), 2);
        weapon->SetTag("Throwable");
        weapon->GetComponent<engine::Rigidbody>()->SetVelocity(Vec3(0, 0, -8));
        Steps(20);
        ASSERT_FALSE(barrel->IsTriggered());
        DismembermentManager& m = *player->DismemberedManager();
        // Done only after the weapon has been tried, so the fighter is already down when the
        // barrel arrives.
        if (c.alreadyDown) m.UnPinBody();
        // The barrel rolls into the fighter.
        barrel->Body()->SetVelocity(Vec3(0, 0, -4));
        std::vector<Vec3> before;
        for (int i = 0; i < 60 && !barrel->IsTriggered(); ++i) {
            before.clear();
            for (DismemberedBodyPart* p : m.BodyParts()) before.push_back(p->Body()->Velocity());
            Steps(1);
        }
        ASSERT_TRUE(barrel->IsTriggered());
        EXPECT_FALSE(barrel->GetSceneObject().ActiveSelf());
        EXPECT_FLOAT_EQ(m.BodyHealth(), 100 - 13);
        for (size_t i = 0; i < m.BodyParts().size(); ++i) {
            const engine::Rigidbody* b = m.BodyParts()[i]->Body();
            if (c.alreadyDown) {
                // A tenth of the barrel's push of 30 is the limit: falling and being bumped stay
                // below it, a second throw would not.
                EXPECT_LT(b->Velocity().y, 3 / b->Mass()) << engine::EnumName(m.BodyParts()[i]->Part());
            } else {
                // The upward speed is 30 over the part's mass, and z stays near 0, so nothing of
                // the barrel's roll at -4 is passed on.
                EXPECT_NEAR(b->Velocity().y, 30 / b->Mass(), 0.3f) << engine::EnumName(m.BodyParts()[i]->Part());
                EXPECT_NEAR(b->Velocity().z, 0, 0.3f) << engine::EnumName(m.BodyParts()[i]->Part());
            }
        }
    }
    // One fracture for each round: the barrel bursts whether or not it throws the fighter.
    EXPECT_EQ(Taken(ePoolType::FracturedBarrel), 2u);
}

TEST_F(ObstacleTest, ASpikeWallHurtsOnlyTheFirstTouch) {
    AI* ai = Fighter<AI>(Vec3(0, 0, 1.4f), 180);
    SpikeWall* wall = Obstacle<SpikeWall>(Vec3(0, 0.9f, 2.0f), Vec3(1.2f, 1.8f, 0.3f), false);
    Steps(2);
    // Goes limp first, so that the speed given to the parts carries the body into the wall, whose
    // near face is at z 1.85.
    ai->DismemberedManager()->UnPinBody();
    for (DismemberedBodyPart* p : ai->DismemberedManager()->BodyParts()) p->Body()->SetVelocity(Vec3(0, 0, 4));
    for (int i = 0; i < 60 && !wall->IsTriggered(); ++i) Steps(1);
    ASSERT_TRUE(wall->IsTriggered());
    // The body stays around the wall for 60 more steps, with many chances to touch it again, yet
    // the cost remains a single 11.
    Steps(60);
    EXPECT_FLOAT_EQ(ai->DismemberedManager()->BodyHealth(), 100 - 11);
}

}  // namespace
}  // namespace damage_test
