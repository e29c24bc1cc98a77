/*
 * Answers ray and sphere queries against a physics world and keeps the rules for which layers and
 * collider pairs ignore each other. Queries first flush the world's pending changes, let Bullet
 * gather candidates, map the native objects back to colliders, then filter by layer and trigger
 * and order the results by distance. Overloads without a world use the current one and report
 * nothing when there is none. The layer matrix is shared by all worlds, whereas pair ignores are
 * stored on the two colliders themselves.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Which layers collide with which: one row (a mask) per layer, the same for every world.
struct LayerMatrix {
    std::array<uint32_t, 32> rows;
    // Goes up with every accepted edit, so a holder of derived filter data can compare numbers to
    // learn that it is stale.
    int version = 0;
    LayerMatrix() { rows.fill(0xffffffffu); }
};
LayerMatrix& Matrix() {
    static LayerMatrix s_Matrix;
    return s_Matrix;
}

// A mask of 5 has bits 0 and 2 set, so it accepts layers 0 and 2. The range check keeps the shift
// defined, and the unsigned types make bit 31 usable like the others.
bool LayerIn(int i_Mask, const Collider& c) {
    const int layer = c.GetSceneObject().Layer();
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(i_Mask) & (1u << static_cast<unsigned>(layer)));
}

// Finds the collider behind a native object. An object owned by a single collider answers
// directly; for a body, the child index selects from its collider list, so that list must keep the
// order of the compound's children. Null means the hit cannot be attributed, and the caller drops
// it.
Collider* ColliderOf(const btCollisionObject* o, int i_Child) {
    auto* owner = static_cast<NativeOwner*>(o->getUserPointer());
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider->component;
    if (!owner->body) return nullptr;
    auto& list = owner->body->colliders;
    // With one collider there is nothing to choose, so the answer does not depend on the index,
    // which is -1 when the hit carries no shape info.
    if (list.size() == 1) return list[0];
    return i_Child >= 0 && static_cast<size_t>(i_Child) < list.size() ? list[static_cast<size_t>(i_Child)] : nullptr;
}

// Receives Bullet's ray hits in one of two modes: all appends each accepted hit to the caller's
// vector, otherwise only the nearest is kept in best. In that second mode, best holds a result
// only once m_collisionObject is set.
struct RayCollector : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    bool all;
    btVector3 from, to;
    std::vector<RaycastHit>* hits;
    RaycastHit best;

    bool needsCollision(btBroadphaseProxy* i_Proxy) const override {
        if (i_Proxy->m_collisionFilterGroup == 0) return false;  // collisions switched off
        auto* o = static_cast<btCollisionObject*>(i_Proxy->m_clientObject);
        auto* owner = static_cast<NativeOwner*>(o->getUserPointer());
        if (!owner) return false;
        // Only an object with its own collider can be rejected this early. A body may mix triggers
        // and solid colliders, so its children are judged one by one in addSingleResult.
        if (!triggers && owner->collider && owner->collider->component->IsTrigger()) return false;
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool i_NormalInWorld) override {
        // For a compound shape, Bullet passes the child's index in m_triangleIndex.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction makes a rejected hit invisible: the ray is not
        // shortened, so a collider behind it can still be found.
        if (!c || !LayerIn(mask, *c) || (!triggers && c->IsTrigger())) return m_closestHitFraction;
        RaycastHit h;
        const btVector3 n = i_NormalInWorld ? r.m_hitNormalLocal
                                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.normal = glm::normalize(FromBt(n));
        // The fraction runs from 0 at from to 1 at to. On a ray 10 units long, a hit at 0.25 lies
        // 2.5 units from the origin.
        h.point = FromBt(from.lerp(to, r.m_hitFraction));
        h.distance = (to - from).length() * r.m_hitFraction;
        h.collider = c;
        h.rigidbody = c->AttachedRigidbody();
        h.sceneObject = &c->GetSceneObject();
        if (all) {
            hits->push_back(h);
            // The fraction must not shrink here, or Bullet would skip colliders farther along the
            // ray.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction < m_closestHitFraction || !m_collisionObject) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = h;
        }
        return r.m_hitFraction;
    }
};

uint64_t ColliderIdOf(const Collider* c) { return c->Native() ? c->Native()->id : 0; }

// Common path of the ray queries. With i_All set, o_Hits must be non-null and should arrive empty,
// because the return value is taken from its size; the hits are left unsorted. Otherwise o_Best
// may be null, and it is left untouched on a miss.
bool Cast(PhysicsWorld& w, const Vec3& i_Origin, const Vec3& i_Direction, float i_MaxDistance, int i_Mask,
          bool i_Triggers, bool i_All, std::vector<RaycastHit>* o_Hits, RaycastHit* o_Best) {
    const float len = glm::length(i_Direction);
    // A near-zero direction cannot be normalised. The negated comparison also turns away a NaN
    // distance, which a plain test for <= 0 would let through.
    if (len < 1e-8f || !(i_MaxDistance > 0)) return false;
    const float dist = std::min(i_MaxDistance, Physics::kMaxRayDistance);
    w.Flush();
    RayCollector cb;
    cb.mask = i_Mask;
    cb.triggers = i_Triggers;
    cb.all = i_All;
    cb.from = ToBt(i_Origin);
    // Dividing by the length makes the distance independent of the direction's scale: direction
    // (0, 0, 2) with distance 5 ends 5 units along Z, not 10.
    cb.to = ToBt(i_Origin + i_Direction / len * dist);
    cb.hits = o_Hits;
    // All filter bits are set because layers are decided per collider in addSingleResult;
    // colliders of one body may sit on different layers.
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    w.Native()->rayTest(cb.from, cb.to, cb);
    if (i_All) return !o_Hits->empty();
    if (!cb.m_collisionObject) return false;
    if (o_Best) *o_Best = cb.best;
    return true;
}

// Nearest first, then registration order, one hit per collider (a ray can meet a shape's surface
// twice). In place with an insertion sort: a ray meets a handful of colliders, and unlike
// stable_sort it needs no buffer, so the per-frame ground probes allocate nothing.
void SortHits(std::vector<RaycastHit>& io_Hits) {
    auto before = [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : ColliderIdOf(a.collider) < ColliderIdOf(b.collider);
    };
    for (size_t i = 1; i < io_Hits.size(); ++i) {
        const RaycastHit hit = io_Hits[i];
        size_t j = i;
        for (; j > 0 && before(hit, io_Hits[j - 1]); --j) io_Hits[j] = io_Hits[j - 1];
        io_Hits[j] = hit;
    }
    // Compacts in place, keeping the first and therefore nearest hit of each collider. Sorted hits
    // B at 1, A at 2, A at 3 become B at 1, A at 2.
    size_t kept = 0;
    for (size_t i = 0; i < io_Hits.size(); ++i) {
        const Collider* c = io_Hits[i].collider;
        if (std::none_of(io_Hits.begin(), io_Hits.begin() + static_cast<long>(kept), [&](const RaycastHit& u) { return u.collider == c; }))
            io_Hits[kept++] = io_Hits[i];
    }
    io_Hits.resize(kept);
}

// Gathers native objects whose broadphase boxes meet the query box, leaving out those with filter
// group 0, as the ray query does. This is a coarse pass; exact distances are checked afterwards.
struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* i_Proxy) override {
        if (i_Proxy->m_collisionFilterGroup != 0) out->push_back(static_cast<const btCollisionObject*>(i_Proxy->m_clientObject));
        return true;
    }
};

}  // namespace

// --- settings --------------------------------------------------------------------------------

Vec3 Physics::Gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    // Without a current world the default is reported, so callers need no null check.
    return w ? w->Gravity() : Vec3(0, PhysicsWorld::kDefaultGravity, 0);
}

void Physics::SetGravity(const Vec3& i_Gravity) {
    // Without a current scene the value is dropped, not remembered for a later one.
    if (Scene* s = Scene::Current()) PhysicsWorld::Get(*s).SetGravity(i_Gravity);
}

// Keeps the matrix symmetric by editing both rows. Ignoring layers 3 and 5 clears bit 5 in row 3
// and bit 3 in row 5, so either row gives the same answer. Layers outside 0 to 31 change nothing.
void Physics::IgnoreLayerCollision(int a, int b, bool i_Ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    LayerMatrix& m = Matrix();
    const uint32_t ba = 1u << static_cast<unsigned>(a), bb = 1u << static_cast<unsigned>(b);
    if (i_Ignore) {
        m.rows[static_cast<size_t>(a)] &= ~bb;
        m.rows[static_cast<size_t>(b)] &= ~ba;
    } else {
        m.rows[static_cast<size_t>(a)] |= bb;
        m.rows[static_cast<size_t>(b)] |= ba;
    }
    ++m.version;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !(Matrix().rows[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b)));
}

int Physics::CollisionMask(int i_Layer) {
    if (i_Layer < 0 || i_Layer > 31) return 0;
    return static_cast<int>(Matrix().rows[static_cast<size_t>(i_Layer)]);
}

void Physics::ResetLayerCollisions() {
    Matrix().rows.fill(0xffffffffu);
    ++Matrix().version;
}

int Physics::LayerMatrixVersion() { return Matrix().version; }

// Records the ignore on both colliders, then makes the broadphase agree with it. The two lists
// must change together, since GetIgnoreCollision reads only the first collider's list.
void Physics::IgnoreCollision(Collider& i_A, Collider& i_B, bool i_Ignore) {
    if (&i_A == &i_B) return;
    ColliderNative* a = i_A.Native();
    ColliderNative* b = i_B.Native();
    if (a->id == 0 || b->id == 0) return;  // the ignore lasts while both are in a world
    const bool has = std::find(a->ignored.begin(), a->ignored.end(), &i_B) != a->ignored.end();
    // Already in the requested state: returning here avoids duplicate entries and needless work on
    // the native pair.
    if (has == i_Ignore) return;
    if (i_Ignore) {
        a->ignored.push_back(&i_B);
        b->ignored.push_back(&i_A);
    } else {
        std::erase(a->ignored, &i_B);
        std::erase(b->ignored, &i_A);
    }
    // The filter runs when a pair is made: remove a pair that exists, or re-add so one can form.
    PhysicsWorld* w = PhysicsWorld::Find(i_A.GetScene());
    if (!w) return;
    // Pending changes may still create or replace native objects, so they are applied before any
    // native pointer is fetched.
    w->Flush();
    // The native object that carries a collider: its own if that is in the world, otherwise the
    // attached body's, otherwise null.
    auto nativeOf = [](Collider& c) -> btCollisionObject* {
        ColliderNative* n = c.Native();
        if (n->object && n->inWorld) return n->object.get();
        if (n->attached && n->attached->Native()) return n->attached->Native();
        return nullptr;
    };
    btCollisionObject* oa = nativeOf(i_A);
    btCollisionObject* ob = nativeOf(i_B);
    // Two colliders of one body share a native object, so there is no broadphase pair to update.
    if (!oa || !ob || oa == ob) return;
    btDiscreteDynamicsWorld* nw = w->Native();
    if (i_Ignore) {
        nw->getPairCache()->removeOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle(), nw->getDispatcher());
    } else {
        btBroadphaseProxy* p = oa->getBroadphaseHandle();
        // Read before the removal, which destroys the proxy holding these values.
        const int group = p->m_collisionFilterGroup, mask = p->m_collisionFilterMask;
        // Rigid bodies are kept in an additional list by the dynamics world, so they have to leave
        // and return through the rigid-body calls.
        if (auto* rb = btRigidBody::upcast(oa)) {
            nw->removeRigidBody(rb);
            nw->addRigidBody(rb, group, mask);
        } else {
            nw->removeCollisionObject(oa);
            nw->addCollisionObject(oa, group, mask);
        }
    }
}

bool Physics::GetIgnoreCollision(const Collider& i_A, const Collider& i_B) {
    const auto& list = i_A.Native()->ignored;
    return std::find(list.begin(), list.end(), &i_B) != list.end();
}

// --- queries ---------------------------------------------------------------------------------

bool Physics::Raycast(PhysicsWorld& w, const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit& o_Hit, float i_MaxDistance,
                      int i_LayerMask, bool i_HitTriggers) {
    return Cast(w, i_Origin, i_Direction, i_MaxDistance, i_LayerMask, i_HitTriggers, false, nullptr, &o_Hit);
}

bool Physics::Raycast(const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit& o_Hit, float i_MaxDistance, int i_LayerMask,
                      bool i_HitTriggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && Raycast(*w, i_Origin, i_Direction, o_Hit, i_MaxDistance, i_LayerMask, i_HitTriggers);
}

bool Physics::Raycast(const Vec3& i_Origin, const Vec3& i_Direction, float i_MaxDistance, int i_LayerMask,
                      RaycastHit& o_Hit, bool i_HitTriggers) {
    return Raycast(i_Origin, i_Direction, o_Hit, i_MaxDistance, i_LayerMask, i_HitTriggers);
}

// Tells only whether something was hit; the details go into a local and are discarded.
bool Physics::Raycast(const Vec3& i_Origin, const Vec3& i_Direction, float i_MaxDistance, int i_LayerMask, bool i_HitTriggers) {
    RaycastHit hit;
    return Raycast(i_Origin, i_Direction, hit, i_MaxDistance, i_LayerMask, i_HitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& i_Origin, const Vec3& i_Direction, float i_MaxDistance, int i_LayerMask,
                                            bool i_HitTriggers) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return hits;
    Cast(*w, i_Origin, i_Direction, i_MaxDistance, i_LayerMask, i_HitTriggers, true, &hits, nullptr);
    SortHits(hits);
    return hits;
}

int Physics::RaycastNonAlloc(PhysicsWorld& w, const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit* o_Results, int i_Size,
                             float i_MaxDistance, int i_LayerMask, bool i_HitTriggers) {
    if (!o_Results || i_Size <= 0) return 0;
    // Keeps its capacity between calls, so repeated probes on a thread stop allocating once it has
    // grown enough.
    thread_local std::vector<RaycastHit> hits;
    hits.clear();
    Cast(w, i_Origin, i_Direction, i_MaxDistance, i_LayerMask, i_HitTriggers, true, &hits, nullptr);
    SortHits(hits);
    // Cut after sorting, so a short buffer gets the nearest hits: with five hits and room for
    // three, the two farthest are lost. Entries past the returned count are not written.
    const int n = std::min(i_Size, static_cast<int>(hits.size()));
    std::copy_n(hits.begin(), n, o_Results);
    return n;
}

int Physics::RaycastNonAlloc(const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit* o_Results, int i_Size, float i_MaxDistance,
                             int i_LayerMask, bool i_HitTriggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? RaycastNonAlloc(*w, i_Origin, i_Direction, o_Results, i_Size, i_MaxDistance, i_LayerMask, i_HitTriggers) : 0;
}

namespace {
// Colliders within the sphere, nearest surface first, then registration order.
const std::vector<std::pair<float, Collider*>>& Overlap(PhysicsWorld& w, const Vec3& i_Centre, float i_Radius,
                                                         int i_LayerMask, bool i_HitTriggers) {
    thread_local std::vector<const btCollisionObject*> objects;
    thread_local std::vector<std::pair<float, Collider*>> found;
    objects.clear();
    found.clear();
    // Rejects negative and NaN radii. Zero is allowed and finds the colliders that contain the
    // point.
    if (!(i_Radius >= 0)) return found;
    w.Flush();
    AabbCollector cb;
    cb.out = &objects;
    const btVector3 r(i_Radius, i_Radius, i_Radius);
    w.Native()->getBroadphase()->aabbTest(ToBt(i_Centre) - r, ToBt(i_Centre) + r, cb);
    auto consider = [&](Collider* c) {
        if (!LayerIn(i_LayerMask, *c) || (!i_HitTriggers && c->IsTrigger())) return;
        // The candidate box reaches beyond the sphere at its corners. With radius 1, a nearest
        // point offset by (0.8, 0.8, 0) is inside the box but about 1.13 away, so it is rejected.
        // A centre inside a collider gives distance 0.
        const float d = glm::length(c->ClosestPoint(i_Centre) - i_Centre);
        if (d <= i_Radius) found.emplace_back(d, c);
    };
    for (const btCollisionObject* o : objects) {
        auto* owner = static_cast<NativeOwner*>(o->getUserPointer());
        if (!owner) continue;
        if (owner->collider) consider(owner->collider->component);
        else if (owner->body)
            for (Collider* c : owner->body->colliders) consider(c);
    }
    // Each collider is found once, so the order is total and sort needs no stable_sort buffer.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : ColliderIdOf(a.second) < ColliderIdOf(b.second);
    });
    return found;
}
}  // namespace

int Physics::OverlapSphereNonAlloc(PhysicsWorld& w, const Vec3& i_Centre, float i_Radius, Collider** o_Results, int i_Size,
                                   int i_LayerMask, bool i_HitTriggers) {
    if (!o_Results || i_Size <= 0) return 0;
    const auto& found = Overlap(w, i_Centre, i_Radius, i_LayerMask, i_HitTriggers);
    const int n = std::min(i_Size, static_cast<int>(found.size()));
    for (int i = 0; i < n; ++i) o_Results[i] = found[static_cast<size_t>(i)].second;
    return n;
}

int Physics::OverlapSphereNonAlloc(const Vec3& i_Centre, float i_Radius, Collider** o_Results, int i_Size, int i_LayerMask,
                                   bool i_HitTriggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? OverlapSphereNonAlloc(*w, i_Centre, i_Radius, o_Results, i_Size, i_LayerMask, i_HitTriggers) : 0;
}

// Copies the colliders out of the shared buffer, nearest first, so the result survives later
// queries.
std::vector<Collider*> Physics::OverlapSphere(const Vec3& i_Centre, float i_Radius, int i_LayerMask, bool i_HitTriggers) {
    std::vector<Collider*> out;
    if (PhysicsWorld* w = PhysicsWorld::Current())
        for (const auto& [d, c] : Overlap(*w, i_Centre, i_Radius, i_LayerMask, i_HitTriggers)) out.push_back(c);
    return out;
}

}  // namespace engine
