// Every shipped arena's exact opponent shot, thrown the way the opponent throws it: the real
// fighters spawned on the arena's points, a knife taken into the opponent's hand, the arms aimed
// along the shot, then released with the arena's force and angle. The knife must strike the
// player's body before anything else.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "aiming/VostraStaticFunctions.h"
#include "combat/AI.h"
#include "combat/AnimatorController.h"
#include "combat/Player.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/physics/Collider.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "framework/ConfigurationLoader.h"
#include "framework/GameConfig.h"
#include "framework/Level.h"
#include "framework/PoolManager.h"
#include "services/StorageManager.h"
#include "weapons/Throwables.h"

namespace {

using engine::Vec3;

// Remembers the first thing the weapon touched, or the first besides its thrower.
struct FirstTouch : engine::Component {
    ENGINE_COMPONENT(FirstTouch)
public:
    std::string tag, name;
    std::string ownTag;  // the thrower's body tag, left out; empty: everything counts
    void OnCollisionEnter(const engine::Collision& i_Collision) override {
        if (tag.empty() && i_Collision.sceneObject && (ownTag.empty() || !i_Collision.sceneObject->CompareTag(ownTag))) {
            tag = i_Collision.sceneObject->Tag();
            name = i_Collision.sceneObject->Name();
        }
    }
};

class ArenaShotTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(11);
        engine::Physics::ResetLayerCollisions();
        engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
        CorvaneSDKSlim::GameConfig::ResetInstance();
        CorvaneSDKSlim::LoadConfiguration();
        engine::TemplateLibrary::Clear();
        // Templates name their sounds, so the sounds come first, as at start-up.
        engine::AudioClipLibrary::Clear();
        engine::AudioClipLibrary::LoadFolder("sounds");
        engine::TemplateLibrary::LoadFolder("templates");
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::PhysicsWorld::Attach(*app);
        scene->CreateObject("StorageManager")->AddComponent<CorvaneSDKSlim::StorageManager>()->SetCurrentLevel(5);
        const engine::Json pools = {
            {"name", "PoolManager"},
            {"components", {{{"type", "PoolManager"},
                             {"PoolItemsDefinition", {{"keyData", {"Player", "AI", "KnifeThrowable", "SpikesThrowable",
                                                                   "LaserSwordThrowable", "SharkThrowable"}},
                                                      {"valueData", {{{"Template", "PlayerFighter"}, {"InitialQuantity", 1}},
                                                                     {{"Template", "AIFighter"}, {"InitialQuantity", 1}},
                                                                     {{"Template", "KnifeThrowable"}, {"InitialQuantity", 1}},
                                                                     {{"Template", "SpikesThrowable"}, {"InitialQuantity", 1}},
                                                                     {{"Template", "LaserSwordThrowable"}, {"InitialQuantity", 1}},
                                                                     {{"Template", "SharkThrowable"}, {"InitialQuantity", 1}}}}}}}}}};
        engine::TemplateLibrary::Build(pools, "(test)", *scene, nullptr);
    }
    void TearDown() override {
        engine::TweenEngine::Get().KillAll();
        app.reset();
        scene.reset();
        engine::Scene::SetCurrent(nullptr);
        engine::TemplateLibrary::Clear();
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::Time::Reset();
    }
    void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    // When set: the near face (Z) of a wall behind the opponent, which then stands kBackToWall in
    // front of it, and the release is kept in front of cover as a fighter's throw keeps it.
    std::optional<float> opponentBackTo;
    static constexpr float kBackToWall = 0.65f;
    bool handNearWall = false;
    float heldAtZ = 0, releasedAtZ = 0;

    // Throws the arena's exact shot with the weapon of the pool; the thrower's own body is left out
    // of the weapon's contacts when asked. Returns what the weapon touched first besides its thrower
    // (or, with the thrower's body kept in, first of all).
    std::string ExactShotFirstTouch(int i_Arena, ePoolType i_Weapon, bool i_IgnoreThrower) {
        const std::string name = "Level_Structure_" + std::to_string(i_Arena);
        Level* level = engine::TemplateLibrary::Instantiate(name, *scene)->GetComponent<Level>();
        if (!level) return "no arena " + name;
        engine::Json shot;
        engine::Reflector writer(shot, false, name, "");
        level->Reflect(writer);
        const float force = shot["m_Force"].get<float>(), angle = shot["m_Angle"].get<float>();

        level->SpawnCharacters();
        if (opponentBackTo) {
            // Backed up against the wall behind it instead of on its spawn point.
            engine::Transform& at = level->AI()->GetTransform();
            level->AI()->CharacterReset(Vec3(0, at.Position().y, *opponentBackTo - kBackToWall), at.Rotation());
        }
        level->SetAIVisibility();
        level->SetAllPlayersActive();
        Seconds(1.5f);
        AI* ai = level->AI();
        if (!ai) return "no opponent";
        // The weapon goes into the hand as the opponent's own weapon would, whatever its list holds.
        ai->Character::SpawnThrowable(i_Weapon);
        Throwables* weapon = ai->HeldThrowable();
        if (!weapon) return "no weapon";
        weapon->AssignTag("BodyPart");
        const Vec3 velocity = VostraStaticFunctions::AngleToVector3(angle) * force;
        // The wind-up: the arms look along the throw while the weapon is held.
        ai->GetAnimatorController()->SetLookPositon(weapon->GetTransform().Position() + velocity);
        Seconds(1.0f);
        if (level->IsAnyCharacterUnPinned()) return "a fighter fell before the throw";

        if (opponentBackTo) {
            heldAtZ = weapon->GetTransform().Position().z;
            handNearWall = heldAtZ > *opponentBackTo - Character::kCoverClearance;
            ai->KeepReleaseInFrontOfCover(*weapon);
            releasedAtZ = weapon->GetTransform().Position().z;
        }
        auto* touch = weapon->GetSceneObject().AddComponent<FirstTouch>();
        touch->ownTag = i_IgnoreThrower ? "EnemyBodyPart" : "";
        weapon->Throw();
        if (i_IgnoreThrower) {
            std::vector<engine::Collider*> colliders;
            weapon->GetSceneObject().GetComponentsInChildren(colliders, true);
            for (engine::Collider* c : colliders)
                for (DismemberedBodyPart* part : ai->DismemberedManager()->BodyParts())
                    if (part->Col()) engine::Physics::IgnoreCollision(*c, *part->Col());
        }
        weapon->Push(velocity);
        weapon->AddTorque(-engine::math::kRight);
        for (int i = 0; i < 240 && touch->tag.empty(); ++i) Seconds(1.0f / 60);
        return touch->tag + " " + touch->name;
    }
};

