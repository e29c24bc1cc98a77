/*
 * Drives an Animator over a tiny hand-built hierarchy of hips, spine, head and arm, with clips so
 * simple that the expected angles can be worked out by hand. The fixture creates the objects,
 * registers the clips and then builds the controller from the JSON above it. A test typically sets
 * parameters or asks for a state, advances time with Step, and reads back the arm's X angle or the
 * name of the current state. Two tests run whole application frames instead, as they depend on the
 * engine clock or on destruction at the end of a frame. The look-at tests at the end measure how
 * far spine and head turn about the vertical axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationTestKit.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using animtest::AngleX;
using engine::Animator;
using engine::Vec3;

namespace {

// Base layer: poses A (arm at 0), B (+90), C (-90), a 1 s ramp of the arm from 0 to 100 degrees
// with an event halfway, blends; an upper layer masked to the arm.
const char* kController = R"({
  "name": "Test",
  "parameters": [
    { "name": "Go", "type": "Trigger" }, { "name": "Ready", "type": "Bool" },
    { "name": "Mode", "type": "Int" }, { "name": "Mix", "type": "Float", "default": 0 } ],
  "layers": [
    { "name": "Base", "defaultState": "A",
      "states": [
        { "name": "A", "clip": "A", "loop": true,
          "transitions": [ { "to": "B", "conditions": [ { "parameter": "Go" }, { "parameter": "Ready" } ], "duration": 0.4 } ] },
        { "name": "B", "clip": "B", "loop": true },
        { "name": "C", "clip": "C", "loop": true },
        { "name": "Ramp", "clip": "Ramp", "transitions": [ { "to": "A", "exitTime": 1, "duration": 0 } ] },
        { "name": "LoopOut", "clip": "Ramp", "loop": true, "transitions": [ { "to": "C", "exitTime": 2.5, "duration": 0 } ] },
        { "name": "Spin", "clip": "Ramp", "loop": true },
        { "name": "Hold", "clip": "Ramp" },
        { "name": "Fast", "clip": "Ramp", "speed": 2, "loop": true },
        { "name": "Blend", "loop": true,
          "blend": { "parameter": "Mix", "clips": [ { "clip": "Neg", "threshold": -1 }, { "clip": "Pos", "threshold": 1 } ] } },
        { "name": "Pick", "loop": true,
          "blend": { "parameter": "Mode", "clips": [ { "clip": "A", "threshold": 0 }, { "clip": "B", "threshold": 1 }, { "clip": "C", "threshold": 2 } ] } }
      ],
      "anyState": [ { "to": "C", "conditions": [ { "parameter": "Mode", "mode": "Equals", "threshold": 7 } ], "duration": 0 } ] },
    { "name": "Upper", "weight": 0.5, "mask": ["Arm"], "ikPass": true, "defaultState": "Lift",
      "states": [ { "name": "Lift", "clip": "Lift", "loop": true }, { "name": "Empty" } ] }
  ] })";

struct AnimatorFixture : ::testing::Test {
    engine::Scene scene;
    // Must stay below the scene: members are built in declaration order, and the application is
    // constructed from the scene. Destruction runs the other way, so the application goes first.
    engine::Application app{scene};
    // Kept as a member because some tests build a second controller from the same clips.
    animtest::ClipSet clips;
    engine::SceneObject* root = nullptr;
    engine::Transform* spine = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* arm = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        // The clock is static and outlives a test. One test sets the time scale to 0, so the clock
        // is reset both before and after.
        engine::Time::Reset();
        clips.Add(animtest::Pose("A", {{"Arm", {0, 0, 0}}, {"Spine", {0, 0, 0}}}));
        clips.Add(animtest::Pose("B", {{"Arm", {90, 0, 0}}}));
        clips.Add(animtest::Pose("C", {{"Arm", {-90, 0, 0}}}));
        clips.Add(animtest::Pose("Neg", {{"Arm", {-60, 0, 0}}}));
        clips.Add(animtest::Pose("Pos", {{"Arm", {60, 0, 0}}}));
        // Lift turns the spine as well as the arm. The upper layer's mask names just the arm, so a
        // spine that moves means the mask leaked.
        clips.Add(animtest::Pose("Lift", {{"Arm", {90, 0, 0}}, {"Spine", {90, 0, 0}}}));
        // One second for 100 degrees makes the arm angle 100 times the wrapped normalized time:
        // 0.25 reads as 25 degrees. The event "Half" lies at 0.5 s.
        clips.Add(animtest::Ramp("Ramp", "Arm", 0, 100, 1.0f, {{0.5f, "Half"}}));
        root = scene.CreateObject("Fighter");
        auto* hips = scene.CreateObject("Hips", root);
        hips->GetTransform().SetLocalPosition({0, 1, 0});
        auto* spineObj = scene.CreateObject("Spine", hips);
        spineObj->GetTransform().SetLocalPosition({0, 0.2f, 0});
        auto* headObj = scene.CreateObject("Head", spineObj);
        // The head sits straight above the spine, so a spine turning about the vertical axis does
        // not move it. The direction to a look-at target then stays the same, and the expected
        // yaws come out as round numbers.
        headObj->GetTransform().SetLocalPosition({0, 0.5f, 0});
        auto* armObj = scene.CreateObject("Arm", spineObj);
        armObj->GetTransform().SetLocalPosition({0.2f, 0.4f, 0});
        spine = &spineObj->GetTransform();
        head = &headObj->GetTransform();
        arm = &armObj->GetTransform();
        animator = root->AddComponent<Animator>();
        animator->SetController(animtest::Controller(kController, clips));
        animator->SetLayerWeight(1, 0);  // most tests look at the base layer alone
    }
    void TearDown() override { engine::Time::Reset(); }

    // Measured in the arm's local space, so a turn of its parent, the spine, does not show up
    // here.
    float ArmAngle() const { return AngleX(arm->LocalRotation()); }
    // Finds the name by trying each state of the controller in turn with IsName. A state added to
    // the JSON must be added to this list too, or it is reported as "?".
    std::string Current(int i_Layer = 0) const {
        for (const char* name : {"A", "B", "C", "Ramp", "LoopOut", "Spin", "Hold", "Fast", "Blend", "Pick", "Lift", "Empty"})
            if (animator->GetCurrentAnimatorStateInfo(i_Layer).IsName(name)) return name;
        return "?";
    }
};

// Records what a state behaviour hears.
struct StateProbe : engine::AnimatorStateBehaviour {
    // Points at a vector owned by the test. It has to be set before the probed state is entered or
    // left, since both handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Counted apart from the log, so that the log holds nothing but the order of enters and exits.
    int updates = 0;
    void OnStateEnter(Animator&, const engine::AnimatorStateInfo&, int) override { log->push_back("Enter " + name); }
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const engine::AnimatorStateInfo&, int) override { log->push_back("Exit " + name); }
};

// The transition from A to B needs both "Go" and "Ready". A trigger must survive the steps in
// which the other condition fails, and be cleared by the step that starts the transition.
TEST_F(AnimatorFixture, TriggerWaitsForEveryConditionAndIsConsumedByTheTransition) {
    animator->Step(0.1f);
    animator->SetTrigger("Go");
    animator->Step(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));  // "Ready" is still false
    EXPECT_TRUE(animator->GetBool("Go"));        // so the trigger stays set

    animator->SetBool("Ready", true);
    animator->Step(0.1f);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    EXPECT_EQ(Current(), "A");  // the state being left stays current during the fade
    EXPECT_FALSE(animator->GetBool("Go"));

    // Longer than the whole 0.4 s fade, so the fade ends here no matter how much of it the
    // previous step had already covered.
    animator->Step(0.41f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "B");
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "B");  // no second transition: the trigger was used up
}

TEST_F(AnimatorFixture, CrossFadeWeightGrowsLinearlyOverItsFixedDuration) {
    animator->Step(0.1f);
    EXPECT_NEAR(ArmAngle(), 0.0f, 1e-3f);
    animator->CrossFadeInFixedTime("B", 0.4f);
    // The blend from 0 to 90 degrees gains a quarter for each 0.1 s of the 0.4 s fade: 90 * 0.1 /
    // 0.4 = 22.5.
    const float expected[] = {22.5f, 45.0f, 67.5f, 90.0f};
    for (float e : expected) {
        animator->Step(0.1f);
        EXPECT_NEAR(ArmAngle(), e, 0.05f);
    }
    // The fourth step brings the elapsed time to the full duration, and the fade has to end in
    // that same step rather than one later.
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "B");
}

TEST_F(AnimatorFixture, InterruptedFadeStartsFromWhatTheLayerShowed) {
    animator->Step(0.1f);
    animator->CrossFadeInFixedTime("B", 0.4f);
    animator->Step(0.2f);  // halfway: 45 degrees
    ASSERT_NEAR(ArmAngle(), 45.0f, 0.05f);
    animator->CrossFadeInFixedTime("C", 0.4f);
    // A step of zero evaluates the pose without moving time on, which shows the new fade at weight
    // 0. That must equal the 45 degrees seen just before the interruption.
    animator->Step(0.0f);
    EXPECT_NEAR(ArmAngle(), 45.0f, 0.05f);  // no jump
    animator->Step(0.2f);
    // Halfway from the held 45 degrees to C's -90: (45 - 90) / 2 = -22.5.
    EXPECT_NEAR(ArmAngle(), (45.0f - 90.0f) / 2, 0.05f);
    animator->Step(0.2f);
    EXPECT_NEAR(ArmAngle(), -90.0f, 0.05f);
    EXPECT_EQ(Current(), "C");
}

TEST_F(AnimatorFixture, CrossFadeToTheStateAlreadyFadingInIsIgnored) {
    animator->CrossFadeInFixedTime("B", 0.4f);
    animator->Step(0.2f);
    // If this call restarted the fade, the last step would end halfway from 45 to 90 degrees, at
    // 67.5, with the transition still running.
    animator->CrossFadeInFixedTime("B", 0.4f);
    animator->Step(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.05f);
}

TEST_F(AnimatorFixture, ExitTimeStartsTheTransitionWhenReached) {
    animator->Play("Ramp");
    animator->Step(0.5f);
    animator->Step(0.4f);
    EXPECT_EQ(Current(), "Ramp");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f, 1e-4f);
    // Takes the normalized time from 0.9 to 1.1, past the exit time of 1. The transition has
    // duration 0, so A is current within this same step.
    animator->Step(0.2f);
    EXPECT_EQ(Current(), "A");

    // On a looping state an exit time beyond 1 waits for the loops it counts.
    animator->Play("LoopOut");
    // Four half-second steps make two full passes, 2.0, which is still short of the exit time 2.5.
    for (int i = 0; i < 4; ++i) animator->Step(0.5f);
    EXPECT_EQ(Current(), "LoopOut");
    // Lands on 2.5 exactly, so reaching the exit time is enough; it need not be exceeded.
    animator->Step(0.5f);
    EXPECT_EQ(Current(), "C");
}

// Normalized time keeps counting passes, while the pose either wraps round or stops at the clip's
// end.
TEST_F(AnimatorFixture, NormalizedTimeCountsLoopsWhileThePoseWrapsOrHolds) {
    struct Case {
        const char* state;
        float seconds;
        float normalized;
        float arm;  // the ramp runs 0..100 degrees over one pass
        bool loop;
    };
    // At 2.25 the looping Spin shows a quarter of its third pass, 25 degrees, while Hold stays at
    // the final 100. Fast covers 0.25 s * 2 = 0.5 of the clip, hence 50 degrees.
    const Case cases[] = {
        {"Spin", 2.25f, 2.25f, 25.0f, true},
        {"Spin", 0.75f, 0.75f, 75.0f, true},
        {"Hold", 2.25f, 2.25f, 100.0f, false},
        {"Fast", 0.25f, 0.5f, 50.0f, true},  // state speed 2
    };
    for (const Case& c : cases) {
        // The explicit start time 0 matters: two Spin cases follow each other, and Play without a
        // time would let the running state carry on from where it was.
        animator->Play(c.state, 0, 0);
        // 2.25 s takes nine steps. The small margin keeps a sum that rounds to just under the
        // target from adding one step too many.
        for (float t = 0; t < c.seconds - 1e-4f; t += 0.25f) animator->Step(0.25f);
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state));
        EXPECT_NEAR(info.normalizedTime, c.normalized, 1e-4f) << c.state;
        EXPECT_NEAR(ArmAngle(), c.arm, 0.05f) << c.state;
        EXPECT_EQ(info.loop, c.loop);
        // The length is that of the clip itself: Fast also reports 1 s, although it plays through
        // in half that time.
        EXPECT_FLOAT_EQ(info.length, 1.0f);
    }
    // The animator's own speed scales time as a state's speed does: 1 s * 0.5 advances Spin by
    // 0.5.
    animator->SetSpeed(0.5f);
    animator->Play("Spin", 0, 0);
    animator->Step(1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorFixture, PlayWithoutATimeKeepsAStateThatIsPlaying) {
    animator->Play("Spin", 0, 0);
    animator->Step(0.3f);
    // Spin is already current, so without a start time this changes nothing and the time stays at
    // 0.3.
    animator->Play("Spin");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    // Layer -1 leaves the layer open, and the state is still found in the base layer. The new time
    // can be read at once, with no Step in between.
    animator->Play("Spin", -1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Hold is a different state, so it starts from 0 even though no time is given.
    animator->Play("Hold");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-4f);
}

TEST_F(AnimatorFixture, UpperLayerWeightAndMaskDecideWhatItMoves) {
    struct Case {
        float weight;
        const char* upperState;
        float arm;
    };
    // The base layer plays A with the arm at 0, so Lift's 90 degrees show in proportion to the
    // weight: 0.5 gives 45.
    const Case cases[] = {
        {0.0f, "Lift", 0.0f}, {0.5f, "Lift", 45.0f}, {1.0f, "Lift", 90.0f},
        {1.0f, "Empty", 0.0f},  // a state without motion leaves the layers below alone
    };
    for (const Case& c : cases) {
        animator->SetLayerWeight(1, c.weight);
        animator->Play(c.upperState, 1);
        animator->Step(0.1f);
        EXPECT_NEAR(ArmAngle(), c.arm, 0.05f) << c.weight << " " << c.upperState;
        // Without the mask Lift would also turn the spine, by 45 degrees at weight 0.5 and by 90
        // at full weight.
        EXPECT_NEAR(AngleX(spine->LocalRotation()), 0.0f, 1e-3f) << "the mask keeps the spine out";
    }
    // The base layer has nothing below it to blend with: its weight stays at 1 whatever is set.
    animator->SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    animator->SetLayerWeight(1, 0);
    // With the upper layer muted, 90 degrees can come from the base layer alone, so this also
    // shows that the base still counts in full.
    animator->Play("B");
    animator->Step(0.1f);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.05f);
    // Weights above 1 are clamped to 1.
    animator->SetLayerWeight(1, 7.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(AnimatorFixture, BlendFollowsItsParameter) {
    struct Case {
        const char* state;
        float mix;
        int mode;
        float arm;
    };
    // Neg holds -60 at threshold -1 and Pos holds 60 at threshold 1. A mix of 0.5 lies three
    // quarters of the way along, so the arm is at -60 * 0.25 + 60 * 0.75 = 30. Values outside the
    // thresholds, such as -3, hold the nearest clip. Pick blends on an int, whose values here land
    // exactly on thresholds, so one clip shows alone.
    const Case cases[] = {
        {"Blend", -3.0f, 0, -60.0f}, {"Blend", -1.0f, 0, -60.0f}, {"Blend", 0.0f, 0, 0.0f},
        {"Blend", 0.5f, 0, 30.0f},   {"Blend", 2.0f, 0, 60.0f},
        {"Pick", 0, 0, 0.0f},        {"Pick", 0, 1, 90.0f},       {"Pick", 0, 2, -90.0f},
    };
    for (const Case& c : cases) {
        animator->SetFloat("Mix", c.mix);
        animator->SetInteger("Mode", c.mode);
        // Consecutive cases with the same state do not restart it, so a changed parameter has to
        // take effect in a blend that is already playing.
        animator->Play(c.state);
        animator->Step(0.1f);
        EXPECT_NEAR(ArmAngle(), c.arm, 0.05f) << c.state << " mix " << c.mix << " mode " << c.mode;
    }
}

TEST_F(AnimatorFixture, AnyStateTransitionUsesIntConditions) {
    animator->SetInteger("Mode", 6);
    // The condition is Equals 7, so 6 must not pass. "Mode" is an int, compared without any
    // tolerance to tune.
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "A");
    animator->SetInteger("Mode", 7);
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "C");
    // "Mode" is still 7, so the any-state condition holds again in this step while C is already
    // current.
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "C");  // not to itself again and again
}

// Checks the exact order of enter and exit calls for an immediate switch, a complete fade and an
// interrupted fade.
TEST_F(AnimatorFixture, BehavioursHearEnterAndExitInOrder) {
    std::vector<std::string> log;
    std::map<std::string, StateProbe*> probes;
    for (const char* name : {"A", "B", "C"}) {
        auto* p = animator->AddStateBehaviour<StateProbe>(name);
        p->log = &log;
        p->name = name;
        probes[name] = p;
    }
    // Swapping hands out what was logged since the last call and leaves the log empty, so each
    // check sees just its own stretch. The vector itself stays in place, which keeps the probes'
    // pointers valid.
    auto take = [&] {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    };
    using List = std::vector<std::string>;

    animator->Play("B");  // at once: leave, then enter
    EXPECT_EQ(take(), (List{"Exit A", "Enter B"}));

    animator->CrossFadeInFixedTime("C", 0.2f);  // a fade enters its destination at its start...
    EXPECT_EQ(take(), (List{"Enter C"}));
    animator->Step(0.1f);
    EXPECT_EQ(take(), List{});
    EXPECT_EQ(probes["B"]->updates, 1);  // both sides update during the fade
    EXPECT_EQ(probes["C"]->updates, 1);
    // 0.1 + 0.15 = 0.25 s, past the end of the 0.2 s fade.
    animator->Step(0.15f);  // ...and leaves its source at its end
    EXPECT_EQ(take(), (List{"Exit B"}));

    animator->CrossFadeInFixedTime("A", 0.2f);
    animator->Step(0.1f);
    animator->CrossFadeInFixedTime("B", 0.2f);  // interrupting drops the state fading out at once
    EXPECT_EQ(take(), (List{"Enter A", "Exit C", "Enter B"}));
    // A was still fading in when B interrupted it and then served as the source of the new fade,
    // so its exit waits until that fade ends. B was entered at the start and is not entered again.
    animator->Step(0.3f);
    EXPECT_EQ(take(), (List{"Exit A"}));
}

TEST_F(AnimatorFixture, BehaviourMayDriveTheAnimatorFromItsUpdate) {
    // The throw pattern: once its state is 90 % through, drop the upper layer's weight.
    struct DropLayer : engine::AnimatorStateBehaviour {
        void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
            if (info.normalizedTime > 0.9f) a.SetLayerWeight(1, 0);
        }
    };
    // The behaviour sits on a base layer state but changes layer 1, so the animator must accept a
    // weight change to another layer in the middle of its own update.
    animator->AddStateBehaviour<DropLayer>("Hold", 0);
    animator->SetLayerWeight(1, 1);
    animator->Play("Hold");
    animator->Step(0.8f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    // Hold's clip lasts 1 s, so the normalized time goes from 0.8 to 0.95 and crosses the 0.9
    // mark.
    animator->Step(0.15f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
}

// Events are found by the stretch of time a step covers, not by the frame it lands on, so long
// steps must not skip any.
TEST_F(AnimatorFixture, ClipEventsFireWhenTheirTimeIsPassed) {
    int halves = 0;
    animator->AddEventListener("Half", [&] { ++halves; });
    animator->Play("Spin", 0, 0);
    animator->Step(0.3f);
    EXPECT_EQ(halves, 0);
    // Spin moves from 0.3 to 0.6 and passes the event at 0.5.
    animator->Step(0.3f);
    EXPECT_EQ(halves, 1);
    animator->Step(1.0f);  // one more loop
    EXPECT_EQ(halves, 2);
    // From 1.6 to 4.6 the state passes 2.5, 3.5 and 4.5, which takes the count from 2 to 5.
    animator->Step(3.0f);  // three loops in one step
    EXPECT_EQ(halves, 5);

    halves = 0;
    animator->Play("Hold", 0, 0);
    // Three seconds on a one-second clip: the state time runs on past the end, but 0.5 is passed
    // just once.
    for (int i = 0; i < 10; ++i) animator->Step(0.3f);
    EXPECT_EQ(halves, 1);  // a clip that does not loop sends it once

    // During a cross-fade only the destination sends events.
    halves = 0;
    // Starting at 0.4 puts Spin's event inside the next 0.3 s step, while Hold, which starts at 0,
    // gets no further than 0.3.
    animator->Play("Spin", 0, 0.4f);
    animator->CrossFadeInFixedTime("Hold", 0.5f);
    animator->Step(0.3f);  // Spin passes its event while fading out: nothing
    EXPECT_EQ(halves, 0);
    animator->Step(0.3f);  // Hold passes 0.5
    EXPECT_EQ(halves, 1);
}

TEST_F(AnimatorFixture, ListenerCanRemoveItselfWhileCalled) {
    int calls = 0, others = 0;
    // Captured by reference, so the lambda can read the id that AddEventListener returns only
    // after the lambda has been created.
    int id = 0;
    id = animator->AddEventListener("Half", [&] {
        ++calls;
        // The lambda goes on using its captures after this call, so its function object must stay
        // alive until it returns, although it is no longer registered.
        animator->RemoveEventListener(id);
        animator->AddEventListener("Half", [&] { ++others; });
    });
    animator->Play("Spin", 0, 0);
    animator->Step(0.6f);
    // Moves Spin from 0.6 to 1.6, past the event of the second loop, which goes to the listener
    // added during the first send.
    animator->Step(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(others, 1);  // added during the first send, heard the second
}

TEST_F(AnimatorFixture, UnknownNamesAndWrongTypesAreIgnored) {
    // A value other than the default, so that a wrongly typed write below would show as a change.
    // It also matches no transition condition, which keeps the base layer in A.
    animator->SetInteger("Mode", 2);
    animator->Step(0.1f);
    animator->SetTrigger("Nope");
    animator->SetInteger("Nope", 3);
    animator->SetFloat("Go", 1.0f);    // a trigger, not a float
    animator->SetBool("Mode", true);   // an int, not a bool
    animator->SetInteger("Mix", 9);    // a float, not an int
    animator->Play("Nope");
    animator->Play("A", 5);
    animator->Play("B", 1);            // the state is not in that layer
    animator->CrossFadeInFixedTime("Nope", 0.1f);
    animator->SetLayerWeight(9, 1.0f);
    animator->Play(Animator::StringToHash("Nope"));
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    // Layer 9 does not exist. The query still returns an info object, and its valid flag tells the
    // caller that it describes nothing.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(9).valid);
    EXPECT_FALSE(animator->IsInTransition(-1));
    // One more step gives any transition or trigger wrongly accepted above the chance to show
    // itself.
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(animator->GetInteger("Mode"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Mix"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorFixture, HashedNamesWorkLikeNames) {
    const int b = Animator::StringToHash("B");
    EXPECT_TRUE(animator->HasState(0, b));
    // States are looked up per layer: B belongs to the base layer, so layer 1 does not have it.
    EXPECT_FALSE(animator->HasState(1, b));
    animator->CrossFadeInFixedTime(b, 0.05f, 0);
    // Twice the length of the 0.05 s fade, so B is current after this one step.
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "B");
    // 7 would send the any-state transition to C, but no step follows, so just the parameter
    // changes.
    animator->SetInteger(Animator::StringToHash("Mode"), 7);
    EXPECT_EQ(animator->GetInteger("Mode"), 7);
}

TEST_F(AnimatorFixture, UnscaledModeRunsThroughAStoppedClock) {
    // This object has none of the bones the clips name. State time advances all the same, and time
    // is what the test reads.
    auto* other = scene.CreateObject("Other");
    auto* unscaled = other->AddComponent<Animator>();
    unscaled->SetController(animtest::Controller(kController, clips));
    unscaled->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->Play("Spin");
    unscaled->Play("Spin");
    engine::Time::SetTimeScale(0);
    // Thirty frames at 60 per second are half a second, and Spin's clip lasts 1 s, hence 0.5. The
    // tolerance of 0.02 leaves room for about one frame.
    app.StepFrames(30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
}

TEST_F(AnimatorFixture, DisablingResetsStatesAndParametersUnlessKept) {
    animator->SetInteger("Mode", 2);
    animator->Play("B");
    animator->SetLayerWeight(1, 1);
    // Disabling resets at once, so the results can be read without a further step.
    animator->SetEnabled(false);
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(animator->GetInteger("Mode"), 0);
    // The weight returns to the controller's 0.5, not to the 0 that SetUp had put in its place.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);

    animator->SetEnabled(true);
    // Has to be set before the animator is disabled, because the reset happens at that moment.
    animator->SetKeepStateOnDisable(true);
    animator->Play("B");
    animator->SetEnabled(false);
    EXPECT_EQ(Current(), "B");
}

TEST_F(AnimatorFixture, RebindPutsBonesBackToRestAndStatesToDefaults) {
    // A fresh animator takes the rest pose when it first finds its bones.
    arm->SetLocalEulerAngles({10, 0, 0});
    auto* fresh = scene.CreateObject("Fresh");
    // The arm changes parent before the new animator gets its controller, so that animator finds
    // it already turned by 10 degrees and takes this as its rest pose. The fixture's own animator
    // is not stepped in this test and so does not write to the arm.
    arm->Object().SetParent(fresh, false);
    auto* a = fresh->AddComponent<Animator>();
    a->SetController(animtest::Controller(kController, clips));
    a->SetLayerWeight(1, 0);
    a->Play("B");
    a->Step(0.1f);
    ASSERT_NEAR(ArmAngle(), 90.0f, 0.05f);
    a->Rebind();
    // Read without another step, so Rebind itself writes the bones. A's pose would give 0 degrees,
    // so 10 can come from the rest pose alone.
    EXPECT_NEAR(ArmAngle(), 10.0f, 0.05f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorFixture, DestroyedBoneIsLetGo) {
    animator->Step(0.1f);
    // Makes sure the animator has already found the bone, so the test covers a reference it holds
    // and then has to drop.
    ASSERT_EQ(animator->GetBone("Arm"), arm);
    scene.Destroy(arm->Object());
    app.StepFrame();  // frees it at the end of the frame
    EXPECT_EQ(animator->GetBone("Arm"), nullptr);
    animator->Play("B");
    animator->Step(0.1f);  // nothing left to write to, and no fault
    // Checks the state rather than the arm's angle, because the fixture's arm pointer is no longer
    // usable once the bone has been freed.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
}

// --- look-at ---

namespace {
// Heading in degrees about the vertical axis: 0 faces +Z, positive turns toward +X, and the range
// is -180 to 180.
float Yaw(const engine::Transform& t) {
    const Vec3 f = t.Rotation() * engine::math::kForward;
    return std::atan2(f.x, f.z) * engine::math::kRad2Deg;
}
}  // namespace

TEST_F(AnimatorFixture, LookAtTurnsBodyAndHeadByTheirWeights) {
    struct Case {
        float weight, body, head;
        float spineYaw, headYaw;
    };
    // The target is 60 degrees to the right of the head's facing.
    const Case cases[] = {
        {0, 1, 1, 0, 0},    {1, 0, 1, 0, 60}, {0.5f, 0, 1, 0, 30},
        {1, 1, 0, 30, 30},  // the body takes half the turn; the head rides along
        {1, 1, 1, 30, 60},  // the head finishes it
        {1, 0.5f, 0, 15, 15},
    };
    for (const Case& c : cases) {
        const Vec3 eye = head->Position();
        const float a = 60 * engine::math::kDeg2Rad;
        // The target lies at the height of the head, so the turn is pure yaw with no pitch mixed
        // in.
        animator->SetLookAtPosition(eye + Vec3(std::sin(a), 0, std::cos(a)) * 3.0f);
        animator->SetLookAtWeight(c.weight, c.body, c.head, 0, 0.5f);
        // No clip here animates the head, so the expected values also show that a turn does not
        // pile up on the one from the previous case.
        animator->Step(0.02f);
        EXPECT_NEAR(Yaw(*spine), c.spineYaw, 0.1f) << c.weight << " " << c.body << " " << c.head;
        EXPECT_NEAR(Yaw(*head), c.headYaw, 0.1f) << c.weight << " " << c.body << " " << c.head;
    }
}

TEST_F(AnimatorFixture, LookAtClampFadesOutTowardTargetsBehind) {
    struct Case {
        float clamp;
        float headYaw;
    };
    // A target 170 degrees around: clamp 0 allows the whole turn, clamp 1 a quarter turn that has
    // faded to a ninth by then.
    const Case cases[] = {{0, 170}, {1, 10}};
    // At clamp 1 the allowed 90 degrees shrink to nothing straight behind. At 170 degrees, 10 of
    // the 90 between a quarter turn and a half turn are left: 90 * 10 / 90 = 10.
    for (const Case& c : cases) {
        const float a = 170 * engine::math::kDeg2Rad;
        animator->SetLookAtPosition(head->Position() + Vec3(std::sin(a), 0, std::cos(a)) * 3.0f);
        // Body weight 0 leaves the whole turn to the head, so its yaw shows the clamp directly.
        animator->SetLookAtWeight(1, 0, 1, 0, c.clamp);
        animator->Step(0.02f);
        EXPECT_NEAR(Yaw(*head), c.headYaw, 0.2f) << c.clamp;
    }
}

TEST_F(AnimatorFixture, LayerLookAtIsSetInItsHandlerAndScaledByTheLayerWeight) {
    std::vector<int> layers;
    // Sets the aim from inside the call for a layer, which ties it to that layer. The yaw then
    // comes out as 60 degrees times the layer's weight.
    animator->SetIKHandler([&](int i_Layer) {
        layers.push_back(i_Layer);
        const float a = 60 * engine::math::kDeg2Rad;
        animator->SetLookAtPosition(head->Position() + Vec3(std::sin(a), 0, std::cos(a)) * 3.0f);
        animator->SetLookAtWeight(1, 0, 1);
    });
    struct Case {
        float layerWeight, headYaw;
    };
    const Case cases[] = {{0.5f, 30}, {1, 60}, {0, 0}};
    for (const Case& c : cases) {
        // Cleared before each step, so the list shows exactly which layers that one step called
        // the handler for.
        layers.clear();
        animator->SetLayerWeight(1, c.layerWeight);
        // Empty has no motion, so the layer's look-at is the one thing it contributes. The handler
        // is called even so, and also when the weight is 0.
        animator->Play("Empty", 1);
        animator->Step(0.02f);
        EXPECT_EQ(layers, std::vector<int>{1});  // only the layer marked for it
        EXPECT_NEAR(Yaw(*head), c.headYaw, 0.1f) << c.layerWeight;
    }
    // The handler's settings belong to its layer: nothing lingers once it stops setting them.
    animator->SetIKHandler(nullptr);
    // Full weight, so an aim left over from the handler would show as the whole 60 degrees.
    animator->SetLayerWeight(1, 1);
    animator->Step(0.02f);
    EXPECT_NEAR(Yaw(*head), 0.0f, 0.1f);
}

}  // namespace
