#pragma once
// Internal to the physics layer and the engine services built on it; included by .cpp files only
// (it brings in Bullet). Native state of bodies, colliders and worlds.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
struct ColliderNative;
struct RigidbodyNative;

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// World pose of an object (the transform's own composition: scale applies to positions below).
void WorldPose(const SceneObject& i_Object, Vec3& o_Position, Quat& o_Rotation);

// What a native collision object stands for (its user pointer).
struct NativeOwner {
    RigidbodyNative* body = nullptr;      // a rigid body with the compound of its colliders
    ColliderNative* collider = nullptr;   // a collider with an object of its own (static or trigger)
};

struct ColliderNative {
    Collider* component = nullptr;
    uint64_t id = 0;                  // registration order; 0 while not registered
    Rigidbody* attached = nullptr;    // the body it belongs to (triggers too), or null
    bool resolved = false;            // membership decided for the current hierarchy
    bool shapeDirty = true;
    std::unique_ptr<btCollisionShape> shape;     // own object's shape, or the child shape in a body
    std::unique_ptr<btCollisionObject> object;   // own object: static collider or trigger
    bool inWorld = false;
    int childIndex = -1;              // position among its body's solid colliders
    NativeOwner owner;
    const SceneObject* parentSeen = nullptr;
    Vec3 posSeen{0}, scaleSeen{1};    // own object: world centre and scale; body member: local pose
    Quat rotSeen{1, 0, 0, 0};
    int layerSeen = -1;
    std::vector<Collider*> ignored;   // colliders it must not touch

    bool HasOwnObject() const { return object != nullptr; }
};

struct RigidbodyNative {
    Rigidbody* component = nullptr;
    uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;   // compound or empty shape; null when one collider's shape is used
    std::vector<Collider*> colliders;          // solid members, in registration order
    Vec3 com{0};                                // centre of mass in the object's frame
    Vec3 inertia{1};                            // diagonal, about the centre of mass
    bool built = false;                         // the shape was built at least once
    bool inWorld = false;
    bool shapeDirty = true;
    NativeOwner owner;
    // Pose bookkeeping, in the object's frame.
    Vec3 writtenPos{0};
    Quat writtenRot{1, 0, 0, 0};
    Vec3 prevPos{0}, currPos{0};
    Quat prevRot{1, 0, 0, 0}, currRot{1, 0, 0, 0};
    Vec3 preVelocity{0};
    int layerSeen = -1;
    int depth = 0;
    bool movePosPending = false, moveRotPending = false;
    Vec3 movePos{0};
    Quat moveRot{1, 0, 0, 0};
};

// Rejects pairs the layers, ignore lists and body kinds rule out (runs when a pair is created).
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* i_A, btBroadphaseProxy* i_B) const override;
};

struct PhysicsWorld::Impl {
    Scene* scene = nullptr;
    PhysicsWorld* self = nullptr;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    OverlapFilter filter;
    Vec3 gravity{0, PhysicsWorld::kDefaultGravity, 0};

    std::vector<Rigidbody*> bodies;      // registration order
    std::vector<Collider*> colliders;    // registration order
    std::vector<ConstraintOwner*> owners;
    std::vector<ConstraintOwner*> ownersInStep;  // the step's copy: a breaking joint leaves owners
    std::vector<Rigidbody*> writeOrder;  // parents before children
    std::unordered_map<const SceneObject*, Rigidbody*> bodyByObject;  // look-ups only
    uint64_t nextId = 1;
    bool membershipDirty = false;
    bool shapesDirty = false;
    bool constraintsDirty = false;
    bool orderDirty = true;
    int matrixVersion = -1;
    bool flushing = false;

    ContactTracker contacts;
    std::vector<RawContact> raw;

    Application* app = nullptr;
    int fixedHook = 0;
    int poseHook = 0;
    bool inStep = false;
    uint64_t steps = 0;
    float lastDelta = 0;

    struct Callback {
        int id;
        StepPhase phase;
        std::function<void(float)> fn;
    };
    std::vector<Callback> callbacks;
    int nextCallback = 1;

    // Group and mask a native object gets for its layer.
    static void FilterFor(int i_Layer, bool i_Enabled, int& o_Group, int& o_Mask);
};

}  // namespace engine
