// Ray casts and sphere overlaps: layer masks, triggers, order, buffer limits.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vec3;

// No test in this class steps the world, so queries must see colliders that were just created,
// moved to another layer or switched off.
class PhysicsQueries : public PhysicsFixture {
protected:
    // Three static walls along +Z at 2, 4 and 6 on layers 0, 6 and 9, and a trigger at 1.
    void SetUp() override {
        // The base must run first, since Box and Object create into its scene.
        PhysicsFixture::SetUp();
        const int layers[3] = {0, 6, 9};
        for (int i = 0; i < 3; ++i) {
            // Mass 0 keeps the walls free of a Rigidbody. At 0.2 thick, their near faces lie at z
            // = 1.9, 3.9 and 5.9.
            auto* w = Box("Wall" + std::to_string(layers[i]), Vec3(0, 0, 2.0f * (i + 1)), Vec3(2, 2, 0.2f), 0);
            w->SetLayer(layers[i]);
        }
        // Its near face is at 1 - 0.1 = 0.9, in front of all the walls, so a ray that accepts
        // triggers meets it first.
        auto* t = Object("Trigger", Vec3(0, 0, 1));
        auto* tc = t->AddComponent<engine::BoxCollider>();
        tc->SetSize(Vec3(2, 2, 0.2f));
        tc->SetIsTrigger(true);
    }
};

TEST_F(PhysicsQueries, RaycastHonoursLayerMaskAndTriggers) {
    struct Case {
        int mask;
        bool triggers;
        const char* expect;  // nullptr: no hit
        float distance;
    } cases[] = {
        {Physics::kAllLayers, true, "Trigger", 0.9f},
        {Physics::kAllLayers, false, "Wall0", 1.9f},
        {1 << 6, true, "Wall6", 3.9f},
        {1 << 9, false, "Wall9", 5.9f},
        {(1 << 6) | (1 << 9), false, "Wall6", 3.9f},
        {1 << 3, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose: distance must still come out in world units and
        // equal the hit point's z, not half of it.
        const bool got = Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 2), hit, 100, c.mask, c.triggers);
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << c.triggers);
        ASSERT_EQ(got, c.expect != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.sceneObject->Name(), c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);  // faces the ray's origin
        // The walls were built with mass 0, so there is no body to report.
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
}

TEST_F(PhysicsQueries, RaycastStopsAtMaxDistance) {
    // The nearest wall face is at 1.9, so 1.8 falls short and 2.0 reaches it. Triggers are off
    // because the one at 0.9 would answer both rays.
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 1.8f, Physics::kAllLayers, false));
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 2.0f, Physics::kAllLayers, false));
}

TEST_F(PhysicsQueries, RaycastAllAndNonAllocAreNearestFirst) {
    // Relies on the default mask and trigger setting, which must cover the three walls and the
    // trigger to give 4.
    auto all = Physics::RaycastAll(Vec3(0, 0, 0), Vec3(0, 0, 1), 100);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].sceneObject->Name(), "Trigger");
    EXPECT_EQ(all[3].sceneObject->Name(), "Wall9");
    // Three walls lie on the ray but only two fit: the nearest two must be kept, not just any two,
    // and the count is what was written.
    RaycastHit buf[2];
    const int n = Physics::RaycastNonAlloc(Vec3(0, 0, 0), Vec3(0, 0, 1), buf, 2, 100, Physics::kAllLayers, false);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(buf[0].sceneObject->Name(), "Wall0");
    EXPECT_EQ(buf[1].sceneObject->Name(), "Wall6");
}

