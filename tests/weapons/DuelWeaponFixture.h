#pragma once
// The weapon scene with the real content: the configuration, weapon and fighter templates, a pool
// manager serving the pools the animal, fire and gas weapons take from, the turn controller, and
// real fighters from their templates standing on the ground.
#include <memory>
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "engine/audio/AudioClipLibrary.h"
#include "combat/Character.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenEngine.h"
#include "framework/GameplayController.h"
#include "framework/PoolManager.h"
#include "weapons/Throwables.h"

namespace weapons_test {

class DuelWeaponFixture : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Scene::SetCurrent(scene.get());
        auto config = std::make_unique<CorvaneSDKSlim::GameConfig>();
        engine::AssetDatabase::LoadInto("config/GameConfig.json", *config);
        params = &config->GamePlay.WeaponParameters;
        CorvaneSDKSlim::GameConfig::SetInstance(std::move(config));
        engine::MeshLibrary::LoadFolder("meshes");
        engine::AudioClipLibrary::LoadFolder("sounds");
        engine::TemplateLibrary::LoadFolder("templates");
        controller = scene->CreateObject("GameplayController")->AddComponent<GameplayController>();
        Ground();
    }
    void TearDown() override {
        engine::TweenEngine::Get().KillAll();
        WeaponFixture::TearDown();
        engine::AudioClipLibrary::Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // A pool manager serving each pool from its real template.
    void Pools(const std::vector<ePoolType>& i_Pools) {
        engine::Json keys = engine::Json::array(), values = engine::Json::array();
        for (ePoolType p : i_Pools) {
            const std::string name(engine::EnumName(p));
            keys.push_back(name);
            values.push_back({{"Template", name}, {"InitialQuantity", 1}});
        }
        const engine::Json node = {{"name", "PoolManager"},
                                   {"components", {{{"type", "PoolManager"},
                                                    {"PoolItemsDefinition", {{"keyData", keys}, {"valueData", values}}}}}}};
        pools = engine::TemplateLibrary::Build(node, "(test)", *scene, nullptr)->GetComponent<CorvaneSDKSlim::PoolManager>();
    }

    // The opponent from its template, standing at i_At and simulated.
    Character* Opponent(const Vec3& i_At, const char* i_Template = "AIFighter") {
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(i_Template, *scene);
        Character* c = o->GetComponent<Character>();
        c->CharacterReset(i_At, engine::Quat(1, 0, 0, 0));
        c->SetPupperActive();
        Steps(2);
        return c;
    }
    static DismemberedBodyPart* Part(Character* i_Fighter, eBodyPart i_Part) {
        for (DismemberedBodyPart* p : i_Fighter->DismemberedManager()->BodyParts())
            if (p->Part() == i_Part) return p;
        return nullptr;
    }
    static float Health(Character* i_Fighter) { return i_Fighter->DismemberedManager()->BodyHealth(); }

    // A weapon of the pool, in hand at i_At and thrown at the AI; the grace time has passed.
    template <class T>
    T* Thrown(ePoolType i_Pool, const Vec3& i_At, const char* i_Target = "EnemyBodyPart") {
        T* w = pools->Dequeue(i_Pool, i_At)->GetComponentInChildren<T>(true);
        w->Reset(nullptr);
        // Reset puts it at the hand placement; this scene has no hand.
        w->GetTransform().SetPosition(i_At);
        w->AssignTag(i_Target);
        w->Throw();
        Steps(3);
        return w;
    }
    // The turn has passed from the player to the opponent.
    void PlayerThrew() {
        controller->SetGameState(eGameplayState::PlayerTurn);
        controller->SetGameState(eGameplayState::Waiting);
    }
    bool TurnPassed() const { return controller->CurrentGameState() == eGameplayState::AITurn; }
    void Seconds(float i_Seconds) {
        const float end = engine::Time::GameTime() + i_Seconds;
        while (engine::Time::GameTime() < end - 1e-4f) Steps(1);
    }
    // Active objects taken from a pool.
    size_t Out(ePoolType i_Pool) { return pools->ActiveObjects[i_Pool].List.size(); }

    CorvaneSDKSlim::PoolManager* pools = nullptr;
    GameplayController* controller = nullptr;
};

}  // namespace weapons_test
