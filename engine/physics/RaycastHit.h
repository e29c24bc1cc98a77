#pragma once
// One hit of a ray against a collider.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};           // surface normal at the point, facing the ray's origin side
    float distance = 0;       // from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;     // the collider's body; null for a static collider
    SceneObject* sceneObject = nullptr; // the collider's object
};

}  // namespace engine
