#pragma once
// Offsets of the punch and shake tweens as functions of normalized time. Both start and end at
// zero, so a punched or shaken value returns exactly to where it started.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::oscillation {

// A decaying oscillation towards i_Punch and back: vibrato half-swings per second (at least two
// over the whole tween); elasticity 0..1 scales the swings past the start (0 never overshoots it).
Vec3 Punch(const Vec3& i_Punch, int i_Vibrato, float i_Elasticity, float i_Duration, float i_Time);

// A jitter through random points, i_Vibrato per second (at least two), each at most i_Strength
// away per axis; consecutive directions differ by at most i_Randomness degrees from a reversal.
// With fade-out the points shrink towards the end. The same seed gives the same path.
Vec3 Shake(const Vec3& i_Strength, int i_Vibrato, float i_Randomness, bool i_FadeOut, float i_Duration,
           uint64_t i_Seed, float i_Time);

}  // namespace engine::oscillation
