#pragma once
// Colour keys along 0..1, blended linearly between neighbours (held flat beyond the ends).
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Reflector;
}

struct ColorGradientKey {
    float Time = 0;
    engine::Color Color = engine::Color::White();
    void Reflect(engine::Reflector& r);
};

struct ColorGradient {
    std::vector<ColorGradientKey> Keys;  // in rising time

    engine::Color Evaluate(float i_Time) const;
    void Reflect(engine::Reflector& r);
};
