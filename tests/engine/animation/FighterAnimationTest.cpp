/*
 * Checks the game's real animation content: the humanoid rig, its clips and the fighter
 * controller. The first two tests compare the loaded data by name, so a renamed bone, state or
 * parameter fails here. The others build a fighter from a template, advance whole application
 * frames and judge each motion by where the bones end up in the world. Their bounds are wide,
 * because they describe how a pose should read rather than exact angles. Run and Travel move time
 * forward, while At, Facing and Current read the result, so the order of calls in a test is its
 * timeline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "AnimationTestKit.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/app/Application.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using engine::Animator;
using engine::AnimatorParameterType;
using engine::Vec3;

TEST(FighterContent, EveryClipLoadsAndMovesOnlyRigBones) {
    auto rig = engine::AnimationLibrary::GetRig("humanoid_rig");
    const std::vector<std::string> names = engine::AnimationLibrary::ClipFileNames();
    // Without a lower bound, an empty clip list would skip the loop and the test would pass having
    // checked nothing.
    ASSERT_GE(names.size(), 15u);
    for (const std::string& name : names) {
        auto clip = engine::AnimationLibrary::Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        // A clip is requested by its file name, and the name stored in it has to agree.
        EXPECT_EQ(clip->Name(), name);
        // A clip without tracks would slip through the loop below, since there would be no bone to
        // look up.
        EXPECT_GT(clip->TrackCount(), 0u) << name;
        for (size_t t = 0; t < clip->TrackCount(); ++t)
            EXPECT_GE(rig->Find(clip->TrackBone(t)), 0) << name << " animates unknown bone " << clip->TrackBone(t);
    }
}

// States and parameters are found by the hash of their name, so a spelling mistake in the
// controller shows up here as a failed lookup with the name printed.
TEST(FighterContent, ControllerHasEveryStateAndParameterTheGameUses) {
    auto asset = engine::AnimationLibrary::Controller("fighter_controller");
    // An assertion, not an expectation, because the layers are indexed up to 2 further down.
    ASSERT_EQ(asset->Layers().size(), 3u);  // 0 body, 1 arms, 2 head
    struct StateCase {
        int layer;
        const char* state;
    };
    const StateCase states[] = {
        {0, "Idle"},       {0, "Dance"},     {0, "Victory"}, {0, "Scream"}, {0, "Animal Hit"},
        {0, "GetUpFront"}, {0, "GetUpBack"}, {0, "Walk"},    {0, "Fly"},    {1, "Tap"},
        {1, "Drag"},       {1, "Throw"},
    };
    for (const StateCase& c : states)
        EXPECT_GE(asset->Layers()[static_cast<size_t>(c.layer)].FindState(engine::AnimatorControllerAsset::Hash(c.state)), 0)
            << c.state << " in layer " << c.layer;
    struct ParamCase {
        const char* name;
        AnimatorParameterType type;
    };
    // The type matters as much as the name: the animator ignores a write of the wrong type, so a
    // trigger declared as a bool would quietly do nothing.
    const ParamCase params[] = {
        {"WeaponType", AnimatorParameterType::Int}, {"DanceType", AnimatorParameterType::Int},
        {"Dance", AnimatorParameterType::Trigger},  {"Attack", AnimatorParameterType::Trigger},
        {"Fly", AnimatorParameterType::Trigger},    {"Walk", AnimatorParameterType::Trigger},
        {"Throw", AnimatorParameterType::Trigger},
    };
    for (const ParamCase& c : params) {
        const int p = asset->FindParameter(engine::AnimatorControllerAsset::Hash(c.name));
        // Stops the test before a negative result can be used as an index.
        ASSERT_GE(p, 0) << c.name;
        EXPECT_EQ(asset->Parameters()[static_cast<size_t>(p)].type, c.type) << c.name;
    }
    EXPECT_TRUE(asset->Layers()[1].ikPass);
    EXPECT_TRUE(asset->Layers()[2].ikPass);
    // The arms layer starts out silent and shows once its weight is raised.
    EXPECT_FLOAT_EQ(asset->Layers()[1].defaultWeight, 0.0f);
    // The mask holds one weight per bone, indexed by the controller's own bone list, hence
    // FindBone on the asset rather than on the rig.
    EXPECT_FLOAT_EQ(asset->Layers()[1].mask[static_cast<size_t>(asset->FindBone("RUpperArm"))], 1.0f);
    EXPECT_FLOAT_EQ(asset->Layers()[1].mask[static_cast<size_t>(asset->FindBone("LThigh"))], 0.0f);
    EXPECT_FLOAT_EQ(asset->Layers()[2].mask[static_cast<size_t>(asset->FindBone("Head"))], 1.0f);
    auto rig = engine::AnimationLibrary::GetRig("humanoid_rig");
    // Every bone the controller works with must exist in the rig it is played on.
    for (const std::string& bone : asset->Bones()) EXPECT_GE(rig->Find(bone), 0) << bone;
}

namespace {

// A fighter on the real rig and controller, facing +Z, driven through whole frames.
struct FighterFixture : ::testing::Test {
    engine::Scene scene;
    engine::Application app{scene};
    engine::SceneObject* fighter = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        fighter = engine::TemplateLibrary::Build(engine::Json::parse(R"({ "name": "Fighter",
            "components": [ { "type": "Skeleton", "rig": "humanoid_rig" },
                            { "type": "Animator", "controller": "fighter_controller" } ] })"),
                                                 "fighter.json", scene, nullptr);
        animator = fighter->GetComponent<Animator>();
    }
    void TearDown() override { engine::Time::Reset(); }

    // World position of a bone. The lookup result is used directly, so the name must exist under
    // the fighter.
    Vec3 At(const char* i_Bone) const { return fighter->FindDeep(i_Bone)->GetTransform().Position(); }
    // The bone's forward axis in world space. Its y tells how far it looks up, and its x how far
    // it is turned from the fighter's +Z heading toward +X.
    Vec3 Facing(const char* i_Bone) const {
        return fighter->FindDeep(i_Bone)->GetTransform().Rotation() * engine::math::kForward;
    }
    // Returns the first listed name that matches the layer's current state, or "?" for a state
    // missing from the list.
    std::string Current(int i_Layer) const {
        for (const char* s : {"Idle", "Dance", "Victory", "Scream", "Animal Hit", "GetUpFront", "GetUpBack", "Walk", "Fly",
                              "Tap", "Drag", "Throw", "Look"})
            if (animator->GetCurrentAnimatorStateInfo(i_Layer).IsName(s)) return s;
        return "?";
    }
    // Runs frames for i_Seconds, calling i_Each after every frame.
    void Run(float i_Seconds, const std::function<void()>& i_Each = {}) {
        // Rounds to the nearest whole frame: 0.3 s gives 18, even if the product comes out
        // slightly below 18.
        const int frames = static_cast<int>(i_Seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            app.StepFrame();
            // An empty std::function counts as false, so calls without a callback just run the
            // frames.
            if (i_Each) i_Each();
        }
    }
    // How far a bone's world position wanders over a run.
    float Travel(const char* i_Bone, float i_Seconds) {
        // Starts inside out, so the first sample sets both corners.
        Vec3 lo(1e9f), hi(-1e9f);
        Run(i_Seconds, [&] {
            const Vec3 p = At(i_Bone);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        });
        // The diagonal of the box around all samples, not the length of the path. A hand that
        // ranges over 0.3 in x and 0.4 in y gives 0.5, however often it goes back and forth.
        return glm::length(hi - lo);
    }
};

// Starts a dance whenever it is enabled, as the idle figure on the welcome screen does.
struct DanceOnEnable : engine::Component {
    ENGINE_COMPONENT(DanceOnEnable)
public:
    // A test can change this while the object is inactive, and the next enable asks for the new
    // dance.
    int type = 2;
    // Adding the component to an active object also brings this call, so the first dance needs no
    // SetActive.
    void OnEnable() override {
        if (auto* a = GetComponent<Animator>()) {
            a->SetTrigger("Dance");
            a->SetInteger("DanceType", type);
        }
    }
};

// Fades the arms out of the picture near the end of a throw by dropping layer 1. The condition
// stays true for the rest of the state, so a weight raised again during that time is set back to 0
// on the next update.
struct ThrowEnd : engine::AnimatorStateBehaviour {
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        if (info.normalizedTime > 0.9f) a.SetLayerWeight(1, 0);
    }
};

TEST_F(FighterFixture, IdleBreathesInPlace) {
    Run(0.1f);
    EXPECT_EQ(Current(0), "Idle");
    const float hips = At("Hips").y;
    EXPECT_NEAR(hips, 0.95f, 0.03f);
    // Measures the wandering of the hand over 2.4 s. The lower bound rules out a frozen pose, the
    // upper one a gesture too large for standing still.
    const float hand = Travel("RHand", 2.4f);
    EXPECT_GT(hand, 0.005f);  // alive
    EXPECT_LT(hand, 0.15f);   // but at ease
    // The hand hangs near hip height, which shows that the arms are down.
    EXPECT_LT(At("RHand").y, 1.05f);
}

TEST_F(FighterFixture, EveryDanceTypeIsItsOwnLivelyDance) {
    std::vector<Vec3> poses;
    for (int type = 0; type < 4; ++type) {
        animator->SetTrigger("Dance");
        // Set after the trigger but before any frame runs, so the transition already sees the new
        // type.
        animator->SetInteger("DanceType", type);
        Run(0.3f);
        ASSERT_EQ(Current(0), "Dance") << type;
        EXPECT_GT(Travel("RHand", 1.6f), 0.35f) << "dance " << type << " barely moves its arms";
        // Puts each dance at the same point of its cycle, so the poses compared below differ by
        // dance and not by timing. The following Step of zero writes the pose without moving time
        // on.
        animator->Play("Dance", 0, 0.3f);
        animator->Step(0);
        // Unequal factors keep the bones apart in the sum. With equal ones, two dances that swap
        // the positions of left and right hand would give the same value.
        poses.push_back(At("RHand") + At("LHand") * 2.0f + At("Head") * 3.0f);
    }
    // Compares each pair once; four dances make six pairs.
    for (size_t a = 0; a < poses.size(); ++a)
        for (size_t b = a + 1; b < poses.size(); ++b)
            EXPECT_GT(glm::length(poses[a] - poses[b]), 0.05f) << "dances " << a << " and " << b << " look alike";
}

TEST_F(FighterFixture, ReturningToThePoolResetsButADanceAskedOnEnableSurvives) {
    auto* dancer = fighter->AddComponent<DanceOnEnable>();
    Run(0.3f);
    EXPECT_EQ(Current(0), "Dance");
    // Moves the weight off its default of 0, so that the reset below can be seen.
    animator->SetLayerWeight(1, 1);
    fighter->SetActive(false);  // back to the pool: states, parameters and weights reset
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    // The first dance used type 2. Finding 1 at the end proves that the value comes from the
    // second enable and did not survive from before.
    dancer->type = 1;
    fighter->SetActive(true);  // the dancer asks again after the animator has reset
    Run(0.3f);
    EXPECT_EQ(Current(0), "Dance");
    EXPECT_EQ(animator->GetInteger("DanceType"), 1);
}

TEST_F(FighterFixture, DanceTriggerRestartsTheDanceFromAnyState) {
    // Leaves the default state first, so the dance is seen to start from somewhere other than
    // Idle.
    animator->CrossFadeInFixedTime("Victory", 0.05f);
    Run(0.2f);
    EXPECT_EQ(Current(0), "Victory");
    animator->SetTrigger("Dance");
    Run(0.3f);
    EXPECT_EQ(Current(0), "Dance");
    // The transition must use the trigger up; left set, it could start the dance over again.
    EXPECT_FALSE(animator->GetBool("Dance"));
}

// Follows the arms layer through one complete cycle of holding, throwing and returning to the
// hold, and expects exactly one release.
TEST_F(FighterFixture, WindUpHoldsTheWeaponBehindTheHeadThenTheThrowReleasesInFront) {
    animator->AddStateBehaviour<ThrowEnd>("Throw", 1);
    Vec3 handAtRelease(0), shoulderAtRelease(0);
    int releases = 0;
    // The positions are taken inside the listener, because the hand has moved on by the time Run
    // returns.
    animator->AddEventListener("Release", [&] {
        ++releases;
        handAtRelease = At("RHand");
        shoulderAtRelease = At("RUpperArm");
    });

    animator->SetLayerWeight(1, 1);  // a weapon is in hand
    // Gives the arms layer time to settle into its hold before the pose is measured.
    Run(0.8f);
    EXPECT_EQ(Current(1), "Drag");
    const Vec3 shoulder = At("RUpperArm"), hand = At("RHand");
    // The fighter faces +Z, so a smaller z than the shoulder's means behind it.
    EXPECT_LT(hand.z, shoulder.z - 0.05f);  // drawn back
    EXPECT_GT(hand.y, shoulder.y - 0.05f);  // up behind the head, not hanging

    animator->SetTrigger("Throw");
    Run(0.3f);
    EXPECT_EQ(releases, 1);
    EXPECT_GT(handAtRelease.z, shoulderAtRelease.z + 0.1f);  // let go in front, over the top
    EXPECT_GT(handAtRelease.y, shoulderAtRelease.y);
    EXPECT_EQ(Current(1), "Throw");

    // Brings the time since the trigger to about 0.9 s, late enough for the behaviour to have
    // passed its 0.9 mark and dropped the layer.
    Run(0.6f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);  // the end of the throw drops the arms layer
    // The layer has weight 0 here, yet its states go on running, so it finds its way back to Drag
    // unseen.
    Run(0.6f);
    EXPECT_EQ(Current(1), "Drag");  // ready for the next weapon
    EXPECT_EQ(releases, 1);
}

TEST_F(FighterFixture, LauncherIsAimedFromTheShoulder) {
    // The layer ends up in the same state, Drag, as with the thrown weapon, so just the pose can
    // show that the weapon type changed the hold.
    animator->SetInteger("WeaponType", 1);
    animator->SetLayerWeight(1, 1);
    Run(0.8f);
    EXPECT_EQ(Current(1), "Drag");
    const Vec3 shoulder = At("RUpperArm"), hand = At("RHand");
    // Hand at about shoulder height and hardly behind it, unlike the drawn-back throwing hold.
    EXPECT_NEAR(hand.y, shoulder.y, 0.15f);
    EXPECT_GE(hand.z, shoulder.z - 0.1f);
}

TEST_F(FighterFixture, GettingUpGoesFromLyingToStandingThenIdles) {
    struct Case {
        const char* state;
        float faceUp;  // the face's facing, vertical part, while lying: +1 up, -1 down
    };
    const Case cases[] = {{"GetUpBack", 1}, {"GetUpFront", -1}};
    for (const Case& c : cases) {
        // Stands the fighter up again, so that each case starts from the same pose and lying down
        // is the work of the state under test.
        animator->Play("Idle", 0, 0);
        Run(0.1f);
        animator->Play(c.state, 0, 0);
        // Exactly one frame, since 60 / 60 + 0.5 truncates to 1. The lying pose is measured right
        // at the start of the clip.
        Run(1.0f / 60.0f);
        EXPECT_LT(At("Hips").y, 0.3f) << c.state;
        EXPECT_NEAR(Facing("Head").y, c.faceUp, 0.2f) << c.state;
        const float length = animator->GetCurrentAnimatorStateInfo(0).length;
        // The waits below rely on this length. About 1.12 s in, the fighter should be nearly up,
        // and 0.5 s later the state has ended and given way to Idle.
        EXPECT_NEAR(length, 1.2f, 0.15f) << c.state;
        Run(1.1f);
        EXPECT_GT(At("Hips").y, 0.7f) << c.state << " should be nearly up";
        Run(0.5f);
        EXPECT_EQ(Current(0), "Idle") << c.state;
        EXPECT_NEAR(At("Hips").y, 0.95f, 0.03f) << c.state;
        EXPECT_GT(At("Head").y, 1.5f) << c.state;
    }
}

TEST_F(FighterFixture, ReactionsReadAsWhatTheyName) {
    struct Case {
        const char* state;
        // Each check runs its own frames, because some motions are judged at one moment and others
        // over a stretch of time.
        std::function<bool(FighterFixture&)> check;
        const char* what;
    };
    // The checks begin at the start of their state. Animal Hit measures one hand after the other,
    // so the flailing has to go on for 1.2 s in total.
    const Case cases[] = {
        {"Victory",
         [](FighterFixture& f) {
             float top = 0, hips = 0;
             f.Run(1.0f, [&] {
                 // Takes the lower hand in each frame and then the highest such value, so both
                 // hands must be up in the same frame. One hand after the other would not count.
                 top = std::max(top, std::min(f.At("LHand").y, f.At("RHand").y));
                 // Standing hips are near 0.95, so the 1.1 asked for below needs a real lift off
                 // the ground.
                 hips = std::max(hips, f.At("Hips").y);
             });
             return top > 1.9f && hips > 1.1f;
         },
         "both hands above the head and a jump"},
        {"Scream",
         [](FighterFixture& f) {
             f.Run(0.4f);
             return f.At("RHand").y > f.At("RUpperArm").y && f.At("LHand").y > f.At("LUpperArm").y &&
                    f.Facing("Head").y > 0.2f;
         },
         "hands up and the head thrown back"},
        {"Animal Hit", [](FighterFixture& f) { return f.Travel("RHand", 0.6f) > 0.6f && f.Travel("LHand", 0.6f) > 0.6f; },
         "arms flailing"},
        {"Walk",
         [](FighterFixture& f) {
             float lo = 1e9f, hi = -1e9f;
             f.Run(1.0f, [&] {
                 // Positive while the left foot leads and negative while the right one does.
                 // Demanding both signs rules out a shuffle with one foot always in front.
                 const float d = f.At("LFoot").z - f.At("RFoot").z;
                 lo = std::min(lo, d);
                 hi = std::max(hi, d);
             });
             return lo < -0.2f && hi > 0.2f;
         },
         "feet stepping past each other"},
        {"Fly",
         [](FighterFixture& f) {
             f.Run(0.3f);
             // Signed, with +X to the fighter's right, so crossed arms give a negative value
             // instead of a wide span.
             return f.At("RHand").x - f.At("LHand").x > 1.2f;
         },
         "arms spread wide"},
    };
    for (const Case& c : cases) {
        // Starting at time 0 makes each reaction independent of how long the one before it ran.
        animator->Play(c.state, 0, 0);
        EXPECT_TRUE(c.check(*this)) << c.state << ": expected " << c.what;
    }
}

TEST_F(FighterFixture, HeadLayerTurnsTheFaceTowardTheCamera) {
    const Vec3 camera(6, 1.7f, 0);  // off to the fighter's right, looking along X at the duel
    animator->SetIKHandler([&](int i_Layer) {
        // The arms layer is marked for the handler as well, so without this line it would be given
        // the same aim.
        if (i_Layer != 2) return;
        animator->SetLookAtPosition(camera);
        animator->SetLookAtWeight(1, 0.5f, 1, 1, 1);
    });
    Run(0.1f);
    // The handler already sets the aim, but the head layer's weight is still 0 and scales it away.
    EXPECT_LT(Facing("Head").x, 0.2f);  // head layer weighted out: facing ahead
    animator->SetLayerWeight(2, 1);
    Run(0.1f);
    const Vec3 toCamera = glm::normalize(camera - At("Head"));
    // A dot product of 0.95 allows the face to be about 18 degrees off the line to the camera.
    EXPECT_GT(glm::dot(Facing("Head"), toCamera), 0.95f);
    EXPECT_GT(Facing("Spine").x, 0.2f);  // the chest turns part of the way
}

}  // namespace
