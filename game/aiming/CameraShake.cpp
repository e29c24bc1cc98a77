/*
 * Fires camera impulses from a configured velocity, position and strength. Both play methods end
 * in the same impulse call, and the source is looked up on first use.
 */
#include "aiming/CameraShake.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

// A failed lookup is not remembered, so the next shake searches again.
engine::ImpulseSource* CameraShake::Source() {
    if (!Impulse) Impulse = GetComponent<engine::ImpulseSource>();
    return Impulse;
}

void CameraShake::PlayCamShake() { PlayCamShake(ShakeIntensity); }

// Intensity scales the velocity: the default (0, -0.2, 0) at intensity 2 gives (0, -0.4, 0).
// Without a source nothing happens.
void CameraShake::PlayCamShake(float i_Intensity) {
    if (engine::ImpulseSource* source = Source()) source->GenerateImpulseAt(position, Velocity * i_Intensity);
}

void CameraShake::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r("i_Asset", i_Asset);
    r("Velocity", Velocity);
    r("position", position);
    r("ShakeIntensity", ShakeIntensity);
}

ENGINE_REGISTER_COMPONENT(CameraShake)
