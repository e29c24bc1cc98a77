// The active ragdoll: standing, following the animation, losing balance to hits, getting up,
// dying, modes, teleport, pooling, and its parts as ordinary colliders.
#include <cstdio>
#include <cstring>

#include "RagdollFixture.h"

namespace ragdoll_test {
namespace {

using engine::BehaviourState;
using engine::RagdollMode;
using engine::RagdollState;

// Adds a repeatable knock to the shared fixture. Tests count in physics steps, 60 to a second of
// game time, so Steps(30) is half a second.
class RagdollRig : public RagdollFixture {
protected:
    // Knocks a fresh fighter over and lets it get up; a hash of every part's pose bits.
    uint64_t RunKnock() {
        Spawn();
        Knock(Vec3(0, 3, 18));
        Steps(240);
        // Every byte is mixed in by xor and then multiply, so both its value and its place in the
        // sequence affect the result.
        uint64_t h = 1469598103934665603ull;
        for (auto& m : rig->Muscles()) {
            const Vec3 p = m.Body()->Position();
            const Quat q = m.Body()->Rotation();
            // The pose is copied to plain floats and hashed as raw bytes, so a difference in the
            // last bit of one number changes the hash. A comparison with a tolerance would hide
            // it.
            const float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
            unsigned char bytes[sizeof(v)];
            std::memcpy(bytes, v, sizeof(v));
            for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
        }
        return h;
    }
};

TEST_F(RagdollRig, StandsStillForAMinuteOfGameTime) {
    Spawn();
    // Half a second to settle, so that the first sag onto the feet is not counted as drift.
    Steps(30);
    const Vec3 start = rig->HipsCenter();
    float drift = 0, jitter = 0;
    Vec3 last = start;
    bool balanced = true;
    for (int i = 0; i < 60 * 60; ++i) {
        Steps(1);
        const Vec3 h = rig->HipsCenter();
        // Drift is measured from the start and jitter from the previous step: a slow creep shows
        // in the first, shaking in the second.
        drift = std::max(drift, glm::length(h - start));
        jitter = std::max(jitter, glm::length(h - last));
        last = h;
        balanced = balanced && behaviour->State() == BehaviourState::Puppet;
    }
    std::printf("[ figures  ] standing 60 s: hips max drift %.6f m, max step-to-step move %.6f m, height %.4f m\n", drift,
                jitter, last.y);
    EXPECT_TRUE(balanced);
    EXPECT_LT(drift, 0.05f);
    EXPECT_LT(jitter, 0.01f);
    EXPECT_NEAR(last.y, 0.95f, 0.05f);
}

TEST_F(RagdollRig, MusclesFollowTheAnimatedPose) {
    Spawn();
    struct Case {
        const char* bone;
        float degrees;
    } cases[] = {{"RUpperArm", -90}, {"LForeArm", -60}, {"LCalf", 50}, {"Head", 30}, {"Spine", 20}};
    // Only the animated targets are turned. The bodies have to be brought there by their muscles.
    for (const Case& c : cases) rig->GetMuscle(c.bone)->Target()->SetLocalRotation(engine::math::Euler(Vec3(c.degrees, 0, 0)));
    Steps(90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bone);
        // Angle is in radians, so the tolerance of 0.1 is a little under 6 degrees.
        EXPECT_NEAR(rig->GetMuscle(c.bone)->Angle(), c.degrees * engine::math::kDeg2Rad, 0.1f);
    }
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    // Back to the rest pose.
    for (const Case& c : cases) rig->GetMuscle(c.bone)->Target()->SetLocalRotation(Quat(1, 0, 0, 0));
    Steps(90);
    for (const Case& c : cases) EXPECT_NEAR(rig->GetMuscle(c.bone)->Angle(), 0.0f, 0.1f) << c.bone;
}

TEST_F(RagdollRig, AngularLimitsBoundTheJointsWhileOnAndAlwaysWhenLoose) {
    Spawn();
    auto* knee = rig->GetMuscle("RCalf");
    knee->Target()->SetLocalRotation(engine::math::Euler(Vec3(-40, 0, 0)));  // bent the wrong way
    Steps(60);
    // The target asks for -40 degrees, but the limit must stop the knee near straight: -0.05 rad
    // is about -3 degrees. With limits off, the same target is reached at about -0.7 rad.
    EXPECT_GT(knee->Angle(), -0.05f);
    rig->SetAngularLimits(false);
    Steps(60);
    EXPECT_NEAR(knee->Angle(), -40 * engine::math::kDeg2Rad, 0.1f);
    // Loose, the joints keep to their range whatever the flag says.
    behaviour->SetCanGetUp(false);
    // Getting up is barred above, so the rig is still loose when the knee is read half a second
    // later.
    Knock(Vec3(0, 2, 15));
    Steps(30);
    EXPECT_GT(knee->Angle(), -0.05f);
}

TEST_F(RagdollRig, HardHitUnpinsAndPlaysTheLoseBalanceEvents) {
    Spawn();
    behaviour->SetLoseBalanceEvents({engine::RagdollAnimatorEvent{"Fall", 0.1f, 0, -1.0f}});
    int lost = 0;
    behaviour->OnLoseBalance.Subscribe(this, [&] { ++lost; });
    Steps(30);
    engine::Muscle* spine = rig->GetMuscle("Spine");
    spine->Part()->GetComponent<engine::MuscleHitReceiver>()->Hit(10, Vec3(0, 0, 20), spine->Body()->WorldCenterOfMass());
    // No step runs between the hit and these checks, so the state change, the event and the
    // animation callback must all happen inside Hit.
    EXPECT_EQ(behaviour->State(), BehaviourState::Unpinned);
    EXPECT_EQ(lost, 1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], "Fall");
    EXPECT_GT(SecondsToStand(6), 0.0f);
    EXPECT_LT(lowestHips, 0.5f);
    EXPECT_GT(rig->HipsCenter().z, 0.3f);  // knocked the way the hit pushed
    // The handler holds a reference to the local counter, so it is removed before that counter
    // goes out of scope.
    behaviour->OnLoseBalance.Unsubscribe(this);
}