TEST_P(ArenaShotTest, TheOpponentsExactShotStrikesThePlayer) {
    // Only the flight from the hand is this arena's business here.
    const std::string first = ExactShotFirstTouch(GetParam(), ePoolType::KnifeThrowable, true);
    EXPECT_EQ(first.rfind("BodyPart ", 0), 0u) << "arena " << GetParam() << " first struck " << first;
}

TEST_P(ArenaShotTest, AWeaponLeavesTheHandWithoutTouchingItsThrower) {
    // The hand holds the weapon out beside the body, so the release clears the thrower's own head
    // and arm: the first thing the weapon meets is the other fighter.
    const std::string first = ExactShotFirstTouch(GetParam(), ePoolType::KnifeThrowable, false);
    EXPECT_EQ(first.rfind("BodyPart ", 0), 0u) << "arena " << GetParam() << " first struck " << first;
}

TEST_F(ArenaShotTest, BigAndLongWeaponsLeaveTheHandWithoutTouchingTheirThrower) {
    for (ePoolType weapon : {ePoolType::SpikesThrowable, ePoolType::LaserSwordThrowable, ePoolType::SharkThrowable}) {
        TearDown();
        SetUp();
        const std::string first = ExactShotFirstTouch(1, weapon, false);
        EXPECT_EQ(first.find("EnemyBodyPart"), std::string::npos) << static_cast<int>(weapon) << " first struck " << first;
    }
}

TEST_F(ArenaShotTest, AFighterWithItsBackToAWallThrowsFromThisSideOfIt) {
    // Arena 14's spike wall behind the opponent: its collider is 0.34 deep, centred at 5.83.
    opponentBackTo = 5.83f - 0.17f;
    const std::string first = ExactShotFirstTouch(14, ePoolType::KnifeThrowable, true);
    // The drawn-back hand holds the blade against the wall; released from there, the knife
    // struck the wall first.
    ASSERT_TRUE(handNearWall) << "the hand is clear of the wall; the case is not shown (" << first << ")";
    EXPECT_LT(releasedAtZ, heldAtZ) << "released where it was held";
    // From here the arena's exact shot falls short of the player; what matters is that the knife
    // flies towards it.
    EXPECT_EQ(first.find("Spikes AI"), std::string::npos) << "first struck " << first;
}

INSTANTIATE_TEST_SUITE_P(EveryArena, ArenaShotTest, ::testing::Range(1, 15));

}  // namespace
