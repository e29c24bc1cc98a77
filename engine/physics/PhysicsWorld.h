#pragma once
// The rigid-body simulation of one scene. It is made on first use of a physics component (or by
// Attach) and hooks itself into the application's fixed step when the application runs its
// scene: exactly one native step of the fixed delta per fixed step, then contact and trigger
// callbacks. It goes away with its scene.
//
// One step: pending changes (new bodies, colliders joining or leaving bodies, shapes, layers) are
// applied; transforms moved by game code teleport their bodies, kinematic bodies and static
// colliders follow their transforms; the native step runs; dynamic bodies write their poses back
// (parents before children); contacts are compared with the previous step and reported.
// Everything runs in registration order, so the same inputs give the same results.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Application;
class Collider;
class ConstraintOwner;
class FixedJoint;
class Rigidbody;
class Scene;

enum class StepPhase {
    BeforeStep,  // after transforms are synced, right before the native step
    AfterStep,   // after poses are written back, before contacts are reported
};

class PhysicsWorld {
public:
    static constexpr float kDefaultGravity = -9.81f;

    // The world of a scene, made on first use.
    static PhysicsWorld& Get(Scene& i_Scene);
    static PhysicsWorld* Find(const Scene& i_Scene);
    // The world of the current scene, or null when it has none yet.
    static PhysicsWorld* Current();
    // Makes sure the application's scene has a world stepped by this application.
    static PhysicsWorld& Attach(Application& i_App);

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& GetScene() const;
    Vec3 Gravity() const;
    void SetGravity(const Vec3& i_Gravity);

    // One step of i_Delta seconds (the application calls this; tests without one may too).
    void Step(float i_Delta);
    uint64_t StepCount() const;
    // Applies pending changes now (queries and body accessors do this themselves).
    void Flush();

    // Engine services that act every step (the ragdoll). Callbacks run in the order added.
    int AddStepCallback(StepPhase i_Phase, std::function<void(float i_Delta)> i_Callback);
    void RemoveStepCallback(int i_Id);

    // Joints and rigs with native constraints; built after pending changes, in registration order.
    void AddConstraintOwner(ConstraintOwner* i_Owner);
    void RemoveConstraintOwner(ConstraintOwner* i_Owner);

    // The transform of this body was placed by an engine service (not game code): no teleport.
    void AcceptTransform(Rigidbody& i_Body);

    // Counts, for tests and diagnostics.
    size_t BodyCount() const;
    size_t ColliderCount() const;
    size_t ContactPairCount() const;

    btDiscreteDynamicsWorld* Native() const;

    struct Impl;
    Impl& GetImpl() const { return *m_Impl; }

private:
    friend class Rigidbody;
    friend class Collider;
    friend class FixedJoint;
    explicit PhysicsWorld(Scene& i_Scene);
    void Hook(Application& i_App);

    void Register(Rigidbody& i_Body);
    void Unregister(Rigidbody& i_Body);
    void Register(Collider& i_Collider);
    void Unregister(Collider& i_Collider);
    // A body's fields changed in a way that needs it re-added to the native world.
    void Readd(Rigidbody& i_Body);
    void RemoveNative(Rigidbody& i_Body);
    void AddNative(Rigidbody& i_Body);
    void ShapeChanged(Collider& i_Collider);
    // Takes a body out of the native world until its shape is rebuilt (a member is leaving).
    void PullBody(Rigidbody& i_Body);
    void RebuildBody(Rigidbody& i_Body);
    // Has every constraint owner of the body drop its constraints on it.
    static void DropOwnedConstraints(Rigidbody& i_Body);
    void AddOwnObject(Collider& i_Collider);
    void SyncBeforeStep();
    void WriteBack();
    void ReadContacts();

    std::shared_ptr<Impl> m_Impl;
};

}  // namespace engine
