/*
 * Gives each weapon test a fresh and repeatable world. SetUp resets the shared engine state,
 * installs a configuration and then builds the scene, the application and the physics world on top
 * of each other; TearDown takes them apart again. A test changes stats through params, creates
 * objects with Ground and Weapon, and then either runs frames with Steps or skips the simulation
 * and delivers a hit with Contact.
 */
#pragma once
// A headless physics scene with a ground, a configuration whose weapon table is filled, and
// helpers that build a weapon, fake a contact and step frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "weapons/WeaponCatalogue.h"

namespace weapons_test {

using engine::Vec3;
// Serves both as the fixed physics step and as the frame length given to StepFrames, so Steps(30)
// is half a second of unscaled time.
constexpr float kStep = 1.0f / 60.0f;

class WeaponFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(kStep);
        // A fixed seed makes random draws, such as fragment pushes, the same on every run.
        engine::Random::Seed(7);
        engine::Physics::ResetLayerCollisions();
        auto config = std::make_unique<CorvaneSDKSlim::GameConfig>();
        WeaponParameter& w = config->GamePlay.WeaponParameters;
        for (const WeaponCatalogue::Entry& e : WeaponCatalogue::Entries()) w.WeaponStats[e.Type] = ThrowableProperties{};
        w.BananaFragmentPushForce = RandomRangeValue{4, 6};
        // The pointer stays good after the move below, as moving a unique_ptr hands over ownership
        // and leaves the object at its address. It is valid until TearDown resets the instance.
        params = &w;
        CorvaneSDKSlim::GameConfig::SetInstance(std::move(config));
        scene = std::make_unique<engine::Scene>();
        app = std::make_unique<engine::Application>(*scene);
        world = &engine::PhysicsWorld::Attach(*app);
    }
    void TearDown() override {
        // The application was built on a reference to the scene, so it goes first. The
        // configuration is released only after both.
        app.reset();
        scene.reset();
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::TemplateLibrary::Clear();
        engine::Physics::ResetLayerCollisions();
        // Time scale is shared state, and a test that sets slow motion would otherwise slow the
        // next one.
        engine::Time::SetTimeScale(1);
        engine::Time::Reset();
    }

    void Steps(int n) { app->StepFrames(n, kStep); }

    engine::SceneObject* Ground(const std::string& tag = "Ground") {
        engine::SceneObject* o = scene->CreateObject("Ground", nullptr);
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0 and heights in the
        // tests are heights above ground.
        o->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        o->SetTag(tag);
        o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(40, 1, 40));
        return o;
    }

    // A weapon of class T held at i_Position (no body yet), ready to Throw.
    template <class T>
    T* Weapon(eWeaponType i_Type, const Vec3& i_Position, float i_Radius = 0.1f) {
        engine::SceneObject* o = scene->CreateObject(std::string(WeaponCatalogue::ClassOf(i_Type)), nullptr);
        o->SetTag("Throwable");
        o->GetTransform().SetPosition(i_Position);
        // The collider is added before the weapon component so that it is already there when the
        // weapon looks for one.
        o->AddComponent<engine::SphereCollider>()->SetRadius(i_Radius);
        T* w = o->AddComponent<T>();
        w->Reset(nullptr);
        w->AssignTag("EnemyBodyPart");
        return w;
    }

    // One contact with i_Other as the physics layer reports it to the weapon.
    static void Contact(engine::Component& i_Receiver, engine::SceneObject& i_Other, const Vec3& i_Point,
                        const Vec3& i_Normal) {
        // Only the receiver is told of the hit; i_Other gets no callback. The contact list points
        // at this local, so it is valid only during the call.
        engine::ContactPoint cp;
        cp.point = i_Point;
        cp.normal = i_Normal;
        engine::Collision c;
        c.sceneObject = &i_Other;
        c.contacts = std::span<const engine::ContactPoint>(&cp, 1);
        i_Receiver.OnCollisionEnter(c);
    }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    // Not owned here: Attach returns a reference, and TearDown releases only the application and
    // the scene.
    engine::PhysicsWorld* world = nullptr;
    WeaponParameter* params = nullptr;
};

}  // namespace weapons_test