TEST_F(RagdollRig, LightHitWobblesButStaysUp) {
    Spawn();
    Steps(30);
    engine::Muscle* arm = rig->GetMuscle("LForeArm");
    arm->Part()->GetComponent<engine::MuscleHitReceiver>()->Hit(3, Vec3(0, 0, 3), arm->Body()->WorldCenterOfMass());
    // Read before any step, because the loss wears off: a hit of 3 costs 0.3 here, and two seconds
    // later the loss must be exactly zero.
    EXPECT_NEAR(behaviour->PinLoss(), 0.3f, 1e-5f);
    Steps(120);
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    EXPECT_EQ(behaviour->PinLoss(), 0.0f);
    EXPECT_NEAR(HipsHeight(), 0.95f, 0.05f);
}

TEST_F(RagdollRig, GetsUpFrontOrBackByHowItLandedWithinBoundedTime) {
    struct Case {
        float yaw;
        float push;  // along world Z
        // Facing decides the outcome, not world direction. A push along +Z throws a fighter with
        // yaw 0 onto its front, but one turned by 180 degrees onto its back, so the expected names
        // swap.
        const char* expect;
    } cases[] = {{0, 25, "GetUpFront"}, {0, -25, "GetUpBack"}, {180, -25, "GetUpFront"}, {180, 25, "GetUpBack"}};
    for (const Case& c : cases) {
        // Each case gets a fresh world, so the played list and the lowest hip height start clean.
        SetUp();
        Spawn(Vec3(0), c.yaw);
        Steps(30);
        Knock(Vec3(0, 2, c.push));
        const float seconds = SecondsToStand(8);
        const float down = lowestHips;
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " push " << c.push);
        std::printf("[ figures  ] knocked (yaw %g, push %g): lying hips %.3f m, balanced again after %.2f s, %s\n", c.yaw,
                    c.push, down, seconds, behaviour->LastGetUpState().c_str());
        EXPECT_LT(down, 0.5f);
        // SecondsToStand returns -1 when time runs out, so a positive value also means the fighter
        // did get up.
        ASSERT_GT(seconds, 0.0f);
        EXPECT_EQ(behaviour->LastGetUpState(), c.expect);
        ASSERT_FALSE(played.empty());
        // Other animations may have been recorded earlier in the fall, so only the last one is
        // compared.
        EXPECT_EQ(played.back(), c.expect);
        Steps(30);
        EXPECT_NEAR(HipsHeight(), 0.95f, 0.06f);
        EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
        // It stands where it fell, and the animated root came along.
        EXPECT_NEAR(rig->TargetRoot()->GetTransform().Position().z, rig->HipsCenter().z, 0.1f);
        // The fighter must have been carried well away from its start, otherwise the check that
        // the root came along would pass without it moving.
        EXPECT_GT(std::fabs(rig->HipsCenter().z), 0.5f);
        TearDown();
    }
    // The last pass ended with TearDown, so one more SetUp leaves a world for the framework's own
    // TearDown.
    SetUp();
}

