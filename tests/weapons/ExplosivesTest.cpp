/*
 * Runs explosives frame by frame against game time and checks when they go off, how they fly and
 * what becomes of them afterwards. Explosive builds a weapon from catalogue names and leaves it
 * reset; a test then throws it, may push or aim it, and steps the application. Contacts come from
 * the physics or are handed over directly through Contact, which needs no real collision.
 * Durations are written to params before the throw, and waits go through time-limited loops, so a
 * weapon that never goes off shows up as a failed expectation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponFixture.h"
#include "engine/assets/EnumNames.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameplayController.h"
#include "framework/PoolManager.h"
#include "weapons/ClusterGrenadehrowable.h"
#include "weapons/GrenadeThrowable.h"
#include "weapons/HomingMissile.h"
#include "weapons/RPG.h"
#include "weapons/TNTThrowable.h"
#include "weapons/ThorHammerHoming.h"
#include "weapons/TinyGrenade.h"
#include "weapons/WitchBombThrowable.h"

namespace weapons_test {

namespace {
constexpr int kBodyLayer = 9;
constexpr int kShieldLayer = 6;

// Steps until i_Done holds or i_Seconds of game time have passed; returns the game time then.
template <class F>
float StepUntil(engine::Application& app, float i_Seconds, F&& i_Done) {
    // Elapsed time is a difference of game times, so a changed time scale counts. The condition is
    // tested before the first step: if it already holds, no frame runs and the result is 0. A
    // timeout is not reported, so callers check the weapon afterwards. Game time has to advance
    // for the limit to work.
    const float start = engine::Time::GameTime();
    while (!i_Done() && engine::Time::GameTime() - start < i_Seconds) app.StepFrames(1, kStep);
    return engine::Time::GameTime() - start;
}
}  // namespace

class ExplosivesFixture : public WeaponFixture {
protected:
    void TearDown() override {
        // The clip library is reached through static calls, so clips loaded by LoadContent would
        // otherwise outlive this fixture and still be there for the next test.
        engine::AudioClipLibrary::Clear();
        WeaponFixture::TearDown();
    }
    // The shipped content, in start-up order (templates name their sounds and meshes).
    static void LoadContent() {
        engine::AudioClipLibrary::LoadFolder("sounds");
        engine::TemplateLibrary::LoadFolder("templates");
        engine::MeshLibrary::LoadFolder("meshes");
    }
    // A weapon of class T with its own statistics row and pool, held at i_Position, ready to Throw.
    template <class T>
    T* Explosive(eWeaponType i_Type, const Vec3& i_Position) {
        // Component type, weapon type and return pool all follow from i_Type. T therefore has to
        // be the class the catalogue names for that type, or one of its bases; for any other class
        // GetComponent would find no T to reset.
        engine::Json node = {{"name", std::string(WeaponCatalogue::ClassOf(i_Type))},
                             {"tag", "Throwable"},
                             {"position", {i_Position.x, i_Position.y, i_Position.z}},
                             {"components",
                              {{{"type", std::string(WeaponCatalogue::ClassOf(i_Type))},
                                {"m_WeaponType", std::string(engine::EnumName(i_Type))},
                                {"m_ReturnPoolType", std::string(engine::EnumName(WeaponCatalogue::PoolOf(i_Type)))}},
                               {{"type", "SphereCollider"}, {"radius", 0.1}}}}};
        engine::SceneObject* o = engine::TemplateLibrary::Build(node, "test", *scene, nullptr);
        T* w = o->GetComponent<T>();
        w->Reset(nullptr);
        // This makes EnemyBodyPart the opponent's tag. Limbs tagged BodyPart stand for the thrower
        // in the contact tests below.
        w->AssignTag("EnemyBodyPart");
        return w;
    }
    // A standing fighter's body-part collider centred on i_Position: tagged, on the blast layer.
    engine::SceneObject* Limb(const Vec3& i_Position, const std::string& i_Tag = "EnemyBodyPart") {
        engine::SceneObject* o = scene->CreateObject("Limb", nullptr);
        o->SetTag(i_Tag);
        o->SetLayer(kBodyLayer);
        o->GetTransform().SetPosition(i_Position);
        // At 2.5 tall the box reaches 1.25 above its centre, so the homing aim point, one unit
        // above the centre, still lies inside the body.
        o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.5f, 2.5f, 0.5f));
        return o;
    }
    // A wall on the shielding layer.
    engine::SceneObject* Cover(const Vec3& i_Position, const Vec3& i_Size) {
        engine::SceneObject* o = scene->CreateObject("Cover", nullptr);
        o->SetTag("Obstacle");
        o->SetLayer(kShieldLayer);
        o->GetTransform().SetPosition(i_Position);
        o->AddComponent<engine::BoxCollider>()->SetSize(i_Size);
        return o;
    }
    // Tests that follow the turn create this before their throw, so that it is already in the
    // scene when the weapon ends.
    GameplayController* Controller() {
        engine::SceneObject* o = scene->CreateObject("GameplayController", nullptr);
        return o->AddComponent<GameplayController>();
    }
};

// Each timed explosive goes off when its own fuse has run, counted from the throw, whatever it
// touched meanwhile; with a fuse of 0 it goes off on the first frame after the throw.
TEST_F(ExplosivesFixture, TimedExplosivesGoOffWhenTheirOwnFuseRuns) {
    params->GrenadeDuration = 1.5f;
    params->TNTExplosionDuration = 2.0f;
    params->ClusterGrenadeDuration = 1.0f;
    Ground();
    struct Case {
        ExplosiveDurationThrowable* weapon;
        float fuse;
    };
    // The weapons start two units apart along z and get the same push, so they keep their
    // distance. The witch bomb's expected 2.0 is the value given to the TNT duration; no separate
    // duration is set for it.
    const Case cases[] = {
        {Explosive<GrenadeThrowable>(eWeaponType::Grenade, Vec3(0, 0.5f, 0)), 1.5f},
        {Explosive<TNTThrowable>(eWeaponType::TNT, Vec3(0, 0.5f, 2)), 2.0f},
        {Explosive<WitchBombThrowable>(eWeaponType::WitchBomb, Vec3(0, 0.5f, 4)), 2.0f},
        {Explosive<ClusterGrenadehrowable>(eWeaponType::ClusterGrenade, Vec3(0, 0.5f, 6)), 1.0f},
    };
    for (const Case& c : cases) {
        c.weapon->Throw();
        // Starting 0.5 up with an upward speed of 2, they are back on the ground after roughly 0.6
        // s. That is inside the shortest fuse of 1.0 s, so the landing has to leave the fuses
        // running.
        c.weapon->Push(Vec3(0, 2, 1));
    }
    const float start = engine::Time::GameTime();
    while (engine::Time::GameTime() - start < 2.2f) {
        Steps(1);
        const float t = engine::Time::GameTime() - start;
        for (const Case& c : cases) {
            // Two steps on either side of the fuse stay unchecked, because the explosion falls on
            // a whole frame and float times can round either way. For the 1.5 s grenade, every
            // frame before that band must find it whole and every frame after it must find it
            // exploded.
            if (t < c.fuse - 2 * kStep) {
                EXPECT_FALSE(c.weapon->IsTriggered()) << c.weapon->TypeName() << " at " << t;
            }
            if (t > c.fuse + 2 * kStep) {
                EXPECT_TRUE(c.weapon->IsTriggered()) << c.weapon->TypeName() << " at " << t;
            }
        }
    }
    for (const Case& c : cases) {
        EXPECT_FALSE(c.weapon->IsThrown());
        EXPECT_FALSE(c.weapon->GetSceneObject().ActiveSelf()) << "an exploded weapon goes back to its pool";
    }

    params->TNTExplosionDuration = 0;
    TNTThrowable* tnt = Explosive<TNTThrowable>(eWeaponType::TNT, Vec3(0, 0.5f, -2));
    tnt->Throw();
    // Throw itself must not set off even a zero fuse: the caller still holds a live weapon and
    // could push it. The explosion waits for the next frame.
    EXPECT_FALSE(tnt->IsTriggered());
    Steps(1);
    EXPECT_TRUE(tnt->IsTriggered());
}

TEST_F(ExplosivesFixture, GrenadeStillFlyingWhenItsFuseEndsExplodesInTheAir) {
    params->GrenadeDuration = 1.5f;
    Ground();
    GrenadeThrowable* grenade = Explosive<GrenadeThrowable>(eWeaponType::Grenade, Vec3(0, 1, 0));
    grenade->Throw();
    // From height 1 at an upward speed of 14, the grenade is at about 1 + 21 - 11 = 11 when 1.5 s
    // have passed, well clear of the limit of 3 checked below.
    grenade->Push(Vec3(0, 14, 1));
    float height = -1;
    StepUntil(*app, 2, [&] {
        // The height is stored before the trigger is read, in the same call, so after the loop it
        // belongs to the check that first saw the explosion. The condition runs at least once, so
        // the starting -1 never survives.
        height = grenade->GetTransform().Position().y;
        return grenade->IsTriggered();
    });
    ASSERT_TRUE(grenade->IsTriggered());
    EXPECT_GT(height, 3) << "a grenade thrown high is still in the air after 1.5 s";
}

// An impact explosive ignores other weapons and contacts inside the grace time, and explodes on
// its first contact with the arena, then passes the turn.
TEST_F(ExplosivesFixture, RocketExplodesOnItsFirstArenaContactAndPassesTheTurn) {
    GameplayController* controller = Controller();
    engine::SceneObject* ground = Ground();
    // A bare tagged object is enough here: it has no collider, and the contact is handed over by
    // the test.
    engine::SceneObject* other = scene->CreateObject("OtherWeapon", nullptr);
    other->SetTag("Throwable");
    RPG* rocket = Explosive<RPG>(eWeaponType::RPG, Vec3(0, 3, 0));
    rocket->Throw();
    // No frame has run since Throw, so no game time has passed and this contact falls inside the
    // grace time. The three steps that follow use it up.
    Contact(*rocket, *ground, Vec3(0), Vec3(0, 1, 0));
    EXPECT_FALSE(rocket->IsTriggered()) << "inside the grace time";
    Steps(3);
    Contact(*rocket, *other, Vec3(0, 3, 0), Vec3(0, 1, 0));
    EXPECT_FALSE(rocket->IsTriggered()) << "other weapons are only bounced off";

    // From about 3 units up at a downward speed of 2, the ground is reached in around 0.6 s, well
    // within the 3 s limit.
    rocket->Push(Vec3(0, -2, 3));
    StepUntil(*app, 3, [&] { return rocket->IsTriggered(); });
    ASSERT_TRUE(rocket->IsTriggered()) << "the physics contact with the ground detonates it";
    EXPECT_FALSE(rocket->GetSceneObject().ActiveSelf());
    EXPECT_EQ(controller->CurrentGameState(), eGameplayState::Waiting);
    // A condition that never holds turns StepUntil into a plain wait. The extra 0.05 s carries it
    // past the frame on which the turn delay runs out.
    StepUntil(*app, GameplayController::kNextTurnDelay + 0.05f, [] { return false; });
    EXPECT_EQ(controller->CurrentGameState(), eGameplayState::SelectingWeapon);
}

TEST_F(ExplosivesFixture, RocketFliesNoseFirstWithoutSpin) {
    RPG* rocket = Explosive<RPG>(eWeaponType::RPG, Vec3(0, 50, 0));
    rocket->Throw();
    rocket->Push(Vec3(0, 6, 8));
    rocket->AddTorque(Vec3(1, 0, 0));
    // The rocket drops the torque it was just given, unlike the hammer, which keeps it; a spin
    // would work against the steering checked below.
    EXPECT_EQ(rocket->Body()->AngularVelocity(), Vec3(0));
    // With an upward speed of 6 the rocket tops out after about 0.61 s, near frame 37, so 40
    // frames also cover the moment when the nose has to tip over and start down.
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        const Vec3 forward = rocket->GetTransform().Rotation() * Vec3(0, 0, 1);
        const Vec3 v = glm::normalize(rocket->Body()->Velocity());
        // A dot product of 0.995 allows about 5.7 degrees between nose and flight path. The
        // forward speed of 8 keeps the velocity from being zero, even at the top, so it can be
        // normalized.
        EXPECT_GT(glm::dot(forward, v), 0.995f) << "frame " << i;
    }
}

TEST_F(ExplosivesFixture, ClusterGrenadeScattersFiveBombletsBlownOutward) {
    LoadContent();
    // The pool refers to its template by name, so LoadContent has to come first. Its five ready
    // bomblets match the five that one burst needs.
    engine::Json node = engine::Json::parse(R"({"name": "Pools", "components": [{"type": "PoolManager",
        "PoolItemsDefinition": {"keyData": ["TinyGrenades"], "valueData": [{"Template": "TinyGrenades", "InitialQuantity": 5}]}}]})");
    auto* pools = engine::TemplateLibrary::Build(node, "test", *scene, nullptr)->GetComponent<CorvaneSDKSlim::PoolManager>();
    params->ClusterGrenadeDuration = 1.0f;
    params->WeaponStats[eWeaponType::ClusterGrenade].Damage = 12;
    ClusterGrenadehrowable* cluster = Explosive<ClusterGrenadehrowable>(eWeaponType::ClusterGrenade, Vec3(0, 40, 0));
    cluster->Throw();
    cluster->Body()->SetUseGravity(false);
    // With gravity off and no push the grenade stays here until its fuse runs out, so this
    // position can serve as the burst centre for the offsets below.
    const Vec3 at = cluster->GetTransform().Position();
    StepUntil(*app, 1.5f, [&] { return cluster->IsTriggered(); });
    ASSERT_TRUE(cluster->IsTriggered());
    EXPECT_FALSE(cluster->GetSceneObject().ActiveSelf());
    ASSERT_EQ(cluster->Grenades().size(), 5u);
    EXPECT_EQ(pools->ActiveObjects[ePoolType::TinyGrenades].List.size(), 5u);
    bool differ = false;
    for (TinyGrenade* g : cluster->Grenades()) {
        const Vec3 offset = g->GetTransform().Position() - at;
        // Bomblets are scattered in the vertical plane of the duel only: up to one unit along y
        // and z, and nothing along x.
        EXPECT_NEAR(offset.x, 0, 1e-4f);
        EXPECT_LE(std::abs(offset.y), 1 + 1e-4f);
        EXPECT_LE(std::abs(offset.z), 1 + 1e-4f);
        EXPECT_FLOAT_EQ(g->GetDamage(), 12);
        // Blown away from the grenade (the falloff leaves the furthest ones slow).
        const Vec3 v = g->Body()->Velocity();
        EXPECT_GT(glm::dot(v, offset), 0) << "bomblet at " << offset.y << ", " << offset.z;
        EXPECT_LT(glm::length(v), 10) << "bomblets stay near the blast";
        // Offsets are compared with the first bomblet's. The first gives 0 against itself, so at
        // least one of the other four has to lie more than a thousandth of a unit away.
        differ = differ || glm::length(offset - (cluster->Grenades().front()->GetTransform().Position() - at)) > 1e-3f;
    }
    EXPECT_TRUE(differ) << "the bomblets appear at random places";
}

// After its ballistic time the missile bends toward the opponent while a body is in sight along
// the line to the aim point; before that, or with cover in the way, it only falls.
TEST_F(ExplosivesFixture, HomingMissileSteersOnlyAfterItsBallisticTimeAndWithABodyInSight) {
    params->HomingMissleDuration = 1.0f;
    // One unit above this centre is (0, 50, 9), level with the missile's start at height 50 and 9
    // units ahead of it.
    engine::SceneObject* target = Limb(Vec3(0, 49, 9));
    HomingMissile* missile = Explosive<HomingMissile>(eWeaponType::HomingMissle, Vec3(0, 50, 0));
    missile->Throw();
    missile->SetTarget(&target->GetTransform());
    // Back at its start height after one second, with the aim point straight ahead.
    missile->Push(Vec3(0, 4.9f, 0));
    // Ballistic: the horizontal velocity stays 0.
    StepUntil(*app, 0.95f, [] { return false; });
    EXPECT_NEAR(missile->Body()->Velocity().z, 0, 1e-4f);
    // Homing: the missile heads to one unit above the target's centre at 10 units per second.
    StepUntil(*app, 0.5f, [] { return false; });
    const Vec3 v = missile->Body()->Velocity();
    // The direction is worked out again from where the missile is now, since it has moved both in
    // the ballistic phase and while homing.
    const Vec3 aim = glm::normalize(target->GetTransform().Position() + Vec3(0, 1, 0) - missile->GetTransform().Position());
    // About 0.45 s of steering have passed by now. The missile turns gradually, so the limits are
    // looser than the hammer's, and at cruise speed it covers at most about 4.5 of the 9 units, so
    // it is still short of the target.
    EXPECT_GT(v.z, 5);
    EXPECT_GT(glm::dot(glm::normalize(v), aim), 0.95f);
    EXPECT_NEAR(glm::length(v), HomingMissile::kCruiseSpeed, 1.5f);
    const Vec3 forward = missile->GetTransform().Rotation() * Vec3(0, 0, 1);
    EXPECT_GT(glm::dot(forward, glm::normalize(v)), 0.9f) << "it turns to look where it flies";
}

TEST_F(ExplosivesFixture, HomingMissileBehindCoverOrOutOfRangeIsNotSteered) {
    params->HomingMissleDuration = 0.2f;
    struct Case {
        const char* name;
        Vec3 target;
        bool cover;
    };
    // The cases lie 100 units apart in height, because the limb and wall of the first stay in the
    // scene while the second runs.
    const Case cases[] = {{"behind cover", Vec3(0, 101, 5), true}, {"out of range", Vec3(0, 201, 14), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* target = Limb(c.target);
        // The start is one unit below the target's centre and so two below the aim point. Behind
        // cover, the line climbs from height 100 to 102 and crosses z = 2.5 at 101, inside the
        // wall, which spans 98.5 to 101.5. The missile drops while it waits, but the line still
        // meets the wall.
        const Vec3 start(0, c.target.y - 1, 0);
        if (c.cover) Cover(start + Vec3(0, 0, 2.5f), Vec3(1, 3, 0.2f));
        HomingMissile* missile = Explosive<HomingMissile>(eWeaponType::HomingMissle, start);
        missile->Throw();
        missile->SetTarget(&target->GetTransform());
        StepUntil(*app, 0.6f, [] { return false; });
        // Nothing gave the missile forward speed, so any steering would show up in z. The 0.6 s
        // wait leaves 0.4 s after the ballistic time for that to happen.
        EXPECT_NEAR(missile->Body()->Velocity().z, 0, 1e-4f);
        EXPECT_FALSE(missile->IsTriggered());
    }
}

TEST_F(ExplosivesFixture, HomingMissileExplodesOnTheOpponentButFliesOnPastItsThrower) {
    engine::SceneObject* own = Limb(Vec3(0, 20, 0), "BodyPart");
    engine::SceneObject* opponent = Limb(Vec3(0, 20, 5), "EnemyBodyPart");
    // The start lies inside the thrower's own limb, whose box reaches up to 21.25, as when a
    // weapon leaves the hand.
    HomingMissile* missile = Explosive<HomingMissile>(eWeaponType::HomingMissle, Vec3(0, 21, 0));
    missile->Throw();
    Steps(3);
    Contact(*missile, *own, Vec3(0, 20.3f, 0), Vec3(0, 1, 0));
    EXPECT_FALSE(missile->IsTriggered());
    EXPECT_TRUE(missile->GetSceneObject().ActiveSelf());
    // The opponent's limb is 5 units away; handing the contact over directly spares the flight and
    // leaves the tag as what separates this case from the one before.
    Contact(*missile, *opponent, Vec3(0, 20.3f, 5), Vec3(0, 1, 0));
    EXPECT_TRUE(missile->IsTriggered());
    EXPECT_FALSE(missile->GetSceneObject().ActiveSelf());
}

TEST_F(ExplosivesFixture, ThorsHammerSnapsToFullSpeedAndStaysWhereItStrikes) {
    params->HomingMissleDuration = 0.5f;
    // The aim point is (0, 60, 6), at the hammer's starting height.
    engine::SceneObject* target = Limb(Vec3(0, 59, 6));
    ThorHammerHoming* hammer = Explosive<ThorHammerHoming>(eWeaponType::ThorsHammer, Vec3(0, 60, 0));
    hammer->Throw();
    hammer->SetTarget(&target->GetTransform());
    hammer->AddTorque(Vec3(1, 0, 0));
    EXPECT_GT(hammer->Body()->AngularVelocity().x, 0) << "the hammer spins";
    // Only 0.05 s remain after the ballistic time, about three frames. Reaching cruise speed
    // within 0.5 in so short a time rules out the gradual turn the missile makes.
    StepUntil(*app, 0.55f, [] { return false; });
    const Vec3 aim = glm::normalize(target->GetTransform().Position() + Vec3(0, 1, 0) - hammer->GetTransform().Position());
    // One frame of gravity after the snap at most.
    EXPECT_NEAR(glm::length(hammer->Body()->Velocity()), HomingMissile::kCruiseSpeed, 0.5f);
    EXPECT_GT(glm::dot(glm::normalize(hammer->Body()->Velocity()), aim), 0.99f);

    // Its own thrower counts as well: the hammer strikes either fighter.
    engine::SceneObject* own = Limb(Vec3(0, 30, 0), "BodyPart");
    Contact(*hammer, *own, Vec3(0, 30, 0), Vec3(0, 0, -1));
    EXPECT_TRUE(hammer->IsTriggered());
    EXPECT_TRUE(hammer->GetSceneObject().ActiveSelf()) << "the hammer is not pooled back";
}

// Impact weapons that never touch anything still end the turn, after the flight bound in game
// time; homing weapons with nothing in sight included.
TEST_F(ExplosivesFixture, ImpactWeaponsThatTouchNothingEndTheTurnWithinTheBound) {
    GameplayController* controller = Controller();
    // No ground is created in this test and the weapons start ten units apart, so neither the
    // arena nor another weapon can end a flight early.
    Throwables* weapons[] = {
        Explosive<RPG>(eWeaponType::RPG, Vec3(0, 900, 0)),
        Explosive<HomingMissile>(eWeaponType::HomingMissle, Vec3(0, 900, 10)),
        Explosive<ThorHammerHoming>(eWeaponType::ThorsHammer, Vec3(0, 900, 20)),
    };
    for (Throwables* w : weapons) w->Throw();
    // At half speed the game clock lags behind real time. A bound counted in real time would run
    // out about halfway through the loop below and fail its assertion.
    engine::Time::SetTimeScale(0.5f);
    const float start = engine::Time::GameTime();
    while (engine::Time::GameTime() - start < ExplosiveThrowable::kFlightBound - 0.1f) {
        Steps(1);
        for (Throwables* w : weapons) ASSERT_FALSE(w->IsTriggered()) << w->TypeName();
    }
    // The loop above stopped about 0.1 s short of the bound, so this wait ends about 0.1 s past
    // it.
    StepUntil(*app, 0.2f, [] { return false; });
    for (Throwables* w : weapons) EXPECT_TRUE(w->IsTriggered()) << w->TypeName();
    EXPECT_FALSE(weapons[0]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(weapons[1]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(weapons[2]->GetSceneObject().ActiveSelf());
    StepUntil(*app, GameplayController::kNextTurnDelay + 0.05f, [] { return false; });
    // Three weapons have ended against one controller, so the test asks just that it has moved on
    // from waiting, not which state it is in.
    EXPECT_NE(controller->CurrentGameState(), eGameplayState::Waiting);
}

TEST_F(ExplosivesFixture, ExplosiveTemplatesCarryTheCatalogueClassModelAndEffects) {
    LoadContent();
    const eWeaponType types[] = {eWeaponType::Grenade,      eWeaponType::TNT, eWeaponType::WitchBomb,
                                 eWeaponType::ClusterGrenade, eWeaponType::RPG, eWeaponType::HomingMissle,
                                 eWeaponType::ThorsHammer};
    for (eWeaponType t : types) {
        // The pool's name doubles as the template's name, so one string both instantiates the
        // weapon and labels a failure.
        const std::string pool(engine::EnumName(WeaponCatalogue::PoolOf(t)));
        SCOPED_TRACE(pool);
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(pool, *scene);
        auto* w = o->GetComponent<Throwables>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->TypeName(), WeaponCatalogue::ClassOf(t));
        EXPECT_EQ(w->WeaponType(), t);
        EXPECT_EQ(w->ReturnPoolType(), WeaponCatalogue::PoolOf(t));
        EXPECT_NE(w->Col(), nullptr);
        // The template has to provide a centre of its own, separate from the weapon's root
        // transform.
        EXPECT_NE(w->ThrowableCenter(), &w->GetTransform());
        auto* model = o->GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(model, nullptr);
        // A template naming a mesh that the loaded folder lacks is caught here. The check needs
        // LoadContent to have filled the mesh library first.
        EXPECT_TRUE(engine::MeshLibrary::Has(model->MeshName()));
    }
    for (const char* rocket : {"RPGThrowable", "HomingMissileThrowable"}) {
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(rocket, *scene);
        auto* w = o->GetComponent<Throwables>();
        // Each of the two rockets has its own Smoke accessor, so the component that is found
        // decides which one is asked.
        engine::ParticleSystem* smoke = o->GetComponent<RPG>() ? o->GetComponent<RPG>()->Smoke()
                                                                : o->GetComponent<HomingMissile>()->Smoke();
        ASSERT_NE(smoke, nullptr) << rocket;
        w->Reset(nullptr);
        EXPECT_FALSE(smoke->IsPlaying()) << "no smoke while held";
        w->Throw();
        EXPECT_TRUE(smoke->IsPlaying()) << "smoke from the throw";
    }
    // These effects are not weapons, so the test asks no more than that each template exists and
    // holds a particle system on itself or on a child.
    for (const char* effect : {"Explosions", "BigExplosion", "LightningBlast", "WallHit"}) {
        SCOPED_TRACE(effect);
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(effect, *scene);
        EXPECT_NE(o->GetComponentInChildren<engine::ParticleSystem>(true), nullptr);
    }
}

}  // namespace weapons_test
