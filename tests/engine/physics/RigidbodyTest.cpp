// Rigid bodies: forces, constraints, kinematic bodies, continuous collision, bodies added and
// switched at run time, joints, determinism.
#include <cstring>

#include "PhysicsFixture.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/physics/FixedJoint.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vec3;

// Starts with an empty scene; each test adds a ground, switches gravity off or leaves both as they
// are.
class PhysicsBodies : public PhysicsFixture {};

TEST_F(PhysicsBodies, FreezingXKeepsItExactlyZeroThroughBouncesOffSlantedWalls) {
    Ground();
    // A wall turned about Y: its normal has an X component that would push the ball sideways.
    auto* wall = Box("Wall", Vec3(0, 1, 4), Vec3(3, 2, 0.2f), 0);
    wall->GetTransform().SetRotation(engine::math::Euler(Vec3(0, 35, 0)));
    auto* ball = Ball("Ball", Vec3(0.3f, 1, 0), 0.2f);
    auto* rb = ball->GetComponent<Rigidbody>();
    // The ball starts with sideways velocity and spin, so the constraints set later have real
    // motion to cancel.
    rb->SetVelocity(Vec3(1.5f, 3, 6));
    rb->SetAngularVelocity(Vec3(2, 5, 1));
    Steps(10);
    EXPECT_NE(ball->GetTransform().Position().x, 0.3f);  // drifting while free
    // Ten free steps have moved X off its start. Multiplying by (0, 1, 1) puts it at exactly 0
    // before the freeze, which lets the loop compare with == instead of a tolerance.
    ball->GetTransform().SetLocalPosition(ball->GetTransform().LocalPosition() * Vec3(0, 1, 1));
    // As the checks below show, 114 holds X and the rotation while Z stays free to travel to the
    // wall and back. The body still has X velocity and spin here, and both must be dropped.
    rb->SetConstraints(static_cast<RigidbodyConstraints>(114));
    const engine::Quat frozen = ball->GetTransform().Rotation();
    // Checked after each of the 240 steps (4 s), so a brief sideways push during a bounce is
    // caught even if it would later cancel out.
    for (int i = 0; i < 240; ++i) {
        Steps(1);
        ASSERT_EQ(ball->GetTransform().Position().x, 0.0f) << "step " << i;
        ASSERT_EQ(rb->Velocity().x, 0.0f);
    }
    EXPECT_LT(engine::math::Angle(frozen, ball->GetTransform().Rotation()), 1e-3f);
    EXPECT_LT(ball->GetTransform().Position().z, 4.0f);  // bounced back off the wall
    // 118 also holds Y.
    rb->SetVelocity(Vec3(0, 4, 1));
    // 118 is 114 plus 4, the bit that holds Y. The upward speed of 4 set just before must have no
    // effect: the height is compared exactly after half a second.
    rb->SetConstraints(static_cast<RigidbodyConstraints>(118));
    const float y = ball->GetTransform().Position().y;
    Steps(30);
    EXPECT_EQ(ball->GetTransform().Position().y, y);
}

