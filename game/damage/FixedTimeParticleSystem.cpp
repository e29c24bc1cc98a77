/*
 * Play steps the effect by zero time and raises the playing flag; from then on each FixedUpdate
 * advances it by one fixed step until Stop lowers the flag.
 */
#include "damage/FixedTimeParticleSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(FixedTimeParticleSystem)

void FixedTimeParticleSystem::Awake() { ps = GetComponentInChildren<engine::ParticleSystem>(true); }

void FixedTimeParticleSystem::Play() {
    if (ps) ps->Simulate(0, true, true);
    playing = true;
}

void FixedTimeParticleSystem::FixedUpdate() {
    if (playing && ps) ps->Simulate(engine::Time::FixedDeltaTime(), true, false);
}
