/*
 * Checks how a set of muscle values reaches the muscles of a real ragdoll. A test fills the
 * component's normal or attack data, applies it with the matching setter, steps the application
 * and reads the values back from the rig. A set with time 0 is written at once, while a longer one
 * is blended by tweens and so moves only when frames are stepped. The tween engine, the clock and
 * the current scene are shared by the process, which is why the fixture resets them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/CharacterSetMuscles.h"
#include "engine/app/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"

using engine::MuscleGroup;
using engine::MuscleProps;

namespace {
// The standard rig with the muscle blender on its root.
struct MusclesFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>(*scene);
    engine::Ragdoll* rig = nullptr;
    CharacterSetMuscles* muscles = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        engine::Scene::SetCurrent(scene.get());
        engine::PhysicsWorld::Attach(*app);
        engine::SceneObject* fighter = engine::RagdollBuilder::Build(*scene);
        rig = fighter->GetComponentInChildren<engine::Ragdoll>();
        muscles = fighter->AddComponent<CharacterSetMuscles>();
    }
    void TearDown() override {
        // The order matters: tweens that write to the muscles go first, then the application,
        // which refers to the scene, and the scene last.
        engine::TweenEngine::Get().KillAll();
        app.reset();
        scene.reset();
        engine::Scene::SetCurrent(nullptr);
    }
    // Returns a reference into the live rig, so a value needed for a later comparison has to be
    // copied. The name must be one of the rig's muscles, since the result is dereferenced
    // directly.
    const MuscleProps& Props(const char* i_Name) { return rig->GetMuscle(i_Name)->props; }

    // Uses one value for all four defaults and adds no group entries, so every muscle heads for
    // the same number.
    static MusclePropData Set(float i_Time, float i_Default) {
        MusclePropData d;
        d.Time = i_Time;
        d.m_MappingWeightDefault = d.m_PinWeightDefault = d.m_MuscleWeightDefault = d.m_MuscleDamperDefault = i_Default;
        return d;
    }
};

TEST_F(MusclesFixture, ImmediateSetWritesGroupOverridesAndDefaults) {
    // A reference to the component's own data: the assignment and the entries added below change
    // what SetNormalData applies.
    MusclePropData& d = muscles->NormalData();
    d = Set(0, 0.3f);
    d.m_MuscleDatas.push_back(MuscleData{MuscleGroup::Arm, 0.9f, 0.1f, 0.5f, 0.2f});
    d.m_MuscleDatas.push_back(MuscleData{MuscleGroup::Arm, 0, 0, 0, 0});  // only the first match counts
    muscles->SetNormalData();
    // Applied in the same frame, without stepping.
    EXPECT_EQ(Props("LUpperArm"), (MuscleProps{0.9f, 0.1f, 0.5f, 0.2f}));
    EXPECT_EQ(Props("RForeArm"), (MuscleProps{0.9f, 0.1f, 0.5f, 0.2f}));
    // Neither muscle is in the Arm group, so both take the defaults.
    EXPECT_EQ(Props("Hips"), (MuscleProps{0.3f, 0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(Props("Head"), (MuscleProps{0.3f, 0.3f, 0.3f, 0.3f}));
}

TEST_F(MusclesFixture, BlendMovesFromTheCurrentValuesOverTheSetsTime) {
    muscles->NormalData() = Set(0, 1);
    muscles->SetNormalData();
    muscles->AttackData() = Set(1, 0);
    muscles->SetAttackData();
    // Starting a timed blend writes nothing yet; the first change comes with the next step.
    EXPECT_FLOAT_EQ(Props("Spine").pinWeight, 1);
    app->StepSeconds(0.5f);
    const float half = Props("Spine").pinWeight;
    EXPECT_NEAR(half, 0.5f, 0.05f);
    // A second set while the first still blends: the first stops where it is and the new blend
    // starts from there.
    muscles->NormalData() = Set(1, 1);
    muscles->SetNormalData();
    app->StepFrame();
    // One frame into the new blend the weight has barely left its value at the interruption. A
    // restart from 1, or a first blend still pulling towards 0, would fall outside this narrow
    // band.
    EXPECT_GE(Props("Spine").pinWeight, half);
    EXPECT_LT(Props("Spine").pinWeight, half + 0.05f);
    app->StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Props("Spine").pinWeight, 1);
    EXPECT_FLOAT_EQ(Props("Spine").mappingWeight, 1);
}

TEST_F(MusclesFixture, DisablingStopsTheBlends) {
    muscles->AttackData() = Set(1, 0);
    muscles->SetAttackData();
    app->StepSeconds(0.25f);
    muscles->SetEnabled(false);
    const float stopped = Props("LCalf").muscleWeight;
    app->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Props("LCalf").muscleWeight, stopped);
    // Above 0.5 shows that the blend was frozen on its way and not completed to its target of 0.
    EXPECT_GT(stopped, 0.5f);
}

TEST_F(MusclesFixture, NoSetOrNoRigDoesNothing) {
    const MuscleProps before = Props("Hips");
    muscles->SetMuscleData(nullptr);
    EXPECT_EQ(Props("Hips"), before);
    muscles->SetRig(nullptr);
    // With a rig, time 0 would write 0.1 immediately, so unchanged hips prove that the set was
    // dropped.
    muscles->NormalData() = Set(0, 0.1f);
    muscles->SetNormalData();
    EXPECT_EQ(Props("Hips"), before);
}

}  // namespace