TEST_F(PhysicsBodies, ExplosionForceFallsOffWithDistanceToTheSurface) {
    world->SetGravity(Vec3(0));
    const Vec3 centre(0, 0, 0);
    // Surfaces at 0.5, 1.0, 1.5 and 2.5 from the centre; radius 2.
    const float surface[] = {0.5f, 1.0f, 1.5f, 2.5f};
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 4; ++i) {
        // The centre sits one radius beyond the listed distance, so the near surface, not the
        // centre, is surface[i] away from the explosion.
        auto* b = Ball("B" + std::to_string(i), Vec3(0, 0, surface[i] + 0.25f), 0.25f, 2.0f);
        bodies.push_back(b->GetComponent<Rigidbody>());
    }
    // Velocities are read below without a step, so an impulse must change them immediately.
    for (Rigidbody* rb : bodies) rb->AddExplosionForce(10, centre, 2.0f, 0, ForceMode::Impulse);
    for (int i = 0; i < 4; ++i) {
        // Linear falloff, then division by the mass of 2: at 0.5 it is 10 * (1 - 0.25) / 2 = 3.75,
        // at 1.0 it is 2.5, at 1.5 it is 1.25. The ball at 2.5 is beyond the radius and gets 0.
        const float expect = surface[i] < 2.0f ? 10.0f * (1.0f - surface[i] / 2.0f) / 2.0f : 0.0f;
        SCOPED_TRACE(i);
        EXPECT_NEAR(bodies[static_cast<size_t>(i)]->Velocity().z, expect, 1e-4f);
        EXPECT_NEAR(bodies[static_cast<size_t>(i)]->Velocity().y, 0.0f, 1e-5f);
    }
    // The upwards modifier lowers the apparent centre: the push gains an upward part.
    bodies[0]->SetVelocity(Vec3(0));
    // The body's centre is at z = 0.75. Seen from a point 1 lower, it lies along (0, 1, 0.75), so
    // the upward part should be large; the check asks only for more than half the forward part.
    bodies[0]->AddExplosionForce(10, centre, 2.0f, 1.0f, ForceMode::VelocityChange);
    EXPECT_GT(bodies[0]->Velocity().y, 0.5f * bodies[0]->Velocity().z);
}

TEST_F(PhysicsBodies, ForceModesScaleWithMassAsTheyShould) {
    world->SetGravity(Vec3(0));
    auto* a = Ball("A", Vec3(0, 0, 0), 0.2f, 4.0f)->GetComponent<Rigidbody>();
    auto* b = Ball("B", Vec3(2, 0, 0), 0.2f, 4.0f)->GetComponent<Rigidbody>();
    auto* c = Ball("C", Vec3(4, 0, 0), 0.2f, 4.0f)->GetComponent<Rigidbody>();
    auto* d = Ball("D", Vec3(6, 0, 0), 0.2f, 4.0f)->GetComponent<Rigidbody>();
    // With mass 4, an impulse of 8 gives 8 / 4 = 2, while a velocity change of 8 ignores mass and
    // gives 8. The balls are 2 apart with radius 0.2, so they never touch.
    a->AddForce(Vec3(0, 0, 8), ForceMode::Impulse);
    b->AddForce(Vec3(0, 0, 8), ForceMode::VelocityChange);
    // 480 acting for 1/60 s is an impulse of 8, so Force ends at 8 / 4 = 2 and Acceleration, which
    // ignores mass, at 8. Both therefore match the instant modes above.
    c->AddForce(Vec3(0, 0, 8 * 60), ForceMode::Force);          // over one 1/60 s step
    d->AddForce(Vec3(0, 0, 8 * 60), ForceMode::Acceleration);
    Steps(1);
    EXPECT_NEAR(a->Velocity().z, 2.0f, 1e-4f);
    EXPECT_NEAR(b->Velocity().z, 8.0f, 1e-4f);
    EXPECT_NEAR(c->Velocity().z, 2.0f, 1e-3f);
    EXPECT_NEAR(d->Velocity().z, 8.0f, 1e-3f);
}

