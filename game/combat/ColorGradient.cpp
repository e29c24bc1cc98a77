/*
 * Stores colour keys and finds the colour at a given time from the neighbouring pair; with no keys
 * the result is white.
 */
#include "combat/ColorGradient.h"

#include "engine/assets/Reflector.h"

void ColorGradientKey::Reflect(engine::Reflector& r) { r("Time", Time)("Color", Color); }

void ColorGradient::Reflect(engine::Reflector& r) { r("Keys", Keys); }

engine::Color ColorGradient::Evaluate(float i_Time) const {
    if (Keys.empty()) return engine::Color::White();
    if (i_Time <= Keys.front().Time) return Keys.front().Color;
    // The first key at or after the time ends the pair. With keys at 0.2 and 0.6, time 0.3 gives t
    // = 0.25, a quarter of the way.
    for (size_t i = 1; i < Keys.size(); ++i) {
        const ColorGradientKey& a = Keys[i - 1];
        const ColorGradientKey& b = Keys[i];
        if (i_Time <= b.Time) {
            const float span = b.Time - a.Time;
            const float t = span > 0 ? (i_Time - a.Time) / span : 1.0f;
            return {a.Color.r + (b.Color.r - a.Color.r) * t, a.Color.g + (b.Color.g - a.Color.g) * t,
                    a.Color.b + (b.Color.b - a.Color.b) * t, a.Color.a + (b.Color.a - a.Color.a) * t};
        }
    }
    return Keys.back().Color;
}
