/*
 * Exposes the weapon tuning to the reflector under fixed key names.
 */
#include "weapons/WeaponParameter.h"

// A new field needs its own line here, or the reflector never sees it. The keys are separate
// strings, so renaming a member leaves its key unchanged, and changing a key changes the name the
// reflector is given.
void WeaponParameter::Reflect(engine::Reflector& r) {
    r("WeaponStats", WeaponStats);
    r("WeaponThrowTimeThreshold", WeaponThrowTimeThreshold);
    r("TorqueForce", TorqueForce);
    r("YHitOffset", YHitOffset);
    r("TNTExplosionDuration", TNTExplosionDuration);
    r("GrenadeDuration", GrenadeDuration);
    r("ClusterGrenadeDuration", ClusterGrenadeDuration);
    r("HomingMissleDuration", HomingMissleDuration);
    r("SkunkExplosionDuration", SkunkExplosionDuration);
    r("BananaFragmentPushForce", BananaFragmentPushForce);
    r("ShurikenFragmentPushForce", ShurikenFragmentPushForce);
    r("HolyGrenadeFramentPushForce", HolyGrenadeFramentPushForce);
    r("ChickenData", ChickenData);
    r("ChihuahuaData", ChihuahuaData);
    r("SharkData", SharkData);
    r("SharkHitEvent", SharkHitEvent);
    r("NormalHitEvent", NormalHitEvent);
}
