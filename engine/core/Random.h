#pragma once
// The one random stream of a run. Seeded once; every random draw of the game goes through it so
// a duel replays exactly from its seed.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t i_Seed);
    static uint64_t CurrentSeed();
    // Uniform float in [min, max] (inclusive, as the game's ranges are).
    static float Range(float i_Min, float i_Max);
    // Uniform int in [min, max) (max exclusive); returns min when the range is empty.
    static int Range(int i_Min, int i_Max);
    // Uniform float in [0, 1].
    static float Value();
    static uint64_t NextU64();
    // Number of draws since the last Seed (for state hashes).
    static uint64_t Draws();
};

}  // namespace engine