TEST_F(PhysicsBodies, KinematicBodyPushesADynamicOneAndIsNotPushedBack) {
    Ground();
    // The front face starts at z = -0.5 and the crate's rear face at 0.25. At 0.03 a step, the
    // 0.75 gap closes after about 25 of the 90 steps and the rest is pushing.
    auto* pusher = Box("Pusher", Vec3(0, 0.5f, -1.0f), Vec3(1), 1, true);
    auto* crate = Box("Crate", Vec3(0, 0.25f, 0.5f), Vec3(0.5f), 1);
    auto* krb = pusher->GetComponent<Rigidbody>();
    Steps(10);
    for (int i = 0; i < 90; ++i) {
        // The target is computed from the start position rather than added to the current one, so
        // errors do not build up and the end point is known: -1 + 0.03 * 90 = 1.7.
        krb->MovePosition(Vec3(0, 0.5f, -1.0f + 0.03f * (i + 1)));
        Steps(1);
    }
    EXPECT_NEAR(pusher->GetTransform().Position().z, -1.0f + 0.03f * 90, 1e-4f);
    // The height stays at 0.5 too: a kinematic body ignores gravity as well as the crate's
    // reaction.
    EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 1e-5f);
    // The crate was shoved ahead of the pusher's front face.
    EXPECT_GT(crate->GetTransform().Position().z, pusher->GetTransform().Position().z + 0.5f + 0.2f);
}

TEST_F(PhysicsBodies, ContinuousCollisionStopsASmallFastBallAtAThinWall) {
    struct Case {
        engine::CollisionDetectionMode mode;
        bool stopped;
    } cases[] = {{engine::CollisionDetectionMode::Discrete, false}, {engine::CollisionDetectionMode::Continuous, true}};
    for (const Case& c : cases) {
        SetUp();
        world->SetGravity(Vec3(0));
        Box("Wall", Vec3(0, 0, 3), Vec3(2, 2, 0.05f), 0);
        auto* ball = Ball("Ball", Vec3(0, 0, 0), 0.01f, 0.05f);
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetCollisionDetection(c.mode);
        // At 120 the ball covers 2 units a step, going from z = 2 to z = 4. The 0.05 thick wall at
        // 3 lies between two poses, so a check of the poses alone never sees an overlap; only a
        // sweep along the path does.
        rb->SetVelocity(Vec3(0, 0, 120));
        Steps(10);
        SCOPED_TRACE(static_cast<int>(c.mode));
        // One comparison serves both modes: before the wall is expected for Continuous, beyond it
        // for Discrete.
        EXPECT_EQ(ball->GetTransform().Position().z < 3.0f, c.stopped) << ball->GetTransform().Position().z;
        TearDown();
    }
    // The loop ends with TearDown, so the fixture is built again to leave it as gtest had it
    // before the test body.
    SetUp();
}

TEST_F(PhysicsBodies, RigidbodyAddedAtRunTimeTakesOverTheObjectsColliders) {
    Ground();
    auto* weapon = Object("Weapon", Vec3(0, 2, 0));
    weapon->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.1f, 0.4f, 0.1f));
    // The blade is a child with its own collider and no body, 0.3 above the weapon.
    auto* blade = Object("Blade", Vec3(0, 2.3f, 0), weapon);
    blade->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.05f, 0.2f, 0.3f));
    Steps(10);
    EXPECT_FLOAT_EQ(weapon->GetTransform().Position().y, 2.0f);  // static while it has no body
    auto* rb = weapon->AddComponent<Rigidbody>();
    rb->SetMass(2);
    // Applied before the new body has been through a step; the forward check below fails if this
    // push is lost.
    rb->AddForce(Vec3(0, 0, 3), ForceMode::VelocityChange);
    // Both colliders must report the new body at once, the child's included, without a step in
    // between.
    EXPECT_EQ(weapon->GetComponent<engine::BoxCollider>()->AttachedRigidbody(), rb);
    EXPECT_EQ(blade->GetComponent<engine::BoxCollider>()->AttachedRigidbody(), rb);
    // 1.5 s is ample to fall from 2 and land, so a height below 0.5 means the weapon lies on the
    // ground.
    Steps(90);
    EXPECT_LT(weapon->GetTransform().Position().y, 0.5f);
    EXPECT_GT(weapon->GetTransform().Position().z, 0.5f);
    // Blade moves with it: the pair is one body.
    EXPECT_NEAR(glm::length(blade->GetTransform().Position() - weapon->GetTransform().Position()), 0.3f, 1e-3f);
    // Destroying the body leaves the colliders static where they lie.
    weapon->DestroyComponent(*rb);
    // The reference position is taken after one step, so anything that frame still does with the
    // removed body is not counted as movement. From then on the position must not change at all.
    Steps(1);
    const Vec3 at = weapon->GetTransform().Position();
    Steps(30);
    EXPECT_EQ(weapon->GetTransform().Position(), at);
    EXPECT_EQ(weapon->GetComponent<engine::BoxCollider>()->AttachedRigidbody(), nullptr);
}

