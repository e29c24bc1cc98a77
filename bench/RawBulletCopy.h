/*
 * Rebuilds a Bullet world from its native objects so that both can be stepped and timed alike. The
 * constructor copies the collision objects first and notes which copy belongs to which body, then
 * uses those pairs to join the copied constraints to copied bodies. Shapes are not copied, so the
 * source's shapes have to outlive the copy. Median condenses a list of samples into one figure.
 */
#pragma once
// A native Bullet world holding copies of another world's native bodies and constraints (shapes
// shared), stepped without any of our layer: the baseline the physics benchmarks compare with.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsNative.h"

namespace bench {

// A native world holding copies of the arena's native bodies and constraints (shapes shared).
struct RawCopy {
    // The members are declared in the order they depend on each other: the dispatcher takes the
    // configuration, and the world takes all four. Destruction runs backwards, so the world goes
    // before the parts it points to.
    std::unique_ptr<btDefaultCollisionConfiguration> config = std::make_unique<btDefaultCollisionConfiguration>();
    std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    engine::OverlapFilter filter;  // the same pair rules as ours
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;

    explicit RawCopy(btDiscreteDynamicsWorld& from) {
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
        world->setGravity(from.getGravity());
        // The solver's iteration count sets much of a step's cost, so it has to match for a fair
        // comparison.
        world->getSolverInfo().m_numIterations = from.getSolverInfo().m_numIterations;
        // Only active objects get their bounding boxes refreshed each step.
        world->setForceUpdateAllAabbs(false);
        // Set before objects are added, because the broadphase can already form pairs as each one
        // goes in.
        world->getPairCache()->setOverlapFilterCallback(&filter);
        std::vector<std::pair<const btRigidBody*, btRigidBody*>> map;
        const btCollisionObjectArray& list = from.getCollisionObjectArray();
        for (int i = 0; i < list.size(); ++i) {
            const btCollisionObject* o = list[i];
            const btBroadphaseProxy* p = o->getBroadphaseHandle();
            if (const btRigidBody* b = btRigidBody::upcast(o)) {
                // Bullet keeps the inverse mass: 0.5 gives mass 2, and 0, a body that forces
                // cannot move, stays 0.
                const float mass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
                btVector3 inertia(0, 0, 0);
                if (mass > 0) {
                    const btVector3 inv = b->getInvInertiaDiagLocal();
                    // An inverse of 0 on an axis means no turning about it. It is passed on as 0,
                    // which the body's constructor turns back into an inverse of 0.
                    inertia = btVector3(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
                }
                // There is no motion state, so the body starts at the identity transform and is
                // placed by hand below. The cast is needed because the constructor takes a
                // non-const shape, though the shape stays the source's.
                btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, const_cast<btCollisionShape*>(b->getCollisionShape()), inertia);
                auto* c = new btRigidBody(info);
                c->setWorldTransform(b->getWorldTransform());
                c->setInterpolationWorldTransform(b->getWorldTransform());
                c->setCollisionFlags(b->getCollisionFlags());
                c->setLinearVelocity(b->getLinearVelocity());
                c->setAngularVelocity(b->getAngularVelocity());
                c->setLinearFactor(b->getLinearFactor());
                c->setAngularFactor(b->getAngularFactor());
                c->setDamping(b->getLinearDamping(), b->getAngularDamping());
                c->setFriction(b->getFriction());
                c->setRestitution(b->getRestitution());
                c->setCcdMotionThreshold(b->getCcdMotionThreshold());
                c->setCcdSweptSphereRadius(b->getCcdSweptSphereRadius());
                // The flags have to be in place before addRigidBody, which reads them to decide
                // whether the body gets the world's gravity.
                c->setFlags(b->getFlags());
                // Carries over whether the body sleeps or may never sleep, so the copy does not
                // simulate more or fewer bodies than the source at the start.
                c->forceActivationState(b->getActivationState());
                c->setUserPointer(b->getUserPointer());
                world->addRigidBody(c, p->m_collisionFilterGroup, p->m_collisionFilterMask);
                map.emplace_back(b, c);
                objects.emplace_back(c);
            } else {
                // Objects that are not rigid bodies have no mass or velocity to carry over and
                // stay out of the map, as constraints join rigid bodies only.
                auto* c = new btCollisionObject();
                c->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
                c->setWorldTransform(o->getWorldTransform());
                c->setCollisionFlags(o->getCollisionFlags());
                c->setFriction(o->getFriction());
                c->setRestitution(o->getRestitution());
                c->setUserPointer(o->getUserPointer());
                world->addCollisionObject(c, p->m_collisionFilterGroup, p->m_collisionFilterMask);
                objects.emplace_back(c);
            }
        }
        // Finds the copy of a body by its address. A constraint with one real body has Bullet's
        // shared fixed body at its other end, which is not in the source world's list, so the
        // search falls through to that same fixed body.
        auto copyOf = [&](const btRigidBody& b) -> btRigidBody& {
            for (auto& [orig, copy] : map)
                if (orig == &b) return *copy;
            return btTypedConstraint::getFixedBody();
        };
        for (int i = 0; i < from.getNumConstraints(); ++i) {
            btTypedConstraint* t = from.getConstraint(i);
            if (t->getConstraintType() == HINGE_CONSTRAINT_TYPE) {
                auto* h = static_cast<btHingeConstraint*>(t);
                auto* c = new btHingeConstraint(copyOf(h->getRigidBodyA()), copyOf(h->getRigidBodyB()), h->getAFrame(),
                                                h->getBFrame());
                c->setLimit(h->getLowerLimit(), h->getUpperLimit());
                c->enableAngularMotor(h->getEnableAngularMotor(), h->getMotorTargetVelocity(), h->getMaxMotorImpulse());
                // True turns off collision between the two joined bodies.
                world->addConstraint(c, true);
                constraints.emplace_back(c);
            } else if (auto* f = dynamic_cast<btFixedConstraint*>(t)) {
                // Weapons stuck in a body or a wall (a fixed constraint reports the 6-dof type).
                auto* c = new btFixedConstraint(copyOf(f->getRigidBodyA()), copyOf(f->getRigidBodyB()), f->getFrameOffsetA(),
                                                f->getFrameOffsetB());
                world->addConstraint(c, true);
                constraints.emplace_back(c);
            } else if (t->getConstraintType() == D6_SPRING_2_CONSTRAINT_TYPE) {
                // btFixedConstraint derives from this class, so the branch above must come first;
                // here a fixed joint would be rebuilt with its axes free.
                auto* d = static_cast<btGeneric6DofSpring2Constraint*>(t);
                auto* c = new btGeneric6DofSpring2Constraint(copyOf(d->getRigidBodyA()), copyOf(d->getRigidBodyB()),
                                                             d->getFrameOffsetA(), d->getFrameOffsetB());
                // A lower limit above the upper one frees an axis in Bullet, so 1 and -1 free all
                // six here. The source's own limits are not read.
                c->setLinearLowerLimit(btVector3(1, 1, 1));
                c->setLinearUpperLimit(btVector3(-1, -1, -1));
                c->setAngularLowerLimit(btVector3(1, 1, 1));
                c->setAngularUpperLimit(btVector3(-1, -1, -1));
                for (int axis = 0; axis < 6; ++axis) {
                    // Axes 0 to 2 are linear and 3 to 5 angular, so axis 4 reads rotational motor
                    // 1.
                    const bool lin = axis < 3;
                    const bool on = lin ? d->getTranslationalLimitMotor()->m_enableMotor[axis]
                                        : d->getRotationalLimitMotor(axis - 3)->m_enableMotor;
                    // An axis without a motor stays free.
                    if (!on) continue;
                    c->enableMotor(axis, true);
                    c->setServo(axis, true);
                    // Each driven axis becomes a servo that pulls towards 0; its speed and
                    // greatest force come from the source.
                    c->setServoTarget(axis, 0);
                    c->setTargetVelocity(axis, lin ? d->getTranslationalLimitMotor()->m_targetVelocity[axis]
                                                   : d->getRotationalLimitMotor(axis - 3)->m_targetVelocity);
                    c->setMaxMotorForce(axis, lin ? d->getTranslationalLimitMotor()->m_maxMotorForce[axis]
                                                  : d->getRotationalLimitMotor(axis - 3)->m_maxMotorForce);
                }
                world->addConstraint(c, true);
                constraints.emplace_back(c);
            }
        }
    }
    ~RawCopy() {
        // Constraints leave the world before the bodies they refer to, and both leave while they
        // still exist. The lists then free them, constraints first because they are declared last.
        for (auto& c : constraints) world->removeConstraint(c.get());
        for (auto& o : objects) world->removeCollisionObject(o.get());
    }
    // With 0 substeps Bullet advances once by exactly i_Step instead of saving up time for fixed
    // steps, so each call costs one simulation step.
    void Step(float i_Step = 1.0f / 60.0f) { world->stepSimulation(i_Step, 0, i_Step); }
};

// Takes the list by value, so the caller's order is kept. An even count gives the upper middle
// value: 1, 2, 3, 4 gives 3. An empty list gives 0.
inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench
