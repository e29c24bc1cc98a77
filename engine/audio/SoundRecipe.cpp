/*
 * Renders a recipe into a mono clip. It checks the values, sizes a buffer to the latest layer end,
 * adds each layer's wave or filtered noise, and scales the sum so that its peak equals the
 * recipe's gain. Layer gains therefore set only the balance between layers. AddLayer relies on
 * Validate for positive frequencies and lengths, and on Render for a buffer that is long enough.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/assets/Reflector.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEndFade = 0.005f;  // seconds

// Small, fast and the same on every machine (std::uniform_real_distribution is not).
class NoiseSource {
public:
    // A zero state would stay zero under the shifts and xors, so seed 0 is swapped for a fixed
    // non-zero one.
    explicit NoiseSource(uint32_t i_Seed) : m_State(i_Seed ? i_Seed : 0x9E3779B9u) {}
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        // Scales the 32-bit state to about -1 to 1; a state of 2147483648 gives 0.
        return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_State;
};

float Wave(SoundWave i_Wave, float i_Phase) {
    switch (i_Wave) {
        case SoundWave::Sine: return std::sin(kTwoPi * i_Phase);
        case SoundWave::Square: return i_Phase < 0.5f ? 1.0f : -1.0f;
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back, passing 0 at 0.25 and 0.75.
        case SoundWave::Triangle: return i_Phase < 0.5f ? 4.0f * i_Phase - 1.0f : 3.0f - 4.0f * i_Phase;
        case SoundWave::Saw: return 2.0f * i_Phase - 1.0f;
        // Noise has no phase; AddLayer makes it from NoiseSource.
        case SoundWave::Noise: break;
    }
    return 0.0f;
}

// Rises in a straight line over the attack, then falls by a factor of e every decay seconds; a
// decay of 0 holds full level. With attack 0.01 and decay 0.1, the level at 0.11 s is about 0.37.
float Envelope(const SoundLayer& i_Layer, float i_Time) {
    float e = 1.0f;
    if (i_Layer.attack > 0 && i_Time < i_Layer.attack) e = i_Time / i_Layer.attack;
    else if (i_Layer.decay > 0) e = std::exp(-(i_Time - i_Layer.attack) / i_Layer.decay);
    // The last 5 ms fade to zero, so a layer cut off at full level does not end in a click.
    return e * std::clamp((i_Layer.length - i_Time) / kEndFade, 0.0f, 1.0f);
}

void AddLayer(const SoundLayer& i_Layer, uint32_t i_Seed, int i_Rate, std::vector<float>& io_Mix) {
    const auto first = static_cast<size_t>(std::lround(i_Layer.start * static_cast<float>(i_Rate)));
    const auto count = static_cast<size_t>(std::lround(i_Layer.length * static_cast<float>(i_Rate)));
    const float dt = 1.0f / static_cast<float>(i_Rate);
    const float ratio = i_Layer.to / i_Layer.from;
    NoiseSource noise(i_Seed);
    float phase = 0.0f, filtered = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        // The glide is exponential, so equal times cover equal musical intervals: from 400 to 100
        // Hz passes 200 Hz halfway.
        const float freq = i_Layer.from * std::pow(ratio, t / i_Layer.length);
        float s;
        if (i_Layer.wave == SoundWave::Noise) {
            // One-pole low-pass whose cut-off follows the glide.
            const float alpha = 1.0f - std::exp(-kTwoPi * freq * dt);
            filtered += alpha * (noise.Next() - filtered);
            s = filtered;
        } else {
            s = Wave(i_Layer.wave, phase);
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // glides. Wrapping it keeps it in the one-cycle range that Wave expects.
            phase += freq * dt;
            phase -= std::floor(phase);
        }
        io_Mix[first + i] += s * Envelope(i_Layer, t) * i_Layer.gain;
    }
}

}  // namespace

void SoundLayer::Reflect(Reflector& r) {
    r("wave", wave)("from", from)("to", to)("start", start)("length", length)("attack", attack)("decay", decay)("gain", gain);
}

void SoundRecipe::Reflect(Reflector& r) { r("name", name)("gain", gain)("seed", seed)("layers", layers); }

void SoundRecipe::Validate() const {
    auto fail = [&](const std::string& i_What) {
        throw std::invalid_argument("sound \"" + name + "\": " + i_What);
    };
    if (name.empty()) throw std::invalid_argument("a sound needs a name");
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(gain > 0.0f && gain <= 1.0f)) fail("gain " + std::to_string(gain) + " is outside (0, 1]");
    if (layers.empty()) fail("no layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        const SoundLayer& l = layers[i];
        const std::string at = "layer " + std::to_string(i) + ": ";
        if (!(l.from > 0.0f && l.to > 0.0f)) fail(at + "frequencies must be positive");
        if (!(l.length > 0.0f && l.length <= 10.0f)) fail(at + "length " + std::to_string(l.length) + " is outside (0, 10] s");
        if (!(l.start >= 0.0f && l.start <= 10.0f)) fail(at + "start " + std::to_string(l.start) + " is outside [0, 10] s");
        if (l.attack < 0.0f || l.decay < 0.0f) fail(at + "attack and decay cannot be negative");
        if (!(l.gain > 0.0f)) fail(at + "gain must be positive");
    }
}

AudioClipPtr SoundRecipe::Render(int i_SampleRate) const {
    Validate();
    float end = 0.0f;
    for (const SoundLayer& l : layers) end = std::max(end, l.start + l.length);
    // AddLayer rounds start and length separately, which can reach one sample past the rounded
    // end: a start and a length of half a sample each round to 1, making 2, while their sum rounds
    // to 1. The extra sample covers that.
    std::vector<float> mix(static_cast<size_t>(std::lround(end * static_cast<float>(i_SampleRate))) + 1, 0.0f);
    // Each layer gets its own seed, or noise layers would repeat the same sequence.
    for (size_t i = 0; i < layers.size(); ++i) AddLayer(layers[i], seed + static_cast<uint32_t>(i) * 7919u, i_SampleRate, mix);
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // A silent mix has no peak to divide by and is left alone. With gain 0.5 and a peak of 2,
    // samples are scaled by 0.25.
    if (peak > 0.0f)
        for (float& s : mix) s *= gain / peak;
    return std::make_shared<AudioClip>(name, std::move(mix), 1, i_SampleRate);
}

}  // namespace engine
