/*
 * Checks the easing curves as pure functions of time, then their optional shape parameters, then
 * how a curve is chosen by name in JSON data. The first test walks the reflected enum table, so it
 * covers whatever curves that table lists, while the midpoint table pins the exact shape of chosen
 * curves. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetError.h"
#include "engine/assets/Reflector.h"
#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
namespace ease = engine::ease;

TEST(Ease, EveryCurveStartsAtZeroAndLandsOnOne) {
    // The loop checks only what the table holds, so the fixed count catches an entry that drops
    // out of it. Adding a curve means raising this number.
    ASSERT_EQ(engine::EnumCount<Ease>(), 31u);
    for (const auto& [value, name] : engine::GetEnumTable<Ease>().entries) {
        EXPECT_FLOAT_EQ(ease::Evaluate(value, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(ease::Evaluate(value, 1.0f), 1.0f) << name;
        // Outside 0..1 the time is clamped.
        EXPECT_FLOAT_EQ(ease::Evaluate(value, -0.5f), 0.0f) << name;
        EXPECT_FLOAT_EQ(ease::Evaluate(value, 1.5f), 1.0f) << name;
    }
}

struct Midpoint {
    Ease ease;
    float time;
    float expected;
};

TEST(Ease, KnownMidpoints) {
    // Expected values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at
    // 0.75 it mirrors to 1 - 2 * 0.25^2 = 0.875. InBounce at 0.5 is 1 minus OutBounce at 0.5: 1 -
    // 0.765625 = 0.234375. Values above 1 or below 0 are intended for Back and Elastic, so results
    // must not be clamped.
    const Midpoint cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Midpoint& c : cases)
        EXPECT_NEAR(ease::Evaluate(c.ease, c.time), c.expected, 1e-5f)
            << engine::EnumName(c.ease) << " at " << c.time;
}

TEST(Ease, ParametersShapeBackAndElastic) {
    // No overshoot turns Back into a cubic.
    EXPECT_NEAR(ease::Evaluate(Ease::OutBack, 0.4f, 0.0f, NAN), ease::Evaluate(Ease::OutCubic, 0.4f), 1e-6f);
    // At 0.6 an overshoot of 3 gives 1 - 4 * 0.064 + 3 * 0.16 = 1.224, against about 1.099 with
    // the default. NAN leaves a parameter at its default.
    EXPECT_GT(ease::Evaluate(Ease::OutBack, 0.6f, 3.0f, NAN), ease::Evaluate(Ease::OutBack, 0.6f));
    // A larger amplitude swings further; an amplitude below 1 is raised to 1.
    EXPECT_GT(std::fabs(ease::Evaluate(Ease::OutElastic, 0.1f, 2.0f, NAN) - 1.0f),
              std::fabs(ease::Evaluate(Ease::OutElastic, 0.1f) - 1.0f));
    EXPECT_FLOAT_EQ(ease::Evaluate(Ease::OutElastic, 0.3f, 0.5f, NAN), ease::Evaluate(Ease::OutElastic, 0.3f));
    // The period is the last argument; changing it alone must move the curve.
    EXPECT_NE(ease::Evaluate(Ease::OutElastic, 0.3f, NAN, 0.6f), ease::Evaluate(Ease::OutElastic, 0.3f));
}

struct EaseHolder {
    Ease ShowNoThanksEase = Ease::Linear;
    void Reflect(engine::Reflector& r) { r("ShowNoThanksEase", ShowNoThanksEase); }
};

TEST(Ease, ReadsFromDataByName) {
    // Linear is left out because it is the holder's initial value, so a read that did nothing
    // would pass for it.
    for (const char* name : {"InOutQuad", "InSine", "OutBack", "OutCubic", "OutCirc", "InOutBounce"}) {
        EaseHolder h;
        engine::ReadFromJson(engine::Json{{"ShowNoThanksEase", name}}, h, "menus.json");
        EXPECT_EQ(engine::EnumName(h.ShowNoThanksEase), name);
    }
    EaseHolder h;
    // Caught by hand instead of with EXPECT_THROW because the message matters too: it must quote
    // the misspelt name so the data can be corrected.
    try {
        engine::ReadFromJson(engine::Json{{"ShowNoThanksEase", "InOutQaud"}}, h, "menus.json");
        FAIL() << "a misspelt ease was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("InOutQaud"), std::string::npos) << e.what();
    }
}

}  // namespace