TEST_F(RagdollRig, GetsUpOnTheFloorNotOnALooseBodyLyingUnderIt) {
    // A thrown ball lies where the fighter falls. Standing up on it would lift the fighter off the
    // floor and the ball would roll away under it; the floor is what it stands up on.
    Spawn();
    Steps(30);
    Ball("Ball", Vec3(0, 0.1f, 2.9f), 0.1f, 2);
    Knock(Vec3(0, 2, 25));
    ASSERT_GT(SecondsToStand(8), 0.0f);
    // Taking the ball for the floor would lift the root past this tolerance, since even the centre
    // of the ball starts at 0.1.
    EXPECT_NEAR(rig->TargetRoot()->GetTransform().Position().y, 0.0f, 0.06f) << "the animated root stands on the floor";
    Steps(30);
    EXPECT_NEAR(HipsHeight(), 0.95f, 0.06f);
}

TEST_F(RagdollRig, GetsUpBesideAGapItsHipsHangOver) {
    // The fallen body bridges a gap in the floor with nothing under its hips (as a body draped
    // over the arena's edge): it stands up on the floor beside the gap instead of lying for good.
    Spawn();
    Steps(30);
    Knock(Vec3(0, 2, 25));
    Steps(50);
    // The floor may only be swapped while the body is still down. If it were already getting up,
    // the gap would not be under lying hips.
    ASSERT_EQ(behaviour->State(), BehaviourState::Unpinned);
    const float z = rig->HipsCenter().z;
    engine::SceneObject* floor = scene->Find("Ground");
    ASSERT_NE(floor, nullptr);
    scene->DestroyImmediate(*floor);
    // Each box is 20 long and centred 10.15 from the hips, so its near edge is 0.15 away and the
    // gap is 0.3 wide. The tops are at y 0, level with the old floor.
    Box("Near", Vec3(0, -0.5f, z - 0.15f - 10), Vec3(40, 1, 20), 0);
    Box("Far", Vec3(0, -0.5f, z + 0.15f + 10), Vec3(40, 1, 20), 0);
    ASSERT_GT(SecondsToStand(8), 0.0f);
    Steps(30);
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    EXPECT_NEAR(HipsHeight(), 0.95f, 0.1f);
    // A fighter standing over the middle of the gap would still be within 0.1 of the old hip
    // position.
    EXPECT_GT(std::fabs(rig->HipsCenter().z - z), 0.1f) << "it stands on the floor, not over the gap";
}

TEST_F(RagdollRig, StaysDownWhenItMayNotGetUp) {
    Spawn();
    behaviour->SetCanGetUp(false);
    Knock(Vec3(0, 2, 20));
    // Six seconds is also the time allowed below for standing up, so staying down here is the work
    // of the flag and not of a slow recovery.
    Steps(6 * 60);
    EXPECT_EQ(behaviour->State(), BehaviourState::Unpinned);
    EXPECT_LT(HipsHeight(), 0.5f);
    behaviour->SetCanGetUp(true);
    EXPECT_GT(SecondsToStand(6), 0.0f);
}

TEST_F(RagdollRig, KilledRigGoesLimpForGoodUntilRevived) {
    Spawn();
    Steps(30);
    rig->Kill();
    EXPECT_EQ(rig->State(), RagdollState::Dead);
    EXPECT_EQ(behaviour->State(), BehaviourState::Unpinned);
    // Getting up was never barred in this test, so staying down for eight seconds has to come from
    // the dead state.
    Steps(8 * 60);
    EXPECT_EQ(behaviour->State(), BehaviourState::Unpinned);
    EXPECT_LT(HipsHeight(), 0.5f);
    // What a pool does before the next spawn: alive, kinematic, placed.
    rig->SetState(RagdollState::Alive);
    rig->SetMode(RagdollMode::Kinematic);
    // Teleport is what brings the behaviour back to Puppet, checked here before any step runs.
    rig->Teleport(Vec3(0, 0, 2), Quat(1, 0, 0, 0));
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    Steps(5);
    // A kinematic rig is placed on the animated pose, so a millimetre is enough. Once active,
    // physics holds it up and 5 cm is allowed.
    EXPECT_NEAR(HipsHeight(), 0.95f, 1e-3f);
    rig->SetMode(RagdollMode::Active);
    Steps(120);
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    EXPECT_NEAR(HipsHeight(), 0.95f, 0.05f);
    EXPECT_NEAR(rig->HipsCenter().z, 2.0f, 0.05f);
}

