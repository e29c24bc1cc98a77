#pragma once
// A sound described by numbers and rendered to PCM at start-up, so the game ships no sound files.
// A recipe is a sum of layers; each layer is one waveform whose pitch glides from one frequency
// to another over the layer's length, shaped by a linear attack and an exponential decay:
//   { "name": "Hit", "gain": 0.9, "layers": [
//       { "wave": "Noise", "from": 2500, "to": 300, "length": 0.12, "attack": 0.002, "decay": 0.04 },
//       { "wave": "Sine", "from": 160, "to": 60, "length": 0.18, "decay": 0.06, "gain": 0.8 } ] }
// For noise the frequencies are the cut-off of a low-pass filter. Rendering is deterministic: the
// noise comes from the recipe's own seed, never from the game's random stream.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class Reflector;

enum class SoundWave { Sine, Square, Triangle, Saw, Noise };

struct SoundLayer {
    SoundWave wave = SoundWave::Sine;
    float from = 440;     // Hz at the start
    float to = 440;       // Hz at the end (the glide is exponential)
    float start = 0;      // seconds after the sound starts
    float length = 0.1f;  // seconds
    float attack = 0.002f;  // seconds of linear fade-in
    float decay = 0;        // time constant of the exponential fade, seconds; 0: none
    float gain = 1;

    void Reflect(Reflector& r);
};

struct SoundRecipe {
    std::string name;
    float gain = 1;  // peak level of the mix, in (0, 1]
    uint32_t seed = 1;
    std::vector<SoundLayer> layers;

    void Reflect(Reflector& r);
    // Throws std::invalid_argument naming the recipe and the bad value.
    void Validate() const;
    // Mono float PCM at the given rate, peak-normalised to `gain`. The last milliseconds fade out
    // so no layer ends on a click.
    AudioClipPtr Render(int i_SampleRate = kDefaultRate) const;

    static constexpr int kDefaultRate = 44100;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SoundWave, Sine, Square, Triangle, Saw, Noise)
