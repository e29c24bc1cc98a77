// The player's drags swept over a circle of directions and lengths on the first level, each thrown
// the way a release throws it: the arms aimed along the drag, the launch velocity of the drag,
// the release kept in front of cover, then Throw, Push and spin. Whatever the drag, the weapon's
// first contact is never its own thrower.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/AI.h"
#include "combat/AnimatorController.h"
#include "combat/Player.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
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

using engine::Vec2;
using engine::Vec3;

// The first object the weapon touched, and whether it belongs to the fighter that threw it.
struct SweepFirstTouch : engine::Component {
    ENGINE_COMPONENT(SweepFirstTouch)
public:
    const Character* thrower = nullptr;
    std::string name;
    bool own = false;
    void OnCollisionEnter(const engine::Collision& i_Collision) override {
        if (!name.empty() || !i_Collision.sceneObject) return;
        name = i_Collision.sceneObject->Name();
        own = i_Collision.sceneObject->GetComponentInParent<Character>() == thrower;
    }
};

class SelfHitSweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(3);
        engine::Physics::ResetLayerCollisions();
        engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
        CorvaneSDKSlim::GameConfig::ResetInstance();
        CorvaneSDKSlim::LoadConfiguration();
        engine::TemplateLibrary::Clear();
        engine::AudioClipLibrary::Clear();
        engine::AudioClipLibrary::LoadFolder("sounds");
        engine::TemplateLibrary::LoadFolder("templates");
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::PhysicsWorld::Attach(*app);
        scene->CreateObject("StorageManager")->AddComponent<CorvaneSDKSlim::StorageManager>()->SetCurrentLevel(1);
        engine::Json keys = engine::Json::array(), values = engine::Json::array();
        for (const char* pool : {"Player", "AI", "KnifeThrowable"}) {
            keys.push_back(pool);
            values.push_back({{"Template", pool == std::string("Player") ? "PlayerFighter"
                                           : pool == std::string("AI")   ? "AIFighter"
                                                                         : pool},
                              {"InitialQuantity", 1}});
        }
        const engine::Json node = {{"name", "PoolManager"},
                                   {"components", {{{"type", "PoolManager"},
                                                    {"PoolItemsDefinition", {{"keyData", keys}, {"valueData", values}}}}}}};
        pools = engine::TemplateLibrary::Build(node, "(test)", *scene, nullptr)->GetComponent<CorvaneSDKSlim::PoolManager>();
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

    // The first level's arena, with both fighters standing on their points.
    Level* FirstLevel() {
        const auto& levels = CorvaneSDKSlim::GameConfig::Instance()->Levels;
        const auto index = static_cast<size_t>(levels.InitalLevels.at(0).LevelStructures.at(0));
        Level* level = engine::TemplateLibrary::Instantiate(levels.AllLevelStructures.at(index).Level.name, *scene)
                           ->GetComponent<Level>();
        level->SpawnCharacters();
        level->SetAIVisibility();
        level->SetAllPlayersActive();
        Seconds(1.5f);
        return level;
    }

    static void StandUp(Character& i_Fighter, const Vec3& i_At, const engine::Quat& i_Facing) {
        if (i_Fighter.IsUnpinnedOrGettingUp()) i_Fighter.CharacterReset(i_At, i_Facing);
        i_Fighter.DismemberedManager()->ResetHealth();
    }

    // Throws the knife with the drag (screen pixels, initial minus current); returns what it
    // touched first, marked "own" when it was the thrower's body, or "" when nothing within
    // i_Flight seconds.
    std::string ThrowWithDrag(Player& i_Player, const Vec2& i_Drag, float i_Flight, bool* o_StillIgnoring = nullptr) {
        i_Player.SpawnThrowable(ePoolType::KnifeThrowable);
        Throwables* weapon = i_Player.HeldThrowable();
        if (!weapon) return "no weapon";
        i_Player.GetAnimatorController()->SetLookPositon(Vec3(0, i_Drag.y, i_Drag.x));
        Seconds(0.3f);
        const auto& config = *CorvaneSDKSlim::GameConfig::Instance();
        const float force = config.GamePlay.WeaponParameters.WeaponStats.Find(weapon->WeaponType())->TrajectoryForce;
        const Vec3 velocity = Player::LaunchVelocity(i_Drag, force, config.Player.DragDistanceThresHold);
        auto* touch = weapon->GetComponent<SweepFirstTouch>();
        if (!touch) touch = weapon->GetSceneObject().AddComponent<SweepFirstTouch>();
        touch->thrower = &i_Player;
        touch->name.clear();
        touch->own = false;
        i_Player.GetAnimatorController()->SetLookPositon(Vec3(0));
        i_Player.KeepReleaseInFrontOfCover(*weapon);
        weapon->Throw();
        weapon->Push(velocity);
        weapon->AddTorque(engine::math::kRight);
        for (int i = 0; i < static_cast<int>(i_Flight * 60) && touch->name.empty(); ++i) Seconds(1.0f / 60);
        const std::string first = touch->own ? "own " + touch->name : touch->name;
        if (o_StillIgnoring) *o_StillIgnoring = weapon->IsIgnoringThrower();
        pools->Queue(ePoolType::KnifeThrowable, &weapon->GetSceneObject());
        return first;
    }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    CorvaneSDKSlim::PoolManager* pools = nullptr;
};

