/*
 * Binds the statistics to fixed key strings, so renaming one would cut it off from existing data.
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
}
