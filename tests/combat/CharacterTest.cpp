/*
 * Runs whole fighters on a physics floor and watches how ragdoll state, animator layers, face,
 * launcher models and aiming line follow each other through standing, falling, getting up, death
 * and reuse. Most checks step frames first, since physics and animation need time to settle. A
 * second fixture damages a copy of the player's template on disk and loads it, to show that a
 * missing name stops the load with a useful message.
 */
#include "DuelistFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "aiming/TrajectoryManager.h"
#include "combat/FighterTemplateCheck.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "framework/GameManagerBase.h"
#include "engine/assets/AssetError.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace duelist_test {
namespace {

using engine::BehaviourState;

TEST_F(DuelistFixture, StandsOnTheGroundAndKeepsItsHeadOnTheCamera) {
    Ground();
    Character* c = Spawn("PlayerFighter", Vec3(0, 0, -2));
    Seconds(2);
    EXPECT_EQ(State(c), BehaviourState::Puppet);
    EXPECT_FALSE(c->IsUnpinnedOrGettingUp());
    // The hips' height shows that the fighter stands; a collapsed one could still be at the right
    // place on the floor.
    EXPECT_NEAR(c->Rig()->HipsCenter().y, 0.95f, 0.1f);
    EXPECT_FLOAT_EQ(HeadLayer(c), 1);
    EXPECT_NEAR(c->CharacterCenter()->Position().z, -2, 0.05f);
}

TEST_F(DuelistFixture, StepsOffALedgeFallsLooseWithoutAHit) {
    // The floor ends at z = 0: one fighter well inside, one whose centre is just past the edge.
    Ground(-10, 0);
    Character* safe = Spawn("PlayerFighter", Vec3(0, 0, -1.5f));
    Character* ledge = Spawn("AIFighter", Vec3(0, 0, 0.15f), 180);
    // A single frame is enough: the ledge is noticed from the fighter's position, before it has
    // had time to fall.
    app->StepFrame();
    EXPECT_EQ(State(ledge), BehaviourState::Unpinned);
    EXPECT_EQ(State(safe), BehaviourState::Puppet);
    EXPECT_FLOAT_EQ(HeadLayer(ledge), 0) << "a loose fighter does not look at the camera";
    Seconds(1.5f);
    EXPECT_LT(ledge->Rig()->HipsCenter().y, 0.2f) << "it fell off the edge";
    EXPECT_EQ(State(safe), BehaviourState::Puppet);
}

TEST_F(DuelistFixture, KnockedDownGetsUpAgainThroughTheGetUpAnimation) {
    Ground();
    Character* c = Spawn("PlayerFighter", Vec3(0, 0, 0));
    Seconds(0.5f);
    bool sawGetUpState = false;
    bool sawGettingUp = false;
    c->Behaviour()->SetState(BehaviourState::Unpinned);
    // Pushes each muscle mostly forwards and a little upwards, so the body is really thrown over
    // and has to get up from the ground.
    for (auto& m : c->Rig()->Muscles()) m.Body()->AddForce(Vec3(0, 2, 12), engine::ForceMode::Impulse);
    EXPECT_TRUE(c->IsUnpinnedOrGettingUp());
    // Gives up after 480 frames, 8 s at 60 per second. The getting-up state and its animation are
    // passed through on the way, so they are noted frame by frame and not looked for at the end.
    for (int i = 0; i < 8 * 60 && State(c) != BehaviourState::Puppet; ++i) {
        app->StepFrame();
        sawGettingUp = sawGettingUp || State(c) == BehaviourState::GetUp;
        sawGetUpState = sawGetUpState || c->GetAnimatorController()->IsAnimatorInState("GetUpFront") ||
                        c->GetAnimatorController()->IsAnimatorInState("GetUpBack");
        if (State(c) != BehaviourState::Puppet) {
            EXPECT_FLOAT_EQ(HeadLayer(c), 0) << "frame " << i;
        }
    }
    EXPECT_EQ(State(c), BehaviourState::Puppet) << "stood up within 8 s";
    EXPECT_TRUE(sawGettingUp);
    EXPECT_TRUE(sawGetUpState) << "the fighter's animator played the get-up";
    // The head layer is given one more frame after the fighter is back in the Puppet state.
    app->StepFrame();
    EXPECT_FLOAT_EQ(HeadLayer(c), 1);
}

TEST_F(DuelistFixture, ResetAfterDeathBringsTheFighterBackWhole) {
    Ground();
    Character* c = Spawn("PlayerFighter", Vec3(0, 0, 0));
    Seconds(0.2f);
    c->Rig()->Kill();
    // The ragdoll and the character are killed by separate calls, and the reset has to undo both.
    c->KillCharacter();
    EXPECT_TRUE(c->IsPlayerDead());
    EXPECT_EQ(c->FaceTexture(), CorvaneSDKSlim::GameConfig::Instance()->GamePlay.DeathFace.name);
    // Back to the pool, out again for the next attempt.
    c->GetSceneObject().SetActive(false);
    EXPECT_EQ(c->Rig()->State(), engine::RagdollState::Alive);
    EXPECT_EQ(c->Rig()->Mode(), engine::RagdollMode::Kinematic);
    c->GetSceneObject().SetActive(true);
    // Reuse takes three steps in this order: activate, reset to the new place, then let the puppet
    // go. The last two checks show that it then stands at z = 3 by itself.
    c->CharacterReset(Vec3(0, 0, 3), engine::Quat(1, 0, 0, 0));
    c->SetPupperActive();
    EXPECT_FALSE(c->IsPlayerDead());
    EXPECT_FLOAT_EQ(c->DismemberedManager()->BodyHealth(), 100);
    EXPECT_EQ(c->HeldThrowable(), nullptr);
    Seconds(1);
    EXPECT_EQ(State(c), BehaviourState::Puppet);
    EXPECT_NEAR(c->Rig()->HipsCenter().z, 3, 0.1f);
}

TEST_F(DuelistFixture, FacesByKind) {
    const auto& g = CorvaneSDKSlim::GameConfig::Instance()->GamePlay;
    Character* c = Spawn("PlayerFighter", Vec3(0));
    // Happy and sad faces come from lists, so the test accepts any member of the right list and
    // not one fixed name.
    auto in = [](const std::string& i_Name, const std::vector<engine::AssetRef>& i_List) {
        return std::any_of(i_List.begin(), i_List.end(), [&](const engine::AssetRef& r) { return r.name == i_Name; });
    };
    c->ChangeFace(1);
    EXPECT_TRUE(in(c->FaceTexture(), g.HappyFace)) << c->FaceTexture();
    c->ChangeFace(2);
    EXPECT_TRUE(in(c->FaceTexture(), g.SadFace)) << c->FaceTexture();
    c->ChangeFace(3);
    EXPECT_EQ(c->FaceTexture(), g.DeathFace.name);
    for (int other : {0, 4, -1}) {
        // Puts a known face on first, so the empty name must come from the second call and not
        // from a face that was never set.
        c->ChangeFace(3);
        c->ChangeFace(other);
        EXPECT_EQ(c->FaceTexture(), "") << other;
    }
    c->ChangeFace(g.AnimalBiteFace);
    EXPECT_EQ(c->FaceTexture(), g.AnimalBiteFace.name);
}

TEST_F(DuelistFixture, LauncherModelsFollowTheWeapon) {
    Character* c = Spawn("PlayerFighter", Vec3(0));
    engine::SceneObject& o = c->GetSceneObject();
    struct Case {
        eWeaponType weapon;
        bool rpg, homing;
    };
    // Each launcher is followed by an ordinary weapon, so the cases cover hiding a model as well
    // as showing it.
    for (const Case& k : {Case{eWeaponType::RPG, true, false}, Case{eWeaponType::Knife, false, false},
                          Case{eWeaponType::HomingMissle, false, true}, Case{eWeaponType::Grenade, false, false}}) {
        c->SetupWeapon(k.weapon);
        EXPECT_EQ(o.FindDeep("RPG")->ActiveSelf(), k.rpg) << static_cast<int>(k.weapon);
        EXPECT_EQ(o.FindDeep("Homing")->ActiveSelf(), k.homing) << static_cast<int>(k.weapon);
    }
}

TEST_F(DuelistFixture, WeaponTypeParameterTakesZeroToThreeOnly) {
    Character* c = Spawn("AIFighter", Vec3(0));
    AnimatorController* a = c->GetAnimatorController();
    // Values from 0 to 3 pass through; 5, -1 and 4 read back as 0.
    for (auto [in, out] : {std::pair{1, 1}, {3, 3}, {0, 0}, {5, 0}, {-1, 0}, {4, 0}}) {
        a->SetIntegerAnimParameter(in);
        EXPECT_EQ(a->GetAnimator()->GetInteger("WeaponType"), out) << in;
    }
}

TEST_F(DuelistFixture, KillHidesTheAimingLine) {
    Character* c = Spawn("PlayerFighter", Vec3(0));
    c->ShowTrajectory(Vec3(0, 2, 0), Vec3(0, 1, 1), c->AimLine());
    // Without a line to begin with, the check after the kill would pass for nothing.
    ASSERT_GT(c->AimLine()->PositionCount(), 0);
    c->KillCharacter();
    EXPECT_EQ(c->AimLine()->PositionCount(), 0);
}

// Content checks: every name the fighter code binds is in the template, or loading stops.
struct TemplateCheck : DuelistFixture {
    std::filesystem::path dir;
    engine::Json shipped;
    void SetUp() override {
        DuelistFixture::SetUp();
        shipped = engine::AssetDatabase::ReadJson("templates/fighters/PlayerFighter.json");
        // The process id keeps test runs going on at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("fighter-check-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "templates/fighters");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        // The asset root is global, so it is put back before later tests look for the shipped
        // files.
        engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
        DuelistFixture::TearDown();
    }
    // Loads the player's template with the first object of that name removed; the error text.
    std::string LoadWithout(const std::string& i_Name) {
        engine::Json j = shipped;
        // Searches depth first and stops at the first match. It is a std::function because a
        // lambda held in auto could not call itself this way.
        std::function<bool(engine::Json&)> drop = [&](engine::Json& n) {
            if (!n.contains("children")) return false;
            auto& kids = n["children"];
            for (size_t i = 0; i < kids.size(); ++i) {
                if (kids[i].value("name", "") == i_Name) {
                    // Keep what hangs below it so only the one name goes missing.
                    engine::Json below = kids[i].value("children", engine::Json::array());
                    // The children were copied out above because erasing destroys them with their
                    // parent; they are then added one level up.
                    kids.erase(kids.begin() + static_cast<long>(i));
                    for (auto& b : below) kids.push_back(b);
                    // Returns at once, since the list being walked has just changed.
                    return true;
                }
                if (drop(kids[i])) return true;
            }
            return false;
        };
        EXPECT_TRUE(drop(j)) << i_Name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the load below reads it.
        std::ofstream(dir / "templates/fighters/Broken.json") << j.dump(1);
        engine::AssetDatabase::SetRoot(dir);
        // Starts from an empty library, so the result depends only on the folder with the damaged
        // template.
        engine::TemplateLibrary::Clear();
        try {
            engine::TemplateLibrary::LoadFolder("templates");
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(TemplateCheck, MissingBoundNamesStopTheLoadNamingFileAndName) {
    for (const char* name : {"ThrowableSpawn", "RPG", "Homing", "LCalf", "Head"}) {
        const std::string error = LoadWithout(name);
        EXPECT_NE(error.find("templates/fighters/Broken.json"), std::string::npos) << error;
        // Searches for the name in quotes, so a longer name that merely contains it does not
        // count.
        EXPECT_NE(error.find(std::string("\"") + name + "\""), std::string::npos) << error;
    }
}

TEST_F(TemplateCheck, TheShippedTemplatesHoldEveryBoundName) {
    engine::TemplateLibrary::Clear();
    for (const char* f : {"PlayerFighter", "AIFighter"}) {
        const std::string file = std::string("templates/fighters/") + f + ".json";
        EXPECT_NO_THROW(engine::TemplateLibrary::Add(engine::AssetDatabase::ReadJson(file), file)) << f;
    }
    // Guards the size of the list: binding another object by name means updating this number and
    // both templates.
    EXPECT_EQ(FighterTemplateCheck::RequiredNames().size(), 14u);
}

}  // namespace
}  // namespace duelist_test

namespace duelist_test {
namespace {

TEST_F(DuelistFixture, ArmsLetGoOfTheAimOnceTheThrowHasPlayed) {
    Ground();
    Character* c = Spawn("PlayerFighter", Vec3(0));
    AnimatorController* a = c->GetAnimatorController();
    // Full weight stands for a fighter that is aiming, so there is something for the throw to
    // release.
    a->SetLayerWeight(AnimatorController::kArmsLayer, 1);
    Seconds(0.3f);
    a->PlayThrow();
    bool threw = false;
    float weight = 1;
    for (int i = 0; i < 120 && weight > 0; ++i) {
        app->StepFrame();
        // While the animator is still blending into the throw, it is the next state and not yet
        // the current one, so both are checked.
        threw = threw || a->GetAnimator()->GetCurrentAnimatorStateInfo(AnimatorController::kArmsLayer).IsName("Throw") ||
                a->GetAnimator()->GetNextAnimatorStateInfo(AnimatorController::kArmsLayer).IsName("Throw");
        weight = a->GetAnimator()->GetLayerWeight(AnimatorController::kArmsLayer);
    }
    EXPECT_TRUE(threw);
    EXPECT_FLOAT_EQ(weight, 0);
}

TEST_F(DuelistFixture, CelebrateDancesAndLevelCompletedDropsTheAimOfTheLiving) {
    Ground();
    Character* c = Spawn("PlayerFighter", Vec3(0));
    AnimatorController* a = c->GetAnimatorController();
    a->SetLayerWeight(AnimatorController::kArmsLayer, 1);
    // Raised as the global event, not on the fighter, so the check below also proves that the
    // fighter listens. The weight must drop at once, as no frame is stepped in between.
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelCompleted.InvokeSafe();
    EXPECT_FLOAT_EQ(a->GetAnimator()->GetLayerWeight(AnimatorController::kArmsLayer), 0);
    c->Celebrate();
    // The dance needs a few frames to become the animator's state.
    Seconds(0.2f);
    EXPECT_TRUE(a->IsAnimatorInState("Dance"));
}

}  // namespace
}  // namespace duelist_test