TEST_F(PhysicsBodies, SwitchingKinematicAtRunTime) {
    Ground();
    auto* box = Box("Box", Vec3(0, 3, 0), Vec3(0.4f), 1, true);
    auto* rb = box->GetComponent<Rigidbody>();
    Steps(30);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, 3.0f);
    rb->SetIsKinematic(false);
    // Twenty steps of free fall drop the box by about 0.57, from 3 to about 2.43, just enough to
    // pass the 2.5 limit.
    Steps(20);
    EXPECT_LT(box->GetTransform().Position().y, 2.5f);
    // The box is falling at about 3.3 here. Turning kinematic must stop it at once, so the height
    // read now has to hold for the next 20 steps.
    rb->SetIsKinematic(true);
    const float y = box->GetTransform().Position().y;
    Steps(20);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, y);
    rb->SetIsKinematic(false);
    // The remaining fall takes about 0.7 s, so 2 s leaves time to settle. At rest the centre is
    // half the edge, 0.2, above the ground.
    Steps(120);
    EXPECT_NEAR(box->GetTransform().Position().y, 0.2f, 0.03f);
}

TEST_F(PhysicsBodies, SettingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    world->SetGravity(Vec3(0));
    auto* ball = Ball("Ball", Vec3(0, 0, 0), 0.2f);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity(Vec3(0, 0, 6));
    Steps(6);
    // The ball has reached z = 0.6 by now. The new position sets z back to 0, and six more steps
    // at speed 6 bring it to 0.6 again; 1.2 would mean the teleport was ignored in the simulation.
    ball->GetTransform().SetPosition(Vec3(5, 1, 0));
    Steps(6);
    EXPECT_NEAR(ball->GetTransform().Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(ball->GetTransform().Position().z, 0.6f, 1e-3f);
    EXPECT_NEAR(rb->Velocity().z, 6.0f, 1e-4f);
}

TEST_F(PhysicsBodies, ChildBodiesAreWrittenAfterTheirParents) {
    // A dynamic body inside another's hierarchy keeps its own simulated pose.
    world->SetGravity(Vec3(0));
    auto* parent = Ball("Parent", Vec3(0, 0, 0), 0.2f);
    auto* child = Object("Child", Vec3(0, 2, 0), parent);
    child->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    child->AddComponent<Rigidbody>();
    // The two move in opposite directions for half a second, to z = 1.5 and -1.5. If the parent's
    // transform were written after the child's, it would carry the child along and the child's z
    // would miss -1.5.
    parent->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0, 3));
    child->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0, -3));
    Steps(30);
    EXPECT_NEAR(parent->GetTransform().Position().z, 1.5f, 1e-3f);
    EXPECT_NEAR(child->GetTransform().Position().z, -1.5f, 1e-3f);
    EXPECT_NEAR(child->GetTransform().Position().y, 2.0f, 1e-3f);
}

