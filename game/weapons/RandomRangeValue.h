#pragma once
// A range to draw a uniform random value from.

namespace engine {
class Reflector;
}

struct RandomRangeValue {
    float Min = 0;
    float Max = 0;

    // Uniform in [Min, Max], drawn from the run's one random stream.
    float RandomValue() const;

    void Reflect(engine::Reflector& r);
};
