/*
 * Reads and writes the flight shapes on behalf of every record that inherits them. A field added
 * here therefore reaches both linear or both burst users without changes to their own code. The
 * quoted names are the link to stored data.
 */
#include "economy/FlyAnimFields.h"

#include "engine/assets/Reflector.h"

void FinalFlyAnimData::Reflect(engine::Reflector& r) {
    r("Duration", Duration);
    r("Ease", Ease);
}

// FinalAnimData is passed as a nested record, so its Duration and Ease stay apart from the
// launch's own durations and eases.
void LinearFlyFields::Reflect(engine::Reflector& r) {
    r("InitialSizeDeltaAmount", InitialSizeDeltaAmount);
    r("InitialSizeDeltaDuration", InitialSizeDeltaDuration);
    r("InitialSizeDeltaEase", InitialSizeDeltaEase);
    r("InitialMoveOffset", InitialMoveOffset);
    r("InitialMoveEase", InitialMoveEase);
    r("FinalSizeDeltaAmount", FinalSizeDeltaAmount);
    r("FinalSizeDeltaDuration", FinalSizeDeltaDuration);
    r("FinalSizeDeltaEase", FinalSizeDeltaEase);
    r("FinalAnimData", FinalAnimData);
}

// The angle limits are stored even when IsLimitAngle is off, so they survive switching it.
void BurstFlyFields::Reflect(engine::Reflector& r) {
    r("BurstRadius", BurstRadius);
    r("BurstOffset", BurstOffset);
    r("RadiusThickness", RadiusThickness);
    r("IsLimitAngle", IsLimitAngle);
    r("AngleLimitMin", AngleLimitMin);
    r("AngleLimitMax", AngleLimitMax);
    r("BurstDuration", BurstDuration);
    r("BurstSizeDeltaAmount", BurstSizeDeltaAmount);
    r("BurstMoveEase", BurstMoveEase);
    r("BurstSizeDeltaEase", BurstSizeDeltaEase);
    r("WaitSizeDeltaAmount", WaitSizeDeltaAmount);
    r("WaitSizeDeltaEase", WaitSizeDeltaEase);
    r("WaitSizeDeltaDuration", WaitSizeDeltaDuration);
    r("FinalAnimData", FinalAnimData);
}
