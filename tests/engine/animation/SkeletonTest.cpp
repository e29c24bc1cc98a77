/*
 * Checks the humanoid rig's proportions, the bone objects a Skeleton component creates from it,
 * and the errors the rig parser gives for bad data. The tests go from data to scene: the rig's
 * rest positions are checked first, then serve as the expected positions of the built objects. The
 * parser test needs no scene and feeds small JSON rigs straight to Rig::Parse.
 */
#include <gtest/gtest.h>

#include "AnimationTestKit.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/Scene.h"

using animtest::ErrorOf;
using engine::Vec3;

namespace {
const char* kBones[] = {"Hips",  "Spine",  "Head",   "LUpperArm", "LForeArm", "LHand",  "RUpperArm", "RForeArm",
                        "RHand", "LThigh", "LCalf", "LFoot",     "RThigh",   "RCalf", "RFoot"};
}

TEST(HumanoidRig, HasTheFighterBodyPartsInProportion) {
    auto rig = engine::AnimationLibrary::GetRig("humanoid_rig");
    ASSERT_NE(rig, nullptr);
    // Equal size plus finding each name below means the rig has these 15 bones and no extra ones.
    ASSERT_EQ(rig->Bones().size(), std::size(kBones));
    for (const char* name : kBones) EXPECT_GE(rig->Find(name), 0) << name;
    EXPECT_EQ(rig->Bones().front().name, "Hips");

    auto at = [&](const char* i_Bone) { return rig->RestPosition(rig->Find(i_Bone)); };
    const auto& head = rig->Bones()[static_cast<size_t>(rig->Find("Head"))];
    // The head's position is its lower end, so its length is added to get the fighter's full
    // height.
    const float top = at("Head").y + head.length;
    EXPECT_GT(top, 1.75f);
    EXPECT_LT(top, 1.85f);
    // Feet stand on the root's origin, hands hang at about hip height.
    for (const char* foot : {"LFoot", "RFoot"}) {
        const auto& bone = rig->Bones()[static_cast<size_t>(rig->Find(foot))];
        // A foot's position lies inside the foot, so the radius is taken off to reach the sole: a
        // height of 0.08 with a radius of 0.07 would leave 0.01, within the limit.
        EXPECT_NEAR(at(foot).y - bone.radius, 0.0f, 0.03f) << foot;
    }
    for (const char* hand : {"LHand", "RHand"}) EXPECT_NEAR(at(hand).y, at("Hips").y, 0.1f) << hand;
    // +X is the fighter's right; left and right mirror each other.
    EXPECT_GT(at("RHand").x, 0.1f);
    // Only the first entry spells out std::pair; the others take their type from it.
    for (auto [l, r] : {std::pair{"LUpperArm", "RUpperArm"}, {"LForeArm", "RForeArm"}, {"LHand", "RHand"},
                        {"LThigh", "RThigh"}, {"LCalf", "RCalf"}, {"LFoot", "RFoot"}}) {
        // Mirroring flips x and keeps y; z is not compared.
        EXPECT_FLOAT_EQ(at(l).x, -at(r).x) << l;
        EXPECT_FLOAT_EQ(at(l).y, at(r).y) << l;
    }
    // Every part a ragdoll builds a body for has some thickness and reach.
    for (const auto& bone : rig->Bones()) {
        EXPECT_GT(bone.radius, 0.0f) << bone.name;
        EXPECT_GT(bone.length, 0.0f) << bone.name;
    }
    EXPECT_EQ(rig->Bones()[static_cast<size_t>(rig->Find("RHand"))].parent, "RForeArm");
}

TEST(Skeleton, TemplateBuildsBonesAndKeepsChildrenHungOnThem) {
    engine::Scene scene;
    // The template names "RHand" at its top with the weapon point under it; the skeleton moves it
    // into place on the arm. The animator is listed first: the skeleton still wakes before it.
    const auto node = engine::Json::parse(R"({ "name": "Dummy",
        "components": [ { "type": "Animator", "controller": "fighter_controller" },
                        { "type": "Skeleton", "rig": "humanoid_rig" } ],
        "children": [ { "name": "RHand", "children": [ { "name": "ThrowableSpawn", "position": [0, -0.05, 0] } ] } ] })");
    engine::SceneObject* root = engine::TemplateLibrary::Build(node, "dummy.json", scene, nullptr);
    auto rig = engine::AnimationLibrary::GetRig("humanoid_rig");
    for (const auto& bone : rig->Bones()) {
        engine::SceneObject* o = root->FindDeep(bone.name);
        ASSERT_NE(o, nullptr) << bone.name;
        // A bone without a parent hangs on the object that carries the Skeleton, so its expected
        // parent is the template's root.
        const std::string& parent = bone.parent.empty() ? root->Name() : bone.parent;
        EXPECT_EQ(o->Parent()->Name(), parent) << bone.name;
        const Vec3 p = o->GetTransform().Position();
        const Vec3 rest = rig->RestPosition(rig->Find(bone.name));
        // World and rest positions can be compared directly because the template gives the root no
        // position of its own.
        EXPECT_NEAR(glm::length(p - rest), 0.0f, 1e-5f) << bone.name;
    }
    engine::SceneObject* spawn = root->FindDeep("ThrowableSpawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->Parent()->Name(), "RHand");
    EXPECT_EQ(root->ChildCount(), 1u);  // only Hips: the hand was moved, not copied

    auto* animator = root->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    animator->Step(0.1f);
    // Compares addresses, not values: the animator must drive the very transform that carries the
    // weapon point, or the weapon would not follow the hand.
    EXPECT_EQ(animator->GetBone("RHand"), &root->FindDeep("RHand")->GetTransform());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(Rig, MalformedRigsNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each rig has one fault, and the expected index is that of the bone at fault. In the second
    // case B, at index 1, names C, which is listed only at index 2, so a parent has to come before
    // its children. In the fourth, B has no parent although A is already the root, so a rig may
    // have just one root.
    const Case cases[] = {
        {R"({ "name": "R", "bones": [] })", "bones"},
        {R"({ "name": "R", "bones": [ { "name": "A" }, { "name": "B", "parent": "C" }, { "name": "C", "parent": "A" } ] })",
         "bones[1].parent"},
        {R"({ "name": "R", "bones": [ { "name": "A" }, { "name": "A", "parent": "A" } ] })", "bones[1].name"},
        {R"({ "name": "R", "bones": [ { "name": "A" }, { "name": "B" } ] })", "bones[1].parent"},
        {R"({ "name": "R", "bones": [ { "name": "A", "position": [0, 1] } ] })", "bones[0].position"},
        {R"({ "name": "R", "bones": [ { "name": "A", "radius": -1 } ] })", "bones[0].radius"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { engine::Rig::Parse(engine::Json::parse(c.json), "rig.json"); });
        // The closing colon pins the whole field path: "bones:" does not match a message about
        // "bones[0].radius:".
        EXPECT_NE(error.find(std::string("rig.json: ") + c.field + ":"), std::string::npos) << "expected " << c.field << ", got: " << error;
    }
}
