// Contact and trigger callbacks: who hears them, which way the normal points, enter/stay/exit
// order, and objects leaving while touching.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vec3;

class PhysicsContacts : public PhysicsFixture {};

TEST_F(PhysicsContacts, NormalPointsFromTheOtherObjectTowardTheReceiver) {
    auto* ground = Ground();
    auto* ball = Ball("Ball", Vec3(0, 0.6f, 0), 0.25f);
    auto* gp = ground->AddComponent<ContactProbe>();
    auto* bp = ball->AddComponent<ContactProbe>();
    Steps(60);
    const auto* be = bp->First("enter");
    const auto* ge = gp->First("enter");
    ASSERT_NE(be, nullptr);
    ASSERT_NE(ge, nullptr);
    EXPECT_EQ(be->other, "Ground");
    EXPECT_EQ(ge->other, "Ball");
    EXPECT_GT(be->normal.y, 0.99f);   // from the ground up into the ball
    EXPECT_LT(ge->normal.y, -0.99f);  // from the ball down into the ground
    EXPECT_NEAR(be->point.y, 0.0f, 0.02f);
}

TEST_F(PhysicsContacts, ImpulseAndRelativeVelocityOfAFallingBall) {
    Ground();
    auto* ball = Ball("Ball", Vec3(0, 2.0f, 0), 0.25f, 2.0f);
    auto* bp = ball->AddComponent<ContactProbe>();
    float speed = 0;
    bp->onEvent = [&](const std::string& what, const engine::Collision*) {
        if (what == "enter" && speed == 0) speed = glm::length(ball->GetComponent<engine::Rigidbody>()->PreStepVelocity());
    };
    Steps(60);
    const auto* e = bp->First("enter");
    ASSERT_NE(e, nullptr);
    ASSERT_GT(speed, 4.0f);
    // The ground stands still: the relative velocity is minus the ball's, pointing up.
    EXPECT_NEAR(e->relativeVelocity.y, speed, 0.05f);
    // A dead stop (no bounce) takes about mass x speed, pushing the ball up.
    EXPECT_GT(e->impulse.y, 0.5f * 2.0f * speed);
    EXPECT_LT(e->impulse.y, 1.5f * 2.0f * speed);
}

TEST_F(PhysicsContacts, CompoundChildColliderReportsToItsObjectAndToTheBody) {
    auto* ground = Ground();
    auto* body = Object("Body", Vec3(0, 1.0f, 0));
    body->AddComponent<engine::Rigidbody>();
    auto* foot = Object("Foot", Vec3(0, 0.6f, 0), body);
    auto* footCol = foot->AddComponent<engine::BoxCollider>();
    footCol->SetSize(Vec3(0.3f, 0.2f, 0.3f));
    auto* head = Object("Head", Vec3(0, 1.4f, 0), body);
    head->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    auto* bodyProbe = body->AddComponent<ContactProbe>();
    auto* footProbe = foot->AddComponent<ContactProbe>();
    auto* headProbe = head->AddComponent<ContactProbe>();
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    Steps(90);
    ASSERT_NE(footProbe->First("enter"), nullptr);
    ASSERT_NE(bodyProbe->First("enter"), nullptr);
    EXPECT_EQ(bodyProbe->First("enter")->thisCollider, footCol);
    EXPECT_EQ(headProbe->Count("enter"), 0);  // the head never touched anything
    ASSERT_NE(groundProbe->First("enter"), nullptr);
    EXPECT_EQ(groundProbe->First("enter")->other, "Foot");
    // Both colliders rest on one body: the foot is what holds it up.
    EXPECT_NEAR(foot->GetTransform().Position().y, 0.1f, 0.03f);
}