TEST_F(PhysicsBodies, FixedJointHoldsUntilItsBreakForce) {
    auto* anchor = Box("Anchor", Vec3(0, 3, 0), Vec3(0.2f), 1, true);
    // A gap of 0.3 separates the boxes and there is no ground, so the joint alone can hold this
    // one up. It must keep the 0.5 offset the two have when connected.
    auto* hanging = Box("Hanging", Vec3(0, 2.5f, 0), Vec3(0.2f), 1);
    auto* joint = hanging->AddComponent<engine::FixedJoint>();
    joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    Steps(60);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(hanging->GetTransform().Position().y, 2.5f, 0.01f);
    joint->SetBreakForce(20.0f);  // the hanging weight alone is 9.81 N
    Steps(5);
    // The weight stays below the limit of 20, so the joint must survive these steps; otherwise the
    // later break would prove nothing.
    ASSERT_FALSE(hanging->GetComponent<engine::FixedJoint>() == nullptr);
    // 200 N pulls far beyond the limit of 20. The force is added once, so the joint has to break
    // in the step that applies it.
    hanging->GetComponent<Rigidbody>()->AddForce(Vec3(0, -200, 0), ForceMode::Force);
    Steps(3);
    // The joint is looked up again instead of read through the earlier pointer, which no longer
    // refers to a live component once it has removed itself.
    EXPECT_EQ(hanging->GetComponent<engine::FixedJoint>(), nullptr);  // broke and removed itself
    Steps(30);
    // Gravity alone takes the box down by more than 1.2 in 30 steps, so ending below 2.0 shows
    // that nothing holds it.
    EXPECT_LT(hanging->GetTransform().Position().y, 2.0f);
}

TEST_F(PhysicsBodies, FixedJointLetsGoWhenItsPartnerIsDestroyed) {
    auto* anchor = Box("Anchor", Vec3(0, 3, 0), Vec3(0.2f), 1, true);
    auto* hanging = Box("Hanging", Vec3(0, 2.5f, 0), Vec3(0.2f), 1);
    auto* joint = hanging->AddComponent<engine::FixedJoint>();
    joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    Steps(10);
    // Destroys the whole object, body included. Unlike after a break, the joint component stays on
    // the hanging box, so its pointer is still used below to check that it dropped the partner.
    scene->Destroy(*anchor);
    Steps(30);
    EXPECT_FALSE(joint->IsConnected());
    EXPECT_EQ(joint->ConnectedBody(), nullptr);
    EXPECT_LT(hanging->GetTransform().Position().y, 2.0f);
}

TEST_F(PhysicsBodies, InterpolatedTransformsLieBetweenSteps) {
    // Frames shorter than the step: the transform shows a blend of the last two poses.
    engine::Time::SetFixedDeltaTime(0.02f);
    world->SetGravity(Vec3(0));
    auto* ball = Ball("Ball", Vec3(0, 0, 0), 0.2f);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    rb->SetVelocity(Vec3(0, 0, 1));
    // Below any position the ball can have, so the first frame passes the check that motion never
    // runs backwards.
    float last = -1;
    for (int i = 0; i < 30; ++i) {
        app->StepFrame(1.0f / 60.0f);
        const float z = ball->GetTransform().Position().z;
        EXPECT_GE(z, last);
        // The body's own position is the latest simulated one, while the transform trails it by up
        // to one step.
        EXPECT_LE(z, rb->Position().z + 1e-6f);  // never ahead of the simulation
        last = z;
    }
    // After 0.5 s at speed 1 the shown position is near 0.48. This also rejects a transform that
    // never moves, which would satisfy both checks in the loop.
    EXPECT_GT(last, 0.4f);
}

