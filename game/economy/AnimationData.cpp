/*
 * Looks up animation records by key and reads or writes the whole set. The three getters share one
 * helper, so they all fall back in the same way.
 */
#include "economy/AnimationData.h"

template class SerializedDictionary<eCollectableSendAnimType, SendAnimData>;
template class SerializedDictionary<eCollectableReceiveAnimType, ReceiveAnimData>;
template class SerializedDictionary<eCollectableEarnMessageAnimType, EarnMessageAnimData>;

namespace {
// Works for any key enum that has a Default value. The result points into the dictionary, so it
// must not outlive the entry.
template <class Dic, class Key>
auto FindOrDefault(const Dic& i_Dic, Key i_Key) {
    auto* found = i_Dic.Find(i_Key);
    // A table without Default gives null here, so callers must check.
    return found ? found : i_Dic.Find(Key::Default);
}
}  // namespace

const SendAnimData* AnimationData::GetSendAnim(eCollectableSendAnimType i_Type) const {
    return FindOrDefault(SendAnim, i_Type);
}

const ReceiveAnimData* AnimationData::GetReceiveAnim(eCollectableReceiveAnimType i_Type) const {
    return FindOrDefault(ReceiveAnim, i_Type);
}

const EarnMessageAnimData* AnimationData::GetEarnMessageAnim(eCollectableEarnMessageAnimType i_Type) const {
    return FindOrDefault(EarnMessageAnim, i_Type);
}

void AnimationData::Reflect(engine::Reflector& r) {
    r("SendAnim", SendAnim);
    r("ReceiveAnim", ReceiveAnim);
    r("EarnMessageAnim", EarnMessageAnim);
    r("Haptics", Haptics);
}
