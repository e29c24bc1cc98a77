/*
 * Finds a rocket's particle trail and switches it, accepting a missing trail in both steps so
 * callers need no null checks.
 */
#include "weapons/RocketSmoke.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace RocketSmoke {

engine::ParticleSystem* Find(engine::SceneObject& i_Root, const std::string& i_Name) {
    if (i_Name.empty()) return nullptr;
    engine::SceneObject* o = i_Root.FindDeep(i_Name);
    return o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
}

// Switching off also clears particles already emitted, so no old smoke lingers.
void Switch(engine::ParticleSystem* i_Smoke, bool i_On) {
    if (!i_Smoke) return;
    if (i_On) i_Smoke->Play();
    else i_Smoke->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

}  // namespace RocketSmoke
