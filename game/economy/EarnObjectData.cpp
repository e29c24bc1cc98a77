/*
 * Finds the Default sender's flight and reads or writes the older coin settings.
 */
#include "economy/EarnObjectData.h"

template class SerializedDictionary<eCoinSenderType, EarnObjectUIAnimData>;

const EarnObjectUIAnimData* EarnObjectData::DefaultEarnObjectUIAnimData() const {
    // Inside the struct this name means the table, which hides the type of the same name.
    return EarnObjectUIAnimData.Find(eCoinSenderType::Default);
}

void EarnObjectData::Reflect(engine::Reflector& r) {
    r("EarnObjectUIAnimData", EarnObjectUIAnimData);
    r("IsPlayHapticsOnReceive", IsPlayHapticsOnReceive);
    r("ReceivedHaptics", ReceivedHaptics);
    r("EarningCompleteHaptics", EarningCompleteHaptics);
    r("HapticsCooldown", HapticsCooldown);
}
