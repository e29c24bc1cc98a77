#pragma once
// The statistics of one weapon; the real values come from the configuration.

namespace engine {
class Reflector;
}

struct ThrowableProperties {
    float PushForce = 20;          // push given to a struck body
    float ExplosionRadius = 1.6f;  // radius of every area query of the weapon
    float Damage = 10;             // health removed by one hit
    float TrajectoryForce = 10;    // scales the player's drag strength into a launch speed
    float ObstaclePushForce = 20;  // carried for the data; nothing reads it
    float WeaponMass = 2;          // mass of the rigid body created at the throw

    void Reflect(engine::Reflector& r);
    bool operator==(const ThrowableProperties&) const = default;
};
