/*
 * Welds a body to another, or to Bullet's static fixed body, with a btFixedConstraint.
 * BuildConstraints alone creates the constraint and Drop alone deletes it; the setters and owner
 * callbacks go through these two. The joint registers as a constraint owner with the world and
 * both bodies, which can then call back when one of them goes away. CheckBroken has to run after a
 * step, because the solver disables an overloaded constraint while solving.
 */
#include "engine/physics/FixedJoint.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint)

FixedJoint::~FixedJoint() {
    Drop();
    Unlink(m_Body);
    Unlink(m_ConnectedBody);
    if (m_World) m_World->RemoveConstraintOwner(this);
}

void FixedJoint::Link(Rigidbody* i_Body) {
    if (i_Body) i_Body->AddConstraintOwner(this);
}
void FixedJoint::Unlink(Rigidbody* i_Body) {
    if (i_Body) i_Body->RemoveConstraintOwner(this);
}

void FixedJoint::OnEnable() {
    m_World = &PhysicsWorld::Get(GetScene());
    m_Body = GetComponent<Rigidbody>();
    Link(m_Body);
    Link(m_ConnectedBody);
    m_World->AddConstraintOwner(this);
    BuildConstraints();
}

void FixedJoint::OnDisable() {
    Drop();
    if (m_World) m_World->RemoveConstraintOwner(this);
}

void FixedJoint::SetConnectedBody(Rigidbody* i_Body) {
    if (i_Body == m_ConnectedBody && !m_WaitForBody) return;
    Drop();
    // When both pointers name the same body, the registration also serves m_Body, so it has to
    // stay.
    if (m_ConnectedBody && m_ConnectedBody != m_Body) m_ConnectedBody->RemoveConstraintOwner(this);
    m_ConnectedBody = i_Body;
    m_WaitForBody = false;
    if (IsActiveAndEnabled()) {
        Link(m_ConnectedBody);
        BuildConstraints();
    }
}

void FixedJoint::SetBreakForce(float i_Force) {
    m_BreakForce = i_Force;
    // No step has length 0, so for a finite force the next CheckBroken sees a different delta and
    // recomputes the threshold.
    m_ThresholdDelta = 0;
}

void FixedJoint::SetEnableCollision(bool i_Enable) {
    if (m_EnableCollision == i_Enable) return;
    m_EnableCollision = i_Enable;
    Drop();
    if (IsActiveAndEnabled()) BuildConstraints();
}

void FixedJoint::Drop() {
    if (!m_Constraint) return;
    // The Bullet world holds a raw pointer, so the constraint leaves it before being deleted.
    if (m_World) m_World->Native()->removeConstraint(m_Constraint);
    delete m_Constraint;
    m_Constraint = nullptr;
}

void FixedJoint::DropConstraints(Rigidbody&) { Drop(); }

void FixedJoint::OnBodyDestroyed(Rigidbody& i_Body) {
    Drop();
    if (&i_Body == m_Body) m_Body = nullptr;
    if (&i_Body == m_ConnectedBody) {
        // Not the world: a joint whose partner vanished lets go until it gets a new one.
        m_ConnectedBody = nullptr;
        m_WaitForBody = true;
    }
}

void FixedJoint::OnWorldDestroyed() { m_World = nullptr; }

void FixedJoint::BuildConstraints() {
    // Callers may call this at any time: an existing constraint, a broken joint or a missing
    // partner makes it a no-op.
    if (m_Constraint || m_Broken || m_WaitForBody || !m_World || !IsActiveAndEnabled()) return;
    if (!m_Body) {
        m_Body = GetComponent<Rigidbody>();
        Link(m_Body);
    }
    if (!m_Body || m_Body == m_ConnectedBody) return;
    btRigidBody* a = m_Body->Native();
    if (!a) return;
    btRigidBody* b = m_ConnectedBody ? m_ConnectedBody->Native() : &btTypedConstraint::getFixedBody();
    if (!b) return;
    // Keep the pose the two have now: the joint frame is body A's centre-of-mass frame.
    const btTransform frameA = btTransform::getIdentity();
    // A's pose seen from B: with A at x = 5 and B at x = 2, both unrotated, the offset is 3. The
    // fixed body sits at the origin, so there this is A's world pose.
    const btTransform frameB = b->getWorldTransform().inverse() * a->getWorldTransform();
    auto* c = new btFixedConstraint(*a, *b, frameA, frameB);
    m_Constraint = c;
    m_ThresholdDelta = 0;
    // Force times step time gives an impulse: 500 N over a 0.02 s step is 10 N·s.
    if (std::isfinite(m_BreakForce)) c->setBreakingImpulseThreshold(m_BreakForce * Time::FixedDeltaTime());
    m_World->Native()->addConstraint(c, !m_EnableCollision);
}

void FixedJoint::CheckBroken(float i_FixedDelta) {
    if (!m_Constraint) return;
    if (!m_Constraint->isEnabled()) {
        // Past the threshold: the solver switched it off; the joint goes like a snapped one.
        Drop();
        // Set before the component is destroyed, so that BuildConstraints cannot make the joint
        // whole again meanwhile.
        m_Broken = true;
        if (!IsDestroyed()) GetSceneObject().DestroyComponent(*this);
        return;
    }
    if (std::isfinite(m_BreakForce) && i_FixedDelta != m_ThresholdDelta) {
        // The threshold is an impulse per step: it follows the step length (slow motion).
        m_ThresholdDelta = i_FixedDelta;
        m_Constraint->setBreakingImpulseThreshold(m_BreakForce * i_FixedDelta);
    }
}

void FixedJoint::Reflect(Reflector& r) {
    // Infinity has no JSON form: a missing or negative value means unbreakable.
    float force = std::isfinite(m_BreakForce) ? m_BreakForce : -1.0f;
    r("breakForce", force)("enableCollision", m_EnableCollision);
    // Zero is kept as a real force; only negative values turn into infinity.
    if (r.IsReading()) m_BreakForce = force < 0 ? std::numeric_limits<float>::infinity() : force;
}

}  // namespace engine
