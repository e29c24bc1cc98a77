#pragma once
// Drives a particle effect by the physics clock instead of the frame clock: once played, it
// advances by exactly one physics step per step, so it stays in time with what it shows.
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ParticleSystem;
}

class FixedTimeParticleSystem : public engine::Component {
    ENGINE_COMPONENT(FixedTimeParticleSystem)
public:
    engine::ParticleSystem* ps = nullptr;
    bool playing = false;

    void Play();
    void Stop() { playing = false; }

protected:
    void Awake() override;
    void FixedUpdate() override;
};
