/*
 * Loads the statistics of one weapon from data and declares the range allowed for each value.
 */
#include "weapons/ThrowableProperties.h"

#include "engine/assets/Reflector.h"

void ThrowableProperties::Reflect(engine::Reflector& r) {
    r("PushForce", PushForce);
    r("ExplosionRadius", ExplosionRadius);
    r("Damage", Damage);
    r("TrajectoryForce", TrajectoryForce);
    r("ObstaclePushForce", ObstaclePushForce);
    r("WeaponMass", WeaponMass);
    constexpr float kLargest = 1e6f;
    r.Bound("PushForce", PushForce, 0.0f, kLargest).Bound("ExplosionRadius", ExplosionRadius, 0.0f, 100.0f);
    r.Bound("Damage", Damage, 0.0f, kLargest).Bound("TrajectoryForce", TrajectoryForce, 0.0f, kLargest);
    // The mass starts at 0.001 instead of 0 because it goes to the rigid body made at the throw,
    // which needs a positive mass.
    r.Bound("ObstaclePushForce", ObstaclePushForce, 0.0f, kLargest).Bound("WeaponMass", WeaponMass, 0.001f, 10000.0f);
}
