/*
 * Keeps one Bullet body in step with the component's fields and passes forces, velocities and
 * poses between game code and that body. The native body exists from construction, so setters work
 * before any world is joined. Enabling registers it with the scene's PhysicsWorld, which may delay
 * adding it or rebuilding its shape. Calls that need the finished body therefore go through Ready,
 * which flushes pending changes first, while the others act on the bare body or only store a
 * request. The native pose sits at the centre of mass and the transform at the object's origin, so
 * code that crosses between them must apply the rotated offset.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstraintOwner.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody)

namespace {
// A factor of 0 removes an axis and 1 leaves it alone. Freezing only Y gives (1, 0, 1), which
// turns a velocity of (3, 4, 0) into (3, 0, 0).
btVector3 LinearFactor(RigidbodyConstraints c) {
    return btVector3(HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}
btVector3 AngularFactor(RigidbodyConstraints c) {
    return btVector3(HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}
// Bullet multiplies speed by (1 - damping)^dt, so damping of 1 - e^-d leaves e^-d of the speed
// after one second at any step size. A drag of 0.05 gives about 0.0488. Zero or negative drag
// gives no damping.
float DampingFor(float i_Drag) { return i_Drag <= 0 ? 0.0f : std::clamp(1.0f - std::exp(-i_Drag), 0.0f, 1.0f); }
}  // namespace

// The body starts without a shape or motion state. Its user pointer refers to a field inside the
// heap-allocated native state, so that state must stay at one address for as long as the body
// lives.
Rigidbody::Rigidbody() : m_Native(std::make_unique<RigidbodyNative>()) {
    m_Native->component = this;
    btRigidBody::btRigidBodyConstructionInfo info(m_Mass, nullptr, nullptr, btVector3(1, 1, 1));
    m_Native->body = std::make_unique<btRigidBody>(info);
    m_Native->owner = NativeOwner{m_Native.get(), nullptr};
    m_Native->body->setUserPointer(&m_Native->owner);
}

Rigidbody::~Rigidbody() {
    // A zero id means the body is not registered, so there is nothing to remove from the world.
    if (m_World && m_Native->id != 0) m_World->Unregister(*this);
    NotifyOwnersDestroyed();
}

// The list is swapped out first, so an owner may call RemoveConstraintOwner from its callback
// without disturbing the loop. It also makes a second call harmless: after OnDestroy, the
// destructor finds the list empty unless an owner was added in between.
void Rigidbody::NotifyOwnersDestroyed() {
    std::vector<ConstraintOwner*> owners;
    owners.swap(m_Owners);
    for (ConstraintOwner* o : owners) {
        // Constraints go before the owner hears of the destruction, while the native body they
        // refer to still exists.
        o->DropConstraints(*this);
        o->OnBodyDestroyed(*this);
    }
}

void Rigidbody::OnEnable() {
    m_World = &PhysicsWorld::Get(GetScene());
    m_World->Register(*this);
}

void Rigidbody::OnDisable() {
    if (m_World) m_World->Unregister(*this);
}

void Rigidbody::OnDestroy() { NotifyOwnersDestroyed(); }

// Adding the same owner twice keeps one entry, so it is notified once.
void Rigidbody::AddConstraintOwner(ConstraintOwner* i_Owner) {
    if (std::find(m_Owners.begin(), m_Owners.end(), i_Owner) == m_Owners.end()) m_Owners.push_back(i_Owner);
}
void Rigidbody::RemoveConstraintOwner(ConstraintOwner* i_Owner) { std::erase(m_Owners, i_Owner); }

// Despite being const, this can flush the whole world, which applies the pending changes of other
// bodies too. The result is read after the flush, because flushing may still leave this body out
// of the world.
bool Rigidbody::Ready() const {
    if (!m_World || m_Native->id == 0) return false;
    if (!m_Native->inWorld || m_Native->shapeDirty) m_World->Flush();
    return m_Native->inWorld;
}
// Unlike Ready, this never flushes: a body waiting for a shape rebuild counts as not simulated,
// and Native returns null for it.
bool Rigidbody::IsSimulated() const { return m_World && m_Native->id != 0 && m_Native->inWorld && !m_Native->shapeDirty; }
btRigidBody* Rigidbody::Native() const { return IsSimulated() ? m_Native->body.get() : nullptr; }
Vec3 Rigidbody::PreStepVelocity() const { return m_Native->preVelocity; }

// --- applying fields to the native body ------------------------------------------------------

void Rigidbody::ApplyMassProps() {
    btRigidBody* b = m_Native->body.get();
    if (m_IsKinematic) {
        b->setMassProps(0, btVector3(0, 0, 0));
        // Setting a mass of 0 makes Bullet mark the body static, so that flag must be cleared
        // after the call, not before.
        b->setCollisionFlags((b->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because the plain setter will not leave a state that disables deactivation. A
        // later switch back to a dynamic body that may sleep depends on this too.
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b->setMassProps(std::max(m_Mass, 1e-6f), ToBt(m_Native->inertia));
        b->setCollisionFlags(b->getCollisionFlags() &
                             ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        b->forceActivationState(m_CanSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
    // The world-space inverse inertia is cached by Bullet and would otherwise keep the values from
    // the old mass.
    b->updateInertiaTensor();
}

void Rigidbody::ApplyFactors(bool) {
    btRigidBody* b = m_Native->body.get();
    const btVector3 lf = LinearFactor(m_Constraints);
    const btVector3 af = AngularFactor(m_Constraints);
    b->setLinearFactor(lf);
    b->setAngularFactor(af);
    // A frozen axis stops moving at once (the factors only filter new forces).
    b->setLinearVelocity(b->getLinearVelocity() * lf);
    b->setAngularVelocity(b->getAngularVelocity() * af);
    // Implicit gyroscopic forces fight frozen rotations and can blow up a body spawned tilted.
    int flags = b->getFlags();
    if (HasAny(m_Constraints, RigidbodyConstraints::FreezeRotation))
        flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    else
        flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    b->setFlags(flags);
}

void Rigidbody::ApplyDamping() { m_Native->body->setDamping(DampingFor(m_Drag), DampingFor(m_AngularDrag)); }

void Rigidbody::ApplyCcd() {
    btRigidBody* b = m_Native->body.get();
    // A body without colliders must leave here, or the minimum below would keep its starting value
    // of 1e30. A threshold of 0 turns continuous detection off.
    if (m_CollisionDetection != CollisionDetectionMode::Continuous || m_Native->colliders.empty()) {
        b->setCcdMotionThreshold(0);
        b->setCcdSweptSphereRadius(0);
        return;
    }
    float minHalf = 1e30f;
    for (Collider* c : m_Native->colliders)
        minHalf = std::min(minHalf, c->MinHalfExtent(glm::abs(c->GetTransform().LossyScale())));
    minHalf = std::max(minHalf, 1e-4f);
    // Sweeping starts once a step moves the body farther than its thinnest half extent. With half
    // extents of 0.5 and 0.1 the threshold is 0.1 and the swept radius 0.08.
    b->setCcdMotionThreshold(minHalf);
    b->setCcdSweptSphereRadius(0.8f * minHalf);
}

// --- fields ----------------------------------------------------------------------------------

void Rigidbody::SetMass(float i_Mass) {
    // The floor keeps later divisions by the mass finite. Going from mass 2 to 6 multiplies the
    // stored inertia by 3, so no shape rebuild is needed. Before the first build only the fields
    // change.
    const float mass = std::max(i_Mass, 1e-6f);
    // Inertia grows with mass at a fixed shape.
    m_Native->inertia *= mass / std::max(m_Mass, 1e-6f);
    m_Mass = mass;
    if (m_Native->built) ApplyMassProps();
}

void Rigidbody::SetDrag(float i_Drag) {
    m_Drag = std::max(0.0f, i_Drag);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float i_Drag) {
    m_AngularDrag = std::max(0.0f, i_Drag);
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool i_Use) {
    m_UseGravity = i_Use;
    btRigidBody* b = m_Native->body.get();
    if (i_Use) {
        // The flag decides whether the world may hand its gravity to this body. The body also
        // stores its own gravity, so both must change together: with the flag alone, a body
        // already falling would keep accelerating.
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (m_World) b->setGravity(ToBt(m_World->Gravity()));
    } else {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetIsKinematic(bool i_Kinematic) {
    if (m_IsKinematic == i_Kinematic) return;
    // Remembered now because RemoveNative comes before the matching AddNative, and a body that was
    // not in the world must not be added by this setter.
    const bool simulated = m_World && m_Native->inWorld;
    // Flags decide which native lists the body is in: take it out before changing them.
    if (simulated) m_World->RemoveNative(*this);
    m_IsKinematic = i_Kinematic;
    btRigidBody* b = m_Native->body.get();
    // Motion is cleared in both directions, so a body that turns dynamic starts at rest.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->clearForces();
    if (m_Native->built) ApplyMassProps();
    if (simulated) {
        // Start from the transform's pose, with no motion carried over.
        Vec3 p;
        Quat q;
        WorldPose(GetSceneObject(), p, q);
        const btTransform t = ToBt(p + q * m_Native->com, q);
        b->setWorldTransform(t);
        b->setInterpolationWorldTransform(t);
        b->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        b->setInterpolationAngularVelocity(btVector3(0, 0, 0));
        // Written, previous and current poses are made equal, so no pose from before the switch
        // remains in the records.
        m_Native->writtenPos = m_Native->prevPos = m_Native->currPos = p;
        m_Native->writtenRot = m_Native->prevRot = m_Native->currRot = q;
        m_World->AddNative(*this);
    }
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation i_Mode) { m_Interpolation = i_Mode; }

void Rigidbody::SetConstraints(RigidbodyConstraints i_Constraints) {
    if (m_Constraints == i_Constraints) return;
    m_Constraints = i_Constraints;
    ApplyFactors(true);
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode i_Mode) {
    m_CollisionDetection = i_Mode;
    if (m_Native->built) ApplyCcd();
}

void Rigidbody::SetDetectCollisions(bool i_Detect) {
    if (m_DetectCollisions == i_Detect) return;
    m_DetectCollisions = i_Detect;
    // The field alone does not reach the native world; the body has to be added again for it to
    // count.
    if (m_World) m_World->Readd(*this);
}

void Rigidbody::SetMaxAngularVelocity(float i_Max) { m_MaxAngularVelocity = std::max(0.0f, i_Max); }

void Rigidbody::SetCanSleep(bool i_CanSleep) {
    m_CanSleep = i_CanSleep;
    // Kinematic bodies are skipped because ApplyMassProps keeps them permanently awake.
    if (m_Native->built && !m_IsKinematic) m_Native->body->forceActivationState(i_CanSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

Vec3 Rigidbody::CenterOfMass() const {
    if (!m_AutoCenterOfMass) return m_CenterOfMass;
    // Called only for its flush, so that an automatic centre reflects the current colliders. If
    // the body is not simulated, the last computed value is returned.
    Ready();
    return m_Native->com;
}

void Rigidbody::SetCenterOfMass(const Vec3& i_Local) {
    m_AutoCenterOfMass = false;
    m_CenterOfMass = i_Local;
    // The native centre is not changed here. The body leaves the world until its shape is rebuilt
    // around the new centre, which the next Ready call can trigger.
    if (m_World && m_Native->id != 0) m_World->PullBody(*this);
}

void Rigidbody::ResetCenterOfMass() {
    m_AutoCenterOfMass = true;
    if (m_World && m_Native->id != 0) m_World->PullBody(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (Ready()) return FromBt(m_Native->body->getCenterOfMassPosition());
    Vec3 p;
    Quat q;
    WorldPose(GetSceneObject(), p, q);
    return p + q * CenterOfMass();
}

Vec3 Rigidbody::Position() const {
    if (!Ready()) return GetTransform().Position();
    const btTransform& t = m_Native->body->getWorldTransform();
    // Undoes the centre-of-mass offset. With a body origin of (5, 1, 0), no rotation and a centre
    // of (0, 1, 0), the object is at (5, 0, 0).
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * m_Native->com;
}

Quat Rigidbody::Rotation() const {
    if (!Ready()) return GetTransform().Rotation();
    return glm::normalize(FromBt(m_Native->body->getWorldTransform().getRotation()));
}

// --- motion ----------------------------------------------------------------------------------

Vec3 Rigidbody::Velocity() const { return FromBt(m_Native->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& i_Velocity) {
    if (m_IsKinematic) return;
    btRigidBody* b = m_Native->body.get();
    // The linear factor is applied here because Bullet's setter does not filter frozen axes.
    b->setLinearVelocity(ToBt(i_Velocity) * b->getLinearFactor());
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect. Bodies that may not sleep keep that state through this call.
    b->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const { return FromBt(m_Native->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& i_Velocity) {
    if (m_IsKinematic) return;
    btRigidBody* b = m_Native->body.get();
    b->setAngularVelocity(ToBt(i_Velocity) * b->getAngularFactor());
    b->activate(true);
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& i_WorldPoint) const {
    const Vec3 com = WorldCenterOfMass();
    // Bullet expects the offset from the centre of mass in world axes and returns v + w x r.
    // Spinning at (0, 0, 2) with an offset of (1, 0, 0) adds (0, 2, 0).
    return FromBt(m_Native->body->getVelocityInLocalPoint(ToBt(i_WorldPoint - com)));
}

// Force and Acceleration accumulate until the step, while Impulse and VelocityChange alter the
// velocity at once. An impulse of 10 on a mass of 2 adds 5 to the speed.
void Rigidbody::AddForce(const Vec3& i_Force, ForceMode i_Mode) {
    if (m_IsKinematic) return;
    btRigidBody* b = m_Native->body.get();
    const btVector3 f = ToBt(i_Force);
    switch (i_Mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        // Multiplying by the mass cancels the native division, so the result does not depend on
        // mass.
        case ForceMode::Acceleration: b->applyCentralForce(f * m_Mass); break;
        // Mass-scaled velocity changes need no built shape: the mass is the component's.
        case ForceMode::Impulse: b->setLinearVelocity(b->getLinearVelocity() + f * (1.0f / m_Mass) * b->getLinearFactor()); break;
        case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& i_LocalForce, ForceMode i_Mode) {
    AddForce(Rotation() * i_LocalForce, i_Mode);
}

void Rigidbody::AddTorque(const Vec3& i_Torque, ForceMode i_Mode) {
    if (m_IsKinematic) return;
    btRigidBody* b = m_Native->body.get();
    const btVector3 t = ToBt(i_Torque);
    switch (i_Mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Applied directly as a velocity change for one fixed step, which avoids the inertia
            // tensor. An acceleration of 10 with a step of 0.02 adds 0.2 rad/s.
            b->setAngularVelocity(b->getAngularVelocity() + t * Time::FixedDeltaTime() * b->getAngularFactor());
            break;
        case ForceMode::Impulse:
            // A torque impulse is divided by the inertia immediately, so the shape must be built
            // first.
            if (!Ready()) return;
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& i_LocalTorque, ForceMode i_Mode) {
    AddTorque(Rotation() * i_LocalTorque, i_Mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& i_Force, const Vec3& i_WorldPoint, ForceMode i_Mode) {
    if (m_IsKinematic || !Ready()) return;
    btRigidBody* b = m_Native->body.get();
    const btVector3 f = ToBt(i_Force);
    // The lever arm is measured from the centre of mass in world axes. A force through that centre
    // causes no spin.
    const btVector3 rel = ToBt(i_WorldPoint) - b->getCenterOfMassPosition();
    switch (i_Mode) {
        case ForceMode::Force: b->applyForce(f, rel); break;
        case ForceMode::Acceleration: b->applyForce(f * m_Mass, rel); break;
        case ForceMode::Impulse: b->applyImpulse(f, rel); break;
        // Scaling by mass makes the linear change independent of it, but the spin still depends on
        // the inertia.
        case ForceMode::VelocityChange: b->applyImpulse(f * m_Mass, rel); break;
    }
    b->activate(true);
}

void Rigidbody::AddExplosionForce(float i_Force, const Vec3& i_Centre, float i_Radius, float i_UpwardsModifier,
                                  ForceMode i_Mode) {
    if (m_IsKinematic || !Ready()) return;
    const Vec3 com = WorldCenterOfMass();
    // Starting from the centre of mass gives a valid point even when no collider is closer.
    Vec3 nearest = com;
    float best = glm::length(com - i_Centre);
    for (Collider* c : m_Native->colliders) {
        const Vec3 p = c->ClosestPoint(i_Centre);
        const float d = glm::length(p - i_Centre);
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    // Leaving beyond the radius keeps the falloff from going negative and pulling the body in. At
    // distance 4 of radius 10 the falloff is 0.6, so a force of 100 becomes 60.
    if (i_Radius > 0 && best > i_Radius) return;
    const float falloff = i_Radius > 0 ? 1.0f - best / i_Radius : 1.0f;
    // With the explosion at the origin, a modifier of 2 and a centre of mass at (3, 0, 0), the
    // direction before normalising is (3, 2, 0).
    Vec3 dir = com - (i_Centre - Vec3(0, i_UpwardsModifier, 0));
    const float len = glm::length(dir);
    // When the two points coincide there is no direction to normalise, so the push goes straight
    // up.
    dir = len > 1e-6f ? dir / len : Vec3(0, 1, 0);
    AddForceAtPosition(dir * (i_Force * falloff), nearest, i_Mode);
}

// Only records the target. A second call before it is consumed replaces the first, and the
// separate rotation flag lets either be requested alone.
void Rigidbody::MovePosition(const Vec3& i_Position) {
    m_Native->movePos = i_Position;
    m_Native->movePosPending = true;
}

void Rigidbody::MoveRotation(const Quat& i_Rotation) {
    m_Native->moveRot = glm::normalize(i_Rotation);
    m_Native->moveRotPending = true;
}

void Rigidbody::Teleport(const Vec3& i_Position, const Quat& i_Rotation) {
    GetTransform().SetPositionAndRotation(i_Position, i_Rotation);
    RigidbodyNative* n = m_Native.get();
    // Earlier move requests are dropped so they cannot carry the body away from its new place.
    n->movePosPending = n->moveRotPending = false;
    if (!n->built) return;
    Vec3 p;
    Quat q;
    // The pose is read back from the object, so the native body matches what the transform
    // actually holds.
    WorldPose(GetSceneObject(), p, q);
    const btTransform t = ToBt(p + q * n->com, q);
    btRigidBody* b = n->body.get();
    b->setWorldTransform(t);
    b->setInterpolationWorldTransform(t);
    b->activate(true);
    n->writtenPos = n->prevPos = n->currPos = p;
    n->writtenRot = n->prevRot = n->currRot = q;
}

void Rigidbody::Sleep() {
    // A body that may not sleep has deactivation disabled, a state the plain activation setter
    // below could not replace.
    if (!Ready() || m_IsKinematic || !m_CanSleep) return;
    btRigidBody* b = m_Native->body.get();
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { m_Native->body->activate(true); }

bool Rigidbody::IsSleeping() const { return m_Native->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Reflect(Reflector& r) {
    r("mass", m_Mass)("drag", m_Drag)("angularDrag", m_AngularDrag)("useGravity", m_UseGravity);
    r("isKinematic", m_IsKinematic)("interpolation", m_Interpolation)("constraints", m_Constraints);
    r("collisionDetectionMode", m_CollisionDetection)("detectCollisions", m_DetectCollisions);
    r("maxAngularVelocity", m_MaxAngularVelocity)("canSleep", m_CanSleep);
    r("automaticCenterOfMass", m_AutoCenterOfMass)("centerOfMass", m_CenterOfMass);
    // Reading fills the fields without going through the setters, so the mass floor is applied
    // again and gravity and damping are pushed to the native body. A negative drag still yields
    // zero damping through DampingFor.
    if (r.IsReading()) {
        m_Mass = std::max(m_Mass, 1e-6f);
        SetUseGravity(m_UseGravity);
        ApplyDamping();
    }
}

}  // namespace engine