TEST_F(SelfHitSweepTest, NoDragOnTheFirstLevelStrikesTheThrowerFirst) {
    Level* level = FirstLevel();
    Player* player = level->Player();
    AI* opponent = level->AI();
    ASSERT_TRUE(player && opponent);
    const Vec3 playerAt = player->GetTransform().Position(), aiAt = opponent->GetTransform().Position();
    const engine::Quat playerFacing = player->GetTransform().Rotation(), aiFacing = opponent->GetTransform().Rotation();
    // 18 directions, 20 degrees apart, by 18 lengths from a plain tap to past the full-strength drag.
    constexpr int kAngles = 18, kLengths = 18;
    constexpr float kLengthStep = 18.0f;
    // Long enough for a throw to leave the body or fall through it to the ground.
    constexpr float kFirstMoments = 0.6f;
    std::vector<std::string> selfHits;
    int thrown = 0;
    for (int a = 0; a < kAngles; ++a) {
        const float angle = engine::math::kDeg2Rad * 20.0f * static_cast<float>(a);
        for (int l = 0; l < kLengths; ++l) {
            const float length = kLengthStep * static_cast<float>(l);
            StandUp(*player, playerAt, playerFacing);
            StandUp(*opponent, aiAt, aiFacing);
            const std::string first =
                ThrowWithDrag(*player, Vec2(std::cos(angle), std::sin(angle)) * length, kFirstMoments);
            ++thrown;
            if (first.rfind("own ", 0) == 0)
                selfHits.push_back(std::to_string(20 * a) + " deg " + std::to_string(static_cast<int>(length)) + " px: " + first);
        }
    }
    EXPECT_EQ(thrown, kAngles * kLengths);
    std::string list;
    for (const std::string& s : selfHits) list += "\n  " + s;
    EXPECT_TRUE(selfHits.empty()) << selfHits.size() << " of " << thrown << " drags struck the thrower first:" << list;
}

TEST_F(SelfHitSweepTest, AWeaponMeetsItsThrowerAgainOnceItHasLeftIt) {
    // Passing through the thrower lasts only until the weapon is clear of it and moving away:
    // a full-strength throw towards the opponent is back to meeting every body within moments.
    Level* level = FirstLevel();
    ASSERT_TRUE(level->Player());
    bool stillIgnoring = true;
    ThrowWithDrag(*level->Player(), Vec2(282, 103), 0.4f, &stillIgnoring);
    EXPECT_FALSE(stillIgnoring);
}

}  // namespace
