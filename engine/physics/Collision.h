#pragma once
// What a component is told about a contact. Valid only during the callback that receives it.
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0};             // midway between the two surfaces
    Vec3 normal{0, 1, 0};      // unit, from the other collider toward the receiving one
    float separation = 0;      // negative while the surfaces overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;         // the other collider
    Rigidbody* rigidbody = nullptr;       // the body it belongs to; null for a static collider
    SceneObject* sceneObject = nullptr;   // the other collider's object
    Collider* thisCollider = nullptr;     // the receiver's collider in this contact
    Vec3 relativeVelocity{0};             // other body's velocity minus the receiver's, before the step
    Vec3 impulse{0};                      // total impulse the step applied to the receiver at this contact
    std::span<const ContactPoint> contacts;  // first point first; empty for exits

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