TEST_F(PhysicsContacts, EnterOnceThenStayWhileRestingThenExitOnce) {
    auto* ground = Ground();
    auto* box = Box("Box", Vec3(0, 0.4f, 0), Vec3(0.5f));
    auto* bp = box->AddComponent<ContactProbe>();
    auto* gp = ground->AddComponent<ContactProbe>();
    Steps(120);  // lands and rests (a resting contact must not flicker)
    EXPECT_EQ(bp->Count("enter"), 1);
    EXPECT_EQ(bp->Count("exit"), 0);
    EXPECT_GT(bp->Count("stay"), 100);
    ASSERT_FALSE(bp->log.empty());
    EXPECT_EQ(bp->log.front().what, "enter");
    box->GetTransform().SetPosition(Vec3(0, 5, 0));  // game code moves it away: a teleport
    Steps(2);
    EXPECT_EQ(bp->Count("exit"), 1);
    EXPECT_EQ(gp->Count("exit"), 1);
    EXPECT_EQ(bp->log.back().what, "exit");
    EXPECT_EQ(bp->log.back().contacts, 0);
}

TEST_F(PhysicsContacts, DestroyedObjectGivesItsPartnersAnExitAndNothingMore) {
    auto* ground = Ground();
    auto* box = Box("Box", Vec3(0, 0.3f, 0), Vec3(0.5f));
    auto* gp = ground->AddComponent<ContactProbe>();
    bool destroyed = false;
    int boxAfter = 0;
    box->AddComponent<ContactProbe>()->onEvent = [&](const std::string&, const engine::Collision*) { boxAfter += destroyed; };
    Steps(30);
    ASSERT_EQ(gp->Count("enter"), 1);
    scene->Destroy(*box);
    destroyed = true;
    EXPECT_EQ(gp->Count("exit"), 1);  // at once, while the box still exists
    EXPECT_EQ(gp->log.back().other, "Box");
    Steps(10);
    EXPECT_EQ(gp->Count("exit"), 1);
    EXPECT_EQ(gp->log.back().what, "exit");
    EXPECT_EQ(boxAfter, 0);
    EXPECT_EQ(world->BodyCount(), 0u);
}

TEST_F(PhysicsContacts, CallbackMayDestroyTheOtherObjectAndSpawnBodies) {
    auto* ground = Ground();
    auto* ball = Ball("Ball", Vec3(0, 1.0f, 0), 0.2f);
    auto* gp = ground->AddComponent<ContactProbe>();
    // The ball's probe goes with the ball: count its events outside it.
    int ballEnters = 0, ballOthers = 0;
    ball->AddComponent<ContactProbe>()->onEvent = [&](const std::string& what, const engine::Collision*) {
        (what == "enter" ? ballEnters : ballOthers) += 1;
    };
    engine::SceneObject* spawned = nullptr;
    gp->onEvent = [&](const std::string& what, const engine::Collision* c) {
        if (what != "enter" || spawned) return;
        scene->Destroy(*c->sceneObject);
        spawned = Ball("Spawned", Vec3(3, 1.0f, 0), 0.2f);
    };
    Steps(60);
    ASSERT_NE(spawned, nullptr);
    // The ground was told of the ball's leaving; the ball heard nothing after it left.
    EXPECT_EQ(gp->Count("exit"), 1);
    EXPECT_LE(ballEnters, 1);
    EXPECT_EQ(ballOthers, 0);
    // The spawned ball lives in the world and lands.
    EXPECT_NEAR(spawned->GetTransform().Position().y, 0.2f, 0.03f);
    EXPECT_EQ(gp->Count("enter"), 2);
}

TEST_F(PhysicsContacts, DisabledColliderLeavesAndComesBackAsNewContact) {
    auto* ground = Ground();
    auto* box = Box("Box", Vec3(0, 0.25f, 0), Vec3(0.5f), 0);  // static, resting on the ground
    auto* mover = Ball("Ball", Vec3(0, 0.75f, 0), 0.25f);
    auto* bp = mover->AddComponent<ContactProbe>();
    (void)ground;
    Steps(20);
    ASSERT_GE(bp->Count("enter"), 1);
    const int enters = bp->Count("enter");
    box->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(bp->Count("exit"), 1);
    Steps(60);  // falls onto the ground instead
    EXPECT_EQ(bp->log.back().other, "Ground");
    EXPECT_EQ(bp->Count("enter"), enters + 1);
}

