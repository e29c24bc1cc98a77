/*
 * Gives each test a fresh scene, an application running it and a physics world attached to that
 * application, and resets the engine-wide time and layer-collision settings before and after, so
 * one test's changes do not reach the next. Tests build objects in the scene with the helpers,
 * advance the application with Steps, then read transforms and bodies. A ContactProbe added to an
 * object logs the callbacks raised while stepping, and the test searches that log afterwards.
 */
#pragma once
// A headless application with a physics world stepping once per frame, and helpers that build
// grounds, boxes and balls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace physics_test {

using engine::Vec3;

// Used both as the fixed step and as the frame time in Steps; the two must match for one frame to
// run one step.
constexpr float kStep = 1.0f / 60.0f;

class PhysicsFixture : public ::testing::Test {
protected:
    // The fixed step is set after Reset so that the reset cannot undo it, and the scene is built
    // before the application that takes a reference to it.
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(kStep);
        engine::Physics::ResetLayerCollisions();
        scene = std::make_unique<engine::Scene>();
        app = std::make_unique<engine::Application>(*scene);
        world = &engine::PhysicsWorld::Attach(*app);
    }
    // The application goes first because it was built on a reference to the scene.
    void TearDown() override {
        app.reset();
        scene.reset();
        engine::Physics::ResetLayerCollisions();
        engine::Time::Reset();
    }

    // Frames of one fixed step each.
    void Steps(int n) { app->StepFrames(n, kStep); }

    engine::SceneObject* Object(const std::string& name, const Vec3& pos, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = scene->CreateObject(name, parent);
        o->GetTransform().SetPosition(pos);
        return o;
    }
    // y is the height of the top face: the box is 1 thick and centred at y - 0.5, so y = 0 spans
    // -1 to 0. It has no Rigidbody, so it stays put.
    engine::SceneObject* Ground(float y = 0, int layer = 0) {
        engine::SceneObject* o = Object("Ground", Vec3(0, y - 0.5f, 0));
        o->SetLayer(layer);
        o->SetTag("Ground");
        o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(40, 1, 40));
        return o;
    }
    // A mass of 0 or less adds no Rigidbody and leaves a static collider; kinematic is then
    // ignored.
    engine::SceneObject* Box(const std::string& name, const Vec3& pos, const Vec3& size, float mass = 1,
                             bool kinematic = false) {
        engine::SceneObject* o = Object(name, pos);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        if (mass > 0) {
            auto* rb = o->AddComponent<engine::Rigidbody>();
            rb->SetMass(mass);
            rb->SetIsKinematic(kinematic);
        }
        return o;
    }
    engine::SceneObject* Ball(const std::string& name, const Vec3& pos, float radius, float mass = 1) {
        engine::SceneObject* o = Object(name, pos);
        o->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        if (mass > 0) o->AddComponent<engine::Rigidbody>()->SetMass(mass);
        return o;
    }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    engine::PhysicsWorld* world = nullptr;
};

// Records the contact and trigger callbacks its object receives, in order.
struct ContactProbe : engine::Component {
    ENGINE_COMPONENT(ContactProbe)
public:
    // Trigger entries fill only the two strings; the vectors stay zero, contacts 0 and
    // thisCollider null.
    struct Entry {
        std::string what;    // "enter", "stay", "exit", "trigger enter", ...
        std::string other;   // the other collider's object
        Vec3 normal{0};
        Vec3 point{0};
        Vec3 impulse{0};
        Vec3 relativeVelocity{0};
        int contacts = 0;
        engine::Collider* thisCollider = nullptr;
    };
    std::vector<Entry> log;
    // Runs after the entry is logged, so a handler finds it at log.back(). The collision pointer
    // is null for triggers and is meant for use during the call.
    std::function<void(const std::string&, const engine::Collision*)> onEvent;

    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : log) n += e.what == what;
        return n;
    }
    // The pointer goes into log, so a later callback may invalidate it; read it before stepping
    // on. Null when nothing matches.
    const Entry* First(const std::string& what) const {
        for (const Entry& e : log)
            if (e.what == what) return &e;
        return nullptr;
    }

    void OnCollisionEnter(const engine::Collision& c) override { Record("enter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Record("stay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Record("exit", c); }
    void OnTriggerEnter(engine::Collider& c) override { RecordTrigger("trigger enter", c); }
    void OnTriggerStay(engine::Collider& c) override { RecordTrigger("trigger stay", c); }
    void OnTriggerExit(engine::Collider& c) override { RecordTrigger("trigger exit", c); }

private:
    void Record(const std::string& what, const engine::Collision& c) {
        Entry e{what, c.sceneObject->Name()};
        // Without contacts, normal and point stay zero. With several, only the first is kept,
        // while contacts holds the full count.
        if (c.ContactCount() > 0) {
            e.normal = c.GetContact(0).normal;
            e.point = c.GetContact(0).point;
        }
        e.impulse = c.impulse;
        e.relativeVelocity = c.relativeVelocity;
        e.contacts = c.ContactCount();
        e.thisCollider = c.thisCollider;
        log.push_back(e);
        if (onEvent) onEvent(what, &c);
    }
    void RecordTrigger(const std::string& what, engine::Collider& c) {
        log.push_back(Entry{what, c.GetSceneObject().Name()});
        if (onEvent) onEvent(what, nullptr);
    }
};

}  // namespace physics_test
