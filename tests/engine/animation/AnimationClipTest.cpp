/*
 * Checks clips parsed from JSON: sampling between and beyond keys, smooth and linear
 * interpolation, event order, and the field path reported for malformed input. Several tests share
 * the text of kArmClip but each parses its own copy, so none depends on another. FindTrack turns a
 * bone name into a track index, which SampleEuler uses for plain angles and SampleTrack for a
 * quaternion and an offset. Malformed input runs through ErrorOf, which turns the thrown error
 * into text to search.
 */
#include <gtest/gtest.h>

#include "AnimationTestKit.h"
#include "engine/core/Math.h"

using animtest::ErrorOf;
using animtest::ParseClip;
using engine::Vec3;

namespace {
// Leg names no interpolation and serves as the smooth track. The events stand out of time order on
// purpose, so that sorting them has a visible effect.
const char* kArmClip = R"({
  "name": "Arm", "length": 2.0,
  "tracks": [
    { "bone": "Arm", "interpolation": "Linear", "rotation": [[0, 0, 0, 0], [1, 90, 0, 0], [2, 90, 0, 0]] },
    { "bone": "Leg", "rotation": [[0.5, 0, 0, 0], [1, 40, 0, 0], [1.5, 40, 0, 0], [2, 0, 0, 0]] },
    { "bone": "Hips", "position": [[0, 0, 0, 0], [2, 0, -0.5, 1]], "interpolation": "Linear" },
    { "bone": "Spin", "interpolation": "Linear", "rotation": [[0, 0, 0, 0], [2, 0, 360, 0]] }
  ],
  "events": [ { "time": 1.5, "name": "Late" }, { "time": 0.25, "name": "Early" } ] })";
}  // namespace

TEST(AnimationClip, SamplesTracksBetweenAndBeyondKeys) {
    auto clip = ParseClip(kArmClip);
    const int arm = clip->FindTrack("Arm"), leg = clip->FindTrack("Leg"), spin = clip->FindTrack("Spin");
    // The index is cast to size_t below, where a negative one would turn into a huge number, so a
    // failed lookup has to stop the test here.
    ASSERT_GE(arm, 0);
    ASSERT_GE(leg, 0);
    struct Case {
        int track;
        float time;
        Vec3 euler;
    };
    // Arm turns 90 degrees in its first second, so 0.25 s gives 22.5. Spin turns 360 degrees in
    // two seconds, so 1.5 s gives 270; interpolating quaternions would lose that turn, since 0 and
    // 360 degrees are the same rotation.
    const Case cases[] = {
        {arm, 0.5f, {45, 0, 0}},     // linear: halfway between keys
        {arm, 0.25f, {22.5f, 0, 0}},
        {arm, 1.5f, {90, 0, 0}},     // a hold stays put
        {arm, -1.0f, {0, 0, 0}},     // times are clamped to the clip
        {arm, 9.0f, {90, 0, 0}},
        {leg, 0.2f, {0, 0, 0}},      // before the first key: its value
        {leg, 1.25f, {40, 0, 0}},    // smooth: no overshoot through a held pose
        {leg, 1.0f, {40, 0, 0}},     // smooth passes through its keys
        {spin, 1.0f, {0, 180, 0}},   // authored values interpolate as numbers: a whole turn
        {spin, 1.5f, {0, 270, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 e = clip->SampleEuler(static_cast<size_t>(c.track), c.time);
        EXPECT_NEAR(e.x, c.euler.x, 1e-3f) << "track " << c.track << " at " << c.time;
        EXPECT_NEAR(e.y, c.euler.y, 1e-3f) << "track " << c.track << " at " << c.time;
    }
}

// Leg rises from 0 to 40 degrees between 0.5 s and 1 s. At 0.625 s a straight line would give 10,
// so an eased start must stay below that; at 0.75 s, the middle, symmetric easing gives 20.
TEST(AnimationClip, SmoothEasesInAndOutOfKeys) {
    auto clip = ParseClip(kArmClip);
    const size_t leg = static_cast<size_t>(clip->FindTrack("Leg"));
    // From a flat start, the first quarter of a segment covers less than a quarter of the way.
    const float quarter = clip->SampleEuler(leg, 0.625f).x;
    const float half = clip->SampleEuler(leg, 0.75f).x;
    EXPECT_GT(quarter, 0.0f);
    EXPECT_LT(quarter, 10.0f);
    EXPECT_NEAR(half, 20.0f, 1e-3f);
    // Sweeps the rise, the hold and the fall. A curve whose tangents are not limited could swing
    // past 40 or below 0 next to the hold; the 1e-3 only allows for float rounding.
    for (float t = 0.5f; t <= 2.0f; t += 0.01f) {
        const float v = clip->SampleEuler(leg, t).x;
        EXPECT_GE(v, -1e-3f) << t;
        EXPECT_LE(v, 40.0f + 1e-3f) << t;
    }
}

TEST(AnimationClip, ClosedLoopRunsSmoothlyThroughTheSeam) {
    // Three keys on a sine-like loop: the tangent at the seam looks across it, so the value keeps
    // moving through time 0 instead of stopping there.
    auto clip = ParseClip(R"({ "name": "Loop", "length": 1,
        "tracks": [ { "bone": "B", "rotation": [[0, 0, 0, 0], [0.25, 10, 0, 0], [0.75, -10, 0, 0], [1, 0, 0, 0]] } ] })");
    // Seen across the seam, the curve climbs from -10 to 10 within 0.5 s, or 40 degrees a second.
    // That puts it near 0.8 degrees after 0.02 s, while a flat start would give only about 0.2.
    const float justAfter = clip->SampleEuler(0, 0.02f).x;
    const float justBefore = clip->SampleEuler(0, 0.98f).x;
    EXPECT_GT(justAfter, 0.5f);
    EXPECT_LT(justBefore, -0.5f);
    // The keys mirror each other around the seam, so samples equally far from it on either side
    // should be opposite.
    EXPECT_NEAR(justAfter, -justBefore, 0.05f);
}

TEST(AnimationClip, PositionKeysAreOffsetsAndRotationsComeFromEuler) {
    auto clip = ParseClip(kArmClip);
    engine::Quat q(1, 0, 0, 0);
    // Starts away from the expected values, so that a sample that writes nothing cannot pass.
    Vec3 offset(7);
    auto s = clip->SampleTrack(static_cast<size_t>(clip->FindTrack("Hips")), 1.0f, q, offset);
    EXPECT_FALSE(s.hasRotation);
    ASSERT_TRUE(s.hasPosition);
    // One second is halfway through the Hips track, so the offset is half of its last key (0,
    // -0.5, 1).
    EXPECT_NEAR(offset.y, -0.25f, 1e-5f);
    EXPECT_NEAR(offset.z, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(q.w, 1.0f);  // untouched without rotation keys

    s = clip->SampleTrack(static_cast<size_t>(clip->FindTrack("Arm")), 1.0f, q, offset);
    ASSERT_TRUE(s.hasRotation);
    // Measures the angle between the two rotations instead of comparing components, since q and -q
    // stand for the same rotation.
    EXPECT_NEAR(engine::math::Angle(q, engine::math::Euler({90, 0, 0})), 0.0f, 1e-2f);
}

TEST(AnimationClip, EventsAreSortedAndLengthDefaultsToLastKey) {
    auto clip = ParseClip(kArmClip);
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].name, "Early");
    EXPECT_EQ(clip->Events()[1].name, "Late");
    auto implicit = ParseClip(R"({ "name": "X", "tracks": [ { "bone": "B", "rotation": [[0, 0, 0, 0], [0.8, 1, 0, 0]] } ] })");
    EXPECT_FLOAT_EQ(implicit->Length(), 0.8f);
}

