/*
 * Produces the random stream from one global state, seeded with 1 during static initialisation
 * until Seed is called again. Value and both Range overloads draw through NextU64, which counts
 * each draw, so a seed and a draw count together fix the position in the stream.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded by splitmix64: small, fast and identical on every platform.
struct State {
    uint64_t s[4];
    uint64_t seed = 0;
    uint64_t draws = 0;
} g_State;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Init {
    Init() { Random::Seed(1); }
} g_Init;
}  // namespace

void Random::Seed(uint64_t i_Seed) {
    g_State.seed = i_Seed;
    g_State.draws = 0;
    uint64_t x = i_Seed;
    // The generator would stay stuck on four zero words; this expansion gives a usable state even
    // for seed 0.
    for (auto& v : g_State.s) v = SplitMix(x);
}

uint64_t Random::CurrentSeed() { return g_State.seed; }
uint64_t Random::Draws() { return g_State.draws; }

uint64_t Random::NextU64() {
    auto& s = g_State.s;
    ++g_State.draws;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach 1.
float Random::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float i_Min, float i_Max) { return i_Min + (i_Max - i_Min) * Value(); }

int Random::Range(int i_Min, int i_Max) {
    // An empty range returns without drawing, so the stream does not advance.
    if (i_Max <= i_Min) return i_Min;
    // Widened to 64 bits because the distance between two ints can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(i_Max) - i_Min);
    return static_cast<int>(i_Min + static_cast<int64_t>(NextU64() % span));
}

}  // namespace engine