TEST_F(PhysicsBodies, TemplatesSetTheFieldsByName) {
    // Covers the value forms a template may use: whole numbers for float fields, enums by name or
    // as a raw number, arrays for vectors, a nested material object and the enabled switch shared
    // by components.
    const auto node = engine::Json::parse(R"({ "name": "Weapon", "components": [
        { "type": "Rigidbody", "mass": 2, "constraints": 114, "isKinematic": true, "drag": 0.5,
          "collisionDetectionMode": "Continuous", "interpolation": "Interpolate", "useGravity": false },
        { "type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 2, "isTrigger": true,
          "center": [0, 0.2, 0], "material": { "friction": 0.2, "bounciness": 0.5 } },
        { "type": "BoxCollider", "size": [0.1, 0.2, 0.3], "enabled": false },
        { "type": "FixedJoint", "breakForce": 50 } ] })");
    auto* o = engine::TemplateLibrary::Build(node, "weapon.json", *scene, nullptr);
    auto* rb = o->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
    EXPECT_EQ(static_cast<int>(rb->Constraints()), 114);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_FALSE(rb->UseGravity());
    EXPECT_EQ(rb->CollisionDetection(), engine::CollisionDetectionMode::Continuous);
    EXPECT_EQ(rb->Interpolation(), engine::RigidbodyInterpolation::Interpolate);
    auto* cap = o->GetComponent<engine::CapsuleCollider>();
    EXPECT_FLOAT_EQ(cap->Radius(), 0.1f);
    EXPECT_EQ(cap->Direction(), 2);
    EXPECT_TRUE(cap->IsTrigger());
    EXPECT_EQ(cap->Center(), Vec3(0, 0.2f, 0));
    EXPECT_FLOAT_EQ(cap->Material().bounciness, 0.5f);
    EXPECT_FALSE(o->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_FLOAT_EQ(o->GetComponent<engine::FixedJoint>()->BreakForce(), 50);
    // A misspelt field is an error naming it.
    const auto bad = engine::Json::parse(R"({ "name": "Bad", "components": [ { "type": "SphereCollider", "radiuss": 1 } ] })");
    // The misspelt field must stop the build instead of being skipped. The check covers the
    // exception's type, not its text.
    EXPECT_THROW(engine::TemplateLibrary::Build(bad, "bad.json", *scene, nullptr), engine::AssetError);
}

// Builds a small pile and returns a hash of every body's pose bits after 3 s.
uint64_t RunPile(PhysicsFixture&, engine::Scene& scene, engine::Application& app) {
    auto* ground = scene.CreateObject("Ground");
    ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vec3(20, 1, 20));
    std::vector<engine::SceneObject*> objs;
    for (int i = 0; i < 12; ++i) {
        auto* o = scene.CreateObject("B" + std::to_string(i));
        // Small, uneven offsets and different rotations make the bodies topple and collide in many
        // ways, so any dependence on order or leftover state has a chance to show. Heights run
        // from 0.3 to 5.25.
        o->GetTransform().SetPosition(Vec3(0.05f * (i % 3), 0.3f + 0.45f * i, 0.03f * (i % 2)));
        o->GetTransform().SetRotation(engine::math::Euler(Vec3(7.0f * i, 11.0f * i, 3.0f * i)));
        if (i % 2) o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.4f));
        else o->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        // Masses run from 1.0 to 2.1, so no two bodies respond alike.
        o->AddComponent<Rigidbody>()->SetMass(1.0f + 0.1f * i);
        objs.push_back(o);
    }
    app.StepFrames(180, kStep);
    // Each byte is mixed in by xor and then multiply, as in FNV-1a, with unsigned wraparound. The
    // result depends on byte order, so objs must be walked in creation order. The start value only
    // has to be the same in both runs.
    uint64_t h = 1469598103934665603ull;
    for (auto* o : objs) {
        const Vec3 p = o->GetTransform().Position();
        const engine::Quat q = o->GetTransform().Rotation();
        const float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        unsigned char bytes[sizeof(v)];
        // Copies the raw bits, so the smallest difference in a float changes the hash, even 0
        // against -0; there is no tolerance.
        std::memcpy(bytes, v, sizeof(v));
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

TEST_F(PhysicsBodies, SameInputsGiveBitIdenticalResults) {
    const uint64_t first = RunPile(*this, *scene, *app);
    // The second pile needs a new scene, world and clock. Built in the old ones, it would land
    // among the first pile's bodies and start from a different state.
    TearDown();
    SetUp();
    const uint64_t second = RunPile(*this, *scene, *app);
    // Compares two runs of the same process and no stored value, so a change in the solver may
    // alter the hash without failing here.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace physics_test
