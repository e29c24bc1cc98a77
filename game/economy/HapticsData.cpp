/*
 * Reads or writes the haptic choices and the cooldown under their stored names.
 */
#include "economy/HapticsData.h"

#include "engine/assets/Reflector.h"

void HapticsData::Reflect(engine::Reflector& r) {
    r("IsPlayHapticsOnReceive", IsPlayHapticsOnReceive);
    r("ReceivedHaptics", ReceivedHaptics);
    r("CompleteHaptics", CompleteHaptics);
    r("HapticsCooldown", HapticsCooldown);
}
