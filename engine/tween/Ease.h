#pragma once
// Easing curves: each maps the normalized time of a tween (0..1) to its progress, which may leave
// 0..1 for the curves that overshoot (Back, Elastic). Names read from data as they stand
// ("InOutQuad", "OutBack", ...).
#include "engine/assets/EnumNames.h"
#include "engine/tween/SmallFunction.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: normalized time in, progress out (0 at 0 and 1 at 1 for a curve that lands).
using EaseFunction = SmallFunction<float(float)>;

namespace ease {

// Back's overshoot; Elastic's amplitude (at least 1) and period (in normalized time).
constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultAmplitude = 1.0f;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kDefaultInOutPeriod = 0.45f;

// i_Param1 is the overshoot (Back) or amplitude (Elastic), i_Param2 the period (Elastic); a NaN
// parameter takes the curve's default. Time outside 0..1 is clamped.
float Evaluate(Ease i_Ease, float i_Time, float i_Param1, float i_Param2);
float Evaluate(Ease i_Ease, float i_Time);

}  // namespace ease
}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                  InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                  InOutBack, InBounce, OutBounce, InOutBounce)