TEST_F(PhysicsQueries, RaycastFindsTheChildColliderOfACompoundBody) {
    // Placed at x = 3, clear of the walls, which reach only to x = 1. The body itself has no
    // collider; its two children supply the shapes.
    auto* body = Object("Body", Vec3(3, 0, 0));
    body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* low = Object("Low", Vec3(3, -1, 0), body);
    low->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    auto* high = Object("High", Vec3(3, 1, 0), body);
    high->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    high->SetLayer(9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(3, 1, -5), Vec3(0, 0, 1), hit));
    // The hit names the child that owns the collider, while rigidbody names the body further up
    // the hierarchy.
    EXPECT_EQ(hit.sceneObject, high);
    EXPECT_EQ(hit.rigidbody, body->GetComponent<engine::Rigidbody>());
    ASSERT_TRUE(Physics::Raycast(Vec3(3, -1, -5), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.sceneObject, low);
    // The mask applies per collider: the low sphere is on layer 0.
    EXPECT_FALSE(Physics::Raycast(Vec3(3, -1, -5), Vec3(0, 0, 1), 100, 1 << 9));
}

TEST_F(PhysicsQueries, OverlapSphereFillsTheBufferNearestFirstAndStopsAtItsSize) {
    std::vector<engine::SceneObject*> balls;
    for (int i = 0; i < 5; ++i) {
        // Centres run from x = 10 to 11.2 in creation order, so balls[i] is also the i-th nearest
        // to the query centre.
        auto* b = Ball("B" + std::to_string(i), Vec3(10 + 0.3f * i, 0, 0), 0.1f, 0);
        b->SetLayer(9);
        balls.push_back(b);
    }
    // It is 0.3 from the centre, exactly as far as B1. That tie is why the order is checked only
    // for the layer 9 mask, which leaves this ball out.
    auto* other = Ball("OtherLayer", Vec3(10, 0.3f, 0), 0.1f, 0);
    other->SetLayer(6);
    engine::Collider* buf[8] = {};
    struct Case {
        int size;
        int mask;
        int expect;
    } cases[] = {{8, 1 << 9, 5}, {2, 1 << 9, 2}, {1, 1 << 9, 1}, {8, Physics::kAllLayers, 6}, {8, 1 << 4, 0}, {0, 1 << 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " mask " << c.mask);
        // The farthest ball's surface is 1.2 - 0.1 = 1.1 away, within 1.35, so only mask and
        // buffer size limit the count. A size of 0 gives 0.
        const int n = Physics::OverlapSphereNonAlloc(Vec3(10, 0, 0), 1.35f, buf, c.size, c.mask);
        EXPECT_EQ(n, c.expect);
        if (c.mask == (1 << 9)) {
            for (int i = 0; i < n; ++i) EXPECT_EQ(&buf[i]->GetSceneObject(), balls[static_cast<size_t>(i)]);
        }
    }
    // Touching the surface counts, the centre does not have to be inside.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3(10, 0, -0.5f), 0.41f, buf, 8, 1 << 9), 1);
    // B0's surface is 0.5 - 0.1 = 0.4 from this centre, so 0.41 reaches it and 0.39 does not. B1's
    // is about 0.48 away and stays out of both.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3(10, 0, -0.5f), 0.39f, buf, 8, 1 << 9), 0);
}

TEST_F(PhysicsQueries, OverlapSkipsTriggersWhenAsked) {
    engine::Collider* buf[4];
    // The sphere spans z = 0.5 to 1.5 and the first wall begins at 1.9, so the trigger is the only
    // candidate.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3(0, 0, 1), 0.5f, buf, 4, Physics::kAllLayers, true), 1);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3(0, 0, 1), 0.5f, buf, 4, Physics::kAllLayers, false), 0);
}

TEST_F(PhysicsQueries, DisabledBodyCollisionsAnswerNoQueries) {
    auto* b = Ball("Quiet", Vec3(-5, 0, 0), 0.5f);
    auto* rb = b->GetComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    EXPECT_TRUE(Physics::Raycast(Vec3(-5, 0, -3), Vec3(0, 0, 1)));
    // Takes effect at once, with no step between. The ray is the one that just hit, and the sphere
    // below lies inside the ball, so both would succeed if the collider still answered.
    rb->SetDetectCollisions(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(-5, 0, -3), Vec3(0, 0, 1)));
    engine::Collider* buf[2];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3(-5, 0, 0), 0.1f, buf, 2), 0);
}

}  // namespace
}  // namespace physics_test
