/*
 * Samples a keyed curve with cubic Hermite blending and builds flat and straight curves from keys.
 * Evaluate relies on ascending key times, which Reflect checks when it reads data; a curve filled
 * in code gets no such check.
 */
#include "engine/core/Curve.h"

#include "engine/assets/Reflector.h"

namespace engine {

void CurveKey::Reflect(Reflector& r) {
    r("time", time);
    r("value", value);
    r("inTangent", inTangent);
    r("outTangent", outTangent);
}

float Curve::Evaluate(float i_Time) const {
    if (keys.empty()) return 0;
    if (i_Time <= keys.front().time) return keys.front().value;
    if (i_Time >= keys.back().time) return keys.back().value;
    // Linear scan for the first key at or after the time. Two inner keys sharing a time form a
    // step: the first supplies the value at that instant, the second starts the next segment.
    size_t i = 1;
    while (keys[i].time < i_Time) ++i;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (i_Time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time, so span scales them to the segment. Linear(0, 0, 2, 4)
    // has slope 2 and gives 0.5 + 2 - 0.5 = 2 at time 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Curve Curve::Constant(float i_Value) { return Curve{{CurveKey{0, i_Value, 0, 0}}}; }

Curve Curve::Linear(float i_T0, float i_V0, float i_T1, float i_V1) {
    const float slope = i_T1 != i_T0 ? (i_V1 - i_V0) / (i_T1 - i_T0) : 0;
    return Curve{{CurveKey{i_T0, i_V0, slope, slope}, CurveKey{i_T1, i_V1, slope, slope}}};
}

void Curve::Reflect(Reflector& r) {
    r("keys", keys);
    if (r.IsReading())
        for (size_t i = 1; i < keys.size(); ++i)
            if (keys[i].time < keys[i - 1].time)
                r.Fail(Reflector::Index(Reflector::Join(r.Path(), "keys"), i), "key times must ascend");
}

}  // namespace engine