TEST_F(RagdollRig, FrozenRigHoldsItsPoseUntilAliveAgain) {
    Spawn();
    behaviour->SetCanGetUp(false);
    Knock(Vec3(0, 3, 10));
    // Twelve steps are 0.2 s, so the body is still moving when it is frozen. Holding a body that
    // already lay still would show nothing.
    Steps(12);  // mid-fall
    rig->SetState(RagdollState::Frozen);
    const Vec3 held = rig->HipsCenter();
    Steps(60);
    EXPECT_LT(glm::length(rig->HipsCenter() - held), 1e-4f);
    rig->SetState(RagdollState::Alive);
    Steps(60);
    EXPECT_LT(HipsHeight(), held.y - 0.2f);  // falls on from where it was held
}

TEST_F(RagdollRig, KinematicFollowsTheAnimationAndDisabledTakesCollisionsAway) {
    Spawn();
    rig->SetMode(RagdollMode::Kinematic);
    // Moving the root and turning one arm covers both the whole figure and a single bone. The loop
    // below then compares every part with its target.
    rig->TargetRoot()->GetTransform().SetPosition(Vec3(0, 0, 1));
    rig->GetMuscle("RUpperArm")->Target()->SetLocalRotation(engine::math::Euler(Vec3(-90, 0, 0)));
    Steps(3);
    Vec3 tp, pp;
    Quat tq;
    for (int i = 0; i < engine::Ragdoll::kPartCount; ++i) {
        ASSERT_TRUE(rig->TargetPose(i, tp, tq));
        pp = rig->Muscles()[static_cast<size_t>(i)].Part()->GetTransform().Position();
        EXPECT_LT(glm::length(tp - pp), 1e-4f) << rig->Muscles()[static_cast<size_t>(i)].Name();
    }
    const Vec3 head = rig->GetMuscle("Head")->Body()->WorldCenterOfMass();
    // The ray starts 2 m behind the head and runs 4 m along +Z. The mask 1 << 9 selects layer 9,
    // which the fixture gives to the parts, so other layers cannot answer.
    EXPECT_TRUE(engine::Physics::Raycast(head - Vec3(0, 0, 2), Vec3(0, 0, 1), 4, 1 << 9));
    rig->SetMode(RagdollMode::Disabled);
    Steps(2);
    // The head position was stored earlier, so the same ray is cast in all three modes and only
    // the colliders differ.
    EXPECT_FALSE(engine::Physics::Raycast(head - Vec3(0, 0, 2), Vec3(0, 0, 1), 4, 1 << 9));
    rig->SetMode(RagdollMode::Active);
    Steps(2);
    EXPECT_TRUE(engine::Physics::Raycast(head - Vec3(0, 0, 2), Vec3(0, 0, 1), 4, 1 << 9));
}

TEST_F(RagdollRig, TeleportMovesTheRigWithItsTarget) {
    Spawn();
    Knock(Vec3(0, 2, 20));
    Steps(30);
    // Teleporting a fallen fighter has to undo the fall as well: it is balanced again at once,
    // without going through a get-up.
    rig->Teleport(Vec3(0, 0, -4), engine::math::Euler(Vec3(0, 180, 0)));
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    EXPECT_NEAR(rig->TargetRoot()->GetTransform().Position().z, -4.0f, 1e-5f);
    Steps(60);
    EXPECT_NEAR(rig->HipsCenter().z, -4.0f, 0.05f);
    EXPECT_NEAR(HipsHeight(), 0.95f, 0.05f);
    // Facing -Z now: the left arm is on the +X side.
    EXPECT_GT(rig->GetMuscle("LUpperArm")->Body()->WorldCenterOfMass().x, 0.1f);
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
}

