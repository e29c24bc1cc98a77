#pragma once
// Math on glm with helpers named for what the game does. Angles in the game's tuning are degrees.
// Axes: Y up, Z forward (the duel runs along Z), X across the arena (the duel plane is X = 0).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color Rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
    // From 0xRRGGBB.
    static Color Hex(unsigned rgb, float a = 1);
    bool operator==(const Color&) const = default;
};
Color Lerp(const Color& a, const Color& b, float t);

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kEpsilon = 1e-6f;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);
float Sign(float v);  // 1 for v >= 0, else -1

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 SafeNormalize(const Vec3& v);
float Angle(const Vec3& from, const Vec3& to);  // degrees, 0..180
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat Euler(const Vec3& degrees);
Vec3 ToEuler(const Quat& q);  // degrees, each in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);  // degrees

Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);

}  // namespace math
}  // namespace engine
