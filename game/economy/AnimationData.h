#pragma once
// The collectable system's animation settings: send, receive and earn-message records by key.
// Each look-up falls back to the Default key when the requested one is absent.
#include "economy/EarnMessageAnimData.h"
#include "economy/HapticsData.h"
#include "economy/ReceiveAnimData.h"
#include "economy/SendAnimData.h"
#include "framework/SerializedDictionary.h"

extern template class SerializedDictionary<eCollectableSendAnimType, SendAnimData>;
extern template class SerializedDictionary<eCollectableReceiveAnimType, ReceiveAnimData>;
extern template class SerializedDictionary<eCollectableEarnMessageAnimType, EarnMessageAnimData>;

class SendAnimDic : public SerializedDictionary<eCollectableSendAnimType, SendAnimData> {
public:
    using SerializedDictionary::SerializedDictionary;
};
class ReceiveAnimDic : public SerializedDictionary<eCollectableReceiveAnimType, ReceiveAnimData> {
public:
    using SerializedDictionary::SerializedDictionary;
};
class EarnMessageAnimDic : public SerializedDictionary<eCollectableEarnMessageAnimType, EarnMessageAnimData> {
public:
    using SerializedDictionary::SerializedDictionary;
};

struct AnimationData {
    SendAnimDic SendAnim;
    ReceiveAnimDic ReceiveAnim;
    EarnMessageAnimDic EarnMessageAnim;
    HapticsData Haptics;

    // Null only when neither the key nor Default has an entry.
    const SendAnimData* GetSendAnim(eCollectableSendAnimType i_Type) const;
    const ReceiveAnimData* GetReceiveAnim(eCollectableReceiveAnimType i_Type) const;
    const EarnMessageAnimData* GetEarnMessageAnim(eCollectableEarnMessageAnimType i_Type) const;

    void Reflect(engine::Reflector& r);
};
