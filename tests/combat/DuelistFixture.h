/*
 * Builds a fresh engine world around each test and helps the test put a fighter in it and step
 * time. SetUp resets process-wide state (clock, random numbers, layer collisions, preferences,
 * configuration, templates), then creates the scene and the application constructed from it;
 * TearDown undoes this in the opposite direction. A test normally calls Ground and Spawn first,
 * advances with Seconds or the application's StepFrame, and reads the fighter through State or
 * HeadLayer.
 */
#pragma once
// One fighter from the real template on a ground box, with the configuration, the physics world
// and the trajectory manager it uses, stepped through whole frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/AnimatorController.h"
#include "combat/Character.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "framework/GameConfig.h"

namespace duelist_test {

using engine::Vec3;

class DuelistFixture : public ::testing::Test {
protected:
    static constexpr int kGroundLayer = 6;

    void SetUp() override {
        engine::Time::Reset();
        // The fixed seed gives each test the same random sequence, so measured figures don't
        // depend on which tests ran before.
        engine::Random::Seed(5);
        engine::Physics::ResetLayerCollisions();
        // Preferences live in memory and start empty, so nothing saved by one test reaches the
        // next.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
        auto config = std::make_unique<CorvaneSDKSlim::GameConfig>();
        engine::AssetDatabase::LoadInto("config/GameConfig.json", *config);
        // The configuration is filled before it is handed over; after the move this local pointer
        // is null.
        CorvaneSDKSlim::GameConfig::SetInstance(std::move(config));
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::PhysicsWorld::Attach(*app);
        engine::TemplateLibrary::Clear();
        for (const char* f : {"PlayerFighter", "AIFighter"})
            engine::TemplateLibrary::Add(engine::AssetDatabase::ReadJson(std::string("templates/fighters/") + f + ".json"),
                                         std::string("templates/fighters/") + f + ".json");
    }
    void TearDown() override {
        engine::TweenEngine::Get().KillAll();
        // The application was constructed from a reference to the scene, so it goes first, after
        // any tweens still running have been killed.
        app.reset();
        scene.reset();
        engine::Scene::SetCurrent(nullptr);
        engine::TemplateLibrary::Clear();
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Physics::ResetLayerCollisions();
        engine::Time::Reset();
    }

    // A floor from z = i_FromZ to z = i_ToZ, top at y = 0, on the ground layer.
    engine::SceneObject* Ground(float i_FromZ = -10, float i_ToZ = 10) {
        engine::SceneObject* o = scene->CreateObject("Ground");
        o->SetLayer(kGroundLayer);
        o->SetTag("Ground");
        // The box is 1 high and centred at y = -0.5, which puts its top at 0. For z from 0 to 10
        // the centre is 5 and the length 10.
        o->GetTransform().SetPosition(Vec3(0, -0.5f, (i_FromZ + i_ToZ) / 2));
        o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(4, 1, i_ToZ - i_FromZ));
        return o;
    }
    template <class T = Character>
    T* Spawn(const char* i_Template, const Vec3& i_At, float i_Yaw = 0) {
        // T must sit on the template's root object, because the component is looked up there and
        // used at once. The fighter is placed before its puppet is activated.
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(i_Template, *scene);
        T* c = o->GetComponent<T>();
        c->CharacterReset(i_At, engine::math::Euler(Vec3(0, i_Yaw, 0)));
        c->SetPupperActive();
        return c;
    }
    void Seconds(float i_Seconds) { app->StepSeconds(i_Seconds); }
    static engine::BehaviourState State(const Character* c) { return c->Behaviour()->State(); }
    static float HeadLayer(const Character* c) {
        return c->GetAnimatorController()->GetAnimator()->GetLayerWeight(AnimatorController::kHeadLayer);
    }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
};

}  // namespace duelist_test
