#pragma once
// A physics scene with the storage manager (the stored level), the pools the damage code takes
// from, and fighters made from the standard rig with the damage components on them: the
// DismembermentManager on the root, a DismemberedBodyPart on each of the eleven body parts, a
// visible body "Body" and a hidden burst-apart body "Fractured".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/physics/PhysicsFixture.h"
#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/ragdoll/RagdollBuilder.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "services/StorageManager.h"

namespace damage_test {

using engine::Json;
using engine::Vec3;

class DamageFixture : public physics_test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::Scene::SetCurrent(scene.get());
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        auto config = std::make_unique<CorvaneSDKSlim::GameConfig>();
        config->GamePlay.ObstacleParameters.ObstalceStats = {
            {eObstaceType::SpikeWall, 11}, {eObstaceType::ExplosiveBarrel, 13}, {eObstaceType::Cube, 17}, {eObstaceType::Crate, 19}};
        // Fighters stand only where their ground probe finds the floor (layer 0 here).
        config->GamePlay.m_GroundLayer = 1;
        gameConfig = config.get();
        CorvaneSDKSlim::GameConfig::SetInstance(std::move(config));
        storage = scene->CreateObject("StorageManager")->AddComponent<CorvaneSDKSlim::StorageManager>();
        storage->SetCurrentLevel(5);
        Ground(0, 0);
    }
    void TearDown() override {
        PhysicsFixture::TearDown();
        engine::Scene::SetCurrent(nullptr);
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::TemplateLibrary::Clear();
    }

    // A pool manager serving the given pools, each from a template already in the library.
    CorvaneSDKSlim::PoolManager* Pools(const std::vector<std::pair<std::string, std::string>>& i_PoolTemplates) {
        Json keys = Json::array(), values = Json::array();
        for (const auto& [pool, templ] : i_PoolTemplates) {
            keys.push_back(pool);
            values.push_back({{"Template", templ}, {"InitialQuantity", 2}});
        }
        const Json node = {{"name", "PoolManager"},
                           {"components", {{{"type", "PoolManager"}, {"PoolItemsDefinition", {{"keyData", keys}, {"valueData", values}}}}}}};
        return engine::TemplateLibrary::Build(node, "(test)", *scene, nullptr)->GetComponent<CorvaneSDKSlim::PoolManager>();
    }

    static Json FighterTemplate(bool i_Player) {
        engine::RagdollBuildSettings s;
        s.name = i_Player ? "Player Fighter" : "AI Fighter";
        s.layer = 9;
        s.tag = i_Player ? "BodyPart" : "EnemyBodyPart";
        Json t = engine::RagdollBuilder::Template(s);
        t["components"] = Json::array({{{"type", i_Player ? "Player" : "AI"}},
                                       {{"type", "DismembermentManager"}, {"MainBody", "Body"}}});
        t["children"].push_back({{"name", "Body"}});
        const Json piece = {{"components", {{{"type", "Rigidbody"}, {"isKinematic", true}, {"mass", 1}},
                                             {{"type", "BoxCollider"}, {"size", {0.2, 0.2, 0.2}}}}}};
        Json a = piece, b = piece;
        a["name"] = "Piece A";
        a["position"] = {0, 1.4, 0};
        b["name"] = "Piece B";
        b["position"] = {0, 0.6, 0};
        t["children"].push_back({{"name", "Fractured"},
                                 {"active", false},
                                 {"components", {{{"type", "FracturedBody"}}}},
                                 {"children", {{{"name", "Center"}, {"position", {0, 1, 0}}}, a, b}}});
        std::function<void(Json&)> addParts = [&](Json& i_Node) {
            for (Json& child : i_Node["children"]) {
                child["components"].push_back({{"type", "DismemberedBodyPart"}, {"m_Part", child["name"]}});
                if (child.contains("children")) addParts(child);
            }
        };
        addParts(t["children"][0]);
        return t;
    }

    template <class T>
    T* Fighter(const Vec3& i_At, float i_Yaw = 0) {
        constexpr bool player = std::is_same_v<T, Player>;
        engine::SceneObject* o = engine::TemplateLibrary::Build(FighterTemplate(player), "(test fighter)", *scene, nullptr);
        T* fighter = o->GetComponent<T>();
        // As a level spawns it: reset on the spawn point, then simulated.
        fighter->CharacterReset(i_At, engine::math::Euler(Vec3(0, i_Yaw, 0)));
        fighter->SetPupperActive();
        return fighter;
    }

    // Brings health to i_Health from full without the first-level rule in the way.
    void SetHealth(DismembermentManager& i_Manager, float i_Health) {
        const int level = storage->CurrentLevel();
        storage->SetCurrentLevel(5);
        i_Manager.ResetHealth();
        i_Manager.HealthReduction(DismembermentManager::kFullHealth - i_Health, false);
        storage->SetCurrentLevel(level);
    }

    CorvaneSDKSlim::GameConfig* gameConfig = nullptr;
    CorvaneSDKSlim::StorageManager* storage = nullptr;
};

}  // namespace damage_test
