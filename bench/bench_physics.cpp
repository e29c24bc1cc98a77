// One physics step of a duel arena: two ragdoll fighters standing on the ground, 20 loose bodies
// (weapons and fragments, half of them small continuous-collision balls), a few static platforms.
// Measures our step (muscles, transform sync, native step, write-back, contacts) and raw Bullet
// stepping a copy of the same native bodies and constraints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

using engine::Vec3;

constexpr float kStep = 1.0f / 60.0f;

struct Arena {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::PhysicsWorld* world = nullptr;

    Arena() {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(kStep);
        engine::Scene::SetCurrent(scene.get());
        world = &engine::PhysicsWorld::Get(*scene);
        auto box = [&](const Vec3& at, const Vec3& size) {
            auto* o = scene->CreateObject("Static");
            o->GetTransform().SetPosition(at);
            o->AddComponent<engine::BoxCollider>()->SetSize(size);
            o->SetLayer(6);
        };
        box(Vec3(0, -0.5f, 0), Vec3(4, 1, 16));
        box(Vec3(0, 0.5f, 6), Vec3(2, 1, 2));
        box(Vec3(0, 0.5f, -6), Vec3(2, 1, 2));
        box(Vec3(0, 1.5f, 0), Vec3(1, 0.4f, 0.6f));
        for (int f = 0; f < 2; ++f) {
            engine::RagdollBuildSettings s;
            s.layer = 9;
            s.tag = f == 0 ? "BodyPart" : "EnemyBodyPart";
            auto* fighter = engine::RagdollBuilder::Build(*scene, s);
            fighter->GetComponentInChildren<engine::Ragdoll>()->Teleport(Vec3(0, 0, f == 0 ? -3.0f : 3.0f),
                                                                           engine::math::Euler(Vec3(0, f == 0 ? 0.0f : 180.0f, 0)));
        }
        for (int i = 0; i < 20; ++i) {
            auto* o = scene->CreateObject("Loose");
            o->GetTransform().SetPosition(Vec3(0, 1.0f + 0.25f * (i % 4), -1.5f + 0.15f * i));
            auto* rb = o->AddComponent<engine::Rigidbody>();
            if (i % 2) {
                o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.25f, 0.1f, 0.3f));
                rb->SetMass(2);
            } else {
                o->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
                rb->SetMass(0.3f);
                rb->SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
            }
            rb->SetCanSleep(false);
            rb->SetVelocity(Vec3(0, 2.0f + 0.1f * i, (i % 3 - 1) * 3.0f));
        }
        for (int i = 0; i < 60; ++i) Step();
    }
    ~Arena() {
        scene.reset();
        engine::Time::Reset();
    }
    void Step() {
        engine::Time::BeginFixedStep();
        scene->FixedUpdate();
        world->Step(kStep);
        engine::Time::EndFixedStep();
    }
};

// A native world holding copies of the arena's native bodies and constraints (shapes shared).
struct RawCopy {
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
        world->getSolverInfo().m_numIterations = from.getSolverInfo().m_numIterations;
        world->setForceUpdateAllAabbs(false);
        world->getPairCache()->setOverlapFilterCallback(&filter);
        std::vector<std::pair<const btRigidBody*, btRigidBody*>> map;
        const btCollisionObjectArray& list = from.getCollisionObjectArray();
        for (int i = 0; i < list.size(); ++i) {
            const btCollisionObject* o = list[i];
            const btBroadphaseProxy* p = o->getBroadphaseHandle();
            if (const btRigidBody* b = btRigidBody::upcast(o)) {
                const float mass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
                btVector3 inertia(0, 0, 0);
                if (mass > 0) {
                    const btVector3 inv = b->getInvInertiaDiagLocal();
                    inertia = btVector3(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
                }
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
                c->setFlags(b->getFlags());
                c->forceActivationState(b->getActivationState());
                c->setUserPointer(b->getUserPointer());
                world->addRigidBody(c, p->m_collisionFilterGroup, p->m_collisionFilterMask);
                map.emplace_back(b, c);
                objects.emplace_back(c);
            } else {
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
                world->addConstraint(c, true);
                constraints.emplace_back(c);
            } else if (t->getConstraintType() == D6_SPRING_2_CONSTRAINT_TYPE) {
                auto* d = static_cast<btGeneric6DofSpring2Constraint*>(t);
                auto* c = new btGeneric6DofSpring2Constraint(copyOf(d->getRigidBodyA()), copyOf(d->getRigidBodyB()),
                                                             d->getFrameOffsetA(), d->getFrameOffsetB());
                c->setLinearLowerLimit(btVector3(1, 1, 1));
                c->setLinearUpperLimit(btVector3(-1, -1, -1));
                c->setAngularLowerLimit(btVector3(1, 1, 1));
                c->setAngularUpperLimit(btVector3(-1, -1, -1));
                for (int axis = 0; axis < 6; ++axis) {
                    const bool lin = axis < 3;
                    const bool on = lin ? d->getTranslationalLimitMotor()->m_enableMotor[axis]
                                        : d->getRotationalLimitMotor(axis - 3)->m_enableMotor;
                    if (!on) continue;
                    c->enableMotor(axis, true);
                    c->setServo(axis, true);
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
        for (auto& c : constraints) world->removeConstraint(c.get());
        for (auto& o : objects) world->removeCollisionObject(o.get());
    }
    void Step() { world->stepSimulation(kStep, 0, kStep); }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ArenaStep(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.Step();
    state.counters["bodies"] = static_cast<double>(arena.world->BodyCount());
}
BENCHMARK(BM_ArenaStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawBulletStep(benchmark::State& state) {
    Arena arena;
    RawCopy raw(*arena.world->Native());
    for (auto _ : state) raw.Step();
}
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Both, interleaved step by step so host noise hits them alike: medians and their ratio.
void BM_LayerVersusRaw(benchmark::State& state) {
    Arena arena;
    RawCopy raw(*arena.world->Native());
    std::vector<double> ours, native;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        arena.Step();
        const auto t1 = Clock::now();
        raw.Step();
        const auto t2 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        native.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double a = Median(ours), b = Median(native);
    state.counters["layer_median_us"] = a;
    state.counters["raw_median_us"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
}
BENCHMARK(BM_LayerVersusRaw)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

