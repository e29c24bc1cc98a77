/*
 * Supplies stateless scalar, vector and rotation helpers in which angles go in and come out as
 * degrees. The scalar functions carry the edge handling that the others build on: Clamp keeps acos
 * and asin inside their domain, and Repeat wraps angles. Near-zero lengths are caught before
 * dividing, so degenerate directions give a defined result.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Color Color::Hex(unsigned rgb, float a) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {math::LerpUnclamped(a.r, b.r, t), math::LerpUnclamped(a.g, b.g, t), math::LerpUnclamped(a.b, b.b, t),
            math::LerpUnclamped(a.a, b.a, t)};
}

namespace math {

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Using floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that lands just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // A triangle wave: with length 3, t = 4 stays 4 within the period of 6 and gives 3 - |4 - 3| =
    // 2.
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Takes the shorter way round, in (-180, 180]: from 10 to 350 the wrapped difference is 340,
    // so the result is -20.
    return d > 180.0f ? d - 360.0f : d;
}
bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand but has a floor of 8e-6, so values near zero can
    // still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len < kEpsilon) return target;
    return current + d / len * maxDelta;
}
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0 ? v / len * maxLength : v;
}
Vec3 SafeNormalize(const Vec3& v) {
    float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec3(0);
}
float Angle(const Vec3& from, const Vec3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float a = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Quat Euler(const Vec3& d) {
    Quat qx = glm::angleAxis(d.x * kDeg2Rad, kRight);
    Quat qy = glm::angleAxis(d.y * kDeg2Rad, kUp);
    Quat qz = glm::angleAxis(d.z * kDeg2Rad, kForward);
    // The rightmost factor acts first. ToEuler depends on this order, so the two must change
    // together.
    return qy * qx * qz;
}
Vec3 ToEuler(const Quat& q) {
    // Inverse of Euler() for the Y-X-Z composition.
    glm::mat3 m = glm::mat3_cast(q);
    // glm indexes column first, so m[2] is the rotated forward axis and its y component is
    // -sin(x).
    float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same line and cannot be told apart, so the
        // whole turn goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float r) { return Repeat(r * kRad2Deg, 360.0f); };
    return {wrap(x), wrap(y), wrap(z)};
}
Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis)); }
Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = SafeNormalize(forward);
    if (glm::length(f) < kEpsilon) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // Forward is parallel to up. With the default up, the substitute is -Z when looking up and +Z
    // when looking down, which makes right +X both times.
    if (glm::length(r) < kEpsilon) r = glm::cross(Vec3(0, 0, -1) * (f.y > 0 ? 1.0f : -1.0f), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}
Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(a, b));
    return d > 1.0f - kEpsilon ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // The step is a fraction of the full angle: 30 of 90 degrees slerps by 1/3.
    return glm::slerp(from, to, maxDegrees / angle);
}

Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s) {
    // Points are scaled first, then rotated, then moved.
    Mat4 m = glm::translate(Mat4(1), t) * glm::mat4_cast(r);
    return glm::scale(m, s);
}

}  // namespace math
}  // namespace engine
