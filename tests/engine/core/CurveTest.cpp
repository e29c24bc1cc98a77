/*
 * Checks how a curve gets its value from its keys, holding the end values outside them, and how
 * keys are read from JSON. Times must not descend, and a bad list is refused while it is read.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Curve.h"

namespace {

TEST(Curve, EvaluatesBetweenAndClampsBeyondItsKeys) {
    const engine::Curve line = engine::Curve::Linear(0, 1, 1, 3);
    engine::Curve ease;  // flat tangents: an S-shape from 0 to 1
    // With flat tangents the value is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    ease.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};
    struct Case {
        const engine::Curve* curve;
        float t, expected;
    };
    // A curve without keys evaluates to 0.
    const engine::Curve empty;
    const engine::Curve flat = engine::Curve::Constant(2.5f);
    const Case cases[] = {
        {&line, 0.5f, 2},     {&line, 0.25f, 1.5f}, {&line, -1, 1},   {&line, 2, 3},
        {&ease, 0.5f, 0.5f},  {&ease, 0.25f, 0.15625f},                {&empty, 0.3f, 0},
        {&flat, 0.7f, 2.5f},
    };
    for (const Case& k : cases) EXPECT_NEAR(k.curve->Evaluate(k.t), k.expected, 1e-5f) << "t = " << k.t;
}

TEST(Curve, ReadsKeysAndRejectsDescendingTimes) {
    engine::Curve c;
    engine::ReadFromJson(engine::Json::parse(R"({"keys": [{"time": 0, "value": 2}, {"time": 1, "value": 2}]})"), c,
                         "curve.json");
    EXPECT_FLOAT_EQ(c.Evaluate(0.4f), 2);
    EXPECT_THROW(engine::ReadFromJson(engine::Json::parse(R"({"keys": [{"time": 1}, {"time": 0}]})"), c, "curve.json"),
                 engine::AssetError);
}

}  // namespace
