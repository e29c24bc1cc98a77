#pragma once
// Surface response of a collider. Two touching surfaces use the average of their values.
namespace engine {

class Reflector;

struct PhysicMaterial {
    float friction = 0.6f;    // 0 = ice, 1 = rubber
    float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps all its speed
    void Reflect(Reflector& r);
    bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace engine
