/*
 * Checks how animator controller JSON becomes an asset with names resolved to indices, and how bad
 * input is reported. The first two tests parse controllers in memory: WithLayers builds the text
 * and TwoClips supplies the clips that states may name. The later tests write real files under a
 * scratch content root and load them through AnimationLibrary, so the error has to carry the file
 * path as well as the field path. Those tests change the process-wide content root, which the
 * fixture swaps in before each one and puts back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AnimationTestKit.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/AssetDatabase.h"

using animtest::ErrorOf;

namespace {

// The two clips move different bones, so a controller that uses both has Spine and RUpperArm in
// its bone list, and a mask can include one while leaving the other out.
animtest::ClipSet TwoClips() {
    animtest::ClipSet clips;
    clips.Add(animtest::Pose("Stand", {{"Spine", {0, 0, 0}}}));
    clips.Add(animtest::Pose("Wave", {{"RUpperArm", {0, 0, 150}}}));
    return clips;
}

// A valid controller with one spot replaced by the case's text.
std::string WithLayers(const std::string& i_Layers, const std::string& i_Parameters = R"([
    { "name": "Go", "type": "Trigger" }, { "name": "On", "type": "Bool" },
    { "name": "Level", "type": "Int", "default": 2 }, { "name": "Amount", "type": "Float" } ])") {
    // Both arguments are pasted in as raw JSON, so each must be a complete array. The tests rely
    // on the order of the default parameters: Level is the third, hence Parameters()[2].
    return R"({ "name": "T", "parameters": )" + i_Parameters + R"(, "layers": )" + i_Layers + "}";
}

}  // namespace

TEST(AnimatorControllerAsset, ResolvesStatesParametersBonesAndMasks) {
    auto clips = TwoClips();
    auto asset = animtest::Controller(WithLayers(R"([
        { "name": "Base", "defaultState": "B", "states": [
            { "name": "A", "clip": "Stand" },
            { "name": "B", "clip": "Wave", "transitions": [ { "to": "A", "exitTime": 0.5 } ] } ],
          "anyState": [ { "to": "B", "conditions": [ { "parameter": "Level", "mode": "Greater", "threshold": 3 } ] } ] },
        { "name": "Arms", "weight": 0.25, "mask": ["RUpperArm"], "states": [ { "name": "Empty" } ] } ])"),
                                      clips);
    ASSERT_EQ(asset->Layers().size(), 2u);
    const auto& base = asset->Layers()[0];
    // States are referred to by their position in the layer: "B" is listed second, so the default
    // is 1, and the transition to "A" resolves to 0.
    EXPECT_EQ(base.defaultState, 1);
    EXPECT_EQ(base.states[1].transitions[0].destination, 0);
    EXPECT_TRUE(base.states[1].transitions[0].HasExitTime());
    // This transition gives conditions but no exitTime, and the asset keeps that apart from an
    // exit time that was set.
    EXPECT_FALSE(base.anyState[0].HasExitTime());
    EXPECT_EQ(asset->Parameters()[2].defaultInt, 2);
    // Look-at bones default to Spine and Head; clip bones follow.
    EXPECT_EQ(asset->Bones()[static_cast<size_t>(asset->LookAtBodyBone())], "Spine");
    EXPECT_EQ(asset->Bones()[static_cast<size_t>(asset->LookAtHeadBone())], "Head");
    const int arm = asset->FindBone("RUpperArm");
    // Stops the test if the bone is missing, because a negative index cast to size_t below would
    // read far outside the mask.
    ASSERT_GE(arm, 0);
    const auto& arms = asset->Layers()[1];
    EXPECT_FLOAT_EQ(arms.defaultWeight, 0.25f);
    // A mask holds one weight per entry of Bones(), in the same order, so a bone's index also
    // finds its weight.
    EXPECT_FLOAT_EQ(arms.mask[static_cast<size_t>(arm)], 1.0f);
    EXPECT_FLOAT_EQ(arms.mask[static_cast<size_t>(asset->FindBone("Spine"))], 0.0f);
    EXPECT_FLOAT_EQ(base.mask[static_cast<size_t>(asset->FindBone("Spine"))], 1.0f);  // no mask: every bone
}

// Each case carries one fault and the path expected in the message. Array positions in the path
// count from zero, so a fault in the second layer's mask is reported as layers[1].mask[0].
TEST(AnimatorControllerAsset, MalformedControllersNameTheField) {
    auto clips = TwoClips();
    struct Case {
        std::string json;
        const char* field;
    };
    // A valid state shared by the cases whose fault lies elsewhere. Listed twice in one layer it
    // becomes the duplicate-name case, which is reported on the second copy, states[1].name.
    const std::string ok = R"({ "name": "A", "clip": "Stand" })";
    // Some faults depend on context: a weight of 0.5 is refused here on the first layer, while the
    // test above accepts 0.25 on the second. Equals is refused for a Float parameter and IfNot for
    // a Trigger. A transition with neither conditions nor exit time has no single bad field, so
    // the path stops at the transition itself.
    const Case cases[] = {
        {WithLayers(R"([ { "name": "L", "states": [ { "name": "A", "clip": "Stand",
            "transitions": [ { "to": "Nowhere", "exitTime": 1 } ] } ] } ])"),
         "layers[0].states[0].transitions[0].to"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ],
            "anyState": [ { "to": "A", "conditions": [ { "parameter": "Missing" } ] } ] } ])"),
         "layers[0].anyState[0].conditions[0].parameter"},
        {WithLayers(R"([ { "name": "L", "states": [ { "name": "A", "clip": "NoSuchClip" } ] } ])"), "layers[0].states[0].clip"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ],
            "anyState": [ { "to": "A", "conditions": [ { "parameter": "Amount", "mode": "Equals", "threshold": 1 } ] } ] } ])"),
         "layers[0].anyState[0].conditions[0].mode"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ],
            "anyState": [ { "to": "A", "conditions": [ { "parameter": "Go", "mode": "IfNot" } ] } ] } ])"),
         "layers[0].anyState[0].conditions[0].mode"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ], "anyState": [ { "to": "A" } ] } ])"), "layers[0].anyState[0]"},
        {WithLayers(R"([ { "name": "L", "weight": 0.5, "states": [ )" + ok + R"( ] } ])"), "layers[0].weight"},
        {WithLayers(R"([ { "name": "L", "defaultState": "Z", "states": [ )" + ok + R"( ] } ])"), "layers[0].defaultState"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + "," + ok + R"( ] } ])"), "layers[0].states[1].name"},
        {WithLayers(R"([ { "name": "L", "states": [] } ])"), "layers[0].states"},
        {WithLayers(R"([ { "name": "L", "sates": [] } ])"), "layers[0].sates"},
        {WithLayers(R"([ { "name": "L", "states": [ { "name": "A", "loop": true,
            "blend": { "parameter": "Level", "clips": [ { "clip": "Stand", "threshold": 1 }, { "clip": "Wave", "threshold": 1 } ] } } ] } ])"),
         "layers[0].states[0].blend.clips[1].threshold"},
        {WithLayers(R"([ { "name": "L", "states": [ { "name": "A",
            "blend": { "parameter": "On", "clips": [ { "clip": "Stand" } ] } } ] } ])"),
         "layers[0].states[0].blend.parameter"},
        {WithLayers(R"([ { "name": "L", "states": [ { "name": "A", "clip": "Stand", "speed": -1 } ] } ])"), "layers[0].states[0].speed"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ] }, { "name": "M", "mask": [""], "states": [ )" + ok + R"( ] } ])"),
         "layers[1].mask[0]"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ] } ])", R"([ { "name": "Go", "type": "Trigger", "default": true } ])"),
         "parameters[0].default"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ] } ])", R"([ { "name": "N", "type": "Int", "default": 1.5 } ])"),
         "parameters[0].default"},
        {WithLayers(R"([ { "name": "L", "states": [ )" + ok + R"( ] } ])", R"([ { "name": "N", "type": "Number" } ])"),
         "parameters[0].type"},
        {WithLayers("[]"), "layers"},
    };
    for (const Case& c : cases) {
        // If the controller is accepted, ErrorOf returns an empty string and both checks below
        // fail, so a missing error cannot pass unnoticed.
        const std::string error = ErrorOf([&] { animtest::Controller(c.json, clips); });
        EXPECT_NE(error.find("test-controller.json"), std::string::npos) << c.json;
        // The added colon marks the end of the path. Without it, "layers[0].anyState[0]" would
        // also match an error about a field deeper inside that transition.
        EXPECT_NE(error.find(std::string(c.field) + ":"), std::string::npos) << "expected " << c.field << ", got: " << error;
    }
}

namespace {
// Points the content root at a scratch folder for one test and restores it after.
struct ScratchContent : ::testing::Test {
    std::filesystem::path previous;
    std::filesystem::path root;
    void SetUp() override {
        previous = engine::AssetDatabase::Root();
        // The process id and test name keep tests that run at the same time in separate folders.
        root = std::filesystem::temp_directory_path() /
               ("duel-animation-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write opens files without creating folders, so both levels must exist before a test uses
        // it.
        std::filesystem::create_directories(root / "animation" / "clips");
        engine::AssetDatabase::SetRoot(root);
        // The library is emptied after the root changes, so that nothing loaded under the earlier
        // root can answer for a scratch file. TearDown does the same in the other direction.
        engine::AnimationLibrary::Clear();
    }
    void TearDown() override {
        engine::AssetDatabase::SetRoot(previous);
        engine::AnimationLibrary::Clear();
        std::error_code ec;
        // The error_code overload reports failure without throwing, so a folder that cannot be
        // deleted does not fail the test.
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& i_Relative, const std::string& i_Text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the test loads it.
        std::ofstream(root / i_Relative) << i_Text;
    }
};

// The clip is valid and the first state is sound, which leaves the misspelt target in the second
// state as the only fault. The message must also quote the bad name.
TEST_F(ScratchContent, MalformedControllerFileErrorNamesFileAndField) {
    Write("animation/clips/Stand.json", R"({ "name": "Stand", "length": 1, "tracks": [ { "bone": "Spine", "rotation": [[0, 0, 0, 0]] } ] })");
    Write("animation/broken.json", R"({ "name": "Broken", "parameters": [],
        "layers": [ { "name": "Base", "states": [ { "name": "Idle", "clip": "Stand" },
                                                  { "name": "Up", "clip": "Stand", "transitions": [ { "to": "Idel", "exitTime": 1 } ] } ] } ] })");
    const std::string error = ErrorOf([] { engine::AnimationLibrary::Controller("broken"); });
    EXPECT_NE(error.find("animation/broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("layers[0].states[1].transitions[0].to:"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Idel\""), std::string::npos) << error;
}

// The controller is sound, but its clip has key times that run backwards, 0.5 then 0.2. The path
// rotation[1][0] points at the second key's first element, its time, and the file named is the
// clip's rather than the controller's.
TEST_F(ScratchContent, FaultInAClipNamesTheClipFile) {
    Write("animation/clips/Bad.json", R"({ "name": "Bad", "length": 1, "tracks": [ { "bone": "Spine", "rotation": [[0.5, 0, 0, 0], [0.2, 1, 0, 0]] } ] })");
    Write("animation/uses_bad.json", R"({ "name": "U", "layers": [ { "name": "Base", "states": [ { "name": "S", "clip": "Bad" } ] } ] })");
    const std::string error = ErrorOf([] { engine::AnimationLibrary::Controller("uses_bad"); });
    EXPECT_NE(error.find("animation/clips/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("tracks[0].rotation[1][0]:"), std::string::npos) << error;
}

TEST_F(ScratchContent, ClipNamedOtherThanItsFileIsRejected) {
    Write("animation/clips/Stand.json", R"({ "name": "Sit", "length": 1 })");
    const std::string error = ErrorOf([] { engine::AnimationLibrary::Clip("Stand"); });
    EXPECT_NE(error.find("animation/clips/Stand.json: name:"), std::string::npos) << error;
    // A clip with no file gives null instead of an error, unlike a file that exists but is wrong.
    EXPECT_EQ(engine::AnimationLibrary::Clip("Missing"), nullptr);
}

}  // namespace
