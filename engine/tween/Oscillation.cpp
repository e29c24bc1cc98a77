/*
 * Computes the offset of a punch or shake from scratch for any normalized time. Both functions
 * turn vibrato and duration into a whole number of swings and return zero at or beyond either end.
 * Punch is a closed formula, while Shake replays its random directions from the seed up to the
 * segment that holds the time. No state outlives a call, so times can be asked for in any order.
 */
#include "engine/tween/Oscillation.h"

#include <algorithm>
#include <cmath>

namespace engine::oscillation {
namespace {

int Swings(int i_Vibrato, float i_Duration) {
    // Capped before the cast, because converting a float too large for int is undefined. Vibrato
    // 10 over 0.55 s gives 5.5, cut to 5 swings.
    const float n = static_cast<float>(std::max(0, i_Vibrato)) * std::max(0.0f, i_Duration);
    return std::max(2, static_cast<int>(std::min(n, 100000.0f)));
}

// A private stream per shake, so evaluating a shake at any time never draws from the game's one.
struct Stream {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    Vec3 Direction() {
        const float z = Range(-1.0f, 1.0f);
        const float phi = Range(0.0f, 2.0f * math::kPi);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(phi), r * std::sin(phi), z};
    }
};

// Turns the last direction around and tilts it by up to the randomness.
Vec3 NextDirection(const Vec3& i_Last, float i_Randomness, Stream& io_Stream) {
    const Vec3 other = io_Stream.Direction();
    Vec3 axis = glm::cross(i_Last, other);
    // Nearly parallel directions have no usable cross product, so a fixed axis away from the last
    // direction takes the place of the random one.
    if (glm::length(axis) < 1e-4f) axis = glm::cross(i_Last, std::fabs(i_Last.x) < 0.9f ? math::kRight : math::kUp);
    const float angle = io_Stream.Range(-i_Randomness, i_Randomness);
    return glm::normalize(math::AngleAxis(angle, axis) * -i_Last);
}

}  // namespace

Vec3 Punch(const Vec3& i_Punch, int i_Vibrato, float i_Elasticity, float i_Duration, float t) {
    if (!(t > 0.0f) || t >= 1.0f) return Vec3(0);
    const int swings = Swings(i_Vibrato, i_Duration);
    float wave = std::sin(math::kPi * static_cast<float>(swings) * t);
    if (wave < 0.0f) wave *= math::Clamp01(i_Elasticity);
    return i_Punch * (wave * (1.0f - t));
}

Vec3 Shake(const Vec3& i_Strength, int i_Vibrato, float i_Randomness, bool i_FadeOut, float i_Duration,
           uint64_t i_Seed, float t) {
    if (!(t > 0.0f) || t >= 1.0f) return Vec3(0);
    // Points 1..n-1 are random; point 0 and point n are the start itself.
    const int n = Swings(i_Vibrato, i_Duration);
    const float at = t * static_cast<float>(n);
    // Rounding can lift t * n to n when t is just below 1, so the index is held to the last
    // segment.
    const int segment = std::min(static_cast<int>(at), n - 1);
    const float fraction = at - static_cast<float>(segment);
    const float randomness = math::Clamp(i_Randomness, 0.0f, 180.0f);

    Stream stream{i_Seed};
    Vec3 direction = stream.Direction();
    auto point = [&](int i) -> Vec3 {
        if (i <= 0 || i >= n) return Vec3(0);
        // With n = 5, points 1 to 4 fade by 1, 0.75, 0.5 and 0.25. Swings returns at least 2, so
        // the divisor is never 0.
        const float fade = i_FadeOut ? static_cast<float>(n - i) / static_cast<float>(n - 1) : 1.0f;
        return direction * i_Strength * fade;
    };
    Vec3 from(0), to(0);
    // Each direction derives from the one before, so the loop cannot jump to the wanted segment,
    // and a later time costs more steps.
    for (int i = 1; i <= segment + 1 && i < n; ++i) {
        if (i > 1) direction = NextDirection(direction, randomness, stream);
        if (i == segment) from = point(i);
        if (i == segment + 1) to = point(i);
    }
    return from + (to - from) * fraction;
}

}  // namespace engine::oscillation
