/*
 * Runs one Bullet dynamics world per scene and keeps it in step with the scene's transforms.
 * Bodies and colliders that register or change are mostly just marked dirty; Flush later settles
 * which body a collider belongs to, rebuilds shapes and masses, and asks constraint owners to
 * build. Step then pushes transform changes into Bullet, simulates, writes poses back parents
 * first and dispatches contacts. Moves by game code are told apart from the world's own writes by
 * comparing with the last written pose, so code that sets a body's transform here must record that
 * pose too.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/app/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstraintOwner.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Moves smaller than these count as the round trip of a pose through the transform, not as a
// teleport by game code.
constexpr float kTeleportDistance = 1e-4f;
// Compared with 1 - |dot|, which is about angle² / 8 for small angles, so 1e-6 corresponds to a
// turn of roughly 0.0028 rad, or 0.16 degrees.
constexpr float kTeleportDot = 1e-6f;
// Contact points this far apart still count as touching (resting contacts hover around zero).
constexpr float kContactSlop = 1e-3f;

// The worlds sit behind unique_ptr, so references handed out by Get stay valid when the vector
// grows. The scene's address is the key, which is why the entry has to go when the scene is
// destroyed.
struct Registry {
    std::vector<std::pair<const Scene*, std::unique_ptr<PhysicsWorld>>> worlds;
    bool subscribed = false;
};
// Never freed: scenes may go away during static teardown.
Registry& Worlds() {
    static auto* s_Registry = new Registry();
    return *s_Registry;
}

// Plain average of the two objects: friction 0.2 against 0.6 gives 0.4. Bullet's default
// multiplies them instead, which would give 0.12.
btScalar CombineAverage(const btCollisionObject* a, const btCollisionObject* b, bool friction) {
    return friction ? (a->getFriction() + b->getFriction()) * 0.5f : (a->getRestitution() + b->getRestitution()) * 0.5f;
}
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) { return CombineAverage(a, b, true); }
btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) { return CombineAverage(a, b, false); }

// Works on the squared distance to avoid a root. The absolute value of the dot product matters
// because q and -q are the same rotation and must not count as a turn.
bool Differs(const Vec3& p, const Quat& r, const Vec3& wp, const Quat& wr) {
    const Vec3 d = p - wp;
    if (glm::dot(d, d) > kTeleportDistance * kTeleportDistance) return true;
    return 1.0f - std::fabs(glm::dot(r, wr)) > kTeleportDot;
}

// Number of ancestors: 0 for a root object. WriteBack sorts by it so that parents are written
// before children.
int Depth(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

NativeOwner* OwnerOf(const btCollisionObject* o) { return static_cast<NativeOwner*>(o->getUserPointer()); }

// Maps a Bullet object, plus the child index of a contact point, to the collider component. An
// object owned by one collider answers directly. A body with a single member ignores the index,
// since that member's shape may be used without a compound and the index then names no child. With
// several members an index out of range, such as -1, yields null and callers must check for it.
Collider* ColliderAt(const btCollisionObject* o, int i_Child) {
    NativeOwner* owner = OwnerOf(o);
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider->component;
    if (!owner->body) return nullptr;
    auto& list = owner->body->colliders;
    if (list.empty()) return nullptr;
    if (list.size() == 1) return list[0];
    return i_Child >= 0 && static_cast<size_t>(i_Child) < list.size() ? list[static_cast<size_t>(i_Child)] : nullptr;
}

// Called by Bullet at the start of each internal tick, before forces and contacts are solved. The
// world's user info must therefore stay the Impl pointer set in the constructor.
void PreTick(btDynamicsWorld* i_World, btScalar) {
    auto* impl = static_cast<PhysicsWorld::Impl*>(i_World->getWorldUserInfo());
    for (Rigidbody* rb : impl->bodies) {
        RigidbodyNative* n = rb->NativeState();
        if (!n->inWorld) continue;
        btRigidBody* b = n->body.get();
        // Kept because the solver is about to change the velocity; after the tick the value from
        // before the impact can no longer be read from the body.
        n->preVelocity = FromBt(b->getLinearVelocity());
        if (!rb->IsKinematic()) {
            const btVector3 w = b->getAngularVelocity();
            const float max = rb->MaxAngularVelocity();
            const float len = w.length();
            // Scales the vector to the limit and keeps its axis: a spin of 14 with a limit of 7 is
            // halved. The len > 0 test avoids a division by zero when the limit is negative.
            if (len > max && len > 0) b->setAngularVelocity(w * (max / len));
        }
    }
}

}  // namespace

// Computes the pose by walking up the parents, applying scale, then rotation, then translation at
// each level. A local position of (1,0,0) under an unrotated parent at (5,0,0) with scale 2 gives
// (7,0,0). Scale affects the position but not the rotation.
void WorldPose(const SceneObject& i_Object, Vec3& o_Position, Quat& o_Rotation) {
    const Transform& t = i_Object.GetTransform();
    o_Position = t.LocalPosition();
    o_Rotation = t.LocalRotation();
    for (const SceneObject* p = i_Object.Parent(); p; p = p->Parent()) {
        const Transform& pt = p->GetTransform();
        o_Position = pt.LocalPosition() + pt.LocalRotation() * (pt.LocalScale() * o_Position);
        o_Rotation = pt.LocalRotation() * o_Rotation;
    }
    // A product of several quaternions drifts from unit length, and the callers use the result as
    // a pure rotation.
    o_Rotation = glm::normalize(o_Rotation);
}

// Turns a layer into Bullet's filter bits: layer 3 becomes group 8, with the mask taken from the
// layer matrix. A disabled object or a layer outside 0 to 31 gets zero for both, which fails the
// first test of the overlap filter, so it stays in the world without pairing with anything.
void PhysicsWorld::Impl::FilterFor(int i_Layer, bool i_Enabled, int& o_Group, int& o_Mask) {
    if (!i_Enabled || i_Layer < 0 || i_Layer > 31) {
        o_Group = 0;
        o_Mask = 0;
        return;
    }
    o_Group = static_cast<int>(1u << static_cast<unsigned>(i_Layer));
    o_Mask = Physics::CollisionMask(i_Layer);
}

namespace {
// Collects the colliders a native object stands for.
void CollidersOf(const NativeOwner& o, Collider* const*& o_Begin, size_t& o_Count, Collider*& o_Single) {
    // A lone collider has no array to point into, so the caller's o_Single serves as an array of
    // one. That variable must live as long as o_Begin is used.
    if (o.collider) {
        o_Single = o.collider->component;
        o_Begin = &o_Single;
        o_Count = 1;
    } else {
        o_Begin = o.body->colliders.data();
        o_Count = o.body->colliders.size();
    }
}
// For a body this matches the solid members merged into its shape. A trigger attached to the same
// body has its own native object and so does not belong to the body's.
bool BelongsTo(const Collider* c, const NativeOwner& o) {
    if (o.collider) return c == o.collider->component;
    const ColliderNative* n = c->Native();
    return n && !n->HasOwnObject() && n->attached == o.body->component;
}
// For a collider's own object this is the body it is attached to, or null when it is static.
Rigidbody* BodyOf(const NativeOwner& o) {
    if (o.body) return o.body->component;
    return o.collider->attached;
}
}  // namespace

// Decides whether a pair reaches the narrow phase, cheapest test first: layers in both directions,
// then ownership, then the trigger or solid rules, then ignored colliders. Bullet keeps the pairs
// it has accepted, so a change that affects the answer takes effect when an object is added to the
// world again.
bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* i_A, btBroadphaseProxy* i_B) const {
    if (!(i_A->m_collisionFilterGroup & i_B->m_collisionFilterMask) || !(i_B->m_collisionFilterGroup & i_A->m_collisionFilterMask))
        return false;
    const NativeOwner* a = OwnerOf(static_cast<btCollisionObject*>(i_A->m_clientObject));
    const NativeOwner* b = OwnerOf(static_cast<btCollisionObject*>(i_B->m_clientObject));
    if (!a || !b) return false;
    Rigidbody* ba = BodyOf(*a);
    Rigidbody* bb = BodyOf(*b);
    if (ba && ba == bb) return false;  // a body's own triggers
    // Only an object owned by a single collider can be a trigger; a body's object holds its solid
    // members.
    const bool ta = a->collider && a->collider->component->IsTrigger();
    const bool tb = b->collider && b->collider->component->IsTrigger();
    if (ta || tb) {
        if (!ba && !bb) return false;  // triggers need a body on one side
    } else {
        const bool da = ba && !ba->IsKinematic();
        const bool db = bb && !bb->IsKinematic();
        if (!da && !db) return false;  // static and kinematic bodies do not touch each other
    }
    Collider* const* la;
    Collider* const* lb;
    size_t na, nb;
    Collider* sa = nullptr;
    Collider* sb = nullptr;
    CollidersOf(*a, la, na, sa);
    CollidersOf(*b, lb, nb, sb);
    // Walks the ignore lists of one side only. Since either object may arrive as A, an ignored
    // pair has to be entered on both colliders. One ignored member is enough to reject the whole
    // pair of native objects.
    for (size_t i = 0; i < na; ++i)
        for (Collider* ig : la[i]->Native()->ignored)
            if (BelongsTo(ig, *b)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& i_Scene) : m_Impl(std::make_shared<Impl>()) {
    Impl& w = *m_Impl;
    w.scene = &i_Scene;
    w.self = this;
    w.config = std::make_unique<btDefaultCollisionConfiguration>();
    w.dispatcher = std::make_unique<btCollisionDispatcher>(w.config.get());
    w.broadphase = std::make_unique<btDbvtBroadphase>();
    w.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps raw pointers to the dispatcher, broadphase, solver and configuration, so all
    // four must exist before the world and outlive it.
    w.world = std::make_unique<btDiscreteDynamicsWorld>(w.dispatcher.get(), w.broadphase.get(), w.solver.get(), w.config.get());
    w.world->setGravity(ToBt(w.gravity));
    w.world->getSolverInfo().m_numIterations = 10;
    // Static colliders update their bounds when they move; do not recompute every bound each step.
    w.world->setForceUpdateAllAabbs(false);
    w.world->getPairCache()->setOverlapFilterCallback(&w.filter);
    // The last argument asks for the call before the tick rather than after it. PreTick casts the
    // user pointer back to Impl, so its type must match.
    w.world->setInternalTickCallback(&PreTick, &w, true);
    // These two hooks are globals of Bullet, so the averaging applies to every Bullet world in the
    // process.
    gCalculateCombinedFrictionCallback = &CombineFriction;
    gCalculateCombinedRestitutionCallback = &CombineRestitution;
}

PhysicsWorld::~PhysicsWorld() {
    Impl& w = *m_Impl;
    // The stored application may already be destroyed. Comparing its address with the current one
    // comes first, so the pointer is used only if it is the live application.
    if (w.app && Application::Current() == w.app) {
        w.app->RemoveHook(w.fixedHook);
        w.app->RemoveHook(w.poseHook);
    }
    // Anything still registered leaves quietly (its scene is gone).
    for (ConstraintOwner* o : std::vector<ConstraintOwner*>(w.owners)) {
        // Owners let go of their constraints while the bodies are still in the world, and are then
        // told that the world itself is going. The loop runs on a copy because owners may leave
        // the list meanwhile.
        for (Rigidbody* rb : w.bodies) o->DropConstraints(*rb);
        o->OnWorldDestroyed();
    }
    for (Rigidbody* rb : w.bodies) {
        RigidbodyNative* n = rb->NativeState();
        if (n->inWorld) w.world->removeRigidBody(n->body.get());
        n->inWorld = false;
        // An id of 0 means not registered, so a later Unregister of this component returns early
        // instead of reaching for a world that is gone.
        n->id = 0;
        rb->m_World = nullptr;
    }
    for (Collider* c : w.colliders) {
        ColliderNative* n = c->Native();
        if (n->inWorld) w.world->removeCollisionObject(n->object.get());
        n->inWorld = false;
        n->id = 0;
        c->m_World = nullptr;
    }
    // Remaining native constraints belong to owners; the world must not delete them.
    for (int i = w.world->getNumConstraints() - 1; i >= 0; --i) w.world->removeConstraint(w.world->getConstraint(i));
}

// Finds the scene's world or creates it. It also hooks the current application when that
// application runs this scene, including when the world already exists but was hooked to another
// one. Without such an application the world is not stepped by a hook until Attach or a later Get
// finds one.
PhysicsWorld& PhysicsWorld::Get(Scene& i_Scene) {
    if (PhysicsWorld* w = Find(i_Scene)) {
        if (Application* app = Application::Current(); app && app != w->m_Impl->app && &app->GetScene() == &i_Scene)
            w->Hook(*app);
        return *w;
    }
    Registry& r = Worlds();
    if (!r.subscribed) {
        r.subscribed = true;
        Scene::OnSceneDestroyed().Subscribe(&r, [](Scene& s) {
            Registry& reg = Worlds();
            for (auto it = reg.worlds.begin(); it != reg.worlds.end(); ++it)
                if (it->first == &s) {
                    // Taken out of the list before it is destroyed, so that code running from the
                    // destructor finds no world for this scene and cannot disturb the erase.
                    auto doomed = std::move(it->second);
                    reg.worlds.erase(it);
                    return;
                }
        });
    }
    r.worlds.emplace_back(&i_Scene, std::unique_ptr<PhysicsWorld>(new PhysicsWorld(i_Scene)));
    PhysicsWorld* w = r.worlds.back().second.get();
    if (Application* app = Application::Current(); app && &app->GetScene() == &i_Scene) w->Hook(*app);
    return *w;
}

PhysicsWorld* PhysicsWorld::Find(const Scene& i_Scene) {
    for (auto& [s, w] : Worlds().worlds)
        if (s == &i_Scene) return w.get();
    return nullptr;
}

// Unlike Get this does not create a world: it is null when there is no current scene or the scene
// has none yet.
PhysicsWorld* PhysicsWorld::Current() {
    Scene* s = Scene::Current();
    return s ? Find(*s) : nullptr;
}

PhysicsWorld& PhysicsWorld::Attach(Application& i_App) {
    PhysicsWorld& w = Get(i_App.GetScene());
    if (w.m_Impl->app != &i_App) w.Hook(i_App);
    return w;
}

void PhysicsWorld::Hook(Application& i_App) {
    Impl& w = *m_Impl;
    // Hooks of an application we left stay behind as no-ops (it may already be gone).
    w.app = &i_App;
    // The hooks hold a weak pointer so that they neither keep the state alive nor touch it after
    // the world is gone. They also compare the application, because a world that moved to another
    // one must not be stepped twice.
    std::weak_ptr<Impl> weak = m_Impl;
    Application* app = &i_App;
    w.fixedHook = i_App.AddHook(FrameStage::FixedStep, [weak, app](float dt) {
        if (auto impl = weak.lock(); impl && impl->app == app) impl->self->Step(dt);
    });
    w.poseHook = i_App.AddHook(FrameStage::AfterUpdate, [weak, app](float) {
        auto impl = weak.lock();
        if (!impl || impl->app != app) return;
        // Interpolated poses between steps, parents before children.
        const float alpha = app->FixedStepFraction();
        for (Rigidbody* rb : impl->writeOrder) {
            RigidbodyNative* n = rb->NativeState();
            if (!n->inWorld || rb->IsKinematic() || rb->Interpolation() != RigidbodyInterpolation::Interpolate) continue;
            Vec3 p;
            Quat q;
            WorldPose(rb->GetSceneObject(), p, q);
            if (Differs(p, q, n->writtenPos, n->writtenRot)) continue;  // game code moved it: the next step teleports
            const Vec3 ip = glm::mix(n->prevPos, n->currPos, alpha);
            const Quat iq = glm::slerp(n->prevRot, n->currRot, alpha);
            rb->GetTransform().SetPositionAndRotation(ip, iq);
            // Read back after the write so that the next SyncBeforeStep takes the interpolated
            // pose for the world's own and does not teleport the body to it. The native body still
            // stands at currPos.
            WorldPose(rb->GetSceneObject(), n->writtenPos, n->writtenRot);
        }
    });
}

Scene& PhysicsWorld::GetScene() const { return *m_Impl->scene; }
Vec3 PhysicsWorld::Gravity() const { return m_Impl->gravity; }
void PhysicsWorld::SetGravity(const Vec3& i_Gravity) {
    m_Impl->gravity = i_Gravity;
    m_Impl->world->setGravity(ToBt(i_Gravity));
}
uint64_t PhysicsWorld::StepCount() const { return m_Impl->steps; }
btDiscreteDynamicsWorld* PhysicsWorld::Native() const { return m_Impl->world.get(); }
size_t PhysicsWorld::BodyCount() const { return m_Impl->bodies.size(); }
size_t PhysicsWorld::ColliderCount() const { return m_Impl->colliders.size(); }
size_t PhysicsWorld::ContactPairCount() const { return m_Impl->contacts.PairCount(); }

// Callbacks of one phase run in the order they were added. The returned id is the handle for
// RemoveStepCallback.
int PhysicsWorld::AddStepCallback(StepPhase i_Phase, std::function<void(float)> i_Callback) {
    m_Impl->callbacks.push_back({m_Impl->nextCallback, i_Phase, std::move(i_Callback)});
    return m_Impl->nextCallback++;
}
void PhysicsWorld::RemoveStepCallback(int i_Id) {
    std::erase_if(m_Impl->callbacks, [&](const Impl::Callback& c) { return c.id == i_Id; });
}

void PhysicsWorld::AddConstraintOwner(ConstraintOwner* i_Owner) {
    if (std::find(m_Impl->owners.begin(), m_Impl->owners.end(), i_Owner) == m_Impl->owners.end())
        m_Impl->owners.push_back(i_Owner);
    // Set even when the owner was already listed, so adding it again is a way to have constraints
    // built at the next flush.
    m_Impl->constraintsDirty = true;
}
void PhysicsWorld::RemoveConstraintOwner(ConstraintOwner* i_Owner) { std::erase(m_Impl->owners, i_Owner); }

// Declares the present transform to be the world's own, so the next step does not read it as a
// teleport. The native body is not moved.
void PhysicsWorld::AcceptTransform(Rigidbody& i_Body) {
    RigidbodyNative* n = i_Body.NativeState();
    if (n) WorldPose(i_Body.GetSceneObject(), n->writtenPos, n->writtenRot);
}

// --- registration ----------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody& i_Body) {
    Impl& w = *m_Impl;
    RigidbodyNative* n = i_Body.NativeState();
    // Doubles as the registered mark, since 0 means unregistered, and gives the order of members
    // in a body and of bodies at equal depth.
    n->id = w.nextId++;
    n->inWorld = false;
    n->shapeDirty = true;
    w.bodies.push_back(&i_Body);
    // The first body on an object keeps the entry. A second one takes over only when the first is
    // unregistered.
    w.bodyByObject.try_emplace(&i_Body.GetSceneObject(), &i_Body);
    WorldPose(i_Body.GetSceneObject(), n->writtenPos, n->writtenRot);
    // Previous and current start out equal so that interpolation before the first step stays at
    // the placed pose instead of blending from stale values.
    n->prevPos = n->currPos = n->writtenPos;
    n->prevRot = n->currRot = n->writtenRot;
    // Nothing enters Bullet yet. The flags make the next Flush resolve the colliders and build the
    // body, so several components can be added at the cost of one rebuild.
    w.membershipDirty = w.shapesDirty = w.orderDirty = true;
}

// Safe to repeat: an unregistered body has id 0 and returns at once. The constraints go first,
// because they refer to the native body that is about to leave the world.
void PhysicsWorld::Unregister(Rigidbody& i_Body) {
    Impl& w = *m_Impl;
    RigidbodyNative* n = i_Body.NativeState();
    if (!n || n->id == 0) return;
    DropOwnedConstraints(i_Body);
    if (n->inWorld) w.world->removeRigidBody(n->body.get());
    n->inWorld = false;
    n->id = 0;
    std::erase(w.bodies, &i_Body);
    std::erase(w.writeOrder, &i_Body);
    if (auto it = w.bodyByObject.find(&i_Body.GetSceneObject()); it != w.bodyByObject.end() && it->second == &i_Body) {
        w.bodyByObject.erase(it);
        // Another body on the same object (if any) takes its place.
        for (Rigidbody* other : w.bodies)
            if (&other->GetSceneObject() == &i_Body.GetSceneObject()) {
                w.bodyByObject.emplace(&other->GetSceneObject(), other);
                break;
            }
    }
    // Its colliders become static (or join a body above) at the next flush; never point at a body
    // that may be freed before then.
    for (Collider* c : w.colliders) {
        ColliderNative* cn = c->Native();
        if (cn->attached != &i_Body) continue;
        if (cn->inWorld) w.world->removeCollisionObject(cn->object.get());
        cn->inWorld = false;
        cn->object.reset();
        cn->attached = nullptr;
        // Forces the membership pass to find a new home even when the answer is null, which would
        // otherwise look the same as the attached value just cleared.
        cn->resolved = false;
        cn->childIndex = -1;
    }
    n->colliders.clear();
    w.membershipDirty = true;
}

void PhysicsWorld::Register(Collider& i_Collider) {
    Impl& w = *m_Impl;
    ColliderNative* n = i_Collider.Native();
    n->id = w.nextId++;
    n->resolved = false;
    n->attached = nullptr;
    n->shapeDirty = true;
    // Remembered so that Flush can notice a reparenting by comparison.
    n->parentSeen = i_Collider.GetSceneObject().Parent();
    w.colliders.push_back(&i_Collider);
    w.membershipDirty = true;
}

// Undoes registration right away instead of waiting for a flush, since the component may be freed
// after this call.
void PhysicsWorld::Unregister(Collider& i_Collider) {
    Impl& w = *m_Impl;
    ColliderNative* n = i_Collider.Native();
    if (!n || n->id == 0) return;
    // Comes first, while the collider still has its id and its attachment for the contact tracker
    // to use.
    w.contacts.OnColliderLeaving(i_Collider);
    if (n->inWorld) w.world->removeCollisionObject(n->object.get());
    n->inWorld = false;
    n->object.reset();
    if (n->attached && !n->HasOwnObject() && n->resolved) {
        std::erase(n->attached->NativeState()->colliders, &i_Collider);
        // The body's shape still includes this collider, so the body is taken out of the world and
        // is rebuilt without it at the next flush.
        PullBody(*n->attached);
    }
    // Clears the other half of each mutual entry; a pointer left there would be read by the
    // overlap filter later.
    for (Collider* other : n->ignored) std::erase(other->Native()->ignored, &i_Collider);
    n->ignored.clear();
    n->attached = nullptr;
    n->resolved = false;
    n->childIndex = -1;
    n->id = 0;
    std::erase(w.colliders, &i_Collider);
}

// Sends the collider back to the unresolved state, as if it had just been registered. It may
// return to the same body, but a switch between solid and trigger moves it between the body's
// shape and an object of its own. An unregistered collider is ignored, as registration marks it
// dirty anyway.
void PhysicsWorld::ShapeChanged(Collider& i_Collider) {
    ColliderNative* n = i_Collider.Native();
    if (!n || n->id == 0) return;
    // Trigger flag and shape changes are handled by re-resolving the collider.
    if (n->attached && !n->HasOwnObject() && n->resolved) {
        std::erase(n->attached->NativeState()->colliders, &i_Collider);
        PullBody(*n->attached);
    }
    if (n->inWorld) m_Impl->world->removeCollisionObject(n->object.get());
    n->inWorld = false;
    n->object.reset();
    n->resolved = false;
    n->attached = nullptr;
    n->shapeDirty = true;
    m_Impl->membershipDirty = true;
}

// Takes the body and its attached triggers out of Bullet but keeps the objects and the built flag,
// so AddNative can put them back without a rebuild.
void PhysicsWorld::RemoveNative(Rigidbody& i_Body) {
    Impl& w = *m_Impl;
    RigidbodyNative* n = i_Body.NativeState();
    if (!n->inWorld) return;
    w.world->removeRigidBody(n->body.get());
    n->inWorld = false;
    // Its triggers go with it.
    for (Collider* c : w.colliders) {
        ColliderNative* cn = c->Native();
        if (cn->attached == &i_Body && cn->inWorld) {
            w.world->removeCollisionObject(cn->object.get());
            cn->inWorld = false;
        }
    }
}

void PhysicsWorld::AddNative(Rigidbody& i_Body) {
    Impl& w = *m_Impl;
    RigidbodyNative* n = i_Body.NativeState();
    if (n->inWorld || n->id == 0 || !n->built) return;
    btRigidBody* b = n->body.get();
    int group, mask;
    // A body without solid colliders gets an empty filter: it still moves under forces but pairs
    // with nothing.
    Impl::FilterFor(i_Body.GetSceneObject().Layer(), i_Body.DetectCollisions() && !n->colliders.empty(), group, mask);
    n->layerSeen = i_Body.GetSceneObject().Layer();
    w.world->addRigidBody(b, group, mask);
    // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite
    // the zero.
    if (!i_Body.UseGravity()) b->setGravity(btVector3(0, 0, 0));
    n->inWorld = true;
    for (Collider* c : w.colliders) {
        ColliderNative* cn = c->Native();
        if (cn->attached != &i_Body || !cn->object || cn->inWorld) continue;
        // A trigger is filtered by the layer of its own object, not the body's, but follows the
        // body's collision switch.
        Impl::FilterFor(c->GetSceneObject().Layer(), i_Body.DetectCollisions(), group, mask);
        cn->layerSeen = c->GetSceneObject().Layer();
        w.world->addCollisionObject(cn->object.get(), group, mask);
        cn->inWorld = true;
    }
}

// Bullet stores group and mask when an object is added, so a change of layer or filter needs a
// removal and a new insertion. A body that is out of the world is left out.
void PhysicsWorld::Readd(Rigidbody& i_Body) {
    if (!i_Body.NativeState()->inWorld) return;
    RemoveNative(i_Body);
    AddNative(i_Body);
}

// --- pending changes -------------------------------------------------------------------------

namespace {

// Nearest body wins, starting with the object itself. Null means the collider is static.
Rigidbody* FindBody(PhysicsWorld::Impl& w, const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->Parent())
        if (auto it = w.bodyByObject.find(at); it != w.bodyByObject.end()) return it->second;
    return nullptr;
}

// One solid collider as seen by RebuildBody. The volume serves as its weight when the centre of
// mass and the body's mass are shared out.
struct MassPart {
    Collider* collider;
    Vec3 pos;  // centre relative to the body object, in its frame
    Quat rot;
    Vec3 scale;
    float volume;
};

// The parts list of a rebuild keeps its capacity for the next one: taken at the start, given
// back at the end (a nested rebuild finds it taken and makes its own).
thread_local std::vector<MassPart> t_PartsScratch;
thread_local std::vector<ConstraintOwner*> t_OwnersScratch;

}  // namespace

// Builds the separate native object of a static collider or a trigger and adds it to the world. A
// previous object must have been removed from the world by the caller, since both shape and object
// are replaced here.
void PhysicsWorld::AddOwnObject(Collider& c) {
    Impl& w = *m_Impl;
    ColliderNative* n = c.Native();
    Vec3 pos;
    Quat rot;
    WorldPose(c.GetSceneObject(), pos, rot);
    const Vec3 scale = c.GetTransform().LossyScale();
    // The centre offset uses the signed scale while the shape below gets its absolute value, so a
    // mirrored object has its collider on the mirrored side with positive sizes. At x = 1 with
    // scale 2 and a centre of 0.5, the shape sits at x = 2.
    const Vec3 centre = pos + rot * (scale * c.Center());
    n->shape = c.MakeShape(glm::abs(scale));
    n->object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = n->object.get();
    o->setCollisionShape(n->shape.get());
    o->setWorldTransform(ToBt(centre, rot));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    o->setFriction(c.Material().friction);
    o->setRestitution(c.Material().bounciness);
    n->owner = NativeOwner{nullptr, n};
    // Bullet hands this pointer back in the filter and in contacts. It points into the collider's
    // native state, which must outlive the object.
    o->setUserPointer(&n->owner);
    Rigidbody* rb = n->attached;
    if (c.IsTrigger()) {
        o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet skips a pair when both sides are inactive. Keeping the trigger awake lets it go
        // on overlapping a body that has fallen asleep.
        o->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    int group, mask;
    Impl::FilterFor(c.GetSceneObject().Layer(), !rb || rb->DetectCollisions(), group, mask);
    n->layerSeen = c.GetSceneObject().Layer();
    w.world->addCollisionObject(o, group, mask);
    n->inWorld = true;
    // For an own object these hold the world pose of the shape's centre. For a member of a body
    // RebuildBody stores the local pose instead, and SyncBeforeStep compares accordingly.
    n->posSeen = centre;
    n->rotSeen = rot;
    n->scaleSeen = scale;
    n->shapeDirty = false;
}

// Takes a body out of the world until the next flush rebuilds it. Both flags are needed: the one
// on the body selects it, the one on the world makes Flush look.
void PhysicsWorld::PullBody(Rigidbody& i_Body) {
    RigidbodyNative* n = i_Body.NativeState();
    if (n->inWorld) m_Impl->world->removeRigidBody(n->body.get());
    n->inWorld = false;
    n->shapeDirty = true;
    m_Impl->shapesDirty = true;
}

void PhysicsWorld::DropOwnedConstraints(Rigidbody& i_Body) {
    // Owners leave the list as they drop: walk a copy, on the stack when the list is short.
    constexpr size_t kShort = 8;
    const std::vector<ConstraintOwner*>& owners = i_Body.m_Owners;
    if (owners.size() > kShort) {
        for (ConstraintOwner* o : std::vector<ConstraintOwner*>(owners)) o->DropConstraints(i_Body);
        return;
    }
    std::array<ConstraintOwner*, kShort> copy{};
    const size_t count = owners.size();
    std::copy(owners.begin(), owners.end(), copy.begin());
    for (size_t i = 0; i < count; ++i) copy[i]->DropConstraints(i_Body);
}

// Builds the body's shape, centre of mass and inertia from its solid colliders and adds it to the
// world at its transform's pose. It works in two passes, because each part's share of the mass and
// its offset depend on the total volume and on the centre of mass.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    Impl& w = *m_Impl;
    RigidbodyNative* n = rb.NativeState();
    btRigidBody* b = n->body.get();
    const SceneObject& obj = rb.GetSceneObject();
    Vec3 bodyPos;
    Quat bodyRot;
    WorldPose(obj, bodyPos, bodyRot);
    const Quat inv = glm::inverse(bodyRot);

    std::vector<MassPart> parts;
    parts.swap(t_PartsScratch);
    parts.clear();
    parts.reserve(n->colliders.size());
    float total = 0;
    for (Collider* c : n->colliders) {
        Vec3 p;
        Quat q;
        WorldPose(c->GetSceneObject(), p, q);
        const Vec3 s = c->GetTransform().LossyScale();
        const Vec3 centre = p + q * (s * c->Center());
        // Expresses the part in the body's frame. For an unrotated body at x = 3 and a collider
        // centre at x = 5 the position is x = 2.
        MassPart mp{c, inv * (centre - bodyPos), glm::normalize(inv * q), glm::abs(s), 0};
        // The floor keeps the total above zero, so flat or zero-scaled colliders do not cause a
        // division by zero below.
        mp.volume = std::max(c->Volume(mp.scale), 1e-9f);
        total += mp.volume;
        parts.push_back(mp);
        ColliderNative* cn = c->Native();
        cn->posSeen = c->GetTransform().LocalPosition();
        cn->rotSeen = c->GetTransform().LocalRotation();
        cn->scaleSeen = s;
    }
    Vec3 com(0);
    if (rb.m_AutoCenterOfMass) {
        // Average weighted by volume: parts of volume 1 at x = 0 and volume 3 at x = 4 put the
        // centre at x = 3.
        for (const MassPart& mp : parts) com += mp.pos * (mp.volume / total);
    } else {
        com = rb.m_CenterOfMass;
    }
    // Constraints are anchored in the centre-of-mass frame: their owners rebuild them if it moves.
    const bool comMoved = n->built && com != n->com;
    if (comMoved)
        DropOwnedConstraints(rb);
    if (n->inWorld) w.world->removeRigidBody(b);
    n->inWorld = false;
    n->com = com;

    std::unique_ptr<btCollisionShape> compound;
    btCollisionShape* use = nullptr;
    const float mass = std::max(rb.Mass(), 1e-6f);
    // The old compound points at the old child shapes: drop it first.
    b->setCollisionShape(nullptr);
    n->shape.reset();
    for (Collider* c : n->colliders) c->Native()->shape.reset();
    if (parts.empty()) {
        compound = std::make_unique<btEmptyShape>();
        use = compound.get();
        n->inertia = Vec3(0.1f * mass);
    } else {
        // A lone part that is centred on the centre of mass and not rotated against the body can
        // serve as the shape itself. In other cases a compound has to carry the offset, since a
        // Bullet body has its origin at the centre of mass.
        const bool direct = parts.size() == 1 && glm::length(parts[0].pos - com) < 1e-6f &&
                            1.0f - std::fabs(parts[0].rot.w) < 1e-7f;
        glm::mat3 I(0.0f);
        btCompoundShape* cs = nullptr;
        if (!direct) {
            // The argument turns on a bounding tree over the children, used here from nine parts
            // up; shorter lists are tested one by one.
            cs = new btCompoundShape(parts.size() > 8);
            compound.reset(cs);
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const MassPart& mp = parts[i];
            ColliderNative* cn = mp.collider->Native();
            cn->shape = mp.collider->MakeShape(mp.scale);
            cn->childIndex = static_cast<int>(i);
            // Every part is taken as equally dense: a mass of 10 over volumes 1 and 3 splits into
            // 2.5 and 7.5.
            const float m = mass * mp.volume / total;
            btVector3 li;
            cn->shape->calculateLocalInertia(m, li);
            const glm::mat3 R = glm::mat3_cast(mp.rot);
            glm::mat3 local(0.0f);
            local[0][0] = li.x();
            local[1][1] = li.y();
            local[2][2] = li.z();
            const Vec3 d = mp.pos - com;
            // Parallel axis term, which moves the part's inertia from its own centre to the
            // body's. For d = (2,0,0) and m = 3 it adds (0,12,12) on the diagonal.
            const glm::mat3 shift = glm::mat3(glm::dot(d, d)) - glm::outerProduct(d, d);
            I += R * local * glm::transpose(R) + shift * m;
            if (cs) cs->addChildShape(ToBt(d, mp.rot), cn->shape.get());
        }
        // Bullet takes the local inertia as a vector, so the off-diagonal terms are dropped. The
        // floor avoids a zero, which Bullet would treat as an axis that cannot turn.
        n->inertia = Vec3(std::max(I[0][0], 1e-7f), std::max(I[1][1], 1e-7f), std::max(I[2][2], 1e-7f));
        use = cs ? static_cast<btCollisionShape*>(cs) : parts[0].collider->Native()->shape.get();
        // Bullet holds one friction and one restitution per object, so the first member in
        // registration order speaks for the whole body.
        b->setFriction(parts[0].collider->Material().friction);
        b->setRestitution(parts[0].collider->Material().bounciness);
    }
    // Empty when the lone part's shape is used directly; the collider owns that one. A compound
    // refers to its children without owning them, so the members' shapes must outlive it.
    n->shape = std::move(compound);
    b->setCollisionShape(use);
    n->owner = NativeOwner{n, nullptr};
    b->setUserPointer(&n->owner);

    // Bullet's origin is the centre of mass, so the offset is added on the way in and WriteBack
    // subtracts it on the way out.
    const btTransform t = ToBt(bodyPos + bodyRot * com, bodyRot);
    b->setWorldTransform(t);
    b->setInterpolationWorldTransform(t);
    rb.ApplyMassProps();
    rb.ApplyFactors(false);
    rb.ApplyDamping();
    rb.ApplyCcd();

    int group, mask;
    Impl::FilterFor(obj.Layer(), rb.DetectCollisions() && !parts.empty(), group, mask);
    n->layerSeen = obj.Layer();
    w.world->addRigidBody(b, group, mask);
    if (!rb.UseGravity()) b->setGravity(btVector3(0, 0, 0));
    n->inWorld = true;
    n->shapeDirty = false;
    n->writtenPos = bodyPos;
    n->writtenRot = bodyRot;
    // On a first build the owners may have been waiting for this body, and after a shift of the
    // centre their constraints were dropped above.
    if (!n->built || comMoved) w.constraintsDirty = true;
    n->built = true;
    parts.clear();
    t_PartsScratch.swap(parts);
}

// Applies pending changes in an order where each stage feeds the next: parent changes mark
// membership, membership marks bodies for rebuild, and constraints come last because they need
// finished bodies with a settled centre of mass.
void PhysicsWorld::Flush() {
    Impl& w = *m_Impl;
    // Ignores calls made while the lists below are being worked on. The flag is cleared before
    // constraints are built, so a BuildConstraints that flushes again does get its changes
    // applied.
    if (w.flushing) return;
    w.flushing = true;
    // A collider whose parent changed may belong to another body now.
    for (Collider* c : w.colliders) {
        ColliderNative* n = c->Native();
        if (n->parentSeen != c->GetSceneObject().Parent()) {
            n->parentSeen = c->GetSceneObject().Parent();
            n->resolved = false;
            w.membershipDirty = true;
        }
    }
    if (w.matrixVersion != Physics::LayerMatrixVersion()) {
        w.matrixVersion = Physics::LayerMatrixVersion();
        for (Rigidbody* rb : w.bodies) Readd(*rb);
        for (Collider* c : w.colliders) {
            ColliderNative* n = c->Native();
            // Triggers attached to a body were already added again with it by Readd.
            if (!n->inWorld || n->attached) continue;
            w.world->removeCollisionObject(n->object.get());
            int group, mask;
            Impl::FilterFor(c->GetSceneObject().Layer(), true, group, mask);
            w.world->addCollisionObject(n->object.get(), group, mask);
        }
    }
    if (w.membershipDirty) {
        w.membershipDirty = false;
        for (Collider* c : w.colliders) {
            ColliderNative* n = c->Native();
            Rigidbody* want = FindBody(w, c->GetSceneObject());
            // An unresolved collider goes on even if the body is unchanged, which is how
            // ShapeChanged gets a new shape for it.
            if (n->resolved && want == n->attached) continue;
            // Leave the old home.
            if (n->attached && !n->HasOwnObject()) {
                std::erase(n->attached->NativeState()->colliders, c);
                PullBody(*n->attached);
            }
            if (n->inWorld) w.world->removeCollisionObject(n->object.get());
            n->inWorld = false;
            n->object.reset();
            n->childIndex = -1;
            n->attached = want;
            n->resolved = true;
            // A solid collider becomes part of the body's shape. A trigger stays attached to the
            // body but gets its own object, as does a collider without a body.
            if (want && !c->IsTrigger()) {
                RigidbodyNative* bn = want->NativeState();
                // Members stay in registration order: the child index follows it.
                auto at = std::find_if(bn->colliders.begin(), bn->colliders.end(),
                                       [&](Collider* m) { return m->Native()->id > n->id; });
                bn->colliders.insert(at, c);
                PullBody(*want);
            } else {
                AddOwnObject(*c);
            }
        }
    }
    if (w.shapesDirty) {
        w.shapesDirty = false;
        for (Rigidbody* rb : w.bodies)
            if (rb->NativeState()->shapeDirty) RebuildBody(*rb);
    }
    w.flushing = false;
    if (w.constraintsDirty) {
        w.constraintsDirty = false;
        // Owners may come and go while building: walk a copy, in a list kept for the next time
        // (a nested flush finds it taken and makes its own).
        std::vector<ConstraintOwner*> owners;
        owners.swap(t_OwnersScratch);
        owners.assign(w.owners.begin(), w.owners.end());
        for (ConstraintOwner* o : owners) o->BuildConstraints();
        owners.clear();
        t_OwnersScratch.swap(owners);
    }
}

// --- the step --------------------------------------------------------------------------------

namespace {
// Places a body without a trace of motion. Setting the interpolation transform as well keeps
// Bullet from deriving a velocity for a kinematic body, and resetting both history poses keeps the
// display from sliding between the old place and the new. Linear and angular velocity are left as
// they are.
void Teleport(RigidbodyNative& n, const Vec3& p, const Quat& q) {
    btRigidBody* b = n.body.get();
    const btTransform t = ToBt(p + q * n.com, q);
    b->setWorldTransform(t);
    b->setInterpolationWorldTransform(t);
    b->activate(true);
    n.writtenPos = n.prevPos = n.currPos = p;
    n.writtenRot = n.prevRot = n.currRot = q;
}
}  // namespace

// Carries transform changes made since the last step into Bullet. It compares each object with
// what was last written or seen, so objects that stayed put cost just the comparison.
void PhysicsWorld::SyncBeforeStep() {
    Impl& w = *m_Impl;
    for (Rigidbody* rb : w.bodies) {
        RigidbodyNative* n = rb->NativeState();
        if (!n->inWorld) continue;
        SceneObject& obj = rb->GetSceneObject();
        if (obj.Layer() != n->layerSeen) Readd(*rb);
        Vec3 p;
        Quat q;
        WorldPose(obj, p, q);
        if (rb->IsKinematic()) {
            if (n->movePosPending || n->moveRotPending) {
                // A move: the native step derives the velocity that pushes what is in the way.
                const Vec3 tp = n->movePosPending ? n->movePos : p;
                const Quat tq = n->moveRotPending ? n->moveRot : q;
                // Sets the world transform alone. Bullet compares it with the interpolation
                // transform, still at the old pose, to get the velocity: 0.1 units in a 0.02 s
                // step is 5 units per second. The pending flags stay set for WriteBack, which
                // moves the transform afterwards.
                n->body->setWorldTransform(ToBt(tp + tq * n->com, tq));
            } else if (Differs(p, q, n->writtenPos, n->writtenRot)) {
                Teleport(*n, p, q);  // a placement, not a motion
            }
        } else if (n->movePosPending || n->moveRotPending) {
            // For a dynamic body a pending move is a jump. The part that was not requested comes
            // from the present transform, so moving the position keeps the rotation.
            Teleport(*n, n->movePosPending ? n->movePos : p, n->moveRotPending ? n->moveRot : q);
            n->movePosPending = n->moveRotPending = false;
            rb->GetTransform().SetPositionAndRotation(n->writtenPos, n->writtenRot);
            WorldPose(obj, n->writtenPos, n->writtenRot);
        } else if (Differs(p, q, n->writtenPos, n->writtenRot)) {
            Teleport(*n, p, q);
        }
    }
    // Static colliders and triggers follow their transforms; body members that moved or scaled
    // relative to their body rebuild it.
    for (Collider* c : w.colliders) {
        ColliderNative* n = c->Native();
        if (!n->resolved) continue;
        if (n->HasOwnObject()) {
            if (!n->inWorld) continue;
            Vec3 p;
            Quat q;
            WorldPose(c->GetSceneObject(), p, q);
            const Vec3 s = c->GetTransform().LossyScale();
            // A new scale needs a new shape and a new layer needs new filter bits, so the object
            // is replaced in both cases.
            if (s != n->scaleSeen || c->GetSceneObject().Layer() != n->layerSeen) {
                w.world->removeCollisionObject(n->object.get());
                n->inWorld = false;
                AddOwnObject(*c);
                continue;
            }
            const Vec3 centre = p + q * (s * c->Center());
            if (centre != n->posSeen || q != n->rotSeen) {
                n->object->setWorldTransform(ToBt(centre, q));
                // Needed because the world does not recompute all bounds each step; without it the
                // broadphase would go on using the old place.
                w.world->updateSingleAabb(n->object.get());
                n->posSeen = centre;
                n->rotSeen = q;
            }
        } else if (n->attached) {
            const Transform& t = c->GetTransform();
            // On the body's own object the local pose is that of the body, and moving it does not
            // shift the collider relative to the body. There only the scale matters.
            const bool own = &c->GetSceneObject() == &n->attached->GetSceneObject();
            if ((!own && (t.LocalPosition() != n->posSeen || t.LocalRotation() != n->rotSeen)) ||
                t.LossyScale() != n->scaleSeen)
                PullBody(*n->attached);
        }
    }
    // Bodies pulled out just above must be back in the world before the simulation runs.
    if (w.shapesDirty) Flush();
}

// Copies the simulated poses to the transforms, parents before children. Moving a parent carries
// its children along, so a child written first would be displaced again by its parent.
void PhysicsWorld::WriteBack() {
    Impl& w = *m_Impl;
    if (w.orderDirty || w.writeOrder.size() != w.bodies.size()) {
        w.writeOrder = w.bodies;
        w.orderDirty = false;
    }
    bool sorted = true;
    // Measured again each step because objects can be reparented without the world being told.
    for (Rigidbody* rb : w.writeOrder) rb->NativeState()->depth = Depth(rb->GetSceneObject());
    for (size_t i = 1; i < w.writeOrder.size(); ++i)
        if (w.writeOrder[i - 1]->NativeState()->depth > w.writeOrder[i]->NativeState()->depth) sorted = false;
    // Ids are unique, so the order is total and a plain sort (which takes no heap buffer) is stable.
    if (!sorted)
        std::sort(w.writeOrder.begin(), w.writeOrder.end(), [](Rigidbody* a, Rigidbody* b) {
            const RigidbodyNative* na = a->NativeState();
            const RigidbodyNative* nb = b->NativeState();
            return na->depth != nb->depth ? na->depth < nb->depth : na->id < nb->id;
        });
    for (Rigidbody* rb : w.writeOrder) {
        RigidbodyNative* n = rb->NativeState();
        if (!n->inWorld) continue;
        if (rb->IsKinematic()) {
            if (n->movePosPending || n->moveRotPending) {
                const btTransform& t = n->body->getWorldTransform();
                const Quat q = glm::normalize(FromBt(t.getRotation()));
                // Undoes the centre-of-mass offset: with a centre of (0,1,0), no rotation and a
                // native origin at (0,3,0), the object belongs at (0,2,0).
                rb->GetTransform().SetPositionAndRotation(FromBt(t.getOrigin()) - q * n->com, q);
                WorldPose(rb->GetSceneObject(), n->writtenPos, n->writtenRot);
                n->movePosPending = n->moveRotPending = false;
            }
            continue;
        }
        // Shifted before the sleep test on purpose: a body that has just fallen asleep ends up
        // with equal poses, so interpolation holds it still instead of replaying its last motion.
        n->prevPos = n->currPos;
        n->prevRot = n->currRot;
        if (!n->body->isActive()) continue;
        const btTransform& t = n->body->getWorldTransform();
        const Quat q = glm::normalize(FromBt(t.getRotation()));
        const Vec3 p = FromBt(t.getOrigin()) - q * n->com;
        n->currPos = p;
        n->currRot = q;
        rb->GetTransform().SetPositionAndRotation(p, q);
        // Stores the pose as it reads back through the parents, rounding included, since that is
        // what the next comparison will see.
        WorldPose(rb->GetSceneObject(), n->writtenPos, n->writtenRot);
    }
}

// Flattens Bullet's manifolds into a list of contact points between colliders, which Dispatch
// consumes. The list is cleared but keeps its memory from step to step.
void PhysicsWorld::ReadContacts() {
    Impl& w = *m_Impl;
    w.raw.clear();
    btDispatcher* d = w.world->getDispatcher();
    const int count = d->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        // One side without contact response makes the whole pair a trigger pair, and its points
        // then report an impulse of zero.
        const bool trigger = !oa->hasContactResponse() || !ob->hasContactResponse();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet keeps points in a manifold while the surfaces are still slightly apart, so
            // having a point does not yet mean touching.
            if (pt.getDistance() > kContactSlop) continue;
            Collider* ca = ColliderAt(oa, pt.m_index0);
            Collider* cb = ColliderAt(ob, pt.m_index1);
            if (!ca || !cb) continue;
            RawContact r;
            r.a = ca;
            r.b = cb;
            // Midpoint of the two surface points, which differ by the separation.
            r.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal lies on B and points towards A, so it is the direction in which A is
            // pushed.
            r.normalOnA = FromBt(pt.m_normalWorldOnB);
            r.separation = pt.getDistance();
            r.impulse = trigger ? 0.0f : pt.getAppliedImpulse();
            r.trigger = trigger;
            w.raw.push_back(r);
        }
    }
}

// Advances the world by one fixed step. Pending changes go in first, so that callbacks before the
// step see current bodies, and transforms are written before the callbacks after it. A zero or
// negative delta does nothing, nor does a call from inside a running step.
void PhysicsWorld::Step(float i_Delta) {
    Impl& w = *m_Impl;
    if (w.inStep || i_Delta <= 0) return;
    w.inStep = true;
    Flush();
    SyncBeforeStep();
    for (size_t i = 0; i < w.callbacks.size(); ++i)
        if (w.callbacks[i].phase == StepPhase::BeforeStep) w.callbacks[i].fn(i_Delta);
    w.lastDelta = i_Delta;
    // Zero substeps makes Bullet take a single tick of exactly i_Delta, with no time accumulator
    // of its own; the application already does the fixed stepping.
    w.world->stepSimulation(i_Delta, 0, i_Delta);
    ++w.steps;
    WriteBack();
    for (size_t i = 0; i < w.callbacks.size(); ++i)
        if (w.callbacks[i].phase == StepPhase::AfterStep) w.callbacks[i].fn(i_Delta);
    // Breaking a joint can change the list of owners, so the walk uses a copy whose memory is kept
    // between steps.
    w.ownersInStep.assign(w.owners.begin(), w.owners.end());
    for (ConstraintOwner* o : w.ownersInStep)
        if (auto* j = dynamic_cast<FixedJoint*>(o)) j->CheckBroken(i_Delta);
    ReadContacts();
    // Still inside the step, so a contact handler that calls Step has no effect. The native step
    // is finished by now, and handlers may mark bodies and colliders dirty for the next flush.
    w.contacts.Dispatch(w.raw);
    w.inStep = false;
}

}  // namespace engine
