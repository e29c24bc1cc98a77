#pragma once
// The bite rhythm of an animal stuck to a fighter.

namespace engine {
class Reflector;
}

struct AnimalHitData {
    float TimeBeforeNextHit = 1;
    int HitCount = 4;

    void Reflect(engine::Reflector& r);
};