TEST_F(PhysicsContacts, TriggersReportOverlapsAndDoNotStopBodies) {
    auto* zone = Object("Zone", Vec3(0, 2, 0));
    auto* zc = zone->AddComponent<engine::BoxCollider>();
    zc->SetSize(Vec3(2, 1, 2));
    zc->SetIsTrigger(true);
    auto* zp = zone->AddComponent<ContactProbe>();
    auto* ball = Ball("Ball", Vec3(0, 4, 0), 0.2f);
    auto* bp = ball->AddComponent<ContactProbe>();
    auto* wall = Box("StaticBox", Vec3(0, 2, 0.8f), Vec3(0.2f), 0);  // static inside the zone
    (void)wall;
    Steps(90);
    EXPECT_EQ(zp->Count("trigger enter"), 1);
    EXPECT_GT(zp->Count("trigger stay"), 0);
    EXPECT_EQ(zp->Count("trigger exit"), 1);
    EXPECT_EQ(bp->Count("trigger enter"), 1);
    EXPECT_EQ(bp->Count("trigger exit"), 1);
    EXPECT_EQ(bp->Count("enter"), 0);
    EXPECT_EQ(zp->Count("enter"), 0);
    for (const auto& e : zp->log) EXPECT_EQ(e.other, "Ball");  // a static collider does not trigger
    EXPECT_LT(ball->GetTransform().Position().y, 0.0f);  // fell through (no ground)
}

TEST_F(PhysicsContacts, KinematicBodyInStaticTriggerTriggers) {
    auto* zone = Object("Zone", Vec3(0, 0, 0));
    auto* zc = zone->AddComponent<engine::SphereCollider>();
    zc->SetRadius(1);
    zc->SetIsTrigger(true);
    auto* zp = zone->AddComponent<ContactProbe>();
    auto* k = Box("Kinematic", Vec3(0, 0, 3), Vec3(0.2f), 1, true);
    auto* kp = k->AddComponent<ContactProbe>();
    Steps(2);
    EXPECT_EQ(zp->Count("trigger enter"), 0);
    k->GetTransform().SetPosition(Vec3(0, 0, 0.5f));
    Steps(2);
    EXPECT_EQ(zp->Count("trigger enter"), 1);
    EXPECT_EQ(kp->Count("trigger enter"), 1);
    k->SetActive(false);
    EXPECT_EQ(zp->Count("trigger exit"), 1);
}

TEST_F(PhysicsContacts, LayerMatrixCanStopTwoLayersColliding) {
    Ground(0, 9);
    auto* ignored = Ball("Ignored", Vec3(-1, 1, 0), 0.2f);
    ignored->SetLayer(8);
    auto* landed = Ball("Landed", Vec3(1, 1, 0), 0.2f);
    landed->SetLayer(7);
    engine::Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    Steps(60);
    EXPECT_LT(ignored->GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(landed->GetTransform().Position().y, 0.2f, 0.03f);
}

TEST_F(PhysicsContacts, IgnoreCollisionBetweenTwoColliders) {
    auto* ground = Ground();
    auto* a = Ball("A", Vec3(0, 1, 0), 0.2f);
    auto* b = Ball("B", Vec3(0, 3, 0), 0.2f);
    auto* bp = b->AddComponent<ContactProbe>();
    engine::Physics::IgnoreCollision(*a->GetComponent<engine::Collider>(), *b->GetComponent<engine::Collider>());
    (void)ground;
    Steps(120);
    // B falls through A and lies next to it on the ground.
    EXPECT_NEAR(b->GetTransform().Position().y, 0.2f, 0.03f);
    for (const auto& e : bp->log) EXPECT_NE(e.other, "A");
}

}  // namespace
}  // namespace physics_test
