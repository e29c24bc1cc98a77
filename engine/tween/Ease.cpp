/*
 * Turns normalized time into eased progress with one switch over closed formulas. The short
 * Evaluate passes NaN for both parameters, and the elastic and back cases replace NaN with their
 * defaults through Pick. Time is clamped before the switch, so the cases can rely on 0..1. No
 * state is kept, so the result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::ease {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift of the elastic sine for a given amplitude; amplitudes below 1 cannot reach the
// target and are raised to 1.
void ElasticShape(float& io_Amplitude, float i_Period, float& o_Shift) {
    if (io_Amplitude < 1.0f) {
        io_Amplitude = 1.0f;
        o_Shift = i_Period / 4.0f;
    } else {
        // Makes amplitude * sin(shift * 2pi / period) equal 1, which lets the elastic curves meet
        // their end values. Amplitude 2 with period 0.3 gives 0.3 / 2pi * 0.5236 = 0.025. At
        // amplitude 1 this equals the quarter period used above.
        o_Shift = i_Period / kTwoPi * std::asin(1.0f / io_Amplitude);
    }
}

// NaN marks a parameter as not given, which leaves 0 usable as a real value, such as a Back curve
// without overshoot.
float Pick(float i_Value, float i_Default) { return std::isnan(i_Value) ? i_Default : i_Value; }

}  // namespace

float Evaluate(Ease i_Ease, float i_Time) { return Evaluate(i_Ease, i_Time, NAN, NAN); }

float Evaluate(Ease i_Ease, float t, float i_Param1, float i_Param2) {
    if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
    if (t > 1.0f) t = 1.0f;
    switch (i_Ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            // The factor is 2^(power - 1), so each half covers exactly 0.5: 4 * 0.125 here. The
            // quartic and quintic use 8 and 16 by the same rule.
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 16.0f * u * u * u * u * u;
        }
        // The exponential curves are pinned at both ends: 2^-10 would otherwise leave a step.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : t <= 0.0f ? 0.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            // Both exponents reach 0 at t = 0.5, so the halves meet at 0.5.
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        // Relies on the clamp: t above 1 would put a negative number under the root and give NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: {
            // The ends are returned exactly; at t = 0 the formula with default parameters would
            // leave about -0.0005.
            if (t <= 0.0f || t >= 1.0f) return t;
            float a = Pick(i_Param1, kDefaultAmplitude), p = Pick(i_Param2, kDefaultPeriod), s = 0;
            // The period is a divisor below, so zero and negative values take the default.
            if (p <= 0.0f) p = kDefaultPeriod;
            ElasticShape(a, p, s);
            const float u = t - 1.0f;
            return -(a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t;
            float a = Pick(i_Param1, kDefaultAmplitude), p = Pick(i_Param2, kDefaultPeriod), s = 0;
            if (p <= 0.0f) p = kDefaultPeriod;
            ElasticShape(a, p, s);
            return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t;
            float a = Pick(i_Param1, kDefaultAmplitude), p = Pick(i_Param2, kDefaultInOutPeriod), s = 0;
            if (p <= 0.0f) p = kDefaultInOutPeriod;
            ElasticShape(a, p, s);
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
            return 0.5f * a * std::exp2(-10.0f * u) * std::sin((u - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InBack: {
            const float s = Pick(i_Param1, kDefaultOvershoot);
            // With the default overshoot the curve dips to about -0.1 near t = 0.42 before it
            // rises.
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = Pick(i_Param1, kDefaultOvershoot);
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot as well; the larger s
            // brings it back to about 0.1 at the default.
            const float s = Pick(i_Param1, kDefaultOvershoot) * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        // The in-curve is the out-curve turned half around: time and progress both run backwards.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace engine::ease
