/*
 * Reflects the send animation records and picks the one in force. Each mode's record passes its
 * shared fields and then its flight fields through the same reflector.
 */
#include "economy/SendAnimData.h"

#include "engine/assets/Reflector.h"

void SendAnimBaseData::Reflect(engine::Reflector& r) {
    r("IsSpecificAmount", IsSpecificAmount);
    r("SendAmount", SendAmount);
    r("ItemCost", ItemCost);
    r("MaxAmount", MaxAmount);
    r("DelayBetween", DelayBetween);
    r("DelayCurve", DelayCurve);
}

void LinearSendAnimData::Reflect(engine::Reflector& r) {
    SendAnimBaseData::Reflect(r);
    LinearFlyFields::Reflect(r);
}

void BurstSendAnimData::Reflect(engine::Reflector& r) {
    SendAnimBaseData::Reflect(r);
    BurstFlyFields::Reflect(r);
}

// Any mode other than Burst gives the linear record. The reference points into this object, so it
// must not outlive it.
const SendAnimBaseData& SendAnimData::ModeData() const {
    if (AnimMode == eCollectableSendAnimMode::Burst) return BurstAnimMode;
    return LinearAnimMode;
}

void SendAnimData::Reflect(engine::Reflector& r) {
    r("AnimMode", AnimMode);
    // Both records are reflected whatever the mode, so switching AnimMode keeps the other one's
    // tuning.
    r("LinearAnimMode", LinearAnimMode);
    r("BurstAnimMode", BurstAnimMode);
}
