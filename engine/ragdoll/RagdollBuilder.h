#pragma once
// The standard humanoid rig as a template: a root holding "Rig" (Ragdoll, RagdollBehaviour and
// the eleven body parts, nested Hips > Spine > Head / arms, Hips > legs) and "Target" (the same
// names as plain transforms, for an animator to move). Standing at the root's origin, facing +Z,
// feet on y = 0. Each part carries a Rigidbody, a collider and a MuscleHitReceiver.
#include <string>

#include "engine/assets/Reflector.h"

namespace engine {

class Scene;
class SceneObject;

struct RagdollBuildSettings {
    std::string name = "Fighter";
    float height = 1.8f;   // top of the head
    float mass = 60.0f;    // shared between the parts like a human's
    int layer = 0;         // of every body part
    std::string tag = "Untagged";
};

class RagdollBuilder {
public:
    // The template (it can be stored with the game's content and extended there).
    static Json Template(const RagdollBuildSettings& i_Settings = {});
    // Builds it under i_Parent (or as a root); returns the root.
    static SceneObject* Build(Scene& i_Scene, const RagdollBuildSettings& i_Settings = {}, SceneObject* i_Parent = nullptr);
};

}  // namespace engine