TEST_F(RagdollRig, PartsAreOrdinaryCollidersOnTheirLayerAndTag) {
    Spawn(Vec3(0), 0, "EnemyBodyPart");
    auto* head = rig->GetMuscle("Head")->Part();
    EXPECT_EQ(head->Layer(), 9);
    EXPECT_EQ(head->Tag(), "EnemyBodyPart");
    auto* probe = head->AddComponent<physics_test::ContactProbe>();
    std::vector<physics_test::ContactProbe*> parts;
    // The head has its own probe for the ball. The other parts are collected here for the contact
    // check at the end.
    for (auto& m : rig->Muscles())
        if (m.Part() != head) parts.push_back(m.Part()->AddComponent<physics_test::ContactProbe>());
    Ball("Ball", Vec3(0, 2.3f, 0.02f), 0.1f, 0.5f);
    Steps(40);
    ASSERT_NE(probe->First("enter"), nullptr);
    EXPECT_EQ(probe->First("enter")->other, "Ball");
    EXPECT_LT(probe->First("enter")->normal.y, -0.3f);  // from the ball above, down toward the head
    engine::Collider* found[16];
    // The buffer has room for 16, so a surplus collider would raise the count above 11 instead of
    // being cut off.
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc(rig->HipsCenter(), 1.6f, found, 16, 1 << 9), 11);
    // Knocked over, its parts touch the ground but never each other.
    Knock(Vec3(0, 2, 20));
    Steps(120);
    // A part that touched another would have logged that part's name, which is neither of the two
    // allowed.
    for (auto* p : parts)
        for (const auto& e : p->log) EXPECT_TRUE(e.other == "Ground" || e.other == "Ball") << e.other;
}

TEST_F(RagdollRig, ComesBackWholeFromThePool) {
    Spawn();
    Knock(Vec3(0, 2, 20));
    Steps(60);
    fighter->SetActive(false);
    Steps(10);
    // The ground is still in the scene and does not add to this count, so anything above zero
    // would be a body the fighter left behind.
    EXPECT_EQ(world->BodyCount(), 0u);
    // Mode and place are set while the fighter is inactive, so it returns upright at the new spot
    // instead of in its fallen pose.
    rig->SetMode(RagdollMode::Kinematic);
    rig->Teleport(Vec3(0, 0, 1), Quat(1, 0, 0, 0));
    fighter->SetActive(true);
    Steps(5);
    rig->SetMode(RagdollMode::Active);
    Steps(120);
    EXPECT_EQ(behaviour->State(), BehaviourState::Puppet);
    EXPECT_NEAR(HipsHeight(), 0.95f, 0.05f);
    EXPECT_NEAR(rig->HipsCenter().z, 1.0f, 0.05f);
    for (auto& m : rig->Muscles()) {
        // A negative parent index marks a part with nothing to hang from. Every other part needs
        // its joint back, or the limbs would fall apart once active.
        if (m.ParentIndex() >= 0) {
            EXPECT_TRUE(m.HasJoint()) << m.Name();
        }
    }
}

TEST_F(RagdollRig, MappingWeightShowsTheAnimatedPose) {
    Spawn();
    Steps(10);
    for (auto& m : rig->Muscles()) m.props.mappingWeight = 0;
    behaviour->SetCanGetUp(false);
    Knock(Vec3(0, 2, 20));
    Steps(60);
    // The bodies lie on the ground; the parts show the standing animation.
    EXPECT_LT(rig->HipsCenter().y, 0.5f);
    Vec3 tp;
    Quat tq;
    rig->TargetPose(engine::Ragdoll::kHips, tp, tq);
    EXPECT_LT(glm::length(rig->GetMuscle("Hips")->Part()->GetTransform().Position() - tp), 1e-3f);
    // The argument is a single float, for which glm::length gives the absolute value.
    EXPECT_LT(glm::length(rig->GetMuscle("Head")->Part()->GetTransform().Position().y - 1.53f), 0.02f);
}

TEST_F(RagdollRig, KnockAndGetUpAreBitIdenticalAcrossRuns) {
    const uint64_t a = RunKnock();
    // The second run needs a new world, because the first fighter would otherwise still be lying
    // in it and could change the contacts.
    TearDown();
    SetUp();
    EXPECT_EQ(a, RunKnock());
}

}  // namespace
}  // namespace ragdoll_test
