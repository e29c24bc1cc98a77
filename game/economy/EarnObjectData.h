#pragma once
// The older coin system's settings: flights by sender type, and its haptics.
#include "economy/EarnObjectUIAnimData.h"
#include "economy/eCoinSenderType.h"
#include "framework/SerializedDictionary.h"
#include "services/HapticTypes.h"

extern template class SerializedDictionary<eCoinSenderType, EarnObjectUIAnimData>;

class EarnObjectUIAnimDataDic : public SerializedDictionary<eCoinSenderType, ::EarnObjectUIAnimData> {
public:
    using SerializedDictionary::SerializedDictionary;
};

struct EarnObjectData {
    EarnObjectUIAnimDataDic EarnObjectUIAnimData;
    bool IsPlayHapticsOnReceive = true;
    HapticTypes ReceivedHaptics = HapticTypes::Selection;
    HapticTypes EarningCompleteHaptics = HapticTypes::MediumImpact;
    float HapticsCooldown = 0.3f;

    // The Default sender's flight; null when the table has none.
    const ::EarnObjectUIAnimData* DefaultEarnObjectUIAnimData() const;

    void Reflect(engine::Reflector& r);
};
