#pragma once
// A curve of keyed values over time, as tuning data draws it: Hermite segments between keys
// with their tangents, constant beyond the first and last key. With no key it is 0 everywhere.
#include <vector>

namespace engine {

class Reflector;

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Reflect(Reflector& r);
    bool operator==(const CurveKey&) const = default;
};

struct Curve {
    std::vector<CurveKey> keys;  // ascending time

    float Evaluate(float i_Time) const;
    // A flat curve at one value.
    static Curve Constant(float i_Value);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float i_T0, float i_V0, float i_T1, float i_V1);

    void Reflect(Reflector& r);
    bool operator==(const Curve&) const = default;
};

}  // namespace engine