TEST(AnimationClip, MalformedClipsNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each path counts from zero: rotation[1][0] is the time of the second key, which repeats 0
    // and so does not increase. A length of 0.5 is refused because a key lies at 1 s, and leaving
    // the length out fails when the only key is at 0.
    const Case cases[] = {
        {R"({ "name": "X", "length": 1, "tracks": [ { "bone": "B", "rotation": [[0, 0, 0, 0], [0, 1, 0, 0]] } ] })",
         "tracks[0].rotation[1][0]"},
        {R"({ "name": "X", "length": 1, "tracks": [ { "rotation": [[0, 0, 0, 0]] } ] })", "tracks[0].bone"},
        {R"({ "name": "X", "length": 1, "tracks": [ { "bone": "B" } ] })", "tracks[0]"},
        {R"({ "name": "X", "length": 1, "tracks": [ { "bone": "B", "rotation": [[0, 0, 0]] } ] })", "tracks[0].rotation[0]"},
        {R"({ "name": "X", "length": 0.5, "tracks": [ { "bone": "B", "rotation": [[1, 0, 0, 0]] } ] })", "length"},
        {R"({ "name": "X", "tracks": [ { "bone": "B", "rotation": [[0, 0, 0, 0]] } ] })", "length"},
        {R"({ "name": "X", "length": 1, "events": [ { "time": 2, "name": "Late" } ] })", "events[0].time"},
        {R"({ "name": "X", "length": 1, "events": [ { "time": 0.5 } ] })", "events[0].name"},
        {R"({ "name": "X", "length": 1, "interpolation": "Bouncy" })", "interpolation"},
        {R"({ "name": "X", "length": 1, "tracks": [ { "bone": "B", "rotation": [[0, 0, 0, 0]] },
                                                    { "bone": "B", "position": [[0, 0, 0, 0]] } ] })", "tracks[1].bone"},
        {R"({ "name": "X", "length": 1, "trax": [] })", "trax"},
        {R"({ "length": 1 })", "name"},
    };
    for (const Case& c : cases) {
        // An accepted clip gives an empty string here, which then fails both searches below.
        const std::string error = ErrorOf([&] { ParseClip(c.json); });
        EXPECT_NE(error.find("test-clip.json"), std::string::npos) << c.json;
        // The colon marks the end of the path. Without it, "tracks[0]" would also match an error
        // about "tracks[0].bone".
        EXPECT_NE(error.find(std::string(c.field) + ":"), std::string::npos) << "expected field " << c.field << ", got: " << error;
    }
}
