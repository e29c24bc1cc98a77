/*
 * Reads and writes the coin flight settings, joining the shared coin count and delays with the
 * fields of each flight shape.
 */
#include "economy/EarnObjectUIAnimData.h"

#include "engine/assets/Reflector.h"

void EarnObjectBaseAnimData::Reflect(engine::Reflector& r) {
    r("CoinsNumber", CoinsNumber);
    r("DelayBetweenCoins", DelayBetweenCoins);
    r("DelayBetweenCoinsCurve", DelayBetweenCoinsCurve);
}

// Both bases have a Reflect, so each is called by name; dropping one would lose its half of the
// fields. Their names share one level and must not clash.
void EarnObjectLinearAnimData::Reflect(engine::Reflector& r) {
    EarnObjectBaseAnimData::Reflect(r);
    LinearFlyFields::Reflect(r);
}

void EarnObjectBurstAnimData::Reflect(engine::Reflector& r) {
    EarnObjectBaseAnimData::Reflect(r);
    BurstFlyFields::Reflect(r);
}

void EarnObjectUIAnimData::Reflect(engine::Reflector& r) {
    r("SpawnMode", SpawnMode);
    r("LinearMode", LinearMode);
    r("BurstMode", BurstMode);
}
